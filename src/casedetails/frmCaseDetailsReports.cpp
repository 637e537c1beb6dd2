// The case window's reports (print, save, e-mail) and the windows its grids open.

#include "casedetails/frmCaseDetails.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/CaseLinks.h"
#include "casedetails/CasePrintReport.h"
#include "casedetails/CaseTextReport.h"
#include "casedetails/DocumentsGrid.h"
#include "casedetails/dlgPrintMgr.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RequestKey.h"
#include "courts/WaSearch.h"
#include "documents/DocumentNames.h"
#include "documents/frmDocTransfer.h"
#include "platform/ReportDocument.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFileName.h"
#include "windowing/RequestTurn.h"
#include "windowing/SearchGate.h"
#include "windowing/StatusSignals.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <exception>
#include <functional>

namespace {

// Every cell text of a grid, row 0 (the captions) first.
QList<QStringList> gridTexts(const CaseGrid &grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r)
        rows << grid.rowTexts(r);
    return rows;
}

// A new window's key joins the request queue; an earlier stop of all searches is undone, as
// every new search start does, and the window waits for its turn.
void queueAndShow(frmCaseDetails *window)
{
    window->txtMasterKey = MakeRequestKey();
    RequestTurn::join(window->txtMasterKey);
    StopAllSearches = false;
    window->showWindow();
}

// Runs a handler; a failure is logged (the text, its description, two blanks and a number) and
// leaves the window usable. Nothing is logged when nothing failed.
void runTrapped(const QString &what, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        LogAppInfo(what + QString::fromLocal8Bit(e.what()) + QStringLiteral("  0"));
    } catch (...) {
        LogAppInfo(what + QStringLiteral("unknown error  0"));
    }
}

// Opens a new Washington case window headed with the number (in upper case): prepare fills it
// in from this window; one that cannot be prepared is dropped before anything is queued.
void openWashingtonCase(const QString &number, const std::function<bool(frmCaseDetails &)> &prepare,
                        const QString &clientMatter)
{
    auto *window = new frmCaseDetails;
    window->lblState = QStringLiteral("WA");
    window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number.toUpper() + QLatin1Char(')'));
    if (!prepare(*window)) {
        delete window;
        return;
    }
    window->ClientMatter = clientMatter;
    queueAndShow(window);
}

QString upperCode(const QString &code)
{
    return code.isEmpty() ? QString() : code.trimmed().toUpper();
}

} // namespace

void frmCaseDetails::connectReportsAndLinks()
{
    connect(cmdSaveResultToFile, &QPushButton::clicked, this, [this] {
        runTrapped(QStringLiteral("ERROR *** in SaveResultsToFile(). Err is: "), [this] { SaveResultsToFile(); });
    });
    connect(cmdEmail, &QPushButton::clicked, this,
            [this] { runTrapped(QStringLiteral("Error sending email. Err: "), [this] { cmdEmail_Click(); }); });
    // Grid rows count from the caption row, the table's from the first data row.
    connect(GridDocuments, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        runTrapped(QStringLiteral("ERROR *** in GridDocuments_DblClick(). Error Was: "),
                   [this, row] { GridDocuments_DblClick(row + 1); });
    });
    connect(GridJudgment, &QTableWidget::cellClicked, this, [this](int row, int) {
        runTrapped(QStringLiteral("ERROR *** in GridJudgment_Click(). Error Was: "),
                   [this, row] { GridJudgment_Click(row + 1); });
    });
    connect(GridSummary, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        runTrapped(QStringLiteral("ERROR *** in GridSummary_DblClick(). Error Was: "),
                   [this, row] { GridSummary_DblClick(row + 1); });
    });
}

// --- Reports -------------------------------------------------------------------------------------

std::array<bool, CaseTabs::TabCount> frmCaseDetails::offeredReportBoxes() const
{
    std::array<bool, CaseTabs::TabCount> offered{};
    offered[CaseTabs::Summary] = true;
    for (int t = CaseTabs::Names; t < CaseTabs::TabCount; ++t) {
        const auto tabId = static_cast<CaseTabs::Tab>(t);
        const TabState &state = tab(tabId);
        offered[static_cast<size_t>(t)] =
            TabExists(QString::fromLatin1(CaseTabs::info(tabId).word)) && (state.Complete || state.Incomplete);
    }
    return offered;
}

