#pragma once

// What every benchmark program does around its benchmarks: an offscreen application, a scratch
// program folder (the log goes there), memory kept by the process between runs, and, for the
// benchmarks that read from the wire, the test server on loopback with the program's
// connection to it.

#include "core/Globals.h"
#include "net/Connection.h"
#include "platform/ProgramFolder.h"
#include "testserver/TestServer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <thread>
#include <vector>

namespace bench {

// The busy mode (--busy): a burner thread for every core of the machine spins for as long as
// this lives, so that the program measured shares every core with them, as on a computer busy
// with other work, and a figure taken on a busy machine can be taken again on any machine.
class BusyCores final
{
public:
    explicit BusyCores(bool on)
    {
        if (!on)
            return;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            m_burners.emplace_back([this] {
                // Work the compiler cannot drop, with a look at the stop flag now and then.
                volatile unsigned long long sink = 0;
                while (!m_stop.load(std::memory_order_relaxed)) {
                    for (int n = 0; n < 100000; ++n)
                        sink = sink * 6364136223846793005ULL + 1442695040888963407ULL;
                }
            });
        }
    }

    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &burner : m_burners)
            burner.join();
    }

    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_burners;
};

// Removes the option from the arguments; returns whether it was there.
inline bool takeOption(int &argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    }
    return false;
}

// Starts the server with each request's reply given as its bytes, sent as they are in 64 KB
// writes, and connects the program to it. False when either fails.
inline bool serveOverLoopback(TestServer &server, const QList<QPair<QString, QByteArray>> &replies)
{
    if (!server.start())
        return false;
    for (const auto &[request, bytes] : replies) {
        ScriptRule rule;
        rule.prefix = request;
        rule.reply.raw = bytes;
        rule.reply.chunks = {64 * 1024};
        server.script().add(rule);
    }
    ServerPort = server.port();
    return ConnectToRouter(QStringLiteral("127.0.0.1"));
}

// Runs the benchmarks after setUp (which may start a server); returns the program's exit code.
// With --busy, every core is kept busy by a burner thread while they run.
inline int run(int argc, char **argv, const std::function<bool()> &setUp = {})
{
    const bool busy = takeOption(argc, argv, "--busy");
    // Freed memory stays with the process, so that every run (floor and program alike) works
    // on memory it has touched before instead of paying the system's page faults anew.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    ProgramFolder::setPath(home.path());
    if (setUp && !setUp())
        return 1;
    benchmark::Initialize(&argc, argv);
    {
        const BusyCores burners(busy);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    CloseConnection();
    ProgramFolder::setPath(QString());
    return 0;
}

} // namespace bench
