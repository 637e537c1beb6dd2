// What a case window does with what it retrieved, against the test server: the Documents tab
// and the download window its rows open, the case windows opened from the Judgments and Summary
// grids and from a bankruptcy case list, the login prompt before each, the print manager, the
// printed report, and the text report saved and e-mailed.

#include "CaseWindowE2E.h"
#include "ResultsE2EFixture.h"

#include "app/Program.h"
#include "casedetails/CaseGrid.h"
#include "casedetails/CaseTabs.h"
#include "casedetails/SummaryReply.h"
#include "casedetails/dlgPrintMgr.h"
#include "casedetails/frmCaseDetails.h"
#include "core/Options.h"
#include "documents/frmDocTransfer.h"
#include "platform/ExternalCommand.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "platform/TextMetrics.h"
#include "support/CommandRecorder.h"
#include "testserver/CaseLinkRecords.h"
#include "testserver/CaseRecords.h"
#include "testserver/DocumentRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>

namespace {

using namespace results_e2e;

const QString Linked = QStringLiteral("09-2-00321-5");

// Fixture for these tests. It scripts the test server with the case, document and link records on
// top of the base fixture, fixes the report text measurer, and counts login prompts instead of
// showing them.
class CaseLinksReportsE2ETest : public ResultsE2ETest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the server exists before its script gets the record
        // rules added below.
        ResultsE2ETest::SetUp();
        (*server)->script().add(CaseRecords::rules());
        (*server)->script().add(DocumentRecords::rules());
        (*server)->script().add(CaseLinkRecords::rules());
        // Set before any case window opens, so every retrieval in these tests runs with this flag
        // already true.
        WaDisclaimerAccepted = true;
        // With a fixed measurer, report line breaks and page counts do not depend on the host's
        // fonts. TearDown resets it to the default.
        ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>());
        // Saved reports and the log go to the test's own folder. The e-mail test expects the
        // report at folder.file() of the proposed name.
        ReportFolderPath = folder.path();
        // Tests that need a client code set it themselves. It is cleared here and in TearDown so
        // that no value carries over from an earlier test.
        ClientAcctCode.clear();
        // Every tab of a Washington case comes with the summary.
        for (const char *key :
             {"Names", "Docket", "Accounting", "Finance", "Judgments", "Charges", "Sentence", "Schedule", "Documents"})
            SaveOption(QStringLiteral("CaseSearchTabs"), QString::fromLatin1(key), QStringLiteral("1"));
        Program::installWindowHost();
        // The login dialog is replaced by a counter. Nothing logs in, so a Yes answer leaves
        // LoggedIn unchanged.
        Program::services().showLoginDialog = [this] { ++loginDialogs; };
    }

    void TearDown() override
    {
        // Each case window withdraws its request turn before it is deleted, so the queue holds no
        // key for a window that is gone.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *c = qobject_cast<frmCaseDetails *>(w)) {
                RequestTurn::withdraw(c->txtMasterKey);
                delete c;
            } else if (auto *d = qobject_cast<frmDocTransfer *>(w)) {
                // Only a download window that is no longer retrieving is withdrawn and deleted;
                // one still retrieving is left in place.
                if (!d->retrieving()) {
                    RequestTurn::withdraw(d->txtMasterKey);
                    delete d;
                }
            }
        }
        // The hooks are reset before the base TearDown, so later tests see the default login,
        // preview, command and metrics behaviour.
        Program::services().showLoginDialog = {};
        ReportPrinter::setPreviewRecorder({});
        ExternalCommand::setRecorder({});
        ReportDocument::setDefaultMetrics({});
        ClientAcctCode.clear();
        ResultsE2ETest::TearDown();
    }

    // A case window as a results row leaves it, run to the end of its first retrieval.
    frmCaseDetails *retrieved(const QString &state, const QString &number, const QString &county)
    {
        // The window is created already queued for its turn, as a results row would leave it.
        frmCaseDetails *w = newQueuedCaseWindow(state, number, county);
        // The caption is set the way a results row sets it. Save and e-mail take the proposed file
        // name from this caption.
        w->setWindowTitle(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
        // A 10 ms tick lets the retrieval loop run quickly enough for the 10 s limit.
        w->Timer1.setInterval(10);
        w->show();
        // Retrieval counts as done only when the loop has stopped, the timer is idle and the key
        // has left the queue. EXPECT rather than ASSERT still returns the window after a timeout,
        // so the test reports its own checks.
        EXPECT_TRUE(Waits::waitUntil(
            [w] { return !w->loopRunning() && !w->Timer1.isActive() && !RequestTurn::isQueued(w->txtMasterKey); },
            10000));
        return w;
    }

    // The windows of a kind opened since the test began, other than the given one.
    template <typename T> static QList<T *> windowsOf(const QWidget *except = nullptr)
    {
        // Scans every top-level widget; qobject_cast skips those of other types. The except
        // argument lets a test leave out the window it clicked in.
        QList<T *> out;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *t = qobject_cast<T *>(w); t != nullptr && w != except)
                out << t;
        }
        return out;
    }

    // Matches the text anywhere in a log line, not only at its start.
    bool logHas(const QString &start) const
    {
        for (const QString &line : folder.logLines()) {
            if (line.contains(start))
                return true;
        }
        return false;
    }

    // Raised by the replaced showLoginDialog hook. It is never reset within a test.
    int loginDialogs{0};
};

