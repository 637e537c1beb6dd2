/*
 * Builds the case window's help dialog from two group boxes of fixed plain-text labels, then hides
 * one box according to the global HelpTopicIndex. A file-scope guarded pointer lets showHelp reuse
 * the open dialog instead of building a second one. Because the dialog deletes itself on close,
 * that pointer goes null again and the next showHelp builds a fresh dialog. The topic is read only
 * while the dialog is being built.
 */
#include "casedetails/frmCaseDetailsHelp.h"

#include "core/Globals.h"
#include "platform/DialogFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This becomes null once the close-time deletion runs, and showHelp and instance both rely on
// that.
QPointer<frmCaseDetailsHelp> Shown;

QLabel *text(const QString &t, QWidget *parent, bool green = false)
{
    auto *l = new QLabel(t, parent);
    // Plain text keeps any markup-like characters in the strings from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (green) {
        QPalette p = l->palette();
        // Green marks the three heading labels (Case Title, Court, Date Filed) apart from their
        // descriptions.
        p.setColor(QPalette::WindowText, QColor(0, 192, 0));
        l->setPalette(p);
    }
    return l;
}

} // namespace

frmCaseDetailsHelp::frmCaseDetailsHelp(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vellamor - Case Details Help"));
    // Closing destroys the dialog, which is what clears Shown.
    setAttribute(Qt::WA_DeleteOnClose, true);
    auto *main = new QVBoxLayout(this);
    fDetails = new QGroupBox(QStringLiteral("Case Details:"), this);
    auto *d = new QVBoxLayout(fDetails);
    d->addWidget(text(QStringLiteral("Case Details are retrieved directly from the court where the case resides.  No "
                                     "matter what kind of case is displayed, the Summary, Names and Docket tabs will "
                                     "be always be available.  Other available tabs are Judgments, Charges, Sentence, "
                                     "Accounting and Schedule"),
                      fDetails));
    d->addWidget(text(QStringLiteral("Click the tabs to view the details.  If the case detail has not been retrieved, "
                                     "follow the \"on demand\" prompts."),
                      fDetails));
    d->addWidget(text(QStringLiteral("Check View (on the menu bar), Options and Preferences - or click F2 - to review "
                                     "or amend default case detail retrievals."),
                      fDetails));
    fInfo = new QGroupBox(QStringLiteral("Case Information:"), this);
    auto *i = new QVBoxLayout(fInfo);
    i->addWidget(text(QStringLiteral("The Case Information in a case detail is supplied by the court being searched "
                                     "and consists of three parts:"),
                      fInfo));
    i->addWidget(text(QStringLiteral("Case Title"), fInfo, true));
    i->addWidget(text(QStringLiteral("As it appears in the court records.  Usually a plaintiff and defendant, but at "
                                     "times a single name."),
                      fInfo));
    i->addWidget(text(QStringLiteral("Court"), fInfo, true));
    i->addWidget(
        text(QStringLiteral("The State, court system and jurisdiction in which the case has been filed."), fInfo));
    i->addWidget(text(QStringLiteral("Date Filed"), fInfo, true));
    i->addWidget(text(QStringLiteral("When available, the original date a case is filed."), fInfo));
    main->addWidget(fDetails);
    main->addWidget(fInfo);
    auto *buttons = new QHBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    main->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    setMinimumWidth(520);
    DialogFrame::apply(this);
    // This runs last because Form_Load dereferences fDetails and fInfo, which must already exist.
    Form_Load();
}

frmCaseDetailsHelp::~frmCaseDetailsHelp() = default;

void frmCaseDetailsHelp::Form_Load()
{
    // A value of 0 shows only Case Details, and 1 shows only Case Information; any other value
    // leaves both boxes visible.
    if (HelpTopicIndex == 0)
        fInfo->hide();
    else if (HelpTopicIndex == 1)
        fDetails->hide();
}

frmCaseDetailsHelp *frmCaseDetailsHelp::showHelp(QWidget *parent)
{
    // When a dialog is already open it is only raised, so the new parent and any change to
    // HelpTopicIndex are ignored.
    if (Shown.isNull())
        Shown = new frmCaseDetailsHelp(parent);
    Shown->show();
    Shown->raise();
    return Shown.data();
}

frmCaseDetailsHelp *frmCaseDetailsHelp::instance()
{
    // This returns null when no help dialog is open.
    return Shown.data();
}
