/*
 * Checks that the main window's Print and Save toolbar buttons act on the report of the active
 * child window, and only when that window is an IReportWindow. It also checks that the online help
 * command, when no program can open its page, shows a notice and writes the failure to the log.
 * RecordingReportWindow counts print requests and keeps every save path, so each test can see
 * exactly what reached it. The fixture installs the main window commands in SetUp before any
 * window is opened, and TearDown clears the search form lookup before the base teardown runs.
 */
#include "MainWindowFixture.h"

#include "app/MainWindowCommands.h"
#include "reports/IReportWindow.h"

#include "platform/ExternalCommand.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// A child window with a report, recording what the main window asked of it.
class RecordingReportWindow final : public QWidget, public IReportWindow
{
public:
    // Each request adds one, so a second Print would show up as 2.
    void PrintDirect() override { ++printed; }
    // Paths are appended in call order, so the test can compare the whole list.
    void PrintToFile(const QString &path) override { saved << path; }

    int printed{0};
    QStringList saved;
};

} // namespace

class ToolbarReport : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The help test asserts that MainWindowCommands::current() is set after open(), and that
        // relies on this hook.
        Program::services().installMainWindowCommands = [](frmMain *main) { MainWindowCommands::install(main); };
    }
    void TearDown() override
    {
        WindowHost::setSearchFormLookup({});
        MainWindowFixture::TearDown();
    }
};

TEST_F(ToolbarReport, PrintAndSaveReachTheActiveWindowsReport)
{
    frmMain &mw = open();
    mw.show();
    // Nothing open: neither button does anything.
    mw.tbToolBar_ButtonClick(QStringLiteral("Print"));
    mw.tbToolBar_ButtonClick(QStringLiteral("Save"));
    // With no child window, neither button raised any prompt.
    EXPECT_TRUE(Prompts::asked().isEmpty());

    auto *report = new RecordingReportWindow;
    report->setWindowTitle(QStringLiteral("Name Search Results for: SMITH 1/2"));
    QMdiSubWindow *sub = mw.mdiArea()->addSubWindow(report);
    sub->show();
    mw.mdiArea()->setActiveSubWindow(sub);
    // The active subwindow's widget is the recording report, so both buttons should now reach it.
    EXPECT_EQ(mw.activeReportWindow(), report);

    mw.tbToolBar_ButtonClick(QStringLiteral("Print"));
    EXPECT_EQ(report->printed, 1);

    // The scripted answer is the path the Save prompt returns, and the report must receive that
    // same path.
    Prompts::answerText(folder.file(QStringLiteral("saved.txt")));
    mw.tbToolBar_ButtonClick(QStringLiteral("Save"));
    // Exactly one prompt, the save dialog, was raised.
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked()[0].title, QStringLiteral("Save Vellamor Report"));
    EXPECT_EQ(report->saved, QStringList({folder.file(QStringLiteral("saved.txt"))}));

    // A child window without a report is skipped quietly.
    auto *plain = new QWidget;
    QMdiSubWindow *plainSub = mw.mdiArea()->addSubWindow(plain);
    plainSub->show();
    mw.mdiArea()->setActiveSubWindow(plainSub);
    // A plain QWidget is not an IReportWindow, so there is no active report and Print leaves the
    // count at 1.
    EXPECT_EQ(mw.activeReportWindow(), nullptr);
    mw.tbToolBar_ButtonClick(QStringLiteral("Print"));
    EXPECT_EQ(report->printed, 1);
}

TEST_F(ToolbarReport, HelpWithoutAProgramToOpenThePageSaysSoAndLogsIt)
{
    frmMain &mw = open();
    mw.show();
    ExternalCommand::setFailureReporter(
        [](const QString &what, const QString &why, QWidget *owner) { Program::reportOpenFailure(what, why, owner); });
    // Because the recorder returns false, opening the support page fails and the failure reporter
    // installed above runs.
    ExternalCommand::setRecorder([](const ExternalCommand &) { return false; }); // no opener
    ASSERT_NE(MainWindowCommands::current(), nullptr);
    MainWindowCommands::current()->mnuHelpOnline_Click();
    // Both hooks are cleared right after the call so later tests launch commands normally.
    ExternalCommand::setRecorder({});
    ExternalCommand::setFailureReporter({});

    ASSERT_EQ(Prompts::asked().size(), 1);
    // Told without waiting for an answer.
    EXPECT_EQ(Prompts::asked().at(0).kind, QStringLiteral("notice"));
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor"));
    EXPECT_TRUE(Prompts::asked().at(0).text.startsWith(QStringLiteral("Vellamor could not open the web page ") +
                                                       MainWindowCommands::SupportPageUrl));
    // The notice has only an OK button and an exclamation icon.
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
    const QStringList log = folder.logLines();
    // At least one log line must name the support page that could not be opened.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &line) {
        return line.startsWith(QStringLiteral("Could not open the web page ") + MainWindowCommands::SupportPageUrl);
    }));
}