// --- Documents --------------------------------------------------------------------------------

TEST_F(CaseLinksReportsE2ETest, DocumentsTabShowsRetrievableUnavailableAndStackedRows)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    const CaseGrid *g = w->GridDocuments;
    // Row 0 is the header row; data rows start at 1.
    ASSERT_EQ(g->cols(), 4);
    EXPECT_EQ(g->rowTexts(0), (QStringList{"Sub #", "Date", "Pages", "Description"}));
    EXPECT_EQ(g->rowTexts(1), (QStringList{"1", "3/21/2009", "4", "Summons"}));
    // An unavailable document stays in the grid, with the mark added to its description.
    EXPECT_EQ(g->rowTexts(2), (QStringList{"2", "3/22/2009", "2", "Complaint (Unavail.)"}));
    // A line whose fields hold "<BR>" runs over two rows; the next line starts on a fresh row.
    EXPECT_EQ(g->rowTexts(3), (QStringList{"3", "3/23/2009", "5", "Motion"}));
    // The second row of a stacked line repeats no page count, so its Pages cell is empty.
    EXPECT_EQ(g->rowTexts(4), (QStringList{"3A", "3/24/2009", "", "Declaration"}));
    EXPECT_EQ(g->rowTexts(5), (QStringList{"4", "3/25/2009", "1", "Order"}));
    EXPECT_EQ(g->rowTexts(6), (QStringList{"5", "3/26/2009", "1", "Notice"}));
}

TEST_F(CaseLinksReportsE2ETest, DocumentsTabWithoutDocumentsSaysSoPerCounty)
{
    // Each case number has no documents and maps to the message shown in the first cell of the
    // first data row.
    const struct
    {
        const char *number;
        const char *message;
    } cases[] = {{"09-2-00505-1", "Document Images Are Not Available From This County."},
                 {"09-2-00506-7", "Documents are not available at this time. Please try again later."},
                 {"09-2-00507-5", "No Document Images Available For This Case."}};
    for (const auto &c : cases) {
        frmCaseDetails *w = retrieved(QStringLiteral("WA"), QLatin1String(c.number), QStringLiteral("King"));
        // Streaming the number names the failing case when one of the three messages differs.
        EXPECT_EQ(w->GridDocuments->textMatrix(1, 0), QLatin1String(c.message)) << c.number;
    }
}

