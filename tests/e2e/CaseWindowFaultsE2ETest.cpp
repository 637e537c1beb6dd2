// The case windows under faults, against the test server: a tab whose request cannot be sent
// because the server closed the connection, a summary whose first line cannot be read, a
// connection lost while a reply arrives, and a document row whose retrieve command is refused.
// Each for the Washington Superior family and the district and municipal windows where it
// applies.

#include "CaseWindowE2E.h"
#include "DistrictCaseE2EFixture.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/DocumentsGrid.h"
#include "casedetails/frmCaseDetails.h"
#include "testserver/CaseRecords.h"

#include <QCheckBox>
#include <QPointer>

#include <algorithm>

namespace {

using district_e2e::DistrictCaseE2ETest;
using results_e2e::colourOf;
using results_e2e::Red;
using results_e2e::Sep;

// Compared exactly against the text after "Error: " in the PROCERR log lines, both when a tab's
// request cannot be sent and when the summary cannot be sent.
const QString NotConnected = QStringLiteral("Not Connected to the Vellamor Server.");
// The result text expected in the "Search Result Was:" log line even when the connection was lost
// partway through a reply, not after a wait.
const QString TimedOut = QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.");
// Only its presence is checked, and only in the log lines before the lost-connection line that
// lostLine builds.
const QString ReadLost = QStringLiteral("Connection Lost While Waiting for Response. Exiting Process ReadResponse()");

// A run that ended through its error exit: the status line and the warning say so in red, no
// blink and no search runs, and the window's Search, Select All, Clear All and Print work again.
template <typename Window>
void expectEndedIncompleteAndUsable(const Window *w, const QString &status, const QString &warning)
{
    // The status text is passed in because the windows word the same ending differently: the
    // superior window says "Search Incomplete!" and the district window says "Disconnected From
    // Vellamor Server!".
    EXPECT_EQ(w->lblStatus->text(), status);
    EXPECT_EQ(colourOf(w->lblStatus), Red);
    EXPECT_EQ(w->lblWarning->text(), warning);
    // A blink timer still running would mean the window still shows a run as in progress.
    EXPECT_FALSE(w->tmrBlink.isActive());
    // SearchInProgress is a global flag, not a member of the window, so this also checks that the
    // error exit cleared state shared by every window.
    EXPECT_FALSE(SearchInProgress);
    // Each of the four buttons must be enabled; one left disabled would mean the error exit did
    // not restore the window.
    for (const QPushButton *b : {w->cmdSearchNow, w->cmdSelectAll, w->cmdClearAll, w->cmdPrintDetails})
        EXPECT_TRUE(b->isEnabled());
}

// Builds the exact log line for a reply cut off mid-way. For example, lostLine("Docket", r) is
// "Docket Search: " followed by the fixed sentence, then "Request: " and r. The word is the
// fetch's log word, such as "Document" for the documents list, or a district tab title.
QString lostLine(const QString &word, const QString &request)
{
    return word +
           QStringLiteral(" Search: Connection to the Vellamor Server Lost While Waiting for the Reply. "
                          "Request: ") +
           request;
}

// Adds superior windows to the district fixture, along with helpers that script the server to
// close the connection after a reply or partway through one. It also provides waits that tell when
// a superior window's run has finished.
class CaseWindowFaultsE2ETest : public DistrictCaseE2ETest
{
protected:
    // The base SetUp runs first, because the server script and the test folder used below come
    // from it.
    void SetUp() override
    {
        DistrictCaseE2ETest::SetUp();
        (*server)->script().add(CaseRecords::rules());
        // Copied into the test folder before any window is opened.
        folder.copyShipped(QStringLiteral("OrCtyLst.txt"));
        // Sets each of the nine listed tab options to "1" in both sections. The expected request
        // lists below count on a case's full set of tabs.
        for (const char *section : {"CaseSearchTabs", "OrCaseSearchTabs"}) {
            for (const char *key : {"Names", "Docket", "Accounting", "Finance", "Judgments", "Charges", "Sentence",
                                    "Schedule", "Documents"})
                SaveOption(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("1"));
        }
    }

    void TearDown() override
    {
        // A test that already deleted its window leaves a null QPointer here, and deleting null
        // does nothing. So windows deleted inside a loop are not deleted twice.
        for (QPointer<frmCaseDetails> &w : superior)
            delete w.data();
        superior.clear();
        // The base TearDown runs last, after the superior windows are gone.
        DistrictCaseE2ETest::TearDown();
    }

