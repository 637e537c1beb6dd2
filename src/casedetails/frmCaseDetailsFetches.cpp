// The tab fetches of the case window: each sends one request line, reads its reply to the end,
// keeps the reply's lines in lboxResponses and hands them to the tab's grid fill.

#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmCaseDetails.h"
#include "core/Log.h"
#include "net/Connection.h"
#include "results/ReplyDrain.h"
#include "search/WaSearch.h"

#include <QLabel>
#include <QTabBar>
#include <QTableWidget>

using CaseTabs::Tab;

namespace {

const QString TimedOut = QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.");
// Lines kept from one reply; a longer reply ends its fetch incomplete.
constexpr int MaxReplyLines = 20000;

// The summary reply ends at a line ending in "EOF~" that does not end in "THEREOF~".
bool endsSummary(const QString &line)
{
    return line.endsWith(QLatin1String("EOF~")) && !line.endsWith(QLatin1String("THEREOF~"), Qt::CaseInsensitive);
}

void tooLong(const QString &word)
{
    LogAppInfo(word + QStringLiteral(" Reply Too Long. Only The First %1 Lines Were Kept.").arg(MaxReplyLines));
}

} // namespace

QTableWidget *frmCaseDetails::gridOf(Tab t) const
{
    switch (t) {
    case CaseTabs::Summary:
        return GridSummary;
    case CaseTabs::Names:
        return GridNames;
    case CaseTabs::Docket:
        return GridDocket;
    case CaseTabs::Judgments:
        return GridJudgment;
    case CaseTabs::Charges:
        return GridCharges;
    case CaseTabs::Sentence:
        return GridSentence;
    case CaseTabs::Accounting:
        return GridAcctg;
    case CaseTabs::Schedule:
        return GridSched;
    case CaseTabs::Documents:
        return GridDocuments;
    case CaseTabs::Finance:
        return gridFinance;
    }
    return GridSummary;
}

// --- Data tabs -------------------------------------------------------------------------------------

void frmCaseDetails::DoTabSearch(Tab t, const QString &request)
{
    const CaseTabs::TabInfo &info = CaseTabs::info(t);
    const QString word = QString::fromLatin1(info.textWord);
    const QString procedure = QString::fromLatin1(info.procedure);
    const bool names = t == CaseTabs::Names;
    TabState &state = tab(t);
    const QString sent = request.trimmed();

    if (state.Incomplete)
        state.Incomplete = false;
    if (state.OnDemand)
        lblWarning->hide();
    LogAppInfo(t == CaseTabs::Docket ? QStringLiteral("Retrieving Docket")
                                     : QStringLiteral("Retrieving ") + word + QStringLiteral(" .."));
    state.Complete = false;
    lboxResponses.clear();
    showStatus(QStringLiteral("Retrieving ") + word + QStringLiteral(" .."));

    const auto incomplete = [&](const QString &errorText) {
        LogAppInfo(word + QStringLiteral(" Search Incomplete. Request: ") + sent);
        LogAppInfo(word + QStringLiteral(" Search Result Was: ") + errorText);
        if (!names)
            fillTabGrid(t);
        lblStatus->setVisible(true);
        showStatus(word + QStringLiteral(" Incomplete .."));
        lblWarning->setVisible(true);
        lblWarning->setText(word + QStringLiteral(" Information Incomplete! Click Tab to Retry."));
        state.Complete = false;
        state.OnDemand = true;
        state.Incomplete = true;
    };

    QString line = sent;
    if (names && !ClientMatter.isEmpty()) {
        const std::optional<QString> tagged = AddClientCodeToRequest(sent, ClientMatter);
        line = tagged.value_or(QString());
    }
    ClearReceiveBuffer();
    if (line.isEmpty() || SendReq(line) != 0) {
        LogAppInfo(QStringLiteral("Exiting ") + procedure + QStringLiteral("() via PROCERR in Case Details. Error: "));
        FetchErrorCode = 911;
        if (names)
            incomplete(QString());
        return;
    }

    bool errorMark = false;
    bool overflow = false;
    QString errorText;
    QStringList log;
    while (true) {
        if (!ReceiveBuffer.hasCompleteFrame() && !log.isEmpty()) {
            LogAppInfoLines(log);
            log.clear();
        }
        QString reply;
        const int rc = ReadResponse(reply);
        log << (names ? QStringLiteral("Current Response: --> ") + reply + QStringLiteral(" Ret Val: ") +
                            QString::number(rc)
                      : QStringLiteral("Current Response: --> ") + reply + QString::number(rc));
        if (rc != 0) {
            LogAppInfoLines(log);
            ReplyDrain::drainToEndOfReply();
            incomplete(TimedOut);
            return;
        }
        if (reply.startsWith(QLatin1String("EOF~")))
            break;
        if (reply.startsWith(QLatin1String("ERROR"))) {
            errorMark = true;
            errorText = reply;
            continue;
        }
        if (names ? reply.startsWith(QLatin1String("SEARCHING"))
                  : reply.left(9).toUpper() == QLatin1String("SEARCHING"))
            continue;
        if (lboxResponses.size() >= MaxReplyLines) {
            overflow = true;
            continue;
        }
        lboxResponses << reply.trimmed();
        if (!names)
            log << QStringLiteral("Sent response to caller: ") + reply;
    }
    LogAppInfoLines(log);
    if (overflow) {
        tooLong(word);
        incomplete(errorText);
        return;
    }
    if (errorMark) {
        incomplete(errorText);
        return;
    }
    LogAppInfo(QStringLiteral("All Responses For ") + word + QStringLiteral(" were Received: ") + sent);
    lblStatus->setVisible(true);
    if (!fillTabGrid(t)) {
        incomplete(QStringLiteral("The reply could not be read."));
        return;
    }
    showStatus(word + QStringLiteral(" Complete .."));
    LogAppInfo(QStringLiteral("NORMAL EXIT - from ") + procedure + QStringLiteral("()."));
    state.Complete = true;
    state.Incomplete = false;
}

