/*
 * Builds and runs the client accounting code prompt: the constructor lays out the controls in
 * twips and fills the code box from the recent codes list, and then OK, Cancel, the close box and
 * Escape decide how the prompt ends. OK validates the typed code and stores it in ClientAcctCode,
 * the EnableAcctg option and the recent list, and enables or disables the caller's Client ID
 * button. While AcctCodeRequired is set, every way out demands a code. finish marks a close made
 * by a button, so closeEvent skips the unload check for it.
 */
#include "search/frmAccounting.h"

#include "core/Globals.h"
#include "core/Options.h"
#include "core/RecentEntries.h"
#include "courts/WaSearch.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "windowing/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown by OK when the code is empty, by Cancel, and by the close box, each only while the server
// requires a code.
void showRequiredCodeWarning(QWidget *parent)
{
    Prompts::message(QStringLiteral("Vellamor - Required Field is Empty"),
                     QStringLiteral("You are required to enter a client accounting code. This code appears on the "
                                    "invoice each month."),
                     Prompts::OkOnly | Prompts::Exclamation, parent);
}

void showInvalidCodeWarning(QWidget *parent)
{
    Prompts::message(QStringLiteral("Vellamor - Invalid Client Accounting Code"),
                     QStringLiteral("The client accounting code cannot contain the characters | ¦ ~ ^ @, tabs, line "
                                    "breaks, other control characters, or characters the Vellamor Server cannot "
                                    "receive (such as \u0141 or an invisible zero-width space). Please correct "
                                    "the code."),
                     Prompts::OkOnly | Prompts::Exclamation, parent);
}

// Takes twip coordinates, as the constructor gives them, and sets the widget's geometry in pixels.
void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace

frmAccounting::frmAccounting(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAccounting"));
    setWindowTitle(QStringLiteral("Client Accounting Code"));
    setFixedSize(TwipsToPixels(6615), TwipsToPixels(1965));

    Label1 = new QLabel(QStringLiteral("Select or Enter Client ID/Accounting Code:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    place(Label1, 165, 165, 5310, 270);

    cboxClientID = new QComboBox(this);
    cboxClientID->setObjectName(QStringLiteral("cboxClientID"));
    cboxClientID->setEditable(true);
    // With NoInsert the box never adds typed codes to its own list; OK records them in the recent
    // list instead.
    cboxClientID->setInsertPolicy(QComboBox::NoInsert);
    place(cboxClientID, 150, 555, 6075, 315);
    // Named for screen readers by the label above it (the box and its text field).
    Label1->setBuddy(cboxClientID);
    cboxClientID->lineEdit()->setAccessibleName(Label1->text());

    chkDontShowAgain = new QCheckBox(QStringLiteral("Don't Show This Again (turn off client ID code)"), this);
    chkDontShowAgain->setObjectName(QStringLiteral("chkDontShowAgain"));
    place(chkDontShowAgain, 630, 975, 4110, 210);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    place(cmdCancel, 2025, 1395, 1236, 336);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    place(cmdOK, 3495, 1395, 1236, 336);

    // Tab order runs OK, Cancel, the check box, then the code box.
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, chkDontShowAgain);
    setTabOrder(chkDontShowAgain, cboxClientID);

    connect(cmdOK, &QPushButton::clicked, this, &frmAccounting::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAccounting::cmdCancel_Click);

    // While the server requires a code, turning the prompt off would leave the searches
    // without one.
    chkDontShowAgain->setChecked(false);
    chkDontShowAgain->setEnabled(!AcctCodeRequired);

    // Filled last, so the box opens on the most recent code.
    FillClientIdCombo();
    DialogFrame::apply(this);
}

int frmAccounting::ask(QWidget *clientIdButton, QWidget *parent)
{
    // Each call builds a fresh dialog, so the box is refilled from the recent list every time.
    const Prompts::HeapDialog<frmAccounting> dialog(parent);
    dialog->setClientIdButton(clientIdButton);
    return Prompts::exec(dialog.get());
}

void frmAccounting::FillClientIdCombo()
{
    // LoadAcctgMru gives how many entries to show; the loop also stops at the list's size, so a
    // count larger than AcctgMruList adds nothing extra.
    const int count = LoadAcctgMru();
    cboxClientID->clear();
    for (int i = 0; i < count && i < AcctgMruList.size(); ++i)
        cboxClientID->addItem(AcctgMruList.at(i));
    // The edit text starts as the first recent code, or empty when none was loaded.
    cboxClientID->setEditText(count > 0 && !AcctgMruList.isEmpty() ? AcctgMruList.constFirst() : QString());
}

void frmAccounting::cmdOK_Click()
{
    const QString text = cboxClientID->currentText();
    const QString code = text.trimmed();
    // The check box counts only when no code is required; it is disabled then, and it is ignored
    // here as well.
    const bool dontShow = chkDontShowAgain->isChecked() && !AcctCodeRequired;
    // Turning the prompt off skips validation. Otherwise a code that IsValidClientCode refuses
    // keeps the dialog open with the invalid-code warning, and nothing is saved.
    if (!dontShow && !IsValidClientCode(code)) {
        showInvalidCodeWarning(this);
        return;
    }
    if (dontShow) {
        // Turning the prompt off saves EnableAcctg 0, disables the Client ID button and clears the
        // code, so later searches run without one.
        SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("0"));
        AcctgEnabled = false;
        if (m_clientIdButton)
            m_clientIdButton->setEnabled(false);
        ClientAcctCode.clear();
    } else {
        SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("1"));
        AcctgEnabled = true;
        if (m_clientIdButton)
            m_clientIdButton->setEnabled(true);
        // The trimmed code is stored, while the recent list receives the text as typed. An empty
        // code is not added to the list.
        ClientAcctCode = code;
        if (!code.isEmpty())
            AddToAcctgMru(text);
    }
    // This runs after the settings are saved: an empty code that passed validation while a code is
    // required leaves EnableAcctg 1 and an empty ClientAcctCode, and the dialog stays open.
    if (AcctCodeRequired && code.isEmpty()) {
        showRequiredCodeWarning(this);
        return;
    }
    finish(QDialog::Accepted);
}

void frmAccounting::cmdCancel_Click()
{
    // While a code is required, Cancel only warns and the dialog stays open.
    if (AcctCodeRequired) {
        showRequiredCodeWarning(this);
        return;
    }
    finish(QDialog::Rejected);
}

bool frmAccounting::Form_QueryUnload()
{
    // Refuses the close while a code is required and either the box is blank or no code has been
    // stored.
    if (AcctCodeRequired && (cboxClientID->currentText().trimmed().isEmpty() || ClientAcctCode.trimmed().isEmpty())) {
        showRequiredCodeWarning(this);
        return false;
    }
    return true;
}

void frmAccounting::finish(int result)
{
    // Set before done, so a close event that follows is accepted without the required-code check.
    m_finished = true;
    done(result);
}

void frmAccounting::closeEvent(QCloseEvent *event)
{
    // A close by a button has already passed its checks; a title-bar close must pass
    // Form_QueryUnload.
    if (m_finished || Form_QueryUnload()) {
        event->accept();
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void frmAccounting::keyPressEvent(QKeyEvent *event)
{
    // No button answers the Escape key.
    if (event->key() == Qt::Key_Escape) {
        // Accepting Escape keeps QDialog from rejecting the dialog, which would go around Cancel's
        // required-code check.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAccounting::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred after the base handler has run, on each show.
    CenterOnPrimaryScreen(this);
}
