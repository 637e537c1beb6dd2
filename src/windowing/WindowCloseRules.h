#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// How every results, case and district window is shown and closed. Each window keeps its own
// state (whether its request loop runs, whether a close waits for the loop) and passes it in;
// what differs between windows comes in as small hooks.
namespace WindowCloseRules {

// Why a window is asked to close; each window's UnloadMode uses the same values.
enum UnloadMode : int {
    FormControlMenu = 0, // the close box
    FormCode = 1,        // the program, by code
    AppWindows = 2,      // the desktop session, the main window or an owner
};

// The close check. While the window's request loop runs, a close by the user or the program is
// refused with "Stop Current Search .." and a close from outside is deferred until the loop
// returns (closeAfterLoop is set, then onDeferral runs). Otherwise a close by the user or the
// program asks "Close Search Form .." when alerts are on. Returns true when the window stays.
bool queryUnload(QWidget *window, int unloadMode, bool loopRunning, bool &closeAfterLoop,
                 const std::function<void()> &onDeferral = {});

// The close check of a window closed unconditionally: it waits only for its own request loop.
bool queryUnconditional(bool loopRunning, bool &closeAfterLoop);

// Once the window's request loop has returned: runs the close that waited for it, if one did,
// from the event loop.
void closeOnceLoopReturned(QObject *window, bool &closeAfterLoop, const std::function<void()> &close);

// Runs a close once: does nothing more when already closed; when queryUnload lets the window
// go, stops its timers, gives its own key back and deletes the window (or its QMdiSubWindow).
// Returns whether the window is closed or will close once its loop returns.
bool requestClose(QWidget *window, bool &closed, const bool &closeAfterLoop, const QString &key,
                  const std::function<bool()> &queryUnload, const std::function<void()> &stopTimers);

// The unload mode of the close box: a close while the main window exits comes from outside.
int closeBoxMode();

// Shows a window inside the main window's MDI area (in a sub-window that is deleted when it
// closes, placed inside the area's visible part before it shows) when there is one and the
// window has no parent yet; shows it on its own otherwise.
void showInMainArea(QWidget *window);

} // namespace WindowCloseRules
