#pragma once

// What every benchmark program does around its benchmarks: an offscreen application, a scratch
// program folder (the log goes there), memory kept by the process between runs, and, for the
// benchmarks that read from the wire, the test server on loopback with the program's
// connection to it.

#include "BusyCores.h"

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

#include <functional>
#include <malloc.h>

namespace bench {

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
