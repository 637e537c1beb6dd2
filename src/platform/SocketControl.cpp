#include "platform/SocketControl.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace {

// The description of a refused connection, in the words the program tests for.
const QString kRefused = QStringLiteral("Connection is forcefully rejected");

} // namespace

SocketControl::SocketControl(QObject *parent) : QObject(parent), m_socket{new QTcpSocket(this)}
{
    // A long reply (a document of many megabytes) is taken in pieces of at most this size; the
    // rest waits in the system's socket buffer until the program has taken what it holds.
    m_socket->setReadBufferSize(256 * 1024);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_closeRaised = false;
        emit connected();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &SocketControl::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &SocketControl::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &SocketControl::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SocketControl::onError);
}

SocketControl::~SocketControl()
{
    m_socket->blockSignals(true);
    m_socket->abort();
}

void SocketControl::connectTo(const QString &host, quint16 port)
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        const QSignalBlocker blocker(m_socket);
        m_socket->abort();
    }
    m_remoteHost = host;
    m_remotePort = port;
    m_closeRaised = false;
    m_socket->connectToHost(host, port);
}

bool SocketControl::sendData(const QByteArray &bytes)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    return m_socket->write(bytes) == bytes.size();
}

qint64 SocketControl::getData(char *destination, qint64 max)
{
    return std::max<qint64>(0, m_socket->read(destination, max));
}

qint64 SocketControl::bytesAvailable() const
{
    return m_socket->bytesAvailable();
}

void SocketControl::close()
{
    const QSignalBlocker blocker(m_socket);
    m_socket->abort();
}

int SocketControl::state() const
{
    switch (m_socket->state()) {
    case QAbstractSocket::UnconnectedState:
        return Closed;
    case QAbstractSocket::HostLookupState:
        return ResolvingHost;
    case QAbstractSocket::ConnectingState:
        return Connecting;
    case QAbstractSocket::ConnectedState:
        return Connected;
    case QAbstractSocket::ClosingState:
        return Closing;
    default:
        return Error;
    }
}

QString SocketControl::localAddress() const
{
    return m_socket->localAddress().toString();
}

quint16 SocketControl::localPort() const
{
    return m_socket->localPort();
}

void SocketControl::onBytesWritten()
{
    if (m_socket->bytesToWrite() == 0)
        emit sendComplete();
}

void SocketControl::onReadyRead()
{
    const qint64 n = m_socket->bytesAvailable();
    if (n > 0)
        emit dataArrival(n);
}

void SocketControl::onDisconnected()
{
    // Bytes that came in with the close are delivered before the close is reported.
    onReadyRead();
    if (!m_closeRaised) {
        m_closeRaised = true;
        emit closed();
    }
}

void SocketControl::onError()
{
    const QAbstractSocket::SocketError error = m_socket->error();
    if (error == QAbstractSocket::RemoteHostClosedError)
        return; // the server closing the connection is the Close event (disconnected), not an error
    const QString description = error == QAbstractSocket::ConnectionRefusedError ? kRefused : m_socket->errorString();
    emit errorOccurred(static_cast<int>(error), description);
}
