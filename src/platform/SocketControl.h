#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

// The TCP client socket the connection window uses: connect, send, get data and close, and
// the events Connect, Close (the server closed the connection), Error (with a description),
// DataArrival (with the byte count) and SendComplete. It carries bytes, never text.
// The state numbers are the ones the program tests: 7 means connected.
class SocketControl final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SocketControl)

public:
    enum State : int {
        Closed = 0,
        ResolvingHost = 4,
        Connecting = 6,
        Connected = 7,
        Closing = 8,
        Error = 9,
    };

    explicit SocketControl(QObject *parent = nullptr);
    ~SocketControl() override;

    // Starts connecting; the outcome comes as Connect or Error. An earlier connection of this
    // control is dropped first.
    void connectTo(const QString &host, quint16 port);
    // Hands bytes to the socket; SendComplete follows once everything handed over is written.
    // Returns false when the socket is not connected (nothing is queued then).
    bool sendData(const QByteArray &bytes);
    // Takes up to max arrived bytes into destination; returns how many (0 when none).
    qint64 getData(char *destination, qint64 max);
    qint64 bytesAvailable() const;
    // Closes the connection and drops what was not sent. Raises no Close event.
    void close();

    int state() const;
    QString remoteHost() const { return m_remoteHost; }
    quint16 remotePort() const { return m_remotePort; }
    QString localAddress() const;
    quint16 localPort() const;

signals:
    void connected();
    void closed();
    void errorOccurred(int number, const QString &description);
    void dataArrival(qint64 bytesTotal);
    void sendComplete();

private:
    void onBytesWritten();
    void onReadyRead();
    void onDisconnected();
    void onError();

    QTcpSocket *m_socket{nullptr};
    QString m_remoteHost;
    quint16 m_remotePort{0};
    bool m_closeRaised{false};
};
