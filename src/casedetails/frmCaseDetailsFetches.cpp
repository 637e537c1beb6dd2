// The tab fetches of the case window: each sends one request line, reads its reply to the end,
// keeps the reply's lines in lboxResponses and hands them to the tab's grid fill. The replies
// are read by the widget-free readers (SummaryReply, TabGrids, DocumentsGrid); the window only
// applies what they read to its header, strip and grids.

#include "casedetails/CaseGrid.h"
#include "casedetails/DocumentsGrid.h"
#include "casedetails/FetchFailures.h"
#include "casedetails/SummaryReply.h"
#include "casedetails/TabGrids.h"
#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmCaseDetails.h"
#include "core/Log.h"
#include "courts/WaSearch.h"
#include "net/Connection.h"
#include "windowing/ReplyDrain.h"
#include "windowing/StatusSignals.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringBuilder>
#include <QTabBar>

using CaseTabs::Tab;

namespace {

// The result text for every fetch whose read returns a non-zero code, whatever the cause. It goes
// to the fetch's result log line and to the incomplete handling.
const QString TimedOut = QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.");
using GridLayoutLines::MaxReplyLines;

// The grid reader's name of a data tab.
TabGrids::Tab gridTab(Tab t)
{
    // Maps each data tab to the grid reader's own tab name. The Summary and the Documents list are
    // read by their own readers (SummaryReply, DocumentsGrid), so they have no case of their own.
    switch (t) {
    case CaseTabs::Names:
        return TabGrids::Tab::Names;
    case CaseTabs::Docket:
        return TabGrids::Tab::Docket;
    case CaseTabs::Judgments:
        return TabGrids::Tab::Judgments;
    case CaseTabs::Charges:
        return TabGrids::Tab::Charges;
    case CaseTabs::Sentence:
        return TabGrids::Tab::Sentence;
    case CaseTabs::Accounting:
        return TabGrids::Tab::Accounting;
    case CaseTabs::Schedule:
        return TabGrids::Tab::Schedule;
    case CaseTabs::Finance:
        return TabGrids::Tab::Finance;
    case CaseTabs::Summary:
    case CaseTabs::Documents:
        break;
    }
    // Reached by Summary, Documents and any value outside the enum; they get the Docket name.
    return TabGrids::Tab::Docket;
}

// Why a reply could not be read whole, for the fetch's result log line.
QString unreadable(bool capped, const QString &error)
{
    // For a capped reply this gives "more than N lines", where N is MaxReplyLines. Otherwise it
    // returns the reader's error text as given, which may be empty.
    return capped ? QStringLiteral("more than %1 lines").arg(MaxReplyLines) : error;
}

} // namespace

// Each fetch and fill finds its grid here. Callers dereference the result without a check, so
// every grid member must exist before any fetch runs.
CaseGrid *frmCaseDetails::gridOf(Tab t) const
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
    // Reached only by a value outside the enum, so that every path returns a grid.
    return GridSummary;
}

void frmCaseDetails::layOutPageOf(CaseGrid *grid)
{
    // The stacked widget lays out only the page in view. A hidden page, or one without a layout,
    // is left alone. A hidden page gets the tab area's contents rectangle, and then its layout is
    // run on that size, so the grid has its final width before the fill sizes its columns.
    QWidget *page = grid->parentWidget();
    if (page == nullptr || page == frameTabArea->currentWidget() || page->layout() == nullptr)
        return;
    page->setGeometry(frameTabArea->contentsRect());
    page->layout()->setGeometry(page->rect());
}

// --- Data tabs -------------------------------------------------------------------------------------

