/*
 * Runs the single, modeless login dialog. Loading checks that nobody is logged in and that a
 * network is present, then a timer tick restores remembered credentials, connects, fetches private
 * messages and enables Login. A Login click checks the entries, calls the global Login and, on
 * success, reads system parameters, saves credentials, offers a system message and unloads; on
 * failure it shows the dialog again. The close box, Escape and Cancel set the shared
 * LoginCancelled flag, which every wait checks. BusyScope defers the deletion of an unloaded
 * dialog until no handler is still on the stack.
 */
#include "app/frmLogin.h"

#include "app/Program.h"
#include "app/frmMsg.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "platform/Waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

// The service's support page, where a lost user name or password can be recovered.
const QString kSupportUrl = QStringLiteral("https://support.vellamor.example/account-recovery");

// The dialog's height with its messages uncovered.
constexpr int kMessagesHeightTwips = 5370;
// The height of the messages frame below the design client area.
constexpr int kMessagesFrameTwips = 1695;

// One process-wide set of replaceable behaviours. An empty writer or observer does nothing, and an
// empty network check falls back to HasNetworkConnection.
struct LoginHooks
{
    std::function<void(const QString &)> connectStatus;
    std::function<bool()> networkCheck;
    std::function<void(const QString &)> statusObserver;
    frmLogin::Timings timings;
};

LoginHooks &hooks()
{
    static LoginHooks h;
    return h;
}

QPointer<frmLogin> &loadedDialog()
{
    // A QPointer clears itself when the dialog is destroyed. unloadDialog also clears it, so a
    // hidden dialog that is waiting for deletion is never handed out again.
    static QPointer<frmLogin> dialog;
    return dialog;
}

// Told once a run: no keyring, so only the user name can be remembered.
bool &toldNoKeyring()
{
    static bool told{false};
    return told;
}

bool networkAvailable()
{
    return hooks().networkCheck ? hooks().networkCheck() : HasNetworkConnection();
}

// A search form that is not loaded stays so.
void hideSearchForm()
{
    if (WindowHost::SearchForm *form = WindowHost::loadedSearchForm())
        form->hideTakingNoKeys();
}

void showSearchForm()
{
    if (WindowHost::SearchForm *form = WindowHost::searchForm())
        form->showForNewSearch();
}

void writeConnectStatus(const QString &text)
{
    if (hooks().connectStatus)
        hooks().connectStatus(text);
}

} // namespace

