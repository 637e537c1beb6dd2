// The main window's commands on the search form and on the active report window: the court
// menus, Create Search, Print, Save, Page Setup, the Help items and the start's hook.

#include "search/SearchFormFixture.h"

#include "app/MainWindowCommands.h"
#include "app/Program.h"
#include "district/frmDiscisNCNameResults.h"
#include "platform/Waits.h"
#include "reports/IReportWindow.h"
#include "reports/ReportFileName.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

using namespace SearchFormTesting;

namespace {

// A results window as Print and Save see it: it records what it was asked to do.
class FakeReportWindow final : public QWidget, public IReportWindow
{
public:
    // The caption becomes the window title, and the Save command builds its proposed file name
    // from that title, as the Save test below checks.
    explicit FakeReportWindow(const QString &caption) { setWindowTitle(caption); }
    void PrintDirect() override { ++printed; }
    void PrintToFile(const QString &path) override { savedTo << path; }

    // Counts the PrintDirect calls, so a Print test can assert that exactly one reached this
    // window.
    int printed{0};
    // Collects every path PrintToFile was given, in order; a cancelled Save must leave this list
    // unchanged.
    QStringList savedTo;
};

// Builds a main window whose central widget is an MDI area, with a menu bar that holds one action
// per command name, so MainWindowCommands can reach each action by its object name.
class SearchFormMainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder is written with Washington as the default state, and the shared
        // search globals are reset, so each test starts from Washington Superior.
        writeProgramFolder(m_folder, QStringLiteral("WA"));
        resetSearchState();
        // setCentralWidget makes the main window the parent of m_area, so the raw pointer made in
        // the member initialiser is freed with the window.
        m_main.setCentralWidget(m_area);
        // Each action's text and object name are the same string, and the lookup given to
        // MainWindowCommands finds the action by that object name through findChild.
        const char *names[] = {"mnuCourtsWaSuperior",  "mnuCourtsWaDiscis", "mnuOrCourts",
                               "mnuIdahoSupremeCourt", "mnuFedBK",          "mnuStartSearch",
                               "mnuViewOptions",       "mnuFilePrint",      "mnuFilePageSetup",
                               "mnuFileSave",          "mnuHelpOnline",     "mnuCourtDates"};
        for (const char *name : names) {
            auto *action = m_main.menuBar()->addAction(QString::fromLatin1(name));
            action->setObjectName(QString::fromLatin1(name));
        }
        // Only the five court items are checkable, and checkedCourtMenus reads exactly these five.
        for (const char *name :
             {"mnuCourtsWaSuperior", "mnuCourtsWaDiscis", "mnuOrCourts", "mnuIdahoSupremeCourt", "mnuFedBK"})
            action(name)->setCheckable(true);
        // Washington Superior starts checked, which matches the WA default written above.
        action("mnuCourtsWaSuperior")->setChecked(true);
        // The lookup lambda returns a null pointer for a name with no action. connectMenus runs
        // after every action has been added, so each name in the list can be found.
        m_commands = new MainWindowCommands(
            m_area, [this](const QString &name) { return m_main.findChild<QAction *>(name); }, &m_main);
        m_commands->connectMenus();
        // Replaces the static page opener, so the Help items record their URL instead of opening a
        // browser; returning true reports success. The opener is static, so TearDown clears it
        // before the next test.
        MainWindowCommands::openWebPage = [this](const QString &url) {
            m_opened << url;
            return true;
        };
        // Prompts from here on are answered from the queue that each test fills; a prompt with no
        // queued answer is recorded as unexpected.
        Prompts::beginScript();
        // The window is shown because a child widget can only report isVisible when its ancestors
        // are visible, and the form and subwindow checks depend on that.
        m_main.show();
    }

    void TearDown() override
    {
        // Fails the test if any prompt appeared without a scripted answer, including one raised by
        // a command that should have done nothing.
        EXPECT_TRUE(Prompts::unexpected().isEmpty()) << "a prompt the test did not expect was shown";
        Prompts::endScript();
        MainWindowCommands::openWebPage = nullptr;
        MainWindowCommands::showOptionsDialog = nullptr;
        // Closing the subwindows unloads the search form, as the closing test shows. Deleting the
        // instance afterwards covers a form that is still alive; deleting a null pointer does
        // nothing.
        m_area->closeAllSubWindows();
        delete frmSearchWA::instance();
    }

    QAction *action(const char *name) { return m_main.findChild<QAction *>(QString::fromLatin1(name)); }

    // The names come back in fixed order, so comparing the result with a one-element list asserts
    // that exactly that one court item is checked.
    QStringList checkedCourtMenus()
    {
        QStringList names;
        for (const char *name :
             {"mnuCourtsWaSuperior", "mnuCourtsWaDiscis", "mnuOrCourts", "mnuIdahoSupremeCourt", "mnuFedBK"}) {
            if (action(name)->isChecked())
                names << QString::fromLatin1(name);
        }
        return names;
    }

    // Print and Save act on the active subwindow, so the fake report is made the active subwindow
    // before the helper returns. The area owns the new subwindow.
    FakeReportWindow *openReportWindow(const QString &caption)
    {
        auto *window = new FakeReportWindow(caption);
        QMdiSubWindow *sub = m_area->addSubWindow(window);
        sub->show();
        m_area->setActiveSubWindow(sub);
        return window;
    }

    TempProgramFolder m_folder;
    QMainWindow m_main;
    QMdiArea *m_area{new QMdiArea};
    MainWindowCommands *m_commands{nullptr};
    // Records each URL the Help items asked to open, in the order they were triggered.
    QStringList m_opened;
};

