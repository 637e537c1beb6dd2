// The case window against the test server's made-up cases: the tab strip of each court, the
// exact request frames of the immediate and on-demand retrievals, arbitration, stopping,
// the retry and login prompts, turn taking with other windows and the close rules.

#include "ResultsE2EFixture.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/SummaryReply.h"
#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmCaseDetails.h"
#include "casedetails/frmOnDemand.h"
#include "core/Options.h"
#include "testserver/CaseRecords.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMutex>
#include <QStackedWidget>
#include <QTabBar>

namespace {

using namespace results_e2e;

class CaseDetailsE2ETest : public ResultsE2ETest
{
protected:
    void SetUp() override
    {
        ResultsE2ETest::SetUp();
        (*server)->script().add(CaseRecords::rules());
        WaDisclaimerAccepted = true;
        folder.copyShipped(QStringLiteral("OrCtyLst.txt"));
    }

    void TearDown() override
    {
        for (QPointer<frmCaseDetails> &w : cases)
            delete w.data();
        cases.clear();
        ResultsE2ETest::TearDown();
    }

    // Options of one court: every tab key set to value.
    void setTabOptions(const QString &section, const QString &value)
    {
        for (const char *key :
             {"Names", "Docket", "Accounting", "Finance", "Judgments", "Charges", "Sentence", "Schedule", "Documents"})
            SaveOption(section, QString::fromLatin1(key), value);
    }

    // A case window as a results row leaves it: filled, its key queued, shown.
    frmCaseDetails *openCase(const QString &state, const QString &number, const QString &county,
                             const QString &clientMatter = QString())
    {
        auto *w = new frmCaseDetails;
        w->lblState = state;
        w->txtCaseNumber = number;
        w->txtCountyName = county;
        w->ClientMatter = clientMatter;
        w->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
        if (SummaryReply::isBankruptcyState(state)) {
            w->txtCountyName = QStringLiteral("U.S. Courts");
            w->lboxTabReqQueue = QStringList{QStringLiteral("BKRPT~SUMMARY~") + number + QStringLiteral("~WAW~")};
        }
        w->txtMasterKey = MakeRequestKey();
        RequestTurn::join(w->txtMasterKey);
        w->Timer1.setInterval(10);
        w->TmrSearchOnDemand.setInterval(10);
        w->show();
        cases.push_back(w);
        return w;
    }

    static bool idle(const frmCaseDetails *w)
    {
        return !w->loopRunning() && !w->Timer1.isActive() && !w->TmrSearchOnDemand.isActive() &&
               !RequestTurn::isQueued(w->txtMasterKey);
    }

    bool runToEnd(frmCaseDetails *w, int limitMs = 10000)
    {
        return Waits::waitUntil([w] { return idle(w); }, limitMs);
    }

    QStringList frames() const { return (*server)->receivedFrames(); }

    static QStringList captions(const frmCaseDetails *w)
    {
        QStringList out;
        for (int i = 0; i < w->TabStrip1->count(); ++i)
            out << w->TabStrip1->tabText(i);
        return out;
    }

    static QString wa(const QString &word, const QString &number, const QString &county = QStringLiteral("King"))
    {
        return QStringLiteral("WASUP") + Sep + word + Sep + number + Sep + county + Sep + Sep;
    }

    static void answerRetry(bool yes)
    {
        Prompts::answerDialog([yes](QDialog *d) {
            auto *prompt = static_cast<frmOnDemand *>(d);
            yes ? prompt->Command1_Click() : prompt->Command2_Click();
            return yes ? 1 : 0;
        });
    }