// --- Summary ---------------------------------------------------------------------------------------

void frmCaseDetails::DoSummarySearch(const QString &request)
{
    TabState &state = tab(CaseTabs::Summary);
    const QString sent = request.trimmed();
    const bool bankruptcy = CaseTabs::isBankruptcyState(lblState);
    const bool oregonOrIdaho = lblState == QLatin1String("OR") || lblState == QLatin1String("ID");

    if (state.Incomplete)
        state.Incomplete = false;
    if (state.OnDemand)
        lblWarning->hide();
    ClearReceiveBuffer();
    LogAppInfo(QStringLiteral("Retrieving Summary .."));
    state.Complete = false;
    showStatus(QStringLiteral("Retrieving Summary .."));

    QString line = sent;
    if (!ClientMatter.isEmpty())
        line = AddClientCodeToRequest(sent, ClientMatter).value_or(QString());
    if (line.isEmpty() || SendReq(line) != 0) {
        LogAppInfo(QStringLiteral("Exiting DoSummarySearch() via PROCERR in Case Details. Error: "));
        FetchErrorCode = 911;
        return;
    }

    bool errorMark = false;
    bool overflow = false;
    QString errorText;
    QString resultText;
    QString endLine;
    QStringList log;
    const auto flush = [&log] {
        LogAppInfoLines(log);
        log.clear();
    };
    while (true) {
        if (!ReceiveBuffer.hasCompleteFrame() && !log.isEmpty())
            flush();
        QString reply;
        const int rc = ReadResponse(reply);
        log << QStringLiteral("Current Response: --> ") + reply + QString::number(rc);
        if (rc != 0) {
            flush();
            ReplyDrain::drainToEndOfReply();
            summaryIncomplete(sent, TimedOut);
            return;
        }
        if (endsSummary(reply)) {
            endLine = reply;
            break;
        }
        const QString lower = reply.toLower();
        const bool isError = reply.left(5).toUpper() == QLatin1String("ERROR");
        if (bankruptcy && isError &&
            (lower.contains(QLatin1String("illegal case number")) || lower.contains(QLatin1String("not found")))) {
            lboxResponses.clear();
            lboxResponses << QStringLiteral("Case Not Found");
            lblCaseTitle->setText(QStringLiteral("N/A"));
            lblDateFiled->setText(QStringLiteral("N/A"));
            showStatus(QStringLiteral("Summary Complete .."));
            log << QStringLiteral("All Responses For SUMMARY were Received: ") + sent;
            lboxResponses << QString();
            continue;
        }
        if (oregonOrIdaho && (lower.contains(QLatin1String("error~requested case is not on file~")) ||
                              lower.contains(QLatin1String("error~request case is not on file~")))) {
            flush();
            // The rest of the reply is read and dropped before anything else is sent.
            ReplyDrain::drainToEndOfReply();
            lboxResponses.clear();
            lboxResponses << QStringLiteral("Case Not Found");
            FillSummaryGrid();
            showStatus(QStringLiteral("Summary Complete .."));
            LogAppInfo(QStringLiteral("All Responses For SUMMARY were Received: ") + sent);
            LogAppInfo(QStringLiteral("NORMAL EXIT - from DoSummarySearch()."));
            state.Complete = true;
            state.Incomplete = false;
            return;
        }
        if (isError) {
            errorText = reply.trimmed().mid(5);
            const QString lowerError = lower;
            const auto matches = [&lowerError](std::initializer_list<const char *> words) {
                for (const char *w : words) {
                    if (lowerError.contains(QLatin1String(w)))
                        return true;
                }
                return false;
            };
            if (matches({"no connection", "error occured", "error occurred", "unknown error", "unknown command",
                         "connection lost", "scomis was lost", "no servers available", "scomis failed"})) {
                errorText = resultText =
                    QStringLiteral("Summary Incomplete. Some information may not have been retrieved.");
                log << errorText + QStringLiteral(" - ") + reply;
            } else if (matches({"not a valid case number", "case is not on file"})) {
                errorText.remove(QStringLiteral(" -- "));
                resultText = errorText;
                log << errorText;
                lboxResponses << errorText;
                errorMark = false;
                continue;
            } else if (matches({"oregon courts are currently unavailable, please try later"})) {
                errorText = resultText = QStringLiteral("Search Incomplete. Oregon Courts Are Currently Unavailable.");
                log << errorText + QStringLiteral(" - ") + reply;
            } else if (matches({"idaho courts are currently unavailable, please try later"})) {
                errorText = resultText = QStringLiteral("Search Incomplete. Idaho Courts Are Currently Unavailable.");
                log << errorText + QStringLiteral(" - ") + reply;
            }
            lboxResponses << errorText;
            errorMark = true;
            SummaryFailed = true;
            continue;
        }
        if (lower.startsWith(QLatin1String("searching")))
            continue;
        if (reply.startsWith(QLatin1String("USERQUESTION"))) {
            ArbitrationAsked = true;
            continue;
        }
        if (lboxResponses.size() >= MaxReplyLines) {
            overflow = true;
            continue;
        }
        lboxResponses << reply.trimmed();
    }
    flush();
    lblStatus->setVisible(true);

    if (ArbitrationAsked) {
        ArbitrationChosen = false;
        frmArbPrompt::ask(this);
        ArbitrationChosen = ArbitrationChoice;
        ArbitrationAnswer = ArbitrationChosen ? 1 : 2;
        ArbitrationChoice = false;
        return;
    }
    if (errorText.toLower().contains(QLatin1String("not a valid case number"))) {
        summaryInvalidCase(sent, resultText);
        return;
    }
    if (endLine.toLower().contains(QLatin1String("idaho courts are currently unavailable, please try later"))) {
        LogAppInfo(QStringLiteral("Search Incomplete. Idaho Courts Are Currently Unavailable.") +
                   QStringLiteral(" - ") + endLine);
        lblState = QStringLiteral("ID");
        lboxResponses.clear();
        lboxResponses << QStringLiteral("Idaho courts are currently unavailable, please try later.");
        FillSummaryGrid();
        showStatus(QStringLiteral("Summary Complete .."));
    } else if (errorMark) {
        showStatus(QStringLiteral("Search Warnings - See Summary"));
        summaryIncomplete(sent, resultText);
        return;
    } else if (overflow) {
        tooLong(QStringLiteral("Summary"));
        summaryIncomplete(sent, resultText);
        return;
    } else {
        if (bankruptcy && lboxResponses.isEmpty()) {
            lboxResponses << QStringLiteral("Case Not Found");
            lblCaseTitle->setText(QStringLiteral("N/A"));
            lblDateFiled->setText(QStringLiteral("N/A"));
        }
        if (lblState == QLatin1String("ID"))
            SetIdahoTabs();
        if (!FillSummaryGrid()) {
            summaryIncomplete(sent, QStringLiteral("The reply could not be read."));
            return;
        }
        showStatus(QStringLiteral("Summary Complete .."));
    }
    LogAppInfo(QStringLiteral("All Responses For SUMMARY were Received: ") + sent);
    LogAppInfo(QStringLiteral("NORMAL EXIT - from DoSummarySearch()."));
    state.Complete = true;
    state.Incomplete = false;
}

