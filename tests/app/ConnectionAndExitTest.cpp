/*
 * Tests the main window's connection state and exit sequence through MainWindowFixture. Each test
 * opens the window, sets the shared globals directly and calls the handlers or timer slots by
 * hand. It then checks the status panel, indicator image, menu items, prompts asked, reports, log
 * lines and programEnded. Prompt answers are scripted in advance with answerButton or
 * answerDialog, and Waits pumps the event loop for the steps that timers drive.
 */
#include "MainWindowFixture.h"

#include "app/frmConnectionStatus.h"
#include "platform/Waits.h"

#include <QAction>
#include <QLabel>

namespace {

// An exact whole-line match, not a substring search.
bool loggedAny(const QStringList &log, const QString &line)
{
    return log.contains(line);
}

} // namespace

using ConnectionStatus = MainWindowFixture;
using ExitSequence = MainWindowFixture;

TEST_F(ConnectionStatus, LoginWritesConnectedAndTheCheckTurnsALostSocketRed)
{
    frmMain &mw = open();
    SocketState = 10;
    LoggedIn = true;
    mw.setTxtConnectStatus(QStringLiteral("Connected"));
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("greenlt.bmp"));
    EXPECT_FALSE(item("mnuConnnectionConnect")->isEnabled());
    EXPECT_TRUE(item("mnuConnectionDisConnect")->isEnabled());

    mw.tmrConnectStatus_Timer(); // socket still connected: nothing changes
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Connected"));

    SocketClosed = true; // the server closed the connection
    // Both flags are set first so the tick is seen to clear them, not merely to leave them false.
    LoginInProgress = true;
    ServerConnected = true;
    mw.tmrConnectStatus_Timer();
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(LoginInProgress);
    EXPECT_FALSE(ServerConnected);
    EXPECT_EQ(mw.txtConnectStatus(), QStringLiteral("NOT CONNECTED"));
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("redlt.bmp"));
    EXPECT_TRUE(item("mnuConnnectionConnect")->isEnabled());
    EXPECT_FALSE(item("mnuConnectionDisConnect")->isEnabled());
}

TEST_F(ConnectionStatus, ALostConnectionTurnsRedAtOnce)
{
    frmMain &mw = open();
    SocketState = 10;
    LoggedIn = true;
    mw.setTxtConnectStatus(QStringLiteral("Connected"));
    SocketClosed = true;
    // No timer tick here: ConnectionLost alone must clear the login and redraw the status.
    ConnectionLost(); // the socket window reports the server's close
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(mw.txtConnectStatus(), QStringLiteral("NOT CONNECTED"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("redlt.bmp"));
    EXPECT_TRUE(item("mnuConnnectionConnect")->isEnabled());
}

TEST_F(ConnectionStatus, NeverConnectedSocketKeepsLoggedInClear)
{
    frmMain &mw = open();
    EXPECT_TRUE(mw.tmrConnectStatus.isActive());
    LoggedIn = true; // as if set without a connection
    // SocketState is not set here, unlike the tests above, so the tick finds no connection behind
    // LoggedIn and clears it.
    mw.tmrConnectStatus_Timer();
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
}

TEST_F(ConnectionStatus, ChangeToConnectedWhileTheSocketIsClosedStaysNotConnected)
{
    frmMain &mw = open();
    SocketClosed = true;
    LoggedIn = true;
    // The setter checks SocketClosed itself, so a Connected text is replaced with NOT CONNECTED
    // and the login is cleared.
    mw.setTxtConnectStatus(QStringLiteral("Connected"));
    EXPECT_EQ(mw.txtConnectStatus(), QStringLiteral("NOT CONNECTED"));
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
}

TEST_F(ConnectionStatus, LogoutClosesTheConnectionAndReturns907)
{
    open();
    LoggedIn = true;
    ClientAcctCode = QStringLiteral("ACME-1");
    CurrentUserName = QStringLiteral("jdoe");
    EXPECT_EQ(Logout(), 907);
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(StopAllSearches);
    EXPECT_TRUE(ClientAcctCode.isEmpty());
    // The user name survives a logout while the account code does not.
    EXPECT_EQ(CurrentUserName, QStringLiteral("jdoe"));
    EXPECT_EQ(SocketState, 0);
    const QStringList log = folder.logLines();
    // Only the last two log lines are compared, so lines written while opening do not matter.
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({"Closed connection to Vellamor Server", "Logout Successful"}));
}

