/*
 * Runs a modal dialog of ten check boxes, one per report section, and PrintManager::choose, which
 * picks the sections to print or save. The dialog reports through Tag: "true" for OK with a box
 * checked, "false" for OK with none, and empty after Cancel. Boxes the caller does not offer are
 * disabled and unchecked, unless marked kept; a kept box still counts while disabled. choose
 * either takes the offered and kept boxes at once or runs the dialog, then returns the chosen
 * boxes in the report's section order.
 */
#include "casedetails/dlgPrintMgr.h"

#include "platform/DialogFrame.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The index into this table is the box number used by chkTab, offered, titles, keptBoxes and
// sectionOrder.
const char *const BoxNames[dlgPrintMgr::BoxCount] = {"Summary",  "Names",      "Docket",   "Judgments", "Charges",
                                                     "Sentence", "Accounting", "Schedule", "Documents", "Finance"};

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

dlgPrintMgr::dlgPrintMgr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrintMgr"));
    setWindowTitle(QStringLiteral("Vellamor - Print Mgr."));
    setModal(true);

    lblCaseDetailsHdr = plainLabel(QStringLiteral("Print Manager"), this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSize(14);
    heading.setBold(true);
    lblCaseDetailsHdr->setFont(heading);
    lblCaseDetailsHdr->setAlignment(Qt::AlignCenter);

    Frame1 = new QGroupBox(QStringLiteral("Select Case Details to include with this Report:"), this);
    auto *boxes = new QGridLayout(Frame1);
    for (int i = 0; i < BoxCount; ++i) {
        chkTab[i] = new QCheckBox(QLatin1String(BoxNames[i]), Frame1);
        chkTab[i]->setObjectName(QStringLiteral("chkTab%1").arg(i));
        // Row i % 5, column i / 5: boxes 0 to 4 fill the first column and 5 to 9 the second.
        boxes->addWidget(chkTab[i], i % 5, i / 5);
    }

    Label2 = plainLabel(QStringLiteral("Note:"), this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label1 =
        plainLabel(QStringLiteral("Only Case Details that have been retrieved are available for printing. "), this);
    Label1->setWordWrap(true);

    cmdSelectAll = new QPushButton(QStringLiteral("Select &All"), this);
    cmdClearAll = new QPushButton(QStringLiteral("Clea&r All"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton->setDefault(true);

    auto *note = new QHBoxLayout;
    note->addWidget(Label2, 0, Qt::AlignTop);
    note->addWidget(Label1, 1);
    auto *selection = new QHBoxLayout;
    selection->addWidget(cmdSelectAll);
    selection->addWidget(cmdClearAll);
    selection->addStretch(1);
    auto *answer = new QHBoxLayout;
    answer->addStretch(1);
    answer->addWidget(OKButton);
    answer->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCaseDetailsHdr);
    layout->addWidget(Frame1);
    layout->addLayout(selection);
    layout->addLayout(note);
    layout->addLayout(answer);

    connect(cmdSelectAll, &QPushButton::clicked, this, &dlgPrintMgr::cmdSelectAll_Click);
    connect(cmdClearAll, &QPushButton::clicked, this, &dlgPrintMgr::cmdClearAll_Click);
    connect(OKButton, &QPushButton::clicked, this, &dlgPrintMgr::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgPrintMgr::CancelButton_Click);

    DialogFrame::apply(this);
    // All boxes are enabled at this point, so Form_Load checks every one; setBoxEnabled later
    // unchecks the boxes not offered.
    Form_Load();
}

dlgPrintMgr::~dlgPrintMgr() = default;

void dlgPrintMgr::Form_Load()
{
    // Tag starts empty, so a dialog closed without OK reads as cancelled in choose.
    Tag.clear();
    cmdSelectAll_Click();
}

void dlgPrintMgr::setSaveMode()
{
    lblCaseDetailsHdr->setText(QStringLiteral("Save Report To File"));
    Label1->setText(QStringLiteral("Only Case Details that have been retrieved are available for Saving. "));
    setWindowTitle(QStringLiteral("Vellamor - Save Report to File"));
    DialogFrame::apply(this);
}

void dlgPrintMgr::setBoxEnabled(int box, bool enabled)
{
    if (box < 0 || box >= BoxCount)
        return;
    chkTab[box]->setEnabled(enabled);
    // Disabling unchecks a box unless it is kept; a kept box keeps the check it had.
    if (!enabled && !m_keptWhenDisabled[box])
        chkTab[box]->setChecked(false);
}

void dlgPrintMgr::keepCheckedWhenDisabled(int box)
{
    if (box >= 0 && box < BoxCount)
        m_keptWhenDisabled[box] = true;
}

QList<int> dlgPrintMgr::checkedBoxes() const
{
    QList<int> out;
    for (int i = 0; i < BoxCount; ++i) {
        // A disabled box counts only when it is kept, and then only if it is still checked.
        if ((chkTab[i]->isEnabled() || m_keptWhenDisabled[i]) && chkTab[i]->isChecked())
            out << i;
    }
    return out;
}

void dlgPrintMgr::cmdSelectAll_Click()
{
    // Only enabled boxes change, so a kept disabled box keeps its check; the same holds for Clear
    // All.
    for (QCheckBox *box : chkTab) {
        if (box->isEnabled())
            box->setChecked(true);
    }
}

void dlgPrintMgr::cmdClearAll_Click()
{
    for (QCheckBox *box : chkTab) {
        if (box->isEnabled())
            box->setChecked(false);
    }
}

void dlgPrintMgr::OKButton_Click()
{
    // "false" tells OK with nothing checked apart from Cancel, whose Tag is empty.
    Tag = checkedBoxes().isEmpty() ? QStringLiteral("false") : QStringLiteral("true");
    accept();
}

void dlgPrintMgr::CancelButton_Click()
{
    Tag.clear();
    reject();
}

namespace PrintManager {

const QList<int> &sectionOrder()
{
    // Finance (9) comes after Accounting (6) and before Schedule (7) and Documents (8), unlike the
    // box numbering.
    static const QList<int> order{0, 1, 2, 3, 4, 5, 6, 9, 7, 8};
    return order;
}

QString sectionName(int box)
{
    // This gives the fixed box names, not the titles passed to choose; a number out of range gives
    // empty text.
    return box >= 0 && box < dlgPrintMgr::BoxCount ? QLatin1String(BoxNames[box]) : QString();
}

QList<int> choose(const std::array<bool, dlgPrintMgr::BoxCount> &offered, bool autoPrint, bool saveMode,
                  QWidget *parent, const QHash<int, QString> &titles, const QList<int> &keptBoxes, bool *okWithNothing)
{
    if (okWithNothing != nullptr)
        *okWithNothing = false;
    QList<int> chosen;
    // No dialog is shown here. Offered Summary and Docket with Documents kept gives boxes 0, 2 and
    // 8.
    if (autoPrint) {
        for (int i = 0; i < dlgPrintMgr::BoxCount; ++i) {
            if (offered[i] || keptBoxes.contains(i))
                chosen << i;
        }
    } else {
        const Prompts::HeapDialog<dlgPrintMgr> dialog(parent);
        dialog->setWindowTitle(QStringLiteral("Vellamor - Print Report"));
        DialogFrame::apply(dialog.get());
        if (saveMode)
            dialog->setSaveMode();
        // Titles replace the box texts; keys outside 0 to 9 are ignored.
        for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
            if (it.key() >= 0 && it.key() < dlgPrintMgr::BoxCount)
                dialog->chkTab[it.key()]->setText(it.value());
        }
        // The keep marks must come before setBoxEnabled, which would otherwise uncheck a kept box
        // that is not offered.
        for (int box : keptBoxes)
            dialog->keepCheckedWhenDisabled(box);
        for (int i = 0; i < dlgPrintMgr::BoxCount; ++i)
            dialog->setBoxEnabled(i, offered[i]);
        Prompts::exec(dialog.get());
        // A dialog that went with its window chose nothing.
        if (!dialog)
            return {};
        // Only a "true" Tag yields boxes; "false" sets okWithNothing, and an empty Tag leaves the
        // result empty.
        if (dialog->Tag == QLatin1String("true"))
            chosen = dialog->checkedBoxes();
        else if (dialog->Tag == QLatin1String("false") && okWithNothing != nullptr)
            *okWithNothing = true;
    }
    QList<int> ordered;
    // The chosen boxes are returned in section order, whatever order they were gathered in.
    for (int box : sectionOrder()) {
        if (chosen.contains(box))
            ordered << box;
    }
    return ordered;
}

} // namespace PrintManager