    std::vector<QPointer<frmCaseDetails>> cases;
};

// --- Tab strips and frames of each court --------------------------------------------------------

struct CourtCase
{
    const char *name;
    const char *value; // the options value of every tab
    QStringList strip; // the strip after the run
    QStringList sent;  // the frames, in order
};

TEST_F(CaseDetailsE2ETest, WashingtonTabsFollowTheOptions)
{
    const QString n = QStringLiteral("09-1-00123-4");
    const QStringList nine{QStringLiteral("Summary"),    QStringLiteral("Names"),    QStringLiteral("Docket"),
                           QStringLiteral("Judgments"),  QStringLiteral("Charges"),  QStringLiteral("Sentence"),
                           QStringLiteral("Accounting"), QStringLiteral("Schedule"), QStringLiteral("Documents")};
    const QString docs =
        QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep + QStringLiteral("King") + Sep + n + Sep;
    const CourtCase table[] = {
        {"all immediate",
         "1",
         nine,
         {wa(QStringLiteral("SUMMARY"), n), wa(QStringLiteral("NAMES"), n), wa(QStringLiteral("DOCKET"), n),
          wa(QStringLiteral("JUDGMENTS"), n), wa(QStringLiteral("CHARGES"), n), wa(QStringLiteral("SENTENCE"), n),
          wa(QStringLiteral("ACCOUNTING"), n), wa(QStringLiteral("SCHEDULE"), n), docs}},
        {"value 2 is on demand", "2", nine, {wa(QStringLiteral("SUMMARY"), n)}},
        {"value 0 is on demand", "0", nine, {wa(QStringLiteral("SUMMARY"), n)}},
    };
    for (const CourtCase &c : table) {
        SCOPED_TRACE(c.name);
        setTabOptions(QStringLiteral("CaseSearchTabs"), QString::fromLatin1(c.value));
        (*server)->clearReceived();
        frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"), QStringLiteral("ACME-7"));
        ASSERT_TRUE(runToEnd(w));
        EXPECT_EQ(captions(w), c.strip);
        QStringList expected = c.sent;
        // The client code goes into the summary and Names lines only.
        expected[0] = wa(QStringLiteral("SUMMARY"), n).chopped(1) + QStringLiteral("^^CAC:ACME-7^^") + Sep;
        if (expected.size() > 1)
            expected[1] = wa(QStringLiteral("NAMES"), n).chopped(1) + QStringLiteral("^^CAC:ACME-7^^") + Sep;
        EXPECT_EQ(frames(), expected);
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("091001234 -- King County Superior Court"));
        EXPECT_EQ(w->lblCaseTitle->text(), QStringLiteral("STATE OF WASHINGTON VS SMITH & SONS"));
        EXPECT_EQ(w->lblCourtName->text(), QStringLiteral("King County Superior Court"));
        EXPECT_EQ(w->tab(CaseTabs::Names).OnDemand, QString::fromLatin1(c.value) != QLatin1String("1"));
        EXPECT_TRUE(folder.logLines().contains(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts.")));
        EXPECT_FALSE(SearchInProgress);
    }
}

TEST_F(CaseDetailsE2ETest, OregonAndIdahoStripsComeFromTheSummary)
{
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    const QString orN = QStringLiteral("091200031");
    const QString idN = QStringLiteral("CV-2009-0101");
    const auto oregon = [&](const QString &list) {
        return QStringLiteral("OREGON@") + list + QLatin1Char('@') + orN + QStringLiteral("@LAN C@");
    };
    const auto idaho = [&](const QString &list) {
        return QStringLiteral("IDSUP") + Sep + list + Sep + idN + Sep + QStringLiteral("Ada") + Sep;
    };
    for (const char *value : {"1", "2", "0"}) {
        SCOPED_TRACE(value);
        setTabOptions(QStringLiteral("OrCaseSearchTabs"), QString::fromLatin1(value));
        setTabOptions(QStringLiteral("IdCaseSearchTabs"), QString::fromLatin1(value));
        const bool all = QString::fromLatin1(value) == QLatin1String("1");

        (*server)->clearReceived();
        QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
        frmCaseDetails *o = openCase(QStringLiteral("OR"), orN, QStringLiteral("Lane"));
        // Before its summary an Oregon case shows the eight Oregon tabs.
        ASSERT_TRUE(Waits::waitUntil([o] { return !o->TabsPending; }, 2000));
        EXPECT_EQ(o->TabNames.size(), 8);
        QueueForm().FIFO.leave(QStringLiteral("00000000000000000000"));
        ASSERT_TRUE(runToEnd(o));
        EXPECT_EQ(captions(o),
                  (QStringList{QStringLiteral("Summary"), QStringLiteral("Names"), QStringLiteral("Docket"),
                               QStringLiteral("Judgments"), QStringLiteral("Accounting"), QStringLiteral("Finance")}));
        QStringList expected{oregon(QStringLiteral("SUMMARY,NAMES,DOCKET,"))};
        if (all)
            expected << oregon(QStringLiteral("NAMES,")) << oregon(QStringLiteral("DOCKET,"))
                     << oregon(QStringLiteral("JUDGMENTS,")) << oregon(QStringLiteral("ACCOUNTING,"))
                     << oregon(QStringLiteral("FINANCE,"));
        EXPECT_EQ(frames(), expected);
        EXPECT_EQ(o->lblCourtName->text(), QStringLiteral("Oregon State - LAN C"));

        (*server)->clearReceived();
        frmCaseDetails *i = openCase(QStringLiteral("ID"), idN, QStringLiteral("Ada"));
        ASSERT_TRUE(runToEnd(i));
        EXPECT_EQ(captions(i), (QStringList{QStringLiteral("Summary"), QStringLiteral("Names"),
                                            QStringLiteral("Docket"), QStringLiteral("Charges")}));
        expected = QStringList{idaho(QStringLiteral("SUMMARY,NAMES,DOCKET,"))};
        if (all)
            expected << idaho(QStringLiteral("NAMES,")) << idaho(QStringLiteral("DOCKET,"))
                     << idaho(QStringLiteral("CHARGES,"));
        EXPECT_EQ(frames(), expected);
    }
}

TEST_F(CaseDetailsE2ETest, BankruptcyTabsComeFromTheTabDefinitions)
{
    frmCaseDetails *w = openCase(QStringLiteral("WAWBK"), QStringLiteral("09-12345"), QString());
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(w->chkBK, 1);
    EXPECT_EQ(captions(w), (QStringList{QStringLiteral("Summary"), QStringLiteral("Names"), QStringLiteral("Docket")}));
    EXPECT_EQ(frames(),
              (QStringList{QStringLiteral("BKRPT~SUMMARY~09-12345~WAW~"), QStringLiteral("BKRPT~NAMES~09-12345~WAW~"),
                           QStringLiteral("BKRPT~DOCKET~09-12345~WAW~")}));
    EXPECT_EQ(w->lblCaseTitle->text(), QStringLiteral("ACME HOLDINGS LLC (Chapter 7)"));
    EXPECT_TRUE(w->tab(CaseTabs::Names).Complete);
    EXPECT_TRUE(w->tab(CaseTabs::Docket).Complete);
    // The Names grid stacks the "<BR>" parts of a line and starts the next line on a row of its own.
    EXPECT_EQ(w->GridNames->textMatrix(3, 0), QStringLiteral("SEATTLE WA"));
    EXPECT_EQ(w->GridNames->textMatrix(4, 0), QStringLiteral("R. ROE"));
}

TEST_F(CaseDetailsE2ETest, TabsArePausedAndEachLineWaitsForThePreviousReply)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    // Every reply comes late: a line sent before the previous reply ended would arrive early.
    QMutex mutex;
    QList<qint64> at;
    QElapsedTimer clock;
    clock.start();
    ScriptRule slow;
    slow.prefix = QStringLiteral("WASUP");
    slow.reply.delayMs = 40;
    slow.reply.handler = [&](const QString &request) {
        QMutexLocker lock(&mutex);
        at << clock.elapsed();
        return CaseRecords::reply(request);
    };
    (*server)->script().add(slow);
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00123-4"), QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    QMutexLocker lock(&mutex);
    ASSERT_EQ(at.size(), 4); // summary, Names, Docket, Documents of a judgment case
    for (int i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 40 + 150 - 5) << i;
}

// --- Arbitration -----------------------------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, ArbitrationAnswerGoesIntoTheSummaryAndTabLines)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    const QString n = QStringLiteral("09-9-00777-1");
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        (*server)->clearReceived();
        Prompts::answerDialog([yes](QDialog *d) {
            auto *prompt = static_cast<frmArbPrompt *>(d);
            yes ? prompt->Command1_Click() : prompt->Command2_Click();
            return 1;
        });
        frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
        ASSERT_TRUE(runToEnd(w));
        const QString word = yes ? QStringLiteral(" ARBITRATION") : QStringLiteral(" NOARBITRATION");
        const auto with = [&](const QString &line) { return line.chopped(2) + word + Sep + Sep; };
        EXPECT_EQ(frames(), (QStringList{wa(QStringLiteral("SUMMARY"), n), with(wa(QStringLiteral("SUMMARY"), n)),
                                         with(wa(QStringLiteral("NAMES"), n)), with(wa(QStringLiteral("DOCKET"), n)),
                                         QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep +
                                             QStringLiteral("King") + Sep + n + Sep}));
        EXPECT_EQ(w->ArbitrationAnswer, yes ? 1 : 2);
        EXPECT_FALSE(ArbitrationChoice);
        EXPECT_EQ(w->lblCourtName->text(), yes ? QStringLiteral("King ARBITRATION County Arbitration Court")
                                               : QStringLiteral("King NOARBITRATION County Superior Court"));
        // The stored lines stay without the word: a later send adds it once.
        EXPECT_EQ(w->tab(CaseTabs::Names).Request, wa(QStringLiteral("NAMES"), n));
    }
}

