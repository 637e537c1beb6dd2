/*
 * Runs a scripted TCP server on its own thread for tests. TestServer owns the thread and a
 * ServerWorker that lives on it. Every public call is forwarded to the worker through
 * invokeMethod, and some calls block until the worker answers. The worker parses "|text|" frames
 * from each client and asks ServerScript for a Reply. cut() splits the rendered bytes into timed
 * pieces, and sendNext() writes them one at a time through single-shot timers, ending with an
 * orderly close or a reset. Received bytes and frames are recorded under a mutex that the test's
 * thread reads.
 */
#include "testserver/TestServer.h"

#include "platform/Codepage.h"
#include "platform/Waits.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <vector>

namespace {

// One write of a reply: the bytes, the pause before them, and whether the connection closes
// after them.
struct Piece
{
    QByteArray bytes;
    int delayMs{0};
    bool closeAfter{false};
    bool resetAfter{false};
};

// Example: 150 bytes with chunks {10, 100} give pieces of 10, 100 and 40 bytes, because the last
// size repeats. The first piece waits delayMs, and each later piece waits chunkDelayMs.
QList<Piece> cut(const Reply &reply, const QByteArray &bytes)
{
    QList<Piece> pieces;
    qsizetype at = 0;
    int index = 0;
    while (at < bytes.size()) {
        qsizetype size = bytes.size() - at;
        if (!reply.chunks.isEmpty()) {
            const int wanted = reply.chunks.value(index, reply.chunks.constLast());
            // Sizes below 1 count as 1, so a zero or negative chunk size cannot stall the loop.
            size = std::min<qsizetype>(size, std::max(1, wanted));
        }
        pieces.append({bytes.mid(at, size), index == 0 ? reply.delayMs : reply.chunkDelayMs, false});
        at += size;
        ++index;
    }
    const bool drop = reply.dropAfterBytes >= 0;
    // With no bytes, an empty piece is still queued, so a drop or the initial delay still takes
    // place.
    if (pieces.isEmpty() && (drop || reply.delayMs > 0))
        pieces.append({QByteArray(), reply.delayMs, false});
    // Only the last piece closes the connection; render() has already cut the bytes at
    // dropAfterBytes.
    if (drop && !pieces.isEmpty()) {
        pieces.last().closeAfter = true;
        pieces.last().resetAfter = reply.reset;
    }
    return pieces;
}

} // namespace

// Lives on the server thread: the listening socket and the client connections.
class ServerWorker final : public QObject
{
public:
    ServerWorker(TestServer *owner, ServerScript *script) : m_owner{owner}, m_script{script} {}

    quint16 listen(const QHostAddress &address, quint16 port)
    {
        // Port 0 lets the system choose; serverPort() reports the bound port, and 0 signals
        // failure.
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] { acceptAll(); });
        if (!m_server->listen(address, port))
            return 0;
        return m_server->serverPort();
    }

    void shutdown()
    {
        for (Client &client : m_clients) {
            // Signals are disconnected first, so the disconnected handler cannot erase from
            // m_clients during this loop.
            client.socket->disconnect(this);
            client.socket->abort();
            client.socket->deleteLater();
        }
        m_clients.clear();
        if (m_server != nullptr)
            m_server->close();
    }

    void push(const Reply &reply)
    {
        // A pushed reply has no request and goes to every connected client, queued after whatever
        // each client is already sending.
        const QByteArray bytes = reply.render(QString());
        for (Client &client : m_clients)
            enqueue(client.socket, cut(reply, bytes));
    }

    void dropClients()
    {
        for (Client &client : m_clients) {
            // A busy client is closed by sendNext() once its queue empties.
            if (client.pending.empty() && !client.sending)
                client.socket->disconnectFromHost();
            else
                client.closeWhenDone = true;
        }
    }

    void setReadPaused(bool paused)
    {
        m_readPaused = paused;
        if (!paused) {
            // Data that arrived while reads were paused has already raised readyRead, so it is
            // read here.
            for (Client &client : m_clients)
                readFrom(client.socket);
        }
    }

    // Every idle connection gets the keep-alive probe once it has been quiet for intervalMs
    // (nothing read or written); 0 sends none.
    void setIdleProbeInterval(int intervalMs)
    {
        if (m_probeTimer == nullptr) {
            m_probeTimer = new QTimer(this);
            connect(m_probeTimer, &QTimer::timeout, this, [this] { probeIdleClients(); });
        }
        m_probeIntervalMs = intervalMs;
        if (intervalMs <= 0) {
            m_probeTimer->stop();
            return;
        }
        // The check runs four times per interval, kept between 10 and 1000 ms. For example, 2000
        // ms gives a 500 ms tick, so a probe can arrive up to one tick late.
        m_probeTimer->start(std::clamp(intervalMs / 4, 10, 1000));
    }

    int connectionCount() const { return static_cast<int>(m_clients.size()); }
    int acceptedCount() const { return m_accepted; }

