// The district and municipal case windows against the test server: the tab plan and the exact
// request frames, retrieval on demand, the summary's stops, failures of the connection, taking
// turns with other windows, and closing.

#include "DistrictCaseE2EFixture.h"

#include "app/Program.h"
#include "casedetails/CaseGrid.h"
#include "support/AccessibleNames.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace district_e2e {
namespace {

// names, docket and fourth are the option values written to the tab section before the window
// opens. The two lists and pendingTabs are what the window must show and send for those values.
struct PlanCase
{
    bool civil;
    QString names, docket, fourth;
    QStringList tabs;       // the strip after the plan
    QStringList codes;      // the request codes sent, in order
    QList<int> pendingTabs; // tabs left for retrieval on demand
};

TEST_F(DistrictCaseE2ETest, TabPlanDecidesTheStripAndTheFramesInOrder)
{
    // "1" fetches the tab during the run, "2" shows it but leaves it pending, and "0" leaves it
    // off the strip. In the second case, Docket "2" puts DOCKET on the strip as pending tab 2 and
    // Judgments "0" drops that tab, so only CIVI and CVPAR go out. The fourth case shows that "01"
    // and "00" are not read as 1 and 0: both tabs are shown and left pending, and only CVJI
    // follows the summary.
    const QList<PlanCase> cases{
        {true, "1", "1", "1", {"SUMMARY", "NAMES", "DOCKET", "JUDGMENTS"}, {"CIVI", "CVPAR", "CVCDK", "CVJI"}, {}},
        {true, "1", "2", "0", {"SUMMARY", "NAMES", "DOCKET"}, {"CIVI", "CVPAR"}, {2}},
        {true, "0", "0", "0", {"SUMMARY"}, {"CIVI"}, {}},
        {true, "01", "00", "1", {"SUMMARY", "NAMES", "DOCKET", "JUDGMENTS"}, {"CIVI", "CVJI"}, {1, 2}},
        {false, "2", "0", "1", {"SUMMARY", "NAMES", "VIOLATIONS"}, {"NCNCC", "NCVIO"}, {1}},
        {false, "1", "1", "1", {"SUMMARY", "NAMES", "DOCKET", "VIOLATIONS"}, {"NCNCC", "NCPAR", "NCCDK", "NCVIO"}, {}},
    };
    for (const PlanCase &c : cases) {
        SCOPED_TRACE(c.codes.join(QLatin1Char(',')).toStdString());
        (*server)->clearReceived();
        const QString section = c.civil ? QStringLiteral("CivilCaseTabs") : QStringLiteral("NonCivilCaseTabs");
        setTabs(section, c.names, c.docket, c.fourth);
        // The cast gives both branches of the conditional the same base pointer type.
        DistrictCaseWindow *w =
            c.civil ? static_cast<DistrictCaseWindow *>(
                          openCase<frmCivilCaseDetails>(QStringLiteral(" c00012345 "), QStringLiteral("ABC")))
                    : openCase<frmNCCaseDetails>(QStringLiteral(" c00012345 "), QStringLiteral("ABC"));
        ASSERT_TRUE(runCase(w));
        EXPECT_EQ(w->tabNames(), c.tabs);
        QStringList expected;
        const QString type = c.civil ? QStringLiteral("CV") : QStringLiteral("IN");
        for (const QString &code : c.codes) {
            // The expected number is the trimmed one in its original lower case, not the
            // upper-cased form the title shows.
            const QString request = line(QStringLiteral("c00012345"), type, QStringLiteral("K1C"), type, code);
            // The client code goes only on the summary and names requests.
            const bool withTag = code == QLatin1String("CIVI") || code == QLatin1String("NCNCC") ||
                                 code == QLatin1String("CVPAR") || code == QLatin1String("NCPAR");
            expected << (withTag ? tagged(request, QStringLiteral("ABC")) : request);
        }
        EXPECT_EQ(frames(), expected);
        // Tab 0, the summary, is never left pending, so it is checked for Complete below instead.
        for (int t = 1; t < 4; ++t)
            EXPECT_EQ(w->Tabs[t].Pending, c.pendingTabs.contains(t)) << t;
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
        EXPECT_TRUE(w->Tabs[0].Complete);
        EXPECT_FALSE(SearchInProgress);
        // Screen readers: each grid is named after its tab, and every control in view has a name.
        for (const CaseGrid *grid : {w->GridSummary, w->GridNames, w->GridDocket, w->GridJudgment})
            EXPECT_FALSE(grid->accessibleName().isEmpty());
        // The name check only covers controls in view, so the window must be shown first.
        w->show();
        const QStringList unnamed = unnamedControls(w);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("; ")).toStdString();
        // Each case deletes its own window, so the next case opens against an empty turn queue.
        delete w;
    }
}