TEST_F(CaseDetailsE2ETest, OnDemandNamesOfAnArbitrationCaseCarryTheWordOnce)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("0"));
    const QString n = QStringLiteral("09-9-00777-1");
    Prompts::answerDialog([](QDialog *d) {
        static_cast<frmArbPrompt *>(d)->Command1_Click();
        return 1;
    });
    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    (*server)->clearReceived();
    w->ActivateTab(QStringLiteral("Names"));
    EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
    w->cmdClearAll_Click();
    w->chkTab[CaseTabs::Names]->setChecked(true);
    w->cmdSearchNow_Click();
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(frames(),
              QStringList{wa(QStringLiteral("NAMES"), n).chopped(2) + QStringLiteral(" ARBITRATION") + Sep + Sep});
    EXPECT_EQ(w->shownFrame(), 1);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
    EXPECT_TRUE(w->cmdSearchNow->isEnabled());
}

// --- On demand, retry, login ---------------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, OnDemandRetrievalFetchesTheCheckedTabsInBoxOrder)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("0"));
    const QString n = QStringLiteral("09-2-00123-4");
    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(frames(), QStringList{wa(QStringLiteral("SUMMARY"), n)});
    w->ActivateTab(QStringLiteral("&DOCKET"));
    EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
    // Summary is retrieved: its box is off; Charges, Sentence and Finance are not on a civil strip.
    EXPECT_FALSE(w->chkTab[CaseTabs::Summary]->isEnabled());
    EXPECT_FALSE(w->chkTab[CaseTabs::Charges]->isEnabled());
    EXPECT_TRUE(w->chkTab[CaseTabs::Documents]->isChecked());
    w->chkTab[CaseTabs::Schedule]->setChecked(false);
    (*server)->clearReceived();
    w->cmdSearchNow_Click();
    EXPECT_FALSE(w->cmdSearchNow->isEnabled());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Pending .."));
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(frames(), (QStringList{wa(QStringLiteral("NAMES"), n), wa(QStringLiteral("DOCKET"), n),
                                     wa(QStringLiteral("JUDGMENTS"), n), wa(QStringLiteral("ACCOUNTING"), n),
                                     QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep +
                                         QStringLiteral("King") + Sep + n + Sep}));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("NORMAL EXIT - from Process On Demand Search Reqeusts.")));
    // The Docket grid shows the last reply line first.
    EXPECT_EQ(w->GridDocket->textMatrix(0, 0), QStringLiteral("Date"));
    EXPECT_EQ(w->GridDocket->textMatrix(1, 2), QStringLiteral("Order of the court<BR>entered by the clerk"));
    EXPECT_TRUE(w->tab(CaseTabs::Schedule).OnDemand);
}

