/*
 * Holds waiting keys in m_keys, oldest first: join and append add at the tail, isTurn admits only
 * the head while SearchInProgress is clear, and the leave calls remove a key.
 */
#include "core/RequestFifo.h"

#include "core/Globals.h"
#include "core/RequestKey.h"

QString RequestFifo::join()
{
    QString key = MakeRequestKey();
    while (m_keys.contains(key))
        key = MakeRequestKey();
    m_keys.append(key);
    return key;
}

void RequestFifo::append(const QString &key)
{
    m_keys.append(key);
}

bool RequestFifo::isTurn(const QString &key) const
{
    return !key.isEmpty() && head() == key && !SearchInProgress;
}

bool RequestFifo::leaveAfterTurn(const QString &key)
{
    // head() is empty for an empty list, so the empty-key test stops an empty key from matching
    // it.
    if (key.isEmpty() || head() != key)
        return false;
    m_keys.removeFirst();
    return true;
}

bool RequestFifo::leave(const QString &key)
{
    const int at = indexOf(key);
    if (key.isEmpty() || at < 0)
        return false;
    m_keys.removeAt(at);
    return true;
}

QString RequestFifo::rejoin(const QString &oldKey)
{
    leave(oldKey);
    return join();
}
