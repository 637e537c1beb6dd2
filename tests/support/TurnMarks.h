#pragma once

// Marks in the log each turn of the event loop that comes while frames of a reply are still in
// the receive buffer, with the number of the reply's frames read by then, so that a test sees
// where in a reader's log lines the event loop ran, and whether the reader had written the lines
// of every frame it had read before it let the loop run.

#include "core/Log.h"
#include "net/Connection.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

class TurnMarks final
{
public:
    // frames: the frames of the reply, every one of them buffered when start() is called.
    explicit TurnMarks(int frames) : m_frames(frames)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { markTurn(); });
    }

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }

    static constexpr const char *MarkStart = "(a turn of the event loop after ";
    static QString mark(int read)
    {
        return QLatin1String(MarkStart) + QString::number(read) + QStringLiteral(" frames)");
    }

    int frames() const { return m_frames; }
    // The frames read at each marked turn.
    const QVector<int> &framesAtTurns() const { return m_framesAtTurns; }

    // The marks in log that do not follow exactly as many lines starting with readLine as
    // frames had been read at their turn, counted from the line firstLine (from the start when
    // it is empty); empty when every turn found the lines of every frame read written.
    QStringList misplaced(const QStringList &log, const QString &firstLine, const QString &readLine) const
    {
        const qsizetype from = firstLine.isEmpty() ? 0 : log.indexOf(firstLine);
        if (from < 0)
            return {QStringLiteral("no line ") + firstLine};
        QStringList out;
        int logged = 0;
        int marks = 0;
        for (const QString &line : log.mid(from)) {
            if (marks < m_framesAtTurns.size() && line == mark(m_framesAtTurns.at(marks))) {
                if (logged != m_framesAtTurns.at(marks++))
                    out << line + QStringLiteral(" follows %1 frames' lines").arg(logged);
            } else if (line.startsWith(readLine)) {
                ++logged;
            }
        }
        if (marks != m_framesAtTurns.size())
            out << QStringLiteral("%1 of %2 marks found").arg(marks).arg(m_framesAtTurns.size());
        return out;
    }

    // log without the marks.
    static QStringList withoutMarks(QStringList log)
    {
        log.removeIf([](const QString &line) { return line.startsWith(QLatin1String(MarkStart)); });
        return log;
    }

private:
    void markTurn()
    {
        if (!ReceiveBuffer.hasCompleteFrame()) {
            m_timer.stop();
            return;
        }
        const int read = m_frames - static_cast<int>(ReceiveBuffer.bytes().count('|') / 2);
        m_framesAtTurns << read;
        LogAppInfo(mark(read));
    }

    const int m_frames;
    QTimer m_timer;
    QVector<int> m_framesAtTurns;
};