TEST_F(CaseDetailsE2ETest, AnIncompleteTabAsksToRetry)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00505-1"), QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(w->tab(CaseTabs::Names).Incomplete);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
    EXPECT_EQ(colourOf(w->lblStatus), Red);
    EXPECT_TRUE(
        folder.logLines().contains(QStringLiteral("Docket Search Result Was: ERROR~The court system did not answer~")));
    // A documents reply that says there are none is complete.
    EXPECT_TRUE(w->tab(CaseTabs::Documents).Complete);
    EXPECT_EQ(w->GridDocuments->textMatrix(1, 0),
              QStringLiteral("Document Images Are Not Available From This County."));

    answerRetry(false);
    w->ActivateTab(QStringLiteral("NAMES"));
    EXPECT_FALSE(w->tab(CaseTabs::Names).OnDemand);
    EXPECT_EQ(w->shownFrame(), 1);
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Names Information Incomplete! Click Tab to Review."));
    answerRetry(true);
    w->ActivateTab(QStringLiteral("Names"));
    EXPECT_TRUE(w->tab(CaseTabs::Names).OnDemand);
    EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
    EXPECT_TRUE(w->chkTab[CaseTabs::Names]->isChecked());
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - On Demand Search"));
}

TEST_F(CaseDetailsE2ETest, SearchNowAsksForLoginDisclaimerAndRefusesWhileQueued)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("0"));
    QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    ASSERT_TRUE(Waits::waitUntil([w] { return w->QueueBuilt; }, 2000));
    // Still waiting for its first turn: the window keeps its one key.
    const QString key = w->txtMasterKey;
    w->cmdSearchNow_Click();
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{QStringLiteral("00000000000000000000"), key}));
    QueueForm().FIFO.leave(QStringLiteral("00000000000000000000"));
    ASSERT_TRUE(runToEnd(w));

    LoggedIn = false;
    Prompts::answerButton(Prompts::No);
    w->cmdSearchNow_Click();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());

    LoggedIn = true;
    WaDisclaimerAccepted = false;
    Prompts::answerButton(Prompts::No);
    w->cmdSearchNow_Click();
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Washington State Courts"));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    Prompts::answerButton(Prompts::Yes);
    w->cmdSearchNow_Click();
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{w->txtMasterKey});
    ASSERT_TRUE(runToEnd(w));
}

