// The case window against the test server's made-up cases: the tab strip of each court, the
// exact request frames of the immediate and on-demand retrievals, arbitration, stopping,
// the retry and login prompts, turn taking with other windows and the close rules.

#include "CaseWindowE2E.h"
#include "PiledUpReply.h"
#include "ResultsE2EFixture.h"

#include "app/Program.h"
#include "casedetails/CaseGrid.h"
#include "casedetails/SummaryReply.h"
#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmCaseDetails.h"
#include "casedetails/frmOnDemand.h"
#include "core/Options.h"
#include "courts/WaSearch.h"
#include "support/AccessibleNames.h"
#include "support/RetryPromptAnswer.h"
#include "testserver/CaseRecords.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QMap>
#include <QMutex>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace {

using namespace results_e2e;

// Each test drives real case windows against the test server. SetUp adds the case records' reply
// rules to the server script and marks the Washington disclaimer as accepted, so Washington
// searches do not stop to ask; the login test turns it off to see that prompt. It also copies the
// shipped Oregon county list. Windows opened through openCase() are kept in cases so TearDown can
// delete those still alive.
class CaseDetailsE2ETest : public ResultsE2ETest
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the server and folder used below come from it.
        ResultsE2ETest::SetUp();
        (*server)->script().add(CaseRecords::rules());
        WaDisclaimerAccepted = true;
        folder.copyShipped(QStringLiteral("OrCtyLst.txt"));
    }

    void TearDown() override
    {
        // Windows already closed or deleted read as null through QPointer, and deleting a null
        // pointer does nothing. Only live windows are deleted, and before the base fixture is torn
        // down.
        for (QPointer<frmCaseDetails> &w : cases)
            delete w.data();
        cases.clear();
        ResultsE2ETest::TearDown();
    }

    // Options of one court: every tab key set to value.
    void setTabOptions(const QString &section, const QString &value)
    {
        // These are the nine tab keys of one options section. WashingtonTabsFollowTheOptions shows
        // "1" fetching each tab at once, while "2" and "0" leave them on demand.
        for (const char *key :
             {"Names", "Docket", "Accounting", "Finance", "Judgments", "Charges", "Sentence", "Schedule", "Documents"})
            SaveOption(section, QString::fromLatin1(key), value);
    }

    // A case window as a results row leaves it: filled, its key queued, shown.
    frmCaseDetails *openCase(const QString &state, const QString &number, const QString &county,
                             const QString &clientMatter = QString())
    {
        frmCaseDetails *w = newQueuedCaseWindow(state, number, county);
        w->ClientMatter = clientMatter;
        // Both timers fire every 10 ms here, so a window's turn and its on-demand runs start
        // without long waits.
        w->Timer1.setInterval(10);
        w->TmrSearchOnDemand.setInterval(10);
        w->show();
        cases.push_back(w);
        return w;
    }

    // A window counts as finished only when its loop has stopped, neither timer is pending and its
    // key is no longer queued for a turn. Any one of these could still send a frame.
    static bool idle(const frmCaseDetails *w)
    {
        return !w->loopRunning() && !w->Timer1.isActive() && !w->TmrSearchOnDemand.isActive() &&
               !RequestTurn::isQueued(w->txtMasterKey);
    }

    // Returns false when the window is not idle within limitMs; the callers turn that into a
    // failed ASSERT.
    bool runToEnd(frmCaseDetails *w, int limitMs = 10000)
    {
        return Waits::waitUntil([w] { return idle(w); }, limitMs);
    }

    // The frames the server received since the last clearReceived(), in arrival order.
    QStringList frames() const { return (*server)->receivedFrames(); }

    static QStringList captions(const frmCaseDetails *w)
    {
        QStringList out;
        for (int i = 0; i < w->TabStrip1->count(); ++i)
            out << w->TabStrip1->tabText(i);
        return out;
    }

    // A Washington line: "WASUP", the word, the number, the county and an empty last field, each
    // followed by Sep. For example, wa("NAMES", "09-1") gives WASUP, NAMES, 09-1, King and an
    // empty field, five fields in all.
    static QString wa(const QString &word, const QString &number, const QString &county = QStringLiteral("King"))
    {
        return QStringLiteral("WASUP") + Sep + word + Sep + number + Sep + county + Sep + Sep;
    }

    static void answerRetry(bool yes) { answerRetryPrompt(yes); }

    // The grid of a tab.
    static CaseGrid *grid(const frmCaseDetails *w, CaseTabs::Tab t)
    {
        // Maps each tab to the grid the window fills for it; the nullptr after the switch only
        // serves values outside the enum.
        switch (t) {
        case CaseTabs::Summary:
            return w->GridSummary;
        case CaseTabs::Names:
            return w->GridNames;
        case CaseTabs::Docket:
            return w->GridDocket;
        case CaseTabs::Judgments:
            return w->GridJudgment;
        case CaseTabs::Charges:
            return w->GridCharges;
        case CaseTabs::Sentence:
            return w->GridSentence;
        case CaseTabs::Accounting:
            return w->GridAcctg;
        case CaseTabs::Schedule:
            return w->GridSched;
        case CaseTabs::Documents:
            return w->GridDocuments;
        case CaseTabs::Finance:
            return w->gridFinance;
        }
        return nullptr;
    }

    // The texts of one grid row, caption row 0 included.
    static QStringList rowOf(const CaseGrid *g, int row)
    {
        QStringList out;
        for (int c = 0; c < g->cols(); ++c)
            out << g->textMatrix(row, c);
        return out;
    }

    // Counts log lines that equal line in full. Tests compare counts before and after a run
    // because the log keeps lines from earlier windows.
    qsizetype logCount(const QString &line) const { return folder.logLines().count(line); }

    std::vector<QPointer<frmCaseDetails>> cases;
};

// Turns UTF-8 literals into a QStringList for row comparisons.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out << QString::fromUtf8(w);
    return out;
}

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
    // The documents request differs from wa(): it starts with "WASUPDOC" and "GETDOCTAB" and puts
    // the county before the number.
    const QString docs =
        QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep + QStringLiteral("King") + Sep + n + Sep;
    // With "1" the window sends the summary, then one line per tab in strip order, with the
    // documents line last. With "2" or "0" it sends the summary alone yet still shows all nine
    // captions.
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
        // Each round sets the options and clears the received frames before its window opens, so
        // frames() holds this window's lines alone.
        setTabOptions(QStringLiteral("CaseSearchTabs"), QString::fromLatin1(c.value));
        (*server)->clearReceived();
        frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"), QStringLiteral("ACME-7"));
        ASSERT_TRUE(runToEnd(w));
        EXPECT_EQ(captions(w), c.strip);
        QStringList expected = c.sent;
        // The client code goes into the summary and Names lines only.
        expected[0] = wa(QStringLiteral("SUMMARY"), n).chopped(1) + QStringLiteral("^^CAC:ACME-7^^") + Sep;
        // A second expected frame exists only in the all-immediate round; the on-demand rounds
        // send the summary line alone.
        if (expected.size() > 1)
            expected[1] = wa(QStringLiteral("NAMES"), n).chopped(1) + QStringLiteral("^^CAC:ACME-7^^") + Sep;
        EXPECT_EQ(frames(), expected);
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
        // The title shows the number without its dashes, so "09-1-00123-4" becomes "091001234",
        // followed by the court name.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("091001234 -- King County Superior Court"));
        EXPECT_EQ(w->lblCaseTitle->text(), QStringLiteral("STATE OF WASHINGTON VS SMITH, JOHN"));
        EXPECT_EQ(w->lblCourtName->text(), QStringLiteral("King County Superior Court"));
        // Names is on demand in every round except the one with value "1".
        EXPECT_EQ(w->tab(CaseTabs::Names).OnDemand, QString::fromLatin1(c.value) != QLatin1String("1"));
        EXPECT_TRUE(folder.logLines().contains(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts.")));
        // SearchInProgress is cleared again once the window's run has ended.
        EXPECT_FALSE(SearchInProgress);
    }
}

