#pragma once

#include <QString>
#include <QStringList>

// The request FIFO: the keys of the windows that wait for the one connection, oldest first.
// The window whose key is at the head owns the connection while no other window's requests
// run (SearchInProgress). Every window follows the same rules:
//   join       make a key, keep it, append it;
//   turn       start only when the head is its own key and SearchInProgress is clear;
//   leave      after its turn, on every way out of its request loop, release its own key;
//              a window that gives up while waiting releases its own key wherever it stands;
//   rejoin     a window that needs the connection again joins with a new key.
// A window only ever removes its own key, and removing a key that is not there is harmless.
class RequestFifo final
{
public:
    // Join: appends a new key (never one already waiting) and returns it.
    QString join();
    // Appends a key made elsewhere.
    void append(const QString &key);

    // Whether the window holding key may start: its key heads the list and no requests run.
    bool isTurn(const QString &key) const;

    // Leave after a turn: removes key when it is the head; returns whether it was.
    bool leaveAfterTurn(const QString &key);
    // Leave by key, wherever it stands (first match from the head); returns whether it was there.
    bool leave(const QString &key);
    // Queue again: releases oldKey (when still listed) and joins with a new key, which it returns.
    QString rejoin(const QString &oldKey);

    // The list as the windows read it: index 0 is the head.
    int count() const { return static_cast<int>(m_keys.size()); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    QString at(int index) const { return index >= 0 && index < count() ? m_keys.at(index) : QString(); }
    QString head() const { return at(0); }
    int indexOf(const QString &key) const { return static_cast<int>(m_keys.indexOf(key)); }
    bool contains(const QString &key) const { return m_keys.contains(key); }
    const QStringList &keys() const { return m_keys; }
    void clear() { m_keys.clear(); }

private:
    QStringList m_keys;
};
