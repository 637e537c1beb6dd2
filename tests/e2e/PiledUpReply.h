#pragma once

// A reply that piles up whole in the receive buffer before the window reads any of it, as when
// the window was busy for a long time while the server sent: the server holds the reply back for
// a moment after the request; once the request has come, a timer holds the client in a wait of
// its own (events go on, so the socket keeps filling the buffer) until the reply's last frame is
// buffered, and the window, waiting beneath, then finds the whole reply there. From then on the
// turns of the event loop that come while frames of the reply are left are marked in the log.

#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/Waits.h"
#include "support/TurnMarks.h"
#include "testserver/TestServer.h"

#include <QTimer>

class PiledUpReply final
{
public:
    // rule: the reply's rule, its lines set; it is given the delay and added to the server.
    PiledUpReply(TestServer &server, ScriptRule rule)
        : m_server(server), m_request(rule.prefix),
          m_end('|' + Codepage::fromUnicode(rule.reply.lines.constLast()) + '|'),
          turns(static_cast<int>(rule.reply.lines.size()))
    {
        rule.reply.delayMs = 500;
        server.script().add(rule);
        m_hold.setInterval(1);
        QObject::connect(&m_hold, &QTimer::timeout, [this] { holdWhileThePileGrows(); });
        m_hold.start();
    }

    // Whether the whole reply was buffered before the window read any of it.
    bool piledUp() const { return m_piledUp; }

private:
    void holdWhileThePileGrows()
    {
        bool asked = false;
        for (const QString &frame : m_server.receivedFrames())
            asked = asked || frame.startsWith(m_request);
        if (!asked)
            return;
        m_hold.stop();
        m_piledUp = Waits::waitUntil([this] { return ReceiveBuffer.bytes().endsWith(m_end); }, 10000) &&
                    ReceiveBuffer.bytes().count('|') / 2 == turns.frames();
        turns.start();
    }

    TestServer &m_server;
    const QString m_request;
    const QByteArray m_end;
    QTimer m_hold;
    bool m_piledUp{false};

public:
    TurnMarks turns;
};