struct CourtMenuCase
{
    const char *menu;
    // Index of the optState button that is expected to be checked.
    int stateOption;
    const char *stateKey;
    const char *courtCode;
    // Expected current row of lstJurisdictions. Both Washington items share state option 1 and
    // differ only in this row and in the court code.
    int row;
};

TEST_F(SearchFormMainWindowTest, CourtMenusSwitchTheSearchFormAndLeaveOneItemChecked)
{
    // The sequence visits every court item, moves in both directions and ends back on Washington
    // Superior, so each switch has to undo the previous one.
    const CourtMenuCase cases[] = {
        {"mnuOrCourts", 0, "OR", "OR", 2},
        {"mnuIdahoSupremeCourt", 3, "ID", "IDSUP", 3},
        {"mnuFedBK", 2, "FED", "FED", 4},
        {"mnuCourtsWaDiscis", 1, "WA", "WADISCIS", 1},
        {"mnuCourtsWaSuperior", 1, "WA", "WASUP", 0},
        {"mnuIdahoSupremeCourt", 3, "ID", "IDSUP", 3},
        {"mnuCourtsWaDiscis", 1, "WA", "WADISCIS", 1},
        {"mnuOrCourts", 0, "OR", "OR", 2},
        {"mnuCourtsWaSuperior", 1, "WA", "WASUP", 0},
    };
    for (const CourtMenuCase &c : cases) {
        SCOPED_TRACE(c.menu);
        // trigger runs the same slot that a menu click runs.
        action(c.menu)->trigger();
        frmSearchWA *form = frmSearchWA::instance();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(frmSearchWA::selectedIndex(form->optState), c.stateOption);
        EXPECT_EQ(CurrentStateKey, QString::fromLatin1(c.stateKey));
        EXPECT_EQ(CurrentCourtCode, QString::fromLatin1(c.courtCode));
        EXPECT_EQ(form->lstJurisdictions->currentRow(), c.row);
        EXPECT_EQ(checkedCourtMenus(), QStringList{QString::fromLatin1(c.menu)});
        // Each switch must reuse the single search form window rather than open another, so the
        // area keeps exactly one subwindow.
        EXPECT_EQ(m_area->activeSubWindow()->widget(), form);
        EXPECT_EQ(m_area->subWindowList().size(), 1);
    }
}