TEST_F(CaseLinksReportsE2ETest, DoubleClickOpensTheDownloadWindowForItsOwnLineOnly)
{
    // A client code is set here only so the test can check below that the document request goes
    // out without it.
    ClientAcctCode = QStringLiteral("ACME");
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    // Another fetch replaces the stored reply; each row still knows its own line.
    w->lboxResponses = QStringList{QStringLiteral("Names~of~another~reply~"),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QStringLiteral("RETRIEVEDOC=WASUPDOC¦GETDOC¦X¦WRONG¦~9~1/1/2001~9~Wrong~")};
    // The unavailable row, the second row of a stacked line, and a row whose request is not a
    // document request open nothing.
    for (int row : {2, 4, 6, 7})
        w->GridDocuments_DblClick(row);
    // Rows 2, 4, 6 and 7 open no download window. Row 7's refusal is the one that is logged.
    EXPECT_TRUE(windowsOf<frmDocTransfer>().isEmpty());
    EXPECT_TRUE(
        logHas(QStringLiteral("Refused To Open a Document. Retrieve Command Not Accepted: RETRIEVEDOC=LOGOFF")));

    w->GridDocuments_DblClick(5);
    const QList<frmDocTransfer *> opened = windowsOf<frmDocTransfer>();
    ASSERT_EQ(opened.size(), 1);
    frmDocTransfer *d = opened.first();
    // The request comes from the row's own line, not from the replaced lboxResponses, whose last
    // entry reads WRONG.
    EXPECT_TRUE(d->txtDocRetrievalString.startsWith(QStringLiteral("RETRIEVEDOC=WASUPDOC")));
    EXPECT_TRUE(d->txtDocRetrievalString.endsWith(QStringLiteral("~4~3/25/2009~1~Order~")));
    EXPECT_EQ(d->lblCaseNo->text(), QStringLiteral("Case #: ") + Linked);
    EXPECT_EQ(d->lblCounty->text(), QStringLiteral("County: King"));
    EXPECT_EQ(d->windowTitle(),
              QStringLiteral("Vellamor - Case ") + Linked + QStringLiteral(" Retrieving Documents.."));
    EXPECT_EQ(d->lblDocDescription->text(), QStringLiteral("Description: Order"));
    EXPECT_EQ(d->lblPageCount->text(), QStringLiteral("Page Count: 1"));
    // The new download window waits in the same turn queue as the case windows.
    EXPECT_TRUE(RequestTurn::isQueued(d->txtMasterKey));

    QList<ExternalCommand> launched;
    // External commands are recorded instead of launched, so the opened document can be checked.
    recordCommands(launched);
    // The document request goes out as the line holds it, without the client code.
    ASSERT_TRUE(Waits::waitUntil(
        [this] {
            for (const QString &f : (*server)->receivedFrames()) {
                // Waits for a GETDOC frame that carries the case number, which shows the download
                // window has had its turn.
                if (f.contains(QStringLiteral("GETDOC") + Sep + Linked))
                    return true;
            }
            return false;
        },
        10000));
    // Every GETDOC frame is checked, not just the first, so no document request carries "CAC:".
    for (const QString &f : (*server)->receivedFrames()) {
        if (f.contains(QStringLiteral("GETDOC") + Sep))
            EXPECT_FALSE(f.contains(QStringLiteral("CAC:"))) << f.toStdString();
    }
    // QPointer becomes null if the window deletes itself, so the wait ends whether it closes or is
    // destroyed.
    EXPECT_TRUE(Waits::waitUntil([d = QPointer<frmDocTransfer>(d)] { return d.isNull() || d->closed(); }, 15000));
    // The saved document is opened for the user.
    ASSERT_EQ(launched.size(), 1);
    // Exactly one command is run for the finished download; its last argument is the saved file,
    // which ends in .pdf.
    EXPECT_TRUE(launched.constFirst().arguments.constLast().endsWith(QStringLiteral(".pdf")));
}

TEST_F(CaseLinksReportsE2ETest, AfterTheServerDropsTheConnectionTheFirstRetryOffersTheLogin)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    (*server)->dropClients();
    ASSERT_TRUE(Waits::waitUntil([] { return SocketClosed; }, 3000));
    // At once, not at the main window's next connection check.
    EXPECT_FALSE(LoggedIn);
    // Answering No keeps the login dialog from opening, so only the prompt is recorded.
    Prompts::answerButton(Prompts::No);
    w->GridDocuments_DblClick(5);
    // Exactly one prompt means the double-click itself asked for the login, with nothing asked
    // earlier.
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_TRUE(Prompts::asked().at(0).text.endsWith(QStringLiteral("Do you want to Login Now?")));
    EXPECT_TRUE(windowsOf<frmDocTransfer>().isEmpty());
}

