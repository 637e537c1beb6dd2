/*
 * Reads and discards frames from the shared ReceiveBuffer until an end-of-reply line, logging how
 * many non-empty frames it dropped. When the buffer runs dry it waits for more bytes or a lost
 * connection; no new bytes within graceMs ends the drain as failed.
 */
#include "results/ReplyDrain.h"

#include "core/Log.h"
#include "net/Connection.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"
#include "results/NameReplyParser.h"

namespace {

bool connected()
{
    return SocketRef != nullptr && SocketRef->state() == SocketControl::Connected;
}

} // namespace

namespace ReplyDrain {

bool drainToEndOfReply(double graceSeconds)
{
    const qint64 graceMs = static_cast<qint64>(graceSeconds * ConnectionTimeScale() * 1000.0);
    QString frame;
    int dropped = 0;
    while (true) {
        while (ReceiveBuffer.takeFrame(frame)) {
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
        const quint64 seen = ReceiveBuffer.totalReceived();
        // The wait watches totalReceived rather than whole frames, so any new bytes, even part of
        // a frame, restart the loop and with it the grace period.
        if (!Waits::waitUntil([seen] { return ReceiveBuffer.totalReceived() != seen || !connected(); }, graceMs))
            return false;
    }
}

} // namespace ReplyDrain
