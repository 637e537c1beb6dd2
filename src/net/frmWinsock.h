#pragma once

#include "net/FrameBuffer.h"

#include <QObject>
#include <QString>

class QTimer;
class SocketControl;

// The hidden socket window: it owns the connection's socket CSock and the idle timer
// TmrInactivity. It is never shown; its handlers keep the connection state current, append
// what arrives to ReceiveBuffer, answer the server's keep-alive probe and count idle minutes.
class frmWinsock final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmWinsock)

public:
    // The interval of the idle timer; tests shorten it before the window loads.
    static inline int InactivityIntervalMs{60000};

    frmWinsock();
    ~frmWinsock() override;

    QString windowTitle() const { return QStringLiteral("This form is always hidden - not shown"); }

    SocketControl *CSock{nullptr};
    QTimer *TmrInactivity{nullptr};

    // The idle count: whole idle minutes counted since the count last restarted.
    int idleMinutes() const { return m_idleMinutes; }
    // Send-complete reports since the window loaded.
    quint64 sendCompletions() const { return m_sendCompletions; }
    bool inactivityTimerActive() const;

    // Restarts the idle count: the running minute goes on, a stopped timer starts again.
    void restartIdleCount();
    // Restarts the idle count with a fresh minute (after a request was sent).
    void restartIdleMinute();
    // Stops counting (a request could not be sent) until the next restart.
    void stopIdleCount();

    void Form_Load();
    void Form_Unload();
    void CSock_Connect();
    void CSock_Close();
    void CSock_Error(int number, const QString &description);
    void CSock_DataArrival(qint64 bytesTotal);
    void CSock_SendComplete();
    void TmrInactivity_Timer();
    // Answers one keep-alive probe of the server with "|IMALIVE¦|" and logs it.
    void AnswerKeepAliveProbe();

signals:
    // The idle tick found the count at the InactivityTimeOut limit; the timer stays stopped.
    void autologoutRequested();

private:
    int m_idleMinutes{0};
    quint64 m_sendCompletions{0};
    ArrivalScan m_arrivalScan;
};
