// The login dialog against the test server: what it shows, sends, asks and writes from its
// load to its close.

#include "app/LoginExchanges.h"
#include "app/frmLogin.h"
#include "app/frmMsg.h"
#include "core/Globals.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/SecretStore.h"
#include "platform/Waits.h"
#include "support/AccessibleNames.h"
#include "support/LoginSessionReset.h"
#include "support/LoopbackServer.h"
#include "support/TempProgramFolder.h"
#include "testserver/LoginScripts.h"
#include "windowing/WindowHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Field separator of the wire frames, used to build the requests the tests expect the server to
// receive.
const QString Sep(Codepage::FieldSeparator);
// Connection time scale for every test, set in SetUp and put back to 1.0 in TearDown so later
// suites run at the normal scale.
constexpr double kScale = 0.05;

// Closing sentence shared by the refusal prompts, which the expected prompt texts append after
// their own first line.
const QString kRetry = QStringLiteral("Please Re-Enter Your User Name and Password and then select Login.");

// Puts the login globals back to a known start; shared by SetUp and TearDown so each test begins
// and leaves with no login, no server connection flag and alerts off.
void resetSession()
{
    resetLoginSession();
    ServerConnected = false;
    // Off by default: only a test that turns alerts on should see the system message offered.
    ShowAlerts = false;
}

// Whether the dialog has been deleted; its deletion waits for the event loop, which tests do
// not run, so the pending deletions are carried out here.
bool gone(const QPointer<frmLogin> &dialog)
{
    // Runs pending deleteLater deletions at once, so a dialog that closed itself shows as a null
    // QPointer right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull();
}

// The search form as the login dialog reaches it through the window host: it tells each hide
// and each show.
class SearchFormStandIn final : public WindowHost::SearchForm
{
public:
    // Callbacks the fixture sets to count hides and shows; a test may swap the hide callback to
    // act at a chosen hide.
    std::function<void()> hidden;
    std::function<void()> shown;

    void showForNewSearch() override { shown(); }
    void hideTakingNoKeys() override { hidden(); }
    // The search form's other calls do nothing here; the tests only look at hides and shows.
    void selectCourtOption(int) override {}
    void selectStateOption(int) override {}
    void selectJurisdiction(int) override {}
    void setOptChangeEvent(const QString &) override {}
    void enableAccountingCode(bool) override {}
    void repaintForm() override {}
};

// Closes any system message window a test left open, so no frmMsg carries over into the next test.
void closeMessageWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *msg = qobject_cast<frmMsg *>(w))
            msg->close();
    }
}

class LoginDialogE2ETest : public ::testing::Test
{
protected:
    // Order matters: the time scale, session state, receive buffer, secret store and prompt script
    // are reset before the loopback server starts, and the hooks are set before any dialog can run
    // them.
    void SetUp() override
    {
        SetConnectionTimeScale(kScale);
        resetSession();
        ClearReceiveBuffer();
        // Passwords the dialog remembers go to an in-memory store, so no test touches a real
        // keyring.
        SecretStore::useMemoryStore();
        // From here prompts are answered from the script and recorded, so tests can assert on
        // Prompts::asked().
        Prompts::beginScript();
        server = std::make_unique<LoopbackServer>(folder);
        ASSERT_TRUE(server->started());
        // Shortened dialog timings for the tests; TearDown restores the defaults with a plain
        // Timings{}.
        frmLogin::timings() = frmLogin::Timings{50, 10};
        frmLogin::setConnectStatusWriter([this](const QString &text) { connectStatus << text; });
        searchForm.hidden = [this] { ++searchHidden; };
        searchForm.shown = [this] { ++searchShown; };
        // The dialog reaches the search form through this lookup, so each hide and show it makes
        // lands on the counters.
        WindowHost::setSearchFormLookup([this]() -> WindowHost::SearchForm * { return &searchForm; });
        // Default served world: a single account, demo with password pw, with no private messages;
        // tests may replace it before calling serve().
        world.accounts = {{QStringLiteral("demo"), QStringLiteral("pw"), {}}};
    }

