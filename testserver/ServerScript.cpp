/*
 * Turns a Reply into the bytes the server writes, and keeps ServerScript's rule list under a
 * mutex. match() takes the newest live rule whose prefix and pattern fit the request; if none
 * fits, it returns the default reply.
 */
#include "testserver/ServerScript.h"

#include "platform/Codepage.h"

#include <QMutexLocker>

QByteArray frameLine(const QString &line)
{
    if (line.isEmpty())
        return {};
    return '|' + Codepage::fromUnicode(line) + '|';
}

QByteArray Reply::render(const QString &request) const
{
    if (silent)
        return {};
    const QStringList out = handler ? handler(request) : lines;
    QByteArray bytes = rawHandler ? rawHandler(request) : raw;
    int frames = 0;
    // A probeAfterFrame of 0 puts the probe right after the raw bytes. A value larger than the
    // number of frames puts it at the end. -1 never equals a frame count, so no probe is added.
    if (probeAfterFrame == 0)
        bytes += probe;
    for (const QString &line : out) {
        const QByteArray frame = frameLine(line);
        if (frame.isEmpty())
            continue;
        bytes += frame;
        if (++frames == probeAfterFrame)
            bytes += probe;
    }
    if (probeAfterFrame > frames)
        bytes += probe;
    if (dropAfterBytes >= 0 && bytes.size() > dropAfterBytes)
        bytes.truncate(dropAfterBytes);
    return bytes;
}

void ServerScript::add(const ScriptRule &rule)
{
    const QMutexLocker lock(&m_mutex);
    // Prepending keeps newest-first order, which match() relies on.
    m_rules.prepend(rule);
}

void ServerScript::add(const QList<ScriptRule> &rules)
{
    for (const ScriptRule &rule : rules)
        add(rule);
}

void ServerScript::add(const QString &prefix, const QStringList &lines, int uses)
{
    ScriptRule rule;
    rule.prefix = prefix;
    rule.reply.lines = lines;
    rule.uses = uses;
    add(rule);
}

void ServerScript::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_rules.clear();
}

void ServerScript::setDefaultReply(const Reply &reply)
{
    const QMutexLocker lock(&m_mutex);
    m_default = reply;
}

Reply ServerScript::match(const QString &request)
{
    const QMutexLocker lock(&m_mutex);
    for (ScriptRule &rule : m_rules) {
        // A rule whose uses count reached 0 is skipped; an empty pattern leaves the prefix as the
        // only test.
        if (rule.uses == 0 || !request.startsWith(rule.prefix))
            continue;
        if (!rule.pattern.pattern().isEmpty() && !rule.pattern.match(request).hasMatch())
            continue;
        if (rule.uses > 0)
            --rule.uses;
        return rule.reply;
    }
    return m_default;
}
