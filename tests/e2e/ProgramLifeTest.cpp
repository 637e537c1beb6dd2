// The program's life against the test server: start, login, the inactivity logout, the exit
// while logged in, and a second start while a copy runs.

#include "app/Program.h"
#include "app/frmInactivity.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RequestKey.h"
#include "core/frmQueue.h"
#include "net/Connection.h"
#include "net/frmWinsock.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/UserStore.h"
#include "platform/Waits.h"
#include "prefs/frmOpts.h"
#include "results/frmNameSearchResults.h"
#include "search/frmSearchWA.h"
#include "support/LoopbackServer.h"
#include "support/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Whether the lines appear in the log in this order (other lines may stand between them).
bool inOrder(const QStringList &log, const QStringList &lines)
{
    qsizetype at = 0;
    for (const QString &line : lines) {
        at = log.indexOf(line, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

class ProgramLife : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        folder.copyShipped(QStringLiteral("greenlt.bmp"));
        folder.copyShipped(QStringLiteral("redlt.bmp"));
        resetSession();
        Prompts::beginScript();
        Program::Timings t;
        t.splashMs = 10;
        t.exitTimerMs = 20;
        t.countdownTickMs = 30; // the 15-second countdown in 0.45 s
        t.autologoutWaitMs = 3000;
        Program::timings() = t;
        frmLogin::timings().firstTickMs = 10;
        Program::services().endProgram = [this] { ++programEnded; };
    }

    void TearDown() override
    {
        if (frmLogin *login = frmLogin::instance())
            login->close();
        CloseConnection();
        Program::release();
        EXPECT_TRUE(Prompts::unexpected().isEmpty())
            << "unexpected prompt: " << Prompts::unexpected().value(0).text.toStdString();
        Prompts::endScript();
        Program::resetServices();
        Program::timings() = Program::Timings{};
        frmLogin::timings() = frmLogin::Timings{};
        frmWinsock::InactivityIntervalMs = 60000;
        resetSession();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    static void resetSession()
    {
        LoggedIn = false;
        LoginInProgress = false;
        SearchInProgress = false;
        StopAllSearches = false;
        ShowAlerts = false;
        AutoLogoutConfirmed = false;
        ClientAcctCode.clear();
        SocketClosed = false;
    }

    void writeOptions(const QString &inactivityMinutes, bool alerts = false)
    {
        IniFile options(folder.file(QStringLiteral("options.ini")));
        options.writeString(QStringLiteral("Communications"), QStringLiteral("ShowAlerts"),
                            alerts ? QStringLiteral("1") : QStringLiteral("0"));
        options.writeString(QStringLiteral("General"), QStringLiteral("InactivityTimeOut"), inactivityMinutes);
    }

    // Starts the program and logs the demo user in through the login dialog.
    void startAndLogIn()
    {
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(Main());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_TRUE(Waits::waitUntil([] { return frmLogin::instance() != nullptr; }, 2000));
        frmLogin *login = frmLogin::instance();
        ASSERT_TRUE(Waits::waitUntil([login] { return login->cmdLogin->isEnabled(); }, 5000));
        login->txtUsername->setText(QStringLiteral("demo"));
        login->txtPassword->setText(QStringLiteral("demo"));
        login->cmdLogin->click();
        ASSERT_TRUE(
            Waits::waitUntil([] { return LoggedIn && !LoginInProgress && frmLogin::instance() == nullptr; }, 5000));
    }

    // Starts the program with this default court system and logs the demo user in.
    void startAndLogInWithDefaultView(const QString &view)
    {
        writeOptions(QStringLiteral("30"));
        IniFile(folder.file(QStringLiteral("options.ini")))
            .writeString(QStringLiteral("Searching"), QStringLiteral("DefaultView"), view);
        startAndLogIn();
    }

    // The frames the server received that begin with prefix, once the first has come (or after
    // five seconds).
    QStringList framesSent(const QString &prefix)
    {
        const auto matching = [this, &prefix] {
            QStringList found;
            for (const QString &frame : server->receivedFrames()) {
                if (frame.startsWith(prefix))
                    found << frame;
            }
            return found;
        };
        Waits::waitUntil([&matching] { return !matching().isEmpty(); }, 5000);
        return matching();
    }

    QTemporaryDir runtime;
    TempProgramFolder folder;
    LoopbackServer server{folder, true};
    int programEnded{0};
};

} // namespace

TEST_F(ProgramLife, IdlePastTheLimitCountsDownAndLogsOutWithoutSendingAnything)
{
    writeOptions(QStringLiteral("1"));
    frmWinsock::InactivityIntervalMs = 250; // one idle minute
    startAndLogIn();
    frmMain &mw = *MainForm;
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("greenlt.bmp"));
    EXPECT_FALSE(mw.action(QStringLiteral("mnuConnnectionConnect"))->isEnabled());
    EXPECT_TRUE(mw.action(QStringLiteral("mnuConnectionDisConnect"))->isEnabled());
    const QStringList framesAtLogin = server->receivedFrames();

    // The warning comes after the idle limit (the warning's wait runs inside this test's wait,
    // so a timer watches it); the countdown runs out and logs the user out.
    QStringList seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (frmInactivity *w = mw.inactivityWindow(); w != nullptr && w->isVisible()) {
            const QString state = w->cmdLogOut->text() + (LoggedIn ? QStringLiteral(" logged in") : QString());
            if (!seen.contains(state))
                seen << state;
        }
    });
    watch.start(2);
    EXPECT_TRUE(Waits::waitUntil([] { return !LoggedIn; }, 5000));
    watch.stop();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.first().endsWith(QStringLiteral(" logged in")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Logout = 1 Seconds logged in")));

    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("redlt.bmp"));
    EXPECT_EQ(mw.txtConnectStatus(), QStringLiteral("NOT CONNECTED"));
    EXPECT_TRUE(mw.action(QStringLiteral("mnuConnnectionConnect"))->isEnabled());
    EXPECT_FALSE(mw.action(QStringLiteral("mnuConnectionDisConnect"))->isEnabled());
    EXPECT_TRUE(inOrder(folder.logLines(), {"Login Successful", "Closed connection to Vellamor Server",
                                            "Logout Successful", "Auto Logout Complete .."}));
    EXPECT_TRUE(Prompts::asked().isEmpty());

    // Logging out sends nothing: the server only sees its connection close.
    EXPECT_TRUE(Waits::waitUntil([&] { return server->connectionCount() == 0; }, 2000));
    EXPECT_EQ(server->receivedFrames(), framesAtLogin);
    EXPECT_TRUE(framesAtLogin.first().startsWith(QStringLiteral("LOGON")));
}