TEST_F(CaseDetailsE2ETest, OregonAndIdahoStripsComeFromTheSummary)
{
    // SetUp does not copy the Idaho county list, so tests that touch Idaho copy it themselves.
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    const QString orN = QStringLiteral("091200031");
    const QString idN = QStringLiteral("CV-2009-0101");
    // Oregon lines join their fields with '@': "OREGON", the list of tab words, the number and the
    // court code, with a trailing '@'.
    const auto oregon = [&](const QString &list) {
        return QStringLiteral("OREGON@") + list + QLatin1Char('@') + orN + QStringLiteral("@LAN C@");
    };
    // Idaho lines: "IDSUP", the list of tab words, the number and the county, each followed by
    // Sep.
    const auto idaho = [&](const QString &list) {
        return QStringLiteral("IDSUP") + Sep + list + Sep + idN + Sep + QStringLiteral("Ada") + Sep;
    };
    for (const char *value : {"1", "2", "0"}) {
        SCOPED_TRACE(value);
        setTabOptions(QStringLiteral("OrCaseSearchTabs"), QString::fromLatin1(value));
        setTabOptions(QStringLiteral("IdCaseSearchTabs"), QString::fromLatin1(value));
        const bool all = QString::fromLatin1(value) == QLatin1String("1");

        (*server)->clearReceived();
        // A placeholder key at the head of the queue holds the Oregon window back, so its tabs can
        // be inspected before its turn. Leaving the key releases the window.
        QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
        frmCaseDetails *o = openCase(QStringLiteral("OR"), orN, QStringLiteral("Lane"));
        // Before its summary an Oregon case shows the eight Oregon tabs.
        ASSERT_TRUE(Waits::waitUntil([o] { return !o->TabsPending; }, 2000));
        EXPECT_EQ(o->TabNames.size(), 8);
        QueueForm().FIFO.leave(QStringLiteral("00000000000000000000"));
        ASSERT_TRUE(runToEnd(o));
        // After the summary the Oregon strip keeps six of the eight tabs. The first frame asks for
        // summary, names and docket in one line; with "1", each strip tab after Summary follows
        // with a line of its own.
        EXPECT_EQ(captions(o),
                  (QStringList{QStringLiteral("Summary"), QStringLiteral("Names"), QStringLiteral("Docket"),
                               QStringLiteral("Judgments"), QStringLiteral("Accounting"), QStringLiteral("Finance")}));
        QStringList expected{oregon(QStringLiteral("SUMMARY,NAMES,DOCKET,"))};
        if (all)
            expected << oregon(QStringLiteral("NAMES,")) << oregon(QStringLiteral("DOCKET,"))
                     << oregon(QStringLiteral("JUDGMENTS,")) << oregon(QStringLiteral("ACCOUNTING,"))
                     << oregon(QStringLiteral("FINANCE,"));
        EXPECT_EQ(frames(), expected);
        EXPECT_EQ(o->lblCourtName->text(), QStringLiteral("Oregon State - Lane County Circuit Court"));

        (*server)->clearReceived();
        // The Idaho window needs no placeholder because its strip is only checked after the run.
        // It shows four captions and sends the same one-line summary request, plus separate Names,
        // Docket and Charges lines with "1".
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
    // Bankruptcy windows get no county, and the state "WAWBK" shows up as the "WAW" field of each
    // BKRPT line.
    frmCaseDetails *w = openCase(QStringLiteral("WAWBK"), QStringLiteral("09-12345"), QString());
    ASSERT_TRUE(runToEnd(w));
    // chkBK is 1 for a bankruptcy window, whose strip follows the tab definitions in its summary
    // reply.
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

TEST_F(CaseDetailsE2ETest, TwoDocketRequestsInTheTabDefinitionsGiveOneDocketTab)
{
    // The script answers this summary with a TABDEF line naming Docket, Names and then Docket
    // again with an extra "ALL" field. The summary lines and "EOF~" follow.
    const QString n = QStringLiteral("09-12346");
    (*server)->script().add(QStringLiteral("BKRPT~SUMMARY~") + n + QLatin1Char('~'),
                            {QStringLiteral("TABDEF^RETRIEVECOMMAND=BKRPT~DOCKET~09-12346~WAW~^RETRIEVECOMMAND=BKRPT~"
                                            "NAMES~09-12346~WAW~^RETRIEVECOMMAND=BKRPT~DOCKET~09-12346~WAW~ALL~^"),
                             QStringLiteral("Case Number~09-12346~"), QStringLiteral("Case Title~ACME TWO LLC~"),
                             QStringLiteral("Chapter~11~"), QStringLiteral("Date Filed~6/1/2009~"),
                             QStringLiteral("EOF~")});
    frmCaseDetails *w = openCase(QStringLiteral("WAWBK"), n, QString());
    ASSERT_TRUE(runToEnd(w));
    // The strip follows the TABDEF order and holds one Docket tab. Only the first Docket command
    // is sent, so there are three frames in all: summary, Docket and Names.
    EXPECT_EQ(captions(w), (QStringList{QStringLiteral("Summary"), QStringLiteral("Docket"), QStringLiteral("Names")}));
    EXPECT_EQ(frames(),
              (QStringList{QStringLiteral("BKRPT~SUMMARY~09-12346~WAW~"), QStringLiteral("BKRPT~DOCKET~09-12346~WAW~"),
                           QStringLiteral("BKRPT~NAMES~09-12346~WAW~")}));
    EXPECT_TRUE(w->tab(CaseTabs::Docket).Complete);
}

// --- Header, summary and tab grids ---------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, HeaderAndSummaryOfEveryCourt)
{
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    // One row per court: what the header labels and window caption show after the run, and the
    // summary rows below the caption row.
    struct Court
    {
        const char *state;
        const char *number;
        const char *county;
        const char *caption; // the window caption
        const char *court, *title, *filed, *type;
        QList<QStringList> rows; // Summary rows 1, 2, ... (row 0 reads "Item", "Description")
    };
    // Washington captions are the bare number and court; the others read "Case Details (number) --
    // court". The bankruptcy court is empty, so that caption ends in "-- ".
    const Court courts[] = {
        {"WA",
         "09-1-00123-4",
         "King",
         "091001234 -- King County Superior Court",
         "King County Superior Court",
         "STATE OF WASHINGTON VS SMITH, JOHN",
         "1/5/2009",
         "Criminal",
         {words({"Cause:", "Theft in the third degree"}), words({"Status", "Active"}),
          words({"Judge", "HON. A. MADE-UP"})}},
        // An Oregon header names no case type, and its summary names none either.
        {"OR",
         "091200031",
         "Lane",
         "Case Details (091200031) -- Oregon State - Lane County Circuit Court",
         "Oregon State - Lane County Circuit Court",
         "DOE, JOHN VS ACME CO",
         "1/5/2009",
         "N/A",
         {words({"Court: ", "Lane County Circuit Court"}), words({"Case Number: ", "091200031"}),
          words({"Case Title: ", "DOE, JOHN VS ACME CO"}), words({"Cause: ", "Breach of contract"}),
          words({"Status: ", "Open"}), words({"Date Filed: ", "1/5/2009"})}},
        {"ID",
         "CV-2009-0101",
         "Ada",
         "Case Details (CV-2009-0101) -- Ada County District Court",
         "Ada County District Court",
         "DOE, JOHN VS ACME CO",
         "1/5/2009",
         "Civil",
         {words({"Court: ", "Ada County District Court"}), words({"Case Number: ", "CV-2009-0101"}),
          words({"Case Title: ", "DOE, JOHN VS ACME CO"}), words({"Case Type: ", "Civil"}), words({"Status: ", "Open"}),
          words({"Date Filed: ", "1/5/2009"})}},
        {"WAWBK",
         "09-12345",
         "",
         "Case Details (09-12345) -- ",
         "",
         "ACME HOLDINGS LLC (Chapter 7)",
         "6/1/2009",
         "",
         {words({"Case Number: ", "09-12345"}), words({"Case Title: ", "ACME HOLDINGS LLC"}), words({"Chapter: ", "7"}),
          words({"Date Filed: ", "6/1/2009"}), words({"Trustee: ", "R. ROE"})}},
    };
    for (const Court &c : courts) {
        SCOPED_TRACE(c.state);
        frmCaseDetails *w =
            openCase(QString::fromLatin1(c.state), QString::fromLatin1(c.number), QString::fromLatin1(c.county));
        ASSERT_TRUE(runToEnd(w));
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->lblCourtName->text(), QString::fromLatin1(c.court));
        EXPECT_EQ(w->lblCaseTitle->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(w->lblDateFiled->text(), QString::fromLatin1(c.filed));
        EXPECT_EQ(w->lblTopFrameCaseType->text(), QString::fromLatin1(c.type));
        const CaseGrid *g = w->GridSummary;
        EXPECT_EQ(rowOf(g, 0), words({"Item", "Description"}));
        // The summary holds exactly the expected rows plus the caption row.
        ASSERT_EQ(g->rows(), c.rows.size() + 1);
        for (int r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(rowOf(g, r + 1), c.rows.at(r)) << r + 1;
        // Item labels stand right-aligned against their descriptions.
        EXPECT_EQ(g->cellAlignment(1, 0), CaseGrid::RightTop);
        EXPECT_EQ(g->cellAlignment(1, 1), CaseGrid::LeftTop);
        // The TABDEF line of the bankruptcy summary shapes the strip but is kept out of the
        // responses list.
        EXPECT_FALSE(w->lboxResponses.join(QLatin1Char('\n')).contains(QLatin1String("TABDEF")));
    }
}

TEST_F(CaseDetailsE2ETest, EveryTabGridShowsItsCaptionRowAndRows)
{
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    // Every tab of the three courts is fetched at once, so each grid is filled during the run.
    for (const char *section : {"CaseSearchTabs", "OrCaseSearchTabs", "IdCaseSearchTabs"})
        setTabOptions(QString::fromLatin1(section), QStringLiteral("1"));
    const QStringList amounts = words({"Date", "Description", "Amount"});
    const QStringList docket = words({"Date", "Code", "Description"});
    const QStringList names = words({"Name", "Role", "Born"});
    struct Grid
    {
        CaseTabs::Tab tab;
        QStringList captions;
        QList<QStringList> rows; // from row 1
    };
    struct Court
    {
        const char *state;
        const char *number;
        const char *county;
        QList<Grid> grids;
    };
    // A Washington Docket cell keeps "<BR>" in its text, while the Oregon Docket splits such an
    // entry over rows of its own.
    const QString orderRow = QStringLiteral("Order of the court<BR>entered by the clerk");
    const Court courts[] = {
        {"WA",
         "09-1-00123-4",
         "King",
         {{CaseTabs::Names, names, {words({"SMITH, JOHN", "DEFENDANT", "6/10/1977"})}},
          // Docket and Accounting show the last reply line first.
          {CaseTabs::Docket, docket, {QStringList{"3/3/2009", "ORD", orderRow}}},
          {CaseTabs::Judgments, amounts, {words({"1/5/2009", "Judgments entry one", "100.00"})}},
          {CaseTabs::Charges, amounts, {words({"1/5/2009", "Charges entry one", "100.00"})}},
          {CaseTabs::Sentence, amounts, {words({"1/5/2009", "Sentence entry one", "100.00"})}},
          {CaseTabs::Accounting, amounts, {words({"2/9/2009", "Accounting entry two", "25.50"})}},
          {CaseTabs::Schedule, amounts, {words({"1/5/2009", "Schedule entry one", "100.00"})}},
          {CaseTabs::Documents,
           words({"Filed", "Type", "Pages", "Description"}),
           {words({"1/5/2009", "MOT", "2", "Document 1 of the case"}),
            words({"2/9/2009", "MOT", "3", "Document 2 of the case"}),
            words({"3/3/2009", "ORD", "1", "Order of the court (Unavail.)"})}}}},
        {"OR",
         "091200031",
         "Lane",
         {{CaseTabs::Names, names, {words({"DOE, JOHN", "PLAINTIFF", "3/27/1940"})}},
          // "<BR>" fields run down over rows of their own.
          {CaseTabs::Docket,
           docket,
           {words({"1/5/2009", "FIL", "Complaint filed in case 091200031"}),
            {},
            words({"3/3/2009", "ORD", "Order of the court"}),
            words({"", "", "entered by the clerk"})}},
          {CaseTabs::Judgments, amounts, {words({"1/5/2009", "Judgments entry one", "100.00"})}},
          {CaseTabs::Accounting, amounts, {words({"1/5/2009", "Accounting entry one", "100.00"})}},
          {CaseTabs::Finance, amounts, {words({"1/5/2009", "Finance entry one", "100.00"})}}}},
        {"ID",
         "CV-2009-0101",
         "Ada",
         {{CaseTabs::Names, names, {words({"DOE, JOHN", "PLAINTIFF", "3/27/1940"})}},
          {CaseTabs::Docket, docket, {words({"1/5/2009", "FIL", "Complaint filed in case CV-2009-0101"})}},
          {CaseTabs::Charges, amounts, {words({"1/5/2009", "Charges entry one", "100.00"})}}}},
        {"WAWBK",
         "09-12345",
         "",
         {{CaseTabs::Names,
           names,
           {words({"ACME HOLDINGS LLC", "Debtor", "6/1/2009"}), words({"100 MAIN ST", "", ""}),
            words({"SEATTLE WA", "", ""}), words({"R. ROE", "Trustee", "6/2/2009"})}},
          {CaseTabs::Docket, docket, {words({"6/1/2009", "FIL", "Complaint filed in case 09-12345"})}}}},
    };
    for (const Court &c : courts) {
        SCOPED_TRACE(c.state);
        frmCaseDetails *w =
            openCase(QString::fromLatin1(c.state), QString::fromLatin1(c.number), QString::fromLatin1(c.county));
        ASSERT_TRUE(runToEnd(w));
        // The log from the summary request onward is searched for each tab's "All Responses For …
        // were Received" line.
        const QStringList log = logFrom(QStringLiteral("Retrieving Summary .."));
        for (const Grid &g : c.grids) {
            SCOPED_TRACE(CaseTabs::info(g.tab).caption);
            const CaseGrid *grid = CaseDetailsE2ETest::grid(w, g.tab);
            EXPECT_TRUE(w->tab(g.tab).Complete);
            EXPECT_EQ(rowOf(grid, 0), g.captions);
            // At least the expected rows must be present; rows beyond them go unchecked. An empty
            // expected row is skipped, as the Oregon Docket's second row is.
            ASSERT_GE(grid->rows(), g.rows.size() + 1);
            for (int r = 0; r < g.rows.size(); ++r) {
                if (!g.rows.at(r).isEmpty())
                    EXPECT_EQ(rowOf(grid, r + 1), g.rows.at(r)) << r + 1;
            }
            const QString received = QStringLiteral("All Responses For ") +
                                     QString::fromLatin1(CaseTabs::info(g.tab).textWord) +
                                     QStringLiteral(" were Received: ");
            EXPECT_TRUE(
                std::any_of(log.begin(), log.end(), [&](const QString &line) { return line.startsWith(received); }));
            // Screen readers meet the grid by its name, as a table of exactly its cells.
            QAccessibleInterface *table = QAccessible::queryAccessibleInterface(const_cast<CaseGrid *>(grid));
            ASSERT_NE(table, nullptr);
            EXPECT_FALSE(table->text(QAccessible::Name).isEmpty());
            // One accessible child per cell, caption row included, so rows() * cols() children.
            EXPECT_EQ(table->childCount(), grid->rows() * grid->cols());
        }
        // Every control in view has a name a screen reader can say.
        w->show();
        const QStringList unnamed = unnamedControls(w);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("; ")).toStdString();
        // The first column of the Idaho charges stands right-aligned.
        EXPECT_EQ(w->GridCharges->cellAlignment(1, 0),
                  QLatin1String(c.state) == QLatin1String("ID") ? CaseGrid::RightTop : CaseGrid::LeftTop);
    }
}

// A Docket or Documents reply that piled up whole before the window came to read it is read in
// stretches: the event loop runs while its lines are still buffered, each turn finds the log
// written up to the last line read (also where the line before the turn was one the window
// passes over, such as "SEARCHING"), and the grid shows every row as a reply read at once shows
// it.
TEST_F(CaseDetailsE2ETest, ATabReplyThatPiledUpIsReadInStretches)
{
    // Restores the default stretch on every exit from the test, including an ASSERT that returns
    // early, so later tests are not read with a zero stretch.
    struct StretchBack
    {
        ~StretchBack() { SetReadStretchMs(DefaultReadStretchMs); }
    } stretchBack;
    // The zero stretch holds for both rounds.
    SetReadStretchMs(0);
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    for (const bool documents : {false, true}) {
        SCOPED_TRACE(documents ? "Documents" : "Docket");
        // Fewer documents, with their "SEARCHING" lines, keep the log below the size at which
        // it starts afresh.
        const int entries = documents ? 300 : 1500;
        // A case number of its own for each, so that each window is a case of its own.
        const QString n = documents ? QStringLiteral("09-9-00322-1") : QStringLiteral("09-9-00321-1");
        // One scripted rule per round; its prefix is this window's Docket or documents request.
        ScriptRule rule;
        rule.prefix = documents ? QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep +
                                      QStringLiteral("King") + Sep + n + Sep
                                : wa(QStringLiteral("DOCKET"), n);
        if (documents) {
            // A Documents reply starts with its layout lines (alignment, breakers, column
            // definitions, tab name) before the rows.
            rule.reply.lines = QStringList{QStringLiteral("SEARCHING~King"), QStringLiteral("COLALIGNMENT~L~L~L~L~"),
                                           QStringLiteral("BREAKERS~"),
                                           QStringLiteral("COLDEF~Filed~Type~Pages~Description~15~15~10~60~"),
                                           QStringLiteral("TABNAME~Documents~")};
            // The window passes over the "SEARCHING" lines between the rows: runs of one to
            // seventeen, so that a turn falls after one of them somewhere.
            for (int i = 1; i <= entries; ++i) {
                rule.reply.lines << QStringLiteral("1/5/2009~MOT~2~Document %1 of the case~").arg(i);
                // (i * 7) % 18 puts 0 to 17 "SEARCHING" lines after row i: row 1 gets 7, row 2
                // gets 14 and row 3 gets 3. Since 7 and 18 share no factor, every count from 0 to
                // 17 occurs in each run of 18 rows.
                for (int k = 0; k < (i * 7) % 18; ++k)
                    rule.reply.lines << QStringLiteral("SEARCHING~King");
            }
        } else {
            // The Docket reply has a single GRIDDEF line before its rows.
            rule.reply.lines = QStringList{QStringLiteral("SEARCHING~King"),
                                           QStringLiteral("GRIDDEF~Date~Code~Description~20~30~50~")};
            for (int i = 1; i <= entries; ++i)
                rule.reply.lines << QStringLiteral("1/5/2009~MOT~Docket entry %1 of the case~").arg(i);
        }
        rule.reply.lines << QStringLiteral("EOF~");
        // The rule is served through PiledUpReply. Its piledUp() and turns are what the checks
        // below read about buffering and where the event loop took its turns.
        PiledUpReply pile(server->server(), rule);
        frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
        ASSERT_TRUE(runToEnd(w, 20000));
        EXPECT_TRUE(pile.piledUp());
        // At least two turns show the read was split into stretches. The last turn coming before
        // the final frame shows the loop ran while lines were still unread.
        ASSERT_GE(pile.turns.framesAtTurns().size(), 2);
        EXPECT_LT(pile.turns.framesAtTurns().constLast(), pile.turns.frames());
        // Compared as a string against "" so that a failure prints every misplaced line.
        EXPECT_EQ(pile.turns
                      .misplaced(folder.logLines(), QStringLiteral("SendReq: ") + rule.prefix,
                                 QStringLiteral("Current Response: --> "))
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  "");
        if (documents) {
            EXPECT_TRUE(w->tab(CaseTabs::Documents).Complete);
            ASSERT_EQ(w->GridDocuments->rows(), entries + 1);
            // Documents keep reply order, so row r holds document r; the first and last rows are
            // checked.
            for (const int row : {1, entries})
                EXPECT_TRUE(w->GridDocuments->textMatrix(row, 3).startsWith(
                    QStringLiteral("Document %1 of the case").arg(row)));
        } else {
            EXPECT_TRUE(w->tab(CaseTabs::Docket).Complete);
            // The Docket shows the last reply line first.
            ASSERT_EQ(w->GridDocket->rows(), entries + 1);
            // The Docket reverses the reply, so row r holds entry entries + 1 - r. With 1500
            // entries, row 1 shows entry 1500 and row 1500 shows entry 1.
            for (const int row : {1, 2, entries / 2, entries})
                EXPECT_EQ(rowOf(w->GridDocket, row),
                          (QStringList{"1/5/2009", "MOT",
                                       QStringLiteral("Docket entry %1 of the case").arg(entries + 1 - row)}));
        }
        // Closing and pumping for 20 ms lets the window go before the next round opens its own.
        w->close();
        Waits::pumpFor(20);
    }
}

// A Documents reply with lines the grid cannot take (blank lines, a line short of fields) between
// its rows: the log holds every reply line in its order, each such line followed by its error.
TEST_F(CaseDetailsE2ETest, ADocumentLineTheGridCannotTakeIsLoggedAfterTheLineItself)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    const QString n = QStringLiteral("09-9-00324-1");
    const QString request =
        QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep + QStringLiteral("King") + Sep + n + Sep;
    const QStringList reply{QStringLiteral("SEARCHING~King"),
                            QStringLiteral("COLALIGNMENT~L~L~L~L~"),
                            QStringLiteral("BREAKERS~"),
                            QStringLiteral("COLDEF~Filed~Type~Pages~Description~15~15~10~60~"),
                            QStringLiteral("TABNAME~Documents~"),
                            QStringLiteral("1/5/2009~MOT~2~Document 1~"),
                            QStringLiteral(" "),
                            QStringLiteral("1/6/2009~ORD~1~Document 2~"),
                            QStringLiteral("1/7/2009~MOT~"),
                            QStringLiteral("   "),
                            QStringLiteral("1/8/2009~ORD~3~Document 3~"),
                            QStringLiteral("EOF~")};
    (*server)->script().add(request, reply);
    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));

    // The error logged after each line the Documents grid cannot take.
    const QString error = QStringLiteral(
        "Error *** frmCaseDetails::GridDocumentsAddResponse(): Error: the line has fewer fields than the grid has "
        "columns");
    QStringList expected{QStringLiteral("SendReq: ") + request};
    // Every reply line is logged in order. Blank or whitespace-only lines and "1/7/2009~MOT~",
    // with two fields of four, are each followed by the error.
    for (const QString &line : reply) {
        expected << QStringLiteral("Current Response: --> ") + line;
        if (line.trimmed().isEmpty() || line == QLatin1String("1/7/2009~MOT~"))
            expected << error;
    }
    // The closing line carries the request trimmed.
    expected << QStringLiteral("All Responses For Document were Received: ") + request.trimmed();
    // Only the first expected.size() lines from the request on are compared, so later log lines do
    // not matter.
    EXPECT_EQ(logFrom(QStringLiteral("SendReq: ") + request).mid(0, expected.size()), expected);
    EXPECT_TRUE(w->tab(CaseTabs::Documents).Complete);
    // The last row still arrives after the bad lines, with its description marked "(Unavail.)".
    EXPECT_EQ(w->GridDocuments->textMatrix(w->GridDocuments->rows() - 1, 3), QStringLiteral("Document 3 (Unavail.)"));
}

