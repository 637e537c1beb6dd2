#pragma once

#include "core/Globals.h"
#include "core/Log.h"
#include "courts/NameReplyParser.h"
#include "reports/IReportWindow.h"
#include "results/ResultSort.h"
#include "windowing/ConnectionTurn.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ResultSortState;

// What the results windows share, the name search window and the district and municipal ones
// alike: the controls every one of them shows, the intake of reply rows into the list, the
// request loop (one line after the other, each read to the end of its reply), the statuses of a
// search that ends or is stopped, sorting by a column, and the report commands. A window
// derives from it after its QWidget and its turn on the connection (ConnectionTurn), which it
// hands to the core when it is built, and answers the hooks in which the windows differ (how a
// reply line is read, how a search ends normally).
class ResultsWindowCore : public IReportWindow
{
public:
    ~ResultsWindowCore() override;

    // --- Written by the opener -----------------------------------------------------------------
    QStringList lboxQueue;             // the request lines, sent in list order
    QLabel *lblNameVal{nullptr};       // the searched name
    QLabel *lblCaseTypeVals{nullptr};  // the case types
    QLineEdit *txtCountyList{nullptr}; // the courts searched

    // --- Shown ---------------------------------------------------------------------------------
    QLabel *lblSearchStatus{nullptr};
    QLabel *Label3{nullptr}; // "Retrieved: n"
    QPushButton *cmdStopSearching{nullptr};
    QTreeWidget *listview1{nullptr}; // the case list
    QTimer tmrBlink;                 // blinks the status

    // --- State ---------------------------------------------------------------------------------
    bool SearchIncomplete{false};
    bool StopRequested{false}; // the user confirmed the stop command: the loop ends at the end of a reply

    virtual void ShowSearchCriteria(int index) = 0;

    // --- Stopping ------------------------------------------------------------------------------
    // A search still waiting for its first turn: it stops without a request; false otherwise.
    bool StopPendingSearch();
    // A search that runs or waits for a further turn: the window asks the server to stop.
    virtual bool StopActiveSearch() = 0;

    // --- Report commands -------------------------------------------------------------------------
    void PrintToFile(const QString &path) override;
    void SaveResultsToFile();
    // The file name a saved or e-mailed report gets: the caption made safe, with ".Txt".
    QString reportFileName() const;
    // Writes the text report to a file of that name and hands it to the mail program.
    void emailResults();

protected:
    // How the request loop ends a search, in every results window.
    enum class Exit { Normal, Incomplete, UserStop, ConnectionLost };
    enum class ReplyEnd { EndOfReply, Exited };

    // window: the window itself; turn: its turn on the connection, built before the core;
    // connectionLostLog: the log line of a search that lost its connection.
    ResultsWindowCore(QWidget &window, ConnectionTurn &turn, QString connectionLostLog);
    ResultsWindowCore(const ResultsWindowCore &) = delete;
    ResultsWindowCore &operator=(const ResultsWindowCore &) = delete;

    // --- Hooks ---------------------------------------------------------------------------------
    // Reads one reply to its "EOF~" line, counting its data rows; Exited when it ended the search.
    virtual ReplyEnd readReply(qint64 &requestCount) = 0;
    virtual void finish(Exit exit) = 0;
    // Writes the window's text report to a file; false (told) when it cannot.
    virtual bool writeTextReport(const QString &path) = 0;
    // An empty request queue: nothing was searched, the window closes without the question.
    virtual void closeEmpty() = 0;
    // The print button, enabled when a search ends.
    virtual QPushButton *printButton() const = 0;
    // Before the first request; the default shows "Retrieved: 0".
    virtual void startRequests();
    // A request as the log shows it (a number searched for is masked).
    virtual QString logged(const QString &request) const { return request; }
    // After a request line went out.
    virtual void requestSent(const QString &) {}
    // After a reply was read to its end and logged; true when that ended the search.
    virtual bool replyEnded() { return false; }

    // --- The request loop ----------------------------------------------------------------------
    // Holds the turn while the request lines run; afterwards the rows and the log are written
    // out. failure is logged when the loop fails unexpectedly.
    void runRequestLoop(const QString &failure);
    // The timeout of a read: logged, the reply drained, the search ends without its connection.
    ReplyEnd readFailed();
    // The statuses shared by every window for the ends but Normal, and the end of every search:
    // the blink stops, the status shows, the log is written, the turn goes back, Print enables.
    void showExit(Exit exit, int count);
    void endSearch();

