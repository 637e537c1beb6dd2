#pragma once

#include "windowing/ConnectionTurn.h"
#include "windowing/WindowCloseRules.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// What the district and municipal results and case windows share: the client accounting code
// and request key the opener writes, the turn on the connection through the request FIFO, and
// the close rules. The search form creates a window, writes its members, queues its key and
// shows it modeless in the main window's area.
//
// Until a window's own retrieval runs, its turn gives the connection back at once, so that the
// windows queued behind it are never held up.
class DistrictWindow : public QWidget, public ConnectionTurn
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistrictWindow)

public:
    // Why the window is asked to close (the close question is asked for the first two).
    enum UnloadMode : int {
        FormControlMenu = WindowCloseRules::FormControlMenu,
        FormCode = WindowCloseRules::FormCode,
        AppWindows = WindowCloseRules::AppWindows,
    };

    ~DistrictWindow() override;

    // --- Written by the opener (besides the client code and request key) ------------------------
    QString lbl911{QStringLiteral("F")}; // "T": close without any question

    // The turn timer's tick; a window with a request loop of its own runs it through runOwnTurn.
    virtual void Timer1_Timer();
    // The close check; returns true when the close is cancelled.
    virtual bool Form_QueryUnload(int unloadMode);
    // Asks the window to close; returns whether it closed (or closes once its loop has ended).
    bool requestClose(int unloadMode);
    // Closes a window whose preparation failed: unshown, without a question, its key released.
    void discardUnshown();

    // Shows the window in the main window's area when there is one, wide enough for its controls.
    void showWindow();
    // Widens the window (its frame in the main window's area) when its controls need more room
    // than it has, as after a longer button caption, at most to the area's width and moving left
    // as needed (WindowGrowth); a window is never made narrower.
    void widenToControls();

protected:
    explicit DistrictWindow(const QString &title, QWidget *parent = nullptr);
    void closeEvent(QCloseEvent *event) override;
    // The layout the window's own controls go into, above the status line.
    QVBoxLayout *body() const { return m_body; }
    // Once the window is shown: a window whose lists want more room widens itself here.
    virtual void widenForLists() {}
    // Takes the turn and runs ProcessSearchReqeusts as the window's turn (runTurn): its loop gives
    // the turn back, and a close that waited for the loop runs afterwards.
    void runOwnTurn();
    virtual void ProcessSearchReqeusts();

    bool m_closeAfterLoop{false};

private:
    QVBoxLayout *m_body{nullptr};
    bool m_closed{false};
};