void frmCaseDetails::showMessageInGrid(QTableWidget *grid, const QStringList &rows, int firstRow)
{
    grid->clearContents();
    grid->setColumnCount(1);
    grid->setRowCount(firstRow + static_cast<int>(rows.size()));
    grid->setColumnWidth(0, std::max(50, grid->viewport()->width()));
    for (int i = 0; i < rows.size(); ++i)
        grid->setItem(firstRow + i, 0, new QTableWidgetItem(rows.at(i)));
}

void frmCaseDetails::summaryIncomplete(const QString &request, const QString &resultText)
{
    LogAppInfo(QStringLiteral("Summary Search Incomplete. Request: ") + request);
    LogAppInfo(QStringLiteral("Summary Search Result Was: ") + resultText);
    setStatus(lblStatus, QStringLiteral("Search Warnings - See Summary"), true);
    setStatus(lblWarning, QStringLiteral("Summary Information Incomplete! Please Retry Search."), true);
    if (lblState == QLatin1String("WA")) {
        lblCaseTitle->setText(txtCaseNumber);
        lblCourtName->setText(txtCountyName.trimmed() + QStringLiteral(" County, Washington Superior Courts"));
        lblDateFiled->setText(QStringLiteral("N/A"));
    }
    showMessageInGrid(GridSummary, {lboxResponses.isEmpty() ? QString() : lboxResponses.constFirst().trimmed()}, 1);
    ActivateTab(QStringLiteral("Summary"));
    cutStripToSummary();
    TabState &state = tab(CaseTabs::Summary);
    state.Incomplete = true;
    state.OnDemand = false;
    state.Complete = false;
}