TEST_F(CaseLinksReportsE2ETest, PierceDocumentsTakeThePageCountFromColumnOne)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), QStringLiteral("09-2-00400-1"), QStringLiteral("Pierce"));
    // In Pierce County the second column holds the page count and the date moves to the third.
    EXPECT_EQ(w->GridDocuments->rowTexts(1), (QStringList{"1", "7", "4/1/2009", "Petition"}));
    w->GridDocuments_DblClick(1);
    const QList<frmDocTransfer *> opened = windowsOf<frmDocTransfer>();
    ASSERT_EQ(opened.size(), 1);
    // The count 7 is read from column 1 of row 1, not from the Pages position used for King.
    EXPECT_EQ(opened.first()->lblPageCount->text(), QStringLiteral("Page Count: 7"));
    EXPECT_EQ(opened.first()->lblCounty->text(), QStringLiteral("County: Pierce"));
}

// --- Case windows opened from the grids --------------------------------------------------------

TEST_F(CaseLinksReportsE2ETest, JudgmentRowsWithACaseNumberOpenItsCaseWindow)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    // Padded lowercase code. The window opened from a judgment gets it trimmed and upper-cased: "
    // acme-1 " becomes "ACME-1".
    ClientAcctCode = QStringLiteral("  acme-1 ");
    // Set before the click; opening a case window from a judgment row clears it, as checked below.
    StopAllSearches = true;
    w->GridJudgment_Click(3); // eight digits: not a case number
    EXPECT_TRUE(windowsOf<frmCaseDetails>(w).isEmpty());

    w->GridJudgment_Click(2);
    QList<frmCaseDetails *> opened = windowsOf<frmCaseDetails>(w);
    ASSERT_EQ(opened.size(), 1);
    frmCaseDetails *n = opened.first();
    // The case number appears as the judgment row gives it, without dashes.
    EXPECT_EQ(n->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (092003249)"));
    EXPECT_EQ(n->txtCaseNumber, QStringLiteral("092003249"));
    EXPECT_EQ(n->txtCountyName, QStringLiteral("King"));
    EXPECT_EQ(n->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
    EXPECT_EQ(n->lblState, QStringLiteral("WA"));
    EXPECT_EQ(n->ClientMatter, QStringLiteral("ACME-1"));
    EXPECT_FALSE(StopAllSearches);
    // The new window waits for its turn instead of retrieving at once.
    EXPECT_TRUE(RequestTurn::isQueued(n->txtMasterKey));
    // The new window takes its turn and asks for its summary first.
    n->Timer1.setInterval(10);
    ASSERT_TRUE(Waits::waitUntil([n] { return !RequestTurn::isQueued(n->txtMasterKey) && !n->loopRunning(); }, 10000));
    // The summary request is a frame that starts with WASUP, SUMMARY, the new case number and the
    // county, joined by Sep.
    bool summarySent = false;
    for (const QString &f : (*server)->receivedFrames())
        summarySent = summarySent || f.startsWith(QStringLiteral("WASUP") + Sep + QStringLiteral("SUMMARY") + Sep +
                                                  QStringLiteral("092003249") + Sep + QStringLiteral("King"));
    EXPECT_TRUE(summarySent);
}

TEST_F(CaseLinksReportsE2ETest, AssociatedCaseRowOpensTheAssociatedCase)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    ClientAcctCode = QStringLiteral("  acme-1 ");
    // Linked has two "Associated Case:" rows, one with a number in column 1 and one blank. The
    // ternary below records which is which.
    int associated = -1, blank = -1;
    for (int r = 1; r < w->GridSummary->rows(); ++r) {
        if (w->GridSummary->textMatrix(r, 0) != QLatin1String("Associated Case:"))
            continue;
        (w->GridSummary->textMatrix(r, 1).trimmed().isEmpty() ? blank : associated) = r;
    }
    ASSERT_GT(associated, 0);
    ASSERT_GT(blank, 0);
    // A blank associated row and an ordinary row both open nothing and raise no logged error.
    w->GridSummary_DblClick(blank);
    w->GridSummary_DblClick(1); // an ordinary row
    EXPECT_TRUE(windowsOf<frmCaseDetails>(w).isEmpty());
    EXPECT_FALSE(logHas(QStringLiteral("ERROR *** in GridSummary_DblClick()")));

    w->GridSummary_DblClick(associated);
    const QList<frmCaseDetails *> opened = windowsOf<frmCaseDetails>(w);
    ASSERT_EQ(opened.size(), 1);
    frmCaseDetails *n = opened.first();
    EXPECT_EQ(n->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (09-2-00322-3)"));
    EXPECT_EQ(n->txtCaseNumber, QStringLiteral("09-2-00322-3"));
    EXPECT_EQ(n->txtCountyName, QStringLiteral("King"));
    // The associated case keeps the code's letter case, trimmed only.
    EXPECT_EQ(n->ClientMatter, QStringLiteral("acme-1"));
    // Like a window opened from a judgment, the associated case waits in the turn queue.
    EXPECT_TRUE(RequestTurn::isQueued(n->txtMasterKey));
}

TEST_F(CaseLinksReportsE2ETest, BankruptcyCaseListRowOpensItsCaseWithTheListedRequest)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WAWBK"), QStringLiteral("09-55321"), QStringLiteral("U.S. Courts"));
    // chkBKYass of 1 marks this window as showing a list of cases, whose summary rows each hold
    // one case.
    ASSERT_EQ(w->chkBKYass, 1);
    // Padded lowercase code. The bankruptcy window gets it trimmed and upper-cased: " acme "
    // becomes "ACME".
    ClientAcctCode = QStringLiteral(" acme ");
    // The second case's retrieve command is no bankruptcy request: refused and logged.
    w->GridSummary_DblClick(2);
    EXPECT_TRUE(windowsOf<frmCaseDetails>(w).isEmpty());
    EXPECT_TRUE(logHas(QStringLiteral("Refused To Open a Bankruptcy Case. Retrieve Command Not Accepted: ")));

    w->GridSummary_DblClick(1);
    const QList<frmCaseDetails *> opened = windowsOf<frmCaseDetails>(w);
    ASSERT_EQ(opened.size(), 1);
    frmCaseDetails *n = opened.first();
    // The row's listed request becomes the new window's only queued tab request.
    EXPECT_EQ(n->lboxTabReqQueue, QStringList{QStringLiteral("BKRPT~SUMMARY~09-55321-1~WAW~")});
    EXPECT_EQ(n->txtCountyName, QStringLiteral("Bankruptcy"));
    EXPECT_EQ(n->chkBK, 1);
    EXPECT_EQ(n->lblState, QStringLiteral("WAWBK"));
    // The new window names the row's case from the start, not this window's first case.
    EXPECT_EQ(w->GridSummary->textMatrix(1, 0), QStringLiteral("09-55321-1"));
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Case Details (09-55321-1)"));
    EXPECT_EQ(n->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (09-55321-1)"));
    EXPECT_EQ(n->txtCaseNumber, QStringLiteral("09-55321-1"));
    EXPECT_EQ(n->lblCourtName->text(), w->lblCourtName->text());
    EXPECT_EQ(n->ClientMatter, QStringLiteral("ACME"));
    // Every distinct caption is collected during the wait, so even a short-lived title naming the
    // list's case is caught.
    QStringList captions;
    n->Timer1.setInterval(10);
    ASSERT_TRUE(Waits::waitUntil(
        [n, &captions] {
            if (captions.isEmpty() || captions.constLast() != n->windowTitle())
                captions << n->windowTitle();
            return !RequestTurn::isQueued(n->txtMasterKey) && !n->loopRunning();
        },
        10000));
    for (const QString &caption : captions)
        EXPECT_FALSE(caption.contains(QLatin1String("(09-55321)"))) << caption.toStdString();
    // The summary request may go out with the client code appended after WAW or without it; either
    // frame passes.
    EXPECT_TRUE((*server)->receivedFrames().contains(QStringLiteral("BKRPT~SUMMARY~09-55321-1~WAW^^CAC:ACME^^~")) ||
                (*server)->receivedFrames().contains(QStringLiteral("BKRPT~SUMMARY~09-55321-1~WAW~")));
    // The case shows the debtor and chapter its row showed.
    EXPECT_EQ(n->lblCaseTitle->text(), QStringLiteral("MADE-UP TRADING LLC (Chapter 7)"));
}

TEST_F(CaseLinksReportsE2ETest, BankruptcyCaseListRowRetrievedWithACaseRequestShowsAndFetchesEveryTab)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WAWBK"), QStringLiteral("09-55321"), QStringLiteral("U.S. Courts"));
    ASSERT_EQ(w->chkBKYass, 1);
    // Row 3's listed request is a CASE request rather than SUMMARY, unlike row 1.
    ASSERT_EQ(w->GridSummary->textMatrix(3, 0), QStringLiteral("09-55321-3"));
    (*server)->clearReceived();
    w->GridSummary_DblClick(3);
    const QList<frmCaseDetails *> opened = windowsOf<frmCaseDetails>(w);
    ASSERT_EQ(opened.size(), 1);
    frmCaseDetails *n = opened.first();
    ASSERT_EQ(n->lboxTabReqQueue, QStringList{QStringLiteral("BKRPT~CASE~09-55321-3~WAW~")});
    n->Timer1.setInterval(10);
    ASSERT_TRUE(Waits::waitUntil([n] { return !RequestTurn::isQueued(n->txtMasterKey) && !n->loopRunning(); }, 10000));
    // The window's own request gives the summary; the tabs its reply offers follow it, Names
    // included, and each is fetched.
    QStringList captions;
    // The tab strip's captions, in order, must match the window's TabNames list.
    for (int i = 0; i < n->TabStrip1->count(); ++i)
        captions << n->TabStrip1->tabText(i);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Summary"), QStringLiteral("Names"), QStringLiteral("Docket")}));
    EXPECT_EQ(n->TabNames, captions);
    const QStringList frames = (*server)->receivedFrames();
    for (const char *word : {"CASE", "NAMES", "DOCKET"}) {
        const QString request = QStringLiteral("BKRPT~%1~09-55321-3~WAW~").arg(QLatin1String(word));
        // chopped(1) drops the trailing "~", so "BKRPT~NAMES~09-55321-3~WAW~" also matches a frame
        // that carries more after WAW.
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                                [&request](const QString &f) { return f.startsWith(request.chopped(1)); }))
            << request.toStdString() << " not among " << frames.join(QLatin1Char(' ')).toStdString();
    }
    // More than the header row shows the Names reply was actually placed in the grid.
    EXPECT_GT(n->GridNames->rows(), 1);
}