CaseReportData frmCaseDetails::reportData(const QList<int> &boxes) const
{
    CaseReportData data;
    data.appTitle = AppTitle;
    data.caseNumber = txtCaseNumber;
    data.archivedCase = ArchivedCase;
    data.caseTitle = lblCaseTitle->text();
    data.courtName = lblCourtName->text();
    data.dateFiled = lblDateFiled->text();
    data.clientMatter = ClientMatter;
    data.printHdrFlag = PrintHdrFlag;
    data.printHdrText = PrintHdrText;
    data.searchStopped = StoppedByUser;
    data.userStopped = StopRequested;
    data.summaryIncomplete = tab(CaseTabs::Summary).Incomplete;
    data.associatedCases = chkBKYass == 1;
    data.printed = QDateTime::currentDateTime();
    for (int box : boxes) {
        const auto tabId = static_cast<CaseTabs::Tab>(box);
        const CaseGrid *grid = gridOf(tabId);
        if (grid == nullptr)
            continue;
        data.sections << CaseReportSection{PrintManager::sectionName(box), gridTexts(*grid), tab(tabId).Incomplete};
    }
    return data;
}

void frmCaseDetails::cmdPrintDetails_Click()
{
    // With alerts off the report takes every retrieved tab without asking.
    const bool autoPrint = chkAutoPrint->isChecked() || !ShowAlerts;
    const QList<int> boxes = PrintManager::choose(offeredReportBoxes(), autoPrint, false, this);
    if (boxes.isEmpty())
        return;
    const CaseReportData data = reportData(boxes);
    ReportCommands::preview([&data](ReportDocument &document) { CasePrintReport::build(document, data); }, this);
}

void frmCaseDetails::PrintDirect()
{
    cmdPrintDetails_Click();
}

void frmCaseDetails::PrintToFile(const QString &path)
{
    writeTextReport(path);
}

bool frmCaseDetails::writeTextReport(const QString &path)
{
    ReportToFile = true;
    const bool autoPrint = chkAutoPrint->isChecked() || !ShowAlerts;
    const QList<int> boxes = PrintManager::choose(offeredReportBoxes(), autoPrint, true, this);
    ReportToFile = false;
    // Cancel writes nothing (and so nothing is mailed).
    if (boxes.isEmpty())
        return false;
    const QStringList lines = CaseTextReport::lines(reportData(boxes), *ReportDocument::defaultMetrics());
    return ReportCommands::writeTextReport(path, [&lines] { return lines; }, this);
}

void frmCaseDetails::SaveResultsToFile()
{
    const QString path = ReportCommands::askSavePath(ReportFileName::fromCaption(windowTitle()), this);
    if (!path.isEmpty())
        PrintToFile(path);
}

void frmCaseDetails::cmdEmail_Click()
{
    ReportCommands::emailReport(ReportFileName::fromCaption(windowTitle()), [this](const QString &path) { return writeTextReport(path); });
}

// --- Windows opened from the grids ---------------------------------------------------------------

void frmCaseDetails::GridDocuments_DblClick(int row)
{
    if (!OfferLoginForSearch(this))
        return;
    if (GridDocuments->cols() <= 1)
        return;
    // The row keeps the reply line it was made from: an unavailable document, an empty row and a
    // row still being filled have none.
    const QString line = DocumentsGrid::documentLineOfRow(*GridDocuments, row);
    if (!line.contains(DocumentsGrid::RetrieveMarker))
        return;
    if (!DocumentsGrid::documentRequest(line)) {
        LogAppInfo(QStringLiteral("Refused To Open a Document. Retrieve Command Not Accepted: ") + LoggableText(line));
        // The user is told why the double-click opened nothing.
        StatusSignals::show(lblStatus, QStringLiteral("Document Not Retrieved. Its Retrieve Command Was Refused."),
                            true);
        return;
    }
    OpenDocumentDownload(line, txtCaseNumber, txtCountyName, GridDocuments->textMatrix(row, 3),
                         GridDocuments->textMatrix(row, DocumentNames::PageCountColumn(txtCountyName)));
}