void frmCaseDetails::summaryInvalidCase(const QString &request, const QString &resultText)
{
    LogAppInfo(QStringLiteral("Summary Search Incomplete. Invalid Case# for County. Request: ") + request);
    LogAppInfo(QStringLiteral("Summary Search Result Was: ") + resultText);
    setStatus(lblStatus, QStringLiteral("Search Warnings - See Summary"), true);
    setStatus(lblWarning, QStringLiteral("Summary Information Unvavailable! Case Number Invalid For County."), true);
    if (lblState == QLatin1String("WA")) {
        lblCaseTitle->setText(txtCaseNumber);
        lblCourtName->setText(txtCountyName.trimmed() + QStringLiteral(" County, Washington Superior Courts"));
        lblDateFiled->setText(QStringLiteral("N/A"));
    }
    showMessageInGrid(GridSummary, {lboxResponses.isEmpty() ? QString() : lboxResponses.constFirst().trimmed()}, 0);
    ActivateTab(QStringLiteral("Summary"));
    cutStripToSummary();
    TabState &state = tab(CaseTabs::Summary);
    state.OnDemand = false;
    state.Incomplete = false;
    state.Complete = false;
}

// --- Documents -------------------------------------------------------------------------------------

void frmCaseDetails::DoDocumentSearch(const QString &request)
{
    TabState &state = tab(CaseTabs::Documents);
    const QString sent = request.trimmed();
    if (state.Incomplete)
        state.Incomplete = false;
    if (state.OnDemand)
        lblWarning->hide();
    LogAppInfo(QStringLiteral("Retrieving Documents Available List .."));
    state.Complete = false;
    lboxResponses.clear();
    showStatus(QStringLiteral("Retrieving Documents Available List .."));
    GridDocuments->clearContents();

    ClearReceiveBuffer();
    if (sent.isEmpty() || SendReq(sent) != 0) {
        LogAppInfo(QStringLiteral("Exiting frmCaseDetails:DoDocumentSearch() via PROCERR in Case Details. Error: "));
        FetchErrorCode = 911;
        state.Incomplete = true;
        return;
    }
    bool overflow = false;
    QStringList log;
    while (true) {
        QString reply;
        const int rc = ReadResponse(reply);
        log << QStringLiteral("Current Response: --> ") + reply;
        if (rc != 0) {
            LogAppInfoLines(log);
            ReplyDrain::drainToEndOfReply();
            LogAppInfo(QStringLiteral("Document Search Incomplete. Request: ") + sent);
            LogAppInfo(QStringLiteral("Document Search Result Was: ") + TimedOut);
            lblStatus->setVisible(true);
            showStatus(QStringLiteral("Document Incomplete .."));
            lblWarning->setVisible(true);
            lblWarning->setText(QStringLiteral("Document Info Incomplete! Click Tab to Retry."));
            state.Incomplete = true;
            state.Complete = false;
            return;
        }
        if (reply.startsWith(QLatin1String("EOF~")))
            break;
        if (reply.left(9).toUpper() == QLatin1String("SEARCHING"))
            continue;
        if (lboxResponses.size() >= MaxReplyLines) {
            overflow = true;
            continue;
        }
        lboxResponses << reply.trimmed();
        if (lboxResponses.size() == 4)
            InitDocGrid();
        else if (lboxResponses.size() > 4)
            GridDocumentsAddResponse(lboxResponses.constLast());
        if (!ReceiveBuffer.hasCompleteFrame()) {
            LogAppInfoLines(log);
            log.clear();
        }
    }
    LogAppInfoLines(log);
    LogAppInfo(QStringLiteral("All Responses For Document were Received: ") + sent);
    lblStatus->setVisible(true);
    if (overflow) {
        tooLong(QStringLiteral("Document"));
        showStatus(QStringLiteral("Document Incomplete .."));
        lblWarning->setVisible(true);
        lblWarning->setText(QStringLiteral("Document Info Incomplete! Click Tab to Retry."));
        state.Incomplete = true;
        return;
    }
    if (lboxResponses.size() <= 4) {
        const QString first = lboxResponses.isEmpty() ? QString() : lboxResponses.constFirst();
        QStringList rows;
        QString logText;
        if (first.contains(QLatin1String("Court Documents N/A"), Qt::CaseInsensitive)) {
            rows << QStringLiteral("Documents are not available at this time. Please try again later.");
            logText = QStringLiteral("Documents are not available at this time. Please try again later: ");
        } else if (first.contains(QLatin1String("Documents n/a for:"), Qt::CaseInsensitive)) {
            rows << QStringLiteral("Document Images Are Not Available From This County.");
            logText = QStringLiteral("Document Images Are Not Available From This County: ");
        } else if (first.contains(
                       QLatin1String("Documents for this Judgment are available by searching its associated case"),
                       Qt::CaseInsensitive)) {
            rows << QStringLiteral(
                        "Documents for this Judgment may be available by searching its associated case number.")
                 << QStringLiteral("The Summary Tab contains the associated case number for this judgment.")
                 << QStringLiteral("Tip: Double-Clicking on the associated case number entry will start a new search.");
            logText = QStringLiteral("No Document Images Found For This Judgment Search: ");
        } else {
            rows << QStringLiteral("No Document Images Available For This Case.");
            logText = QStringLiteral("No Document Images Found For This Particular Case: ");
        }
        showMessageInGrid(GridDocuments, rows, 1);
        LogAppInfo(logText);
    }
    // A reply that says there are no documents is a complete answer too.
    showStatus(QStringLiteral("Documents Complete .."));
    LogAppInfo(QStringLiteral("NORMAL EXIT - from DoDocumentSearch()."));
    state.Complete = true;
    state.Incomplete = false;
}