// Counts the dialog's handlers on the stack, so that a close inside one of their waits only
// hides the dialog and the deletion follows once the last of them returns.
class frmLogin::BusyScope final
{
public:
    explicit BusyScope(frmLogin *dialog) : m_dialog(dialog) { ++m_dialog->m_busy; }
    ~BusyScope()
    {
        // For example, cmdLogin_Click and Login nest two scopes. A fault unload inside them only
        // marks the deletion, which is queued once the outer one ends.
        if (--m_dialog->m_busy == 0 && m_dialog->m_deletePending)
            m_dialog->deleteLater();
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    frmLogin *m_dialog;
};

int SetTopMostWindow(QWidget *window, bool topMost)
{
    // Returns 1 or 0 for the state asked for, and 0 for a null window.
    if (window == nullptr)
        return 0;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (wasVisible)
        window->show(); // a change of window flags hides the window
    return topMost ? 1 : 0;
}

frmLogin::frmLogin(QWidget *parent) : QDialog(parent)
{
    setModal(false);
    setWindowTitle(QStringLiteral("Vellamor - Login"));
    buildControls();
    DialogFrame::apply(this);
    // The timer repeats, but each tick stops it first, so every start gives one tick.
    tmrUI.setSingleShot(false);
    connect(&tmrUI, &QTimer::timeout, this, &frmLogin::tmrUI_Timer);
}

frmLogin::~frmLogin()
{
    // This pops a wait cursor that an unload did not restore, so the application's override stack
    // stays balanced.
    if (m_hourglass)
        QApplication::restoreOverrideCursor();
}

void frmLogin::buildControls()
{
    const QString tip = QStringLiteral("You can use upper case, lower case, or a mixture for Logging in ..");

    txtUsername = new QLineEdit(this);
    txtUsername->setObjectName(QStringLiteral("txtUsername"));
    txtUsername->setToolTip(tip);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setToolTip(tip);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    auto *userLabel = new QLabel(QStringLiteral("User &Name:"), this);
    userLabel->setBuddy(txtUsername);
    auto *passwordLabel = new QLabel(QStringLiteral("&Password:"), this);
    passwordLabel->setBuddy(txtPassword);
    auto *note = new QLabel(QStringLiteral("Note: Entries are not case sensitive"), this);
    note->setTextFormat(Qt::PlainText);

    Check1 = new QCheckBox(QStringLiteral("Remember Password .."), this);
    Check1->setObjectName(QStringLiteral("Check1"));

    cmdLogin = new QPushButton(QStringLiteral("Login"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdLogin->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLogin_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    lblStatus = new QLabel(QStringLiteral("Contacting Vellamor Server .."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);

    Label1 = new QLabel(QStringLiteral("Click this link to recover a lost User Name or Password"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setCursor(Qt::PointingHandCursor);
    QFont linkFont = Label1->font();
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    // The label has no click signal; the filter turns a mouse release on it into Label1_Click.
    Label1->installEventFilter(this);

    Frame2 = new QGroupBox(QStringLiteral("Information/Messages:"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtMsg = new QPlainTextEdit(Frame2);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setReadOnly(true);
    auto *frameLayout = new QVBoxLayout(Frame2);
    frameLayout->addWidget(txtMsg);
    // Hidden until uncoverMessages finds private messages.
    Frame2->hide();

    auto *fields = new QGridLayout;
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(txtUsername, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(txtPassword, 1, 1);
    fields->addWidget(Check1, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdLogin);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addLayout(buttons);
    layout->addWidget(lblStatus);
    layout->addWidget(Label1);
    layout->addWidget(Frame2, 1);
    // The dialog is as large as what it shows: the messages frame adds its height once uncovered.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Frame2->setMinimumHeight(TwipsToPixels(kMessagesFrameTwips, this));
}

// --- Opening and hooks ---------------------------------------------------------------------------

frmLogin *frmLogin::ShowLogin(QWidget *parent)
{
    // Only one dialog exists at a time. The scope around Form_Load defers deletion if the dialog
    // is closed during its network wait; then it is returned without being shown.
    QPointer<frmLogin> &loaded = loadedDialog();
    if (loaded.isNull()) {
        QPointer<frmLogin> dialog = new frmLogin(parent);
        loaded = dialog;
        {
            BusyScope busy(dialog);
            dialog->Form_Load();
        }
        if (dialog.isNull() || dialog->m_unloaded)
            return dialog.data();
        dialog->show();
        return dialog.data();
    }
    // A dialog that is already loaded is brought forward as it is; its load steps do not run
    // again.
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
    return loaded.data();
}

frmLogin *frmLogin::instance()
{
    return loadedDialog().data();
}

void frmLogin::setConnectStatusWriter(std::function<void(const QString &)> writer)
{
    hooks().connectStatus = std::move(writer);
}

frmLogin::Timings &frmLogin::timings()
{
    return hooks().timings;
}

void frmLogin::setNetworkCheck(std::function<bool()> check)
{
    hooks().networkCheck = std::move(check);
}

void frmLogin::setStatusObserver(std::function<void(const QString &)> observer)
{
    hooks().statusObserver = std::move(observer);
}

bool frmLogin::messagesShown() const
{
    // isVisibleTo asks about the frame relative to the dialog, so the answer holds while the
    // dialog itself is hidden.
    return Frame2->isVisibleTo(this);
}

// --- Load and unload -------------------------------------------------------------------------

void frmLogin::Form_Load()
{
    // LoginCancelled is reset, so a cancel from an earlier dialog does not stop this one.
    SetTopMostWindow(this, true);
    LoginCancelled = false;

    if (LoggedIn) {
        // Login stays disabled and the dialog stays open, so the user can only cancel.
        cmdLogin->setEnabled(false);
        Prompts::message(QStringLiteral("Login Not Allowed .."),
                         QStringLiteral("Login Not Allowed. There is already one user logged in: [ ") +
                             CurrentUserName + QStringLiteral(" ]"),
                         Prompts::OkOnly | Prompts::Exclamation, this);
        LogAppInfo(QStringLiteral("Login rejected. A user is already logged in!"));
        return;
    }

    if (networkAvailable()) {
        startConnecting();
        return;
    }

    // The network may come up in a moment (a wireless link joining): look once more.
    WaitSeconds(timings().networkWaitMs / 1000.0);
    if (m_unloaded)
        return;
    if (networkAvailable()) {
        startConnecting();
        return;
    }
    Prompts::message(QStringLiteral("Login Denied - No Internet Connection Found .."),
                     QStringLiteral("Login Not Allowed. Reason: PC Not Connected to Internet."),
                     Prompts::OkOnly | Prompts::Exclamation, this);
    LogAppInfo(QStringLiteral("Login Not Allowed. Reason: PC Not Connected to Internet."));
    SetStatusText(QStringLiteral("No Internet Connection .."));
}

void frmLogin::startConnecting()
{
    SetStatusText(QStringLiteral("Contacting Vellamor .."));
    Controls::setText(txtUsername, QString());
    Controls::setText(txtPassword, QString());
    // Login stays disabled until ConnectToServer has reached the server.
    cmdLogin->setEnabled(false);
    if (!LoginCancelled) {
        hideSearchForm();
        // The connection work runs from the timer so the dialog can be shown first.
        tmrUI.start(timings().firstTickMs);
    }
}

void frmLogin::Form_Unload()
{
    showSearchForm();
}

void frmLogin::unloadDialog()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Order matters: stop the timer, restore the cursor, release the single-instance slot so
    // ShowLogin builds a new dialog, hide, then show the search form.
    tmrUI.stop();
    setHourglass(false);
    if (loadedDialog().data() == this)
        loadedDialog().clear();
    hide();
    Form_Unload();
    // While a handler is still on the stack, the last BusyScope to end queues the deletion.
    if (m_busy == 0)
        deleteLater();
    else
        m_deletePending = true;
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    // The close box: whatever the dialog is still doing stops at its next look at the flag.
    event->ignore();
    LoginCancelled = true;
    unloadDialog();
}

void frmLogin::reject()
{
    // Escape: the same as the close box.
    close();
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Connect steps -----------------------------------------------------------------------------

void frmLogin::tmrUI_Timer()
{
    // Holding a scope here lets a close during a wait inside the tick only mark deletion.
    BusyScope busy(this);
    tmrUI.stop();
    if (LoginCancelled)
        return;
    try {
        firstTick();
    } catch (...) {
        // Nothing may escape a timer: the dialog stays usable, Cancel still closes it.
        LogAppInfo(QStringLiteral("Error while contacting the Vellamor Server from the login dialog."));
        // The connect step may have left the quick-reply flag and the wait cursor set.
        QuickReplyWait = false;
        setHourglass(false);
    }
}

void frmLogin::firstTick()
{
    hideSearchForm();

    const RememberedCredentials remembered = LoadRememberedCredentials();
    const bool canRemember = PasswordCanBeRemembered();
    // The password is filled in only when it was saved and a keyring is available. The remembered
    // user name is filled in either way.
    if (remembered.rememberPassword && canRemember) {
        Controls::setCheck(Check1, 1);
        Controls::setText(txtUsername, remembered.userName);
        Controls::setText(txtPassword, remembered.password);
    } else {
        Controls::setText(txtUsername, remembered.userName);
        Controls::setCheck(Check1, 0);
    }
    if (!canRemember) {
        // No notice: the disabled box explains itself in its tooltip, and the log says it once.
        Check1->setEnabled(false);
        Check1->setToolTip(QStringLiteral("No keyring is available on this computer to keep the password safely, so "
                                          "only the User Name is remembered."));
        if (!toldNoKeyring()) {
            toldNoKeyring() = true;
            LogAppInfo(QStringLiteral("No keyring is available: only the user name will be remembered."));
        }
    }
    if (LoginCancelled)
        return;

    ConnectToServer();
    // The dialog may have been unloaded during the connection wait.
    if (!m_unloaded) {
        raise();
        activateWindow();
        focusFirstEmptyBox();
    }
}

void frmLogin::focusFirstEmptyBox()
{
    // A remembered user name is not typed again: the caret goes where typing is still needed.
    QWidget *target = txtUsername;
    // An empty name gives the name box. A name and a password with Login enabled give the Login
    // button. A missing password, or Login still disabled after a failed connect, gives the
    // password box.
    if (!txtUsername->text().trimmed().isEmpty())
        target =
            txtPassword->text().isEmpty() || !cmdLogin->isEnabled() ? static_cast<QWidget *>(txtPassword) : cmdLogin;
    target->setFocus(Qt::OtherFocusReason);
}

void frmLogin::ConnectToServer()
{
    BusyScope busy(this);
    tmrUI.stop();
    setHourglass(true);
    SetStatusText(QStringLiteral("Contacting Vellamor .."));
    if (LoginCancelled)
        return;

    // The lambda lets the connect loop poll for a cancel, and the sink shows its progress in the
    // status label.
    const bool connected = ConnectToServerAddresses([this] { return LoginCancelled; }, statusSink());
    if (LoginCancelled)
        return;
    if (!connected) {
        // After a failed connect, Login stays disabled and no retry follows, so the user can only
        // cancel.
        setHourglass(false);
        Prompts::message(QStringLiteral("Contacting Vellamor Server .."),
                         QStringLiteral("Cannot Connect to Vellamor Server at this time."),
                         Prompts::OkOnly | Prompts::Exclamation, this);
        SetStatusText(QStringLiteral("Server Not Available .."));
        return;
    }

    if (LoginCancelled)
        return;
    QuickReplyWait = true;
    SetStatusText(QStringLiteral("Checking for messages .."));
    // Messages are asked for only when both boxes hold something, in practice a remembered
    // password.
    if (!txtUsername->text().trimmed().isEmpty() && !txtPassword->text().trimmed().isEmpty()) {
        PrivateMessages.clear();
        const QString messages =
            GetPrivateMessage(txtUsername->text(), txtPassword->text(), VersionTag(), statusSink());
        // The box shows the global PrivateMessages, not the returned string; the return value only
        // decides whether the frame is uncovered.
        if (!messages.isEmpty() && messages != NoMessagesFound) {
            txtMsg->setPlainText(PrivateMessages);
            uncoverMessages();
        } else {
            PrivateMessages = NoMessagesFound;
            txtMsg->setPlainText(PrivateMessages);
        }
    } else {
        PrivateMessages = NoMessagesFound;
        txtMsg->setPlainText(PrivateMessages);
    }
    SetStatusText(QStringLiteral("Enter User Name and Password to Continue .."));
    QuickReplyWait = false;
    // Login becomes usable only here, after a successful connection.
    cmdLogin->setEnabled(true);
    setHourglass(false);
}

void frmLogin::uncoverMessages()
{
    // The frame takes at least the room that brings the dialog to its designed height with
    // messages; the layout then fits the dialog to it.
    const int room = TwipsToPixels(kMessagesHeightTwips, this) - height() - layout()->spacing();
    Frame2->setMinimumHeight(qMax(TwipsToPixels(kMessagesFrameTwips, this), room));
    Frame2->show();
    adjustSize();
}

// --- Login ---------------------------------------------------------------------------------------

int frmLogin::Login(const QString &userName, const QString &password, const QString &versionTag)
{
    BusyScope busy(this);
    const int result = ::Login(userName, password, versionTag, statusSink());
    // A fault unloads the dialog, but the scope keeps it alive until loginClicked returns and
    // calls showAgain(true).
    if (result == LoginFault)
        unloadDialog();
    return result;
}

void frmLogin::cmdLogin_Click()
{
    BusyScope busy(this);
    try {
        loginClicked();
    } catch (...) {
        // Nothing may escape a button: the user can try again or cancel.
        LogAppInfo(QStringLiteral("Error while logging in from the login dialog."));
        // The shared flags are reset so that a later click is not turned away as a login still in
        // progress.
        LoginInProgress = false;
        ReadingSystemParams = false;
        setHourglass(false);
        if (!m_unloaded)
            cmdLogin->setEnabled(true);
    }
}

void frmLogin::loginClicked()
{
    setHourglass(true);
    cmdLogin->setEnabled(false);
    // A click that arrives while a login is already running returns at once.
    if (LoginInProgress) {
        setHourglass(false);
        return;
    }

    // The user name and the password are held to the rule of every other entry: a character the
    // server cannot receive would go out as another one, and the login would fail unexplained.
    const bool userNameSendable = IsSendableUserName(txtUsername->text());
    if (!userNameSendable || !IsSendablePassword(txtPassword->text())) {
        setHourglass(false);
        // The user name is checked first, so when both entries fail the message names the User
        // Name.
        const QString field = userNameSendable ? QStringLiteral("Password") : QStringLiteral("User Name");
        const QString copied = userNameSendable ? QStringLiteral("password") : QStringLiteral("name");
        const QString text = QStringLiteral("The ") + field + QStringLiteral(" cannot contain the characters | or ") +
                             Codepage::FieldSeparator +
                             QStringLiteral(", tabs, line breaks, other control characters, or characters the "
                                            "Vellamor Server cannot receive (such as \u0141 or an invisible "
                                            "zero-width space copied with the ") +
                             copied + QStringLiteral("). Please correct your entry and then select Login.");
        Prompts::message(QStringLiteral("Vellamor - Login"), text, Prompts::OkOnly | Prompts::Exclamation, this);
        cmdLogin->setEnabled(true);
        return;
    }

    // Set before the attempt, so the session report can name the user even if no login succeeded.
    CurrentUserName = txtUsername->text();
    LoginInProgress = true;
    const QString versionTag = VersionTag();
    const int result = Login(txtUsername->text(), txtPassword->text(), versionTag);
    LogAppInfo(QStringLiteral("Login Returned: ") + QString::number(result));

    // A cancel during the server wait has already unloaded the dialog.
    if (LoginCancelled) {
        // Cancel pressed while the server was asked: nothing more to report.
        LoginInProgress = false;
        setHourglass(false);
        return;
    }

    if (result == LoginSucceeded) {
        writeConnectStatus(QStringLiteral("Connected"));

        SetStatusText(QStringLiteral("Updating Vellamor System Parameters .."));
        ReadingSystemParams = true;
        GetIniVal(statusSink());
        ReadingSystemParams = false;
        SetStatusText(QStringLiteral("Updating Vellamor System Parameters. Complete."));
        // The wait keeps the "Complete" text on screen for 200 ms before the next status.
        Waits::plainSleep(200);

        // A check value of 1 is the ticked box, and only then is the password saved.
        SaveCredentials(Controls::checkValue(Check1) == 1, txtUsername->text(), txtPassword->text());

        setHourglass(false);
        SetStatusText(QStringLiteral("Checking for Vellamor System Messages .."));
        const QString message = GetSystemMessage(statusSink());
        if (!message.isEmpty()) {
            // The dialog is hidden before the prompt and unloaded below, whatever the answer.
            hide();
            if (ShowAlerts) {
                const int answer = Prompts::message(
                    QStringLiteral("Vellamor - Important System Message"),
                    QStringLiteral("There is an important system message for you. Click OK to view it now or "
                                   "Cancel to skip viewing it."),
                    Prompts::OkCancel | Prompts::Information, this);
                if (answer == Prompts::Ok)
                    frmMsg::ShowShared(parentWidget());
            }
        }

        GetClientAcctgOption();
        LoginInProgress = false;
        unloadDialog();
        return;
    }

    if (result == LoginRefused) {
        setHourglass(false);
        hide();
        Prompts::message(QStringLiteral("Invalid User Name or Password .."),
                         QStringLiteral("Either the User Name and/or Password you entered is Invalid!") +
                             QStringLiteral("\n\n") +
                             QStringLiteral("Please Re-Enter Your User Name and Password and then select Login."),
                         Prompts::OkOnly | Prompts::Exclamation, this);
        // The dialog is still loaded, so it reappears with the entries kept.
        showAgain(false);
        cmdLogin->setEnabled(true);
        LoginInProgress = false;
        SetStatusText(QStringLiteral("Invalid Login - Try Again"));
        return;
    }

    setHourglass(false);
    hide();
    QString response;
    // Any other result, a fault included, is reported as invalid credentials.
    if (result == LoginTimedOut)
        response = QStringLiteral("Timed Out Waiting For Response from Server.");
    else if (result == LoginNotSent)
        response = QStringLiteral("Vellamor Server Connection was Dropped!");
    else
        response = QStringLiteral("Invalid User Name or Password.") + QStringLiteral("\n\n") +
                   QStringLiteral("Please Re-Enter Your User Name and Password and then select Login.");
    Prompts::message(QStringLiteral("Login Error .."),
                     QStringLiteral("A Login Error was Encountered! Error Response: ") + response,
                     Prompts::OkOnly | Prompts::Exclamation, this);
    // Only a fault unloaded the dialog, so only a fault asks for a new one.
    showAgain(result == LoginFault);
    if (!m_unloaded)
        cmdLogin->setEnabled(true);
    LoginInProgress = false;
}

void frmLogin::showAgain(bool afresh)
{
    // After an unload that was not a fault, a cancel for example, nothing is shown.
    if (!m_unloaded) {
        show();
        return;
    }
    // A login that faulted closed the dialog: it opens afresh and runs its load steps again.
    if (afresh)
        ShowLogin(parentWidget());
}

void frmLogin::cmdCancel_Click()
{
    // Any exception is swallowed, so Cancel cannot throw out of the button's handler.
    try {
        LoginCancelled = true;
        tmrUI.stop();
        setHourglass(false);
        ServerConnected = false;
        LoggedIn = false;
        // Closing (not just dropping the socket window) resets the connection state, so the
        // next login connects again.
        CloseConnection();
        unloadDialog();
    } catch (...) {
    }
}

void frmLogin::Label1_Click()
{
    Shell::openUrl(kSupportUrl, this);
}

// --- Helpers -------------------------------------------------------------------------------------

void frmLogin::SetStatusText(const QString &text)
{
    lblStatus->setText(text.trimmed());
    lblStatus->repaint();
    // The observer receives the trimmed text, the same as the label shows.
    if (hooks().statusObserver)
        hooks().statusObserver(lblStatus->text());
}

LoginStatusSink frmLogin::statusSink()
{
    // The sink captures this. It is used only inside handlers that hold a BusyScope, so the dialog
    // is not deleted while it runs.
    return [this](const QString &text) { SetStatusText(text); };
}

void frmLogin::setHourglass(bool on)
{
    // Repeated calls with the same state do nothing, so each on pushes one wait cursor and each
    // off pops one.
    if (on == m_hourglass)
        return;
    m_hourglass = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
