#pragma once

#include "core/LoggableText.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The time the log stamps a line with, in milliseconds since the epoch: the system's clock, or
// the clock a test has put in its place (SetLogClock; nullptr puts the system's clock back).
qint64 LogClockMs();
void SetLogClock(qint64 (*clock)());

// The running log AppInfo.txt in the program folder: one line per call, the caller's text,
// " -- " and the date and time. At 1,024,001 bytes the log becomes AppInfo.bak (replacing the
// older backup) and a fresh AppInfo.txt starts. Logging never fails its caller.
void LogAppInfo(const QString &text);

// Appends several lines at once, as LogAppInfo would one after the other (the size rule
// checked before each line), opening the log once. For callers that log every line of a long
// reply: each text stays one line, written as LoggableText gives it.
void LogAppInfoLines(const QStringList &texts);

// One line of such a batch: a fixed ASCII prefix and a text, logged as prefix + text with the
// time the line was noted. The text is kept as it is (shared, not copied), so a loop can note a
// line per reply frame cheaply and write the lines later, each with its own time.
struct LogLine
{
    LogLine() = default;
    LogLine(const char *prefix, QString text, qint64 when = LogClockMs())
        : prefix{prefix}, text{std::move(text)}, whenMs{when}
    {
    }
    const char *prefix{""};
    QString text;
    qint64 whenMs{0}; // milliseconds since the epoch
};
void LogAppInfoLines(const QList<LogLine> &lines);

// The lines of a reading held to be written in blocks, at the reading's pauses rather than line by
// line. What the reading logs meanwhile joins them, so that its lines go out in the order of the
// events that made them; they are stamped with the time they are written. Whatever is still held
// when the holder ends, also when a failure unwinds it, is written then.
class HeldLogLines final
{
public:
    HeldLogLines() = default;
    ~HeldLogLines();
    HeldLogLines(const HeldLogLines &) = delete;
    HeldLogLines &operator=(const HeldLogLines &) = delete;

    HeldLogLines &operator<<(QString text)
    {
        m_lines.append(std::move(text));
        return *this;
    }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // Writes the held lines and holds none.
    void write();

private:
    QStringList m_lines;
};

// A logged text longer than this many characters is cut there, followed by a note of its full
// length, so that one huge reply line cannot carry the log far past its size limit.
inline constexpr qsizetype LogLineMaxChars = 4096;

// One log line without its line end: text, " -- " and the date and time as the United States
// general date format writes them (8/31/2011 2:05:07 PM).
QString FormatLogLine(const QString &text, const QDateTime &when);

// The current time in seconds on the program's clock. The clock is monotonic: it never goes
// back (not at midnight, not when the system time is set), so waits measured with it are exact.
double Timer();

// Seconds elapsed since start (a Timer() value), never less than 0.025, so that every wait
// loop sees progress. A start in the future counts as no time.
double ElapsedSeconds(double start);

// The midnight rule for times of day (seconds since midnight, 0 to 86,400): a difference
// below -1 second means midnight has passed. Kept for callers that hold a time of day.
double ElapsedSecondsOfDay(double startOfDay, double nowOfDay);

// Waits the given seconds while the program keeps processing window messages.
void WaitSeconds(double seconds);