    // A Washington Superior, Oregon, Idaho or bankruptcy case window as a results row leaves it.
    frmCaseDetails *openSuperior(const QString &state, const QString &number, const QString &county)
    {
        // The 10 ms intervals let a run pass through its timers quickly. The window is tracked in
        // superior so that TearDown deletes it if an assertion ends the test early.
        frmCaseDetails *w = newQueuedCaseWindow(state, number, county);
        w->Timer1.setInterval(10);
        w->TmrSearchOnDemand.setInterval(10);
        w->show();
        superior.push_back(w);
        return w;
    }

    static bool idle(const frmCaseDetails *w)
    {
        // The run counts as finished only when all four hold: the loop has stopped, neither timer
        // is active, and the window's key no longer waits in RequestTurn.
        return !w->loopRunning() && !w->Timer1.isActive() && !w->TmrSearchOnDemand.isActive() &&
               !RequestTurn::isQueued(w->txtMasterKey);
    }

    bool runSuperior(frmCaseDetails *w, int limitMs = 10000)
    {
        // Returns false if the window is not idle within limitMs, 10000 ms by default. Callers
        // wrap it in ASSERT_TRUE so a hung run stops the test.
        return Waits::waitUntil([w] { return idle(w); }, limitMs);
    }

    // After the server has closed the connection: connect and log in again.
    void reconnect()
    {
        // Only reconnects when the connection is closed. On a test's first use, with the
        // connection still open, only LoggedIn is set.
        if (!ConnectionIsOpen()) {
            ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
            // The server's count must reach exactly 1, so the closed connection is no longer
            // counted alongside the new one.
            ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
        }
        // Marks the session as logged in without a login exchange.
        LoggedIn = true;
    }

    // The next request that begins with prefix gets its whole reply, then the server closes the
    // connection: the request after it cannot be sent.
    void closeAfterReplyTo(const QString &prefix, std::function<QStringList(const QString &)> handler)
    {
        ScriptRule rule;
        rule.prefix = prefix;
        rule.reply.handler = std::move(handler);
        // 2^40 bytes, about 1.1 trillion, is far larger than any reply. The whole reply is
        // therefore sent before the connection closes.
        rule.reply.dropAfterBytes = qint64{1} << 40;
        // One use, so only the first matching request is affected.
        rule.uses = 1;
        (*server)->script().add(rule);
    }

    // The next request that begins with prefix gets dropAfter bytes of its reply, then the server
    // closes the connection.
    void closeDuringReplyTo(const QString &prefix, qint64 dropAfter)
    {
        ScriptRule rule;
        rule.prefix = prefix;
        // The normal record reply is used, so the client gets the first dropAfter bytes of the
        // real reply and then loses the connection.
        rule.reply.handler = CaseRecords::reply;
        rule.reply.dropAfterBytes = dropAfter;
        rule.uses = 1;
        (*server)->script().add(rule);
    }

    static QString wa(const QString &word, const QString &number)
    {
        // For example, wa("DOCKET", "09-1-00123-4") is "WASUP", "DOCKET", the number, "King" and
        // an empty field, each followed by Sep. The county is always King.
        return QStringLiteral("WASUP") + Sep + word + Sep + number + Sep + QStringLiteral("King") + Sep + Sep;
    }

    static QString waDocs(const QString &number)
    {
        // Unlike wa, the county comes before the case number, with the fixed word GETDOCTAB in
        // place of a tab word.
        return QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep + QStringLiteral("King") + Sep +
               number + Sep;
    }

    static QString oregon(const QString &list)
    {
        // For example, oregon("NAMES,") gives "OREGON@NAMES,@091200031@LAN C@". The case number
        // and court are fixed, so these requests match only Oregon case 091200031.
        return QStringLiteral("OREGON@") + list + QStringLiteral("@091200031@LAN C@");
    }

    static QString district(bool civil, const QString &caseNo, DistrictCase::Tab tab)
    {
        // The variant chooses the case class and the per-tab codes. Civil and non-civil requests
        // for the same tab therefore differ.
        const DistrictCase::Variant &v =
            DistrictCase::variant(civil ? DistrictCase::Kind::Civil : DistrictCase::Kind::NonCivil);
        // The tab's code is read at the Tab enum's value, so Summary, as index 0, takes the first
        // code.
        return line(caseNo, v.caseClass, QStringLiteral("K1C"), v.caseClass, v.codes[static_cast<size_t>(tab)]);
    }

