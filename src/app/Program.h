#pragma once

#include "windowing/WindowHost.h"

#include <QString>

#include <functional>

class QWidget;
class frmMain;

// The program's life: the start procedure, the logout, and the few places where the start
// reaches windows that register themselves (the login dialog, the search form, the session
// report) so that this module does not depend on how they are built.

// The one main window, from the start until the program ends.
inline frmMain *MainForm{nullptr};

// The start procedure. Returns false when another copy of the program runs (that copy's window
// has been brought to the front and this copy must end at once); true when the program should
// go on running from its window events.
bool Main();

// Logs the user out: stops all searches, closes the connection (nothing is sent to the
// server), logs "Logout Successful", clears the session. Always returns 907.
int Logout();

namespace Program {

// The logout's result code.
constexpr int kLoggedOut = 907;

// Waits of the program's life, in milliseconds. Tests shorten them; the code paths stay the same.
struct Timings
{
    int splashMs{2000};          // the About box shown as a splash (a plain sleep)
    int connectCheckMs{15000};   // the main window's connection-status check
    int exitTimerMs{700};        // the exit timer that waits until no search runs
    int countdownTickMs{1000};   // one second of the inactivity countdown
    int autologoutWaitMs{18000}; // how long the inactivity warning waits for the countdown's outcome
};
Timings &timings();

// The other windows and services the program's life uses. Each has a default that calls the
// real thing; tests replace them with recorders.
struct Services
{
    std::function<void()> showLoginDialog;             // open frmLogin modeless, without waiting
    std::function<void(bool modal)> showSessionReport; // the online-activity report frmElapsedTime
    std::function<void()> endProgram;                  // leave the event loop: the program ends
    // Connects the main window's court, search, options, print, save and help commands; run once
    // the main window is built.
    std::function<void(frmMain *)> installMainWindowCommands;
};
Services &services();
// Puts every service back to its default.
void resetServices();

// Installs in the window host the main window's lookup (MainForm), the search form's lookup (the
// loaded form, else the one the main window's commands load and show) and the way the windows
// open the login dialog (services().showLoginDialog); the start runs it before it builds the main
// window.
void installWindowHost();

// The start's own steps, also used by the Connect command: asks "Connect" or "Work Offline"
// when alerts are on (else counts as "Connect") and opens the login dialog when connecting.
void ConnectPromptAndLogin();

// Preselects the search form's state and court list row from CurrentStateKey (exact,
// case-sensitive keys "WA", "OR", "ID", "FED"; any other key selects nothing).
void PreselectSearchFormState(const QString &stateKey);

// Restarts the socket window's idle count (as activity on the connection does).
void restartIdleCount();

// The request queue window goes with the main window.
void unloadRequestQueue();

// Releases what the start created (the main window, the single-copy guard) before the
// application object goes away.
void release();

// A web page or document that could not be opened: says so in a notice that waits for nothing
// (Prompts::notice) and in the log. The notice stands over the window that asked (owner) while it
// is open; else over the child window the user now works in (the one that opened a download
// window that has closed since), or over the main window. Main installs it as the reporter of
// every failed opening.
void reportOpenFailure(const QString &what, const QString &why, QWidget *owner = nullptr);

} // namespace Program