TEST_F(DistrictCaseE2ETest, EachRequestGoesOutAfterThePreviousEndOfReply)
{
    // The summary reply arrives split into chunks with a short delay between them. A client that
    // sent its next request before the end line would show a send between the pieces.
    Reply slowSummary;
    slowSummary.handler = DistrictCaseRecords::reply;
    slowSummary.chunks = {7};
    slowSummary.chunkDelayMs = 2;
    answerCasesWith(slowSummary);
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C1"));
    ASSERT_TRUE(runCase(w));
    const QStringList log = folder.logLines();
    // Every send comes after the end line of the reply before it.
    int lastEnd = -1;
    // lastEnd starts at -1, so the first send passes. Each later send must come after the most
    // recent "EOF~0" end line logged before it.
    for (int i = 0; i < log.size(); ++i) {
        if (log.at(i).startsWith(QLatin1String("SendReq: ")))
            EXPECT_GT(i, lastEnd);
        if (log.at(i) == QLatin1String("Current Response: --> EOF~0"))
            lastEnd = i;
    }
    // The default "1" options send the summary and all three tabs, four frames in all.
    EXPECT_EQ(frames().size(), 4);
    EXPECT_EQ(w->GridDocket->rows(), 5);
}

TEST_F(DistrictCaseE2ETest, PendingTabShowsRetrieveOnDemandAndSearchFetchesIt)
{
    // Docket and Judgments at "2" leave only the summary and Names requests for the run, which
    // gives the two frames checked next.
    setTabs(QStringLiteral("CivilCaseTabs"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"));
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C2"));
    ASSERT_TRUE(runCase(w));
    EXPECT_EQ(frames().size(), 2);
    w->ActivateTab(QStringLiteral("&Docket"));
    // The strip moves to the Docket tab, but the panel shown is frame 8, not the Docket grid's
    // frame 2, because the tab is still pending.
    EXPECT_EQ(w->shownFrame(), 8);
    EXPECT_EQ(w->TabStrip1->currentIndex(), 2);
    // Summary and Names are complete: only Docket and Judgments are offered.
    EXPECT_FALSE(w->chkTab[0]->isEnabled());
    EXPECT_FALSE(w->chkTab[1]->isEnabled());
    EXPECT_TRUE(w->chkTab[2]->isEnabled() && w->chkTab[2]->isChecked());
    EXPECT_TRUE(w->chkTab[3]->isEnabled() && w->chkTab[3]->isChecked());
    // With Judgments unticked, the search must send the Docket request alone and leave Judgments
    // pending.
    w->chkTab[3]->setChecked(false);

    (*server)->clearReceived();
    // Only log lines written after this point are checked, so lines from the first run cannot
    // satisfy the order below.
    const int logStart = static_cast<int>(folder.logLines().size());
    w->cmdSearchNow->click();
    EXPECT_FALSE(w->cmdSearchNow->isEnabled());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Pending .."));
    ASSERT_TRUE(runCase(w));
    EXPECT_EQ(frames(), QStringList{line("C2", "CV", "K1C", "CV", "CVCDK")});
    EXPECT_TRUE(w->Tabs[2].Complete);
    EXPECT_TRUE(w->Tabs[3].Pending);
    EXPECT_EQ(w->shownFrame(), 2);
    EXPECT_TRUE(w->cmdSearchNow->isEnabled());
    const QStringList log = folder.logLines().mid(logStart);
    const QStringList order{"Search On Demand Complete",
                            "On Demand Search Started..",
                            "Retrieving Docket",
                            "All Responses For Docket were Received: " + line("C2", "CV", "K1C", "CV", "CVCDK"),
                            "NORMAL EXIT - from DoDocketSearch().",
                            "NORMAL EXIT - from Process On Demand Search Reqeusts."};
    // Each expected line is looked for after the one before it. Keeping the larger index means a
    // missing line (-1) fails its own check without moving the search back.
    int at = -1;
    for (const QString &expected : order) {
        const int next = static_cast<int>(log.indexOf(expected, at + 1));
        EXPECT_GT(next, at) << expected.toStdString();
        at = std::max(at, next);
    }
}

TEST_F(DistrictCaseE2ETest, IncompleteTabAsksTheRetryQuestionAndTheNextTabStillGoesOut)
{
    SearchTimeoutMins = 1; // 3 s at the test's scale
    // The SLOWDOCKET case delays the Docket reply past the timeout. The 12 s limit covers that
    // wait plus the other three requests.
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("SLOWDOCKET"));
    ASSERT_TRUE(runCase(w, 12000));
    const QStringList sent = frames();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_TRUE(sent.at(2).contains(QLatin1String("CVCDK")));
    EXPECT_TRUE(sent.at(3).contains(QLatin1String("CVJI")));
    EXPECT_TRUE(w->Tabs[2].Incomplete);
    EXPECT_TRUE(w->Tabs[2].Pending);
    EXPECT_TRUE(w->Tabs[3].Complete);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Docket Search Result Was: Search Error! Reason: Timed Out "
                                                          "Waiting For Response from Server.")));

    // The retry question is asked when the incomplete tab is activated, so its answer has to be
    // set first.
    answerRetryPrompt(false); // NO: review what came
    w->ActivateTab(QStringLiteral("DOCKET"));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - On Demand Search"));
    EXPECT_EQ(w->shownFrame(), 2);
    EXPECT_FALSE(w->Tabs[2].Pending);
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Docket Information Incomplete! Click Tab to Review."));

    // Yes puts the tab back into the pending state and shows the pending panel again.
    answerRetryPrompt(true); // YES: retrieve again
    w->ActivateTab(QStringLiteral("DOCKET"));
    EXPECT_EQ(w->shownFrame(), 8);
    EXPECT_TRUE(w->Tabs[2].Pending);
}

