/*
 * Builds a help window for the results window. It explains the case list and the search criteria
 * in two framed groups of word-wrapped plain-text labels, and has a Close button. The window is
 * top-level and is deleted once it closes.
 */
#include "results/frmNameSearchResultsHelp.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Qt::PlainText shows the text literally, so quotes or angle brackets are never read as rich text.
// The parent ties the label's lifetime to the group box that holds it.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Qt::Window makes the widget its own top-level window even when it is given a parent, so it never
// sits inside the parent's layout.
frmNameSearchResultsHelp::frmNameSearchResultsHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // With WA_DeleteOnClose set, Qt deletes the widget after it closes, whether the Close button
    // or the close box closed it. A pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(QStringLiteral("Vellamor - Help"));
    auto *layout = new QVBoxLayout(this);

    auto *caseList = new QGroupBox(QStringLiteral("Case List:"), this);
    auto *caseLayout = new QVBoxLayout(caseList);
    caseLayout->addWidget(plainLabel(
        QStringLiteral("The Case List are those cases that match the criteria you entered on the Search Entry form.  "
                       "Information is listed in alphabetical order by the Participant Name.  To sort by any other "
                       "column, click the heading (Case Number, Date Filed, Description, Location or Misc.).  "
                       "Information will be sorted using that column as the first sort key.  Information may be "
                       "sorted ascending or descending - click again to change direction."),
        caseList));
    caseLayout->addWidget(plainLabel(QStringLiteral("To retrieve case details, either double click the case number "
                                                    "from the list, or highlight it and click \"Retrieve Case "
                                                    "Details\"."),
                                     caseList));
    caseLayout->addWidget(plainLabel(
        QStringLiteral("Vellamor does not require you to wait for the retrieval of one case before selecting another."),
        caseList));
    caseLayout->addWidget(
        plainLabel(QStringLiteral("To Print Search Results, click the \"Print Results\" button.  "), caseList));
    layout->addWidget(caseList);

    auto *criteria = new QGroupBox(QStringLiteral("Search Criteria:"), this);
    auto *criteriaLayout = new QVBoxLayout(criteria);
    criteriaLayout->addWidget(plainLabel(
        QStringLiteral("The Search Criteria reflects the information entered on the Search Entry form.  The Name, "
                       "Court(s) and Case Type(s) are each listed as entered."),
        criteria));
    layout->addWidget(criteria);

    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    // Command1_Click only calls close(). Because WA_DeleteOnClose is set, that click also frees
    // the window.
    connect(Command1, &QPushButton::clicked, this, &frmNameSearchResultsHelp::Command1_Click);
    layout->addWidget(Command1, 0, Qt::AlignRight);
}

void frmNameSearchResultsHelp::Command1_Click()
{
    close();
}