TEST_F(CaseDetailsE2ETest, TabsWithoutRowsShowTheirNoDataTextAndLogLine)
{
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    for (const char *section : {"CaseSearchTabs", "OrCaseSearchTabs", "IdCaseSearchTabs"})
        setTabOptions(QString::fromLatin1(section), QStringLiteral("1"));
    struct NoData
    {
        CaseTabs::Tab tab;
        const char *message; // nullptr: the caption row alone, no message
        const char *log;
    };
    struct Court
    {
        const char *state;
        const char *number;
        const char *county;
        QList<NoData> tabs;
    };
    const Court courts[] = {
        // Washington tabs answer without any line.
        {"WA",
         "09-1-00600-1",
         "King",
         {{CaseTabs::Names, "No Names Were Found For This Case.", "NO Responses for this Names request: "},
          {CaseTabs::Docket, "No Docket Information Found For This Case.", "NO Responses for this Docket request: "},
          {CaseTabs::Judgments, "No Judgments Were Found For This Case.", "NO Responses for this Judgments request: "},
          {CaseTabs::Charges, "No Charges Were Found For This Case.", "NO Responses for this Charges request: "},
          {CaseTabs::Sentence, "No Sentence Information Found For This Case.",
           "NO Responses Were Found for This Sentence Request: "},
          {CaseTabs::Accounting, "No Accounting Information Found For This Case.",
           "No Responses for this Accounting request: "},
          {CaseTabs::Schedule, "No Schedule Information Found For This Case.",
           "No Responses for this Schedule request: "},
          {CaseTabs::Documents, "No Document Images Available For This Case.",
           "No Document Images Found For This Particular Case: "}}},
        // Oregon, Idaho and bankruptcy tabs answer with their four layout lines alone.
        {"OR",
         "091200600",
         "Lane",
         {{CaseTabs::Names, "No Names Information Found For This Case.",
           "NO Responses Were Found for This Names Request: "},
          {CaseTabs::Docket, "No Docket Information Found For This Case.", "NO Responses for this Docket request: "},
          {CaseTabs::Judgments, "No Judgments Were Found For This Case.", "NO Responses for this Judgments request: "},
          {CaseTabs::Charges, "No Charges Were Found For This Case.", "NO Responses for this Charges request: "},
          {CaseTabs::Sentence, "No Sentence Information Found For This Case.",
           "NO Responses Were Found for This Sentence Request: "},
          // One line is enough for these: the caption row shows, without rows or message.
          {CaseTabs::Accounting, nullptr, "NO Responses for this Oregon Accounting request: "},
          {CaseTabs::Finance, nullptr, "NO Responses for this Oregon Finance request: "}}},
        {"ID",
         "CV-2009-0600",
         "Ada",
         {{CaseTabs::Names, "No Names Information Found For This Case.",
           "NO Responses Were Found for This Names Request: "},
          {CaseTabs::Docket, "No Docket Information Found For This Case.", "NO Responses for this Docket request: "},
          {CaseTabs::Judgments, "No Judgments Were Found For This Case.", "NO Responses for this Judgments request: "},
          {CaseTabs::Charges, "No Charges Were Found For This Case.", "NO Responses for this Charges request: "}}},
        {"WAWBK",
         "09-60000",
         "",
         {{CaseTabs::Names, "No Names Information Found For This Case.",
           "NO Responses Were Found for This Names Request: "},
          {CaseTabs::Docket, "No Docket Information Found For This Case.", "NO Responses for this Docket request: "}}},
    };
    for (const Court &c : courts) {
        SCOPED_TRACE(c.state);
        // Log lines accumulate across courts, and several texts are shared between courts. Each is
        // therefore counted before its window runs, and the growth is compared.
        QMap<QString, qsizetype> before;
        for (const NoData &t : c.tabs)
            before[QString::fromLatin1(t.log)] = logCount(QString::fromLatin1(t.log));
        frmCaseDetails *w =
            openCase(QString::fromLatin1(c.state), QString::fromLatin1(c.number), QString::fromLatin1(c.county));
        ASSERT_TRUE(runToEnd(w));
        for (const NoData &t : c.tabs) {
            SCOPED_TRACE(CaseTabs::info(t.tab).caption);
            const CaseGrid *g = grid(w, t.tab);
            const QString log = QString::fromLatin1(t.log);
            EXPECT_TRUE(w->tab(t.tab).Complete);
            EXPECT_FALSE(w->tab(t.tab).Incomplete);
            // Tabs answered by their layout lines alone keep just their caption row and add no log
            // line.
            if (t.message == nullptr) {
                EXPECT_EQ(rowOf(g, 0), words({"Date", "Description", "Amount"}));
                EXPECT_EQ(g->rows(), 1);
                EXPECT_EQ(logCount(log), before.value(log));
                continue;
            }
            // One column as wide as the grid, an empty caption row and the message in row 1.
            EXPECT_EQ(g->cols(), 1);
            EXPECT_EQ(g->rows(), 2);
            EXPECT_EQ(g->textMatrix(0, 0), QString());
            EXPECT_EQ(g->textMatrix(1, 0), QString::fromLatin1(t.message));
            // The message column spans the grid, with one unit of slack for converting gridWidth()
            // to int.
            EXPECT_GE(g->colWidth(0), static_cast<int>(g->gridWidth()) - 1);
            EXPECT_GT(logCount(log), before.value(log));
        }
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
    }
}