    DistrictCaseWindow *openDistrict(bool civil, const QString &caseNo)
    {
        // The cast gives both branches of the conditional one pointer type.
        return civil ? static_cast<DistrictCaseWindow *>(openCase<frmCivilCaseDetails>(caseNo))
                     : openCase<frmNCCaseDetails>(caseNo);
    }

    // Matches whole log lines exactly, not substrings.
    bool logHas(const QString &line) const { return folder.logLines().contains(line); }

    // QPointer becomes null when a window is deleted, which TearDown depends on.
    std::vector<QPointer<frmCaseDetails>> superior;
};

// --- A tab whose request cannot be sent ------------------------------------------------------------

struct SuperiorCase
{
    const char *state;
    const char *number;
    const char *county;
    // A tab's request is the exact frame the server is expected to receive for it.
    QList<QPair<CaseTabs::Tab, QString>> tabs; // strip order, with each tab's request
};

// The tab whose request cannot be sent: the tab before it gets its whole reply, then the server
// closes the connection.
struct SendFailureRow
{
    int caseIndex;
    // Must be at least 1, because the close is scripted on the request at tab - 1.
    int tab; // index into the case's tabs
};

TEST_F(CaseWindowFaultsE2ETest, SuperiorTabWhoseRequestCannotBeSentIsOfferedAgainAndTheWindowStaysUsable)
{
    // n is used only to build the Washington requests; the Washington case entry below repeats the
    // same number.
    const QString n = QStringLiteral("09-1-00123-4"); // a criminal case: nine tabs
    const QList<SuperiorCase> cases{
        {"WA",
         "09-1-00123-4",
         "King",
         {{CaseTabs::Summary, wa(QStringLiteral("SUMMARY"), n)},
          {CaseTabs::Names, wa(QStringLiteral("NAMES"), n)},
          {CaseTabs::Docket, wa(QStringLiteral("DOCKET"), n)},
          {CaseTabs::Judgments, wa(QStringLiteral("JUDGMENTS"), n)},
          {CaseTabs::Charges, wa(QStringLiteral("CHARGES"), n)},
          {CaseTabs::Sentence, wa(QStringLiteral("SENTENCE"), n)},
          {CaseTabs::Accounting, wa(QStringLiteral("ACCOUNTING"), n)},
          {CaseTabs::Schedule, wa(QStringLiteral("SCHEDULE"), n)},
          {CaseTabs::Documents, waDocs(n)}}},
        {"OR",
         "091200031",
         "Lane",
         {{CaseTabs::Summary, oregon(QStringLiteral("SUMMARY,NAMES,DOCKET,"))},
          {CaseTabs::Names, oregon(QStringLiteral("NAMES,"))},
          {CaseTabs::Docket, oregon(QStringLiteral("DOCKET,"))},
          {CaseTabs::Judgments, oregon(QStringLiteral("JUDGMENTS,"))},
          {CaseTabs::Accounting, oregon(QStringLiteral("ACCOUNTING,"))},
          {CaseTabs::Finance, oregon(QStringLiteral("FINANCE,"))}}},
    };
    // Names, Docket, Judgments, Charges, Sentence, Accounting, Schedule and Documents of the
    // Washington case; Finance of the Oregon case.
    const QList<SendFailureRow> rows{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 5}};
    // Each row opens a fresh window on a fresh connection. One tab fails per row.
    for (const SendFailureRow &row : rows) {
        const SuperiorCase &c = cases.at(row.caseIndex);
        const CaseTabs::Tab failing = c.tabs.at(row.tab).first;
        const CaseTabs::TabInfo &info = CaseTabs::info(failing);
        SCOPED_TRACE(info.caption);
        // The previous row ended with the server closing the connection.
        reconnect();
        (*server)->clearReceived();
        // For row {0, 1}, the Summary request gets its full reply and then the connection closes,
        // so Names is the tab that cannot be sent.
        closeAfterReplyTo(c.tabs.at(row.tab - 1).second, CaseRecords::reply);
        frmCaseDetails *w =
            openSuperior(QString::fromLatin1(c.state), QString::fromLatin1(c.number), QString::fromLatin1(c.county));
        ASSERT_TRUE(runSuperior(w));

        QStringList sent;
        // For row {1, 5}, the first five Oregon requests are expected, Summary through Accounting.
        // The Finance request never reaches the server.
        for (int i = 0; i < row.tab; ++i)
            sent << c.tabs.at(i).second;
        EXPECT_EQ((*server)->receivedFrames(), sent);
        // The tab is incomplete and offered again, and so is every tab after it.
        EXPECT_TRUE(w->tab(failing).Incomplete);
        EXPECT_FALSE(w->tab(failing).Complete);
        // The failing tab and every tab after it must be offered on demand. The tabs before it are
        // not checked here.
        for (int i = row.tab; i < c.tabs.size(); ++i)
            EXPECT_TRUE(w->tab(c.tabs.at(i).first).OnDemand) << i;
        // The documents tab logs a fixed procedure name and a "Document Info" warning instead of
        // its table entry's procedure and text word.
        const bool documents = failing == CaseTabs::Documents;
        EXPECT_TRUE(logHas(
            QStringLiteral("Exiting ") +
            (documents ? QStringLiteral("frmCaseDetails:DoDocumentSearch") : QString::fromLatin1(info.procedure)) +
            QStringLiteral("() via PROCERR in Case Details. Error: ") + NotConnected));
        EXPECT_TRUE(logHas(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts.")));
        // The run has ended: nothing names the tab as being retrieved.
        expectEndedIncompleteAndUsable(w, QStringLiteral("Search Incomplete!"),
                                       documents ? QStringLiteral("Document Info Incomplete! Click Tab to Retry.")
                                                 : QString::fromLatin1(info.textWord) +
                                                       QStringLiteral(" Information Incomplete! Click Tab to Retry."));

        // Logged in again, the tab offers its retrieval; Search fetches what is missing.
        reconnect();
        (*server)->clearReceived();
        // The yes answer is set before ActivateTab, so a retry prompt raised by the activation is
        // answered.
        answerRetryPrompt(true);
        w->ActivateTab(QString::fromLatin1(info.caption));
        // The activated tab shows the on-demand frame instead of its data.
        EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
        w->cmdSearchNow->click();
        ASSERT_TRUE(runSuperior(w));
        QStringList rest;
        // Only the failing tab and those after it are expected. Tabs already complete are not
        // fetched again.
        for (int i = row.tab; i < c.tabs.size(); ++i)
            rest << c.tabs.at(i).second;
        EXPECT_EQ((*server)->receivedFrames(), rest);
        // Every tab of the case, including those fetched in the first run, must now be complete.
        for (const auto &[t, request] : c.tabs)
            EXPECT_TRUE(w->tab(t).Complete) << request.toStdString();
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
        // Deleting here nulls the QPointer in superior, so TearDown skips it.
        delete w;
    }
}

TEST_F(CaseWindowFaultsE2ETest, DistrictTabWhoseRequestCannotBeSentIsOfferedAgainAndTheWindowStaysUsable)
{
    // Civil and non-civil district windows each run every failing tab.
    for (const bool civil : {true, false}) {
        const DistrictCase::Variant &v =
            DistrictCase::variant(civil ? DistrictCase::Kind::Civil : DistrictCase::Kind::NonCivil);
        // Starts at Names so that failing - 1 is a real tab, Summary at its lowest.
        for (int failing = DistrictCase::Names; failing < DistrictCase::TabCount; ++failing) {
            const auto tab = static_cast<DistrictCase::Tab>(failing);
            const QString title = v.titles[static_cast<size_t>(failing)];
            SCOPED_TRACE((civil ? "civil " : "non-civil ") + title.toStdString());
            // Each row reopens the same case number; the fresh window and cleared frames keep rows
            // apart.
            const QString caseNo = civil ? QStringLiteral("C7") : QStringLiteral("N7");
            reconnect();
            (*server)->clearReceived();
            // The close is scripted on the district request of the tab before the failing one,
            // with the district record replies.
            closeAfterReplyTo(district(civil, caseNo, static_cast<DistrictCase::Tab>(failing - 1)),
                              DistrictCaseRecords::reply);
            DistrictCaseWindow *w = openDistrict(civil, caseNo);
            ASSERT_TRUE(runCase(w));

            QStringList sent;
            for (int t = 0; t < failing; ++t)
                sent << district(civil, caseNo, static_cast<DistrictCase::Tab>(t));
            // frames() comes from the district fixture; it is compared like receivedFrames in the
            // superior test.
            EXPECT_EQ(frames(), sent);
            EXPECT_TRUE(w->Tabs[tab].Incomplete);
            EXPECT_FALSE(w->Tabs[tab].Complete);
            // District tabs record the retry state as Pending where superior tabs use OnDemand.
            for (int t = failing; t < DistrictCase::TabCount; ++t)
                EXPECT_TRUE(w->Tabs[static_cast<size_t>(t)].Pending) << t;
            // The procedure named in the PROCERR line is taken from the variant, one per tab.
            EXPECT_TRUE(logHas(QStringLiteral("Exiting ") + v.fetchNames[static_cast<size_t>(failing)] +
                               QStringLiteral("() via PROCERR in Case Details. Error: ") + NotConnected));
            EXPECT_TRUE(logHas(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts.")));
            // The window's own text for a lost connection.
            expectEndedIncompleteAndUsable(w, QStringLiteral("Disconnected From Vellamor Server!"),
                                           title + QStringLiteral(" Information Incomplete! Click Tab to Retry."));

            reconnect();
            (*server)->clearReceived();
            answerRetryPrompt(true);
            w->ActivateTab(v.names[static_cast<size_t>(failing)]);
            // The district window's frame is compared with the literal 8, where the superior
            // window uses CaseTabs::OnDemandFrame.
            EXPECT_EQ(w->shownFrame(), 8);
            w->cmdSearchNow->click();
            ASSERT_TRUE(runCase(w));
            QStringList rest;
            for (int t = failing; t < DistrictCase::TabCount; ++t)
                rest << district(civil, caseNo, static_cast<DistrictCase::Tab>(t));
            // As in the superior test, only the failing tab onward is requested.
            EXPECT_EQ(frames(), rest);
            for (int t = 0; t < DistrictCase::TabCount; ++t)
                EXPECT_TRUE(w->Tabs[static_cast<size_t>(t)].Complete) << t;
            EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
            delete w;
        }
    }
}

// Both window kinds are opened in one test on a connection that is already closed.
TEST_F(CaseWindowFaultsE2ETest, SummaryThatCannotBeSentLeavesEveryTabOfferedForALaterSearch)
{
    // The connection is gone before the windows' turn: the summary is the request that fails.
    const QString n = QStringLiteral("09-1-00123-4");
    // No script rule is needed: the connection is closed before either window's summary request.
    CloseConnection();
    frmCaseDetails *w = openSuperior(QStringLiteral("WA"), n, QStringLiteral("King"));
    ASSERT_TRUE(runSuperior(w));
    EXPECT_TRUE(
        logHas(QStringLiteral("Exiting DoSummarySearch() via PROCERR in Case Details. Error: ") + NotConnected));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
    // Only tabs present in the strip are checked, found by their word.
    for (int t = 0; t < CaseTabs::TabCount; ++t) {
        const auto tab = static_cast<CaseTabs::Tab>(t);
        if (w->TabExists(QString::fromLatin1(CaseTabs::info(tab).word)))
            EXPECT_TRUE(w->tab(tab).OnDemand) << t;
    }
    // Opened after the superior window's run has ended, on the same closed connection.
    DistrictCaseWindow *d = openDistrict(true, QStringLiteral("C9"));
    ASSERT_TRUE(runCase(d));
    EXPECT_TRUE(
        logHas(QStringLiteral("Exiting DoSummarySearch() via PROCERR in Case Details. Error: ") + NotConnected));
    EXPECT_EQ(d->lblStatus->text(), QStringLiteral("Disconnected From Vellamor Server!"));
    // Every district tab, Summary included, is left pending.
    for (int t = 0; t < DistrictCase::TabCount; ++t)
        EXPECT_TRUE(d->Tabs[static_cast<size_t>(t)].Pending) << t;

    // Logged in again, Search on the Summary tab fetches the summary and every tab.
    reconnect();
    w->ActivateTab(QStringLiteral("Summary"));
    EXPECT_EQ(w->shownFrame(), CaseTabs::OnDemandFrame);
    w->cmdSearchNow->click();
    ASSERT_TRUE(runSuperior(w));
    // Frames are not cleared first. With the connection closed earlier, the count should be this
    // search's requests only: one per tab in the strip.
    EXPECT_EQ((*server)->receivedFrames().size(), w->TabStrip1->count());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete"));
    (*server)->clearReceived();
    d->ActivateTab(QStringLiteral("SUMMARY"));
    EXPECT_EQ(d->shownFrame(), 8);
    d->cmdSearchNow->click();
    ASSERT_TRUE(runCase(d));
    // One request per district tab.
    EXPECT_EQ(frames().size(), DistrictCase::TabCount);
    EXPECT_EQ(d->lblStatus->text(), QStringLiteral("Search Complete"));
}

// --- A summary whose first line cannot be read -----------------------------------------------------

TEST_F(CaseWindowFaultsE2ETest, SuperiorSummaryWhoseFirstLineCannotBeReadEndsIncomplete)
{
    // The scripted reply's first line carries the case number with no "~" separated value. The
    // expected log quotes that line.
    const QString noFields = QStringLiteral("09-1-00510-1");
    (*server)->script().add(wa(QStringLiteral("SUMMARY"), noFields),
                            {QStringLiteral("Case Number 09-1-00510-1"),
                             QStringLiteral("Court~King County Superior Court~"), QStringLiteral("Case Title~DOE~"),
                             QStringLiteral("Date Filed~1/5/2009~"), QStringLiteral("Status~Active~"),
                             QStringLiteral("EOF~")});
    (*server)->script().add(oregon(QStringLiteral("SUMMARY,NAMES,DOCKET,")),
                            {QStringLiteral("NAMES~DOCKET~"), QStringLiteral("Court LAN C"),
                             QStringLiteral("Case Number~091200031~"), QStringLiteral("Case Title~DOE~"),
                             QStringLiteral("Case Type~Civil~"), QStringLiteral("Status~Open~"),
                             QStringLiteral("Date Filed~3/4/2009~"), QStringLiteral("EOF~")});
    struct Row
    {
        const char *state;
        const char *number;
        const char *county;
        QString problem; // what the log says could not be read
    };
    const QList<Row> rows{
        // A frame of NUL bytes where the case number line belongs.
        {"WA", "09-1-00531-1", "King",
         QStringLiteral("header line 0 (case number) has no value: ") + QString(16, QLatin1Char('?'))},
        {"WA", "09-1-00510-1", "King",
         QStringLiteral("header line 0 (case number) has no value: Case Number 09-1-00510-1")},
        {"OR", "091200031", "Lane", QStringLiteral("header line 1 (court) has no value: Court LAN C")},
    };
    // The same log folder serves every row, so each row checks its own problem text.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        (*server)->clearReceived();
        frmCaseDetails *w =
            openSuperior(QString::fromLatin1(r.state), QString::fromLatin1(r.number), QString::fromLatin1(r.county));
        ASSERT_TRUE(runSuperior(w));
        // No tab is fetched after it.
        EXPECT_EQ((*server)->receivedFrames().size(), 1);
        EXPECT_TRUE(logHas(QStringLiteral("Summary Reply Could Not Be Read: ") + r.problem));
        EXPECT_TRUE(logHas(QStringLiteral("Summary Search Result Was: The reply could not be read.")));
        // The summary must not also be logged as a normal exit.
        EXPECT_FALSE(logHas(QStringLiteral("NORMAL EXIT - from DoSummarySearch().")));
        EXPECT_TRUE(w->tab(CaseTabs::Summary).Incomplete);
        EXPECT_FALSE(w->tab(CaseTabs::Summary).Complete);
        EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Summary Information Incomplete! Please Retry Search."));
        EXPECT_EQ(colourOf(w->lblWarning), Red);
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
        // Only the Summary tab is in the strip, because no other tab was added after the failed
        // summary.
        EXPECT_EQ(w->TabStrip1->count(), 1);
        // A Washington header names the case instead of "Pending ..".
        if (QString::fromLatin1(r.state) == QLatin1String("WA")) {
            // The title shows the case number, and the court line is built from the county.
            EXPECT_EQ(w->lblCaseTitle->text(), QString::fromLatin1(r.number));
            EXPECT_EQ(w->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
        }
        delete w;
    }
}

// Same checks as the superior test, with the district window's own log wording.
TEST_F(CaseWindowFaultsE2ETest, DistrictSummaryWhoseFirstLineCannotBeReadEndsIncomplete)
{
    (*server)->script().add(district(false, QStringLiteral("N8"), DistrictCase::Summary),
                            {QStringLiteral("CASE N8"), QStringLiteral("DATE~02/14/2023"),
                             QStringLiteral("NAME~DOE, JANE"), QStringLiteral("SEX~F"),
                             QStringLiteral("TYPE~Traffic Infraction"), QStringLiteral("EOF~")});
    struct Row
    {
        bool civil;
        const char *caseNo;
        QString problem;
    };
    const QList<Row> rows{
        {true, "BADSUMMARY", QStringLiteral("header line 0 (note) has no value: ") + QString(16, QLatin1Char('?'))},
        {false, "BADSUMMARY",
         QStringLiteral("header line 0 (case number) has no value: ") + QString(16, QLatin1Char('?'))},
        {false, "N8", QStringLiteral("header line 0 (case number) has no value: CASE N8")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.civil ? "civil " : "non-civil ") + r.caseNo);
        (*server)->clearReceived();
        DistrictCaseWindow *w = openDistrict(r.civil, QString::fromLatin1(r.caseNo));
        ASSERT_TRUE(runCase(w));
        // Only the summary request was sent.
        EXPECT_EQ(frames().size(), 1);
        EXPECT_TRUE(logHas(QStringLiteral("Unreadable Summary reply: ") + r.problem));
        EXPECT_TRUE(logHas(QStringLiteral("Summary Search Result Was: Unreadable reply from the server.")));
        EXPECT_TRUE(w->Tabs[DistrictCase::Summary].Incomplete);
        EXPECT_EQ(w->lblWarning->text(), QStringLiteral("Summary Information Incomplete! Please Retry Search."));
        EXPECT_EQ(colourOf(w->lblWarning), Red);
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
        // Only the summary tab remains.
        EXPECT_EQ(w->tabNames(), QStringList{QStringLiteral("SUMMARY")});
        delete w;
    }
}

// --- A connection lost while a reply arrives -------------------------------------------------------

TEST_F(CaseWindowFaultsE2ETest, SuperiorConnectionLostDuringAFetchIsLoggedAsLost)
{
    struct Row
    {
        const char *number;
        CaseTabs::Tab lost;
        const char *word;   // the fetch's word in its log lines
        const char *status; // the run's end: the texts of the window as they are
    };
    // Row 00533 gets no rule in this test; only the other two rows are scripted below.
    const QList<Row> rows{
        // Case 00533: the server closes the connection in the middle of the Docket reply; the
        // Judgments request after it cannot be sent.
        {"09-1-00533-1", CaseTabs::Docket, "Docket", "Search Incomplete!"},
        {"09-1-00511-1", CaseTabs::Summary, "Summary", "Search Incomplete!"},
        // The documents list is the last tab; it is not counted by the end status.
        {"09-1-00512-1", CaseTabs::Documents, "Document", "Search Complete"},
    };
    // Both rules are added once before the loop. Each names its own case number, so each applies
    // only to its row: 40 bytes into the summary and 70 bytes into the documents list.
    closeDuringReplyTo(wa(QStringLiteral("SUMMARY"), QStringLiteral("09-1-00511-1")), 40);
    closeDuringReplyTo(waDocs(QStringLiteral("09-1-00512-1")), 70);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        // The previous row lost its connection.
        reconnect();
        frmCaseDetails *w = openSuperior(QStringLiteral("WA"), QString::fromLatin1(r.number), QStringLiteral("King"));
        ASSERT_TRUE(runSuperior(w));
        const QString n = QString::fromLatin1(r.number);
        // The logged request is the documents frame for the documents list, and the tab's word
        // request otherwise.
        const QString request =
            r.lost == CaseTabs::Documents ? waDocs(n) : wa(QString::fromLatin1(CaseTabs::info(r.lost).word), n);
        const QStringList log = folder.logLines();
        // indexOf gives -1 when the exact line is missing, which the ASSERT_GE catches.
        const qsizetype lost = log.indexOf(lostLine(QString::fromLatin1(r.word), request));
        ASSERT_GE(lost, 0);
        // mid(0, lost) takes only the lines before the lost line, so the read-loss message must
        // come first.
        EXPECT_TRUE(log.mid(0, lost).contains(ReadLost));
        // The window's texts stay as they are: the result is the time-out text.
        EXPECT_EQ(log.at(lost + 2), QString::fromLatin1(r.word) + QStringLiteral(" Search Result Was: ") + TimedOut);
        EXPECT_TRUE(w->tab(r.lost).Incomplete);
        EXPECT_EQ(w->lblStatus->text(), QString::fromLatin1(r.status));
        EXPECT_FALSE(SearchInProgress);
        // The window's key must have left the request queue even though the run ended on a lost
        // connection.
        EXPECT_FALSE(RequestTurn::isQueued(w->txtMasterKey));
        // Only the Docket row checks the later tabs. Judgments, whose request could not be sent,
        // is incomplete, while Documents is offered on demand.
        if (r.lost == CaseTabs::Docket) {
            EXPECT_TRUE(w->tab(CaseTabs::Docket).OnDemand);
            EXPECT_TRUE(w->tab(CaseTabs::Judgments).Incomplete);
            EXPECT_TRUE(w->tab(CaseTabs::Documents).OnDemand);
            EXPECT_TRUE(w->cmdSearchNow->isEnabled());
        }
        delete w;
    }
}

// District windows report a lost reply with their own status text, in red.
TEST_F(CaseWindowFaultsE2ETest, DistrictConnectionLostDuringAFetchIsShownAsDisconnected)
{
    struct Row
    {
        bool civil;
        const char *caseNo;
        DistrictCase::Tab lost;
    };
    // Rows have no scripted rules here; they rely on the district records' replies for these case
    // numbers.
    const QList<Row> rows{
        {true, "DROPDOCKET", DistrictCase::Docket},
        {false, "DROPDOCKET", DistrictCase::Docket},
        {true, "DROPPED", DistrictCase::Summary},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.civil ? "civil " : "non-civil ") + r.caseNo);
        reconnect();
        DistrictCaseWindow *w = openDistrict(r.civil, QString::fromLatin1(r.caseNo));
        ASSERT_TRUE(runCase(w));
        // The title comes from the window's own variant, so civil and non-civil rows use their own
        // wording.
        const QString title = w->variant().titles[static_cast<size_t>(r.lost)];
        const QStringList log = folder.logLines();
        const qsizetype lost = log.indexOf(lostLine(title, district(r.civil, QString::fromLatin1(r.caseNo), r.lost)));
        ASSERT_GE(lost, 0);
        // Unlike the superior test, the result line may be anywhere after the lost line.
        EXPECT_TRUE(log.mid(lost).contains(title + QStringLiteral(" Search Result Was: ") + TimedOut));
        EXPECT_TRUE(w->Tabs[r.lost].Incomplete);
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Disconnected From Vellamor Server!"));
        EXPECT_EQ(colourOf(w->lblStatus), Red);
        EXPECT_FALSE(SearchInProgress);
        EXPECT_TRUE(w->cmdSearchNow->isEnabled());
        delete w;
    }
}

