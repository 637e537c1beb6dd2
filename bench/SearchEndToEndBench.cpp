// A live name search from request to complete list, end to end: the test server answers over
// loopback with 50,000 or 200,000 rows (sent in 64 KB writes), and a real name results window
// (offscreen) runs its turn, sends the request, reads the reply through the socket window and
// ReadResponse, logs its two lines per row and fills its list. The floor, in the same run and
// against the same server, is a plain QTcpSocket that sends the same request, receives the
// bytes, splits them at "|" with memchr, decodes each frame with a table-driven Windows-1252
// decode and fills a bare list with the rows in one call.

#include "BaselineReader.h"
#include "BenchMain.h"
#include "Counted.h"
#include "NameSearchBench.h"

#include "platform/Waits.h"

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QTcpSocket>

namespace {

TestServer *g_server{nullptr};

// The reading's stretch, where the program has one: older trees, which compare.sh builds with
// these benchmarks, read without pauses and take the option without effect. (The call names a
// template's type, so it is looked up only where the template is used, and a tree without the
// function falls back on the overload below.)
template <typename Ms>
auto setReadStretch(Ms ms, int) -> decltype(SetReadStretchMs(ms), void())
{
    SetReadStretchMs(ms);
}
template <typename Ms>
void setReadStretch(Ms, long)
{
}

void BM_WindowSearch(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = bench::nameSearchWindow(rows);
        frmNameSearchResults *window = w.get();
        const auto done = [window] { return bench::nameSearchDone(*window); };
        state.ResumeTiming();
        {
            const bench::Counted counted;
            // From the turn timer's start: the request goes out at its first tick.
            w->Timer1.start();
            Waits::waitUntil(done, 600000);
        }
        state.PauseTiming();
        if (!bench::nameSearchComplete(*w, rows))
            state.SkipWithError("the list is not complete");
        w.reset();
        QueueForm().FIFO.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_FloorSocketSplitDecodeList(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const QByteArray request = '|' + Codepage::fromUnicode(bench::nameSearchRequest(rows)) + '|';
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), g_server->port());
    if (!socket.waitForConnected(5000)) {
        state.SkipWithError("no connection");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<QListWidget>();
        list->setUniformItemSizes(true);
        list->show();
        state.ResumeTiming();
        {
            const bench::Counted counted;
            socket.write(request);
            QByteArray pending;
            QStringList lines;
            lines.reserve(rows);
            bool ended = false;
            const auto frame = [&](const QString &text) {
                if (text.startsWith(QLatin1String("EOF~")))
                    ended = true;
                else if (!text.startsWith(QLatin1String("SEARCHING")))
                    lines.append(text);
            };
            while (!ended && socket.waitForReadyRead(10000)) {
                pending += socket.readAll();
                const qsizetype used = baseline::splitFrames(pending.constData(), pending.size(), frame);
                pending.remove(0, used);
            }
            list->addItems(lines);
        }
        state.PauseTiming();
        if (list->count() != rows)
            state.SkipWithError("rows lost");
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

BENCHMARK(BM_FloorSocketSplitDecodeList)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowSearch)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // --read-stretch-ms=MS: how long the reading of a reply already here may hold the thread
    // before it lets the event loop run (the program's own value by default), to see what its
    // pauses cost.
    if (const double stretch = bench::takeValue(argc, argv, "--read-stretch-ms", -1); stretch >= 0)
        setReadStretch(stretch, 0);
    TestServer server;
    g_server = &server;
    ShowAlerts = false;
    LoggedIn = true;
    return bench::run(argc, argv, [&server] {
        return bench::serveOverLoopback(server, {{bench::nameSearchRequest(50000), bench::nameSearchReply(50000)},
                                                 {bench::nameSearchRequest(200000), bench::nameSearchReply(200000)}});
    });
}
