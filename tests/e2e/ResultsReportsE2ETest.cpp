// What a results window makes of a finished search: the sorted list, the text report (compared
// byte for byte with its golden file), the printed report as PDF, the e-mailed report, and the
// case windows opened from its rows.

#include "ResultsE2EFixture.h"

#include "app/Program.h"
#include "casedetails/frmCaseDetails.h"
#include "platform/ExternalCommand.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "platform/TextMetrics.h"
#include "results/ResultSort.h"
#include "support/CommandRecorder.h"
#include "support/FakeMailComposer.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

using namespace results_e2e;

class ResultsReportsE2ETest : public ResultsE2ETest
{
protected:
    void SetUp() override
    {
        // The base set-up starts the test server, connects and logs in; the report settings below
        // are laid on top of that state.
        ResultsE2ETest::SetUp();
        // Reports in these tests are measured with FixedTextMetrics; TearDown puts back the
        // default by passing an empty pointer.
        ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>());
        // Report files land in the temporary folder, so the e-mail and save tests can look for
        // them there; the e-mail test later points this at a folder that does not exist.
        ReportFolderPath = folder.path();
        AppTitle = QStringLiteral("Vellamor");
        // The header text carries spaces around it, yet the PDF test finds "Records Desk" as a
        // text of its own.
        PrintHdrFlag = QStringLiteral("1");
        PrintHdrText = QStringLiteral("  Records Desk  ");
        // County lists copied from the shipped files for the Oregon and Idaho searches, whose rows
        // and case windows a later test checks.
        folder.copyShipped(QStringLiteral("OrCtyLst.txt"));
        folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    }

    void TearDown() override
    {
        // Case windows opened from rows are top-level widgets that the fixture's window list does
        // not own, so they are deleted here, before the base TearDown clears the results windows
        // and ends the session.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmCaseDetails *>(w) != nullptr)
                delete w;
        }
        // The recorders that tests install capture their locals by reference; resetting them with
        // empty functions keeps a later test from calling into a finished test's stack.
        ReportPrinter::setPreviewRecorder({});
        ExternalCommand::setRecorder({});
        ExternalCommand::setFailureReporter({});
        ReportDocument::setDefaultMetrics({});
        PrintHdrFlag = QStringLiteral("0");
        PrintHdrText.clear();
        ResultsE2ETest::TearDown();
    }

    // Opens a results window and waits for its search to end; EXPECT rather than ASSERT lets this
    // helper return the pointer even when the wait timed out.
    frmNameSearchResults *searched(const QStringList &lines, const QString &state = QStringLiteral("WA"), int index = 0,
                                   const QString &clientMatter = QString())
    {
        frmNameSearchResults *w = open(lines, state, index, clientMatter);
        EXPECT_TRUE(runToEnd(w));
        return w;
    }

    // QTreeWidget::topLevelItem gives nullptr for an index past the last row.
    QTreeWidgetItem *rowAt(frmNameSearchResults *w, int i) { return w->listview1->topLevelItem(i); }

    // Takes a snapshot of the top-level widgets, double-clicks the chosen row, and returns the
    // first case window that was not there before; nullptr means the double click opened none,
    // which the refusal tests rely on.
    frmCaseDetails *openRow(frmNameSearchResults *w, int i)
    {
        w->listview1->setCurrentItem(rowAt(w, i));
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        w->listview1_DblClick();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *c = qobject_cast<frmCaseDetails *>(top); c != nullptr && !before.contains(top))
                return c;
        }
        return nullptr;
    }

    // Reads the window's row data rather than the tree, so the order seen is the order that rows()
    // gives after a sort; every row must have at least c + 1 fields.
    static QStringList column(frmNameSearchResults *w, int c)
    {
        QStringList out;
        for (const QStringList &row : w->rows())
            out << row.at(c);
        return out;
    }
};

