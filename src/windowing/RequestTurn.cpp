/*
 * Decides each tick of a window's turn timer from the stop flag, the shared search flag and the
 * head of the queue form's FIFO, and acts on it. join, withdraw and take change that shared state.
 */
#include "windowing/RequestTurn.h"

#include "core/Globals.h"
#include "core/frmQueue.h"

#include <QTimer>

namespace RequestTurn {

Tick check(const QString &key)
{
    // The order sets priority: a pending stop wins even over a running search, and an empty key
    // never heads the queue.
    if (StopAllSearches)
        return Tick::StopAll;
    if (SearchInProgress)
        return Tick::OtherSearching;
    if (!key.isEmpty() && QueueForm().FIFO.head() == key)
        return Tick::MyTurn;
    return Tick::Waiting;
}

void tick(const QString &key, QTimer &timer, QTimer &blink, const std::function<void()> &stopped,
          const std::function<void()> &run)
{
    switch (check(key)) {
    case Tick::StopAll:
        stopped();
        break;
    case Tick::OtherSearching:
        blink.setInterval(900);
        timer.start();
        break;
    case Tick::MyTurn:
        take();
        run();
        break;
    case Tick::Waiting:
        timer.start();
        break;
    }
}

void take()
{
    SearchInProgress = true;
}

void join(const QString &key)
{
    QueueForm().FIFO.append(key);
}

bool withdraw(const QString &key)
{
    if (key.isEmpty())
        return false;
    bool found = false;
    // Loops until leave finds nothing more, so any repeated entries of the key all go.
    while (QueueForm().FIFO.leave(key))
        found = true;
    return found;
}

bool isQueued(const QString &key)
{
    return !key.isEmpty() && QueueForm().FIFO.contains(key);
}

} // namespace RequestTurn