    // Dialog and message windows are closed and their deletions carried out before the scripted
    // prompts end and the connection closes; the server is destroyed only after that, and every
    // hook and timing goes back to its default.
    void TearDown() override
    {
        if (frmLogin *dialog = frmLogin::instance())
            dialog->close();
        closeMessageWindows();
        Waits::pumpFor(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Prompts::endScript();
        CloseConnection();
        SetConnectionTimeScale(1.0);
        ClearReceiveBuffer();
        frmLogin::setConnectStatusWriter({});
        WindowHost::setSearchFormLookup({});
        frmLogin::setNetworkCheck({});
        frmLogin::setStatusObserver({});
        frmLogin::timings() = frmLogin::Timings{};
        server.reset();
        resetSession();
        Waits::pumpFor(5);
    }

    // Only after this does the server answer the login requests for the current world; tests
    // change the world first, then serve.
    void serve() { (*server)->script().add(LoginScripts::rules(world)); }

    // Writes options.ini as a remembered login would leave it: RememberPwd is 1 only with a
    // password, the user name is stored encoded, and UserPwd in the file stays empty while the
    // password itself goes to the secret store.
    void remember(const QString &user, const QString &password)
    {
        IniFile options(folder.file(QStringLiteral("options.ini")));
        options.writeString(QStringLiteral("Security"), QStringLiteral("RememberPwd"),
                            password.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        options.writeString(QStringLiteral("Security"), QStringLiteral("UserName"), EncodeAsciiO(user));
        options.writeString(QStringLiteral("Security"), QStringLiteral("UserPwd"), QString());
        if (!password.isEmpty())
            SecretStore::write(QStringLiteral("security/UserPwd"), password);
    }

    // Opens the dialog and waits until its connect steps are over.
    QPointer<frmLogin> openAndConnect()
    {
        // ShowLogin returns the dialog at once and its connect steps run from the event loop,
        // hence the wait below.
        QPointer<frmLogin> dialog = frmLogin::ShowLogin();
        EXPECT_TRUE(Waits::waitUntil(
            [&dialog] {
                // Three ways the connect steps end: the dialog was deleted, Login became enabled,
                // or the status says no server is available; 5 s bounds a hung connect.
                return dialog.isNull() || dialog->cmdLogin->isEnabled() ||
                       dialog->lblStatus->text() == QStringLiteral("Server Not Available ..");
            },
            5000));
        return dialog;
    }

    void type(frmLogin *dialog, const QString &user, const QString &password)
    {
        // Sets the boxes directly rather than simulating keystrokes; the dialog reads them when
        // Login is clicked.
        dialog->txtUsername->setText(user);
        dialog->txtPassword->setText(password);
    }

    // Logs in as the demo user the served world accepts and lets the exchange run.
    void logInAsDemo(frmLogin *dialog)
    {
        type(dialog, QStringLiteral("demo"), QStringLiteral("pw"));
        // The click runs the whole login exchange; the short pump then lets posted work such as
        // the dialog's closing run.
        dialog->cmdLogin->click();
        Waits::pumpFor(10);
    }

    QString option(const QString &section, const QString &key) const
    {
        // A value absent from the file reads as "<missing>", so an absent key can be told apart
        // from an empty one.
        return IniFile(folder.file(QStringLiteral("options.ini")))
            .readString(section, key, QStringLiteral("<missing>"));
    }

    // Program folder of the run: options.ini, the log and AppInfo.txt are read from it, and the
    // server is built on it.
    TempProgramFolder folder;
    std::unique_ptr<LoopbackServer> server;
    LoginScripts::LoginWorld world;
    // Every text the dialog reports through the connect status writer, in order.
    QStringList connectStatus;
    SearchFormStandIn searchForm;
    // How many times the dialog hid and showed the search form.
    int searchHidden{0};
    int searchShown{0};
};

TEST_F(LoginDialogE2ETest, RememberedLoginRunsEveryExchangeInOrder)
{
    // The account carries a private message, and the settings, system message and accounting
    // answer give every later exchange of the login something to return.
    world.accounts = {{QStringLiteral("demo"), QStringLiteral("pw"), {QStringLiteral("Your invoice is ready.")}}};
    world.settings = {QStringLiteral("Searching=MaxIndexResults=250")};
    world.systemMessage = {QStringLiteral("Maintenance tonight.")};
    world.accountingAnswer = QStringLiteral("true~");
    serve();
    remember(QStringLiteral("demo"), QStringLiteral("pw"));
    // Alerts on, so the system message is offered once the login ends.
    ShowAlerts = true;
    QStringList statuses;
    // Records every status line the dialog shows, in order, for the comparison further down.
    frmLogin::setStatusObserver([&statuses](const QString &text) { statuses << text; });

    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vellamor - Login"));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // A dialog's frame: the close button only, the stays-on-top hint kept.
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Every control must carry an accessible name; the list of those missing one is printed on
    // failure.
    EXPECT_TRUE(unnamedControls(dialog).isEmpty()) << unnamedControls(dialog).join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(dialog->txtUsername->text(), QStringLiteral("demo"));
    EXPECT_EQ(dialog->txtPassword->text(), QStringLiteral("pw"));
    EXPECT_TRUE(dialog->Check1->isChecked());
    EXPECT_EQ(dialog->txtMsg->toPlainText(), QStringLiteral("Your invoice is ready."));
    EXPECT_TRUE(dialog->messagesShown());
    // Fitted to what it shows, and grown to its designed height with the messages.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // Height in twips (1440 per inch): at 96 dpi a height of 358 px gives 358 * 1440 / 96 = 5370,
    // the designed height; 15 twips of rounding are allowed.
    EXPECT_GE(dialog->height() * 1440 / dialog->logicalDpiY(), 5370 - 15);
    EXPECT_EQ(dialog->lblStatus->text(), QStringLiteral("Enter User Name and Password to Continue .."));
    EXPECT_FALSE(QuickReplyWait);
    // The connect steps hid the search form at least once and have not shown it yet.
    EXPECT_GE(searchHidden, 1);
    EXPECT_EQ(searchShown, 0);

    // Queued before the click: the OK answers the system message prompt that the login raises at
    // its end.
    Prompts::answerButton(Prompts::Ok); // view the system message
    dialog->cmdLogin->click();
    Waits::pumpFor(10);

    // The five requests in the order the remembered login sends them: private messages at connect,
    // then logon, settings, system message and accounting option on the click.
    EXPECT_EQ(
        (*server)->receivedFrames(),
        (QStringList{QStringLiteral("GET_PRIV_MSG¦demo¦pw¦AppVer-9.00¦"), QStringLiteral("LOGON¦demo¦pw¦AppVer-9.00¦"),
                     QStringLiteral("GETINIVAL¦"), QStringLiteral("GETMSG¦"), QStringLiteral("GETCLIENTACCTGOPT~")}));
    EXPECT_TRUE(LoggedIn);
    EXPECT_FALSE(LoginInProgress);
    EXPECT_FALSE(ReadingSystemParams);
    EXPECT_EQ(connectStatus, QStringList{QStringLiteral("Connected")});
    EXPECT_TRUE(AcctCodeRequired);
    // Both the connect steps and the login steps appear, the first status twice, with nothing
    // reported after the system message retrieval.
    EXPECT_EQ(statuses,
              (QStringList{QStringLiteral("Contacting Vellamor .."), QStringLiteral("Contacting Vellamor .."),
                           QStringLiteral("Server Contacted .."), QStringLiteral("Checking for messages .."),
                           QStringLiteral("Please Wait. Retrieving Important Private Message(s) .."),
                           QStringLiteral("Enter User Name and Password to Continue .."),
                           QStringLiteral("Logging On .."), QStringLiteral("Updating Vellamor System Parameters .."),
                           QStringLiteral("Please Wait.. Retrieving Important System Update(s) From Server .."),
                           QStringLiteral("Updating Vellamor System Parameters. Complete."),
                           QStringLiteral("Checking for Vellamor System Messages .."),
                           QStringLiteral("Please Wait.. Retrieving Important System Message(s) From Server ..")}));
    EXPECT_EQ(option(QStringLiteral("Searching"), QStringLiteral("MaxIndexResults")), QStringLiteral("250"));
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("RememberPwd")), QStringLiteral("1"));
    // The stored user name is each character written as O followed by its character code: d, e, m,
    // o give O100O101O109O111.
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("UserName")), QStringLiteral("O100O101O109O111"));
    // The password never lands in options.ini; the remembered one stays in the secret store.
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("UserPwd")), QString());
    EXPECT_EQ(PrivateMessages, QStringLiteral("Your invoice is ready."));

    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - Important System Message"));
    EXPECT_EQ(
        Prompts::asked().at(0).text,
        QStringLiteral(
            "There is an important system message for you. Click OK to view it now or Cancel to skip viewing it."));
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkCancel | Prompts::Information);
    // The OK answer opened the shared message window holding the served system message.
    ASSERT_NE(frmMsg::sharedInstance(), nullptr);
    EXPECT_EQ(frmMsg::sharedInstance()->Text1->toPlainText(), QStringLiteral("Maintenance tonight."));
    EXPECT_TRUE(frmMsg::sharedInstance()->isVisible());

    // The dialog is gone and the search form is back.
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(frmLogin::instance(), nullptr);
    EXPECT_EQ(searchShown, 1);
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Login Returned: 901")));
    // The password must not appear between field separators in AppInfo.txt, in the bytes as the
    // codepage writes them.
    EXPECT_FALSE(
        folder.read(QStringLiteral("AppInfo.txt")).contains(Codepage::fromUnicode(Sep + QStringLiteral("pw") + Sep)));
}