TEST_F(ResultsReportsE2ETest, SortingByNameCaseNumberAndDate)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("BULK12"), QStringLiteral("King"))});
    ASSERT_EQ(w->rowCount(), 12);
    // A leading "*" marks one case number, so the later checks can show that sorting keeps the
    // mark in its own cell.
    rowAt(w, 3)->setText(1, QStringLiteral("*") + rowAt(w, 3)->text(1));
    const QStringList marked = column(w, 1);

    w->listview1_ColumnClick(0); // first click on a text column: descending
    QStringList names = column(w, 0);
    QStringList sortedNames = names;
    // "> 0" gives a case-insensitive descending order, which is what the first click on a text
    // column should produce.
    std::sort(sortedNames.begin(), sortedNames.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    EXPECT_EQ(names, sortedNames);
    EXPECT_EQ(w->SortColumn, QStringLiteral("Participant Name"));

    w->listview1_ColumnClick(1); // a key column on a descending list: ascending
    const QStringList cases = column(w, 1);
    // Each adjacent pair is compared by ResultSort's case-number key rather than as plain strings.
    for (int i = 1; i < cases.size(); ++i)
        EXPECT_LE(ResultSort::caseNumberKey(cases[i - 1]), ResultSort::caseNumberKey(cases[i])) << i;
    EXPECT_EQ(w->SortColumn, QStringLiteral("Case Number"));
    // The marks stay on their cells.
    QStringList sortedMarked = marked;
    QStringList sortedCases = cases;
    // Sorting both lists compares them as multisets: the marked number must appear once in each,
    // so no mark was lost or copied onto another cell.
    std::sort(sortedMarked.begin(), sortedMarked.end());
    std::sort(sortedCases.begin(), sortedCases.end());
    EXPECT_EQ(sortedCases, sortedMarked);
    // Only the column the list is sorted by carries a header icon.
    EXPECT_FALSE(w->listview1->headerItem()->icon(1).isNull());
    EXPECT_TRUE(w->listview1->headerItem()->icon(0).isNull());

    w->listview1_ColumnClick(2); // ascending list: the date goes descending
    const QStringList dates = column(w, 2);
    for (int i = 1; i < dates.size(); ++i)
        EXPECT_GE(ResultSort::dateKey(dates[i - 1]), ResultSort::dateKey(dates[i])) << i;
    EXPECT_EQ(w->SortColumn, QStringLiteral("Date Filed"));
    // Three sorts in a row neither add nor drop a row.
    EXPECT_EQ(w->rowCount(), 12);
}

TEST_F(ResultsReportsE2ETest, TextReportMatchesItsGoldenFile)
{
    frmNameSearchResults *w =
        searched({waLine(QStringLiteral("PEÑA"), QStringLiteral("King"), QStringLiteral("MARÍA")),
                  waLine(QStringLiteral("PEÑA"), QStringLiteral("Pierce"), QStringLiteral("MARÍA"))},
                 QStringLiteral("WA"), 0, QStringLiteral("acme-7"));
    // The county text is changed after the search has ended, and the report then prints the new
    // text.
    w->txtCountyList->setText(QStringLiteral("King, Pierce County - Washington Superior Courts"));
    rowAt(w, 1)->setText(1, QStringLiteral("*") + rowAt(w, 1)->text(1));
    // Sorting by date before printing fixes the row order in the file, so it can be compared byte
    // for byte.
    w->listview1_ColumnClick(2);
    const QString path = folder.file(QStringLiteral("report.txt"));
    w->PrintToFile(path);
    QByteArray bytes = folder.read(QStringLiteral("report.txt"));
    // The print date is the only line that changes from run to run.
    const qsizetype at = bytes.indexOf(" Date Printed: ");
    ASSERT_GE(at, 0);
    const qsizetype end = bytes.indexOf("\r\n", at);
    // Replaces the text from the label up to, but not including, the line's CRLF with the fixed
    // date that the golden file holds.
    bytes.replace(at, end - at, " Date Printed: 1/2/2026 3:04:05 PM");
    QFile golden(QStringLiteral(VELLAMOR_FIXTURES "/results/NameSearchReport.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, golden.readAll());
    // Windows-1252 bytes and CRLF line ends throughout.
    EXPECT_TRUE(bytes.contains("PE\xD1"
                               "A, MAR\xCD"
                               "A"));
    // Equal counts mean that every LF in the file is preceded by a CR.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
}

TEST_F(ResultsReportsE2ETest, PrintedReportAsPdf)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("BULK80"), QStringLiteral("King"))});
    std::unique_ptr<ReportDocument> shown;
    // The recorder keeps a copy of the document instead of showing a preview; TearDown clears it
    // because it refers to the local shown.
    ReportPrinter::setPreviewRecorder(
        [&shown](const ReportDocument &document) { shown = std::make_unique<ReportDocument>(document); });
    w->cmdSearchResults[2]->click();
    ASSERT_TRUE(shown);
    // Eighty result rows need at least two pages.
    EXPECT_GE(shown->pageCount(), 2);
    const QList<ReportPage> pages = shown->pages();
    const QStringList first = pages.constFirst().texts();
    EXPECT_EQ(first.constFirst(), QStringLiteral("Vellamor Search Results for: BULK80, JOHN"));
    // The header block's labels wrap within their 1200-twip column.
    EXPECT_TRUE(first.contains(QStringLiteral("Reported")));
    EXPECT_TRUE(first.contains(QStringLiteral("Records Desk")));
    EXPECT_TRUE(first.contains(QStringLiteral("Page 1 of %1").arg(shown->pageCount())));
    const QStringList last = pages.constLast().texts();
    // The summary line can fall on the last page or on the one before it, depending on where the
    // rows break.
    EXPECT_TRUE(last.contains(QStringLiteral("This search found 80 Matching Records")) ||
                pages.at(pages.size() - 2).texts().contains(QStringLiteral("This search found 80 Matching Records")));
    EXPECT_TRUE(last.contains(QStringLiteral("<------ End of Report ------>")));
    // Every later page repeats the title and the column headings.
    for (int i = 1; i < pages.size(); ++i) {
        EXPECT_EQ(pages.at(i).texts().constFirst(), QStringLiteral("Vellamor Search Results for: BULK80, JOHN"));
        EXPECT_TRUE(pages.at(i).texts().contains(QStringLiteral("Participant Name")));
    }
    const QString pdf = folder.file(QStringLiteral("results.pdf"));
    ASSERT_TRUE(ReportPrinter::writePdf(*shown, pdf));
    const QByteArray bytes = folder.read(QStringLiteral("results.pdf"));
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Page objects are counted by the three characters that can follow "/Type /Page", which leaves
    // out "/Type /Pages".
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
              shown->pageCount());
}

