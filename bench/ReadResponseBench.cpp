// Reading a long reply along the program's real path: the test server sends the reply over
// loopback in 64 KB writes; the socket window's data-arrival handler takes each chunk into
// ReceiveBuffer (keep-alive scan, document-end scan, idle count), and ReadResponse takes the
// frames one by one, as the windows read them, until "EOF~". The floor, in the same run, is one
// memchr pass that splits the same bytes and decodes every frame with a table-driven
// Windows-1252 decode (ASCII runs copied wholesale). A reply of twice the frames shows whether
// the cost grows in proportion. A bare QTcpSocket that receives the same reply from the same
// server and splits and decodes it with the floor shows what the wire itself costs.
//
// Goals: the real path's CPU time at most twice the floor's for 200,000 frames, its wall time at
// most 1.2 times the bare socket's, and 400,000 frames at most 2.1 times the 200,000 time.

#include "BaselineReader.h"
#include "BenchMain.h"
#include "Counted.h"

#include "core/Globals.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "testserver/NameSearchRecords.h"
#include "testserver/TestServer.h"

#include <benchmark/benchmark.h>

#include <QHostAddress>
#include <QTcpSocket>

#include <map>

namespace {

// Frames of name rows as the server sends them (about 90 bytes each), then "|EOF~|".
QByteArray makeReply(int frames)
{
    QByteArray reply;
    reply.reserve(qsizetype{frames} * 100);
    for (const QString &line : NameSearchRecords::liveRows(QStringLiteral("BENCH"), QStringLiteral("King"), frames))
        reply += '|' + Codepage::fromUnicode(line) + '|';
    reply += "|EOF~|";
    return reply;
}

const QByteArray &reply(int frames)
{
    static std::map<int, QByteArray> replies;
    auto it = replies.find(frames);
    if (it == replies.end())
        it = replies.emplace(frames, makeReply(frames)).first;
    return it->second;
}

QString requestFor(int frames)
{
    return QStringLiteral("BENCH~%1~").arg(frames);
}

void BM_BaselineSplitAndDecode(benchmark::State &state)
{
    const QByteArray &bytes = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const bench::Counted counted;
        qsizetype chars = 0;
        int frames = 0;
        baseline::splitFrames(bytes.constData(), bytes.size(), [&](const QString &text) {
            chars += text.size();
            ++frames;
        });
        benchmark::DoNotOptimize(chars);
        if (frames != state.range(0) + 1)
            state.SkipWithError("frames lost");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadPath(benchmark::State &state)
{
    const int frames = static_cast<int>(state.range(0));
    const QByteArray &bytes = reply(frames);
    for (auto _ : state) {
        const bench::Counted counted;
        ClearReceiveBuffer();
        if (SendReq(requestFor(frames)) != 0) {
            state.SkipWithError("request not sent");
            break;
        }
        qsizetype chars = 0;
        int read = 0;
        QString line;
        while (ReadResponse(line) == 0) {
            chars += line.size();
            ++read;
            if (line.startsWith(QLatin1String("EOF~")))
                break;
        }
        benchmark::DoNotOptimize(chars);
        if (read != frames + 1) {
            state.SkipWithError("frames lost");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

TestServer *g_server = nullptr;

// The same reply from the same server, received by a bare QTcpSocket of its own that waits for
// each chunk and splits and decodes it with the floor: what reading over loopback costs with
// nothing of the program around it.
void BM_BareSocketFloor(benchmark::State &state)
{
    const int frames = static_cast<int>(state.range(0));
    const QByteArray &bytes = reply(frames);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, g_server->port());
    if (!socket.waitForConnected(5000)) {
        state.SkipWithError("no connection to the test server");
        return;
    }
    const QByteArray request = '|' + Codepage::fromUnicode(requestFor(frames)) + '|';
    for (auto _ : state) {
        const bench::Counted counted;
        socket.write(request);
        socket.flush();
        QByteArray pending;
        qsizetype chars = 0;
        int read = 0;
        bool ended = false;
        while (!ended && socket.waitForReadyRead(5000)) {
            pending += socket.readAll();
            const qsizetype used = baseline::splitFrames(pending.constData(), pending.size(), [&](const QString &text) {
                chars += text.size();
                ++read;
                ended = ended || text.startsWith(QLatin1String("EOF~"));
            });
            pending.remove(0, used);
        }
        benchmark::DoNotOptimize(chars);
        if (read != frames + 1) {
            state.SkipWithError("frames lost");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_BaselineSplitAndDecode)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPath)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSocketFloor)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    TestServer server;
    g_server = &server;
    return bench::run(argc, argv, [&server] {
        return bench::serveOverLoopback(server,
                                        {{requestFor(200000), reply(200000)}, {requestFor(400000), reply(400000)}});
    });
}