// --- Stopping ----------------------------------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, StopDuringDocketFinishesTheTabAndOffersTheRest)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    ScriptRule slow;
    slow.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("DOCKET") + Sep;
    slow.reply.handler = [](const QString &request) { return CaseRecords::reply(request); };
    slow.reply.delayMs = 300;
    (*server)->script().add(slow);
    const QString n = QStringLiteral("09-1-00123-4");
    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    when([this] { return frames().contains(wa(QStringLiteral("DOCKET"), QStringLiteral("09-1-00123-4"))); },
         [w] { w->cmdStopSearching->click(); });
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(frames().mid(2), (QStringList{wa(QStringLiteral("DOCKET"), n), QStringLiteral("STOP") + Sep}));
    EXPECT_TRUE(w->tab(CaseTabs::Docket).Complete);
    EXPECT_TRUE(w->tab(CaseTabs::Judgments).OnDemand);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped by User .."));
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Warning: Some results may NOT have been retrieved .."));
    EXPECT_TRUE(w->StoppedByUser);
    const QStringList log = logFrom(QStringLiteral("Searching Stopped - Yielding to Stop Command from User."));
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.at(1),
              QStringLiteral("SEARCHING STOPPED DUE TO LOGOUT or STOP - from ProcessSearchReqeusts in Case Details."));
    EXPECT_FALSE(SearchInProgress);
    EXPECT_TRUE(w->cmdSearchNow->isEnabled());
}