TEST_F(CaseLinksReportsE2ETest, LoggedOutEveryGridAsksToLogInFirst)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    // The associated row is found by its case number, so the blank associated row is never clicked
    // here.
    int associated = -1;
    for (int r = 1; r < w->GridSummary->rows(); ++r) {
        if (w->GridSummary->textMatrix(r, 1) == QLatin1String("09-2-00322-3"))
            associated = r;
    }
    // Logged out by hand; the flag is restored at the end so later steps and TearDown run logged
    // in.
    LoggedIn = false;
    const std::function<void()> clicks[] = {[w] { w->GridDocuments_DblClick(1); }, [w] { w->GridJudgment_Click(1); },
                                            [w, associated] { w->GridSummary_DblClick(associated); }};
    // Each grid is clicked twice, once answered No and once Yes, which gives two prompts per grid.
    for (const auto &click : clicks) {
        // No: nothing opens. Yes: the login dialog, and nothing else while still logged out.
        Prompts::answerButton(Prompts::No);
        click();
        Prompts::answerButton(Prompts::Yes);
        click();
    }
    // Three, one per Yes. The hook only counts, so every grid still stays logged out and opens
    // nothing.
    EXPECT_EQ(loginDialogs, 3);
    EXPECT_TRUE(windowsOf<frmCaseDetails>(w).isEmpty());
    EXPECT_TRUE(windowsOf<frmDocTransfer>().isEmpty());
    // Six prompts: two for each of the three grids, all with the same title, text and buttons.
    ASSERT_EQ(Prompts::asked().size(), 6);
    for (const Prompts::Asked &a : Prompts::asked()) {
        EXPECT_EQ(a.title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
        EXPECT_EQ(a.text, QStringLiteral("This Search Cannot be Started!\r\n\r\nThis is because you are not currently "
                                         "Logged-In to the Vellamor Server.\r\n\r\nDo you want to Login Now?"));
        EXPECT_EQ(a.style, Prompts::YesNo | Prompts::Exclamation);
    }
    LoggedIn = true;
}

