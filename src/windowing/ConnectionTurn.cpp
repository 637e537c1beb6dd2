/*
 * Tracks the window's hold on the connection turn. runLoop links a Hold into a chain of nested
 * loops, and a scope guard gives that Hold back on every exit. runTurn gives its own Hold back
 * only when no loop did. giveBack acts once per Hold and counts each return, and runTurn compares
 * that count to tell.
 */
#include "windowing/ConnectionTurn.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "windowing/RequestTurn.h"
#include "windowing/WindowCloseRules.h"

#include <QScopeGuard>

#include <exception>

// The turn one running loop holds: the key it took the turn with, whether it went back, and the
// loop it runs inside of (when loops nest).
struct ConnectionTurn::Hold
{
    QString key;
    bool givenBack{false};
    Hold *outer{nullptr};
};

void ConnectionTurn::runLoop(const std::function<void()> &body, const FailureText &failureText,
                             const std::function<void()> &failureExit)
{
    // The key is copied now, so the turn withdrawn later is the one taken, even if txtMasterKey
    // changes meanwhile.
    Hold hold{txtMasterKey, false, m_hold};
    m_hold = &hold;
    ++m_depth;
    const auto leave = qScopeGuard([this, &hold] {
        giveBack(hold);
        m_hold = hold.outer;
        --m_depth;
    });
    const auto fail = [&](const std::optional<QString> &what) {
        if (failureText)
            LogAppInfo(failureText(what));
        // Skipped when the turn already went back before the exception, for instance through
        // giveTurnBack.
        if (!hold.givenBack && failureExit)
            failureExit();
    };
    try {
        body();
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        fail(std::nullopt);
    }
}

void ConnectionTurn::runTurn(const std::function<void()> &loops, QObject *window, bool &closeAfterLoop,
                             const std::function<void()> &close)
{
    runTurn(loops);
    WindowCloseRules::closeOnceLoopReturned(window, closeAfterLoop, close);
}

void ConnectionTurn::runTurn(const std::function<void()> &loops)
{
    IsSearching = true;
    Hold turn{txtMasterKey, false, nullptr};
    const quint64 givenBack = m_turnsGivenBack;
    const auto leave = qScopeGuard([this, &turn, givenBack] {
        // A loop giving back during loops raises the counter, and by then the flags may belong to
        // another window, so they are not cleared again.
        if (m_turnsGivenBack == givenBack)
            giveBack(turn);
    });
    loops();
}

void ConnectionTurn::giveTurnBack()
{
    if (m_hold != nullptr)
        giveBack(*m_hold);
}

void ConnectionTurn::giveBack(Hold &hold)
{
    if (hold.givenBack)
        return;
    hold.givenBack = true;
    ++m_turnsGivenBack;
    RequestTurn::withdraw(hold.key);
    SearchInProgress = false;
    IsSearching = false;
}

void ConnectionTurn::runAsLoop(const std::function<void()> &body)
{
    ++m_depth;
    const auto leave = qScopeGuard([this] { --m_depth; });
    body();
}