void frmCaseDetails::DoTabSearch(Tab t, const QString &request)
{
    // The tab's table entry gives the word used in log and status lines and the procedure name
    // used in the exit log lines.
    const CaseTabs::TabInfo &info = CaseTabs::info(t);
    const QString word = QString::fromLatin1(info.textWord);
    const QString procedure = QString::fromLatin1(info.procedure);
    // The Names tab differs from the other data tabs in five ways. It adds the client matter code,
    // it skips only an exact upper-case "SEARCHING", its log line carries " Ret Val: ", it logs no
    // "Sent response to caller" lines, and its grid is filled only by a complete reply.
    const bool names = t == CaseTabs::Names;
    TabState &state = tab(t);
    const QString sent = request.trimmed();

    // The flag is cleared for the length of the fetch; the incomplete path sets it again if this
    // attempt fails too.
    if (state.Incomplete)
        state.Incomplete = false;
    // A tab left on demand had a "Click Tab to Retry" warning; it is hidden while the retry runs.
    if (state.OnDemand)
        lblWarning->hide();
    LogAppInfo(t == CaseTabs::Docket ? QStringLiteral("Retrieving Docket")
                                     : QStringLiteral("Retrieving ") + word + QStringLiteral(" .."));
    // Complete and Incomplete are both false while the fetch runs, so the tab is in neither ended
    // state until it finishes.
    state.Complete = false;
    // lboxResponses is shared by every fetch; it holds only the current reply's lines.
    lboxResponses.clear();
    showStatus(QStringLiteral("Retrieving ") + word + QStringLiteral(" .."));
    // The hidden page is sized before the fill, so the column widths follow the tab area.
    layOutPageOf(gridOf(t));

    // The reader runs only on the paths that fill the grid. It reads the stored lines with the
    // window's state code and bankruptcy flag.
    const auto fill = [&] { return TabGrids::parseTabReply(gridTab(t), lboxResponses, lblState, chkBK); };
    // The incomplete exit. The Names grid is only filled by a complete reply; the others show
    // what was stored unless the grid was filled already or nothing was received at all.
    const auto incomplete = [&](const QString &errorText, bool noFill) {
        LogAppInfo(word + QStringLiteral(" Search Incomplete. Request: ") + sent);
        LogAppInfo(word + QStringLiteral(" Search Result Was: ") + LoggableText(errorText));
        // For example, a timeout after 20 stored lines shows those 20 lines on any tab but Names.
        // A failed send passes noFill, so the grid keeps what it showed.
        if (!names && !noFill)
            TabGrids::fillTabGrid(*gridOf(t), gridTab(t), fill());
        lblStatus->setVisible(true);
        showStatus(word + QStringLiteral(" Incomplete .."));
        lblWarning->setVisible(true);
        lblWarning->setText(word + QStringLiteral(" Information Incomplete! Click Tab to Retry."));
        // Once marked incomplete and on demand, the tab is left for the on-demand retrieval. The
        // warning asks the user to click it.
        state.Complete = false;
        state.OnDemand = true;
        state.Incomplete = true;
    };

    // An empty line stands for a request that could not be built. It is never sent and takes the
    // same exit as a failed send.
    const QString line = RequestWithClientCode(sent, names ? ClientMatter : QString()).value_or(QString());
    // Lines left over from an earlier reply are dropped before this request goes out, so they are
    // not read as part of its answer.
    ClearReceiveBuffer();
    const int sendResult = line.isEmpty() ? 0 : SendReq(line);
    if (line.isEmpty() || sendResult != 0) {
        LogAppInfo(QStringLiteral("Exiting ") + procedure + QStringLiteral("() via PROCERR in Case Details. Error: ") +
                   (line.isEmpty() ? QStringLiteral("The Request Could Not Be Built.")
                                   : FetchFailures::sendFailure(sendResult)));
        // Marks the current retrieval as having a fetch that could not send. Nothing in this file
        // resets it.
        FetchErrorCode = 911;
        // Every tab whose request could not go out is left for a later retrieval, as after a
        // reply that did not come; nothing was received, so its grid keeps what it showed.
        incomplete(QString(), true);
        return;
    }

    bool errorMark = false;
    bool overflow = false;
    QString errorText;
    // Log lines are held and written in batches: before each read that pauses, on failure, and
    // after the loop.
    HeldLogLines log;
    while (true) {
        if (ReadResponsePauses())
            log.write();
        QString reply;
        // A non-zero code means the read gave no line. The loop then leaves with the reply
        // unfinished.
        const int rc = ReadResponse(reply);
        // Built in one piece: a reply line may be a megabyte.
        log << (names ? QString(QStringLiteral("Current Response: --> ") % reply % QStringLiteral(" Ret Val: ") %
                                QString::number(rc))
                      : QString(QStringLiteral("Current Response: --> ") % reply % QString::number(rc)));
        // The held lines are written first so the log keeps its order. The rest of the reply is
        // then drained, so the next request does not read it. What was stored is shown, and the
        // tab ends incomplete.
        if (rc != 0) {
            log.write();
            if (FetchFailures::connectionLost())
                LogAppInfo(FetchFailures::connectionLostLine(word, sent));
            ReplyDrain::drainToEndOfReply();
            incomplete(TimedOut, false);
            return;
        }
        // The end marker is checked before anything else, so it is never stored.
        if (SummaryReply::isTabReplyEnd(reply))
            break;
        // An ERROR line is not stored, and reading goes on to the end marker so that the whole
        // reply leaves the connection. With two ERROR lines, the second one's text is kept.
        if (reply.startsWith(QLatin1String("ERROR"))) {
            errorMark = true;
            errorText = reply;
            continue;
        }
        // For example, "Searching..." is skipped on every tab but Names, where only a line that
        // starts with upper-case "SEARCHING" is skipped.
        if (names ? reply.startsWith(QLatin1String("SEARCHING"))
                  : reply.left(9).toUpper() == QLatin1String("SEARCHING"))
            continue;
        // Lines past MaxReplyLines are read and dropped so the connection is emptied; the flag
        // ends the tab incomplete after the loop.
        if (lboxResponses.size() >= MaxReplyLines) {
            overflow = true;
            continue;
        }
        lboxResponses << reply.trimmed();
        if (!names)
            log << QStringLiteral("Sent response to caller: ") + reply;
    }
    log.write();
    // Overflow is checked before the error mark. When both occur, the ERROR text becomes the
    // logged result.
    if (overflow) {
        LogAppInfo(TabGrids::problemLogLine(word, true, QString()));
        incomplete(errorMark ? errorText : unreadable(true, QString()), false);
        return;
    }
    if (errorMark) {
        incomplete(errorText, false);
        return;
    }
    LogAppInfo(QStringLiteral("All Responses For ") + word + QStringLiteral(" were Received: ") + sent);
    lblStatus->setVisible(true);
    // The reader runs once on the whole stored reply. Its result carries the capped flag and the
    // error text used if the fill fails.
    const TabGrids::TabGridData data = fill();
    // A reply the reader could not take whole shows what it could and ends the tab incomplete.
    if (!TabGrids::fillTabGrid(*gridOf(t), gridTab(t), data)) {
        // noFill is true because fillTabGrid has already shown what it could read.
        incomplete(unreadable(data.capped, data.error), true);
        return;
    }
    showStatus(word + QStringLiteral(" Complete .."));
    LogAppInfo(QStringLiteral("NORMAL EXIT - from ") + procedure + QStringLiteral("()."));
    // Only this path leaves the tab complete; every other exit leaves Complete false.
    state.Complete = true;
    state.Incomplete = false;
}