void frmCaseDetails::GridJudgment_Click(int row)
{
    const QString cell = GridJudgment->textMatrix(row, 0).trimmed();
    QString formatted = cell;
    if (!FormatScomisCaseNumber(formatted))
        return;
    if (!OfferLoginForSearch(this))
        return;
    openWashingtonCase(
        cell, [this, row](frmCaseDetails &window) { return DoCaseNumberSearchJudgment(window, row); },
        upperCode(ClientAcctCode));
}

void frmCaseDetails::GridSummary_DblClick(int row)
{
    const QString label = GridSummary->textMatrix(row, 0);
    const QString value = GridSummary->textMatrix(row, 1).trimmed();
    if (label == CaseLinks::AssociatedCaseLabel) {
        if (value.isEmpty())
            return;
        if (!CaseLinks::isSafeCaseNumber(value)) {
            LogAppInfo(QStringLiteral("Refused To Open an Associated Case. Case Number Not Accepted: ") +
                       LoggableText(value));
            return;
        }
        if (!OfferLoginForSearch(this))
            return;
        // The associated case keeps the code's letter case.
        openWashingtonCase(
            value, [this, row](frmCaseDetails &window) { return DoCaseNumberSearchAss(window, row); },
            ClientAcctCode.isEmpty() ? QString() : ClientAcctCode.trimmed());
        return;
    }
    if (chkBKYass != 1 || value.isEmpty())
        return;
    if (!OfferLoginForSearch(this))
        return;
    // The row's case is opened with the request the server listed for it, when that is one.
    const std::optional<QString> request = CaseLinks::caseListRequest(List1, row);
    if (!request) {
        LogAppInfo(QStringLiteral("Refused To Open a Bankruptcy Case. Retrieve Command Not Accepted: ") +
                   LoggableText(row >= 1 && row <= List1.size() ? List1.at(row - 1) : QString()));
        return;
    }
    auto *window = new frmCaseDetails;
    window->lblCourtName->setText(lblCourtName->text());
    window->lblState = lblState;
    window->txtCaseNumber = txtCaseNumber;
    window->lblCaseDetailsHdr->setText(lblCaseDetailsHdr->text());
    window->chkBK = 1;
    window->setWindowTitle(windowTitle());
    // The new window is the row's case, not this window's number: its caption, header and reports
    // name the case the row lists.
    if (const QString number = GridSummary->textMatrix(row, 0).trimmed(); !number.isEmpty()) {
        window->txtCaseNumber = number;
        window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
        window->setWindowTitle(window->lblCaseDetailsHdr->text());
    }
    window->txtCountyName = QStringLiteral("Bankruptcy");
    window->ClientMatter = upperCode(ClientAcctCode);
    window->lboxTabReqQueue = QStringList{*request};
    queueAndShow(window);
}

bool frmCaseDetails::DoCaseNumberSearchAss(frmCaseDetails &window, int row)
{
    return prepareWashingtonCase(
        window, GridSummary->textMatrix(row, 1).trimmed(),
        QStringLiteral("Error Executing Case Number Search: frmCaseDetails::DoCaseNumberSearchAss(): Error: "));
}

bool frmCaseDetails::DoCaseNumberSearchJudgment(frmCaseDetails &window, int row)
{
    return prepareWashingtonCase(
        window, GridJudgment->textMatrix(row, 0).trimmed(),
        QStringLiteral("Error Executing Case Number Search: frmCaseDetails::DoCaseNumberSearchJudgment(): Error: "));
}

bool frmCaseDetails::prepareWashingtonCase(frmCaseDetails &window, const QString &number, const QString &errorText)
{
    // The new case is taken to be in this case's county.
    if (!CaseLinks::isSafeCaseNumber(number) || !CaseLinks::isSafeCaseNumber(txtCountyName)) {
        LogAppInfo(errorText + QStringLiteral("the case number or county cannot go into a request"));
        return false;
    }
    window.lblCourtName->setText(txtCountyName + QStringLiteral(" County, Washington Superior Courts"));
    window.txtCaseNumber = number;
    window.txtCountyName = txtCountyName;
    return true;
}