    // --- Rows and the log ----------------------------------------------------------------------
    // A row that came: its reply line and where its cells lie in it, or its cells. It becomes
    // a list item (ResultRowItem) when it goes into the list, together with the rows that came
    // with it, so that the items of a long list lie together in memory and the view's passes
    // over all of them stay quick.
    void queueRow(QString line, const NameReplyParser::RowSpans &spans);
    void queueRow(QStringList cells);
    qsizetype pendingRowCount() const { return static_cast<qsizetype>(m_pendingRows.size()); }
    // Puts the rows that came since the last time into the list, which lays itself out with them
    // (the staged ones too) at the event loop's next turn.
    void addPendingRows();
    // Puts the rows that came since the last time into the list's model without its view
    // hearing of them: the view lays its whole list out again for every addition it hears of,
    // and a long reply's rows come by the thousand between two layouts. addPendingRows or
    // layOutRows shows them.
    void stagePendingRows();
    // Whether rows came that the list does not show yet (queued or staged).
    bool rowsToShow() const { return !m_pendingRows.empty() || m_rowsStaged; }
    // Puts the rows that came into the list and lays the list out with them at once.
    void layOutRows();
    // The log lines of a running loop are held and written in blocks (flushLog), before every
    // pause of the reading; outside a loop they are written at once.
    void log(const QString &text) { logLine("", text); }
    // A line noted now: the time it is noted becomes the window's noted time.
    void logLine(const char *prefix, const QString &text);
    // A line noted at the window's noted time, for a caller that notes many lines at one moment
    // and reads the clock (noteTime) only now and then. Since every line noted now moves that
    // time on, no line is noted earlier than a line before it.
    void logNotedLine(const char *prefix, const QString &text);
    void noteTime();
    void flushLog();

    // --- Statuses ------------------------------------------------------------------------------
    // The statuses of a search the user stopped: buttons and timers stop.
    void showStoppedByUser(const QString &searchStatus);
    // The turn timer found every search stopped: the statuses say so and the key leaves.
    void showStoppedAtTurn(int count);
    // The question before a stop; true to stop.
    bool confirmStop();
    // Stops the search as a pending or an active one, and logs what could not be stopped.
    void stopPendingOrActive();

    // --- Sorting -------------------------------------------------------------------------------
    // Sorts the list by a column after the state's decision, with the keys keysOf makes of the
    // column's cells; the sort image moves to the column. Returns the sorted column's caption.
    static QString
    sortByColumn(QTreeWidget *list, int column, ResultSortState &state,
                 const std::function<ResultSort::KeyKind(const QString &caption)> &kindOf,
                 const std::function<QVector<QString>(const QVector<QString> &cells, ResultSort::KeyKind kind)> &keysOf,
                 QTreeWidgetItem *keep);

    // What every results report heads with: the search, its client code, the sort column, the
    // print header and whether the search was stopped or left incomplete.
    template <class ReportData> void fillReportHeader(ReportData &data, const QString &sortColumn) const
    {
        data.appTitle = AppTitle;
        data.nameVal = lblNameVal->text();
        data.caseTypes = lblCaseTypeVals->text();
        data.countyList = txtCountyList->text();
        data.clientMatter = m_turn.ClientMatter;
        data.sortColumn = sortColumn;
        data.printHdrFlag = PrintHdrFlag;
        data.printHdrText = PrintHdrText;
        data.stopRequested = StopRequested;
        data.searchIncomplete = SearchIncomplete;
        data.printed = QDateTime::currentDateTime();
    }

private:
    void runRequests();

    QWidget &m_window;
    ConnectionTurn &m_turn;
    const QString m_connectionLostLog;
    struct PendingRow
    {
        QString line;
        NameReplyParser::RowSpans spans;
        QStringList cells;
    };
    // The pending rows as list items, made one after the other.
    QList<QTreeWidgetItem *> takePendingRows();

    std::vector<PendingRow> m_pendingRows;
    bool m_rowsStaged{false};
    QTimer m_stagedLayout;
    QList<LogLine> m_pendingLog;
    qint64 m_notedMs{0}; // milliseconds since the epoch
};

// The list machinery both results windows use.
namespace ResultList {

// A column of a list: caption, width in twips, alignment (its caption and its cells), and whether
// it holds text users read (names, places, descriptions), which takes the room the list has to spare.
struct Column
{
    QString caption;
    int widthTwips{0};
    Qt::Alignment alignment{Qt::AlignLeft | Qt::AlignVCenter};
    bool reads{false};
};

// A new results list: plain rows of one height, one row selected at a time, clickable headers and
// no stretched last column (the room to spare goes to the columns users read).
QTreeWidget *newList(QWidget *parent);
// Gives the list its columns, their alignments and their fitting.
void setColumns(QTreeWidget *list, const QVector<Column> &columns);
// Sets (show != 0) or clears the sort image of a column header: image 0 ascending, 1 descending.
void headerIcon(QTreeWidget *list, int column, int image, int show);
// Widens the columns whose cells need more than they have (never past 4500 twips).
void widenToCells(QTreeWidget *list);
// The rows' cells in column order (the item text first).
QVector<QStringList> rowsOf(const QTreeWidget *list);

// Selects the row under any mouse press (none where there is no row) and turns a double-click
// into the list's double-click handler; installed on the list's viewport.
class ListMouse final : public QObject
{
public:
    ListMouse(QTreeWidget *list, std::function<void()> doubleClick);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidget *m_list;
    std::function<void()> m_doubleClick;
};

} // namespace ResultList