TEST_F(ProgramLife, StartShowsTheSearchFormOnTheDefaultStateAndTheLoginHidesItMeanwhile)
{
    writeOptions(QStringLiteral("30"));
    IniFile(folder.file(QStringLiteral("options.ini")))
        .writeString(QStringLiteral("Searching"), QStringLiteral("DefaultView"), QStringLiteral("ID"));
    ASSERT_TRUE(Main());
    frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(CurrentStateKey, QStringLiteral("ID"));
    EXPECT_EQ(form->lstJurisdictions->currentRow(), 3);
    EXPECT_TRUE(form->optState[3]->isChecked());
    EXPECT_TRUE(form->isVisible());
    // The login dialog's first tick hides the form until the dialog closes.
    ASSERT_TRUE(Waits::waitUntil([] { return frmLogin::instance() != nullptr; }, 2000));
    frmLogin *login = frmLogin::instance();
    ASSERT_TRUE(Waits::waitUntil([login] { return login->cmdLogin->isEnabled(); }, 5000));
    EXPECT_FALSE(form->isVisible());
    login->cmdCancel->click();
    ASSERT_TRUE(Waits::waitUntil([] { return frmLogin::instance() == nullptr; }, 2000));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(LoggedIn);
}

namespace {

// The court system the search form shows, as text: its caption, whether the bankruptcy courts'
// frames are in view, the row of the court list, the court menu items checked, and whether the tax
// ID and SSN searches are offered.
std::string describeSetUp(const QString &caption, bool frames, int row, const QString &menus, bool numbers)
{
    return QStringLiteral("%1 | frames %2 | row %3 | %4 | tax ID and SSN %5")
        .arg(caption, frames ? "shown" : "hidden", QString::number(row), menus, numbers ? "on" : "off")
        .toStdString();
}

std::string courtSetUp(const frmSearchWA &form)
{
    QStringList menus;
    for (const char *name :
         {"mnuCourtsWaSuperior", "mnuCourtsWaDiscis", "mnuOrCourts", "mnuIdahoSupremeCourt", "mnuFedBK"}) {
        if (MainForm->action(QString::fromLatin1(name))->isChecked())
            menus << QString::fromLatin1(name);
    }
    return describeSetUp(form.windowTitle(), Controls::inView(form.frameBK1) && Controls::inView(form.frameBK2),
                         form.lstJurisdictions->currentRow(), menus.join(QLatin1Char(',')),
                         form.optSearchType[3]->isEnabled() && form.optSearchType[4]->isEnabled());
}

const std::string FederalBankruptcySetUp = describeSetUp(
    QStringLiteral("Search Entry Form - Federal Bankruptcy Courts"), true, 4, QStringLiteral("mnuFedBK"), true);

struct DefaultViewStart
{
    const char *view;
    const char *caption;
    bool frames;
    int row;
    const char *menu;
    bool numbers;
};

std::ostream &operator<<(std::ostream &os, const DefaultViewStart &c)
{
    return os << c.view;
}

class ProgramLifeDefaultView : public ProgramLife, public ::testing::WithParamInterface<DefaultViewStart>
{
};

} // namespace