TEST_F(CaseDetailsE2ETest, ABankruptcyNumberOfSeveralCasesListsThemAll)
{
    // A bankruptcy number that matches several cases lists them in the summary instead of showing
    // one case.
    frmCaseDetails *w = openCase(QStringLiteral("WAWBK"), QStringLiteral("09-55555"), QString());
    ASSERT_TRUE(runToEnd(w));
    const CaseGrid *g = w->GridSummary;
    EXPECT_EQ(rowOf(g, 0), words({"Case#", "Type", "Title"}));
    // The caption row plus five cases. List1 holds one entry per case, each a numbered
    // RETRIEVECOMMAND for that case's summary. chkBKYass is 1, and the strip stays at Summary.
    ASSERT_EQ(g->rows(), 6);
    EXPECT_EQ(rowOf(g, 1), words({"09-55555-1", "CH 7", "ACME HOLDINGS 1 LLC"}));
    EXPECT_EQ(rowOf(g, 4), words({"09-55555-4", "CH 13", "ACME HOLDINGS 4 LLC"}));
    ASSERT_EQ(w->List1.size(), 5);
    EXPECT_EQ(w->List1.at(1), QStringLiteral("2^RETRIEVECOMMAND=BKRPT~SUMMARY~09-55555-2~WAW~^"));
    EXPECT_EQ(w->chkBKYass, 1);
    EXPECT_EQ(w->lblCaseTitle->text(), QStringLiteral("Multiple Matching Cases Found for the Number Entered"));
    EXPECT_EQ(w->Label1[2]->text(),
              QStringLiteral("Multiple Cases Found for Number Entered. Double-Click on a Case# to Retrieve Details."));
    EXPECT_EQ(w->lblDateFiled->text(), QStringLiteral("N/A"));
    EXPECT_EQ(w->TabStrip1->count(), 1);
}

