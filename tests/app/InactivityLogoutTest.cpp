/*
 * These tests cover the inactivity warning. The frmInactivity countdown steps its button text down
 * on each Timer1 tick, and on reaching zero or on a button click it sets AutoLogoutConfirmed. The
 * main window's autologout() beeps, shows that countdown and returns at once. Its own timer later
 * decides the outcome, reported by autologoutPending turning false. The outcome depends on
 * LoggedIn, LoginInProgress, SearchInProgress and ShowAlerts, and it writes log lines.
 * Program::timings shortens the waits where a test must run past them.
 */
#include "MainWindowFixture.h"

#include "app/frmInactivity.h"
#include "core/Log.h"
#include "platform/Desktop.h"
#include "platform/Waits.h"

#include <QPushButton>
#include <QTimer>

using InactivityLogout = MainWindowFixture;

namespace {

// Runs the warning and waits for its outcome, which comes from the main window's own timer.
bool warnAndWaitForTheOutcome(frmMain &mw)
{
    // autologout returns before the outcome is known, so this polls for up to ten seconds until
    // the main window stops reporting a pending logout.
    mw.autologout();
    return Waits::waitUntil([&mw] { return !mw.autologoutPending(); }, 10000);
}

} // namespace

TEST_F(InactivityLogout, CountdownRunsFifteenTicksAndConfirmsTheLogout)
{
    frmInactivity countdown;
    EXPECT_EQ(countdown.windowTitle(), QStringLiteral("Vellamor - Logging out due to Inactivity .."));
    EXPECT_EQ(countdown.cmdLogOut->text(), QStringLiteral("Logout = 15 Seconds"));
    EXPECT_EQ(countdown.cmdCancel->text(), QStringLiteral("Stay Logged In"));
    // The real timer is stopped so that only the calls below step the count; each call takes off
    // one second.
    countdown.Timer1.stop(); // tick by hand
    countdown.Timer1_Timer();
    EXPECT_EQ(countdown.cmdLogOut->text(), QStringLiteral("Logout = 14 Seconds"));
    EXPECT_FALSE(AutoLogoutConfirmed);
    // Thirteen more ticks take the count from 14 to 1; the one after that reaches 0 and only then
    // confirms the logout.
    for (int i = 0; i < 13; ++i)
        countdown.Timer1_Timer();
    EXPECT_EQ(countdown.cmdLogOut->text(), QStringLiteral("Logout = 1 Seconds"));
    EXPECT_FALSE(AutoLogoutConfirmed);
    countdown.Timer1_Timer();
    EXPECT_EQ(countdown.cmdLogOut->text(), QStringLiteral("Logout = 0 Seconds"));
    EXPECT_TRUE(AutoLogoutConfirmed);
}

TEST_F(InactivityLogout, ButtonsDecideAtOnce)
{
    {
        frmInactivity countdown;
        // A click decides at once and stops the countdown's timer.
        countdown.cmdLogOut->click();
        EXPECT_TRUE(AutoLogoutConfirmed);
        EXPECT_FALSE(countdown.Timer1.isActive());
    }
    {
        frmInactivity countdown;
        countdown.cmdCancel->click();
        EXPECT_FALSE(AutoLogoutConfirmed);
        EXPECT_FALSE(countdown.Timer1.isActive());
    }
}

TEST_F(InactivityLogout, UnansweredWarningLogsOutWithoutTheQuestion)
{
    frmMain &mw = open();
    ShowAlerts = true; // the disconnect question would be asked, but not after the countdown
    LoggedIn = true;
    const int beeps = Desktop::beepCount();
    mw.autologout();
    // Starting the warning sounds two beeps.
    EXPECT_EQ(Desktop::beepCount(), beeps + 2);
    // The warning returns at once; the user is still logged in while the countdown runs.
    EXPECT_TRUE(LoggedIn);
    EXPECT_TRUE(mw.autologoutPending());
    // Nobody clicks, so the countdown runs out and the main window's timer carries out the logout.
    ASSERT_TRUE(Waits::waitUntil([&mw] { return !mw.autologoutPending(); }, 10000));
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(AutoLogoutConfirmed);
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_EQ(reports, QList<bool>({false}));
    const QStringList log = folder.logLines();
    // The last three log lines must be these, in this order.
    EXPECT_EQ(log.mid(log.size() - 3),
              QStringList({"Closed connection to Vellamor Server", "Logout Successful", "Auto Logout Complete .."}));
}