// --- Reports ----------------------------------------------------------------------------------

TEST_F(CaseLinksReportsE2ETest, PrintManagerOffersOnlyFetchedTabsAndCancelPrintsNothing)
{
    // Names and Docket come with the summary, the other tabs wait on demand.
    for (const char *key : {"Accounting", "Finance", "Judgments", "Charges", "Sentence", "Schedule", "Documents"})
        SaveOption(QStringLiteral("CaseSearchTabs"), QString::fromLatin1(key), QStringLiteral("2"));
    // A different case from Linked, so only the tabs fetched with the summary hold data.
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), QStringLiteral("09-2-00123-4"), QStringLiteral("King"));
    // With alerts on, printing goes through the print manager dialog instead of straight to the
    // preview.
    ShowAlerts = true;
    int previews = 0;
    ReportPrinter::setPreviewRecorder([&previews](const ReportDocument &) { ++previews; });
    // Filled by the dialog handler with each tab box's enabled state, taken before Cancel is
    // clicked.
    std::array<bool, dlgPrintMgr::BoxCount> enabled{};
    Prompts::answerDialog([&enabled](QDialog *d) {
        auto *mgr = static_cast<dlgPrintMgr *>(d);
        for (int i = 0; i < dlgPrintMgr::BoxCount; ++i)
            enabled[static_cast<size_t>(i)] = mgr->chkTab[static_cast<size_t>(i)]->isEnabled();
        mgr->CancelButton->click();
        return 0;
    });
    w->cmdPrintDetails->click();
    // Only the first three boxes are enabled, matching the summary and the two tabs fetched with
    // it.
    const std::array<bool, dlgPrintMgr::BoxCount> expected{true,  true,  true,  false, false,
                                                           false, false, false, false, false};
    EXPECT_EQ(enabled, expected);
    EXPECT_EQ(previews, 0);
    // The last prompt recorded is the print manager itself, under its report title.
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Vellamor - Print Report"));
    ShowAlerts = false;
}