TEST_F(LoginDialogE2ETest, SystemMessageIsOfferedOnlyWhenAlertsAreOn)
{
    world.systemMessage = {QStringLiteral("Maintenance tonight.")};
    serve();
    ShowAlerts = false;
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    // Surrounding spaces are typed on purpose: the stored name below must come out trimmed.
    type(dialog, QStringLiteral(" demo "), QStringLiteral("pw "));
    dialog->cmdLogin->click();
    Waits::pumpFor(10);
    EXPECT_TRUE(LoggedIn);
    // With alerts off the system message is stored but never offered, so no prompt and no message
    // window appear.
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_EQ(frmMsg::sharedInstance(), nullptr);
    EXPECT_EQ(SystemMessage, QStringLiteral("Maintenance tonight."));
    // Typed, not remembered: only the trimmed user name is kept.
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("RememberPwd")), QStringLiteral("0"));
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("UserName")), QStringLiteral("O100O101O109O111"));
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("UserPwd")), QString());
    // The served world gives no accounting answer here, so no accounting code is required.
    EXPECT_FALSE(AcctCodeRequired);
}

TEST_F(LoginDialogE2ETest, RememberedUserNameAloneSendsNoMessageRequest)
{
    serve();
    // An empty password makes remember write RememberPwd 0, so only the name is filled in.
    remember(QStringLiteral("demo"), QString());
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->txtUsername->text(), QStringLiteral("demo"));
    EXPECT_EQ(dialog->txtPassword->text(), QString());
    EXPECT_FALSE(dialog->Check1->isChecked());
    EXPECT_EQ(dialog->txtMsg->toPlainText(), QStringLiteral("No messages found."));
    EXPECT_FALSE(dialog->messagesShown());
    // No room is kept for the hidden messages: the dialog ends below its last visible line.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->height(), dialog->sizeHint().height());
    // The dialog ends less than 11 px below Label1's bottom plus the layout margin, so no room is
    // kept for the hidden message box.
    EXPECT_LE(dialog->Label1->geometry().bottom() + dialog->layout()->contentsMargins().bottom() + 1, dialog->height());
    EXPECT_GT(dialog->Label1->geometry().bottom() + dialog->layout()->contentsMargins().bottom() + 12,
              dialog->height());
    Waits::pumpFor(50);
    // With no remembered password no request is sent during the connect steps, even after a pause.
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
    EXPECT_EQ(PrivateMessages, QStringLiteral("No messages found."));
}

