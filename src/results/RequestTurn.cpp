/*
 * Coordinates windows waiting for the single search through shared globals: a window joins the
 * queue with its key, polls check until MyTurn, then take marks the search as in progress. A
 * stop-all request outranks every other answer, and withdraw removes every queued copy of a key.
 */
#include "results/RequestTurn.h"

#include "core/Globals.h"
#include "core/frmQueue.h"

namespace RequestTurn {

Tick check(const QString &key)
{
    if (StopAllSearches)
        return Tick::StopAll;
    if (SearchInProgress)
        return Tick::OtherSearching;
    if (!key.isEmpty() && QueueForm().FIFO.head() == key)
        return Tick::MyTurn;
    return Tick::Waiting;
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
    while (QueueForm().FIFO.leave(key))
        found = true;
    return found;
}

bool isQueued(const QString &key)
{
    return !key.isEmpty() && QueueForm().FIFO.contains(key);
}

} // namespace RequestTurn