TEST_F(InactivityLogout, StayLoggedInKeepsTheUserAndWaitsOutTheLimit)
{
    // The 1000 ms tick and 300 ms wait are set before open(). Cancel is clicked after about 30 ms,
    // yet the outcome comes only once the 300 ms wait has run out, hence the 0.29 s check.
    Program::timings().countdownTickMs = 1000;
    Program::timings().autologoutWaitMs = 300;
    frmMain &mw = open();
    LoggedIn = true;
    // This fires from the event loop while warnAndWaitForTheOutcome polls, clicking Stay Logged In
    // on the open countdown.
    QTimer::singleShot(30, [&] {
        ASSERT_NE(mw.inactivityWindow(), nullptr);
        mw.inactivityWindow()->cmdCancel->click();
    });
    const double start = Timer();
    ASSERT_TRUE(warnAndWaitForTheOutcome(mw));
    EXPECT_GE(ElapsedSeconds(start), 0.29); // decided only when the wait has run out
    EXPECT_TRUE(LoggedIn);
    EXPECT_FALSE(folder.logLines().contains(QStringLiteral("Auto Logout Complete ..")));
}

TEST_F(InactivityLogout, ConfirmedLogoutDuringASearchIsDeferredWithoutABox)
{
    // The outcome must be the same with alerts off and on: alerts never add a box here.
    for (const bool alerts : {false, true}) {
        SCOPED_TRACE(alerts ? "alerts on" : "alerts off");
        frmMain &mw = open();
        LoggedIn = true;
        // A running search turns the confirmed logout into a request to stop all searches; the
        // user stays logged in.
        SearchInProgress = true;
        StopAllSearches = false;
        ShowAlerts = alerts;
        // The prompt script is begun so that any box asked for is recorded in Prompts::asked() and
        // can be checked for below.
        Prompts::beginScript();
        QTimer::singleShot(20, [&] { mw.inactivityWindow()->cmdLogOut->click(); });
        ASSERT_TRUE(warnAndWaitForTheOutcome(mw));
        EXPECT_TRUE(LoggedIn);
        EXPECT_TRUE(StopAllSearches);
        EXPECT_FALSE(AutoLogoutConfirmed);
        // Nobody need be at the screen: the search's wait, beneath the warning, is not held up
        // by a box that waits for an answer.
        EXPECT_TRUE(Prompts::asked().isEmpty());
        const QStringList log = folder.logLines();
        EXPECT_FALSE(log.contains(QStringLiteral("Auto Logout Complete ..")));
        EXPECT_EQ(log.constLast(), QStringLiteral("Auto Logout Deferred - a search is running .."));
    }
}

TEST_F(InactivityLogout, NoWarningWhileNobodyIsLoggedIn)
{
    frmMain &mw = open();
    // The two passes are nobody logged in, and a login still in progress; neither may warn.
    for (const bool loggingIn : {false, true}) {
        LoggedIn = loggingIn;
        LoginInProgress = loggingIn;
        const int beeps = Desktop::beepCount();
        const double start = Timer();
        mw.autologout();
        // Here autologout returns at once, with no beep and no countdown window.
        EXPECT_LT(ElapsedSeconds(start), 0.5);
        EXPECT_EQ(Desktop::beepCount(), beeps);
        EXPECT_EQ(mw.inactivityWindow(), nullptr);
    }
}
