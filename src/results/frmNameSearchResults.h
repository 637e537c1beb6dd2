#pragma once

#include "core/Log.h"
#include "courts/ResultKind.h"
#include "reports/ResultsReportData.h"
#include "results/ResultSortState.h"
#include "results/ResultsWindowCore.h"
#include "windowing/WindowCloseRules.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class frmCaseDetails;

// The window of one name search of the Washington Superior Courts (live or weekly index), the
// Oregon or Idaho courts, or one bankruptcy court. The search form creates it, writes what the
// search needs into its public members, queues its key and shows it; from then on the window
// waits for its turn on the connection, runs its requests, shows the rows in a sortable list and
// stays open for printing, saving, e-mailing and opening case windows.
//
// Hidden controls that only carry data are plain members of the same name. The list, the
// status line and the request loop are the results windows' shared core.
class frmNameSearchResults final : public QWidget, public ConnectionTurn, public ResultsWindowCore
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNameSearchResults)

public:
    // Why the window is asked to close, as the close check tells them apart.
    enum UnloadMode : int {
        FormControlMenu = WindowCloseRules::FormControlMenu, // the close box
        FormCode = WindowCloseRules::FormCode,               // the program, by code
        AppWindows = WindowCloseRules::AppWindows, // the desktop session, the task manager, the main window or an owner
    };

    // Builds the window and runs its load (Form_Load); indexSearch: the chkIndexSearch the load
    // lays out the list for (the opener's plan may change it before the first turn).
    explicit frmNameSearchResults(QWidget *parent = nullptr, int indexSearch = 0);
    ~frmNameSearchResults() override;

    // --- Written by the opener -----------------------------------------------------------------
    int chkIndexSearch{0};                  // 1: a weekly-index search (copied at load)
    int chkBK{0};                           // 1: a bankruptcy search
    QString lblState{QStringLiteral("WA")}; // "WA", "OR", "ID", "IDBK", "WAEBK", "WAWBK", "ORBK"
    QString lbl911{QStringLiteral("F")};    // "T": close without any question
    QLabel *lblName{nullptr};               // "Name:", or "Tax ID#:" / "SSN#" for bankruptcy

    // --- Shown ---------------------------------------------------------------------------------
    QLabel *Label2{nullptr}; // "Index Results" in a weekly-index window
    QLabel *Label4{nullptr};
    QLabel *Label9{nullptr};
    std::array<QPushButton *, 7> cmdSearchResults{};
    std::array<QLabel *, 2> lblHelp{};

    // --- State ---------------------------------------------------------------------------------
    bool CriteriaShown{false};
    bool BlinkOn{false};
    bool IndexErrorFound{false};
    QString IndexErrorText;
    bool IndexWarningFound{false};
    QString IndexWarningText;
    qint64 IndexLowerLimit{0};
    qint64 IndexUpperLimit{0};
    QString SortColumn;

    // --- Public members ------------------------------------------------------------------------
    void InitListView();
    // Sets (show != 0) or clears the sort image of a column header: image 0 ascending, 1 descending.
    void ShowHeaderIcon(int column, int image, int show);
    void PrintDirect() override;

    // --- Handlers ------------------------------------------------------------------------------
    void Timer1_Timer();
    void tmrBlink_Timer();
    void cmdStopSearching_Click();
    void cmdSearchResults_Click(int Index);
    void listview1_ColumnClick(int column);
    void listview1_DblClick();
    void lblHelp_Click(int Index);
    // The close check; returns true when the close is cancelled.
    bool Form_QueryUnload(int unloadMode);
    // Asks the window to close for a reason; returns whether it closed (or will close as soon as
    // its running request loop has ended).
    bool requestClose(int unloadMode);

    // Opens the case window of a row and returns it (nullptr when the row cannot be opened).
    frmCaseDetails *RetrieveCaseSummary(QTreeWidgetItem *row);
    void GetNextCases();
    void ShowSearchCriteria(int index) override;
    // Adds one data row; false (logged, nothing added) for a malformed row.
    bool AddCaseRow(const QString &line);

    // --- Reading the window --------------------------------------------------------------------
    ResultKind kind() const { return m_kind; }
    // The rows' cells in column order, as the reports read them.
    QVector<QStringList> rows() const;
    int rowCount() const;
    // What the reports read from the window now.
    ResultsReportData reportData() const;
    // Reads one live reply that is already in ReceiveBuffer into the list, as the request loop
    // does, and returns the number of rows (benchmarks of the list filling).
    int readBufferedReply();
    // The refresh of the list and its count that waits while rows come (tests hold and fire it).
    QTimer &rowRefresh() { return m_rowFlush; }
    // Shows the window in the main window's area when there is one.
    void showWindow();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The ends only a name search reaches: the server's result limit, its names limit, and a
    // weekly-index warning or error.
    enum class NameExit { ResultLimit, NamesLimit, IndexWarning };

    // --- The core's hooks ----------------------------------------------------------------------
    ReplyEnd readReply(qint64 &requestCount) override;
    void finish(Exit exit) override;
    void finish(NameExit exit);
    QPushButton *printButton() const override { return cmdSearchResults[2]; }
    bool writeTextReport(const QString &path) override;
    void closeEmpty() override;
    void startRequests() override;
    QString logged(const QString &request) const override;
    void requestSent(const QString &line) override;
    bool replyEnded() override;

private:
    void Form_Load();
    void buildWindow();
    void ProcessSearchReqeusts();
    bool StopActiveSearch() override;
    void StopCurrentSearch();
    void stopWaitingPage();
    void HandleIndexWarning();
    void Paging();
    void endLayout();
    void clearIndexState();
    void endReply();
    void showRowCount();
    int showRowsAtEnd();
    // Shows the rows that came, at once when the last layout is far enough behind, else from the
    // refresh timer. inReading: called from the reading of a reply, which lets the event loop
    // run just before and just after the layout.
    void fillListWhenDue(bool inReading = false);
    void PrintSearchResultsReport();
    QTreeWidgetItem *selectedRow() const;

    ResultKind m_kind{ResultKind::Live};
    ResultSortState m_sort;
    // Rows that go into the list's model at a time while a reply is read (stagePendingRows).
    static constexpr qsizetype StagedRows = 4096;
    QTimer m_rowFlush; // shows rows that came while the loop waits
    qint64 m_rowsInList{0};
    double m_lastCountShown{0};
    QElapsedTimer m_lastListFill;    // since the list last showed the rows that came
    qint64 m_listFillSpacingMs{100}; // least time between two such layouts
    bool m_fillAtNextPause{false};   // the refresh came while the reading paused: it lays out next
    bool m_closeAfterLoop{false};
    bool m_closed{false};
    bool m_idahoWidthsSet{false};
    bool m_namesLimit{false}; // the server sent the most names it sends
    QString m_county;         // the county of the request running, as the result limit names it
};