// An error reply to the message request is no message, and the end line it leaves does not
// log in a wrong password.
TEST_F(LoginDialogE2ETest, ErrorReplyToTheMessageRequestShowsNoMessagesAndDoesNotLogIn)
{
    serve();
    // The remembered password is not the account's, so the message request at connect gets an
    // error reply.
    remember(QStringLiteral("demo"), QStringLiteral("wrong"));
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->txtMsg->toPlainText(), QStringLiteral("No messages found."));
    EXPECT_FALSE(dialog->messagesShown());

    // The refusal prompt is answered before the click raises it; exactly one prompt must appear.
    Prompts::answerButton(Prompts::Ok);
    dialog->cmdLogin->click();
    Waits::pumpFor(10);
    EXPECT_FALSE(LoggedIn);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Invalid User Name or Password .."));
}

TEST_F(LoginDialogE2ETest, RefusedLoginLetsTheUserTryAgain)
{
    serve();
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    // The wrong password draws the refusal; the dialog must then stay usable for the retry below.
    type(dialog, QStringLiteral("demo"), QStringLiteral("wrong"));
    Prompts::answerButton(Prompts::Ok);
    dialog->cmdLogin->click();
    Waits::pumpFor(10);

    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Invalid User Name or Password .."));
    EXPECT_EQ(Prompts::asked().at(0).text,
              QStringLiteral("Either the User Name and/or Password you entered is Invalid!\n\n") + kRetry);
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->cmdLogin->isEnabled());
    EXPECT_FALSE(LoginInProgress);
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(dialog->lblStatus->text(), QStringLiteral("Invalid Login - Try Again"));
    // The refusal code is logged; connectStatus stays empty, since no connect status is written on
    // a refused login.
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Login Returned: 904")));
    EXPECT_TRUE(connectStatus.isEmpty());

    // The retry in the same dialog succeeds and the dialog closes itself.
    logInAsDemo(dialog);
    EXPECT_TRUE(LoggedIn);
    EXPECT_TRUE(gone(dialog));
}