// Started with each default court system of options.ini, the program shows the search form in
// that court system's full set-up. (Washington keeps the form's designed caption: no court set-up
// runs for it at start.)
TEST_P(ProgramLifeDefaultView, StartShowsTheSearchFormInTheDefaultCourtSystemsSetUp)
{
    const DefaultViewStart &c = GetParam();
    // A first start, before any court system was chosen.
    CurrentStateKey.clear();
    CurrentCourtCode.clear();
    writeOptions(QStringLiteral("30"));
    IniFile(folder.file(QStringLiteral("options.ini")))
        .writeString(QStringLiteral("Searching"), QStringLiteral("DefaultView"), QString::fromLatin1(c.view));
    ASSERT_TRUE(Main());
    const frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(courtSetUp(*form),
              describeSetUp(QString::fromLatin1(c.caption), c.frames, c.row, QString::fromLatin1(c.menu), c.numbers));
}

INSTANTIATE_TEST_SUITE_P(
    Views, ProgramLifeDefaultView,
    ::testing::Values(
        DefaultViewStart{"WA", "Vellamor - Search Entry Form", false, 0, "mnuCourtsWaSuperior", false},
        DefaultViewStart{"OR", "Search Entry Form - OR. Circuit/District Courts", false, 2, "mnuOrCourts", false},
        DefaultViewStart{"ID", "Search Entry Form - Idaho District Courts", false, 3, "mnuIdahoSupremeCourt", false},
        DefaultViewStart{"FED", "Search Entry Form - Federal Bankruptcy Courts", true, 4, "mnuFedBK", true},
        DefaultViewStart{"XX", "Vellamor - Search Entry Form", false, 0, "mnuCourtsWaSuperior", false},
        DefaultViewStart{"", "Vellamor - Search Entry Form", false, 0, "mnuCourtsWaSuperior", false},
        // Read as the options dialog reads them: blanks around a code in small letters name it.
        DefaultViewStart{" fed ", "Search Entry Form - Federal Bankruptcy Courts", true, 4, "mnuFedBK", true},
        DefaultViewStart{"Or", "Search Entry Form - OR. Circuit/District Courts", false, 2, "mnuOrCourts", false}));