TEST_F(SearchFormMainWindowTest, IdahoMenuSetsTheFormThroughTheCourtList)
{
    action("mnuIdahoSupremeCourt")->trigger();
    frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->optState[3]->isChecked());
    // Idaho's LastCourtOption is 4 while its state option is 3, the same pair that kCourtSystems
    // lists for row 3.
    EXPECT_EQ(LastCourtOption, 4);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Search Entry Form - Idaho District Courts"));
    EXPECT_TRUE(action("mnuIdahoSupremeCourt")->isChecked());
    EXPECT_TRUE(Controls::inView(form->Frame11));
}

TEST_F(SearchFormMainWindowTest, DistrictMenuShowsTheDistrictFrames)
{
    action("mnuCourtsWaDiscis")->trigger();
    frmSearchWA *form = frmSearchWA::instance();
    EXPECT_TRUE(Controls::inView(form->Frame8));
    EXPECT_TRUE(Controls::inView(form->Frame9));
    EXPECT_FALSE(Controls::inView(form->Frame11));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Search Entry Form - WA. District & Municipal Courts"));
}

// Create Search with a report window in front brings the search form back. The state option
// follows CurrentStateKey each time the command runs.
TEST_F(SearchFormMainWindowTest, CreateSearchWhileBankruptcyKeepsTheStateOption)
{
    action("mnuFedBK")->trigger();
    frmSearchWA *form = frmSearchWA::instance();
    openReportWindow(QStringLiteral("Vellamor Search Results"));
    action("mnuStartSearch")->trigger();
    EXPECT_TRUE(form->optState[2]->isChecked());
    EXPECT_EQ(CurrentStateKey, QStringLiteral("FED"));
    EXPECT_EQ(m_area->activeSubWindow()->widget(), form);

    // Changing only the global key and running the command again selects optState[0], so Create
    // Search reads CurrentStateKey anew on each call.
    CurrentStateKey = QStringLiteral("OR");
    action("mnuStartSearch")->trigger();
    EXPECT_TRUE(form->optState[0]->isChecked());
}

TEST_F(SearchFormMainWindowTest, SaveProposesTheCaptionAsFileNameAndWritesTheActiveReport)
{
    // ReportFolderPath is set before the save so the dialog is expected to offer it as the
    // starting folder.
    ReportFolderPath = m_folder.file(QStringLiteral("Reports"));
    FakeReportWindow *report = openReportWindow(QStringLiteral("Case Details (09-2-02029-9) / King/Pierce"));
    const QString chosen = m_folder.file(QStringLiteral("Reports/Case Details.Txt"));
    // The queued answer stands in for the user choosing this path in the save dialog.
    Prompts::answerText(chosen);
    action("mnuFileSave")->trigger();
    ASSERT_EQ(Prompts::asked().size(), 1);
    const Prompts::Asked &asked = Prompts::asked().first();
    EXPECT_EQ(asked.kind, QStringLiteral("save"));
    EXPECT_EQ(asked.title, QStringLiteral("Save Vellamor Report"));
    // Worked example: "Case Details (09-2-02029-9) / King/Pierce" turns each "/" into "-" and
    // gains ".Txt", giving "Case Details (09-2-02029-9) - King-Pierce.Txt".
    EXPECT_EQ(asked.text, QStringLiteral("Case Details (09-2-02029-9) - King-Pierce.Txt"));
    // The dialog's choices hold the starting folder first and the file filter second.
    EXPECT_EQ(asked.choices.value(0), ReportFolderPath);
    EXPECT_EQ(asked.choices.value(1), QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    EXPECT_EQ(report->savedTo, QStringList{chosen});

    // A cancelled dialog writes nothing.
    Prompts::answerText(QString());
    // An empty answer stands for a cancelled dialog, so PrintToFile must not be called a second
    // time.
    action("mnuFileSave")->trigger();
    EXPECT_EQ(report->savedTo.size(), 1);
}

// Print and Save are run with an empty area and then with only the search form active. Neither
// case may raise a prompt or reach a report window.
TEST_F(SearchFormMainWindowTest, SaveAndPrintSkipTheSearchFormAndAnEmptyArea)
{
    action("mnuFilePrint")->trigger();
    action("mnuFileSave")->trigger();
    action("mnuCourtsWaSuperior")->trigger();
    ASSERT_NE(frmSearchWA::instance(), nullptr);
    action("mnuFilePrint")->trigger();
    action("mnuFileSave")->trigger();
    EXPECT_TRUE(Prompts::asked().isEmpty());
    // The search form keeps Save disabled while it is the active window.
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());
    FakeReportWindow *report = openReportWindow(QStringLiteral("Vellamor Search Results"));
    // Once a report window is active, Save is enabled again.
    EXPECT_TRUE(action("mnuFileSave")->isEnabled());
    action("mnuFilePrint")->trigger();
    EXPECT_EQ(report->printed, 1);
}

