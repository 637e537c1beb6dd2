/*
 * Scope guard for a window's request loop: the m_released flag makes release run once, and the
 * destructor calls it, so every way out returns the turn.
 */
#include "windowing/RequestLoopGuard.h"

#include "core/Globals.h"
#include "windowing/RequestTurn.h"

RequestLoopGuard::RequestLoopGuard(const QString &key, bool &isSearching) : m_key{key}, m_isSearching{isSearching}
{
}

RequestLoopGuard::~RequestLoopGuard()
{
    release();
}

void RequestLoopGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    RequestTurn::withdraw(m_key);
    SearchInProgress = false;
    m_isSearching = false;
}
