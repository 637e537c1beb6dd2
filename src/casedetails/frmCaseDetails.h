#pragma once

#include "casedetails/CaseReportData.h"
#include "casedetails/CaseTabs.h"
#include "reports/IReportWindow.h"
#include "windowing/ConnectionTurn.h"
#include "windowing/WindowCloseRules.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>

class CaseGrid;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

// The case window: one per Washington Superior, Oregon, Idaho or bankruptcy case. The opener
// (the search form, a results window or another case window) creates it, writes the case into
// its hidden members, queues its key and shows it; the window waits for its turn on the
// connection, fetches the summary and the tabs chosen for immediate retrieval, and fetches the
// other tabs on demand from its "Retrieve on Demand:" page.
//
// Hidden controls that only carry data are plain members of the same name. The four members
// each tab keeps (on demand, request, incomplete, complete) are one record per tab. The request
// key, the client accounting code, the status line, the turn timer of the summary and the
// immediate tabs, and the searching flag are the window's turn (ConnectionTurn).
class frmCaseDetails final : public QWidget, public ConnectionTurn, public IReportWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCaseDetails)

public:
    // Why the window is asked to close (the close check asks its questions for the first two).
    enum UnloadMode : int {
        FormControlMenu = WindowCloseRules::FormControlMenu,
        FormCode = WindowCloseRules::FormCode,
        AppWindows = WindowCloseRules::AppWindows,
    };

    struct TabState
    {
        bool OnDemand{false};   // left for retrieval on demand
        QString Request;        // the tab's request line as built (no arbitration word)
        bool Incomplete{false}; // the last fetch ended without its whole reply
        bool Complete{false};   // the last fetch received its whole reply
    };

    // Builds the window and runs its load.
    explicit frmCaseDetails(QWidget *parent = nullptr);
    ~frmCaseDetails() override;

    // --- Written by the opener -----------------------------------------------------------------
    QString txtCaseNumber;                       // the case number as the opener shows it
    QString txtCountyName;                       // the county; "U.S. Courts" for bankruptcy
    QString lblState{QStringLiteral("WA")};      // "WA", "OR", "ID", "WAWBK", "WAEBK", "ORBK", "IDBK"
    QString lblOrCourtType{QStringLiteral("C")}; // Oregon court type: "C" circuit, else district
    bool lblOrCourtTypeParked{false};            // the court-type label moved out of view
    QStringList lboxTabReqQueue;                 // the request lines; bankruptcy: the opener's line
    QString tboxCaseNumberQueue;                 // written by some openers, never read
    int chkBK{0};                                // 1 for a bankruptcy case
    int chkBKYass{0};                            // 1 when the summary lists several bankruptcy cases

    // --- Shown ---------------------------------------------------------------------------------
    QLabel *lblCaseDetailsHdr{nullptr};
    std::array<QLabel *, 3> Label1{};
    QLabel *lblCourtName{nullptr};
    QLabel *lblCaseTitle{nullptr};
    QLabel *lblDateFiled{nullptr};
    QLabel *lblTopFrameCaseType{nullptr};
    std::array<QLabel *, 2> lblHelp{};
    QTabBar *TabStrip1{nullptr};
    QStackedWidget *frameTabArea{nullptr};
    std::array<QWidget *, 11> frameTabs{};
    CaseGrid *GridSummary{nullptr};
    CaseGrid *GridNames{nullptr};
    CaseGrid *GridDocket{nullptr};
    CaseGrid *GridAcctg{nullptr};
    CaseGrid *GridJudgment{nullptr};
    CaseGrid *GridCharges{nullptr};
    CaseGrid *GridSentence{nullptr};
    CaseGrid *GridSched{nullptr};
    CaseGrid *GridDocuments{nullptr};
    CaseGrid *gridFinance{nullptr};
    std::array<QCheckBox *, CaseTabs::TabCount> chkTab{};
    QPushButton *cmdSearchNow{nullptr};
    QPushButton *cmdSelectAll{nullptr};
    QPushButton *cmdClearAll{nullptr};
    QPushButton *cmdPrintDetails{nullptr};
    QPushButton *cmdSaveResultToFile{nullptr};
    QPushButton *cmdEmail{nullptr};
    QPushButton *cmdCloseDetails{nullptr};
    QPushButton *cmdStopSearching{nullptr};
    QLabel *lblWarning{nullptr};
    QCheckBox *chkAutoPrint{nullptr};
    QTimer TmrSearchOnDemand; // the turn timer of an on-demand retrieval
    QTimer tmrBlink;          // blinks lblStatus
    QTimer TmrFlash;          // flashes the window when its first retrieval has ended

    // --- State ---------------------------------------------------------------------------------
    QStringList lboxResponses; // the reply lines of the current request
    QStringList List1;         // retrieve commands of a bankruptcy case list
    QStringList TabNames;      // the tab set, in tab order
    bool TabsPending{true};
    bool QueueBuilt{false};
    bool StopRequested{false};
    bool StoppedByUser{false};
    bool ArchivedCase{false};
    bool BlinkOn{false};
    bool NameSearchFlag{false};
    bool SuppressTabClick{false};
    bool ArbitrationAsked{false};
    bool ArbitrationChosen{false};
    int ArbitrationAnswer{0}; // 0 none, 1 arbitration details, 2 non-arbitration details
    int FetchErrorCode{0};    // 911 once a fetch of the current retrieval could not send
    bool SummaryFailed{false};
    int FlashCount{0};
    bool ReportToFile{false};

    TabState &tab(CaseTabs::Tab t) { return m_tabs.at(static_cast<size_t>(t)); }
    const TabState &tab(CaseTabs::Tab t) const { return m_tabs.at(static_cast<size_t>(t)); }

    // --- Handlers ------------------------------------------------------------------------------
    void Timer1_Timer();
    void TmrSearchOnDemand_Timer();
    void tmrBlink_Timer();
    void TmrFlash_Timer();
    void TabStrip1_Click();
    void cmdSearchNow_Click();
    void cmdSelectAll_Click();
    void cmdClearAll_Click();
    void cmdStopSearching_Click();
    void cmdCloseDetails_Click();
    void cmdPrintDetails_Click();
    void lblHelp_Click(int Index);

    // --- Public members ------------------------------------------------------------------------
    // Stops the running retrieval: the stop request goes to the server and the loop ends at its
    // next check. Always true.
    bool StopActiveSearch();
    void PrintDirect() override;
    void PrintToFile(const QString &path) override;

    // --- Reports and the windows opened from the grids -------------------------------------------
    void SaveResultsToFile();
    void cmdEmail_Click();
    // Rows are grid rows (1 is the first data row).
    void GridDocuments_DblClick(int row);
    void GridJudgment_Click(int row);
    void GridSummary_DblClick(int row);
    // The print-manager boxes that may be chosen: the Summary and every tab on the strip whose
    // last fetch ended (complete or incomplete).
    std::array<bool, CaseTabs::TabCount> offeredReportBoxes() const;
    // What the case report reads for the chosen boxes, in section order.
    CaseReportData reportData(const QList<int> &boxes) const;

    // --- Tabs ----------------------------------------------------------------------------------
    void ActivateTab(const QString &caption);
    void SelectTabByCaption(const QString &name);
    bool TabExists(const QString &name) const;
    bool IsAnyTabIncomplete() const;
    void RefreshOnDemandChecks();
    // The tab whose page is in view (nullopt: the Retrieve-on-Demand page or none).
    int shownFrame() const;

    // The close check; returns true when the close is cancelled.
    bool Form_QueryUnload(int unloadMode);
    // Asks the window to close; returns whether it closed (or closes once its loop has ended).
    bool requestClose(int unloadMode);

    // Shows the window in the main window's area when there is one.
    void showWindow();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The warning line at a run's complete end: emptied and hidden, unless the Documents list
    // could not be read whole.
    void clearWarningOfCompleteRun();
    // Reports and the windows opened from the grids.
    void connectReportsAndLinks();
    bool writeTextReport(const QString &path);
    bool DoCaseNumberSearchAss(frmCaseDetails &window, int row);
    bool DoCaseNumberSearchJudgment(frmCaseDetails &window, int row);
    bool prepareWashingtonCase(frmCaseDetails &window, const QString &number, const QString &errorText);

    enum class Exit { Normal, Error, InvalidCase, Stop };
    enum class OnDemandExit { Normal, Error, Stop };

    void buildWindow();
    QWidget *buildOnDemandPage();
    void Form_Load();
    // Puts a tab set on the strip: renames, inserts and removes tabs so that it shows names.
    void putTabSet(const QStringList &names);
    void SetWashingtonTabs(const QString &caseNumber);
    void SetOregonTabs();
    void SetIdahoTabs();
    void cutStripToSummary();
    void BuildTabRequestQueue();

    void ProcessSearchReqeusts();
    void runImmediate();
    void ProcessOnDemandSearchReqeusts();
    void runOnDemand();
    void finish(Exit exit);
    void finishOnDemand(OnDemandExit exit);
    // The end of a run whose last fetch could not send its request.
    void endAfterFailedSend();
    bool stopCheck();
    void markUnretrievedOnDemand(bool withDocuments);
    void stopPath(const QString &logText, bool withDocuments);
    // The line a tab is fetched with now: its own request, the bankruptcy request of its caption,
    // and the arbitration word where it belongs. Empty when there is nothing to send.
    QString requestFor(CaseTabs::Tab t) const;
    void fetch(CaseTabs::Tab t, const QString &request);
    void fetchMissing(CaseTabs::Tab t);

    // --- Fetches -------------------------------------------------------------------------------
    void DoSummarySearch(const QString &request);
    void DoTabSearch(CaseTabs::Tab t, const QString &request);
    void DoDocumentSearch(const QString &request);
    void summaryIncomplete(const QString &request, const QString &resultText);
    void summaryInvalidCase(const QString &request, const QString &resultText);
    // Shows the summary reply in lboxResponses: header, caption, Summary grid and the tabs the
    // reply names. False (logged) for a reply it cannot read whole.
    bool FillSummaryGrid();
    // Puts the bankruptcy tabs on the strip; the first tab keeps its caption.
    void BuildBankruptcyTabs(const QStringList &names);
    CaseGrid *gridOf(CaseTabs::Tab t) const;
    // Gives a grid whose page is not in view the size of the tab area, so that the column widths
    // a fill sets follow the window and not the size the page had when last shown.
    void layOutPageOf(CaseGrid *grid);

    void StopPendingSearch(bool *stopped);
    void StopCurrentSearch();
    void showStatus(const QString &text);

    std::array<TabState, CaseTabs::TabCount> m_tabs{};
    bool m_closeAfterLoop{false};
    bool m_closeUnconditional{false};
    bool m_closed{false};
};