TEST_F(CaseDetailsE2ETest, BankruptcyStopSendsItsOwnStopAndAWaitingWindowOnlyLeaves)
{
    ScriptRule slow;
    slow.prefix = QStringLiteral("BKRPT~SUMMARY~");
    slow.reply.handler = [](const QString &request) { return CaseRecords::reply(request); };
    slow.reply.delayMs = 300;
    (*server)->script().add(slow);
    frmCaseDetails *bk = openCase(QStringLiteral("IDBK"), QStringLiteral("09-12345"), QString());
    frmCaseDetails *waiting = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    when([this] { return !frames().isEmpty(); }, [bk] { bk->cmdStopSearching->click(); });
    ASSERT_TRUE(Waits::waitUntil([this] { return frames().size() >= 2; }, 5000));
    EXPECT_EQ(frames().at(1), QStringLiteral("BKRPT~STOP~"));
    // The waiting window gives up its place without sending anything.
    waiting->Timer1.stop();
    waiting->cmdStopSearching->click();
    EXPECT_FALSE(RequestTurn::isQueued(waiting->txtMasterKey));
    EXPECT_EQ(waiting->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    ASSERT_TRUE(runToEnd(bk));
    EXPECT_EQ(frames().size(), 2);
    EXPECT_TRUE(bk->tab(CaseTabs::Summary).Complete);
}

TEST_F(CaseDetailsE2ETest, LogoutWhileWaitingDropsTheKeyAndOffersEveryTab)
{
    QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    ASSERT_TRUE(Waits::waitUntil([w] { return w->QueueBuilt; }, 2000));
    StopAllSearches = true;
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details.")));
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{QStringLiteral("00000000000000000000")});
    EXPECT_TRUE(w->tab(CaseTabs::Summary).OnDemand);
    EXPECT_TRUE(w->tab(CaseTabs::Documents).OnDemand);
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Search Stopped .."));
    EXPECT_TRUE(frames().isEmpty());
}

// --- Answers without a case ----------------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, AnswersWithoutACaseCutTheStripToSummary)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    struct Row
    {
        const char *state;
        const char *number;
        const char *county;
        int row;            // the GridSummary row of the message
        const char *cell;   // its text
        const char *status; // lblStatus at the end
    };
    const Row rows[] = {
        {"WA", "09-2-00404-1", "King", 0, "~09-2-00404-1 is not a valid case number for King County~",
         "Search Complete - Case Number Invalid"},
        {"WA", "09-2-00888-1", "King", 1, "This Court Is Currently Unavailable, Please Try Later", "Search Complete"},
        {"OR", "091200404", "Lane", 1, "This case was not located.", "Search Complete"},
        {"ID", "CV-2009-0404", "Ada", 1, "This case was not located.", "Search Complete"},
        {"ID", "CV-2009-0888", "Ada", 1, "This Court Is Currently Unavailable, Please Try Later", "Search Complete"},
        {"WAWBK", "09-99404", "", 0, "This case was not located.", "Search Complete"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        (*server)->clearReceived();
        frmCaseDetails *w =
            openCase(QString::fromLatin1(r.state), QString::fromLatin1(r.number), QString::fromLatin1(r.county));
        ASSERT_TRUE(runToEnd(w));
        EXPECT_EQ(frames().size(), 1);
        EXPECT_EQ(w->TabStrip1->count(), 1);
        EXPECT_EQ(w->GridSummary->textMatrix(r.row, 0), QString::fromLatin1(r.cell));
        EXPECT_EQ(w->lblStatus->text(), QString::fromLatin1(r.status));
    }
}

TEST_F(CaseDetailsE2ETest, ALostCourtConnectionEndsBeforeAnyTab)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00503-1"), QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(frames().size(), 1);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts.")));
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Summary Information Incomplete! Please Retry Search."));
    EXPECT_EQ(w->TabStrip1->count(), 1);
}

TEST_F(CaseDetailsE2ETest, AnEmptyRequestListGivesTheTurnBackThenCloses)
{
    QPointer<frmCaseDetails> w = openCase(QStringLiteral("XX"), QStringLiteral("1"), QStringLiteral("King"));
    frmCaseDetails *next = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    Prompts::answerButton(Prompts::Ok);
    ASSERT_TRUE(Waits::waitUntil([&w] { return w.isNull(); }, 5000));
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Search Queue Empty .."));
    ASSERT_TRUE(runToEnd(next));
    EXPECT_EQ(frames().size(), 1);
}