TEST_F(CaseDetailsE2ETest, RowHeightsFitWrappedTextAndNeverShrink)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-1-00123-4"), QStringLiteral("King"));
    // A fixed window size before the run fixes the column widths from which wrapped lines are
    // counted.
    w->resize(800, 600);
    ASSERT_TRUE(runToEnd(w));
    CaseGrid *g = w->GridDocket;
    // Row 2 holds the long motion entry, row 3 the one-line complaint.
    const QString entry = g->textMatrix(2, 2);
    ASSERT_TRUE(entry.startsWith(QLatin1String("Motion for summary judgment")));
    // At the column's width the motion text needs at least two lines.
    const int lines = g->wrappedLineCount(entry, g->colWidth(2));
    ASSERT_GE(lines, 2);
    const double lineHeight = QFontMetricsF(g->font()).lineSpacing();
    // The row is at least as tall as its lines at the font's line spacing, truncated to int.
    EXPECT_GE(g->rowHeightOf(2), static_cast<int>(lines * lineHeight));
    // The one-line complaint keeps a one-line row; the motion's row is taller by its extra lines.
    ASSERT_EQ(g->wrappedLineCount(g->textMatrix(3, 2), g->colWidth(2)), 1);
    // One unit of slack allows for rounding of the fractional line spacing.
    EXPECT_GE(g->rowHeightOf(2) - g->rowHeightOf(3), static_cast<int>((lines - 1) * lineHeight) - 1);
    // Wider columns need fewer lines, yet a second fit keeps every row as tall as it was.
    QList<int> heights;
    // Every row height is recorded before the refit.
    for (int r = 0; r < g->rows(); ++r)
        heights << g->rowHeightOf(r);
    // Tripling the Description width lets the motion wrap into fewer lines, yet the refit keeps
    // every row height as it was.
    g->setColWidth(2, g->colWidth(2) * 3);
    g->fitRowHeights();
    for (int r = 0; r < g->rows(); ++r)
        EXPECT_EQ(g->rowHeightOf(r), heights.at(r)) << r;
}

