#pragma once

#include <QtGlobal>

#include <functional>

// The program runs on one thread: every wait keeps processing window messages so that
// socket events, timers and user input go on while a window waits for the server.
namespace Waits {

// Processes the pending events once (timers, socket data, input), without blocking.
void pumpEvents();

// Pumps events until the predicate holds or the limit (milliseconds) has passed on the
// monotonic clock. Returns whether the predicate held. Blocks for short slices while idle
// so that a wait does not spin a core.
bool waitUntil(const std::function<bool()> &done, qint64 limitMs);

// Pumps events for the given time.
void pumpFor(qint64 ms);

// A plain sleep: no events are processed (the splash and a few short pauses).
void plainSleep(qint64 ms);

// Seconds on a monotonic clock since the program started; never goes back, also not at midnight.
double monotonicSeconds();

} // namespace Waits
