#pragma once

#include "results/WindowCloseRules.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The case window: one per Washington Superior, Oregon, Idaho or bankruptcy case. The opener
// (the search form, a results window or another case window) creates it, writes the case into
// its hidden members, queues its key and shows it; the window waits for its turn on the
// connection and then retrieves the case.
//
// Hidden controls that only carry data are plain members of the same name.
class frmCaseDetails final : public QWidget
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

    // Builds the window and runs its load.
    explicit frmCaseDetails(QWidget *parent = nullptr);
    ~frmCaseDetails() override;

    // --- Written by the opener -----------------------------------------------------------------
    QString txtCaseNumber;                       // the case number as the opener shows it
    QString txtCountyName;                       // the county; "U.S. Courts" for bankruptcy
    QString lblState{QStringLiteral("WA")};      // "WA", "OR", "ID", "WAWBK", "WAEBK", "ORBK", "IDBK"
    QString lblOrCourtType{QStringLiteral("C")}; // Oregon court type: "C" circuit, else district
    bool lblOrCourtTypeParked{false};            // the court-type label moved out of view
    QStringList lboxTabReqQueue;                 // bankruptcy: the summary or retrieve request line
    QString tboxCaseNumberQueue;                 // written by some openers, never read
    QString txtMasterKey;                        // the window's request key
    QString ClientMatter;                        // the client accounting code of the case's requests
    int chkBK{0};                                // 1 for a bankruptcy case
    int chkBKYass{0};

    // --- Shown ---------------------------------------------------------------------------------
    QLabel *lblCaseDetailsHdr{nullptr};
    QLabel *lblCourtName{nullptr};
    QLabel *lblCaseTitle{nullptr};
    QLabel *lblDateFiled{nullptr};
    QLabel *lblTopFrameCaseType{nullptr};
    QLabel *lblStatus{nullptr};
    QLabel *lblWarning{nullptr};
    QCheckBox *chkAutoPrint{nullptr};
    QPushButton *cmdStopSearching{nullptr};
    QPushButton *cmdCloseDetails{nullptr};
    QTimer Timer1;   // the turn timer
    QTimer tmrBlink; // blinks lblStatus

    // --- State ---------------------------------------------------------------------------------
    QStringList lboxResponses;
    bool IsSearching{false};
    bool StopRequested{false};
    bool BlinkOn{false};

    // --- Handlers ------------------------------------------------------------------------------
    void Timer1_Timer();
    void tmrBlink_Timer();
    void cmdStopSearching_Click();
    void cmdCloseDetails_Click();
    void StopActiveSearch();
    // The close check; returns true when the close is cancelled.
    bool Form_QueryUnload(int unloadMode);
    // Asks the window to close; returns whether it closed (or closes once its loop has ended).
    bool requestClose(int unloadMode);

    bool loopRunning() const { return m_loopDepth > 0; }
    // Shows the window in the main window's area when there is one.
    void showWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void ProcessSearchReqeusts();
    void setStatus(QLabel *label, const QString &text, bool red);

    int m_loopDepth{0};
    bool m_closeAfterLoop{false};
    bool m_closed{false};
};
