#pragma once

#include "testserver/ServerScript.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThread;
class ServerWorker;

// The project's own Vellamor server for tests and the demo. It runs on a thread of its own
// (with its own event loop), so a client that waits on the GUI thread is answered meanwhile.
// It reads request frames, records each one, and answers every request line from its script.
// Every method may be called from the test's thread.
class TestServer final
{
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    // Starts listening; port 0 takes a free port. Returns false when the address cannot be bound.
    bool start(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    void stop();
    bool isRunning() const;
    quint16 port() const { return m_port; }
    QHostAddress address() const { return m_address; }

    ServerScript &script() { return m_script; }

    // Sends a reply (chunks, delays, probe and drop as it says) to every connected client.
    void push(const Reply &reply);
    // Sends the keep-alive probe "|DIAG001|" to every connected client.
    void sendProbe();
    // As the service does: a client connection that has been quiet (nothing read or written) for
    // intervalMs gets the keep-alive probe "|DIAG001|"; 0 (the default) sends none. Call after start().
    void setIdleProbeInterval(int intervalMs);
    // Closes every client connection (after what is already queued has been written).
    void dropClients();
    // While paused the server reads nothing: what clients send piles up in the socket.
    void setReadPaused(bool paused);

    // Every frame received, in order, as text (Windows-1252 decoded).
    QStringList receivedFrames() const;
    // Every byte received, in order.
    QByteArray receivedBytes() const;
    void clearReceived();
    int connectionCount() const;
    // Connections accepted since the start.
    int acceptedCount() const;

    // Called on the server's thread with every frame received (the demo program prints them).
    // Set it before start().
    void setFrameObserver(std::function<void(const QString &frame)> observer) { m_observer = std::move(observer); }

    // Waits, processing the caller's events, until at least count frames were received.
    bool waitForFrames(int count, int timeoutMs = 5000) const;

    // Called by the server thread.
    void recordBytes(const QByteArray &bytes);
    void recordFrame(const QString &frame);

private:
    ServerScript m_script;
    QThread *m_thread{nullptr};
    ServerWorker *m_worker{nullptr};
    QHostAddress m_address;
    quint16 m_port{0};

    mutable QMutex m_recordMutex;
    QStringList m_frames;
    std::function<void(const QString &)> m_observer;
    QByteArray m_bytes;
};
