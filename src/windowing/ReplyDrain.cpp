#include "windowing/ReplyDrain.h"

#include "core/Log.h"
#include "courts/NameReplyParser.h"
#include "net/Connection.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

bool connected()
{
    return SocketRef != nullptr && SocketRef->state() == SocketControl::Connected;
}

} // namespace

namespace ReplyDrain {

QString abandonedText()
{
    return QStringLiteral("The reply of an ended request is still arriving. Closing the connection to the Vellamor "
                          "Server.");
}

bool drainToEndOfReply(double graceSeconds)
{
    const qint64 graceMs = static_cast<qint64>(graceSeconds * ConnectionTimeScale() * 1000.0);
    const qint64 totalMs = static_cast<qint64>(TotalSeconds * ConnectionTimeScale() * 1000.0);
    QElapsedTimer total;
    total.start();
    // Since the last byte arrived: silence for the whole grace ends the drain with the
    // connection kept, however near the total it began.
    QElapsedTimer silence;
    silence.start();
    QString frame;
    int dropped = 0;
    while (true) {
        while (TakeBufferedFrame(frame)) {
            if (NameReplyParser::isEndOfReply(frame)) {
                if (dropped > 0)
                    LogAppInfo(QStringLiteral("Dropped %1 late reply lines of an ended request.").arg(dropped));
                return true;
            }
            if (!frame.isEmpty())
                ++dropped;
        }
        if (!connected())
            return false;
        // Only here after bytes came within the grace: a reply still arriving at the total.
        if (total.elapsed() >= totalMs) {
            AbandonConnection(abandonedText());
            ClearReceiveBuffer();
            return false;
        }
        const quint64 seen = ReceiveBuffer.totalReceived();
        const qint64 wait = std::max<qint64>(0, graceMs - silence.elapsed());
        if (!Waits::waitUntil([seen] { return ReceiveBuffer.totalReceived() != seen || !connected(); }, wait))
            return false;
        if (ReceiveBuffer.totalReceived() != seen)
            silence.restart();
    }
}

} // namespace ReplyDrain
