#pragma once

#include "platform/Prompts.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs `ask` from a handler of an event loop, as the program asks its boxes, and `whileWaiting`
// once the box it asks waits in an event loop of its own. Returns once the loop has carried out
// what the handler left to it (a close or deletion that waited for the box). Timers started on
// `context` end with the run; a box still open after five seconds is closed, so that a test
// fails instead of hanging.
inline void askFromEventLoop(const std::function<void()> &ask,
                             const std::function<void(QObject *context)> &whileWaiting)
{
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [] { Prompts::closeWaiting(); });
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, &loop, [&] { whileWaiting(&loop); });
        ask();
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
    });
    loop.exec();
}