private:
    struct Client
    {
        QTcpSocket *socket{nullptr};
        QByteArray inbox;
        std::deque<Piece> pending;
        bool sending{false};
        bool closeWhenDone{false};
        QElapsedTimer quiet; // since the last byte read or written
    };

    void probeIdleClients()
    {
        Reply probe;
        probe.raw = QByteArrayLiteral("|DIAG001|");
        for (Client &client : m_clients) {
            // A client that is sending or has queued pieces is not idle, so a probe never splits a
            // reply.
            if (client.sending || !client.pending.empty() || client.quiet.elapsed() < m_probeIntervalMs)
                continue;
            client.quiet.restart();
            enqueue(client.socket, cut(probe, probe.raw));
        }
    }

    Client *find(QTcpSocket *socket)
    {
        for (Client &client : m_clients) {
            if (client.socket == socket)
                return &client;
        }
        return nullptr;
    }

    void acceptAll()
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            ++m_accepted;
            // Limits how much unread data each socket buffers.
            socket->setReadBufferSize(64 * 1024);
            m_clients.push_back(Client{socket, {}, {}, false, false, {}});
            m_clients.back().quiet.start();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The client is dropped from the list when its socket disconnects; deleteLater
                // avoids deleting the socket inside its own signal.
                m_clients.erase(std::remove_if(m_clients.begin(), m_clients.end(),
                                               [socket](const Client &c) { return c.socket == socket; }),
                                m_clients.end());
                socket->deleteLater();
            });
        }
    }

    void readFrom(QTcpSocket *socket)
    {
        if (m_readPaused)
            return;
        Client *client = find(socket);
        if (client == nullptr)
            return;
        const QByteArray bytes = socket->readAll();
        if (bytes.isEmpty())
            return;
        m_owner->recordBytes(bytes);
        client->quiet.restart();
        client->inbox += bytes;
        // Frames pair up from the front: "|", the text, "|".
        while (true) {
            // Example: an inbox of "x|A||B" yields the request "A" and keeps "|B" for the next
            // read. Bytes before an opening '|' are discarded, and an inbox with no '|' is
            // cleared.
            const qsizetype open = client->inbox.indexOf('|');
            if (open < 0) {
                client->inbox.clear();
                break;
            }
            const qsizetype close = client->inbox.indexOf('|', open + 1);
            if (close < 0) {
                client->inbox.remove(0, open);
                break;
            }
            // Bytes between the bars are decoded from the codepage; "||" yields an empty request.
            const QString request = Codepage::toUnicode(client->inbox.constData() + open + 1, close - open - 1);
            client->inbox.remove(0, close + 1);
            m_owner->recordFrame(request);
            const Reply reply = m_script->match(request);
            // A reply is queued for each frame in arrival order, so replies leave in the order
            // their requests came.
            enqueue(socket, cut(reply, reply.render(request)));
            client = find(socket); // a handler may not change the list, but stay safe
            if (client == nullptr)
                return;
        }
    }

    void enqueue(QTcpSocket *socket, const QList<Piece> &pieces)
    {
        Client *client = find(socket);
        if (client == nullptr || pieces.isEmpty())
            return;
        // Pieces join the back of the queue; a write is started only if none is in flight, so two
        // chains never interleave.
        for (const Piece &piece : pieces)
            client->pending.push_back(piece);
        if (!client->sending)
            sendNext(socket);
    }

    void sendNext(QTcpSocket *socket)
    {
        Client *client = find(socket);
        if (client == nullptr)
            return;
        if (client->pending.empty()) {
            client->sending = false;
            if (client->closeWhenDone)
                socket->disconnectFromHost();
            return;
        }
        client->sending = true;
        // Each piece is written by a timer that uses the socket as its context, so a pending write
        // is dropped if the socket is gone.
        const int delay = client->pending.front().delayMs;
        const auto write = [this, socket] {
            Client *c = find(socket);
            if (c == nullptr || c->pending.empty())
                return;
            const Piece piece = c->pending.front();
            c->pending.pop_front();
            const int fd = static_cast<int>(socket->socketDescriptor());
            // The last bytes before an orderly close leave in one segment with the close, so a
            // client that has read them also finds the connection closed.
            const bool closeWithBytes = piece.closeAfter && !piece.resetAfter && !piece.bytes.isEmpty();
            // TCP_CORK holds the final bytes so that they and the FIN leave together.
            if (closeWithBytes) {
                const int on = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
            }
            if (!piece.bytes.isEmpty()) {
                socket->write(piece.bytes);
                socket->flush();
                c->quiet.restart();
            }
            // The write side is shut only when Qt has handed off every byte; otherwise
            // disconnectFromHost below finishes the close.
            if (closeWithBytes && socket->bytesToWrite() == 0)
                ::shutdown(fd, SHUT_WR);
            if (piece.closeAfter) {
                // Pieces queued after a closing piece are discarded.
                c->pending.clear();
                c->sending = false;
                if (piece.resetAfter) {
                    // Closing with a zero linger time resets the connection.
                    const linger now{1, 0};
                    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
                    socket->abort();
                    return;
                }
                socket->disconnectFromHost();
                return;
            }
            // Schedules the next piece; the chain ends when the queue is empty.
            sendNext(socket);
        };
        if (delay > 0)
            QTimer::singleShot(delay, socket, write);
        else
            QTimer::singleShot(0, socket, write); // let each write leave as its own segment
    }

    TestServer *m_owner;
    ServerScript *m_script;
    QTcpServer *m_server{nullptr};
    std::vector<Client> m_clients;
    bool m_readPaused{false};
    int m_accepted{0};
    QTimer *m_probeTimer{nullptr};
    int m_probeIntervalMs{0};
};

