#pragma once

#include <QString>
#include <QTimer>

#include <functional>

// The turn on the one connection, as every results, case and download window takes it: its
// turn timer asks at each tick what the queue and the shared flags allow, and the window
// leaves the queue with its own key only.
namespace RequestTurn {

enum class Tick {
    StopAll,        // a logout, disconnect or exit runs: drop the key, never search
    OtherSearching, // another window's requests run: wait (slower blink)
    MyTurn,         // the key heads the queue and nothing runs: take the turn
    Waiting,        // another key is first: wait
};

// What one tick of the turn timer of the window holding key may do.
Tick check(const QString &key);

// Takes the turn: sets SearchInProgress.
void take();

// Joins the queue with the key (appended at the end).
void join(const QString &key);

// Leaves the queue: removes the entry equal to key (a key is listed once), wherever it stands.
// Harmless when the key is not there; returns whether it was.
bool withdraw(const QString &key);

// Whether the key waits in the queue.
bool isQueued(const QString &key);

// One tick of a window's turn timer, which has stopped itself: on StopAll calls stopped; while
// another window's requests run, ticks again with the blink slowed to 900 ms; while another key
// is first, ticks again; on the window's turn, takes the turn and calls run.
void tick(const QString &key, QTimer &timer, QTimer &blink, const std::function<void()> &stopped,
          const std::function<void()> &run);

} // namespace RequestTurn