TEST_F(ConnectionStatus, ConnectAsksWhenAlertsAreOnAndOpensTheLoginOnlyForConnect)
{
    frmMain &mw = open();
    ShowAlerts = true;
    Prompts::answerButton(1); // "Work Offline"
    mw.mnuConnnectionConnect_Click();
    EXPECT_EQ(loginOpened, 0);
    EXPECT_FALSE(ConnectChosen);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked()[0].title, QStringLiteral("Connect to Vellamor"));
    EXPECT_EQ(Prompts::asked()[0].choices, QStringList({"Connect", "Work Offline"}));

    Prompts::answerButton(0); // "Connect"
    mw.mnuConnnectionConnect_Click();
    EXPECT_EQ(loginOpened, 1);
    EXPECT_TRUE(ConnectChosen);

    // With alerts off the prompt is skipped and the login opens directly.
    ShowAlerts = false;
    mw.mnuConnnectionConnect_Click();
    EXPECT_EQ(loginOpened, 2);

    LoggedIn = true; // connect while logged in does nothing
    mw.mnuConnnectionConnect_Click();
    EXPECT_EQ(loginOpened, 2);
    // Still two prompts: neither the alerts-off click nor the logged-in click asked anything.
    EXPECT_EQ(Prompts::asked().size(), 2);
}

TEST_F(ConnectionStatus, DisconnectFollowsTheSearchAndAlertRules)
{
    frmMain &mw = open();
    // Not logged in: nothing at all.
    mw.mnuConnectionDisConnect_Click();
    EXPECT_TRUE(Prompts::asked().isEmpty());

    // A search runs: the user is told to wait and all searches are asked to stop.
    LoggedIn = true;
    SearchInProgress = true;
    Prompts::answerButton(Prompts::Ok);
    mw.mnuConnectionDisConnect_Click();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked()[0].title, QStringLiteral("Disconnect From Vellamor .."));
    EXPECT_EQ(Prompts::asked()[0].text, QStringLiteral("You must wait for the current search to complete before "
                                                       "disconnecting. All Pending Searches will be stopped."));
    // Asking every search to stop leaves the user logged in; the disconnect itself waits.
    EXPECT_TRUE(StopAllSearches);
    EXPECT_TRUE(LoggedIn);

    // Alerts on, the user says No: still logged in.
    SearchInProgress = false;
    // Both flags are reset by hand so the next step starts from an idle, logged-in state.
    StopAllSearches = false;
    ShowAlerts = true;
    Prompts::answerButton(Prompts::No);
    mw.mnuConnectionDisConnect_Click();
    EXPECT_EQ(Prompts::asked().last().text,
              QStringLiteral("Are you sure you want to disconnect from the Vellamor Server?"));
    EXPECT_EQ(Prompts::asked().last().style, Prompts::YesNo | Prompts::Question);
    EXPECT_TRUE(LoggedIn);

    // Yes: logged out, the report shown modeless, the look not connected.
    Prompts::answerButton(Prompts::Yes);
    mw.mnuConnectionDisConnect_Click();
    EXPECT_FALSE(LoggedIn);
    // reports holds one entry per report shown, false for a modeless one.
    EXPECT_EQ(reports, QList<bool>({false}));
    EXPECT_EQ(mw.txtConnectStatus(), QStringLiteral("NOT CONNECTED"));
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
    EXPECT_TRUE(loggedAny(folder.logLines(), QStringLiteral("Logout Successful")));

    // Alerts off: no question and no report.
    ShowAlerts = false;
    LoggedIn = true;
    // Prompts::asked() grows across the whole test, so the count is taken before this click.
    const auto askedBefore = Prompts::asked().size();
    mw.mnuConnectionDisConnect_Click();
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(Prompts::asked().size(), askedBefore);
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(ConnectionStatus, StatusWindowTellsWhetherAUserIsLoggedIn)
{
    frmMain &mw = open();
    // The scripted handler reads the title and the label off the real dialog before it returns.
    for (bool loggedIn : {false, true}) {
        LoggedIn = loggedIn;
        QString shown;
        QString title;
        Prompts::answerDialog([&](QDialog *d) {
            title = d->windowTitle();
            shown = static_cast<frmConnectionStatus *>(d)->lblStatus->text();
            return 1;
        });
        mw.mnuConnectionStatus_Click();
        EXPECT_EQ(title, QStringLiteral("Vellamor Connecton Status"));
        EXPECT_EQ(shown, loggedIn ? QStringLiteral("You are Connected to Vellamor")
                                  : QStringLiteral("You are NOT Connected to Vellamor"));
    }
}

