#pragma once

#include "app/LoginExchanges.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Places a window above all windows that are not top-most (topMost true) or back among them,
// without moving or sizing it. Returns 1 when it was made top-most, 0 otherwise.
int SetTopMostWindow(QWidget *window, bool topMost);

// The login dialog: connects to the Vellamor server, fetches the user's private messages when
// the credentials are remembered, logs the user in and runs the exchanges that follow a login.
// It is always shown modeless and there is at most one loaded at a time.
//
// How the rest of the program uses it:
//   - frmLogin::ShowLogin() opens it (the start, the Connect command, "Do you want to Login
//     Now?"); calling it while it is open brings it to the front.
//   - setConnectStatusWriter(): the main window's txtConnectStatus, written "Connected" after
//     a successful login.
//   - the search form (through the window host) is hidden while the dialog is open and shown
//     again (with the focus on its first name box) when the dialog closes.
//   - Login() returns LoginSucceeded (901), LoginFault (902), LoginRefused (904),
//     LoginTimedOut (922) or LoginNotSent (954).
class frmLogin final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLogin)

public:
    // --- Opening ------------------------------------------------------------------------------
    // Shows the dialog modeless. When none is loaded, a new one is created and its load steps
    // run first (they may refuse the login with a message). Returns the dialog.
    static frmLogin *ShowLogin(QWidget *parent = nullptr);
    // The loaded dialog, or nullptr.
    static frmLogin *instance();

    // --- Hooks set by the windows it works with -------------------------------------------------
    // Writes the main window's connection status text; no-op until set.
    static void setConnectStatusWriter(std::function<void(const QString &)> writer);

    // --- Waits (tests shorten them; the code paths stay the same) -------------------------------
    struct Timings
    {
        int networkWaitMs{5000}; // the second look for a network
        int firstTickMs{250};    // tmrUI: from the load to the connect steps
    };
    static Timings &timings();
    // Whether the computer has a network; HasNetworkConnection until replaced (tests).
    static void setNetworkCheck(std::function<bool()> check);
    // Told every text the status line is given, in order (tests follow the dialog's progress).
    static void setStatusObserver(std::function<void(const QString &)> observer);

    // --- The LOGON exchange ---------------------------------------------------------------------
    // Login with the dialog's status line; a fault closes the dialog (result LoginFault).
    int Login(const QString &userName, const QString &password, const QString &versionTag);

    // --- Controls -------------------------------------------------------------------------------
    QLineEdit *txtUsername{nullptr};
    QLineEdit *txtPassword{nullptr};
    QCheckBox *Check1{nullptr}; // "Remember Password .."
    QPushButton *cmdLogin{nullptr};
    QPushButton *cmdCancel{nullptr};
    QLabel *lblStatus{nullptr};
    QLabel *Label1{nullptr}; // the support link
    QGroupBox *Frame2{nullptr};
    QPlainTextEdit *txtMsg{nullptr};
    QTimer tmrUI;
    bool LoginCancelled{false};

    // Whether Frame2 with the messages is uncovered.
    bool messagesShown() const;

    // --- Handlers -------------------------------------------------------------------------------
    void tmrUI_Timer();
    void cmdLogin_Click();
    void cmdCancel_Click();
    void Label1_Click();
    void SetStatusText(const QString &text);

    ~frmLogin() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmLogin(QWidget *parent);

    class BusyScope;

    void buildControls();
    void Form_Load();
    void Form_Unload();
    void firstTick();
    // The user name box, or the password box once a user name is filled in, or Login when both are.
    void focusFirstEmptyBox();
    void loginClicked();
    void ConnectToServer();
    void startConnecting();
    void uncoverMessages();
    // Closes the dialog; it is deleted once none of its handlers is running.
    void unloadDialog();
    // Shows the dialog again after a message box (a new one when this one was closed meanwhile).
    void showAgain(bool afresh);
    void setHourglass(bool on);
    LoginStatusSink statusSink();

    int m_busy{0};
    bool m_unloaded{false};
    bool m_deletePending{false};
    bool m_hourglass{false};
};