TEST_F(ResultsReportsE2ETest, EmailWritesTheReportFirstUnderASafeName)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    // The title holds "../", a "/" and angle brackets; the expected name drops "../", turns "/"
    // into "-", keeps the brackets and adds ".Txt".
    w->setWindowTitle(QStringLiteral("../SMITH, JOHN in King/Pierce <County>"));
    QList<ExternalCommand> sent;
    // recordCommands collects each external command in sent instead of running it.
    recordCommands(sent);
    EXPECT_EQ(w->reportFileName(), QStringLiteral("SMITH, JOHN in King-Pierce <County>.Txt"));
    // The e-mail button writes the report first and then sends exactly one command, whose last
    // argument is the written file's path.
    w->cmdSearchResults[5]->click();
    ASSERT_EQ(sent.size(), 1);
    const QString path = folder.file(QStringLiteral("SMITH, JOHN in King-Pierce <County>.Txt"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(sent.constFirst().program, QStringLiteral("xdg-email"));
    EXPECT_TRUE(sent.constFirst().arguments.contains(QStringLiteral("Vellamor - Search Results")));
    EXPECT_EQ(sent.constFirst().arguments.constLast(), path);

    // A report that cannot be written is not sent.
    ReportFolderPath = folder.file(QStringLiteral("missing-folder"));
    sent.clear();
    w->cmdSearchResults[5]->click();
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(ResultsReportsE2ETest, AnEmailTheMailProgramCannotComposeIsLoggedAndTheUserIsToldNothing)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    // What the program tells of a page or document it could not open.
    ExternalCommand::setFailureReporter(
        [](const QString &what, const QString &why, QWidget *owner) { Program::reportOpenFailure(what, why, owner); });
    // Each case pairs a fake composer with the exact line that must appear in the log.
    const struct
    {
        const char *what;
        QByteArray composer; // the fake xdg-email; empty: none installed
        QString logged;
    } cases[] = {
        {"no mail program set up", "exit 3",
         QStringLiteral("Error sending email. Err: No mail program is set up on this computer (xdg-email found "
                        "none). #: 3")},
        {"the mail program cannot start", QByteArray(),
         QStringLiteral("Error sending email. Err: xdg-email is not installed or could not be started. #: 127")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The fake composer lasts for one pass of the loop; with empty bytes no composer is
        // installed, and the expected exit code is 127.
        const FakeMailComposer composer(c.composer);
        w->cmdSearchResults[5]->click();
        // The failure reaches the log only later, so the test waits for it, then pumps events for
        // 50 ms more so that a late prompt would still be caught.
        ASSERT_TRUE(Waits::waitUntil([this, &c] { return folder.logLines().contains(c.logged); }, 5000));
        Waits::pumpFor(50);
        EXPECT_TRUE(Prompts::asked().isEmpty());
    }
}

TEST_F(ResultsReportsE2ETest, SaveProposesTheSafeNameAndWritesTheChosenFile)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    const QString chosen = folder.file(QStringLiteral("chosen.txt"));
    // The next text prompt is answered with this path, and the proposed file name is recorded in
    // asked().
    Prompts::answerText(chosen);
    w->cmdSearchResults[6]->click();
    ASSERT_FALSE(Prompts::asked().isEmpty());
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Save Vellamor Report"));
    // The proposal is built from the window's name and the county text that open() set, with its "
    // - " shown as ", ".
    EXPECT_EQ(Prompts::asked().constLast().text,
              QStringLiteral("SMITH, JOHN in King County, Washington Superior Courts.Txt"));
    EXPECT_TRUE(QFile::exists(chosen));
    // Cancel writes nothing.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    // An empty answer stands for cancel, so the folder's file list must stay the same.
    Prompts::answerText(QString());
    w->cmdSearchResults[6]->click();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

TEST_F(ResultsReportsE2ETest, WashingtonRowOpensItsCaseWindow)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))}, QStringLiteral("WA"),
                                       0, QStringLiteral("ACME-7"));
    // The case window takes the number without its "*", while the header and the title keep it.
    rowAt(w, 0)->setText(1, QStringLiteral("*09-2-01234-1"));
    frmCaseDetails *c = openRow(w, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txtCaseNumber, QStringLiteral("09-2-01234-1"));
    EXPECT_EQ(c->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (*09-2-01234-1)"));
    EXPECT_EQ(c->txtCountyName, QStringLiteral("King"));
    EXPECT_EQ(c->lblState, QStringLiteral("WA"));
    EXPECT_EQ(c->windowTitle(), QStringLiteral("*09-2-01234-1 - King County Superior Courts"));
    EXPECT_EQ(c->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
    EXPECT_EQ(c->lblCaseTitle->text(), QStringLiteral("Pending .."));
    EXPECT_EQ(c->lblDateFiled->text(), rowAt(w, 0)->text(2));
    EXPECT_EQ(c->ClientMatter, QStringLiteral("ACME-7"));
    // A fresh 20-character key is queued, and it is the only entry because the finished search's
    // key has already left the queue.
    EXPECT_EQ(c->txtMasterKey.size(), 20);
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{c->txtMasterKey});
    // Opening a row puts ">>" in front of its case number.
    EXPECT_EQ(rowAt(w, 0)->text(1), QStringLiteral(">>*09-2-01234-1"));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Washington Summary Request: WASUP") + Sep +
                                           QStringLiteral("SUMMARY") + Sep + QStringLiteral("09-2-01234-1") + Sep +
                                           QStringLiteral("King") + Sep + Sep));
    // Opened again: one mark, a second window with its own key behind the first.
    frmCaseDetails *again = openRow(w, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rowAt(w, 0)->text(1), QStringLiteral(">>*09-2-01234-1"));
    // Opening the row a second time adds no second ">>" and queues a new key behind the first.
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{c->txtMasterKey, again->txtMasterKey}));
    // Closing a waiting case window withdraws its key.
    EXPECT_TRUE(c->requestClose(frmCaseDetails::FormControlMenu));
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{again->txtMasterKey});
}