// With the Federal Bankruptcy default, a name search right after the login goes to the court
// checked; the options dialog, opened and closed with Ok, keeps the form in that set-up, and
// opening it brings the form back to it from another court system.
TEST_F(ProgramLife, AFederalBankruptcyDefaultSearchesAtOnceAndTheOptionsKeepIt)
{
    startAndLogInWithDefaultView(QStringLiteral("FED"));
    ASSERT_FALSE(HasFailure());
    frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(courtSetUp(*form), FederalBankruptcySetUp);

    // The user ticks the court among the U.S. court boxes in view.
    ASSERT_EQ(form->chkBKcourt[0]->text(), QStringLiteral("Washington (Western)"));
    ASSERT_TRUE(Controls::inView(form->frameBK1) && form->chkBKcourt[0]->isVisibleTo(form));
    form->chkBKcourt[0]->setChecked(true);
    form->txtSearchName[0]->setText(QStringLiteral("SMITH"));
    form->txtSearchName[1]->setText(QStringLiteral("JOHN"));
    form->cmdBeginSearch->click();
    const QStringList searches = framesSent(QStringLiteral("BKRPT~SEARCH~"));
    ASSERT_EQ(searches.size(), 1) << server->receivedFrames().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(searches.first().startsWith(QLatin1String("BKRPT~SEARCH~SMITH~JOHN~~~WAW~*ALL~")))
        << searches.first().toStdString();
    EXPECT_TRUE(Prompts::asked().isEmpty());

    // The user turns to Washington; the options dialog opens on the Federal Bankruptcy default
    // and sets the form back to it, and Ok keeps it.
    Controls::setListIndex(form->lstJurisdictions, 0);
    EXPECT_NE(courtSetUp(*form), FederalBankruptcySetUp);
    MainForm->action(QStringLiteral("mnuViewOptions"))->trigger();
    const QPointer<frmOpts> options = frmOpts::instance();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->optDefaultState[2]->isChecked());
    EXPECT_EQ(courtSetUp(*form), FederalBankruptcySetUp);
    options->cmdOK->click();
    EXPECT_TRUE(Waits::waitUntil([&options] { return options.isNull() || !options->isVisible(); }, 2000));
    EXPECT_EQ(courtSetUp(*form), FederalBankruptcySetUp);
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// A default that names no court starts as Washington does, whatever has the focus: the Superior
// Courts row, a name search that goes to the Superior Courts, and the options dialog on the same
// court.
TEST_F(ProgramLife, ADefaultThatNamesNoCourtStartsAsWashington)
{
    CurrentStateKey.clear();
    CurrentCourtCode.clear();
    startAndLogInWithDefaultView(QStringLiteral("XX"));
    ASSERT_FALSE(HasFailure());
    frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    // Nothing here gives the court list the focus (its current row would run its click).
    ASSERT_FALSE(form->lstJurisdictions->hasFocus());
    const std::string washington = describeSetUp(QStringLiteral("Vellamor - Search Entry Form"), false, 0,
                                                 QStringLiteral("mnuCourtsWaSuperior"), false);
    EXPECT_EQ(courtSetUp(*form), washington);
    EXPECT_EQ(CurrentStateKey, QStringLiteral("WA"));
    EXPECT_EQ(CurrentCourtCode, QStringLiteral("WASUP"));

    // A statewide name search in the first case type.
    form->optSearchWhere[2]->click();
    ASSERT_GT(form->lboxCaseTypes->count(), 0);
    Controls::setChecked(form->lboxCaseTypes, 0, true);
    form->txtSearchName[0]->setText(QStringLiteral("SMITH"));
    form->txtSearchName[1]->setText(QStringLiteral("JOHN"));
    form->cmdBeginSearch->click();
    // Statewide: a line for each county.
    const QChar sep(0x00A6);
    const QStringList searches = framesSent(QStringLiteral("WASUP") + sep + QStringLiteral("SEARCH") + sep);
    ASSERT_FALSE(searches.isEmpty()) << server->receivedFrames().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(searches.first().startsWith(QStringLiteral("WASUP") + sep + QStringLiteral("SEARCH") + sep +
                                            QStringLiteral("SMITH") + sep + QStringLiteral("JOHN") + sep))
        << searches.first().toStdString();
    EXPECT_TRUE(Prompts::asked().isEmpty());

    MainForm->action(QStringLiteral("mnuViewOptions"))->trigger();
    const QPointer<frmOpts> options = frmOpts::instance();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->optDefaultState[1]->isChecked());
    EXPECT_EQ(courtSetUp(*form), washington);
    options->cmdCancel->click();
}