// --- A refused document row ------------------------------------------------------------------------

TEST_F(CaseWindowFaultsE2ETest, RefusedDocumentRowIsToldInTheStatusLine)
{
    // Case 00532's documents list is expected to contain a row whose line holds control character
    // 7.
    const QString n = QStringLiteral("09-1-00532-1");
    frmCaseDetails *w = openSuperior(QStringLiteral("WA"), n, QStringLiteral("King"));
    ASSERT_TRUE(runSuperior(w));
    ASSERT_TRUE(w->tab(CaseTabs::Documents).Complete);
    int refused = -1;
    // Scanning starts at row 1 and stops at the first row whose line contains character 7.
    for (int r = 1; r < w->GridDocuments->rows() && refused < 0; ++r) {
        if (DocumentsGrid::documentLineOfRow(*w->GridDocuments, r).contains(QChar(7)))
            refused = r;
    }
    // A result of -1 means no such row was found.
    ASSERT_GT(refused, 0);
    w->ActivateTab(QStringLiteral("Documents"));
    // The double-click is sent for row refused - 1, column 1, one below the index passed to
    // documentLineOfRow.
    emit w->GridDocuments->cellDoubleClicked(refused - 1, 1);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Document Not Retrieved. Its Retrieve Command Was Refused."));
    EXPECT_EQ(colourOf(w->lblStatus), Red);
    EXPECT_TRUE(w->lblStatus->isVisible());
    // The refusal is logged with the row's line, its control character shown as "?".
    const QString refusal = QStringLiteral("Refused To Open a Document. Retrieve Command Not Accepted: RETRIEVEDOC=WASUPDOC") +
                            Sep + QStringLiteral("GETDOC") + Sep + QStringLiteral("King") + Sep + n + Sep +
                            QStringLiteral("1?") + Sep + QLatin1Char('~');
    // Only the start and end of the refusal line are fixed; the fields between them are not
    // checked.
    const QStringList lines = folder.logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return line.startsWith(refusal) && line.endsWith(QStringLiteral("~MOT~2~Document 1 of the case~"));
    }));
    // No download window was opened.
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
}

} // namespace