TEST_F(DistrictCaseE2ETest, SearchWhileLoggedOutOffersTheLogin)
{
    // Names at "2" stays pending after the run, which gives the later search something to fetch.
    setTabs(QStringLiteral("CivilCaseTabs"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"));
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C3"));
    ASSERT_TRUE(runCase(w));
    LoggedIn = false;
    int logins = 0;
    Program::installWindowHost();
    // The login dialog is replaced with a counter, and the Yes answer to the not-logged-in
    // question leads to exactly one call.
    Program::services().showLoginDialog = [&logins] { ++logins; };
    Prompts::answerButton(Prompts::Yes);
    w->ActivateTab(QStringLiteral("NAMES"));
    w->cmdSearchNow->click();
    // The services are restored before the ASSERTs, so a failing check cannot leave the hook
    // installed for later tests.
    Program::resetServices();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(w->TmrSearchOnDemand.isActive());
}

struct StopCase
{
    QString caseNo;
    bool civil;
    QString captionEnd;
    QString gridText;
    QString status;
    QString warning;
    QString logLine;
};

// Every stop or failure must leave exactly one frame, the summary, and still end with the print
// button enabled and no search in progress.
TEST_F(DistrictCaseE2ETest, SummaryStopsAndFailuresRequestNoFurtherTab)
{
    const QList<StopCase> cases{
        {"NOTFOUND", true, " - This Case Was Not Located!", "This Case Was Not Located. No Summary Details Retrieved.",
         "Search Stopped. Case Was Not Located.", "", "SEARCH ERROR EXIT - from ProcessSearchReqeusts."},
        {"NOTASSOC", true, " - Case Number not associated with this court!",
         "Case Number not associated with this court! No Summary Details Retrieved.",
         "Search Stopped. Case Number not associated with this court.", "",
         "SEARCH ERROR EXIT - from ProcessSearchReqeusts."},
        {"NOTFOUND", false, " - This Case Was Not Located!", "This Case Was Not Located. No Summary Details Retrieved.",
         "Search Stopped. Case Was Not Located.", "", "SEARCH ERROR EXIT - from ProcessSearchReqeusts."},
        {"SRVERROR", true, " - Case Details", "", "Search Warnings - See Summary",
         "Summary Information Incomplete! Please Retry Search.",
         "Invalid Case Details Response Sent to Client: ERROR~Unknown Command received"},
        // A lost summary leaves the Summary tab alone; the run ends saying the connection is gone.
        {"DROPPED", true, " - Case Details", "", "Disconnected From Vellamor Server!",
         "Summary Information Incomplete! Please Retry Search.",
         "Summary Search Result Was: Search Error! Reason: Timed Out Waiting For Response from Server."},
    };
    for (const StopCase &c : cases) {
        SCOPED_TRACE(c.caseNo.toStdString());
        (*server)->clearReceived();
        // DROPPED closes the connection, so any case that finds no connection reconnects first and
        // waits until the server counts it.
        if (!(*server)->connectionCount()) {
            ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
            ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
        }
        DistrictCaseWindow *w = c.civil ? static_cast<DistrictCaseWindow *>(openCase<frmCivilCaseDetails>(c.caseNo))
                                        : openCase<frmNCCaseDetails>(c.caseNo);
        ASSERT_TRUE(runCase(w));
        EXPECT_EQ(frames().size(), 1) << frames().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(w->windowTitle().endsWith(c.captionEnd)) << w->windowTitle().toStdString();
        // The SRVERROR and DROPPED cases fill no stop text into the grid, so their summary grid is
        // not checked.
        if (!c.gridText.isEmpty()) {
            EXPECT_EQ(w->GridSummary->textMatrix(1, 0), c.gridText);
        }
        EXPECT_EQ(w->lblStatus->text(), c.status);
        EXPECT_TRUE(w->lblStatus->isVisibleTo(w));
        if (!c.warning.isEmpty())
            EXPECT_EQ(w->lblWarning->text(), c.warning);
        EXPECT_TRUE(folder.logLines().contains(c.logLine)) << c.logLine.toStdString();
        // Some stop cases mark the summary failed and others mark tab 0 incomplete; the test
        // accepts either one.
        EXPECT_TRUE(w->SummaryFailed || w->Tabs[0].Incomplete);
        EXPECT_FALSE(SearchInProgress);
        EXPECT_TRUE(w->cmdPrintDetails->isEnabled());
        delete w;
    }
}

// A summary that ends the run while the user looks at another tab: the non-civil window brings
// its Summary tab forward with the not-located text; the civil window's stops leave the tab shown.
struct StopTabCase
{
    QString caseNo;
    bool civil;
    int shownFrame;
    int currentTab;
};

TEST_F(DistrictCaseE2ETest, ANonCivilCaseNotLocatedBringsTheSummaryForward)
{
    // Only the non-civil NOTFOUND case moves back to frame 0 and tab 0. Both civil stops stay on
    // the Names tab (frame 1, tab 1) that the user opened.
    const QList<StopTabCase> cases{
        {"NOTFOUND", false, 0, 0},
        {"NOTFOUND", true, 1, 1},
        {"NOTASSOC", true, 1, 1},
    };
    for (const StopTabCase &c : cases) {
        SCOPED_TRACE((c.caseNo + (c.civil ? " civil" : " non-civil")).toStdString());
        // Another window holds the turn while the user opens the Names tab.
        QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
        DistrictCaseWindow *w = c.civil ? static_cast<DistrictCaseWindow *>(openCase<frmCivilCaseDetails>(c.caseNo))
                                        : openCase<frmNCCaseDetails>(c.caseNo);
        // The strip only has a Names tab to select once the tab requests are built.
        ASSERT_TRUE(Waits::waitUntil([w] { return w->TabRequestsBuilt; }, 2000));
        w->TabStrip1->setCurrentIndex(1);
        ASSERT_EQ(w->shownFrame(), 1);
        QueueForm().FIFO.leave(QStringLiteral("00000000000000000000"));
        ASSERT_TRUE(runCase(w));
        EXPECT_TRUE(w->SummaryFailed);
        EXPECT_EQ(w->shownFrame(), c.shownFrame);
        EXPECT_EQ(w->TabStrip1->currentIndex(), c.currentTab);
        delete w;
    }
}

// As the window is created: "Pending .." in dark blue and every Retrieve-on-Demand box disabled
// until a tab left for later offers them.
TEST_F(DistrictCaseE2ETest, ANewWindowShowsPendingInBlueWithEveryBoxDisabled)
{
    // unique_ptr deletes each window at the end of its iteration.
    for (const bool civil : {true, false}) {
        SCOPED_TRACE(civil ? "civil" : "non-civil");
        std::unique_ptr<DistrictCaseWindow> w;
        if (civil)
            w = std::make_unique<frmCivilCaseDetails>();
        else
            w = std::make_unique<frmNCCaseDetails>();
        // No key was queued, and stopping Timer1 at once keeps the run from starting, so only the
        // state right after construction is checked.
        w->Timer1.stop();
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Pending .."));
        EXPECT_EQ(results_e2e::colourOf(w->lblStatus), results_e2e::Blue);
        for (QCheckBox *box : w->chkTab)
            EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
    }
}

TEST_F(DistrictCaseE2ETest, ProgressLinesAloneCannotHoldTheConnection)
{
    // The PROGRESS case gets only progress lines. After three of them the summary ends with the
    // "Only Progress Messages" error instead of waiting.
    MaxSearchingMsgs = 3;
    auto *w = openCase<frmNCCaseDetails>(QStringLiteral("PROGRESS"));
    ASSERT_TRUE(runCase(w));
    EXPECT_TRUE(w->Tabs[0].Incomplete);
    EXPECT_EQ(w->tabNames(), QStringList{QStringLiteral("SUMMARY")});
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Summary Search Result Was: Search Error! Reason: Only Progress Messages "
                                            "Received from Server.")));
    EXPECT_TRUE(log.contains(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts.")));
    // The receive buffer must be empty, or the next window would read the rest of this reply as
    // its own.
    EXPECT_EQ(ReceiveBuffer.size(), 0);

    // The next window reads its own reply, not the rest of this one.
    auto *next = openCase<frmNCCaseDetails>(QStringLiteral("N1"));
    ASSERT_TRUE(runCase(next));
    EXPECT_EQ(next->lblName->text(), QStringLiteral("DOE, JANE"));
}

TEST_F(DistrictCaseE2ETest, FailedSendEndsTheRunAndALaterRunFetchesEveryTickedTab)
{
    // Names and Docket are left pending so the later searches have tabs to fetch.
    setTabs(QStringLiteral("CivilCaseTabs"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"));
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C4"));
    ASSERT_TRUE(runCase(w));
    w->ActivateTab(QStringLiteral("NAMES"));
    // The connection closes before the search, so the Names request cannot be sent and the run
    // ends with error code 911.
    CloseConnection();
    answerRetryPrompt(false); // the Names tab ended incomplete: NO, review it
    w->cmdSearchNow->click();
    ASSERT_TRUE(runCase(w));
    EXPECT_EQ(w->FetchErrorCode, 911);
    EXPECT_TRUE(
        folder.logLines().contains(QStringLiteral("Exiting DoNameSearch() via PROCERR in Case Details. Error: Not "
                                                  "Connected to the Vellamor Server.")));
    EXPECT_TRUE(w->cmdSearchNow->isEnabled());
    EXPECT_FALSE(w->tmrBlink.isActive());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Disconnected From Vellamor Server!"));

    ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
    // At least one connection is accepted here, because the old connection may still be counted
    // for a moment.
    ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() >= 1; }, 2000));
    (*server)->clearReceived();
    answerRetryPrompt(true); // YES: offer it again
    w->ActivateTab(QStringLiteral("NAMES"));
    EXPECT_EQ(w->shownFrame(), 8);
    // Select All ticks both pending tabs. This window has no client matter, so the CVPAR request
    // goes out without the "^^CAC:" tag.
    w->cmdSelectAll->click();
    w->cmdSearchNow->click();
    ASSERT_TRUE(runCase(w));
    EXPECT_EQ(frames(), (QStringList{line("C4", "CV", "K1C", "CV", "CVPAR"), line("C4", "CV", "K1C", "CV", "CVCDK")}));
    EXPECT_TRUE(w->Tabs[1].Complete);
    EXPECT_TRUE(w->Tabs[2].Complete);
}