TEST_F(ProgramLife, KeysTypedInTheMainWindowWhileTheLoginIsOpenDoNotReachTheHiddenSearchForm)
{
    writeOptions(QStringLiteral("30"));
    ASSERT_TRUE(Main());
    frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Waits::waitUntil([] { return frmLogin::instance() != nullptr; }, 2000));
    frmLogin *login = frmLogin::instance();
    ASSERT_TRUE(Waits::waitUntil([login] { return login->cmdLogin->isEnabled(); }, 5000));
    ASSERT_FALSE(form->isVisible());
    const QList<QLineEdit *> boxes = form->findChildren<QLineEdit *>();
    QStringList before;
    for (QLineEdit *box : boxes)
        before << box->text();

    // The user clicks the main window's empty area and types a name, Tab, a password, Enter:
    // the platform hands those keys to the main window.
    MainForm->activateWindow();
    Waits::pumpFor(20);
    QWindow *window = MainForm->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto press = [window](int key, const QString &text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &up);
    };
    for (const QChar c : QStringLiteral("demo"))
        press(Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
    press(Qt::Key_Tab, QStringLiteral("\t"));
    for (const QChar c : QStringLiteral("secret"))
        press(Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
    press(Qt::Key_Return, QStringLiteral("\r"));
    Waits::pumpFor(20);

    QStringList after;
    for (QLineEdit *box : boxes)
        after << box->text();
    EXPECT_EQ(after.join(QLatin1Char('|')).toStdString(), before.join(QLatin1Char('|')).toStdString());
    EXPECT_TRUE(Prompts::asked().isEmpty());
    login->cmdCancel->click();
    ASSERT_TRUE(Waits::waitUntil([] { return frmLogin::instance() == nullptr; }, 2000));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ProgramLife, WithAlertsOnTheStartAsksToConnectAndTheLogoutShowsTheActivityReport)
{
    writeOptions(QStringLiteral("1"), true);
    frmWinsock::InactivityIntervalMs = 250;
    Prompts::answerButton(0);               // "Connect"
    Prompts::answerButton(Prompts::Cancel); // skip the system message
    startAndLogIn();
    ASSERT_GE(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked()[0].title, QStringLiteral("Connect to Vellamor"));
    EXPECT_EQ(Prompts::asked()[1].title, QStringLiteral("Vellamor - Important System Message"));
    EXPECT_TRUE(Waits::waitUntil([] { return !LoggedIn; }, 5000));
    // No disconnect question after the countdown; the report opens modeless.
    EXPECT_EQ(Prompts::asked().size(), 2);
    QWidget *report = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("frmElapsedTime") && w->isVisible())
            report = w;
    }
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Vellamor - Session Status .."));
    EXPECT_FALSE(report->isModal());
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Auto Logout Complete ..")));
    report->close();
}

TEST_F(ProgramLife, UnattendedSearchOnASilentServerEndsAtItsTimeOutDespiteTheIdleLogout)
{
    // A limit of 0 (as when the option is absent): the warning comes at the first idle tick,
    // which falls inside the search's wait for a server that stays connected and says nothing.
    writeOptions(QStringLiteral("0"));
    frmWinsock::InactivityIntervalMs = 250;
    startAndLogIn();
    SetConnectionTimeScale(0.05); // the search's 1-minute time-out in 3 s
    SearchTimeoutMins = 1;
    const QString sep(QChar(0x00A6));
    auto w = std::make_unique<frmNameSearchResults>();
    w->lblState = QStringLiteral("WA");
    w->lboxQueue = QStringList{QStringLiteral("WASUP") + sep + QStringLiteral("SEARCH") + sep +
                               QStringLiteral("SILENT") + sep + QStringLiteral("JOHN") + sep + sep + sep +
                               QStringLiteral("King,") + sep + QStringLiteral("Civil,") + sep + sep + sep};
    w->txtMasterKey = MakeRequestKey();
    QueueForm().FIFO.append(w->txtMasterKey);
    w->Timer1.setInterval(10);
    w->Timer1.start();
    // Nobody answers anything: no box may wait for a click.
    const bool ended =
        Waits::waitUntil([&w] { return !w->loopRunning() && w->cmdSearchResults[2]->isEnabled(); }, 30000);
    SetConnectionTimeScale(1.0);
    ASSERT_TRUE(ended);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped - Court Connection Lost!"));
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Search Stopped. Court Connection Lost. Please Close Form and Retry"));
    EXPECT_FALSE(SearchInProgress);
    EXPECT_TRUE(LoggedIn);
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_TRUE(inOrder(folder.logLines(), {"Auto Logout Deferred - a search is running ..",
                                            "SEARCH FAILED - COURT CONNECTION LOST - from ProcessSearchReqeusts."}));
    w.reset();
    StopAllSearches = false;
}

