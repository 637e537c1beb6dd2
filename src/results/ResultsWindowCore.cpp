/*
 * Supports a results window in two parts: list helpers that configure a QTreeWidget, and the core
 * that drives the window's search. ResultList sets up the list's columns, alignments and widths,
 * draws the sort arrow in the header, reads rows back as text and routes mouse presses.
 * ResultsWindowCore runs the request queue inside m_turn's loop, sending each request and reading
 * its reply. Parsed rows queue in m_pendingRows and reach the list either between requests or
 * staged with the model's signals blocked and laid out on a zero-interval timer. Log lines buffer
 * in m_pendingLog until flushed. Each search ends through finish(), with showExit() and
 * endSearch() updating the status; sorting and the report commands work on the finished list.
 */
#include "results/ResultsWindowCore.h"

#include "core/Globals.h"
#include "courts/WaSearch.h"
#include "net/Connection.h"
#include "platform/ColumnAlignmentDelegate.h"
#include "platform/ListColumnFit.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFileName.h"
#include "results/ResultRowItem.h"
#include "results/ResultSortState.h"
#include "windowing/ReplyDrain.h"
#include "windowing/RequestTurn.h"
#include "windowing/StatusSignals.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

// --- The list --------------------------------------------------------------------------------

QTreeWidget *ResultList::newList(QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Built-in sorting stays off; sortByColumn reorders the rows by its own keys.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    list->header()->setStretchLastSection(false);
    return list;
}

void ResultList::setColumns(QTreeWidget *list, const QVector<Column> &columns)
{
    QStringList captions;
    for (const Column &column : columns)
        captions << column.caption;
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(captions);
    QList<ListColumnFit::Column> fit;
    QList<Qt::Alignment> alignments;
    for (int i = 0; i < columns.size(); ++i) {
        // Widths come in twips and are converted to pixels for this list before ListColumnFit
        // takes them along with each column's reads flag.
        fit.append({TwipsToPixels(columns[i].widthTwips, list), columns[i].reads});
        alignments.append(columns[i].alignment);
        list->headerItem()->setTextAlignment(i, columns[i].alignment);
    }
    // The cells take their column's alignment.
    QAbstractItemDelegate *previous = list->itemDelegate();
    list->setItemDelegate(new ColumnAlignmentDelegate(alignments, list));
    // The old delegate is deleted, deferred, only when the list owns it; a delegate owned
    // elsewhere is left alone.
    if (previous != nullptr && previous->parent() == list)
        previous->deleteLater();
    ListColumnFit::install(list, fit);
}

// An image of 0 shows the up arrow and any other value the down arrow; a show of 0 removes the
// icon. A null list or an out-of-range column does nothing.
void ResultList::headerIcon(QTreeWidget *list, int column, int image, int show)
{
    if (list == nullptr || column < 0 || column >= list->columnCount())
        return;
    QTreeWidgetItem *header = list->headerItem();
    header->setIcon(column, show != 0
                                ? list->style()->standardIcon(image == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown)
                                : QIcon());
    // The caption is drawn at the left once the header has been given an image.
    header->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    list->viewport()->update();
}

void ResultList::widenToCells(QTreeWidget *list)
{
    // Does nothing when the list has no ListColumnFit installed; otherwise passes 4500 twips,
    // converted to pixels.
    if (ListColumnFit *fit = ListColumnFit::of(list))
        fit->widenToContents(TwipsToPixels(4500, list));
}

// One string list per top-level item, holding the text of every column in column order; a null
// list gives an empty result.
QVector<QStringList> ResultList::rowsOf(const QTreeWidget *list)
{
    QVector<QStringList> out;
    if (list == nullptr)
        return out;
    const int count = list->topLevelItemCount();
    const int columns = list->columnCount();
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        QStringList cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            cells << item->text(c);
        out << cells;
    }
    return out;
}

// Parented to the list, so it is deleted with it.
ResultList::ListMouse::ListMouse(QTreeWidget *list, std::function<void()> doubleClick)
    : QObject(list), m_list{list}, m_doubleClick{std::move(doubleClick)}
{
}

