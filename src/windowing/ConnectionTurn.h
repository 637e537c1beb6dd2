#pragma once

#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class QObject;

// The turn on the one connection as a window takes it: what its opener writes (the request key
// and the client accounting code of its requests), its status line, its turn timer, whether its
// requests run, and the request loop it runs while it holds the turn. Every window that sends
// requests (the results windows, the case windows, the download window) derives from it next to
// its QWidget, so that the names its openers write stay the window's own.
class ConnectionTurn
{
public:
    ConnectionTurn() = default;
    ConnectionTurn(const ConnectionTurn &) = delete;
    ConnectionTurn &operator=(const ConnectionTurn &) = delete;

    QString ClientMatter;       // the client accounting code of the window's requests
    QString txtMasterKey;       // the window's request key
    QLabel *lblStatus{nullptr}; // the status line
    QTimer Timer1;              // the turn timer
    bool IsSearching{false};    // the window's requests run

    // The line a window logs when its request loop fails on an exception: made from the
    // exception's own description, or from nothing (nullopt) for one that carries none.
    using FailureText = std::function<QString(const std::optional<QString> &what)>;

    // Runs one request loop of the window. While body runs the loop counts as running and holds
    // the turn of the key the window has now; on every way out (body's end, an early return, an
    // exception) the turn goes back exactly once: only that key leaves the queue (wherever it
    // stands, and nothing when it is already gone), SearchInProgress and IsSearching are cleared.
    // An exception body lets out stops there: failureText's line is logged and, when the loop
    // had not given its turn back yet, failureExit runs (the window's error exit).
    void runLoop(const std::function<void()> &body, const FailureText &failureText,
                 const std::function<void()> &failureExit = {});

    // One turn of the window, once its turn timer has taken the connection (RequestTurn::take):
    // IsSearching is set and loops runs (the window's ProcessSearchReqeusts and what goes with it).
    // Each request loop gives the turn back where it ends, so nothing is cleared after loops has
    // returned: by then the flags may be another window's. Only a turn that no loop gave back
    // goes back then. Afterwards a close that waited for the loops (closeAfterLoop) runs, from
    // the event loop.
    void runTurn(const std::function<void()> &loops, QObject *window, bool &closeAfterLoop,
                 const std::function<void()> &close);
    // The same for a window that closes itself where its loop ends (the download window).
    void runTurn(const std::function<void()> &loops);

    // Gives the turn of the running loop back now (an exit does so where it ends the loop);
    // nothing when no loop runs or its turn went back already.
    void giveTurnBack();

    // Whether a request loop of the window is on the stack now.
    bool loopRunning() const { return m_depth > 0; }

    // Runs body counted as a running loop (loopRunning() holds meanwhile) without taking the
    // turn: a reply already in the receive buffer is read this way.
    void runAsLoop(const std::function<void()> &body);

private:
    struct Hold;

    void giveBack(Hold &hold);

    int m_depth{0};
    Hold *m_hold{nullptr};       // the turn of the innermost running loop
    quint64 m_turnsGivenBack{0}; // how often a turn of the window went back
};
