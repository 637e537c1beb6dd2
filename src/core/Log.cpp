#include "core/Log.h"

#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"
#include "platform/Waits.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kRotateAt = 1024001;
// What a log line holds beyond its prefix and text at most: a cut line's note, the date and time
// and the line end.
constexpr qsizetype kLineExtraRoom = 96;

// Opens AppInfo.txt to append. A log of kRotateAt bytes or more first becomes AppInfo.bak
// (replacing an older one); a log created here is readable and writable by its owner only.
bool openAppInfo(QFile &file)
{
    QString logPath = ProgramFolder::filePath(QStringLiteral("AppInfo.txt"));
    const QFileInfo info(logPath);
    bool created = !info.exists();
    if (!created && info.size() >= kRotateAt) {
        const QString backup = ProgramFolder::filePath(QStringLiteral("AppInfo.bak"));
        if (QFileInfo::exists(backup))
            QFile::remove(backup);
        QFile::rename(logPath, ProgramFolder::path() + QStringLiteral("/AppInfo.bak"));
        // The log's name is looked up again once it has moved to the backup.
        logPath = ProgramFolder::filePath(QStringLiteral("AppInfo.txt"));
        created = !QFileInfo::exists(logPath);
    }
    file.setFileName(logPath);
    if (!file.open(QIODevice::Append))
        return false;
    if (created)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

qint64 (*logClock)() = nullptr;

} // namespace

qint64 LogClockMs()
{
    return logClock != nullptr ? logClock() : QDateTime::currentMSecsSinceEpoch();
}

void SetLogClock(qint64 (*clock)())
{
    logClock = clock;
}

QString FormatLogLine(const QString &text, const QDateTime &when)
{
    // The general date format with United States settings: 8/31/2011 2:05:07 PM.
    const QString stamp =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
    return text + QStringLiteral(" -- ") + stamp;
}

namespace {

// The " -- " date and time and the line end of log lines noted at a given time, made once per
// second of the clock.
class StampCache
{
public:
    const QByteArray &stamp(qint64 whenMs)
    {
        const qint64 second = whenMs >= 0 ? whenMs / 1000 : (whenMs - 999) / 1000;
        if (m_bytes.isEmpty() || second != m_second) {
            m_second = second;
            m_bytes = Codepage::fromUnicode(FormatLogLine(QString(), QDateTime::fromMSecsSinceEpoch(second * 1000)) +
                                            QStringLiteral("\r\n"));
        }
        return m_bytes;
    }

private:
    qint64 m_second{0};
    QByteArray m_bytes;
};

enum class Text { AsItIs, Quoted };

// Appends prefix + text (quoted: as LoggableText gives it), cut to LogLineMaxChars with a note
// of the full length, and the stamp. made is where out already holds the bytes of the same text
// made the same way and not cut (or -1); they are copied from there. Returns where the text's
// bytes begin in out, or -1 when it was cut.
qsizetype appendLine(QByteArray &out, const char *prefix, QStringView text, Text how, const QByteArray &stamp,
                     qsizetype made = -1)
{
    // The prefix and the stamp are copied into room made for them: a batch appends two of them
    // for every reply row.
    const qsizetype prefixSize = static_cast<qsizetype>(std::strlen(prefix));
    const qsizetype at = out.size();
    out.resize(at + prefixSize);
    std::memcpy(out.data() + at, prefix, static_cast<size_t>(prefixSize));
    const qsizetype textAt = out.size();
    const qsizetype total = prefixSize + text.size();
    const bool cut = total > LogLineMaxChars;
    if (!cut && made >= 0) {
        out.resize(textAt + text.size());
        std::memcpy(out.data() + textAt, out.constData() + made, static_cast<size_t>(text.size()));
    } else {
        const QStringView kept = cut ? text.left(std::max<qsizetype>(0, LogLineMaxChars - prefixSize)) : text;
        if (how == Text::Quoted)
            AppendLoggableText(out, kept);
        else
            Codepage::appendFromUnicode(out, kept);
    }
    if (cut)
        out.append(QStringLiteral(" ... [line cut, %1 characters in all]").arg(total).toLatin1());
    const qsizetype end = out.size();
    out.resize(end + stamp.size());
    std::memcpy(out.data() + end, stamp.constData(), static_cast<size_t>(stamp.size()));
    return cut ? -1 : textAt;
}

} // namespace