TEST_F(LoginDialogE2ETest, LoginErrorsAreReportedAndTheDialogComesBack)
{
    // Each case ends the login exchange a different way and names the code, prompt text and log
    // line expected for it.
    struct Case
    {
        bool dropConnection; // else the connection is closed before the click
        int code;
        QString response;
        QString logLine;
    };
    const Case cases[] = {
        {true, LoginTimedOut, QStringLiteral("Timed Out Waiting For Response from Server."),
         QStringLiteral("Server Timeout - No Response From Server!")},
        {false, LoginNotSent, QStringLiteral("Vellamor Server Connection was Dropped!"),
         QStringLiteral("Cannot Contact Server to Login.")},
    };
    // Served once: each case opens its own dialog on the same world, and Cancel closes the dialog
    // at the end of each loop.
    serve();
    for (const Case &c : cases) {
        // Restarts the prompt script so asked() holds only this case's prompt.
        Prompts::beginScript();
        QPointer<frmLogin> dialog = openAndConnect();
        ASSERT_FALSE(dialog.isNull());
        type(dialog, QStringLiteral("demo"), QStringLiteral("pw"));
        if (c.dropConnection) {
            // The next LOGON request gets a reply the server drops after zero bytes, once; later
            // logins are answered as served.
            ScriptRule drop = LoginScripts::replyRule(QStringLiteral("LOGON") + Sep, {QStringLiteral("EOF~")});
            drop.reply.dropAfterBytes = 0;
            drop.uses = 1;
            (*server)->script().add(drop);
        } else {
            // Without a connection the login request cannot go out.
            CloseConnection();
        }
        Prompts::answerButton(Prompts::Ok);
        dialog->cmdLogin->click();
        Waits::pumpFor(10);

        ASSERT_EQ(Prompts::asked().size(), 1);
        EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Login Error .."));
        EXPECT_EQ(Prompts::asked().at(0).text,
                  QStringLiteral("A Login Error was Encountered! Error Response: ") + c.response);
        EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->cmdLogin->isEnabled());
        // The status is left as it was when the logon started; the dialog stays open with Login
        // enabled.
        EXPECT_EQ(dialog->lblStatus->text(), QStringLiteral("Logging On .."));
        EXPECT_FALSE(LoginInProgress);
        EXPECT_FALSE(LoggedIn);
        const QStringList log = folder.logLines();
        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_TRUE(log.contains(QStringLiteral("Login Returned: %1").arg(c.code)));
        dialog->cmdCancel->click();
        Waits::pumpFor(10);
    }
}

TEST_F(LoginDialogE2ETest, AFaultInsideLoginReopensTheDialogAfresh)
{
    serve();
    remember(QStringLiteral("demo"), QString());
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    type(dialog, QStringLiteral("demo"), QStringLiteral("pw"));
    bool faulted = false;
    // Throws from inside the login the first time its status reads "Logging On ..", standing for
    // any fault in the login steps; later statuses pass.
    frmLogin::setStatusObserver([&faulted](const QString &text) {
        if (!faulted && text == QStringLiteral("Logging On ..")) {
            faulted = true;
            throw std::runtime_error("status line gone");
        }
    });
    Prompts::answerButton(Prompts::Ok);
    dialog->cmdLogin->click();
    Waits::pumpFor(10);

    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Login Error .."));
    EXPECT_EQ(Prompts::asked().at(0).text,
              QStringLiteral("A Login Error was Encountered! Error Response: Invalid User Name or Password.\n\n") +
                  kRetry);
    const QStringList log = folder.logLines();
    // The thrown fault is reported and logged as a login failure, and the dialog closes, showing
    // the search form once.
    EXPECT_TRUE(log.contains(QStringLiteral("Error in Login! The Result Code was: Login Failure.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Login Returned: 902")));
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(LoginInProgress);
    EXPECT_EQ(searchShown, 1);

    // The closed dialog is replaced by a new one that runs its load steps and connect steps.
    EXPECT_TRUE(gone(dialog));
    // The replacement dialog is a new instance that must run its own load and connect steps before
    // Login becomes enabled.
    QPointer<frmLogin> fresh = frmLogin::instance();
    ASSERT_FALSE(fresh.isNull());
    ASSERT_TRUE(Waits::waitUntil([&fresh] { return !fresh.isNull() && fresh->cmdLogin->isEnabled(); }, 5000));
    // The remembered name is read again by the fresh dialog's load.
    EXPECT_EQ(fresh->txtUsername->text(), QStringLiteral("demo"));
    EXPECT_EQ(fresh->lblStatus->text(), QStringLiteral("Enter User Name and Password to Continue .."));
    logInAsDemo(fresh);
    EXPECT_TRUE(LoggedIn);
}

