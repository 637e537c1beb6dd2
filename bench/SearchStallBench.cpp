// How long the GUI thread is held at a time while a name search's rows arrive, in the first
// search of a fresh process and in the searches after it in the same process. Each iteration
// starts this program anew as a child (--child ROWS SEARCHES [--backlog]) that runs its searches
// against the test server on loopback (the reply of SearchEndToEndBench, in 64 KB writes), with a
// timer on the GUI thread beating every millisecond. Two figures come from the beats:
// - the longest gap between two beats (wall time): the longest time the window answered no event;
// - the longest stretch of the GUI thread's own CPU time between two beats
//   (CLOCK_THREAD_CPUTIME_ID), which a busy machine that keeps the thread waiting for a core
//   does not lengthen.
// The window is painted before its search starts, as the program's turn timer lets it be.
//
// BM_SearchLongestStallBacklog runs the same searches with the worst backlog: the whole reply is
// in the receive buffer before the window reads any of it. The server holds the reply back for a
// moment after the request; a timer sees the request arrive and holds the GUI thread in a wait of
// its own (events go on: the beats, the socket filling the buffer) until every byte of the reply
// has come, and the window, waiting beneath, then finds all of it there.
//
// With --busy, burner threads of this process keep every core of the machine busy while the
// children search, so that the figures of a busy machine can be had on any machine.
//
// Reported, over the iterations' children: the first search's longest stall (median, as the
// time, and its highest), the rows read when it ended, and the later searches' longest stalls,
// each in wall time and in the thread's CPU time ("cpu").

#include "BenchMain.h"
#include "NameSearchBench.h"

#include "platform/Waits.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int SearchesPerChild = 3;

QString g_program;

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64{t.tv_sec} * 1000000000 + t.tv_nsec;
}

qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// The longest gap between two beats, the rows the window had read when it ended, and when it
// ended on the system's monotonic clock (the clock a profiler can stamp its samples with).
struct Longest
{
    qint64 ns{0};
    int rows{0};
    qint64 endedAt{0};

    void take(qint64 gap, int rowsNow)
    {
        if (gap > ns) {
            ns = gap;
            rows = rowsNow;
            endedAt = monotonicNs();
        }
    }
};