TEST_F(ExitSequence, ExitWhileNotLoggedInEndsAtOnce)
{
    frmMain &mw = open();
    // Not logged in, there is nothing to log out, so the exit ends without any prompt.
    mw.mnuFileExit_Click();
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_EQ(folder.logLines().last(), QStringLiteral("1")); // closed by the program itself
}

TEST_F(ExitSequence, ExitWhileLoggedInLogsOutFromTheTimerThenEnds)
{
    frmMain &mw = open();
    LoggedIn = true;
    mw.mnuFileExit_Click();
    // Logged in, the exit does not end at once: it sets ExitPending and StopAllSearches and leaves
    // the logout to TimerExit.
    EXPECT_TRUE(mw.ExitPending);
    EXPECT_TRUE(StopAllSearches);
    EXPECT_TRUE(mw.TimerExit.isActive());
    EXPECT_EQ(programEnded, 0);
    mw.mnuFileExit_Click(); // ignored while the exit is pending
    // Pumps events for up to 2000 ms until the exit timer has logged out and ended the program.
    EXPECT_TRUE(Waits::waitUntil([&] { return programEnded > 0; }, 2000));
    EXPECT_FALSE(LoggedIn);
    EXPECT_TRUE(reports.isEmpty()); // alerts are off
    EXPECT_EQ(mw.panelText(1), QStringLiteral("Disconnecting From Vellamor .."));
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Logout Successful")));
    EXPECT_EQ(programEnded, 1);
}

TEST_F(ExitSequence, ExitWaitsForARunningSearch)
{
    frmMain &mw = open();
    LoggedIn = true;
    SearchInProgress = true;
    Prompts::answerButton(Prompts::Ok);
    mw.mnuFileExit_Click();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked()[0].title, QStringLiteral("Exit Vellamor .."));
    EXPECT_EQ(Prompts::asked()[0].text,
              QStringLiteral("You must wait for the current search to complete or be "
                             "stopped before Exiting. All Pending Searches will be stopped."));
    EXPECT_TRUE(StopAllSearches);
    // A refused exit sets no ExitPending, so a later click starts the sequence afresh.
    EXPECT_FALSE(mw.ExitPending);

    // The exit timer keeps polling while a search still runs.
    SearchInProgress = false;
    mw.mnuFileExit_Click();
    // The exit starts while idle, then a search begins before the timer fires; the timer must keep
    // polling rather than log out under it.
    SearchInProgress = true;
    Waits::pumpFor(100);
    EXPECT_TRUE(LoggedIn);
    EXPECT_TRUE(mw.TimerExit.isActive());
    SearchInProgress = false;
    EXPECT_TRUE(Waits::waitUntil([&] { return programEnded > 0; }, 2000));
    EXPECT_FALSE(LoggedIn);
}