bool ResultList::ListMouse::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Pressing on a row makes it current; pressing on empty space clears both the selection
        // and the current item.
        if (QTreeWidgetItem *item = m_list->itemAt(mouse->position().toPoint())) {
            m_list->setCurrentItem(item);
        } else {
            m_list->clearSelection();
            m_list->setCurrentItem(nullptr);
        }
        // When a handler is set, a double-click is consumed after it runs, so the view's own
        // double-click handling never sees it.
        if (event->type() == QEvent::MouseButtonDblClick && m_doubleClick) {
            m_doubleClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- The window's core -------------------------------------------------------------------------

ResultsWindowCore::ResultsWindowCore(QWidget &window, ConnectionTurn &turn, QString connectionLostLog)
    : m_window(window), m_turn(turn), m_connectionLostLog(std::move(connectionLostLog))
{
    // The layout of staged rows waits on a timer, not a posted event: the event loop lets
    // timers and input in before it, so the work that ended a reply and the list's layout of
    // all its rows hold the window one after the other, not as one long stall.
    m_stagedLayout.setSingleShot(true);
    m_stagedLayout.setInterval(0);
    // The window is the connection's context, so the layout stops with the window; a list that is
    // gone is skipped.
    QObject::connect(&m_stagedLayout, &QTimer::timeout, &window, [this] {
        if (listview1 != nullptr)
            listview1->doItemsLayout();
    });
}

ResultsWindowCore::~ResultsWindowCore() = default;

void ResultsWindowCore::queueRow(QString line, const NameReplyParser::RowSpans &spans)
{
    m_pendingRows.push_back(PendingRow{std::move(line), spans, {}});
}

void ResultsWindowCore::queueRow(QStringList cells)
{
    m_pendingRows.push_back(PendingRow{{}, {}, std::move(cells)});
}

// A row queued with spans (count > 0) is built from its line and spans, any other row from its
// cells. The texts are moved out and the queue is emptied. The caller owns the returned items
// until the list takes them.
QList<QTreeWidgetItem *> ResultsWindowCore::takePendingRows()
{
    QList<QTreeWidgetItem *> items;
    items.reserve(pendingRowCount());
    for (PendingRow &row : m_pendingRows)
        items.append(row.spans.count > 0 ? new ResultRowItem(std::move(row.line), row.spans)
                                         : new ResultRowItem(std::move(row.cells)));
    m_pendingRows.clear();
    return items;
}

// Once rows have been staged, later rows are staged too, so the list never has both kinds of
// addition pending.
void ResultsWindowCore::addPendingRows()
{
    // Staged rows are unknown to the view: it is asked for the layout it would not start itself,
    // at the event loop's next turn, as it lays out the rows it hears of.
    if (m_rowsStaged) {
        stagePendingRows();
        m_rowsStaged = false;
        m_stagedLayout.start();
        return;
    }
    if (m_pendingRows.empty())
        return;
    // The plain path lets the view hear of the rows and lay them out itself.
    listview1->addTopLevelItems(takePendingRows());
}

void ResultsWindowCore::stagePendingRows()
{
    if (m_pendingRows.empty())
        return;
    const QList<QTreeWidgetItem *> items = takePendingRows();
    {
        // The rows go to the end of the list, so no index the view, its selection or its
        // current item holds moves; only the view's layout is behind.
        const QSignalBlocker quiet(listview1->model());
        listview1->addTopLevelItems(items);
    }
    m_rowsStaged = true;
}

// Lays out at once and stops the timer, so the same rows are not laid out twice.
void ResultsWindowCore::layOutRows()
{
    stagePendingRows();
    m_rowsStaged = false;
    m_stagedLayout.stop();
    listview1->doItemsLayout();
}

void ResultsWindowCore::logLine(const char *prefix, const QString &text)
{
    noteTime();
    logNotedLine(prefix, text);
}

// Each line carries the time last noted, not its own. Lines are written at once when the loop is
// not running, otherwise once 16384 lines are buffered.
void ResultsWindowCore::logNotedLine(const char *prefix, const QString &text)
{
    m_pendingLog.append(LogLine{prefix, text, m_notedMs});
    if (!m_turn.loopRunning() || m_pendingLog.size() >= 16384)
        flushLog();
}

void ResultsWindowCore::noteTime()
{
    m_notedMs = LogClockMs();
}

void ResultsWindowCore::flushLog()
{
    if (m_pendingLog.isEmpty())
        return;
    LogAppInfoLines(m_pendingLog);
    m_pendingLog.clear();
}

// --- Request loop ------------------------------------------------------------------------------

void ResultsWindowCore::runRequestLoop(const QString &failure)
{
    // A failure's line follows the lines the loop logged before it.
    m_turn.runLoop([this] { runRequests(); },
                   [this, failure](const std::optional<QString> &) {
                       flushLog();
                       return failure;
                   },
                   [this] { finish(Exit::ConnectionLost); });
    // Rows still queued when the loop ends reach the list, and the buffered log is written.
    addPendingRows();
    flushLog();
}

void ResultsWindowCore::startRequests()
{
    Label3->setText(QStringLiteral("Retrieved: 0"));
}

void ResultsWindowCore::runRequests()
{
    // An empty queue hands the turn back and closes the window without sending anything.
    if (lboxQueue.isEmpty()) {
        Prompts::message(QStringLiteral("Search Queue Empty .."),
                         QStringLiteral("No Search Requests Can Be Located! This Form will be closed when you select "
                                        "OK. The Request Queue Appears to be Empty."),
                         Prompts::Exclamation | Prompts::OkOnly, &m_window);
        m_turn.giveTurnBack();
        closeEmpty();
        return;
    }
    startRequests();
    qint64 requestCount = 0;
    qint64 earlier = 0;
    const int lines = static_cast<int>(lboxQueue.size());
    for (int r = 0; r < lines; ++r) {
        // earlier sums the rows of every finished request. After requests giving 5 and then 3
        // rows, the second request's label reads "Retrieved: 8".
        earlier += requestCount;
        requestCount = 0;
        if (r > 0)
            ShowSearchCriteria(r);
        // The list may shrink under the loop: nothing is left to send then.
        if (r >= lboxQueue.size())
            break;
        ClearReceiveBuffer();
        const QString rawLine = lboxQueue.at(r);
        const QString request = rawLine.trimmed();
        const std::optional<QString> toSend = RequestWithClientCode(request, m_turn.ClientMatter);
        // No request text to send ends the search as a lost connection.
        if (!toSend) {
            finish(Exit::ConnectionLost);
            return;
        }
        // Buffered lines are written before the send, so the log keeps its order around it.
        flushLog();
        if (SendReq(*toSend) != 0) {
            finish(Exit::ConnectionLost);
            return;
        }
        requestSent(rawLine);
        // Exited means finish() has already run, as in readFailed(), so the loop only returns.
        if (readReply(requestCount) == ReplyEnd::Exited)
            return;

        // End of the reply.
        if (StopRequested) {
            log(QStringLiteral("Searching Stopped by User. Request Was: ") + logged(request));
            finish(Exit::UserStop);
            return;
        }
        log(QStringLiteral("All Responses Received For Request: ") + logged(request));
        if (replyEnded())
            return;
        // Only the last request finishes here; the exit is Incomplete when the search was marked
        // incomplete.
        if (r == lboxQueue.size() - 1) {
            finish(SearchIncomplete ? Exit::Incomplete : Exit::Normal);
            return;
        }
        if (r + 1 < lboxQueue.size())
            log(QStringLiteral("Starting Next Request: ") + logged(lboxQueue.at(r + 1).trimmed()));
        addPendingRows();
        Label3->setText(QStringLiteral("Retrieved: %1").arg(earlier + requestCount));
        // A queue emptied while a reply was read ends the loop with a normal finish.
        if (lboxQueue.isEmpty())
            break;
    }
    finish(Exit::Normal);
}

ResultsWindowCore::ReplyEnd ResultsWindowCore::readFailed()
{
    // The rest of the reply is drained before the search ends as a lost connection.
    logLine("Search Error! Reason: ", QStringLiteral("Timed Out Waiting For Response from Server."));
    flushLog();
    ReplyDrain::drainToEndOfReply();
    finish(Exit::ConnectionLost);
    return ReplyEnd::Exited;
}

void ResultsWindowCore::showExit(Exit exit, int count)
{
    // Normal changes nothing here. Incomplete and ConnectionLost both mark the search incomplete
    // and disable the stop button; UserStop shows the count it is given.
    switch (exit) {
    case Exit::Incomplete:
        log(QStringLiteral("SEARCH Incomplete from ProcessSearchReqeusts."));
        StatusSignals::show(m_turn.lblStatus, QStringLiteral("Search Incomplete!"), true);
        lblSearchStatus->setText(
            QStringLiteral("Search Incomplete. Some Results May Not Have Been Retrieved. Please Retry Search."));
        cmdStopSearching->setEnabled(false);
        SearchIncomplete = true;
        break;
    case Exit::UserStop:
        log(QStringLiteral("EXITED - SEARCH STOPPED BY USER  - from ProcessSearchReqeusts."));
        StatusSignals::show(m_turn.lblStatus, QStringLiteral("Search Stopped By User: %1 Cases Retrieved.").arg(count),
                            true);
        StatusSignals::show(lblSearchStatus,
                            QStringLiteral("Search Stopped By User. Some results may not have been retrieved."), true);
        break;
    case Exit::ConnectionLost:
        log(m_connectionLostLog);
        StatusSignals::show(m_turn.lblStatus, QStringLiteral("Search Stopped - Court Connection Lost!"), true);
        lblSearchStatus->setText(QStringLiteral("Search Stopped. Court Connection Lost. Please Close Form and Retry"));
        cmdStopSearching->setEnabled(false);
        SearchIncomplete = true;
        break;
    case Exit::Normal:
        break;
    }
}

void ResultsWindowCore::endSearch()
{
    tmrBlink.stop();
    m_turn.lblStatus->setVisible(true);
    flushLog();
    // The turn is handed back before printing is enabled.
    m_turn.giveTurnBack();
    printButton()->setEnabled(true);
}

// --- Stopping ----------------------------------------------------------------------------------

void ResultsWindowCore::showStoppedByUser(const QString &searchStatus)
{
    cmdStopSearching->setEnabled(false);
    m_turn.Timer1.stop();
    tmrBlink.stop();
    StatusSignals::show(m_turn.lblStatus, QStringLiteral("Search Stopped By User .. "), true);
    StatusSignals::show(lblSearchStatus, searchStatus, true);
    Label3->clear();
}

void ResultsWindowCore::showStoppedAtTurn(int count)
{
    LogAppInfo(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Name Search Results."));
    tmrBlink.stop();
    StatusSignals::show(m_turn.lblStatus, QStringLiteral("Search Stopped By User .. "), true);
    StatusSignals::show(lblSearchStatus, QStringLiteral("Search Stopped By User: %1 Cases Retrieved.").arg(count),
                        true);
    Label3->clear();
    // Withdraws this window's request turn, identified by txtMasterKey.
    RequestTurn::withdraw(m_turn.txtMasterKey);
}

bool ResultsWindowCore::StopPendingSearch()
{
    // Only an exact "Pending .." status with no loop running counts as pending here; otherwise
    // false lets the caller try an active stop.
    if (m_turn.lblStatus->text() != QLatin1String("Pending .."))
        return false;
    if (m_turn.loopRunning())
        return false;
    showStoppedByUser(QStringLiteral("Search Stopped By User. No Results Were Retrieved."));
    RequestTurn::withdraw(m_turn.txtMasterKey);
    return true;
}

void ResultsWindowCore::stopPendingOrActive()
{
    // This test is looser (trimmed, case-insensitive, substring) than StopPendingSearch's exact
    // match, so a pending-like status that fails the exact match falls through to
    // StopActiveSearch.
    const bool pending = m_turn.lblStatus->text().trimmed().contains(QLatin1String("Pending"), Qt::CaseInsensitive);
    bool stopped = true;
    if (pending) {
        if (!StopPendingSearch()) {
            LogAppInfo(QStringLiteral("Cannot Stop Pending Search"));
            stopped = StopActiveSearch();
        }
    } else {
        stopped = StopActiveSearch();
    }
    if (!stopped)
        LogAppInfo(QStringLiteral("Cannot Stop Active Search"));
}

bool ResultsWindowCore::confirmStop()
{
    // With alerts off, the stop counts as confirmed without asking.
    return !ShowAlerts ||
           Prompts::message(QStringLiteral("Stop Search Verification"), QStringLiteral("Stop This Search?"),
                            Prompts::YesNo | Prompts::Question, &m_window) == Prompts::Yes;
}

// --- Sorting -----------------------------------------------------------------------------------

QString ResultsWindowCore::sortByColumn(
    QTreeWidget *list, int column, ResultSortState &state,
    const std::function<ResultSort::KeyKind(const QString &caption)> &kindOf,
    const std::function<QVector<QString>(const QVector<QString> &cells, ResultSort::KeyKind kind)> &keysOf,
    QTreeWidgetItem *keep)
{
    // The caption picks the key kind, and state records the decision; after this, state.sortKey()
    // is the clicked column.
    const ResultSortState::Decision decision = state.columnClick(column, kindOf(list->headerItem()->text(column)));
    const int count = list->topLevelItemCount();
    QVector<QString> cells(count);
    for (int i = 0; i < count; ++i)
        cells[i] = list->topLevelItem(i)->text(column);
    // ResultSort::order keeps rows with equal keys in their current order, and reorderRows applies
    // that order to the list along with keep.
    const std::vector<int> order = ResultSort::order(keysOf(cells, decision.kind), decision.descending);
    ReportCommands::reorderRows(list, order, keep);

    QString sortCaption;
    for (int c = 0; c < list->columnCount(); ++c) {
        const bool sortColumn = c == state.sortKey();
        // The sort column shows up for order 0 and down for order 1; every other column's icon is
        // cleared.
        ResultList::headerIcon(list, c, sortColumn ? state.sortOrder() : 0, sortColumn ? -1 : 0);
        if (sortColumn)
            sortCaption = list->headerItem()->text(c);
    }
    return sortCaption;
}

// --- Report commands ---------------------------------------------------------------------------

QString ResultsWindowCore::reportFileName() const
{
    // The report file name is derived from the window's title.
    return ReportFileName::fromCaption(m_window.windowTitle());
}

void ResultsWindowCore::PrintToFile(const QString &path)
{
    writeTextReport(path);
}

void ResultsWindowCore::SaveResultsToFile()
{
    const QString path = ReportCommands::askSavePath(reportFileName(), &m_window);
    if (!path.isEmpty())
        PrintToFile(path);
}

void ResultsWindowCore::emailResults()
{
    // The email command gets a writer that produces the same text report as saving to a file.
    ReportCommands::emailReport(reportFileName(), [this](const QString &path) { return writeTextReport(path); });
}
