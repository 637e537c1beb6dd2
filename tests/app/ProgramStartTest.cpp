/*
 * Drives the program's start through Main() with a recording search form and login hook. The tests
 * check the order of login, form display and state preselection, the state reset at start, and the
 * offline choice when alerts are on. They also check the state-key mapping, the single-copy guard
 * and the About box. ProgramStart points XDG_RUNTIME_DIR at a private temporary folder, releases
 * the program before the fixture's teardown and unsets the variable last.
 */
#include "MainWindowFixture.h"

#include "app/frmAbout.h"
#include "core/frmQueue.h"
#include "platform/Desktop.h"
#include "platform/Waits.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Records the start's calls into the search form, in order.
class RecordingSearchForm final : public WindowHost::SearchForm
{
public:
    // Keeps a reference to the fixture's list; calls is declared before searchForm, so the list
    // exists when the recorder is built.
    explicit RecordingSearchForm(QStringList &calls) : m_calls(calls) {}

    // Shows the form, then focuses its first name box.
    void showForNewSearch() override { m_calls << QStringLiteral("show") << QStringLiteral("focus"); }
    void hideTakingNoKeys() override { m_calls << QStringLiteral("hide"); }
    void selectCourtOption(int i) override { m_calls << QStringLiteral("optCourtSelection(%1)").arg(i); }
    void selectStateOption(int i) override { m_calls << QStringLiteral("optState(%1)").arg(i); }
    void selectJurisdiction(int i) override { m_calls << QStringLiteral("lstJurisdictions(%1)").arg(i); }
    // These two record nothing, so they never appear in an expected call list.
    void setOptChangeEvent(const QString &) override {}
    void enableAccountingCode(bool) override {}
    void repaintForm() override { m_calls << QStringLiteral("repaint"); }

private:
    QStringList &m_calls;
};

} // namespace

class ProgramStart : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // The folder gets owner-only permissions (0700), the mode Qt's standard paths expect of a
        // runtime folder.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Every search-form lookup made during the start returns the recorder.
        WindowHost::setSearchFormLookup([this]() -> WindowHost::SearchForm * { return &searchForm; });
        // This replaces the fixture's login hook. It still counts openings, and also notes whether
        // the Reports folder exists yet and appends "login" to the call list.
        Program::services().showLoginDialog = [this] {
            ++loginOpened;
            // The options are not loaded yet when the login dialog opens.
            optionsLoadedAtLogin = QFile::exists(folder.file(QStringLiteral("Reports")));
            calls << QStringLiteral("login");
        };
    }
    void TearDown() override
    {
        Program::release();
        WindowHost::setSearchFormLookup({});
        MainWindowFixture::TearDown();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    QTemporaryDir runtime;
    QStringList calls;
    RecordingSearchForm searchForm{calls};
    // Starts true, so a test in which the login never opens does not look like "not loaded".
    bool optionsLoadedAtLogin{true};
};

TEST_F(ProgramStart, AlertsOffOpensTheLoginAtOnceThenLoadsOptionsAndPreselectsWashington)
{
    // Stale state is planted before Main: a queued entry, an old account code and an accepted
    // disclaimer. The start must clear all three.
    QueueForm().FIFO.append(QStringLiteral("12345678901234567890"));
    ClientAcctCode = QStringLiteral("OLD");
    WaDisclaimerAccepted = true;
    ASSERT_TRUE(Main());
    ASSERT_NE(MainForm, nullptr);
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(ConnectChosen);
    EXPECT_EQ(loginOpened, 1);
    EXPECT_FALSE(optionsLoadedAtLogin);
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_TRUE(ClientAcctCode.isEmpty());
    EXPECT_FALSE(WaDisclaimerAccepted);
    // The login comes first. The form is then shown and focused and Washington is preselected:
    // court option 0, state option 1, jurisdiction row 0, then a repaint.
    EXPECT_EQ(calls, QStringList({"login", "show", "focus", "optCourtSelection(0)", "optState(1)",
                                  "lstJurisdictions(0)", "repaint"}));
    // Options loaded: the report folder exists and the log separator follows them, once.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Reports"))));
    // After the options load, the log holds exactly one " " separator line and ends with an empty
    // line.
    const QStringList log = folder.logLines();
    EXPECT_EQ(log.count(QStringLiteral(" ")), 1);
    EXPECT_EQ(log.last(), QString());
}

TEST_F(ProgramStart, WorkOfflineOpensNoLoginButStillShowsEverything)
{
    // ShowAlerts=1 makes the start ask a connect choice. Answering button 1 works offline: no
    // login and ConnectChosen false, yet the form still shows and the options still load.
    writeOptions("[Communications]\r\nShowAlerts=1\r\n");
    Prompts::answerButton(1);
    ASSERT_TRUE(Main());
    EXPECT_EQ(loginOpened, 0);
    EXPECT_FALSE(ConnectChosen);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked()[0].kind, QStringLiteral("choice"));
    EXPECT_EQ(Prompts::asked()[0].text, QStringLiteral("Connect to Vellamor"));
    EXPECT_TRUE(calls.contains(QStringLiteral("show")));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Reports"))));
}

TEST_F(ProgramStart, StateKeyPreselectsTheMatchingStateAndCourtRow)
{
    struct Case
    {
        const char *key;
        QStringList expected;
    };
    // Keys match exactly, so "wa" and "XX" make no calls. OR selects state 0 and row 2, ID state 3
    // and row 3, FED state 2 and row 4.
    const Case cases[] = {
        {"WA", {"optState(1)", "lstJurisdictions(0)"}},
        {"OR", {"optState(0)", "lstJurisdictions(2)"}},
        {"ID", {"optState(3)", "lstJurisdictions(3)"}},
        {"FED", {"optState(2)", "lstJurisdictions(4)"}},
        {"wa", {}},
        {"XX", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        calls.clear();
        Program::PreselectSearchFormState(QLatin1String(c.key));
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(ProgramStart, SecondCopyActivatesTheFirstAndEndsWithoutAWindow)
{
    // Two guards share one path. The second acquire fails and signals the first, which must see
    // activateRequested within 2 seconds.
    SingleInstance first(runtime.path() + QStringLiteral("/other"));
    ASSERT_TRUE(first.acquire());
    int activated = 0;
    QObject::connect(&first, &SingleInstance::activateRequested, [&] { ++activated; });
    SingleInstance second(runtime.path() + QStringLiteral("/other"));
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(Waits::waitUntil([&] { return activated == 1; }, 2000));
}

TEST_F(ProgramStart, MainEndsAtOnceWhenAnotherCopyRuns)
{
    // A guard already held on the program's runtime folder makes Main return false before any
    // window, login, search-form call or log line.
    SingleInstance running(Desktop::runtimeFolder());
    ASSERT_TRUE(running.acquire());
    int activated = 0;
    QObject::connect(&running, &SingleInstance::activateRequested, [&] { ++activated; });
    EXPECT_FALSE(Main());
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(loginOpened, 0);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(folder.logLines().isEmpty());
    EXPECT_TRUE(Waits::waitUntil([&] { return activated == 1; }, 2000));
}

TEST_F(ProgramStart, AboutBoxShowsNameAndFixedVersionAndEscCloses)
{
    frmAbout about;
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Vellamor"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version 9.00"));
    EXPECT_EQ(about.lblDescription->text(),
              QStringLiteral("Online Retrieval of Idaho, Oregon & Washington Court Cases"));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(about.cmdOK->isDefault());
    about.show();
    // Esc sent straight to the dialog hides it with a Rejected result.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&about, &esc);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}
