#include "net/frmWinsock.h"

#include "core/Log.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SocketControl.h"

#include <QTimer>

#include <algorithm>

namespace {

QString readInactivityOption()
{
    return IniFile(ProgramFolder::filePath(QStringLiteral("options.ini")))
        .readString(QStringLiteral("General"), QStringLiteral("InactivityTimeOut"), QStringLiteral("0"));
}

} // namespace

frmWinsock::frmWinsock() : CSock{new SocketControl(this)}, TmrInactivity{new QTimer(this)}
{
    TmrInactivity->setInterval(InactivityIntervalMs);
    connect(CSock, &SocketControl::connected, this, &frmWinsock::CSock_Connect);
    connect(CSock, &SocketControl::closed, this, &frmWinsock::CSock_Close);
    connect(CSock, &SocketControl::errorOccurred, this, &frmWinsock::CSock_Error);
    connect(CSock, &SocketControl::dataArrival, this, &frmWinsock::CSock_DataArrival);
    connect(CSock, &SocketControl::sendComplete, this, &frmWinsock::CSock_SendComplete);
    connect(TmrInactivity, &QTimer::timeout, this, &frmWinsock::TmrInactivity_Timer);
}

frmWinsock::~frmWinsock()
{
    CSock->blockSignals(true);
    CSock->close();
}

bool frmWinsock::inactivityTimerActive() const
{
    return TmrInactivity->isActive();
}

void frmWinsock::restartIdleCount()
{
    m_idleMinutes = 0;
    if (!TmrInactivity->isActive())
        TmrInactivity->start();
}

void frmWinsock::restartIdleMinute()
{
    TmrInactivity->stop();
    m_idleMinutes = 0;
    TmrInactivity->start();
}

void frmWinsock::stopIdleCount()
{
    TmrInactivity->stop();
}

void frmWinsock::Form_Load()
{
    SocketState = 0;
    SocketRef = CSock;
    InactivityTimeoutMins = readInactivityOption();
    SocketClosed = false;
    m_idleMinutes = 0;
    TmrInactivity->start();
}

void frmWinsock::Form_Unload()
{
    TmrInactivity->stop();
    if (SocketRef == CSock)
        SocketRef = nullptr;
}

void frmWinsock::CSock_Connect()
{
    SocketState = 10;
    SendBusy = false;     // a send of an earlier connection can no longer complete
    SocketClosed = false; // the close of an earlier connection is over
}

void frmWinsock::CSock_Close()
{
    LogAppInfo(QStringLiteral("Client Connection was Closed"));
    SocketClosed = true;
    SendBusy = false;
    // The session ends with its connection now, not at the main window's next check: a search
    // started right after this offers the login instead of failing to send.
    ConnectionLost();
}

void frmWinsock::CSock_Error(int /*number*/, const QString &description)
{
    LogAppInfo(QStringLiteral("attempting to close and reconnect to router.."));
    SendBusy = false;
    if (description.contains(QStringLiteral("forcefully rejected")))
        SocketState = 2;
    // An error that ends an open connection ends its session, as a close does.
    if (SocketState == 10 && CSock->state() != SocketControl::Connected)
        ConnectionLost();
}

void frmWinsock::CSock_DataArrival(qint64 bytesTotal)
{
    if (bytesTotal < 1)
        return;
    // The bytes go straight from the socket to the end of ReceiveBuffer.
    const qsizetype got = ReceiveBuffer.appendFrom(
        static_cast<qsizetype>(std::max(bytesTotal, CSock->bytesAvailable())),
        [this](char *to, qsizetype max) { return static_cast<qsizetype>(CSock->getData(to, max)); });
    if (got <= 0)
        return;
    // The new bytes (and the end of the bytes before them) are looked at once, for the end
    // marker of a document and, outside a document body, for the keep-alive probe's text; the
    // frames are paired to take a probe out only where that text has come.
    const ArrivalScan::Found found = m_arrivalScan.feed(ReceiveBuffer.lastBytes(got), got, !RawTransferActive);
    if (RawTransferActive) {
        ReceiveBuffer.skipScan();
    } else {
        for (int probes = ReceiveBuffer.removeProbeFrames(found.probeText); probes > 0; --probes)
            AnswerKeepAliveProbe();
    }
    if (found.documentEnd)
        LogAppInfo(QStringLiteral("|EOD~||EOF~| found in Doc Server response"));
    restartIdleCount();
}

void frmWinsock::AnswerKeepAliveProbe()
{
    CSock->sendData(
        Codepage::fromUnicode(WrapFrame(QStringLiteral("IMALIVE") + Codepage::FieldSeparator, QStringLiteral("|"))));
    LogAppInfo(QStringLiteral("Replied to Ping Request from Vellamor Server.."));
}

void frmWinsock::CSock_SendComplete()
{
    SendBusy = false;
    ++m_sendCompletions;
    restartIdleCount();
}

void frmWinsock::TmrInactivity_Timer()
{
    TmrInactivity->stop();
    InactivityTimeoutMins = readInactivityOption();
    bool ok = false;
    const int parsed = InactivityTimeoutMins.toInt(&ok);
    // Only a plain whole number of minutes from 0 to 30 counts; anything else means 5.
    bool digitsOnly = !InactivityTimeoutMins.isEmpty();
    for (const QChar c : InactivityTimeoutMins)
        digitsOnly = digitsOnly && c.isDigit();
    if (!ok || !digitsOnly || parsed < 0 || parsed > 30)
        InactivityTimeoutMins = QStringLiteral("5");
    const int limit = InactivityTimeoutMins.toInt();
    if (m_idleMinutes < limit) {
        ++m_idleMinutes;
        TmrInactivity->start();
        return;
    }
    emit autologoutRequested();
}
