#pragma once

#include "app/frmInactivity.h"
#include "platform/ChildArea.h"
#include "windowing/WindowHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class IReportWindow;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

// The main window: a multiple-document window that holds the search form and every results and
// case window. It keeps its position between runs, shows the connection state in its status bar,
// offers the connection commands, logs out after inactivity and runs the exit sequence.
//
// Menu items and toolbar actions carry the names of the menu tree as their objectName
// (mnuFileExit, mnuConnnectionConnect, ...), so that other windows and tests find them with
// findChild<QAction *>(name).
class frmMain final : public QMainWindow, public WindowHost::MainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)

public:
    // Why the window is asked to close, as the close request logs it.
    enum CloseReason : int {
        FormControlMenu = 0, // the close box or the window menu
        FormCode = 1,        // the program itself
        AppWindows = 2,      // the desktop session ends
        AppTaskManager = 3,
    };

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The area that holds the child windows (search form, results and case windows).
    QMdiArea *mdiArea() const { return m_mdi; }
    QMdiArea *childArea() const override { return m_mdi; }
    bool exitPending() const override { return ExitPending; }
    // The active child window's report, or nullptr (no child window, or one without a report).
    IReportWindow *activeReportWindow() const;
    // A menu item or toolbar action by its name, or nullptr.
    QAction *action(const QString &name) const;

    // --- Connection status ------------------------------------------------------------------
    // txtConnectStatus: "Connected" (written by the login after a successful login) or
    // "NOT CONNECTED". Setting a different text runs txtConnectStatus_Change.
    QString txtConnectStatus() const { return m_connectStatus; }
    void setTxtConnectStatus(const QString &text);

    // --- Status bar -------------------------------------------------------------------------
    // The text of a panel (1 status text, 2 date, 3 time, 4 connection indicator).
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    // The indicator image file shown in panel 4 ("greenlt.bmp", "redlt.bmp"), or an empty text
    // when none is shown (the file is missing or unreadable).
    QString indicatorImage() const { return m_indicatorImage; }
    QToolBar *tbToolBar() const { return m_toolBar; }

    // The active-window list read by ActivateAdjacentWindow.
    QStringList lstActiveWindows;
    // Set when an exit has been handed to the exit timer; the close request then lets the window close.
    bool ExitPending{false};
    QTimer tmrConnectStatus;
    QTimer TimerExit;

    // The countdown window while the inactivity warning is up, or nullptr.
    frmInactivity *inactivityWindow() const { return m_inactivity.data(); }
    // Whether an inactivity warning waits for its outcome (the countdown's end or 18 seconds).
    bool autologoutPending() const { return m_autologoutWait.isActive(); }

    // Shows a child window of the given caption in the previous (0), next (1) or first (any
    // other direction) entry of lstActiveWindows after the entry equal to caption.
    void ActivateAdjacentWindow(double direction, const QString &caption);

public slots:
    void MDIForm_Activate();
    // Beeps, shows the countdown and returns at once; the outcome is acted on when the countdown
    // has decided or 18 seconds have passed, from a timer of this window. The warning thus never
    // holds up a wait beneath it (a search reading its reply, a document transfer): their time
    // limits go on counting and acting while the warning is up.
    void autologout();

    void tbToolBar_ButtonClick(const QString &key);
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuWindowCascade_Click();
    void mnuHelpAbout_Click();

    void tmrConnectStatus_Timer();
    void mnuConnnectionConnect_Click();
    void mnuConnectionDisConnect_Click();
    void mnuConnectionStatus_Click();
    void mnuFileExit_Click();
    void TimerExit_Timer();

    // Closes the window as the program itself (the exit sequence's own close).
    void closeFromCode();
    // Asks the window to close for the given reason (a CloseReason); returns whether it closed.
    bool requestClose(int reason);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void Form_Load();
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void restorePosition();
    void savePosition();
    void txtConnectStatus_Change();
    // Returns whether the window may close.
    bool MDIForm_QueryUnload(int reason);
    void MDIForm_Unload();
    // The Disconnect command; returns whether it logged the user out.
    bool disconnectCommand();
    // The inactivity warning's outcome, once the countdown has decided or its wait has run out.
    void autologoutWait_Tick();
    // Panel 4 and the connection menu items in the connected or not-connected look.
    void showConnected(bool connected);
    // Scrolls the child window area so that a control of a child window is in view.
    void scrollIntoView(QWidget *control);
    void setIndicatorImage(const QString &fileName);
    void updateClock();
    void fillWindowMenu();

    ChildArea *m_mdi{nullptr};
    QMetaObject::Connection m_followFocus; // scrolls the control that gets the focus into view
    QToolBar *m_toolBar{nullptr};
    QMenu *m_windowMenu{nullptr};
    QLabel *m_panelStatus{nullptr};
    QLabel *m_panelDate{nullptr};
    QLabel *m_panelTime{nullptr};
    QLabel *m_panelImage{nullptr};
    QLabel *m_panelIndicator{nullptr};
    QTimer m_clock;
    QString m_connectStatus;
    QString m_indicatorImage;
    QPointer<frmInactivity> m_inactivity;
    // Looks for the inactivity warning's outcome while it is up.
    QTimer m_autologoutWait;
    double m_autologoutStart{0};
    int m_nextCloseReason{FormControlMenu};
    bool m_unloaded{false};
};