TEST_F(ExitSequence, ExitQuestionWithAlertsOnAndTheReportShownModally)
{
    frmMain &mw = open();
    ShowAlerts = true;
    LoggedIn = true;
    Prompts::answerButton(Prompts::No);
    mw.mnuFileExit_Click();
    EXPECT_EQ(Prompts::asked()[0].title, QStringLiteral("Exit From Vellamor?"));
    EXPECT_EQ(Prompts::asked()[0].text,
              QStringLiteral("You are about to exit the Vellamor Application.\r\n\r\nAny data that has not been "
                             "printed or saved will be lost! Are you sure you want to Exit from Vellamor?"));
    // No leaves everything as it was; only the Yes click that follows starts the exit.
    EXPECT_FALSE(mw.ExitPending);
    Prompts::answerButton(Prompts::Yes);
    mw.mnuFileExit_Click();
    EXPECT_TRUE(Waits::waitUntil([&] { return programEnded > 0; }, 2000));
    // With alerts on, the exit shows its report modally, unlike the modeless one after a plain
    // disconnect.
    EXPECT_EQ(reports, QList<bool>({true}));
}

TEST_F(ExitSequence, CloseBoxFollowsTheLoginAndSearchRules)
{
    frmMain &mw = open();
    // A search runs: refused with the message.
    SearchInProgress = true;
    Prompts::answerButton(Prompts::Ok);
    // requestClose returns false when the close is refused and the main window stays.
    EXPECT_FALSE(mw.requestClose(frmMain::FormControlMenu));
    EXPECT_EQ(Prompts::asked()[0].text, QStringLiteral("You must wait for the current search to complete before "
                                                       "Exiting Vellamor.  All Pending Searches will be stopped."));
    EXPECT_TRUE(StopAllSearches);
    EXPECT_EQ(programEnded, 0);

    // Logged in, idle: refused now, no question, logout from the timer, then closed.
    SearchInProgress = false;
    StopAllSearches = false;
    LoggedIn = true;
    ShowAlerts = true;
    // A logged-in close box is refused the first time but starts the timer-driven exit without the
    // question, even with alerts on.
    EXPECT_FALSE(mw.requestClose(frmMain::FormControlMenu));
    EXPECT_TRUE(mw.ExitPending);
    EXPECT_EQ(Prompts::asked().size(), 1);
    EXPECT_TRUE(Waits::waitUntil([&] { return programEnded > 0; }, 2000));
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(reports, QList<bool>({true}));
    const QStringList log = folder.logLines();
    // The first log line records the close box's unload mode, against the 1 that a program exit
    // writes.
    EXPECT_EQ(log.first(), QStringLiteral("0"));
}

TEST_F(ExitSequence, SecondCloseWhileAnExitIsPendingClosesAtOnce)
{
    frmMain &mw = open();
    LoggedIn = true;
    EXPECT_FALSE(mw.requestClose(frmMain::FormControlMenu));
    // A second close while ExitPending is set goes through at once and ends the program itself.
    EXPECT_TRUE(mw.requestClose(frmMain::FormControlMenu));
    EXPECT_EQ(programEnded, 1);
    // Pumping for 60 ms shows that the stopped exit timer does not fire and end the program a
    // second time.
    Waits::pumpFor(60);
    EXPECT_FALSE(mw.TimerExit.isActive()); // the unload stops the exit timer
    EXPECT_EQ(programEnded, 1);
}

TEST_F(ExitSequence, CloseBoxWhileNotLoggedInEndsAtOnce)
{
    frmMain &mw = open();
    // Not logged in, nothing waits on a logout, so the close box ends the program straight away.
    EXPECT_TRUE(mw.requestClose(frmMain::FormControlMenu));
    EXPECT_EQ(programEnded, 1);
}