TEST_F(ResultsReportsE2ETest, OregonIdahoAndBankruptcyRowsOpenTheirCaseWindows)
{
    frmNameSearchResults *oregon =
        searched({QStringLiteral("OREGON") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("DOE") + Sep + Sep +
                  Sep + Sep + QStringLiteral("LAN C") + Sep + QStringLiteral("CV,") + Sep + Sep + Sep},
                 QStringLiteral("OR"));
    frmCaseDetails *c = openRow(oregon, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txtCountyName, QStringLiteral("Lane"));
    EXPECT_EQ(c->lblOrCourtType, QStringLiteral("C"));
    EXPECT_EQ(c->lblCourtName->text(), QStringLiteral("Lane County, Oregon Circuit Courts"));
    // mid(2) drops the ">>" that opening added to the row.
    EXPECT_EQ(c->windowTitle(), rowAt(oregon, 0)->text(1).mid(2) + QStringLiteral(" - LAN Oregon Circuit Courts"));
    EXPECT_EQ(oregon->windowTitle(), QStringLiteral("DOE in Lane County, Oregon Circuit/District Courts"));

    frmNameSearchResults *idaho =
        searched({QStringLiteral("IDSUP") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("DOE") + Sep + Sep +
                  Sep + Sep + QStringLiteral("Ada,") + Sep + QStringLiteral("CV,") + Sep + Sep + Sep},
                 QStringLiteral("ID"));
    c = openRow(idaho, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txtCountyName, QStringLiteral("Ada"));
    EXPECT_EQ(c->lblCaseTitle->text(), rowAt(idaho, 0)->text(3));
    EXPECT_EQ(c->lblTopFrameCaseType->text(), QStringLiteral("Civil/DEFENDANT"));
    EXPECT_EQ(c->lblCourtName->text(), QStringLiteral("Ada County, Idaho District Courts"));
    // The 1700-twip column width is turned into pixels at 1440 twips per inch of the window's
    // logical DPI.
    EXPECT_EQ(idaho->listview1->columnWidth(1), qRound(1700 * idaho->logicalDpiX() / 1440.0));

    // Bankruptcy mode is on only while open() builds the window and is reset at once, so the
    // windows that follow are not affected.
    BankruptcySearchMode = true;
    frmNameSearchResults *bk =
        open({QStringLiteral("BKRPT~SEARCHSSN~123-45-6789~WAW~*ALL~1980~2026~")}, QStringLiteral("WAWBK"));
    BankruptcySearchMode = false;
    bk->lblName->setText(QStringLiteral("SSN#"));
    bk->lblNameVal->setText(QStringLiteral("123-45-6789"));
    bk->txtCountyList->setText(QStringLiteral("Washington Western Bankruptcy"));
    ASSERT_TRUE(runToEnd(bk));
    // The title masks the number and shows only its last four digits.
    EXPECT_EQ(bk->windowTitle(), QStringLiteral("***-**-6789 in Washington Western Bankruptcy"));
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(
        QStringLiteral("All Responses Received For Request: BKRPT~SEARCHSSN~***-**-6789~WAW~*ALL~1980~2026~")));
    // The number never stands in full in the log; the server got it as it was typed.
    EXPECT_FALSE(folder.read(QStringLiteral("AppInfo.txt")).contains("123-45-6789"));
    EXPECT_TRUE(log.contains(QStringLiteral("SendReq: BKRPT~SEARCHSSN~***-**-6789~WAW~*ALL~1980~2026~")));
    // The masking holds only for the log and the title; the frame the server received carries the
    // number in full.
    EXPECT_TRUE(
        (*server)->receivedFrames().contains(QStringLiteral("BKRPT~SEARCHSSN~123-45-6789~WAW~*ALL~1980~2026~")));
    c = openRow(bk, 0);
    ASSERT_NE(c, nullptr);
    // The bankruptcy row queues one summary request, built from its case number and court.
    EXPECT_EQ(c->lboxTabReqQueue, QStringList{QStringLiteral("BKRPT~SUMMARY~09-12345~WAW~")});
    EXPECT_EQ(c->txtCountyName, QStringLiteral("U.S. Courts"));
    EXPECT_EQ(c->lblCourtName->text(), QStringLiteral("Washington Western Bankruptcy Courts"));
    EXPECT_EQ(c->windowTitle(), QStringLiteral("09-12345 / Washington Western Bankruptcy Courts"));
}