TestServer::TestServer() = default;

TestServer::~TestServer()
{
    stop();
}

bool TestServer::start(const QHostAddress &address, quint16 port)
{
    // Stopping first lets start() be called again to restart the server.
    stop();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestServer"));
    m_worker = new ServerWorker(this, &m_script);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    quint16 bound = 0;
    // Listening runs on the worker's thread, so the QTcpServer and its sockets belong there; the
    // call blocks until the port is known.
    QMetaObject::invokeMethod(
        m_worker, [&] { bound = m_worker->listen(address, port); }, Qt::BlockingQueuedConnection);
    if (bound == 0) {
        stop();
        return false;
    }
    m_address = address;
    m_port = bound;
    return true;
}

void TestServer::stop()
{
    if (m_thread == nullptr)
        return;
    ServerWorker *worker = m_worker;
    // The worker is shut down and deleted on its own thread, where its sockets live, before that
    // thread is stopped.
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->shutdown();
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    m_worker = nullptr;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_port = 0;
}

bool TestServer::isRunning() const
{
    return m_thread != nullptr;
}

void TestServer::push(const Reply &reply)
{
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, reply] { worker->push(reply); });
}

void TestServer::sendProbe()
{
    Reply probe;
    probe.raw = QByteArrayLiteral("|DIAG001|");
    push(probe);
}

void TestServer::setIdleProbeInterval(int intervalMs)
{
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, intervalMs] { worker->setIdleProbeInterval(intervalMs); },
            Qt::BlockingQueuedConnection);
}

void TestServer::dropClients()
{
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->dropClients(); });
}

void TestServer::setReadPaused(bool paused)
{
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, paused] { worker->setReadPaused(paused); }, Qt::BlockingQueuedConnection);
}

QStringList TestServer::receivedFrames() const
{
    // The lists are returned as copies under the lock, because the server thread appends to them.
    const QMutexLocker lock(&m_recordMutex);
    return m_frames;
}

QByteArray TestServer::receivedBytes() const
{
    const QMutexLocker lock(&m_recordMutex);
    return m_bytes;
}

void TestServer::clearReceived()
{
    const QMutexLocker lock(&m_recordMutex);
    m_frames.clear();
    m_bytes.clear();
}

int TestServer::connectionCount() const
{
    int count = 0;
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(
            m_worker, [&count, worker = m_worker] { count = worker->connectionCount(); }, Qt::BlockingQueuedConnection);
    return count;
}

int TestServer::acceptedCount() const
{
    int count = 0;
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(
            m_worker, [&count, worker = m_worker] { count = worker->acceptedCount(); }, Qt::BlockingQueuedConnection);
    return count;
}

bool TestServer::waitForFrames(int count, int timeoutMs) const
{
    // Polls the recorded frames until at least count have arrived or the timeout passes.
    return Waits::waitUntil([this, count] { return receivedFrames().size() >= count; }, timeoutMs);
}

void TestServer::recordBytes(const QByteArray &bytes)
{
    const QMutexLocker lock(&m_recordMutex);
    m_bytes += bytes;
}

void TestServer::recordFrame(const QString &frame)
{
    {
        const QMutexLocker lock(&m_recordMutex);
        m_frames << frame;
    }
    // The observer runs outside the lock, so it can call receivedFrames() without blocking on this
    // mutex.
    if (m_observer)
        m_observer(frame);
}
