#pragma once

#include <QString>

// Held by a window's request loop for the loop's whole run: on every way out (each exit, an
// early return, an exception) it gives the turn back exactly once. The window's own key leaves
// the queue (only that key, wherever it stands, and nothing when it is already gone),
// SearchInProgress is cleared and the window's searching flag with it.
class RequestLoopGuard final
{
public:
    RequestLoopGuard(const QString &key, bool &isSearching);
    ~RequestLoopGuard();
    RequestLoopGuard(const RequestLoopGuard &) = delete;
    RequestLoopGuard &operator=(const RequestLoopGuard &) = delete;

    // Gives the turn back now (an exit does so where it ends the loop); later calls do nothing.
    void release();
    bool released() const { return m_released; }

private:
    QString m_key;
    bool &m_isSearching;
    bool m_released{false};
};
