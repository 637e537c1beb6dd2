#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the test server answers to one request line, and how it delivers the bytes.
struct Reply
{
    // The reply lines, each sent as one frame "|line|" in Windows-1252. Empty lines are left
    // out: the server never sends an empty frame.
    QStringList lines;
    // When set, gives the reply lines for the request (runs on the server's thread).
    std::function<QStringList(const QString &request)> handler;
    // Bytes sent as they are before the frames (text before a delimiter, bad input).
    QByteArray raw;
    // When set, gives those bytes for the request instead (runs on the server's thread).
    std::function<QByteArray(const QString &request)> rawHandler;
    // Sizes of the writes the reply is cut into; the last size repeats. Empty: one write.
    QList<int> chunks;
    int delayMs{0};      // before the first byte
    int chunkDelayMs{0}; // between two writes
    // The keep-alive probe frame is put in after this many reply frames (-1: none). The probe
    // is cut into chunks like every other byte of the reply.
    int probeAfterFrame{-1};
    QByteArray probe{"|DIAG001|"};
    // The connection is closed once this many bytes of the reply have been written (-1: never).
    qint64 dropAfterBytes{-1};
    // With dropAfterBytes: the connection is reset (RST) instead of closed in order.
    bool reset{false};
    // Nothing is sent at all.
    bool silent{false};

    // The reply's bytes for a request (probe included, cut at dropAfterBytes).
    QByteArray render(const QString &request) const;
};

// One row of the server's script: requests that begin with prefix (and match pattern, when it
// is set) get the reply. Rules are tried newest first, so a test's rule overrides a built-in
// one; a rule with a use count stops matching once used up.
struct ScriptRule
{
    QString prefix;
    QRegularExpression pattern;
    Reply reply;
    int uses{-1}; // -1: every time
};

// The script of the test server: rows added by tests and the built-in made-up records.
// Safe to use from the test's thread while the server thread reads it.
class ServerScript final
{
public:
    void add(const ScriptRule &rule);
    void add(const QList<ScriptRule> &rules);
    // A reply for a prefix, as a one-line convenience.
    void add(const QString &prefix, const QStringList &lines, int uses = -1);
    void clear();
    // What to do with a request no rule matches (default: silence).
    void setDefaultReply(const Reply &reply);

    // The reply for a request line; counts one use of the rule.
    Reply match(const QString &request);

private:
    mutable QMutex m_mutex;
    QList<ScriptRule> m_rules;
    Reply m_default = [] {
        Reply silence;
        silence.silent = true;
        return silence;
    }();
};

// Frames a reply line in Windows-1252; empty for an empty line.
QByteArray frameLine(const QString &line);