TEST_F(ProgramLife, ExitWhileLoggedInLogsOutSavesThePositionAndEnds)
{
    writeOptions(QStringLiteral("30"));
    startAndLogIn();
    frmMain &mw = *MainForm;
    const QStringList framesAtLogin = server->receivedFrames();
    mw.action(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_TRUE(mw.ExitPending);
    ASSERT_TRUE(Waits::waitUntil([&] { return programEnded > 0; }, 3000));
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(SocketState, 0);
    EXPECT_TRUE(inOrder(folder.logLines(),
                        {"Login Successful", "Closed connection to Vellamor Server", "Logout Successful", "1"}));
    for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"}) {
        bool number = false;
        UserStore::read(QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("x")).toFloat(&number);
        EXPECT_TRUE(number) << key;
    }
    EXPECT_TRUE(Waits::waitUntil([&] { return server->connectionCount() == 0; }, 2000));
    EXPECT_EQ(server->receivedFrames(), framesAtLogin);
}

TEST_F(ProgramLife, ExitEndsTheProgramPromptlyEvenWithABoxWaitingForAClick)
{
    // A box nobody answers stands open (as after a download that could not be opened) while
    // the exit runs: the program still ends, logged out, within the exit timer's tick.
    struct Pending
    {
        const char *what;
        std::function<void()> ask;
    };
    const Pending boxes[] = {
        {"none", [] {}},
        {"a document that could not be opened",
         [] { Program::reportOpenFailure(QStringLiteral("the document x.pdf"), QStringLiteral("No viewer.")); }},
        {"a question without a way to close it",
         [] {
             Prompts::choice(QStringLiteral("Question"), QStringLiteral("Which?"), {"One", "Two"}, MainForm);
         }},
        {"a box inside a search",
         [] {
             SearchInProgress = true;
             Program::reportOpenFailure(QStringLiteral("the document x.pdf"), QStringLiteral("No viewer."));
             SearchInProgress = false;
         }},
    };
    writeOptions(QStringLiteral("30"));
    for (const Pending &box : boxes) {
        SCOPED_TRACE(box.what);
        startAndLogIn();
        ASSERT_FALSE(HasFailure());
        Program::resetServices();
        Prompts::endScript(); // real boxes: nobody clicks them
        frmMain &mw = *MainForm;
        // The exit is chosen, and before its timer's first tick the box comes up.
        QTimer::singleShot(0, &mw, [&mw] { mw.action(QStringLiteral("mnuFileExit"))->trigger(); });
        QTimer::singleShot(5, &mw, [&box] { box.ask(); });
        // Ends the test's run of the program when nothing else does.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
        QElapsedTimer clock;
        clock.start();
        const int code = QCoreApplication::exec();
        EXPECT_EQ(code, 0);
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_FALSE(LoggedIn);
        EXPECT_EQ(SocketState, 0);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(w) != nullptr)
                w->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Program::release();
        Prompts::beginScript();
        resetSession();
    }
}

TEST_F(ProgramLife, SecondStartActivatesTheRunningCopyAndEndsAtOnce)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../vellamor"));
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the program is not built next to the tests";
    SingleInstance running(Desktop::runtimeFolder());
    ASSERT_TRUE(running.acquire());
    int activated = 0;
    QObject::connect(&running, &SingleInstance::activateRequested, [&] { ++activated; });

    QTemporaryDir secondHome;
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("VELLAMOR_HOME"), secondHome.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted(5000));
    // The second copy answers nothing itself; keep processing events so that ours hears it.
    ASSERT_TRUE(Waits::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(Waits::waitUntil([&] { return activated == 1; }, 2000));
    // It wrote nothing: no log, no options.
    EXPECT_FALSE(QFile::exists(secondHome.path() + QStringLiteral("/AppInfo.txt")));
    EXPECT_FALSE(QFile::exists(secondHome.path() + QStringLiteral("/options.ini")));
}