// --- Turns and closing -------------------------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, TwoCaseWindowsAndAResultsWindowTakeTurns)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    frmCaseDetails *first = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00001-1"), QStringLiteral("King"));
    frmNameSearchResults *results = open({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    frmCaseDetails *second = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00002-1"), QStringLiteral("Pierce"));
    ASSERT_TRUE(runToEnd(second, 15000));
    ASSERT_TRUE(runToEnd(first));
    ASSERT_TRUE(ResultsE2ETest::runToEnd(results));
    const QStringList f = frames();
    ASSERT_EQ(f.size(), 9);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f.at(i).contains(QLatin1String("09-9-00001-1"))) << i;
    EXPECT_EQ(f.at(4), waLine(QStringLiteral("SMITH"), QStringLiteral("King")));
    for (int i = 5; i < 9; ++i)
        EXPECT_TRUE(f.at(i).contains(QLatin1String("09-9-00002-1"))) << i;
}

TEST_F(CaseDetailsE2ETest, CloseRulesWithAlertsOnAndOff)
{
    ScriptRule slow;
    slow.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("SUMMARY") + Sep;
    slow.reply.handler = [](const QString &request) { return CaseRecords::reply(request); };
    slow.reply.delayMs = 300;
    (*server)->script().add(slow);

    // A running window refuses, alerts on or off.
    ShowAlerts = false;
    QPointer<frmCaseDetails> running =
        openCase(QStringLiteral("WA"), QStringLiteral("09-9-00001-1"), QStringLiteral("King"));
    bool refused = false;
    bool deferred = false;
    // The checks run while the loop runs, from a timer inside its waits.
    when([&running] { return running->loopRunning(); },
         [&] {
             Prompts::answerButton(Prompts::Ok);
             refused = !running->requestClose(frmCaseDetails::FormControlMenu);
             // A close from outside waits for the loop.
             deferred = running->requestClose(frmCaseDetails::AppWindows) && !running.isNull();
         });
    ASSERT_TRUE(Waits::waitUntil([&running] { return running.isNull(); }, 5000));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(deferred);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Stop Current Search .."));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(SearchInProgress);

    // A waiting window: alerts on ask first; No keeps it and its key.
    QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
    ShowAlerts = true;
    QPointer<frmCaseDetails> waiting =
        openCase(QStringLiteral("WA"), QStringLiteral("09-9-00002-1"), QStringLiteral("King"));
    Prompts::answerButton(Prompts::No);
    EXPECT_FALSE(waiting->requestClose(frmCaseDetails::FormControlMenu));
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Close Search Form .."));
    EXPECT_TRUE(RequestTurn::isQueued(waiting->txtMasterKey));
    Prompts::answerButton(Prompts::Yes);
    const QString key = waiting->txtMasterKey;
    EXPECT_TRUE(waiting->requestClose(frmCaseDetails::FormCode));
    EXPECT_FALSE(RequestTurn::isQueued(key));
    // Alerts off: no question.
    ShowAlerts = false;
    frmCaseDetails *quiet = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00003-1"), QStringLiteral("King"));
    const qsizetype asked = Prompts::asked().size();
    const QString quietKey = quiet->txtMasterKey;
    EXPECT_TRUE(quiet->requestClose(frmCaseDetails::FormControlMenu));
    EXPECT_EQ(Prompts::asked().size(), asked);
    EXPECT_FALSE(RequestTurn::isQueued(quietKey));
    // Whatever closes it, a window's key goes with it.
    frmCaseDetails *dropped = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00004-1"), QStringLiteral("King"));
    const QString droppedKey = dropped->txtMasterKey;
    delete dropped;
    EXPECT_FALSE(RequestTurn::isQueued(droppedKey));
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{QStringLiteral("00000000000000000000")});
}

} // namespace