TEST_F(LoginDialogE2ETest, CredentialsThatCannotBeSentAreRefusedBeforeSending)
{
    serve();
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    // The bar is among what a credential cannot hold, so the refusal comes from the click itself
    // with nothing sent.
    type(dialog, QStringLiteral("demo"), QStringLiteral("p|w"));
    Prompts::answerButton(Prompts::Ok);
    dialog->cmdLogin->click();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - Login"));
    EXPECT_TRUE(dialog->cmdLogin->isEnabled());
    EXPECT_FALSE(LoginInProgress);
    // The pause gives any request sent anyway time to arrive before the server is checked.
    Waits::pumpFor(50);
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
}

TEST_F(LoginDialogE2ETest, CredentialsHoldingWhatNoEntryMayHoldAreRefusedAndTheDialogStaysOpen)
{
    serve();
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    // Builds the expected refusal text; only the field name and the word for what was copied vary
    // between name and password.
    const auto refusal = [](const QString &field, const QString &copied) {
        return QStringLiteral("The ") + field +
               QStringLiteral(" cannot contain the characters | or \u00a6, tabs, line breaks, other control "
                              "characters, or characters the Vellamor Server cannot receive (such as \u0141 or an "
                              "invisible zero-width space copied with the ") +
               copied + QStringLiteral("). Please correct your entry and then select Login.");
    };
    // A TAB, SOH, ESC or DEL pasted into the name or the password, a zero-width space, a line
    // separator, a letter outside Windows-1252: each would reach the server as another text.
    for (const char16_t c : {u'\t', u'\x01', u'\x1b', u'\x7f', u'\u200b', u'\u2028', u'\u0141'}) {
        // Puts the character inside the name, not at an end, so it cannot be lost to the trimming
        // of the typed name.
        const QString odd = QStringLiteral("de") + QChar(c) + QStringLiteral("mo");
        const struct {
            QString userName, password, text;
        } tries[] = {
            {odd, QStringLiteral("pw"), refusal(QStringLiteral("User Name"), QStringLiteral("name"))},
            {QStringLiteral("demo"), odd, refusal(QStringLiteral("Password"), QStringLiteral("password"))},
        };
        for (const auto &attempt : tries) {
            // The character's code and the name tried appear in any failure message, telling the
            // fourteen attempts apart.
            SCOPED_TRACE(int(c));
            SCOPED_TRACE(attempt.userName.toStdString());
            Prompts::beginScript();
            Prompts::answerButton(Prompts::Ok);
            type(dialog, attempt.userName, attempt.password);
            dialog->cmdLogin->click();
            ASSERT_EQ(Prompts::asked().size(), 1);
            EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - Login"));
            EXPECT_EQ(Prompts::asked().at(0).text, attempt.text);
            EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
            // The refusal is parented on the dialog, which must stay open and usable for the next
            // attempt.
            EXPECT_EQ(Prompts::asked().at(0).parent, dialog.data());
            ASSERT_FALSE(gone(dialog));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(dialog->cmdLogin->isEnabled());
            EXPECT_FALSE(LoginInProgress);
            EXPECT_FALSE(LoggedIn);
        }
    }
    Waits::pumpFor(50);
    // None of the fourteen refused attempts reached the server.
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());

    // Every character Windows-1252 holds goes as typed, the search separators among them.
    Prompts::beginScript();
    Prompts::answerButton(Prompts::Ok);
    // Tilde, caret, at sign, space, e-acute, euro sign and S-caron are all in Windows-1252, so
    // this password must go unchanged.
    const QString password = QStringLiteral("~^@ \u00e9\u20ac\u0160");
    type(dialog, QStringLiteral("demo"), password);
    dialog->cmdLogin->click();
    ASSERT_TRUE((*server)->waitForFrames(1));
    // The LOGON frame carries the password exactly as typed between the separators.
    EXPECT_EQ((*server)->receivedFrames().at(0),
              QStringLiteral("LOGON") + Sep + QStringLiteral("demo") + Sep + password + Sep + VersionTag() + Sep);
}

