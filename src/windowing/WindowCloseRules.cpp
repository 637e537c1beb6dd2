/*
 * A window's close passes through requestClose, which asks the window's queryUnload hook (which
 * can build on queryUnload or queryUnconditional here) whether it stays. A close refused during
 * the request loop is dropped. A deferred one sets the window's closeAfterLoop flag, and
 * closeOnceLoopReturned later replays it from the event loop. The window's closed flag makes the
 * teardown run once.
 */
#include "windowing/WindowCloseRules.h"

#include "core/Globals.h"
#include "platform/Prompts.h"
#include "windowing/RequestTurn.h"
#include "windowing/WindowHost.h"
#include "windowing/WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

namespace WindowCloseRules {

bool queryUnload(QWidget *window, int unloadMode, bool loopRunning, bool &closeAfterLoop,
                 const std::function<void()> &onDeferral)
{
    // Only the close box and program code count as the user's; AppWindows or any other value is a
    // close from outside.
    const bool byUserOrCode = unloadMode == FormControlMenu || unloadMode == FormCode;
    if (loopRunning) {
        if (byUserOrCode) {
            Prompts::message(QStringLiteral("Stop Current Search .."),
                             QStringLiteral("This form cannot be closed until the current search completes."),
                             Prompts::Information | Prompts::OkOnly, window);
        } else {
            // Closed from outside (the main window, the session): the window closes once its
            // request loop has returned.
            closeAfterLoop = true;
            if (onDeferral)
                onDeferral();
        }
        return true;
    }
    if (byUserOrCode && ShowAlerts) {
        const int answer = Prompts::message(QStringLiteral("Close Search Form .."),
                                            QStringLiteral("Are you sure you want to close this form?\r\n\r\nAny data "
                                                           "that has not been printed or saved will be lost!"),
                                            Prompts::YesNo | Prompts::Question, window);
        if (answer != Prompts::Yes)
            return true;
    }
    return false;
}

bool queryUnconditional(bool loopRunning, bool &closeAfterLoop)
{
    if (loopRunning) {
        closeAfterLoop = true;
        return true;
    }
    return false;
}

void closeOnceLoopReturned(QObject *window, bool &closeAfterLoop, const std::function<void()> &close)
{
    if (!closeAfterLoop)
        return;
    // Cleared before queuing, so a second call queues nothing. The zero-delay timer runs the close
    // after the current handler returns, and not at all if window is gone by then.
    closeAfterLoop = false;
    QTimer::singleShot(0, window, close);
}

bool requestClose(QWidget *window, bool &closed, const bool &closeAfterLoop, const QString &key,
                  const std::function<bool()> &queryUnload, const std::function<void()> &stopTimers)
{
    if (closed)
        return true;
    // A refused close returns false and a deferred one returns true, as closeAfterLoop is then
    // set.
    if (queryUnload())
        return closeAfterLoop;
    closed = true;
    stopTimers();
    // A window closed while its key waits never blocks the windows behind it.
    RequestTurn::withdraw(key);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->deleteLater();
    else
        window->deleteLater();
    // deleteLater waits for the event loop; hiding now takes the window off the screen at once.
    window->hide();
    return true;
}

int closeBoxMode()
{
    const WindowHost::MainWindow *main = WindowHost::mainWindow();
    const bool fromOwner = main != nullptr && main->exitPending();
    // During an exit a close-box close reports AppWindows, so queryUnload defers it instead of
    // refusing or asking.
    return fromOwner ? AppWindows : FormControlMenu;
}

void showInMainArea(QWidget *window)
{
    const WindowHost::MainWindow *main = WindowHost::mainWindow();
    if (main != nullptr && main->childArea() != nullptr && window->parentWidget() == nullptr) {
        QMdiSubWindow *sub = main->childArea()->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose, true);
        // Inside the area before it is shown: the focus it takes as it shows scrolls the area to
        // whatever of it lies beyond the edge.
        KeepInsideMdiArea(sub);
        sub->show();
        KeepInsideMdiArea(sub);
    }
    window->show();
}

} // namespace WindowCloseRules
