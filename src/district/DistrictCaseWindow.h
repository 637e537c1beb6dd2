#pragma once

#include "district/DistrictCaseRequests.h"
#include "district/DistrictWindow.h"
#include "reports/IReportWindow.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>

class CaseGrid;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

// One district or municipal court case: the civil window (Summary, Names, Docket, Judgments)
// and the non-civil window (Summary, Names, Docket, Violations) are this one design, told apart
// by their variant (option section, request codes, texts).
//
// The opener (the search form's case-number search or a district results window) fills the
// hidden inputs and labels, sets ClientMatter, queues the key in txtMasterKey and shows the
// window. Its first turn-timer tick settles the tab plan; on its turn it fetches the summary and
// the tabs the options fetch with it. Tabs left for later show the Retrieve-on-Demand frame,
// whose Search button queues a new key and fetches the ticked tabs on the next turn.
//
// Hidden controls that only carry data are plain members of the same name.
class DistrictCaseWindow : public DistrictWindow, public IReportWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistrictCaseWindow)

public:
    using Tab = DistrictCase::Tab;

    // The per-tab state the tab plan, the loops and the fetches share.
    struct TabState
    {
        bool Pending{false};    // waits for retrieval on demand
        QString Request;        // the tab's request line
        bool Incomplete{false}; // its last fetch ended incomplete
        bool Complete{false};   // its last fetch ended normally
    };

    ~DistrictCaseWindow() override;

    // --- Written by the opener -----------------------------------------------------------------
    // Empty until the opener writes them: a field left empty builds no request line at all.
    QString txtCaseNumber;
    QString txtCaseType;  // "CV" or "IN", or the case type of a results row
    QString txtCourtCode; // the three-character court code
    QString txtCountyName;
    QString tboxCaseNumberQueue; // the summary request the opener logged (never read here)

    // --- Case information ----------------------------------------------------------------------
    QLabel *lblCourtName{nullptr};
    QLabel *lblCaseTitle{nullptr}; // civil
    QLabel *lblName{nullptr};      // non-civil
    QLabel *lblDateFiled{nullptr};
    QLabel *lblCaseType{nullptr};
    QLabel *lblCaseNo{nullptr};
    QLabel *lblCause{nullptr};   // civil
    QLabel *lblSuitAmt{nullptr}; // civil
    QLabel *lblSex{nullptr};     // non-civil
    QLabel *lblCourtType{nullptr};

    // --- Tabs ----------------------------------------------------------------------------------
    QTabBar *TabStrip1{nullptr};
    QStackedWidget *frameTabs{nullptr};
    CaseGrid *GridSummary{nullptr};
    CaseGrid *GridNames{nullptr};
    CaseGrid *GridDocket{nullptr};
    CaseGrid *GridJudgment{nullptr}; // Judgments, or Violations in the non-civil window
    QLabel *lblNote{nullptr};
    QLabel *lblSumNote2{nullptr};
    QLabel *lblNameNote1{nullptr};
    QLabel *lblNameNote2{nullptr};
    QLabel *lblNoteCDK1{nullptr};
    QLabel *lblNoteCDK2{nullptr};
    QLabel *lblCvjiNote1{nullptr};       // civil
    QLabel *lblCvjiNote2{nullptr};       // civil
    QLabel *lblNCVIONote1{nullptr};      // non-civil
    QLabel *lblNCVIONote2{nullptr};      // non-civil
    std::array<QCheckBox *, 8> chkTab{}; // the Retrieve-on-Demand boxes; 0 to 3 are used
    QPushButton *cmdSearchNow{nullptr};
    QPushButton *cmdSelectAll{nullptr};
    QPushButton *cmdClearAll{nullptr};

    // --- Commands and status -------------------------------------------------------------------
    QPushButton *cmdPrintDetails{nullptr};
    QPushButton *cmdSaveResultToFile{nullptr};
    QPushButton *cmdEmail{nullptr};
    QPushButton *cmdCloseDetails{nullptr};
    QPushButton *cmdStopSearching{nullptr};
    QLabel *lblWarning{nullptr};
    std::array<QLabel *, 2> lblHelp{};
    QTimer TmrSearchOnDemand; // turn timer of a retrieval on demand
    QTimer tmrBlink;          // blinks lblStatus
    QTimer TmrFlash;          // flashes the window after a retrieval

    // --- Hidden lists --------------------------------------------------------------------------
    QStringList lboxResponses;   // reply lines of the current fetch
    QStringList lboxTabReqQueue; // the request lines of the first retrieval

    // --- State ---------------------------------------------------------------------------------
    std::array<TabState, DistrictCase::TabCount> Tabs{};
    int FetchErrorCode{0}; // 911 after a fetch could not send its request
    bool ConnectionLost{false}; // the connection was found gone during the current run
    bool SummaryFailed{false};
    bool TabOptionsPending{true};
    bool TabRequestsBuilt{false};
    bool SearchStopped{false};
    bool CaseArchived{false};
    bool SuppressTabClick{false};
    bool StatusBlinkOn{false};
    int FlashCount{0};
    bool PrintingToFile{false};

    // --- Public members ------------------------------------------------------------------------
    const DistrictCase::Variant &variant() const { return m_variant; }
    // Shows the tab called name ("DOCKET", "&Docket", any letter case).
    void ActivateTab(const QString &name);
    void PrintDirect() override;
    void PrintToFile(const QString &path) override;

    // --- Reports -------------------------------------------------------------------------------
    // The print command: the print manager (or, with alerts off, every finished tab), then the
    // printed report in the preview, or in file mode the section lines of the text report.
    void cmdPrintDetails_Click();
    void cmdSaveResultToFile_Click();
    void SaveResultsToFile();
    void cmdEmail_Click();
    // The name a saved or e-mailed report gets: the caption made safe, with ".Txt".
    QString reportFileName() const;
    // Writes the text report; false (after telling the user) when the file could not be written.
    bool writeTextReport(const QString &path);
    // A tab grid as the reports read it: the captions, then the rows.
    QList<QStringList> reportRows(Tab tab) const;
    // The section lines the print command left in file mode, by tab.
    std::array<QStringList, DistrictCase::TabCount> SectionReportLines;
    QList<int> tGridWidths;    // the column widths of the last section laid out (characters)
    QStringList tGridCaptions; // and its caption row

    // --- Handlers ------------------------------------------------------------------------------
    void Timer1_Timer() override;
    void TmrSearchOnDemand_Timer();
    void tmrBlink_Timer();
    void TmrFlash_Timer();
    void TabStrip1_Click();
    void cmdSearchNow_Click();
    void cmdSelectAll_Click();
    void cmdClearAll_Click();
    void cmdStopSearching_Click();
    void cmdCloseDetails_Click();
    void lblHelp_Click(int Index);
    bool Form_QueryUnload(int unloadMode) override;

    // --- Tab plan and tab state ----------------------------------------------------------------
    void ApplyCaseTabOptions();
    void BuildTabRequests();
    bool TabExists(const QString &name) const;
    bool AnyTabIncomplete() const;
    void SetRetrieveOnDemandChecks();

    // The frame in view: 0 to 3 a tab's grid, 8 the Retrieve-on-Demand frame, -1 none.
    int shownFrame() const;
    // The tab names on the strip, in order ("SUMMARY", …).
    QStringList tabNames() const;
    // The tab's grid.
    CaseGrid *grid(Tab tab) const;