TEST_F(LoginDialogE2ETest, AUserAlreadyLoggedInIsNotLoggedInAgain)
{
    serve();
    // An existing login: the dialog must refuse at load without connecting or hiding the search
    // form.
    LoggedIn = true;
    CurrentUserName = QStringLiteral("jdoe");
    Prompts::answerButton(Prompts::Ok);
    QPointer<frmLogin> dialog = frmLogin::ShowLogin();
    Waits::pumpFor(100);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Login Not Allowed .."));
    EXPECT_EQ(Prompts::asked().at(0).text,
              QStringLiteral("Login Not Allowed. There is already one user logged in: [ jdoe ]"));
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Login rejected. A user is already logged in!")));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // The dialog stays visible but with Login disabled, and the login state set above is left
    // untouched.
    EXPECT_FALSE(dialog->cmdLogin->isEnabled());
    EXPECT_EQ((*server)->acceptedCount(), 0);
    EXPECT_EQ(searchHidden, 0);
    EXPECT_TRUE(LoggedIn);
}

TEST_F(LoginDialogE2ETest, ANetworkThatComesUpDuringTheWaitIsUsed)
{
    serve();
    int looks = 0;
    // The first look finds no network and the second finds one, so the connect steps must look
    // again rather than give up.
    frmLogin::setNetworkCheck([&looks] { return ++looks > 1; });
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(looks, 2);
    EXPECT_TRUE(dialog->cmdLogin->isEnabled());
    EXPECT_EQ((*server)->acceptedCount(), 1);
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(LoginDialogE2ETest, NoNetworkAtBothLooksRefusesTheLogin)
{
    serve();
    // Both looks fail, so the dialog refuses and never connects.
    frmLogin::setNetworkCheck([] { return false; });
    Prompts::answerButton(Prompts::Ok);
    QPointer<frmLogin> dialog = frmLogin::ShowLogin();
    Waits::pumpFor(100);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Login Denied - No Internet Connection Found .."));
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("Login Not Allowed. Reason: PC Not Connected to Internet."));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Login Not Allowed. Reason: PC Not Connected to Internet.")));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->lblStatus->text(), QStringLiteral("No Internet Connection .."));
    EXPECT_EQ((*server)->acceptedCount(), 0);
}

TEST_F(LoginDialogE2ETest, NoServerAnsweringLeavesLoginDisabled)
{
    IniFile options(folder.file(QStringLiteral("options.ini")));
    // The five server address options are overwritten so the connect steps do not reach the
    // loopback server; nothing is served and the port is changed too.
    for (int i = 1; i <= 5; ++i)
        options.writeString(QStringLiteral("Communications"), QStringLiteral("VMServerIP%1").arg(i),
                            QStringLiteral("0"));
    ServerPort = 80;
    Prompts::answerButton(Prompts::Ok);
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Contacting Vellamor Server .."));
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("Cannot Connect to Vellamor Server at this time."));
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
    // Each attempt failed: one prompt, the unavailable status and Login left disabled.
    EXPECT_EQ(dialog->lblStatus->text(), QStringLiteral("Server Not Available .."));
    EXPECT_FALSE(dialog->cmdLogin->isEnabled());
}

TEST_F(LoginDialogE2ETest, CancelClosesTheConnectionSoTheNextLoginConnectsAgain)
{
    serve();
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_EQ(SocketState, 10);
    // Set so the cancel can be seen clearing it.
    ServerConnected = true;
    dialog->cmdCancel->click();
    Waits::pumpFor(10);
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(frmLogin::instance(), nullptr);
    // Cancel closed the socket and dropped its window, so the next dialog cannot reuse the old
    // connection.
    EXPECT_EQ(SocketState, 0);
    EXPECT_EQ(SocketWindow(), nullptr);
    EXPECT_FALSE(ServerConnected);
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(searchShown, 1);

    QPointer<frmLogin> again = openAndConnect();
    ASSERT_FALSE(again.isNull());
    // Two accepted connections: the second dialog connected afresh instead of finding the
    // cancelled one.
    EXPECT_EQ((*server)->acceptedCount(), 2);
    logInAsDemo(again);
    EXPECT_TRUE(LoggedIn);
}

