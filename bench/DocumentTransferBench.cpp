// Downloading a large document: the test server (in a process of its own, so that the client's
// memory is measured alone) sends a made-up document of 50 or 100 MB over loopback, and the
// client's real transfer code reads it from the connection's receive buffer, spools the body to
// the Reports folder and renames it to its name. The floor is a bare QTcpSocket reader that
// receives the same reply and writes it to a file. The transfer must cost at most twice the
// floor, grow in proportion to the size, and keep its extra memory under 16 MB (the body goes to
// disk as it arrives): the counters report the peak resident memory added during a run and the
// most bytes the receive buffer held at once.

#include "BusyCores.h"
#include "Counted.h"

#include "core/Globals.h"
#include "documents/DocumentTransfer.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/ExternalCommand.h"
#include "platform/ProgramFolder.h"
#include "testserver/DocumentRecords.h"
#include "testserver/TestServer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Sep(Codepage::FieldSeparator);
quint16 g_port = 0;
QString g_reports;

QString requestFor(qint64 megabytes)
{
    return QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep + QStringLiteral("BENCH") + Sep +
           QStringLiteral("BULK%1").arg(megabytes * 1024 * 1024) + Sep + QStringLiteral("~1~01/01/2024~1~Bulk~");
}

qint64 replySize(qint64 megabytes)
{
    const qint64 body = megabytes * 1024 * 1024;
    return QByteArray("|FILELEN=" + QByteArray::number(body) + "~TYPE=pdf~|").size() + body + 12;
}

// A value of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size()));
    }
    return 0;
}

// Starts a new peak of resident memory (VmHWM) at the present size.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_DocumentTransfer(benchmark::State &state)
{
    const qint64 megabytes = state.range(0);
    const QString line = QStringLiteral("RETRIEVEDOC=") + requestFor(megabytes);
    if (!ConnectToRouter(QStringLiteral("127.0.0.1"))) {
        state.SkipWithError("no connection to the test server");
        return;
    }
    double peakMb = 0;
    qsizetype peakBuffered = 0;
    for (auto _ : state) {
        QString saved;
        {
            const bench::Counted counted;
            DocumentTransfer transfer;
            const qint64 before = statusKb("VmRSS");
            resetPeakMemory();
            const bool failed = transfer.GetDocument(line, QStringLiteral("1"));
            peakMb = std::max(peakMb, static_cast<double>(statusKb("VmHWM") - before) / 1024.0);
            peakBuffered = std::max(peakBuffered, transfer.peakBufferedBytes());
            if (failed || QFileInfo(transfer.savedPath()).size() != megabytes * 1024 * 1024) {
                state.SkipWithError("the document was not saved whole");
                break;
            }
            saved = transfer.savedPath();
        }
        state.PauseTiming();
        QFile::remove(saved);
        state.ResumeTiming();
    }
    CloseConnection();
    state.SetBytesProcessed(state.iterations() * megabytes * 1024 * 1024);
    state.counters["client_peak_rss_delta_MB"] = peakMb;
    state.counters["receive_buffer_peak_MB"] = static_cast<double>(peakBuffered) / (1024.0 * 1024.0);
}

void BM_BareSocketToFileFloor(benchmark::State &state)
{
    const qint64 megabytes = state.range(0);
    const qint64 expected = replySize(megabytes);
    const QByteArray request = Codepage::fromUnicode(QStringLiteral("|") + requestFor(megabytes) + QStringLiteral("|"));
    const QString path = QDir(g_reports).filePath(QStringLiteral("floor.bin"));
    for (auto _ : state) {
        const bench::Counted counted;
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), g_port);
        if (!socket.waitForConnected(5000)) {
            state.SkipWithError("no connection to the test server");
            break;
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        socket.write(request);
        socket.flush();
        qint64 received = 0;
        while (received < expected && socket.waitForReadyRead(10000)) {
            const QByteArray bytes = socket.readAll();
            file.write(bytes);
            received += bytes.size();
        }
        file.close();
        if (received != expected) {
            state.SkipWithError("the reply did not arrive whole");
            break;
        }
        socket.abort();
    }
    QFile::remove(path);
    state.SetBytesProcessed(state.iterations() * megabytes * 1024 * 1024);
}

BENCHMARK(BM_DocumentTransfer)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_BareSocketToFileFloor)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The test server's process: serves the made-up documents until it is ended; writes its port
// to the pipe.
int runServer(int pipeFd, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestServer server;
    server.script().add(DocumentRecords::rules());
    if (!server.start(QHostAddress::LocalHost, 0))
        return 1;
    const quint16 port = server.port();
    if (write(pipeFd, &port, sizeof port) != sizeof port)
        return 1;
    close(pipeFd);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    const bool busy = bench::takeOption(argc, argv, "--busy");
    int fds[2];
    if (pipe(fds) != 0)
        return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        return runServer(fds[1], argc, argv);
    }
    close(fds[1]);
    quint16 port = 0;
    const bool gotPort = read(fds[0], &port, sizeof port) == sizeof port;
    close(fds[0]);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int result = 1;
    if (gotPort) {
        QTemporaryDir home;
        ProgramFolder::setPath(home.path());
        QDir(home.path()).mkdir(QStringLiteral("Reports"));
        g_reports = QDir(home.path()).filePath(QStringLiteral("Reports"));
        g_port = port;
        ServerPort = port;
        SearchTimeoutMins = 1;
        ExternalCommand::setRecorder([](const ExternalCommand &) { return true; });
        benchmark::Initialize(&argc, argv);
        {
            const bench::BusyCores burners(busy);
            benchmark::RunSpecifiedBenchmarks();
        }
        benchmark::Shutdown();
        result = 0;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return result;
}