TEST_F(CaseDetailsE2ETest, TabsArePausedAndEachLineWaitsForThePreviousReply)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    // Every reply comes late: a line sent before the previous reply ended would arrive early.
    QMutex mutex;
    // The handler writes arrival times and the test reads them afterwards; both sides hold the
    // mutex.
    QList<qint64> at;
    QElapsedTimer clock;
    clock.start();
    ScriptRule slow;
    slow.prefix = QStringLiteral("WASUP");
    // Each Washington reply is held for 40 ms.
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
    // Consecutive arrivals must be at least 40 + 150 - 5 = 185 ms apart: the 40 ms reply delay, a
    // 150 ms pause before the next line, and 5 ms of slack for timer jitter.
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
        // The arbitration prompt is answered by clicking its first button for yes or its second
        // for no.
        Prompts::answerDialog([yes](QDialog *d) {
            auto *prompt = static_cast<frmArbPrompt *>(d);
            yes ? prompt->Command1_Click() : prompt->Command2_Click();
            return 1;
        });
        frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
        ASSERT_TRUE(runToEnd(w));
        const QString word = yes ? QStringLiteral(" ARBITRATION") : QStringLiteral(" NOARBITRATION");
        const auto with = [&](const QString &line) { return line.chopped(2) + word + Sep + Sep; };
        // The summary is sent twice: first without the word, then after the answer with "
        // ARBITRATION" or " NOARBITRATION" before the empty last field. Names and Docket carry the
        // word too, but the documents line never does.
        EXPECT_EQ(frames(), (QStringList{wa(QStringLiteral("SUMMARY"), n), with(wa(QStringLiteral("SUMMARY"), n)),
                                         with(wa(QStringLiteral("NAMES"), n)), with(wa(QStringLiteral("DOCKET"), n)),
                                         QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep +
                                             QStringLiteral("King") + Sep + n + Sep}));
        // The window stores 1 for yes and 2 for no, and the global ArbitrationChoice is false
        // again after the run.
        EXPECT_EQ(w->ArbitrationAnswer, yes ? 1 : 2);
        EXPECT_FALSE(ArbitrationChoice);
        // The word also enters the court name, and a yes names an arbitration court in place of
        // the superior court.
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
    // The Names tab of an on-demand case shows the on-demand frame. Clearing every box and ticking
    // Names alone sends that single line, carrying the answer given during the first run.
    w->ActivateTab(QStringLiteral("Names"));
    EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
    w->cmdClearAll_Click();
    w->chkTab[CaseTabs::Names]->setChecked(true);
    w->cmdSearchNow_Click();
    ASSERT_TRUE(runToEnd(w));
    // The word appears exactly once in the sent line.
    EXPECT_EQ(frames(),
              QStringList{wa(QStringLiteral("NAMES"), n).chopped(2) + QStringLiteral(" ARBITRATION") + Sep + Sep});
    // After the run the tab shows its grid frame again, the status reads complete and Search Now
    // is enabled.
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
    // Activating by "&DOCKET", with a mnemonic and capitals, still reaches the Docket tab.
    w->ActivateTab(QStringLiteral("&DOCKET"));
    EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
    // Summary is retrieved: its box is off; Charges, Sentence and Finance are not on a civil strip.
    EXPECT_FALSE(w->chkTab[CaseTabs::Summary]->isEnabled());
    EXPECT_FALSE(w->chkTab[CaseTabs::Charges]->isEnabled());
    EXPECT_TRUE(w->chkTab[CaseTabs::Documents]->isChecked());
    // Unticking Schedule leaves it out of the run, and it stays on demand.
    w->chkTab[CaseTabs::Schedule]->setChecked(false);
    (*server)->clearReceived();
    w->cmdSearchNow_Click();
    // While the run is pending, Search Now is disabled.
    EXPECT_FALSE(w->cmdSearchNow->isEnabled());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Pending .."));
    ASSERT_TRUE(runToEnd(w));
    // The lines follow the box order: Names, Docket, Judgments, Accounting, then documents. They
    // skip the retrieved Summary, the unticked Schedule and the tabs a civil strip lacks.
    EXPECT_EQ(frames(), (QStringList{wa(QStringLiteral("NAMES"), n), wa(QStringLiteral("DOCKET"), n),
                                     wa(QStringLiteral("JUDGMENTS"), n), wa(QStringLiteral("ACCOUNTING"), n),
                                     QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep +
                                         QStringLiteral("King") + Sep + n + Sep}));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("NORMAL EXIT - from Process On Demand Search Reqeusts.")));
    // The Docket grid shows the last reply line first.
    EXPECT_EQ(w->GridDocket->textMatrix(0, 0), QStringLiteral("Date"));
    // Row 1 holds the last reply line, with its "<BR>" kept in the text.
    EXPECT_EQ(w->GridDocket->textMatrix(1, 2), QStringLiteral("Order of the court<BR>entered by the clerk"));
    EXPECT_TRUE(w->tab(CaseTabs::Schedule).OnDemand);
}

TEST_F(CaseDetailsE2ETest, AnIncompleteTabAsksToRetry)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    // This case number leaves the Names tab incomplete and turns the status red.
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

    // The question offers "Don't show me this again during this session", unticked; ticking it
    // does not stop the next incomplete tab from asking.
    Prompts::answerDialog([](QDialog *d) {
        auto *prompt = static_cast<frmOnDemand *>(d);
        EXPECT_NE(prompt->Check1, nullptr);
        // The EXPECT above does not leave the lambda, so a null Check1 returns here before it
        // would be dereferenced.
        if (prompt->Check1 == nullptr)
            return 0;
        EXPECT_EQ(prompt->Check1->text(), QStringLiteral("Don't show me this again during this session"));
        EXPECT_FALSE(prompt->Check1->isChecked());
        EXPECT_TRUE(prompt->Check1->isEnabled());
        prompt->Check1->setChecked(true);
        // Ticking the box and answering with the second button declines the retry.
        prompt->Command2_Click();
        return 0;
    });
    // After the No, the tab stays off demand and shows its grid with the review warning. After a
    // Yes, the same tab switches to the on-demand frame with its box ticked. The count of two
    // prompts shows the ticked box did not silence the second question.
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

TEST_F(CaseDetailsE2ETest, TabsWithoutTheirReplyEndIncompleteWithTheirTexts)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    const QString n = QStringLiteral("09-9-00321-1"); // a judgment: Summary, Names, Docket, Documents
    const QString docs =
        QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep + QStringLiteral("King") + Sep + n + Sep;
    // The Docket and the documents list are never answered.
    for (const QString &prefix : {wa(QStringLiteral("DOCKET"), n), docs}) {
        // Silent rules take these requests and never answer, so both tabs run into their time-out.
        ScriptRule silent;
        silent.prefix = prefix;
        silent.reply.silent = true;
        (*server)->script().add(silent);
    }
    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    // The tab texts stand until the next tab starts: collect every text the two lines show.
    QStringList shown;
    // The labels change when the next tab starts, so a 5 ms timer samples both and keeps each
    // distinct text it sees.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const QLabel *label : {w->lblStatus, w->lblWarning}) {
            if (!shown.contains(label->text()))
                shown << label->text();
        }
    });
    watch.start();
    // 20 s leaves room for two time-outs in a row.
    ASSERT_TRUE(runToEnd(w, 20000));
    watch.stop();

    const QString timedOut = QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.");
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Docket Search Incomplete. Request: ") + wa(QStringLiteral("DOCKET"), n)));
    EXPECT_TRUE(log.contains(QStringLiteral("Docket Search Result Was: ") + timedOut));
    // A reply that does not come is no lost connection.
    EXPECT_FALSE(log.contains(QStringLiteral("Docket Search: Connection to the Vellamor Server Lost While Waiting for "
                                             "the Reply. Request: ") +
                              wa(QStringLiteral("DOCKET"), n)));
    EXPECT_TRUE(shown.contains(QStringLiteral("Docket Incomplete ..")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Docket Information Incomplete! Click Tab to Retry.")));
    EXPECT_TRUE(w->tab(CaseTabs::Docket).Incomplete);
    // A timed-out tab becomes incomplete and is offered on demand.
    EXPECT_TRUE(w->tab(CaseTabs::Docket).OnDemand);
    EXPECT_FALSE(w->tab(CaseTabs::Docket).Complete);
    // Nothing stored: the Docket grid says so.
    EXPECT_EQ(w->GridDocket->textMatrix(1, 0), QStringLiteral("No Docket Information Found For This Case."));

    EXPECT_TRUE(log.contains(QStringLiteral("Document Search Incomplete. Request: ") + docs));
    EXPECT_TRUE(log.contains(QStringLiteral("Document Search Result Was: ") + timedOut));
    // The last tab: the run's end replaces its status at once and keeps its warning.
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Document Info Incomplete! Click Tab to Retry."));
    EXPECT_TRUE(w->tab(CaseTabs::Documents).Incomplete);
    EXPECT_FALSE(w->tab(CaseTabs::Documents).Complete);
    // The time-out rebuilds the grid from what was stored: nothing, so the message form.
    EXPECT_EQ(w->GridDocuments->textMatrix(1, 0), QStringLiteral("No Document Images Available For This Case."));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
}

TEST_F(CaseDetailsE2ETest, RepliesThatCannotBeReadEndIncompleteAndAreLogged)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    // A Docket row short of a field, and a summary without its header lines.
    const QString n = QStringLiteral("09-9-00322-1");
    (*server)->script().add(wa(QStringLiteral("DOCKET"), n), {QStringLiteral("GRIDDEF~Date~Code~Description~20~20~60~"),
                                                              QStringLiteral("1/5/2009~FIL~Complaint~"),
                                                              QStringLiteral("2/9/2009~MOT"), QStringLiteral("EOF~")});
    // A second case whose summary brings only two header lines.
    const QString m = QStringLiteral("09-9-00323-1");
    (*server)->script().add(wa(QStringLiteral("SUMMARY"), m),
                            {QStringLiteral("Case Number~") + m + QLatin1Char('~'),
                             QStringLiteral("Court~King County Superior Court~"), QStringLiteral("EOF~")});

    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    // "2/9/2009~MOT" is the last Docket line sent. With the Docket shown last line first, it
    // becomes grid row 1, the row the logged problem names.
    const QString problem = QStringLiteral("row 1 has fewer fields than the grid has columns");
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Docket Reply Could Not Be Read: ") + problem));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Docket Search Result Was: ") + problem));
    EXPECT_TRUE(w->tab(CaseTabs::Docket).Incomplete);
    EXPECT_TRUE(w->tab(CaseTabs::Docket).OnDemand);
    // What could be read is shown; the missing cell stays empty.
    EXPECT_EQ(rowOf(w->GridDocket, 1), words({"2/9/2009", "MOT", ""}));
    EXPECT_EQ(rowOf(w->GridDocket, 2), words({"1/5/2009", "FIL", "Complaint"}));
    // The loop goes on with the next tab.
    EXPECT_TRUE(w->tab(CaseTabs::Documents).Complete);

    frmCaseDetails *s = openCase(QStringLiteral("WA"), m, QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(s));
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Summary Reply Could Not Be Read: a Washington summary needs four header lines, it has 2")));
    EXPECT_TRUE(s->tab(CaseTabs::Summary).Incomplete);
    // A summary that cannot be read leaves the strip at Summary alone, asks for a new search and
    // falls back to a county-wide court name.
    EXPECT_EQ(s->TabStrip1->count(), 1);
    EXPECT_EQ(s->lblWarning->text(), QStringLiteral("Summary Information Incomplete! Please Retry Search."));
    EXPECT_EQ(s->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
}