TEST_F(LoginDialogE2ETest, AConnectionTheServerClosedIsMadeAfreshByTheNextLogin)
{
    serve();
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    logInAsDemo(dialog);
    ASSERT_TRUE(LoggedIn);
    // Both a deleted dialog and no dialog at all count as gone here, since a null instance makes a
    // null QPointer.
    ASSERT_TRUE(Waits::waitUntil([] { return gone(frmLogin::instance()); }, 5000));

    (*server)->dropClients();
    ASSERT_TRUE(Waits::waitUntil([] { return SocketClosed; }, 5000));
    LoggedIn = false; // as the connection check leaves it
    EXPECT_FALSE(ConnectionIsOpen());

    QPointer<frmLogin> again = openAndConnect();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ((*server)->acceptedCount(), 2);
    logInAsDemo(again);
    EXPECT_TRUE(LoggedIn);
    // No prompt arrived that the script had no answer for.
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
}

TEST_F(LoginDialogE2ETest, CancelDuringAConnectAttemptStopsTheConnectSteps)
{
    serve();
    remember(QStringLiteral("demo"), QStringLiteral("pw"));
    // The connect steps hide the search form once more just before they connect: the cancel
    // is queued from there and arrives at their first wait, the first connect attempt.
    QPointer<frmLogin> dialog;
    int hides = 0;
    // The second hide comes just before the first connect attempt; the cancel is queued with the
    // dialog as context, so it is dropped if the dialog is deleted first.
    searchForm.hidden = [&] {
        if (++hides == 2)
            QTimer::singleShot(0, dialog, [&dialog] { dialog->cmdCancel_Click(); });
    };
    dialog = frmLogin::ShowLogin();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_TRUE(Waits::waitUntil([&dialog] { return gone(dialog); }, 5000));
    Waits::pumpFor(50);

    // The second attempt on the address still ran; no further address, no message request.
    EXPECT_EQ(folder.logLines().count(QStringLiteral("Attempting to Connect to Router")), 2);
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_EQ(SocketState, 0);
    EXPECT_EQ(searchShown, 1);
    EXPECT_FALSE(QuickReplyWait);
}

TEST_F(LoginDialogE2ETest, WithoutAKeyringRememberPasswordIsDisabledWithItsReasonAndNoNoticeStopsTheLogin)
{
    // A store that reports no keyring; reset to the working memory store at the end of the test.
    SecretStore::useMemoryStore(false);
    serve();
    remember(QStringLiteral("demo"), QString());
    QPointer<frmLogin> dialog = openAndConnect();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(dialog->Check1->isEnabled());
    EXPECT_FALSE(dialog->Check1->isChecked());
    // The checkbox is disabled and its tooltip gives the reason instead of a prompt, so no notice
    // stops the login.
    EXPECT_TRUE(dialog->Check1->toolTip().contains(QStringLiteral("No keyring")));
    EXPECT_EQ(dialog->txtUsername->text(), QStringLiteral("demo"));
    EXPECT_TRUE(Prompts::asked().isEmpty());
    dialog->cmdCancel->click();
    Waits::pumpFor(10);

    QPointer<frmLogin> again = openAndConnect();
    ASSERT_FALSE(again.isNull());
    EXPECT_TRUE(Prompts::asked().isEmpty());
    // Across two dialogs the missing keyring is logged at most once.
    EXPECT_LE(
        folder.logLines().count(QStringLiteral("No keyring is available: only the user name will be remembered.")), 1);
    logInAsDemo(again);
    EXPECT_TRUE(LoggedIn);
    // Without a keyring only the name is remembered after a successful login.
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("RememberPwd")), QStringLiteral("0"));
    EXPECT_EQ(option(QStringLiteral("Security"), QStringLiteral("UserPwd")), QString());
    SecretStore::useMemoryStore();
}

TEST_F(LoginDialogE2ETest, TheFocusGoesToTheFirstBoxThatStillNeedsTyping)
{
    serve();
    struct Case
    {
        QString rememberedUser;
        QString rememberedPassword;
        const char *focused;
    };
    // Each case remembers less than the one after it, so the focus moves from the name box to the
    // password box to the Login button.
    const Case cases[] = {
        {QString(), QString(), "txtUsername"},
        {QStringLiteral("demo"), QString(), "txtPassword"},
        {QStringLiteral("demo"), QStringLiteral("pw"), "cmdLogin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focused);
        // Overwrites the previous case's remembered values, so each dialog loads only this case's.
        remember(c.rememberedUser, c.rememberedPassword);
        QPointer<frmLogin> dialog = openAndConnect();
        ASSERT_FALSE(dialog.isNull());
        ASSERT_NE(dialog->focusWidget(), nullptr);
        EXPECT_EQ(dialog->focusWidget()->objectName(), QLatin1String(c.focused));
        dialog->cmdCancel->click();
        Waits::pumpFor(10);
        // The cancelled dialog is deleted before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
