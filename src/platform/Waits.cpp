/*
 * Provides event-pumping waits and a monotonic clock for a program that runs on one thread.
 * waitUntil checks the predicate and then the limit. It then either sleeps inside the event
 * dispatcher for a few milliseconds or, with no dispatcher, sleeps 1 ms, and loops. pumpFor reuses
 * waitUntil with a predicate that never holds.
 */
#include "platform/Waits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

QElapsedTimer &programClock()
{
    // The function-local static starts the clock on the first call of programClock.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

} // namespace

namespace Waits {

void pumpEvents()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool waitUntil(const std::function<bool()> &done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (true) {
        // The predicate is checked before the limit, so a predicate that already holds returns
        // true even with a limit of 0.
        if (done())
            return true;
        if (timer.elapsed() >= limitMs)
            return false;
        if (auto *dispatcher = QAbstractEventDispatcher::instance(); dispatcher != nullptr) {
            // Sleep until an event arrives; the short timer bounds the sleep.
            QTimer wake;
            wake.setSingleShot(true);
            // The wake timer gets the remaining time clamped to 1 to 5 ms, so the dispatcher wakes
            // in time to recheck the limit: 3 ms left gives 3, and 40 ms left gives 5.
            wake.start(static_cast<int>(qMin<qint64>(5, qMax<qint64>(1, limitMs - timer.elapsed()))));
            QCoreApplication::sendPostedEvents();
            dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        } else {
            QThread::msleep(1);
        }
    }
}

void pumpFor(qint64 ms)
{
    waitUntil([] { return false; }, ms);
}

void plainSleep(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

double monotonicSeconds()
{
    return static_cast<double>(programClock().nsecsElapsed()) / 1e9;
}

} // namespace Waits