TEST_F(SearchFormMainWindowTest, ClosingTheFormUnloadsItAndTheNextMenuLoadsItAgain)
{
    action("mnuOrCourts")->trigger();
    frmSearchWA *first = frmSearchWA::instance();
    ASSERT_NE(first, nullptr);
    // Closing the subwindow destroys the form, so instance() goes back to null.
    m_area->closeAllSubWindows();
    EXPECT_EQ(frmSearchWA::instance(), nullptr);
    // The next court item has to create a fresh form and still apply the district set-up to it.
    action("mnuCourtsWaDiscis")->trigger();
    ASSERT_NE(frmSearchWA::instance(), nullptr);
    EXPECT_EQ(CurrentCourtCode, QStringLiteral("WADISCIS"));
    EXPECT_TRUE(Controls::inView(frmSearchWA::instance()->Frame8));
}

TEST_F(SearchFormMainWindowTest, ReportFileNames)
{
    // Both "/" characters become "-" and ".Txt" is appended.
    EXPECT_EQ(MainWindowCommands::ReportFileNameForCaption(QStringLiteral("A/B/C")), QStringLiteral("A-B-C.Txt"));
    // A backslash and a newline are replaced by "-" just as a slash is.
    EXPECT_EQ(MainWindowCommands::ReportFileNameForCaption(QStringLiteral("a\\b\nc")), QStringLiteral("a-b-c.Txt"));
    // A 300-character caption yields 204 characters, that is 200 characters of the name plus the 4
    // of ".Txt".
    EXPECT_EQ(MainWindowCommands::ReportFileNameForCaption(QString(300, QLatin1Char('x'))).size(), 204);
    // The File menu proposes the name the window's own Save button and e-mail use.
    const QString caption = QStringLiteral("Name Search Results for: MÜLLER, ANNA 3/4/2024");
    EXPECT_EQ(MainWindowCommands::ReportFileNameForCaption(caption), ReportFileName::fromCaption(caption));
    // Worked example: the colon, the comma and the non-ASCII letter are kept, and only each "/" in
    // the date becomes "-".
    EXPECT_EQ(MainWindowCommands::ReportFileNameForCaption(caption),
              QStringLiteral("Name Search Results for: MÜLLER, ANNA 3-4-2024.Txt"));
}

TEST_F(SearchFormMainWindowTest, HelpPageSetupAndOptions)
{
    action("mnuHelpOnline")->trigger();
    action("mnuCourtDates")->trigger();
    // Both Help items are expected to open the same support page, once each.
    EXPECT_EQ(m_opened, (QStringList{MainWindowCommands::SupportPageUrl, MainWindowCommands::SupportPageUrl}));

    // Page Setup is answered with a rejection; it must still be recorded as exactly one pageSetup
    // prompt.
    Prompts::answerAccept(false);
    action("mnuFilePageSetup")->trigger();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().kind, QStringLiteral("pageSetup"));

    // Options does nothing until the options dialog is there, then shows it.
    action("mnuViewOptions")->trigger();
    // The trigger just above has no options hook installed, and it raises no prompt, because
    // TearDown would report one.
    int shown = 0;
    // The lambda captures a local by reference; TearDown clears the static hook before that local
    // goes out of scope.
    MainWindowCommands::showOptionsDialog = [&shown] { ++shown; };
    action("mnuViewOptions")->trigger();
    EXPECT_EQ(shown, 1);
}