TEST_F(ResultsReportsE2ETest, UnsafeRetrieveCommandOpensNothing)
{
    BankruptcySearchMode = true;
    frmNameSearchResults *bk =
        open({QStringLiteral("BKRPT~SEARCHBUS~BADCOMMAND~WAW~*ALL~1980~2026~")}, QStringLiteral("WAWBK"));
    BankruptcySearchMode = false;
    ASSERT_TRUE(runToEnd(bk));
    // This search returns three rows, and the third holds the command that must be refused.
    ASSERT_EQ(bk->rowCount(), 3);
    // Ok answers the prompt that the refused row raises; no key is queued, and the row gets no
    // ">>" mark.
    Prompts::answerButton(Prompts::Ok);
    EXPECT_EQ(openRow(bk, 2), nullptr);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(rowAt(bk, 2)->text(1), QStringLiteral("09-99999"));
}

TEST_F(ResultsReportsE2ETest, DoubleClickWhenLoggedOutOffersTheLogin)
{
    frmNameSearchResults *w = searched({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
    LoggedIn = false;
    // The login offer is declined with No, so no search starts and nothing is queued.
    Prompts::answerButton(Prompts::No);
    EXPECT_EQ(openRow(w, 0), nullptr);
    ASSERT_FALSE(Prompts::asked().isEmpty());
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_EQ(Prompts::asked().constLast().text,
              QStringLiteral("This Search Cannot be Started!\r\n\r\nThis is because you are not currently Logged-In "
                             "to the Vellamor Server.\r\n\r\nDo you want to Login Now?"));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
}

} // namespace