TEST_F(CaseLinksReportsE2ETest, AutoPrintWithAlertsOffShowsEveryRetrievedTabInThePreviewAndAsPdf)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    // With alerts off, printing skips the print manager and previews every retrieved tab.
    ShowAlerts = false;
    std::unique_ptr<ReportDocument> shown;
    // The preview recorder keeps a copy of the document, so its pages can be read after the click
    // returns.
    ReportPrinter::setPreviewRecorder(
        [&shown](const ReportDocument &document) { shown = std::make_unique<ReportDocument>(document); });
    w->cmdPrintDetails->click();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Prompts::asked().isEmpty());
    QStringList texts;
    for (const ReportPage &page : shown->pages())
        texts << page.texts();
    EXPECT_EQ(texts.constFirst(), QStringLiteral("Vellamor Case Details for: ") + Linked);
    for (const char *section :
         {"Summary", "Names", "Docket", "Judgments", "Accounting", "Schedule", "Documents", "End of Docket"})
        EXPECT_TRUE(texts.contains(QLatin1String(section))) << section;
    EXPECT_TRUE(texts.contains(QStringLiteral("IN RE THE ESTATE OF R. MADE-UP")));
    // arg() fills both %1 with the page count; with 3 pages the text is "Page 3 of 3", the last
    // page's footer.
    EXPECT_TRUE(texts.contains(QStringLiteral("Page %1 of %1").arg(shown->pageCount())));
    const QString pdf = folder.file(QStringLiteral("case.pdf"));
    ASSERT_TRUE(ReportPrinter::writePdf(*shown, pdf));
    // A file that starts with the PDF header shows writePdf produced a PDF, not only an empty
    // file.
    EXPECT_TRUE(folder.read(QStringLiteral("case.pdf")).startsWith("%PDF"));
}