// --- Summary ---------------------------------------------------------------------------------------

void frmCaseDetails::DoSummarySearch(const QString &request)
{
    TabState &state = tab(CaseTabs::Summary);
    const QString sent = request.trimmed();
    // The flags pick the bankruptcy and Oregon/Idaho "not found" handling inside the loop.
    const bool bankruptcy = SummaryReply::isBankruptcyState(lblState);
    const bool oregonOrIdaho = lblState == QLatin1String("OR") || lblState == QLatin1String("ID");

    if (state.Incomplete)
        state.Incomplete = false;
    if (state.OnDemand)
        lblWarning->hide();
    ClearReceiveBuffer();
    LogAppInfo(QStringLiteral("Retrieving Summary .."));
    state.Complete = false;
    showStatus(QStringLiteral("Retrieving Summary .."));
    layOutPageOf(GridSummary);

    // The summary request always carries the client matter code.
    const QString line = RequestWithClientCode(sent, ClientMatter).value_or(QString());
    const int sendResult = line.isEmpty() ? 0 : SendReq(line);
    if (line.isEmpty() || sendResult != 0) {
        LogAppInfo(QStringLiteral("Exiting DoSummarySearch() via PROCERR in Case Details. Error: ") +
                   (line.isEmpty() ? QStringLiteral("The Request Could Not Be Built.")
                                   : FetchFailures::sendFailure(sendResult)));
        // A failed send stores nothing and shows no warning. The Summary is left neither complete
        // nor incomplete.
        FetchErrorCode = 911;
        return;
    }

    bool errorMark = false;
    bool overflow = false;
    QString errorText;
    QString resultText;
    QString endLine;
    HeldLogLines log;
    while (true) {
        if (ReadResponsePauses())
            log.write();
        QString reply;
        const int rc = ReadResponse(reply);
        log << QString(QStringLiteral("Current Response: --> ") % reply % QString::number(rc));
        if (rc != 0) {
            log.write();
            if (FetchFailures::connectionLost())
                LogAppInfo(FetchFailures::connectionLostLine(QStringLiteral("Summary"), sent));
            ReplyDrain::drainToEndOfReply();
            summaryIncomplete(sent, TimedOut);
            return;
        }
        // The end line is kept because it may itself say that the Idaho courts are unavailable.
        if (SummaryReply::isSummaryReplyEnd(reply)) {
            endLine = reply;
            break;
        }
        // Compared without regard to case, without a lower-case copy of a reply line that may
        // be a megabyte.
        const auto has = [&reply](const char *words) {
            return reply.contains(QLatin1String(words), Qt::CaseInsensitive);
        };
        // The ERROR test ignores case: "Error" and "error" both count.
        const bool isError = reply.left(5).toUpper() == QLatin1String("ERROR");
        // A bankruptcy case the server does not know is replaced by "Case Not Found" plus an empty
        // line, with N/A title and date. Reading goes on, and no error mark is set, so after the
        // loop the reply takes the normal fill path.
        if (bankruptcy && isError && (has("illegal case number") || has("not found"))) {
            lboxResponses.clear();
            lboxResponses << QStringLiteral("Case Not Found");
            lblCaseTitle->setText(QStringLiteral("N/A"));
            lblDateFiled->setText(QStringLiteral("N/A"));
            showStatus(QStringLiteral("Summary Complete .."));
            log << QStringLiteral("All Responses For SUMMARY were Received: ") + sent;
            lboxResponses << QString();
            continue;
        }
        // Both spellings of the Oregon/Idaho "not on file" reply are accepted. This exit ends the
        // Summary complete, with the grid showing "Case Not Found".
        if (oregonOrIdaho &&
            (has("error~requested case is not on file~") || has("error~request case is not on file~"))) {
            log.write();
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
            // The error text is the trimmed line without its first five characters. For example,
            // "ERROR: no connection" gives ": no connection".
            errorText = reply.trimmed().mid(5);
            const auto matches = [&has](std::initializer_list<const char *> words) {
                for (const char *w : words) {
                    if (has(w))
                        return true;
                }
                return false;
            };
            // Connection failures are replaced by one fixed summary text. An error that matches no
            // group keeps its own text, and resultText keeps whatever it held before.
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
            // Every other ERROR line is stored with its text and marks the summary failed.
            // SummaryFailed is not reset in this file.
            lboxResponses << errorText;
            errorMark = true;
            SummaryFailed = true;
            continue;
        }
        if (reply.startsWith(QLatin1String("searching"), Qt::CaseInsensitive))
            continue;
        // The server asks the arbitration question. The line is not stored, and the prompt waits
        // until the reply has ended.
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
    log.write();
    lblStatus->setVisible(true);

    // The user's choice is copied and the shared choice flag is reset. For example, choosing the
    // arbitration details gives answer 1. This exit fills no grid and leaves the Summary state
    // neither complete nor incomplete.
    if (ArbitrationAsked) {
        ArbitrationChosen = false;
        frmArbPrompt::ask(this);
        ArbitrationChosen = ArbitrationChoice;
        ArbitrationAnswer = ArbitrationChosen ? 1 : 2;
        ArbitrationChoice = false;
        return;
    }
    // Checked before the Idaho, error and overflow cases, so an invalid case number wins over
    // them.
    if (errorText.toLower().contains(QLatin1String("not a valid case number"))) {
        summaryInvalidCase(sent, resultText);
        return;
    }
    // An end line that says the Idaho courts are unavailable forces the state to "ID" and shows
    // that message. The Summary then ends complete.
    if (endLine.toLower().contains(QLatin1String("idaho courts are currently unavailable, please try later"))) {
        LogAppInfo(QStringLiteral("Search Incomplete. Idaho Courts Are Currently Unavailable.") +
                   QStringLiteral(" - ") + LoggableText(endLine));
        lblState = QStringLiteral("ID");
        lboxResponses.clear();
        lboxResponses << QStringLiteral("Idaho courts are currently unavailable, please try later.");
        FillSummaryGrid();
        showStatus(QStringLiteral("Summary Complete .."));
    } else if (errorMark) {
        // summaryIncomplete sets the same status line again, together with the warning.
        showStatus(QStringLiteral("Search Warnings - See Summary"));
        summaryIncomplete(sent, resultText);
        return;
    } else if (overflow) {
        LogAppInfo(TabGrids::problemLogLine(QStringLiteral("Summary"), true, QString()));
        summaryIncomplete(sent, unreadable(true, QString()));
        return;
    } else {
        // An empty bankruptcy reply is shown as "Case Not Found" with N/A title and date.
        if (bankruptcy && lboxResponses.isEmpty()) {
            lboxResponses << QStringLiteral("Case Not Found");
            lblCaseTitle->setText(QStringLiteral("N/A"));
            lblDateFiled->setText(QStringLiteral("N/A"));
        }
        // The Idaho tab set is put on the strip before the reply is read and applied.
        if (lblState == QLatin1String("ID"))
            SetIdahoTabs();
        // A reply that cannot be read whole first shows what it could, then ends incomplete.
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

// For a Washington case, the header is rebuilt from the opener's number and county. The grid shows
// only the first stored line, or nothing when no line was stored. The strip is cut to the Summary
// and the Summary is marked incomplete, not on demand.
void frmCaseDetails::summaryIncomplete(const QString &request, const QString &resultText)
{
    LogAppInfo(QStringLiteral("Summary Search Incomplete. Request: ") + request);
    LogAppInfo(QStringLiteral("Summary Search Result Was: ") + LoggableText(resultText));
    StatusSignals::show(lblStatus, QStringLiteral("Search Warnings - See Summary"), true);
    StatusSignals::show(lblWarning, QStringLiteral("Summary Information Incomplete! Please Retry Search."), true);
    if (lblState == QLatin1String("WA")) {
        lblCaseTitle->setText(txtCaseNumber);
        lblCourtName->setText(txtCountyName.trimmed() + QStringLiteral(" County, Washington Superior Courts"));
        lblDateFiled->setText(QStringLiteral("N/A"));
    }
    GridSummary->showMessage({lboxResponses.isEmpty() ? QString() : lboxResponses.constFirst().trimmed()});
    ActivateTab(QStringLiteral("Summary"));
    cutStripToSummary();
    TabState &state = tab(CaseTabs::Summary);
    state.Incomplete = true;
    state.OnDemand = false;
    state.Complete = false;
}

// This matches summaryIncomplete, except that the first line is shown as a caption message. All
// three flags end false, so the case is neither complete nor incomplete.
void frmCaseDetails::summaryInvalidCase(const QString &request, const QString &resultText)
{
    LogAppInfo(QStringLiteral("Summary Search Incomplete. Invalid Case# for County. Request: ") + request);
    LogAppInfo(QStringLiteral("Summary Search Result Was: ") + LoggableText(resultText));
    StatusSignals::show(lblStatus, QStringLiteral("Search Warnings - See Summary"), true);
    StatusSignals::show(lblWarning, QStringLiteral("Summary Information Unvavailable! Case Number Invalid For County."),
                        true);
    if (lblState == QLatin1String("WA")) {
        lblCaseTitle->setText(txtCaseNumber);
        lblCourtName->setText(txtCountyName.trimmed() + QStringLiteral(" County, Washington Superior Courts"));
        lblDateFiled->setText(QStringLiteral("N/A"));
    }
    GridSummary->showCaptionMessage(lboxResponses.isEmpty() ? QString() : lboxResponses.constFirst().trimmed());
    ActivateTab(QStringLiteral("Summary"));
    cutStripToSummary();
    TabState &state = tab(CaseTabs::Summary);
    state.OnDemand = false;
    state.Incomplete = false;
    state.Complete = false;
}

bool frmCaseDetails::FillSummaryGrid()
{
    // The reader works only on copies of the window's values. The window then applies the outcome
    // to its labels, strip and grid.
    SummaryReply::Context context;
    context.lblState = lblState;
    context.txtCaseNumber = txtCaseNumber;
    context.txtCountyName = txtCountyName;
    context.lblCaseDetailsHdr = lblCaseDetailsHdr->text();
    context.lblCourtName = lblCourtName->text();
    context.lblCaseTitle = lblCaseTitle->text();
    context.lboxTabReqQueue = lboxTabReqQueue;
    const SummaryReply::Outcome reply = SummaryReply::parseSummary(lboxResponses, context);

    // A reply the reader finds empty ends the search: the timers stop, Stop is disabled, the
    // window flashes every 500 ms and its title says the case was not located.
    if (reply.emptyReply) {
        Timer1.stop();
        tmrBlink.stop();
        lblStatus->setVisible(true);
        showStatus(QStringLiteral("Search Stopped. Case Not Located."));
        lblStatus->repaint();
        cmdStopSearching->setEnabled(false);
        TmrFlash.start(500);
        setWindowTitle(windowTitle() + QStringLiteral(" - This Case Was Not Located!"));
    }
    const SummaryReply::Header &header = reply.header;
    // Only the header fields the reader found are applied; the others keep their text.
    if (header.courtName)
        lblCourtName->setText(*header.courtName);
    if (header.caseTitle)
        lblCaseTitle->setText(*header.caseTitle);
    if (header.dateFiled)
        lblDateFiled->setText(*header.dateFiled);
    if (header.caseType)
        lblTopFrameCaseType->setText(*header.caseType);
    if (header.caption)
        setWindowTitle(*header.caption);

    if (reply.kind == SummaryReply::Outcome::Kind::CaseList) {
        // A reply that lists several bankruptcy cases sets the flag and keeps the list's retrieve
        // commands for the grid's rows.
        chkBKYass = 1;
        // Rebuilt with the list: entry r - 1 belongs to grid row r.
        List1 = reply.list1;
        Label1[2]->setText(reply.hintLine);
    }
    // The bankruptcy tab set replaces the request queue with the one the reader built. Refused
    // commands are only logged.
    if (reply.bankruptcyTabs) {
        // The "TABDEF" line leaves the stored reply; its commands join the request list once.
        if (reply.tabDefLine >= 0 && reply.tabDefLine < lboxResponses.size())
            lboxResponses.removeAt(reply.tabDefLine);
        for (const QString &command : reply.refusedCommands)
            LogAppInfo(QStringLiteral("Tab Request Refused: ") + LoggableText(command));
        lboxTabReqQueue = reply.tabRequestQueue;
        BuildBankruptcyTabs(*reply.bankruptcyTabs);
    }
    SummaryReply::fillSummaryGrid(*GridSummary, reply);
    // A message reply cuts the strip to the Summary and counts as read, even when it was malformed
    // or capped.
    if (reply.kind == SummaryReply::Outcome::Kind::Message) {
        ActivateTab(QStringLiteral("Summary"));
        cutStripToSummary();
        return true;
    }
    if (reply.tabNames)
        putTabSet(*reply.tabNames);
    ActivateTab(QStringLiteral("Summary"));
    // Everything is shown before false is returned, so the caller's incomplete path adds only the
    // warning.
    if (reply.malformed || reply.capped) {
        LogAppInfo(TabGrids::problemLogLine(QStringLiteral("Summary"), reply.capped, reply.error));
        return false;
    }
    return true;
}

void frmCaseDetails::BuildBankruptcyTabs(const QStringList &names)
{
    // The first tab stands for the summary and keeps its caption.
    const QString firstCaption = TabStrip1->tabText(0);
    // With no names, the strip keeps only its first tab.
    putTabSet(names.isEmpty() ? QStringList{firstCaption} : names);
    // The flag is raised only while the first caption is put back; putTabSet runs before it with
    // the flag down.
    SuppressTabClick = true;
    TabStrip1->setTabText(0, firstCaption);
    SuppressTabClick = false;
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
    lblStatus->repaint();
    // This grid is cleared at the start because it grows line by line while the reply arrives.
    GridDocuments->clearGrid();
    layOutPageOf(GridDocuments);

    const auto incomplete = [&](const QString &errorText, bool noFill) {
        LogAppInfo(QStringLiteral("Document Search Incomplete. Request: ") + sent);
        LogAppInfo(QStringLiteral("Document Search Result Was: ") + LoggableText(errorText));
        if (!noFill)
            DocumentsGrid::fillDocumentsGrid(*GridDocuments, lboxResponses);
        lblStatus->setVisible(true);
        showStatus(QStringLiteral("Document Incomplete .."));
        lblWarning->setVisible(true);
        lblWarning->setText(QStringLiteral("Document Info Incomplete! Click Tab to Retry."));
        state.Incomplete = true;
        state.Complete = false;
    };

    ClearReceiveBuffer();
    // The request is sent as given, with no client matter code.
    const int sendResult = sent.isEmpty() ? 0 : SendReq(sent);
    if (sent.isEmpty() || sendResult != 0) {
        LogAppInfo(QStringLiteral("Exiting frmCaseDetails:DoDocumentSearch() via PROCERR in Case Details. Error: ") +
                   (sent.isEmpty() ? QStringLiteral("The Request Could Not Be Built.")
                                   : FetchFailures::sendFailure(sendResult)));
        FetchErrorCode = 911;
        // The list is left for a later retrieval; nothing was received, so the grid stays as it is.
        incomplete(QString(), true);
        return;
    }
    bool overflow = false;
    HeldLogLines log;
    while (true) {
        // The held lines are written before every pause of the reading, whatever the line
        // before it was.
        if (ReadResponsePauses())
            log.write();
        QString reply;
        const int rc = ReadResponse(reply);
        log << QStringLiteral("Current Response: --> ") + reply;
        if (rc != 0) {
            log.write();
            if (FetchFailures::connectionLost())
                LogAppInfo(FetchFailures::connectionLostLine(QStringLiteral("Document"), sent));
            ReplyDrain::drainToEndOfReply();
            incomplete(TimedOut, false);
            return;
        }
        if (SummaryReply::isTabReplyEnd(reply))
            break;
        if (reply.left(9).toUpper() == QLatin1String("SEARCHING"))
            continue;
        if (lboxResponses.size() >= MaxReplyLines) {
            overflow = true;
            continue;
        }
        // The grid grows line by line while the reply arrives; a line it cannot take is logged
        // after the line itself.
        lboxResponses << reply.trimmed();
        if (lboxResponses.size() == 4)
            DocumentsGrid::initDocGrid(*GridDocuments, lboxResponses, &log);
        else if (lboxResponses.size() > 4)
            DocumentsGrid::addDocumentLine(*GridDocuments, lboxResponses.constLast(), &log);
    }
    log.write();
    LogAppInfo(QStringLiteral("All Responses For Document were Received: ") + sent);
    lblStatus->setVisible(true);
    // An overflowing list keeps its rows as they arrived and ends incomplete.
    if (overflow) {
        LogAppInfo(TabGrids::problemLogLine(QStringLiteral("Document"), true, QString()));
        incomplete(unreadable(true, QString()), false);
        return;
    }
    // Four lines or fewer means the list holds no documents. The first line picks the message
    // shown.
    if (lboxResponses.size() <= 4) {
        const DocumentsGrid::NoDocuments none =
            DocumentsGrid::noDocumentsMessage(lboxResponses.isEmpty() ? QString() : lboxResponses.constFirst(), true);
        GridDocuments->showMessage(none.messages);
        LogAppInfo(none.logText);
    } else {
        // Rows made tall enough for their wrapped descriptions, once the list is in.
        GridDocuments->formatGrid(false);
        GridDocuments->fitRowHeights();
    }
    // A reply that says there are no documents is a complete answer too.
    showStatus(QStringLiteral("Documents Complete .."));
    LogAppInfo(QStringLiteral("NORMAL EXIT - from DoDocumentSearch()."));
    state.Complete = true;
    state.Incomplete = false;
}