TEST_F(CaseDetailsE2ETest, SearchNowAsksForLoginDisclaimerAndRefusesWhileQueued)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("0"));
    // The placeholder holds the window in the queue until the key is removed.
    QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    ASSERT_TRUE(Waits::waitUntil([w] { return w->QueueBuilt; }, 2000));
    // Still waiting for its first turn: the window keeps its one key.
    const QString key = w->txtMasterKey;
    // Search Now while the window is still queued adds no second key.
    w->cmdSearchNow_Click();
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{QStringLiteral("00000000000000000000"), key}));
    QueueForm().FIFO.leave(QStringLiteral("00000000000000000000"));
    ASSERT_TRUE(runToEnd(w));

    // Logged out: a No leaves a tab warning where it was, a Yes empties the line before the login.
    LoggedIn = false;
    const QString tabWarning = QStringLiteral("Names Information Incomplete! Click Tab to Review.");
    w->lblWarning->setText(tabWarning);
    w->lblWarning->setVisible(true);
    Prompts::answerButton(Prompts::No);
    w->cmdSearchNow_Click();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_EQ(w->lblWarning->text(), tabWarning);
    EXPECT_TRUE(w->lblWarning->isVisible());
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    int logins = 0;
    // The login dialog is replaced by a counter, so the Yes path can be seen opening it once; the
    // services are reset right after.
    Program::installWindowHost();
    Program::services().showLoginDialog = [&logins] { ++logins; };
    Prompts::answerButton(Prompts::Yes);
    w->cmdSearchNow_Click();
    Program::resetServices();
    EXPECT_EQ(logins, 1);
    // Yes empties the warning text but leaves the label visible, and still queues nothing.
    EXPECT_TRUE(w->lblWarning->text().isEmpty());
    EXPECT_TRUE(w->lblWarning->isVisible());
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());

    LoggedIn = true;
    // With the disclaimer not yet accepted, a No on its prompt queues nothing, and a Yes queues
    // the window's key and lets it run.
    WaDisclaimerAccepted = false;
    Prompts::answerButton(Prompts::No);
    w->cmdSearchNow_Click();
    // This is the test's third prompt.
    EXPECT_EQ(Prompts::asked().at(2).title, QStringLiteral("Washington State Courts"));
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
    // Only Docket replies are held, for 300 ms, so the stop lands while the Docket request is out.
    slow.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("DOCKET") + Sep;
    slow.reply.handler = [](const QString &request) { return CaseRecords::reply(request); };
    slow.reply.delayMs = 300;
    (*server)->script().add(slow);
    const QString n = QStringLiteral("09-1-00123-4");
    frmCaseDetails *w = openCase(QStringLiteral("WA"), n, QStringLiteral("King"));
    // when() clicks Stop once the Docket line has reached the server.
    when([this] { return frames().contains(wa(QStringLiteral("DOCKET"), QStringLiteral("09-1-00123-4"))); },
         [w] { w->cmdStopSearching->click(); });
    ASSERT_TRUE(runToEnd(w));
    // After the summary and Names frames come the Docket line and then STOP. The Docket in flight
    // is still read to completion, while Judgments is left on demand.
    EXPECT_EQ(frames().mid(2), (QStringList{wa(QStringLiteral("DOCKET"), n), QStringLiteral("STOP") + Sep}));
    EXPECT_TRUE(w->tab(CaseTabs::Docket).Complete);
    EXPECT_TRUE(w->tab(CaseTabs::Judgments).OnDemand);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped by User .."));
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Warning: Some results may NOT have been retrieved .."));
    EXPECT_TRUE(w->StoppedByUser);
    // The line after the stop notice is the loop's exit line.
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
    // An Idaho bankruptcy window with a Washington window queued behind it; the bankruptcy summary
    // is held for 300 ms.
    frmCaseDetails *bk = openCase(QStringLiteral("IDBK"), QStringLiteral("09-12345"), QString());
    frmCaseDetails *waiting = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    // Stop is clicked once the first frame has arrived. A bankruptcy stop goes out as
    // "BKRPT~STOP~".
    when([this] { return !frames().isEmpty(); }, [bk] { bk->cmdStopSearching->click(); });
    ASSERT_TRUE(Waits::waitUntil([this] { return frames().size() >= 2; }, 5000));
    EXPECT_EQ(frames().at(1), QStringLiteral("BKRPT~STOP~"));
    // The waiting window gives up its place without sending anything.
    waiting->Timer1.stop();
    waiting->cmdStopSearching->click();
    EXPECT_FALSE(RequestTurn::isQueued(waiting->txtMasterKey));
    EXPECT_EQ(waiting->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    ASSERT_TRUE(runToEnd(bk));
    // Still two frames, because the waiting window sent nothing.
    EXPECT_EQ(frames().size(), 2);
    EXPECT_TRUE(bk->tab(CaseTabs::Summary).Complete);
}

TEST_F(CaseDetailsE2ETest, LogoutWhileWaitingDropsTheKeyAndOffersEveryTab)
{
    // The placeholder keeps the window waiting, and StopAllSearches is raised while it waits.
    QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    ASSERT_TRUE(Waits::waitUntil([w] { return w->QueueBuilt; }, 2000));
    StopAllSearches = true;
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details.")));
    // Only the placeholder key stays: the window's own key is gone, and every tab is offered on
    // demand.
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
    // An invalid number and the bankruptcy not-found put their message in caption row 0; the
    // others use row 1.
    const Row rows[] = {
        {"WA", "09-2-00404-1", "King", 0, "~09-2-00404-1 is not a valid case number for King County~",
         "Search Complete - Case Number Invalid"},
        {"WA", "09-2-00888-1", "King", 1, "This Court Is Currently Unavailable, Please Try Later", "Search Complete"},
        {"OR", "091200404", "Lane", 1, "This case was not located.", "Search Complete"},
        {"ID", "CV-2009-0404", "Ada", 1, "This case was not located.", "Search Complete"},
        {"ID", "CV-2009-0888", "Ada", 1, "This Court Is Currently Unavailable, Please Try Later", "Search Complete"},
        // An Oregon court that is not available ends the summary incomplete with its own text.
        {"OR", "091200888", "Lane", 1, "Search Incomplete. Oregon Courts Are Currently Unavailable.",
         "Search Warnings - See Summary"},
        {"WAWBK", "09-99404", "", 0, "This case was not located.", "Search Complete"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        (*server)->clearReceived();
        frmCaseDetails *w =
            openCase(QString::fromLatin1(r.state), QString::fromLatin1(r.number), QString::fromLatin1(r.county));
        ASSERT_TRUE(runToEnd(w));
        // Only the summary line is sent, and the strip is cut to Summary.
        EXPECT_EQ(frames().size(), 1);
        EXPECT_EQ(w->TabStrip1->count(), 1);
        EXPECT_EQ(w->GridSummary->textMatrix(r.row, 0), QString::fromLatin1(r.cell));
        EXPECT_EQ(w->lblStatus->text(), QString::fromLatin1(r.status));
    }
}

TEST_F(CaseDetailsE2ETest, ALostCourtConnectionEndsBeforeAnyTab)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    // For this number only the summary frame is sent, and the run ends with the search error exit.
    frmCaseDetails *w = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00503-1"), QStringLiteral("King"));
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(frames().size(), 1);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts.")));
    EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Summary Information Incomplete! Please Retry Search."));
    EXPECT_EQ(w->TabStrip1->count(), 1);
}