TEST_F(CaseLinksReportsE2ETest, SaveProposesTheCaptionAndWritesTheChosenTabsOnly)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    // Slashes in the caption; the proposed name below shows them turned into dashes, with ".Txt"
    // appended.
    w->setWindowTitle(QStringLiteral("Case Details (09/2/00321/5)"));
    ShowAlerts = true;
    const QString chosen = folder.file(QStringLiteral("chosen.txt"));
    // Queued as the answer to the file-name prompt, which comes before the print manager.
    Prompts::answerText(chosen);
    // The handler clears every box, checks Names alone, then clicks OK.
    Prompts::answerDialog([](QDialog *d) {
        auto *mgr = static_cast<dlgPrintMgr *>(d);
        mgr->cmdClearAll->click();
        mgr->chkTab[CaseTabs::Names]->setChecked(true);
        mgr->OKButton->click();
        return 1;
    });
    w->cmdSaveResultToFile->click();
    // Two prompts: the file name first, then the print manager.
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Save Vellamor Report"));
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("Case Details (09-2-00321-5).Txt"));
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Vellamor - Save Report to File"));
    const QByteArray bytes = folder.read(QStringLiteral("chosen.txt"));
    EXPECT_TRUE(bytes.startsWith("Vellamor Case Details for: 09-2-00321-5\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nNames\r\n"));
    EXPECT_FALSE(bytes.contains("\r\nSummary\r\n"));
    EXPECT_FALSE(bytes.contains("\r\nDocket\r\n"));
    EXPECT_TRUE(bytes.endsWith("<------ End of Report ------>\r\n"));
    // Equal counts mean every "\n" is part of "\r\n", so no line ends with a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));

    // A later save with the Summary alone holds no Names section from the earlier one.
    Prompts::answerText(chosen);
    // Same file, Summary alone: the rewrite must not keep the Names section chosen before.
    Prompts::answerDialog([](QDialog *d) {
        auto *mgr = static_cast<dlgPrintMgr *>(d);
        mgr->cmdClearAll->click();
        mgr->chkTab[CaseTabs::Summary]->setChecked(true);
        mgr->OKButton->click();
        return 1;
    });
    w->cmdSaveResultToFile->click();
    const QByteArray summaryOnly = folder.read(QStringLiteral("chosen.txt"));
    EXPECT_TRUE(summaryOnly.contains("\r\nSummary\r\n"));
    EXPECT_FALSE(summaryOnly.contains("\r\nNames\r\n"));

    // Cancel in the print manager writes nothing.
    QFile::remove(chosen);
    Prompts::answerText(chosen);
    Prompts::answerDialog([](QDialog *d) {
        static_cast<dlgPrintMgr *>(d)->CancelButton->click();
        return 0;
    });
    w->cmdSaveResultToFile->click();
    EXPECT_FALSE(QFile::exists(chosen));
    ShowAlerts = false;
}

TEST_F(CaseLinksReportsE2ETest, EmailSendsOnlyAWrittenReportAndAFailedSaveSaysSo)
{
    frmCaseDetails *w = retrieved(QStringLiteral("WA"), Linked, QStringLiteral("King"));
    w->setWindowTitle(QStringLiteral("Case Details (") + Linked + QLatin1Char(')'));
    QList<ExternalCommand> sent;
    recordCommands(sent);
    // The report is written under the caption's name in the report folder, then handed to the mail
    // command.
    w->cmdEmail->click(); // alerts off: every retrieved tab, no dialog
    ASSERT_EQ(sent.size(), 1);
    const QString path = folder.file(QStringLiteral("Case Details (09-2-00321-5).Txt"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(sent.constFirst().program, QStringLiteral("xdg-email"));
    EXPECT_TRUE(sent.constFirst().arguments.contains(QStringLiteral("Vellamor - Search Results")));
    // The report path is the mail command's last argument.
    EXPECT_EQ(sent.constFirst().arguments.constLast(), path);

    // Cancel in the print manager: nothing written, nothing mailed.
    QFile::remove(path);
    sent.clear();
    ShowAlerts = true;
    Prompts::answerDialog([](QDialog *d) {
        static_cast<dlgPrintMgr *>(d)->CancelButton->click();
        return 0;
    });
    w->cmdEmail->click();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    ShowAlerts = false;

    // A save that fails says so, and nothing is mailed.
    const QString bad = folder.file(QStringLiteral("missing/report.txt"));
    Prompts::answerButton(Prompts::Ok);
    // PrintToFile is called directly, with no print manager, so only the error prompt is shown.
    w->PrintToFile(bad);
    ASSERT_FALSE(Prompts::asked().isEmpty());
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Vellamor - Save to File Error"));
    EXPECT_EQ(Prompts::asked().constLast().text, QStringLiteral("Unable to Save this file: ") + bad);
}

} // namespace