protected:
    DistrictCaseWindow(DistrictCase::Kind kind, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class LoopExit { Normal, Error, Logout };

    void buildWindow();
    void Form_Load();
    void ProcessSearchReqeusts() override;
    void ProcessOnDemandSearchReqeusts();
    void runFirstRetrieval();
    void runOnDemand();
    // The normal way out of both loops: the turn given back, the status by completeness.
    void endNormally();
    void finishFirstRetrieval(LoopExit exit);
    void finishOnDemand(LoopExit exit);
    // The end of a run whose request could not go out or whose connection was lost.
    void endAfterFailedSend();
    // Fetches one tab with its request line; the outcome is left in the tab's state,
    // FetchErrorCode and SummaryFailed.
    void fetchTab(Tab tab, const QString &request);
    // received: a reply was read (in part), so the Docket and fourth grids show what came.
    void fetchIncompleteExit(Tab tab, const QString &request, const QString &resultText, bool received = true);
    void fetchErrorExit(Tab tab, const QString &request, const QString &error);
    // Runs the tab's reply parser on lboxResponses; false when the reply could not be read.
    bool parseReply(Tab tab);
    void dropTurn(const QString &logLine);
    void markUnfinishedPending();
    void removeTabsAfterSummary();
    void SelectTab(const QString &name);
    int tabOfName(const QString &name) const;
    void showFrame(int page);
    void setSearchButtonsEnabled(bool enabled);
    void startFlash();
    void showStatus(const QString &text, bool red = false);
    void showWarning(const QString &text, bool red = false);

    DistrictCase::Variant m_variant;
};
