#pragma once

#include "district/DistrictReports.h"
#include "district/DistrictWindow.h"
#include "results/ResultSortState.h"
#include "results/ResultsWindowCore.h"

#include <QString>
#include <QTimer>

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The window of one district and municipal name search, civil or non-civil: the two share
// one design and differ in their case-list columns, their texts and the non-civil window's
// list of matching persons. The search form creates the window, writes its request lines and
// the texts that head it, queues its key and shows it; the window waits for its turn, sends its
// lines one at a time, fills its lists from the reply rows and stays open for sorting,
// printing, saving, e-mailing, opening case windows and (non-civil) searching the cases of the
// persons the user checks.
//
// Hidden controls that only carry data are plain members of the same name. The case list, the
// status line and the request loop are the results windows' shared core.
class DistrictResultsWindow : public DistrictWindow, public ResultsWindowCore
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistrictResultsWindow)

public:
    ~DistrictResultsWindow() override;

    // --- Written by the opener -----------------------------------------------------------------
    QLabel *lblCourtCounty{nullptr}; // the county or the statewide scope

    // --- Shown ---------------------------------------------------------------------------------
    QLabel *Label1_2{nullptr};  // the instruction line above the lists
    QLabel *lblHelp{nullptr};   // "Click Here For Search Tips, Usage, and Examples"
    QGroupBox *Frame4{nullptr}; // additional details of a row: never filled nor shown
    QPlainTextEdit *tboxDetails{nullptr};
    QPushButton *cmdPrintMoreInfo{nullptr};
    QPushButton *cmdCloseMoreInfo{nullptr};
    QString lblDNDorSNCI; // non-civil: "DND" (search with addresses) or "SNCI"
    // 0 retrieve, 1 close, 2 print, 3 new search.
    std::array<QPushButton *, 4> cmdSearchResults{};
    QPushButton *cmdViewDupes{nullptr};
    QPushButton *cmdSaveResultToFile{nullptr};
    QPushButton *cmdEmail{nullptr};
    QTreeWidget *lvDupe{nullptr}; // non-civil: the persons whose names matched (check boxes)
    QTimer TmrFlash;

    // --- State ---------------------------------------------------------------------------------
    bool BlinkVisible{false};
    bool DupesFound{false};
    bool DuplicatesShown{false};
    int FlashTicks{0};
    QString SortedByColumn{QStringLiteral("Name")};

    bool nonCivil() const { return m_nonCivil; }

    // --- Members -------------------------------------------------------------------------------
    void InitListView();
    // Sets (show != 0) or clears the sort image of a header: image 0 ascending, 1 descending.
    void ShowHeaderIcon(int column, int image, int show);
    void ShowHeaderIconNC(int column, int image, int show);
    // Adds one reply row to its list; a row with fewer fields than its layout is logged and
    // shown with empty cells. A case row none of whose fields carries text is malformed: logged,
    // left out, and false.
    bool AddCaseRow(const QString &line);
    void AddDuplicateNameRow(const QString &line);
    void ShowCasesOrDuplicates(int view);

    void Timer1_Timer() override;
    void tmrBlink_Timer();
    void TmrFlash_Timer();
    void cmdStopSearching_Click();
    bool StopActiveSearch() override;
    void cmdSearchResults_Click(int Index);
    void cmdViewDupes_Click();
    void listview1_ColumnClick(int column);
    void lvDupe_ColumnClick(int column);
    void listview1_DblClick();
    void RetrieveCasesForCheckedNames();
    // Opening a case window for a row; each returns the window opened, or nullptr.
    QWidget *RetrieveSuperiorCaseSummary(QTreeWidgetItem *row, const QString &county);
    QWidget *RetrieveCivilCaseDetails(QTreeWidgetItem *row);
    QWidget *RetrieveNonCivilCaseDetails(QTreeWidgetItem *row);
    void PrintDirect() override;
    void cmdEmail_Click();
    void txtCountyList_Click();
    void lblHelp_Click();
    void cmdPrintMoreInfo_Click();
    void ShowSearchCriteria(int index) override;

    // --- Reading the window --------------------------------------------------------------------
    // The rows' cells in column order (the item text first).
    QVector<QStringList> caseRows() const;
    QVector<QStringList> personRows() const;
    // What the reports read now: the persons list when it is shown (persons), else the cases.
    DistrictReportData reportData(bool persons) const;
    // Reads one reply already in ReceiveBuffer into the lists, as the loop does (benchmarks).
    int readBufferedReply();

protected:
    DistrictResultsWindow(bool nonCivil, const QString &countyListText, const QString &caseTypeText, QWidget *parent);
    void ProcessSearchReqeusts() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void widenForLists() override;

    // --- The core's hooks ----------------------------------------------------------------------
    ReplyEnd readReply(qint64 &requestCount) override;
    void finish(Exit exit) override;
    QPushButton *printButton() const override { return cmdSearchResults[2]; }
    bool writeTextReport(const QString &path) override;
    void closeEmpty() override;
    void startRequests() override;

private:
    void Form_Load();
    void StopCurrentSearch();
    void showRetrieved(qint64 count);
    void flushRows();
    void sortList(QTreeWidget *list, int column, bool persons);
    QTreeWidgetItem *selectedCase() const;
    void showSearchForm();
    bool loginPrompt();
    QWidget *openDistrictCase(QTreeWidgetItem *row, bool civil);
    void printReport(bool persons);

    bool m_nonCivil{false};
    ResultSortState m_caseSort;
    ResultSortState m_personSort;
    double m_lastCountShown{0};
};