TEST_F(DistrictCaseE2ETest, DisconnectWhileOneWindowRunsAndAnotherWaits)
{
    // Every case reply is delayed 150 ms so the running window is still in its loop when
    // StopAllSearches is set.
    answerCasesWith(delayedCaseReply(150));
    auto *running = openCase<frmCivilCaseDetails>(QStringLiteral("C5"));
    auto *waiting = openCase<frmNCCaseDetails>(QStringLiteral("N5"));
    when([running] { return running->loopRunning(); }, [] { StopAllSearches = true; });
    ASSERT_TRUE(runCase(running));
    ASSERT_TRUE(Waits::waitUntil([waiting] { return !waiting->Timer1.isActive(); }, 4000));
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Searching Stopped - Yielding to Logout Process.")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("SEARCHING STOPPED DUE TO LOGOUT - from ProcessSearchReqeusts in Case Details.")));
    EXPECT_TRUE(log.contains(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details.")));
    // The waiting window never got its turn and sent nothing, and the running one stopped after
    // its summary, so its other three tabs stay pending.
    EXPECT_EQ(frames().size(), 1); // only the summary of the running window
    EXPECT_TRUE(running->SearchStopped);
    EXPECT_EQ(running->lblStatus->text(), QStringLiteral("Search Stopped by User .."));
    EXPECT_TRUE(running->Tabs[1].Pending && running->Tabs[2].Pending && running->Tabs[3].Pending);
    // The waiting window's status differs from the running window's in the letter case of "By" and
    // in a trailing space; both texts are checked exactly.
    EXPECT_EQ(waiting->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    EXPECT_EQ(waiting->lblWarning->text(), QStringLiteral("Search Stopped .."));
    EXPECT_TRUE(waiting->Tabs[0].Pending);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(SearchInProgress);
}

TEST_F(DistrictCaseE2ETest, CaseWindowsAndAResultsWindowTakeTurns)
{
    auto *first = openCase<frmCivilCaseDetails>(QStringLiteral("C6"));
    auto *results = open({results_e2e::waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    auto *second = openCase<frmNCCaseDetails>(QStringLiteral("N6"));
    // Turns follow the opening order: first's four frames, then the results window's WASUP
    // request, then second's four. second finishes last, which is why its wait is the longest.
    ASSERT_TRUE(runCase(second, 12000));
    ASSERT_TRUE(runToEnd(results));
    ASSERT_TRUE(runCase(first));
    const QStringList sent = frames();
    ASSERT_EQ(sent.size(), 9);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sent.at(i).contains(QLatin1String("C6"))) << i;
    EXPECT_TRUE(sent.at(4).startsWith(QLatin1String("WASUP")));
    for (int i = 5; i < 9; ++i)
        EXPECT_TRUE(sent.at(i).contains(QLatin1String("N6"))) << i;
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
}

TEST_F(DistrictCaseE2ETest, CloseRulesWithAlertsOnAndOff)
{
    // Only the first case request gets the delayed reply; later requests fall back to the other
    // rules.
    answerCasesWith(delayedCaseReply(200), 1);

    // While its own run goes on, a close by the user is refused whatever the alerts say.
    auto *w = openCase<frmNCCaseDetails>(QStringLiteral("N7"));
    bool refused = false;
    when([w] { return w->loopRunning(); },
         [w, &refused] {
             Prompts::answerButton(Prompts::Ok);
             // A close from the control menu during the window's own run is refused, and an OK
             // message is shown whatever ShowAlerts holds.
             refused = !w->requestClose(DistrictWindow::FormControlMenu);
         });
    ASSERT_TRUE(runCase(w));
    EXPECT_TRUE(refused);
    ASSERT_GE(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Stop Current Search .."));
    EXPECT_EQ(Prompts::asked().at(0).text,
              QStringLiteral("This form cannot be closed until the current search completes or is stopped."));

    // A waiting window: No keeps it and its key; Yes closes it and gives the key back.
    ShowAlerts = true;
    (*server)->script().add(QStringLiteral("WADISCIS") + Sep, {}, 0);
    // With another run marked as going on, the new window stays queued and never starts, so its
    // close runs the waiting-window question.
    SearchInProgress = true; // another window runs
    auto *waiting = openCase<frmCivilCaseDetails>(QStringLiteral("C7"));
    Prompts::answerButton(Prompts::No);
    EXPECT_FALSE(waiting->requestClose(DistrictWindow::FormControlMenu));
    EXPECT_TRUE(RequestTurn::isQueued(waiting->txtMasterKey));
    Prompts::answerButton(Prompts::Yes);
    EXPECT_TRUE(waiting->requestClose(DistrictWindow::FormControlMenu));
    EXPECT_FALSE(RequestTurn::isQueued(waiting->txtMasterKey));
    EXPECT_EQ(Prompts::asked().last().title, QStringLiteral("Close Search Form .."));

    // Alerts off: no question.
    ShowAlerts = false;
    const qsizetype asked = Prompts::asked().size();
    auto *quiet = openCase<frmCivilCaseDetails>(QStringLiteral("C8"));
    EXPECT_TRUE(quiet->requestClose(DistrictWindow::FormControlMenu));
    EXPECT_EQ(Prompts::asked().size(), asked);
    EXPECT_FALSE(RequestTurn::isQueued(quiet->txtMasterKey));
    // The global is cleared again so the fixture's TearDown does not find a run marked as going
    // on.
    SearchInProgress = false;
}

TEST_F(DistrictCaseE2ETest, CloseFromOutsideWaitsForTheRunAndThenGoes)
{
    answerCasesWith(delayedCaseReply(150));
    QPointer<frmCivilCaseDetails> w = openCase<frmCivilCaseDetails>(QStringLiteral("C9"));
    bool deferred = false;
    when([w] { return w->loopRunning(); },
         [w, &deferred] { deferred = w->requestClose(DistrictWindow::AppWindows) && w->loopRunning(); });
    ASSERT_TRUE(Waits::waitUntil([w] { return w.isNull(); }, 8000));
    EXPECT_TRUE(deferred);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(SearchInProgress);
}

} // namespace
} // namespace district_e2e

namespace district_e2e {
namespace {

TEST_F(DistrictCaseE2ETest, GridsShowTheRepliesWithTheirCaptionsAndNotes)
{
    Reply withProgress;
    // A progress line goes in right after each reply's first line, so every grid must skip it
    // while still filling from the lines around it.
    withProgress.handler = [](const QString &request) {
        QStringList lines = DistrictCaseRecords::reply(request);
        lines.insert(1, QStringLiteral("SEARCHING~still looking"));
        return lines;
    };
    answerCasesWith(withProgress);
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C10"));
    ASSERT_TRUE(runCase(w));
    EXPECT_EQ(w->lblCaseTitle->text(), QStringLiteral("ACME & SONS VS SMITH, JOHN"));
    EXPECT_EQ(w->lblNote->text(), QStringLiteral("Note: Made-up case C10 of the Vellamor demonstration server"));
    EXPECT_EQ(w->GridSummary->textMatrix(0, 0), QStringLiteral("Summary Item"));
    EXPECT_EQ(w->GridSummary->textMatrix(6, 1), QStringLiteral("SMITH, JOHN"));
    EXPECT_EQ(w->lblNameNote1->text(), QStringLiteral("Parties as the court lists them."));
    EXPECT_EQ(w->GridNames->textMatrix(0, 2), QStringLiteral("Address"));
    EXPECT_EQ(w->GridNames->rows(), 4);
    EXPECT_EQ(w->lblNoteCDK1->text(), QStringLiteral("Entries are shown oldest first."));
    EXPECT_EQ(w->GridJudgment->textMatrix(0, 1), QStringLiteral("Description"));
    EXPECT_EQ(w->GridJudgment->textMatrix(1, 3), QStringLiteral("$4,500.00"));
    // Judgment cells in column 2 are aligned right and top.
    EXPECT_EQ(w->GridJudgment->cellAlignment(1, 2), CaseGrid::RightTop);
    // Progress and end lines never become rows.
    for (CaseGrid *g : {w->GridNames, w->GridDocket, w->GridJudgment}) {
        for (int r = 1; r < g->rows(); ++r)
            EXPECT_FALSE(g->textMatrix(r, 0).startsWith(QLatin1String("SEARCHING")));
    }
}

TEST_F(DistrictCaseE2ETest, EmptyAndUnreadableTabRepliesEndAsTheTabsSay)
{
    (*server)->script().add(QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep + QStringLiteral("N11") + Sep,
                            {QStringLiteral("EOF~")}, 4);
    auto *nc = openCase<frmNCCaseDetails>(QStringLiteral("N11"));
    ASSERT_TRUE(runCase(nc));
    // The summary was empty: the case is not located; no tab follows.
    EXPECT_EQ(frames().size(), 1);

    (*server)->clearReceived();
    // BADGRID sends all four requests, but its Names reply has an unreadable layout line. That
    // leaves Names incomplete while Docket completes, and the run status becomes incomplete.
    auto *bad = openCase<frmCivilCaseDetails>(QStringLiteral("BADGRID"));
    ASSERT_TRUE(runCase(bad));
    EXPECT_EQ(frames().size(), 4);
    EXPECT_TRUE(bad->Tabs[1].Incomplete);
    EXPECT_TRUE(bad->Tabs[2].Complete);
    EXPECT_EQ(bad->lblStatus->text(), QStringLiteral("Search Incomplete!"));
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Unreadable Names reply: layout line unreadable: no columns")));
    EXPECT_TRUE(log.contains(QStringLiteral("Names Search Result Was: Unreadable reply from the server.")));
}

TEST_F(DistrictCaseE2ETest, NonCivilWindowShowsItsSummaryAndViolations)
{
    auto *w = openCase<frmNCCaseDetails>(QStringLiteral("N12"));
    ASSERT_TRUE(runCase(w));
    EXPECT_EQ(w->lblName->text(), QStringLiteral("DOE, JANE"));
    EXPECT_EQ(w->lblSex->text(), QStringLiteral("F"));
    EXPECT_EQ(w->lblCaseType->text(), QStringLiteral("Traffic Infraction"));
    EXPECT_EQ(w->GridSummary->textMatrix(1, 0), QStringLiteral("Charge"));
    EXPECT_EQ(w->GridSummary->textMatrix(1, 3), QStringLiteral("Not Guilty"));
    EXPECT_EQ(w->lblNCVIONote1->text(), QStringLiteral("Violations as charged."));
    EXPECT_EQ(w->GridJudgment->textMatrix(2, 1), QStringLiteral("Committed"));
    // The violations reply brings its own tab into view.
    EXPECT_EQ(w->shownFrame(), 3);
    EXPECT_EQ(w->TabStrip1->currentIndex(), 3);

    auto *archived = openCase<frmNCCaseDetails>(QStringLiteral("ARCHIVED"));
    ASSERT_TRUE(runCase(archived));
    EXPECT_EQ(archived->GridSummary->textMatrix(1, 0), QStringLiteral("Archived Case. No Summary Information Found."));
    EXPECT_EQ(archived->lblNote->text(), QStringLiteral("Note: Archived case, Summary information is not available"));
}

TEST_F(DistrictCaseE2ETest, ShownWindowFitsItsGridsAndKeepsTheStatusUnderTheButtons)
{
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("V0001037"));
    w->show();
    ASSERT_TRUE(runCase(w));
    // The Names grid was filled while the Summary was in view; shown now, its rows are one line
    // each, as the replies' short cells need.
    w->ActivateTab(QStringLiteral("Names"));
    Waits::pumpEvents();
    CaseGrid *names = w->GridNames;
    ASSERT_EQ(names->rows(), 4);
    // The heights the same texts get when filled at the widths the grid shows.
    CaseGrid probe;
    probe.setCols(names->cols());
    probe.setRows(names->rows());
    for (int c = 0; c < names->cols(); ++c) {
        probe.setColWidth(c, names->colWidth(c));
        for (int r = 0; r < names->rows(); ++r)
            probe.setTextMatrix(r, c, names->textMatrix(r, c));
    }
    probe.fitRowHeights();
    for (int r = 0; r < names->rows(); ++r)
        EXPECT_EQ(names->rowHeightOf(r), probe.rowHeightOf(r)) << r;

    // The grids take the window's height; the status line stands right under the buttons.
    const int buttonsBottom = w->cmdPrintDetails->mapTo(w, QPoint(0, w->cmdPrintDetails->height())).y();
    const int statusTop = w->lblStatus->mapTo(w, QPoint(0, 0)).y();
    // Less than 24 pixels may separate the buttons' bottom edge from the status line's top edge,
    // and the Names grid must take more than a quarter of the window's height.
    EXPECT_LT(statusTop - buttonsBottom, 24);
    EXPECT_GT(w->GridNames->height(), w->height() / 4);
}

TEST_F(DistrictCaseE2ETest, AWindowWhoseCaseFieldsAreMissingSendsNoRequest)
{
    // The opener wrote no court code: no line can name the case, and no placeholder goes out.
    auto *w = openCase<frmNCCaseDetails>(QStringLiteral("C0001000"), QString(), QString());
    ASSERT_TRUE(runCase(w));
    EXPECT_TRUE(frames().isEmpty()) << frames().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Summary Information Incomplete! Please Retry Search."));
    EXPECT_TRUE(w->Tabs[0].Incomplete);
    EXPECT_EQ(w->tabNames(), QStringList{QStringLiteral("SUMMARY")});
    EXPECT_FALSE(SearchInProgress);
    EXPECT_FALSE(RequestTurn::isQueued(w->txtMasterKey));
    const QStringList log = folder.logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const QString &l) { return l.startsWith(QLatin1String("Case Request Not Built.")); }));
}

} // namespace
} // namespace district_e2e