void LogAppInfo(const QString &text)
{
    QFile file;
    if (!openAppInfo(file))
        return;
    StampCache stamps;
    QByteArray line;
    appendLine(line, "", text, Text::AsItIs, stamps.stamp(LogClockMs()));
    file.write(line);
}

void LogAppInfoLines(const QStringList &texts)
{
    QList<LogLine> lines;
    lines.reserve(texts.size());
    const qint64 now = LogClockMs();
    for (const QString &text : texts)
        lines.append(LogLine{"", text, now});
    LogAppInfoLines(lines);
}

void LogAppInfoLines(const QList<LogLine> &lines)
{
    if (lines.isEmpty())
        return;
    StampCache stamps;
    QFile file;
    qint64 size = 0;
    // The lines go out in blocks, one write per block; the size rule is checked before each
    // line, as LogAppInfo would check it.
    // Room for the lines, up to a block: a few lines take a few bytes, not a megabyte.
    qsizetype room = 0;
    for (const LogLine &line : lines)
        room += static_cast<qsizetype>(std::strlen(line.prefix)) + std::min(line.text.size(), LogLineMaxChars) +
                kLineExtraRoom;
    QByteArray block;
    block.reserve(std::min<qsizetype>(room, kRotateAt + 4096));
    // A reply row is logged twice with the same text, as the response read and as the row sent
    // on: the second line copies the bytes the first one made, while they are in the block.
    const QChar *madeText = nullptr;
    qsizetype madeSize = 0;
    qsizetype madeAt = -1;
    const auto writeBlock = [&file, &block, &madeAt] {
        if (!block.isEmpty() && file.isOpen())
            file.write(block);
        block.truncate(0); // keeps its room for the next block
        madeAt = -1;
    };
    for (const LogLine &line : lines) {
        if (!file.isOpen() || size >= kRotateAt) {
            writeBlock();
            file.close();
            if (!openAppInfo(file))
                return;
            size = file.size();
        }
        const qsizetype before = block.size();
        // Reply text: one line each, whatever bytes the server sent.
        const bool made = madeAt >= 0 && line.text.constData() == madeText && line.text.size() == madeSize;
        madeAt = appendLine(block, line.prefix, line.text, Text::Quoted, stamps.stamp(line.whenMs), made ? madeAt : -1);
        madeText = line.text.constData();
        madeSize = line.text.size();
        size += block.size() - before;
    }
    writeBlock();
}

HeldLogLines::~HeldLogLines()
{
    try {
        write();
    } catch (...) {
        // Logging never fails its caller, nor a failure that is unwinding it.
    }
}

void HeldLogLines::write()
{
    if (m_lines.isEmpty())
        return;
    LogAppInfoLines(m_lines);
    m_lines.clear();
}

double Timer()
{
    return Waits::monotonicSeconds();
}

double ElapsedSeconds(double start)
{
    const double d = Timer() - start;
    if (std::fabs(d) < 0.025 || d < 0)
        return 0.025;
    return d;
}

double ElapsedSecondsOfDay(double startOfDay, double nowOfDay)
{
    const double d = nowOfDay - startOfDay;
    if (std::fabs(d) < 0.025)
        return 0.025;
    if (d >= 0)
        return d;
    if (d >= -1.0)
        return 0.025;
    return d + 86400.0;
}

void WaitSeconds(double seconds)
{
    if (seconds <= 0.025)
        return;
    const double start = Timer();
    while (ElapsedSeconds(start) < seconds)
        Waits::waitUntil([] { return false; }, 5);
}