TEST_F(SearchFormMainWindowTest, ProgramStartShowsAndPreselectsTheSearchForm)
{
    // Installs the window host through which the program start reaches the search form.
    Program::installWindowHost();
    WindowHost::SearchForm *start = WindowHost::searchForm();
    ASSERT_NE(start, nullptr);
    start->showForNewSearch();
    start->selectCourtOption(0);
    // Idaho is preselected after option 0 was chosen, and the checks below expect Idaho's option,
    // row 3 and IDSUP, so the preselected key wins.
    Program::PreselectSearchFormState(QStringLiteral("ID"));
    start->repaintForm();
    frmSearchWA *form = frmSearchWA::instance();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->optState[3]->isChecked());
    EXPECT_EQ(form->lstJurisdictions->currentRow(), 3);
    EXPECT_EQ(CurrentCourtCode, QStringLiteral("IDSUP"));
    // Clears the lookup that the host installed, so a later test is not handed this test's form
    // through it.
    WindowHost::setSearchFormLookup({});
}

TEST_F(SearchFormMainWindowTest, NewSearchOfTheNonCivilResultsShowsTheFormClosedOrOpen)
{
    Program::installWindowHost();
    frmDiscisNCNameResults results;
    // The results window's timer is stopped so it cannot fire while the buttons are clicked.
    results.Timer1.stop();
    // Runs once with the search form closed beforehand and once with it open; both must end with
    // one visible, active form.
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "form closed" : "form open");
        action("mnuCourtsWaDiscis")->trigger();
        if (closedFirst) {
            m_area->closeAllSubWindows();
            ASSERT_EQ(frmSearchWA::instance(), nullptr);
        }
        // Button 3 of the results window's search buttons has to show the form whether or not it
        // exists yet.
        results.cmdSearchResults[3]->click();
        frmSearchWA *form = frmSearchWA::instance();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(m_area->subWindowList().size(), 1);
        ASSERT_NE(m_area->activeSubWindow(), nullptr);
        EXPECT_EQ(m_area->activeSubWindow()->widget(), form);
        EXPECT_TRUE(form->isVisible());
    }
    WindowHost::setSearchFormLookup({});
}

} // namespace

TEST_F(SearchFormMainWindowTest, TheSearchFormOpensInsideTheAreaOfAMaximisedMainWindow)
{
    m_main.showMaximized();
    // Resizes the window to 500 by 400, narrower than the form.
    m_main.resize(500, 400); // a main window narrower than the form
    // Events are pumped for a while so the maximise and the resize take effect.
    Waits::pumpFor(10);
    // The window manager may keep the window maximised or honour the resize, so either outcome is
    // accepted.
    ASSERT_TRUE(m_main.isMaximized() || m_main.width() == 500);
    // Calls the Create Search slot directly rather than through its action.
    m_commands->mnuStartSearch_Click();
    auto *sub = qobject_cast<QMdiSubWindow *>(frmSearchWA::instance()->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QRect area(QPoint(0, 0), m_area->viewport()->size());
    const QRect placed = sub->geometry();
    EXPECT_GE(placed.x(), 0);
    EXPECT_GE(placed.y(), 0);
    // The right and bottom edges are checked only when the subwindow fits in the viewport; a
    // larger subwindow is held only to a top-left corner inside it.
    if (placed.width() <= area.width())
        EXPECT_LE(placed.right(), area.right());
    if (placed.height() <= area.height())
        EXPECT_LE(placed.bottom(), area.bottom());
}
