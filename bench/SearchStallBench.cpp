// How long the GUI thread is held at a time while a name search's rows arrive, in the first
// search of a fresh process and in the searches after it in the same process. Each iteration
// starts this program anew as a child (--child ROWS SEARCHES) that runs its searches against the
// test server on loopback (the reply of SearchEndToEndBench, in 64 KB writes), with a timer on
// the GUI thread beating every millisecond: the longest gap between two beats is the longest
// time the window answered no event. The window is painted before its search starts, as the
// program's turn timer lets it be.
//
// Reported, over the iterations' children: the first search's longest stall (median, as the
// time, and its highest), the rows read when it ended, and the later searches' longest stalls.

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
#include <vector>

namespace {

constexpr int SearchesPerChild = 3;

QString g_program;

// One child: the searches one after the other, each printed as
// "search <n> stall_ms <longest gap> rows <rows read at its end> complete <0|1>".
int runChild(int argc, char **argv, int rows, int searches)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    ProgramFolder::setPath(home.path());
    ShowAlerts = false;
    LoggedIn = true;
    TestServer server;
    if (!bench::serveOverLoopback(server, {{bench::nameSearchRequest(rows), bench::nameSearchReply(rows)}}))
        return 1;
    for (int s = 1; s <= searches; ++s) {
        auto w = bench::nameSearchWindow(rows);
        frmNameSearchResults *window = w.get();
        // The window shows itself and starts its turn timer; the search waits until it is painted.
        w->Timer1.stop();
        Waits::pumpFor(200);
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        int rowsAtLongest = 0;
        const auto beat = [&] {
            const qint64 now = clock.nsecsElapsed();
            if (now - last > longest) {
                longest = now - last;
                rowsAtLongest = window->rowCount();
            }
            last = now;
        };
        QTimer heart;
        heart.setTimerType(Qt::PreciseTimer);
        heart.setInterval(1);
        QObject::connect(&heart, &QTimer::timeout, beat);
        clock.start();
        heart.start();
        w->Timer1.start();
        Waits::waitUntil([window] { return bench::nameSearchDone(*window); }, 600000);
        // The list's last layout and paint come after the loop's end.
        Waits::pumpFor(300);
        beat();
        heart.stop();
        std::printf("search %d stall_ms %.3f rows %d complete %d\n", s, static_cast<double>(longest) / 1e6,
                    rowsAtLongest, bench::nameSearchComplete(*w, rows) ? 1 : 0);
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

void BM_SearchLongestStall(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<double> first;
    std::vector<double> firstRows;
    std::vector<double> later;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(g_program, {QStringLiteral("--child"), QString::number(rows), QString::number(SearchesPerChild)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not finish its searches");
            return;
        }
        double stall = 0;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            int search = 0;
            double ms = 0;
            int read = 0;
            int complete = 0;
            if (std::sscanf(line.constData(), "search %d stall_ms %lf rows %d complete %d", &search, &ms, &read,
                            &complete) != 4)
                continue;
            if (complete != 1) {
                state.SkipWithError("a search did not complete its list");
                return;
            }
            if (search == 1) {
                stall = ms;
                first.push_back(ms);
                firstRows.push_back(read);
            } else {
                later.push_back(ms);
            }
        }
        state.SetIterationTime(stall / 1000);
    }
    state.counters["first_median_ms"] = median(first);
    state.counters["first_max_ms"] = first.empty() ? 0 : *std::max_element(first.begin(), first.end());
    state.counters["first_rows_read"] = median(firstRows);
    state.counters["later_median_ms"] = median(later);
    state.counters["later_max_ms"] = later.empty() ? 0 : *std::max_element(later.begin(), later.end());
}

} // namespace

BENCHMARK(BM_SearchLongestStall)->Arg(200000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    g_program = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