TEST_F(CaseDetailsE2ETest, AnEmptyRequestListGivesTheTurnBackThenCloses)
{
    // "XX" yields no requests. The window asks "Search Queue Empty ..", and after Ok it gives its
    // turn to the next window and closes, which the QPointer shows by turning null.
    QPointer<frmCaseDetails> w = openCase(QStringLiteral("XX"), QStringLiteral("1"), QStringLiteral("King"));
    frmCaseDetails *next = openCase(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    Prompts::answerButton(Prompts::Ok);
    ASSERT_TRUE(Waits::waitUntil([&w] { return w.isNull(); }, 5000));
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Search Queue Empty .."));
    ASSERT_TRUE(runToEnd(next));
    // The next window then sends its single summary line.
    EXPECT_EQ(frames().size(), 1);
}

// --- Turns and closing -------------------------------------------------------------------------------

TEST_F(CaseDetailsE2ETest, TwoCaseWindowsAndAResultsWindowTakeTurns)
{
    setTabOptions(QStringLiteral("CaseSearchTabs"), QStringLiteral("1"));
    // Opened in this order, the three windows take turns in that order: four frames for the first
    // case, the results line, then four frames for the second case.
    frmCaseDetails *first = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00001-1"), QStringLiteral("King"));
    frmNameSearchResults *results = open({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    frmCaseDetails *second = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00002-1"), QStringLiteral("Pierce"));
    // The second window is last in line, so it gets the longer limit.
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
    // Summary replies are held for 300 ms, so the loop is still running when the close requests
    // come.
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
             // Inside the loop, a close from the control menu is refused after its Ok-only prompt.
             // A close from the application windows is accepted, yet the window stays until the
             // loop ends; the wait below then sees it deleted.
             Prompts::answerButton(Prompts::Ok);
             refused = !running->requestClose(frmCaseDetails::FormControlMenu);
             // A close from outside waits for the loop.
             deferred = running->requestClose(frmCaseDetails::AppWindows) && !running.isNull();
         });
    ASSERT_TRUE(Waits::waitUntil([&running] { return running.isNull(); }, 5000));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(deferred);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Stop Current Search .."));
    // The window's key left the queue along with it.
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(SearchInProgress);

    // A waiting window: alerts on ask first; No keeps it and its key.
    QueueForm().FIFO.append(QStringLiteral("00000000000000000000"));
    ShowAlerts = true;
    QPointer<frmCaseDetails> waiting =
        openCase(QStringLiteral("WA"), QStringLiteral("09-9-00002-1"), QStringLiteral("King"));
    Prompts::answerButton(Prompts::No);
    // With alerts on, a waiting window asks before closing, and No keeps both the window and its
    // key.
    EXPECT_FALSE(waiting->requestClose(frmCaseDetails::FormControlMenu));
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Close Search Form .."));
    EXPECT_TRUE(RequestTurn::isQueued(waiting->txtMasterKey));
    Prompts::answerButton(Prompts::Yes);
    const QString key = waiting->txtMasterKey;
    // A Yes to a close from code closes the window and drops its key.
    EXPECT_TRUE(waiting->requestClose(frmCaseDetails::FormCode));
    EXPECT_FALSE(RequestTurn::isQueued(key));
    // Alerts off: no question.
    ShowAlerts = false;
    frmCaseDetails *quiet = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00003-1"), QStringLiteral("King"));
    const qsizetype asked = Prompts::asked().size();
    const QString quietKey = quiet->txtMasterKey;
    // With alerts off, a waiting window closes without asking.
    EXPECT_TRUE(quiet->requestClose(frmCaseDetails::FormControlMenu));
    EXPECT_EQ(Prompts::asked().size(), asked);
    EXPECT_FALSE(RequestTurn::isQueued(quietKey));
    // Whatever closes it, a window's key goes with it.
    frmCaseDetails *dropped = openCase(QStringLiteral("WA"), QStringLiteral("09-9-00004-1"), QStringLiteral("King"));
    const QString droppedKey = dropped->txtMasterKey;
    // Deleting a window directly also takes its key out of the queue, leaving the placeholder
    // alone.
    delete dropped;
    EXPECT_FALSE(RequestTurn::isQueued(droppedKey));
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{QStringLiteral("00000000000000000000")});
}

} // namespace

namespace {

using namespace results_e2e;

// Every case a name search lists opens, from its row, as the row showed it: the person in the
// title, the filing date, and the case type where the court's header names one.
TEST_F(CaseDetailsE2ETest, EveryListedCaseOpensWithTheNameDateAndTypeOfItsRow)
{
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    // Joins the fields with a Sep after each one, the form of the Oregon and Idaho search lines.
    const auto fields = [](const QStringList &list) {
        QString out;
        for (const QString &f : list)
            out += f + Sep;
        return out;
    };
    // e stands for a blank field.
    const QString e;
    const struct
    {
        const char *state;
        QString line;
    } searches[] = {
        {"WA", waLine(QStringLiteral("ROE"), QStringLiteral("Pierce"))},
        {"OR", fields({QStringLiteral("OREGON"), QStringLiteral("SEARCH"), QStringLiteral("ROE"), e, e, e,
                       QStringLiteral("MCR C"), QStringLiteral("CV,"), e, e})},
        {"ID", fields({QStringLiteral("IDSUP"), QStringLiteral("SEARCH"), QStringLiteral("ROE"), e, e, e,
                       QStringLiteral("Canyon,"), QStringLiteral("CV,CR,JU,"), e, e})},
        {"WAWBK", QStringLiteral("BKRPT~SEARCH~ROE~JANE~~~WAW~*ALL~1980~2026~")},
    };
    for (const auto &search : searches) {
        const QString state = QString::fromLatin1(search.state);
        SCOPED_TRACE(search.state);
        // Bankruptcy mode is set only while the results window runs, and is cleared before any
        // case opens.
        BankruptcySearchMode = SummaryReply::isBankruptcyState(state);
        frmNameSearchResults *results = open({search.line}, state);
        ASSERT_TRUE(ResultsE2ETest::runToEnd(results));
        BankruptcySearchMode = false;
        // name, case number, date filed, description, location, role, …
        const QVector<QStringList> rows = results->rows();
        // At least two rows are required, so each state opens more than one case.
        ASSERT_GE(rows.size(), 2);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList &row = rows.at(i);
            SCOPED_TRACE(row.join(QLatin1Char('|')).toStdString());
            // Selecting the row and then double-clicking opens a new top-level case window;
            // comparing the top-level widgets before and after finds it.
            results->listview1->setCurrentItem(results->listview1->topLevelItem(i));
            const QList<QWidget *> before = QApplication::topLevelWidgets();
            results->listview1_DblClick();
            frmCaseDetails *c = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *w = qobject_cast<frmCaseDetails *>(top); w != nullptr && !before.contains(top))
                    c = w;
            }
            ASSERT_NE(c, nullptr);
            // Kept in cases so TearDown deletes it.
            cases.push_back(c);
            c->Timer1.setInterval(10);
            ASSERT_TRUE(runToEnd(c));
            // The row's filing date column, index 2, becomes the header date for every court.
            EXPECT_EQ(c->lblDateFiled->text(), row.at(2));
            if (state == QLatin1String("WA")) {
                EXPECT_TRUE(c->lblCaseTitle->text().contains(row.at(0))) << c->lblCaseTitle->text().toStdString();
                EXPECT_EQ(c->lblTopFrameCaseType->text(), row.at(3));
            } else if (state == QLatin1String("OR")) {
                EXPECT_TRUE(c->lblCaseTitle->text().contains(row.at(0))) << c->lblCaseTitle->text().toStdString();
                // Its header names no type, and nothing in its summary names one either.
                EXPECT_EQ(c->lblTopFrameCaseType->text(), QStringLiteral("N/A"));
                for (int r = 1; r < c->GridSummary->rows(); ++r)
                    EXPECT_FALSE(c->GridSummary->textMatrix(r, 0).contains(QLatin1String("Type")));
            } else if (state == QLatin1String("ID")) {
                // The row's description is the case's title; the type follows the number's prefix.
                EXPECT_EQ(c->lblCaseTitle->text(), row.at(3));
                EXPECT_TRUE(row.at(3).contains(row.at(0)));
                QString number = row.at(1);
                EXPECT_EQ(c->lblTopFrameCaseType->text(), GetCaseTypeFromCaseNumber(number, QStringLiteral("ID")));
            } else {
                // A bankruptcy title is the row's name followed by "(Chapter n)", where n is the
                // last space-separated word of the row's description. A description ending in "7"
                // gives "NAME (Chapter 7)".
                EXPECT_EQ(c->lblCaseTitle->text(), row.at(0) + QStringLiteral(" (Chapter ") +
                                                       row.at(3).section(QLatin1Char(' '), -1) + QLatin1Char(')'));
            }
        }
    }
}

} // namespace