// One child: the searches one after the other, each printed as "search <n> stall_ms <longest
// gap> rows <rows read at its end> cpu_stall_ms <longest CPU time between beats> cpu_rows <rows
// read at its end> complete <0|1> stall_from <s> stall_to <s>", the last two the longest gap's
// start and end on the monotonic clock, in seconds: the stretch to look at in a profile taken
// with that clock (perf record -k CLOCK_MONOTONIC ... --child ROWS SEARCHES, then perf script
// --time FROM,TO).
int runChild(int argc, char **argv, int rows, int searches, bool backlog)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    ProgramFolder::setPath(home.path());
    ShowAlerts = false;
    LoggedIn = true;
    TestServer server;
    const QByteArray reply = bench::nameSearchReply(rows);
    if (!bench::serveOverLoopback(server, {{bench::nameSearchRequest(rows), reply}}))
        return 1;
    if (backlog) {
        // The reply waits a moment after the request, so that the hold below begins before its
        // first byte.
        ScriptRule held;
        held.prefix = bench::nameSearchRequest(rows);
        held.reply.raw = reply;
        held.reply.chunks = {64 * 1024};
        held.reply.delayMs = 300;
        server.script().add(held);
    }
    for (int s = 1; s <= searches; ++s) {
        auto w = bench::nameSearchWindow(rows);
        frmNameSearchResults *window = w.get();
        // The window shows itself and starts its turn timer; the search waits until it is painted.
        w->Timer1.stop();
        Waits::pumpFor(200);
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 lastCpu = 0;
        Longest wall;
        Longest cpu;
        const auto beat = [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 nowCpu = threadCpuNs();
            const int read = window->rowCount();
            wall.take(now - last, read);
            cpu.take(nowCpu - lastCpu, read);
            last = now;
            lastCpu = nowCpu;
        };
        QTimer heart;
        heart.setTimerType(Qt::PreciseTimer);
        heart.setInterval(1);
        QObject::connect(&heart, &QTimer::timeout, beat);
        // The backlog: once the request has reached the server, the thread waits here until the
        // whole reply is in the receive buffer.
        const qsizetype framesBefore = server.receivedFrames().size();
        const quint64 receivedBefore = ReceiveBuffer.totalReceived();
        bool piledUp = !backlog;
        QTimer hold;
        hold.setInterval(1);
        QObject::connect(&hold, &QTimer::timeout, [&] {
            if (server.receivedFrames().size() == framesBefore)
                return;
            hold.stop();
            piledUp = Waits::waitUntil(
                [&] { return ReceiveBuffer.totalReceived() - receivedBefore >= quint64(reply.size()); }, 600000);
        });
        if (backlog)
            hold.start();
        clock.start();
        lastCpu = threadCpuNs();
        heart.start();
        w->Timer1.start();
        Waits::waitUntil([window] { return bench::nameSearchDone(*window); }, 600000);
        // The list's last layout and paint come after the loop's end.
        Waits::pumpFor(300);
        beat();
        heart.stop();
        hold.stop();
        std::printf("search %d stall_ms %.3f rows %d cpu_stall_ms %.3f cpu_rows %d complete %d stall_from %.6f "
                    "stall_to %.6f\n",
                    s, static_cast<double>(wall.ns) / 1e6, wall.rows, static_cast<double>(cpu.ns) / 1e6, cpu.rows,
                    piledUp && bench::nameSearchComplete(*w, rows) ? 1 : 0,
                    static_cast<double>(wall.endedAt - wall.ns) / 1e9, static_cast<double>(wall.endedAt) / 1e9);
        std::fflush(stdout);
        w.reset();
        QueueForm().FIFO.clear();
    }
    CloseConnection();
    ProgramFolder::setPath(QString());
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void longestStall(benchmark::State &state, bool backlog)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<double> first;
    std::vector<double> firstRows;
    std::vector<double> later;
    std::vector<double> firstCpu;
    std::vector<double> firstCpuRows;
    std::vector<double> laterCpu;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QStringLiteral("--child"), QString::number(rows), QString::number(SearchesPerChild)};
        if (backlog)
            arguments << QStringLiteral("--backlog");
        child.start(g_program, arguments);
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not finish its searches");
            return;
        }
        double stall = 0;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            int search = 0;
            double ms = 0;
            int read = 0;
            double cpuMs = 0;
            int cpuRead = 0;
            int complete = 0;
            if (std::sscanf(line.constData(), "search %d stall_ms %lf rows %d cpu_stall_ms %lf cpu_rows %d complete %d",
                            &search, &ms, &read, &cpuMs, &cpuRead, &complete) != 6)
                continue;
            if (complete != 1) {
                state.SkipWithError("a search did not complete its list");
                return;
            }
            if (search == 1) {
                stall = ms;
                first.push_back(ms);
                firstRows.push_back(read);
                firstCpu.push_back(cpuMs);
                firstCpuRows.push_back(cpuRead);
            } else {
                later.push_back(ms);
                laterCpu.push_back(cpuMs);
            }
        }
        state.SetIterationTime(stall / 1000);
    }
    const auto highest = [](const std::vector<double> &values) {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    };
    state.counters["first_median_ms"] = median(first);
    state.counters["first_max_ms"] = highest(first);
    state.counters["first_rows_read"] = median(firstRows);
    state.counters["later_median_ms"] = median(later);
    state.counters["later_max_ms"] = highest(later);
    state.counters["first_cpu_median_ms"] = median(firstCpu);
    state.counters["first_cpu_max_ms"] = highest(firstCpu);
    state.counters["first_cpu_rows_read"] = median(firstCpuRows);
    state.counters["later_cpu_median_ms"] = median(laterCpu);
    state.counters["later_cpu_max_ms"] = highest(laterCpu);
}

void BM_SearchLongestStall(benchmark::State &state)
{
    longestStall(state, false);
}

void BM_SearchLongestStallBacklog(benchmark::State &state)
{
    longestStall(state, true);
}

} // namespace

BENCHMARK(BM_SearchLongestStall)->Arg(200000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLongestStallBacklog)->Arg(200000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]),
                        argc == 5 && std::strcmp(argv[4], "--backlog") == 0);
    // --busy: burner threads of this process keep every core busy while the children search.
    const bool busy = bench::takeOption(argc, argv, "--busy");
    QCoreApplication app(argc, argv);
    g_program = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    {
        const bench::BusyCores burners(busy);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
