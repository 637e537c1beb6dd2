// A live name search from request to complete list, end to end: the test server answers over
// loopback with 50,000 or 200,000 rows (sent in 64 KB writes), and a real name results window
// (offscreen) runs its turn, sends the request, reads the reply through the socket window and
// ReadResponse, logs its two lines per row and fills its list. The floor, in the same run and
// against the same server, is a plain QTcpSocket that sends the same request, receives the
// bytes, splits them at "|" with memchr, decodes each frame with a table-driven Windows-1252
// decode and fills a bare list with the rows in one call.

#include "BaselineReader.h"
#include "BenchMain.h"

#include "core/Globals.h"
#include "core/RequestKey.h"
#include "core/frmQueue.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/Waits.h"
#include "results/frmNameSearchResults.h"
#include "testserver/NameSearchRecords.h"
#include "testserver/TestServer.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTcpSocket>

#include <memory>

namespace {

TestServer *g_server{nullptr};

QString requestLine(int rows)
{
    const QString sep(Codepage::FieldSeparator);
    return QStringLiteral("WASUP") + sep + QStringLiteral("SEARCH") + sep + QStringLiteral("BENCH%1").arg(rows) + sep +
           QStringLiteral("JOHN") + sep + sep + sep + QStringLiteral("King,") + sep + QStringLiteral("Civil,") + sep +
           sep + sep;
}

QByteArray framedReply(int rows)
{
    QByteArray bytes;
    bytes.reserve(qsizetype{rows} * 100);
    bytes += "|SEARCHING~King|";
    for (const QString &line : NameSearchRecords::liveRows(QStringLiteral("BENCH"), QStringLiteral("King"), rows))
        bytes += '|' + Codepage::fromUnicode(line) + '|';
    bytes += "|EOF~|";
    return bytes;
}

void BM_WindowSearch(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<frmNameSearchResults>();
        w->lblState = QStringLiteral("WA");
        w->lboxQueue = QStringList{requestLine(rows)};
        w->txtMasterKey = MakeRequestKey();
        QueueForm().FIFO.append(w->txtMasterKey);
        w->Timer1.setInterval(0);
        w->show();
        frmNameSearchResults *window = w.get();
        const auto done = [window] { return !window->loopRunning() && window->cmdSearchResults[2]->isEnabled(); };
        state.ResumeTiming();
        // From the turn timer's start: the request goes out at its first tick.
        w->Timer1.start();
        Waits::waitUntil(done, 600000);
        state.PauseTiming();
        if (w->rowCount() != rows ||
            w->lblStatus->text() != QStringLiteral("Search Complete: %1 Cases Retrieved.").arg(rows))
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
    const QByteArray request = '|' + Codepage::fromUnicode(requestLine(rows)) + '|';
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
    TestServer server;
    g_server = &server;
    ShowAlerts = false;
    LoggedIn = true;
    return bench::run(argc, argv, [&server] {
        return bench::serveOverLoopback(
            server, {{requestLine(50000), framedReply(50000)}, {requestLine(200000), framedReply(200000)}});
    });
}
