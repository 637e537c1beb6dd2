#pragma once

// The set-up of the results window's end-to-end tests: a test server with the made-up name
// search records on a loopback port, a connected client, a logged-in session, and results
// windows opened as the search form opens them.

#include "core/Globals.h"
#include "core/RequestKey.h"
#include "core/frmQueue.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/Prompts.h"
#include "platform/Waits.h"
#include "results/frmNameSearchResults.h"
#include "support/LoopbackServer.h"
#include "support/LoopbackSession.h"
#include "support/TempProgramFolder.h"
#include "testserver/NameSearchRecords.h"
#include "windowing/RequestTurn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace results_e2e {

const QString Sep(Codepage::FieldSeparator);
constexpr double kScale = 0.05; // a 1-minute read time-out becomes 3 s

inline QString waLine(const QString &last, const QString &county, const QString &first = QStringLiteral("JOHN"))
{
    return QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep + last + Sep + first + Sep + Sep + Sep +
           county + QStringLiteral(",") + Sep + QStringLiteral("Criminal,Civil,") + Sep + Sep + Sep;
}

inline QString indexLine(const QString &last)
{
    return QStringLiteral("INDEX~SEARCH~%1~JANE~~~King,Pierce,~Civil,~1970~2026~LL=1~UL=500~").arg(last);
}

inline QColor colourOf(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

const QColor Blue(0, 0, 192);
const QColor Red(255, 0, 0);

class ResultsE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetConnectionTimeScale(kScale);
        SearchTimeoutMins = 1;
        ShowAlerts = false;
        StopAllSearches = SearchInProgress = false;
        LoggedIn = true;
        MaxIndexResults = 500;
        BankruptcySearchMode = false;
        QueueForm().FIFO.clear();
        ClearReceiveBuffer();
        Prompts::beginScript();
        server = std::make_unique<LoopbackServer>(folder);
        ASSERT_TRUE(server->started());
        (*server)->script().add(NameSearchRecords::rules());
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
    }

    void TearDown() override
    {
        windows.clear();
        endLoopbackSession(server);
    }

    // A results window as the search form leaves it: filled, its key queued, shown.
    frmNameSearchResults *open(const QStringList &lines, const QString &state = QStringLiteral("WA"), int index = 0,
                               const QString &clientMatter = QString())
    {
        auto w = std::make_unique<frmNameSearchResults>();
        w->chkIndexSearch = index;
        w->lblState = state;
        w->lboxQueue = lines;
        w->ClientMatter = clientMatter;
        w->txtCountyList->setText(QStringLiteral("King County - Washington Superior Courts"));
        w->txtMasterKey = MakeRequestKey();
        QueueForm().FIFO.append(w->txtMasterKey);
        w->Timer1.setInterval(10);
        w->Timer1.start();
        windows.push_back(std::move(w));
        return windows.back().get();
    }

    // Runs action once, as soon as done holds. A running request loop keeps processing events
    // inside its own waits, so the check must run from a timer, not from the test's wait.
    void when(std::function<bool()> done, std::function<void()> action)
    {
        auto *timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, done, action] {
            if (!done())
                return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }

    static bool finished(const frmNameSearchResults *w)
    {
        return !w->loopRunning() && w->cmdSearchResults[2]->isEnabled();
    }

    bool runToEnd(frmNameSearchResults *w, int limitMs = 8000)
    {
        return Waits::waitUntil([w] { return finished(w); }, limitMs);
    }

    QStringList logFrom(const QString &first) const
    {
        const QStringList lines = folder.logLines();
        const qsizetype at = lines.lastIndexOf(first);
        return at < 0 ? QStringList() : lines.mid(at);
    }

    // The turn was given back: the key is gone, nothing runs, nothing is left to read.
    void expectTurnGivenBack(const frmNameSearchResults *w)
    {
        EXPECT_FALSE(RequestTurn::isQueued(w->txtMasterKey));
        EXPECT_FALSE(SearchInProgress);
        EXPECT_FALSE(w->IsSearching);
        EXPECT_FALSE(w->tmrBlink.isActive());
        EXPECT_TRUE(w->lblStatus->isVisible() || !w->isVisible());
    }

    TempProgramFolder folder;
    std::unique_ptr<LoopbackServer> server;
    std::vector<std::unique_ptr<frmNameSearchResults>> windows;
};

} // namespace results_e2e
