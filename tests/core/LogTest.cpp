#include "core/Log.h"
#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"
#include "support/TempProgramFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

QByteArray filled(qint64 size)
{
    return QByteArray(static_cast<int>(size), 'x');
}

} // namespace

TEST(LogAppInfo, LineFormatIsTextDashesAndUnitedStatesGeneralDate)
{
    struct Case
    {
        QDateTime when;
        const char *expected;
    };
    const Case cases[] = {
        {QDateTime(QDate(2011, 8, 31), QTime(14, 5, 7)), "SendReq: X -- 8/31/2011 2:05:07 PM"},
        {QDateTime(QDate(2011, 1, 2), QTime(0, 0, 0)), "SendReq: X -- 1/2/2011 12:00:00 AM"},
        {QDateTime(QDate(2026, 12, 14), QTime(11, 59, 59)), "SendReq: X -- 12/14/2026 11:59:59 AM"},
        {QDateTime(QDate(2026, 12, 14), QTime(12, 0, 5)), "SendReq: X -- 12/14/2026 12:00:05 PM"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatLogLine(QStringLiteral("SendReq: X"), c.when), QString::fromLatin1(c.expected));
}

TEST(LogAppInfo, AppendsOneCrLfLinePerCallInWindows1252)
{
    TempProgramFolder home;
    LogAppInfo(QStringLiteral("first"));
    LogAppInfo(QStringLiteral("second \u00a6 field"));
    const QByteArray bytes = home.read(QStringLiteral("AppInfo.txt"));
    EXPECT_TRUE(bytes.startsWith("first -- "));
    EXPECT_TRUE(bytes.endsWith(" PM\r\n") || bytes.endsWith(" AM\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_TRUE(bytes.contains("second \xa6 field -- "));
    EXPECT_EQ(home.logLines(), (QStringList{QStringLiteral("first"), QStringLiteral("second \u00a6 field")}));
    // A text with a line break gives two physical lines; only the last carries the date.
    LogAppInfo(QStringLiteral("a\r\nb"));
    EXPECT_TRUE(home.read(QStringLiteral("AppInfo.txt")).contains("\r\na\r\nb -- "));
}

TEST(LogAppInfo, LogOfExactly1024000BytesIsAppendedTo)
{
    TempProgramFolder home;
    home.write(QStringLiteral("AppInfo.txt"), filled(1024000));
    LogAppInfo(QStringLiteral("next"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("AppInfo.bak"))));
    EXPECT_GT(QFileInfo(home.file(QStringLiteral("AppInfo.txt"))).size(), 1024000);
}

TEST(LogAppInfo, LogOf1024001BytesBecomesTheOnlyBackup)
{
    TempProgramFolder home;
    home.write(QStringLiteral("AppInfo.txt"), filled(1024001));
    home.write(QStringLiteral("AppInfo.bak"), "older backup");
    LogAppInfo(QStringLiteral("fresh"));
    EXPECT_EQ(home.read(QStringLiteral("AppInfo.bak")), filled(1024001));
    EXPECT_EQ(home.logLines(), QStringList{QStringLiteral("fresh")});

    // A backup whose name differs in letter case is the same file and is replaced too.
    TempProgramFolder other;
    other.write(QStringLiteral("AppInfo.txt"), filled(1024500));
    other.write(QStringLiteral("appinfo.bak"), "older backup");
    LogAppInfo(QStringLiteral("fresh"));
    EXPECT_FALSE(QFileInfo::exists(other.file(QStringLiteral("appinfo.bak"))));
    EXPECT_EQ(other.read(QStringLiteral("AppInfo.bak")).size(), 1024500);
}

TEST(LogAppInfo, BatchedLinesCarryTheTimeEachWasNoted)
{
    TempProgramFolder home;
    const QDateTime first(QDate(2011, 8, 31), QTime(14, 5, 7));
    const QDateTime second(QDate(2011, 8, 31), QTime(14, 7, 59));
    LogAppInfoLines(
        QList<LogLine>{LogLine{"Current Response: --> ", QStringLiteral("A"), first.toMSecsSinceEpoch()},
                       LogLine{"", QStringLiteral("B"), first.toMSecsSinceEpoch() + 999},
                       LogLine{"Sent response to caller: ", QStringLiteral("C"), second.toMSecsSinceEpoch() + 1}});
    EXPECT_EQ(home.read(QStringLiteral("AppInfo.txt")),
              QByteArray("Current Response: --> A -- 8/31/2011 2:05:07 PM\r\n"
                         "B -- 8/31/2011 2:05:07 PM\r\n"
                         "Sent response to caller: C -- 8/31/2011 2:07:59 PM\r\n"));
}

// Held lines wait for write(), then go out in their order stamped with the time of writing;
// what is still held when a failure unwinds the holder is written then, before the failure's
// own line.
TEST(LogAppInfo, HeldLinesAreWrittenInOrderAlsoWhenAFailureUnwindsThem)
{
    TempProgramFolder home;
    static qint64 clockMs = 0;
    clockMs = QDateTime(QDate(2011, 8, 31), QTime(14, 5, 7)).toMSecsSinceEpoch();
    SetLogClock([] { return clockMs; });
    struct ClockBack
    {
        ~ClockBack() { SetLogClock(nullptr); }
    } clockBack;
    {
        HeldLogLines held;
        held << QStringLiteral("A") << QStringLiteral("B");
        EXPECT_FALSE(held.isEmpty());
        EXPECT_EQ(home.read(QStringLiteral("AppInfo.txt")), QByteArray());
        clockMs += 60000;
        held.write();
        EXPECT_TRUE(held.isEmpty());
        held.write();
    }
    try {
        HeldLogLines held;
        held << QStringLiteral("C");
        throw std::runtime_error("grid fill failed");
    } catch (const std::runtime_error &) {
        LogAppInfo(QStringLiteral("D"));
    }
    EXPECT_EQ(home.read(QStringLiteral("AppInfo.txt")), QByteArray("A -- 8/31/2011 2:06:07 PM\r\n"
                                                                   "B -- 8/31/2011 2:06:07 PM\r\n"
                                                                   "C -- 8/31/2011 2:06:07 PM\r\n"
                                                                   "D -- 8/31/2011 2:06:07 PM\r\n"));
}

TEST(LogAppInfo, AHugeLineIsCutWithItsLengthSoRotationKeepsTheLogNearItsLimit)
{
    TempProgramFolder home;
    home.write(QStringLiteral("AppInfo.txt"), filled(1024000));
    const QString huge(10 * 1024 * 1024, QLatin1Char('B'));
    // Alone, in a batch behind a prefix, and once more after the log has rotated.
    LogAppInfo(huge);
    LogAppInfoLines(QList<LogLine>{LogLine{"Current Response: --> ", huge}});
    LogAppInfoLines(QStringList{huge, QStringLiteral("short")});
    const qint64 bak = QFileInfo(home.file(QStringLiteral("AppInfo.bak"))).size();
    EXPECT_GT(bak, 1024000);
    EXPECT_LT(bak, 1024000 + 4200);
    const QStringList lines = home.logLines();
    ASSERT_EQ(lines.size(), 3);
    const QString note = QStringLiteral(" ... [line cut, %1 characters in all]");
    EXPECT_EQ(lines.at(0),
              QStringLiteral("Current Response: --> ") + huge.left(LogLineMaxChars - 22) + note.arg(huge.size() + 22));
    EXPECT_EQ(lines.at(1), huge.left(LogLineMaxChars) + note.arg(huge.size()));
    EXPECT_EQ(lines.at(2), QStringLiteral("short"));
    // A line at the limit is kept whole.
    LogAppInfo(huge.left(LogLineMaxChars));
    EXPECT_EQ(home.logLines().constLast(), huge.left(LogLineMaxChars));
}

TEST(LogAppInfo, ReplyTextIsWrittenWithItsControlCharactersAsQuestionMarks)
{
    const struct
    {
        QString text;
        const char *logged;
    } cases[] = {
        {QStringLiteral("A\r\nB\tC"), "A??B?C"},
        {QStringLiteral("row") + QChar(0) + QStringLiteral("end"), "row?end"},
        {QStringLiteral("x") + QChar(0x81) + QChar(0x9D) + QChar(0x7F) + QChar(0x1B), "x????"},
        {QStringLiteral("plain \u00a6 field \u20ac"), "plain \xa6 field \x80"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.logged);
        TempProgramFolder home;
        EXPECT_EQ(Codepage::fromUnicode(LoggableText(c.text)), QByteArray(c.logged));
        // A batch of reply lines writes each as one line, also a row's two lines of one text.
        LogAppInfoLines(QList<LogLine>{LogLine{"Current Response: --> ", c.text}});
        LogAppInfoLines(QStringList{c.text});
        LogAppInfoLines(
            QList<LogLine>{LogLine{"Current Response: --> ", c.text}, LogLine{"Sent response to caller: ", c.text}});
        const QByteArray bytes = home.read(QStringLiteral("AppInfo.txt"));
        EXPECT_EQ(bytes.count("\r\n"), 4);
        EXPECT_TRUE(bytes.startsWith(QByteArray("Current Response: --> ") + c.logged + " -- "));
        EXPECT_TRUE(bytes.contains(QByteArray("\r\n") + c.logged + " -- "));
        EXPECT_TRUE(bytes.contains(QByteArray("\r\nCurrent Response: --> ") + c.logged + " -- "));
        EXPECT_TRUE(bytes.contains(QByteArray("\r\nSent response to caller: ") + c.logged + " -- "));

        // The two lines on either side of the log's move to its backup.
        home.write(QStringLiteral("AppInfo.txt"), QByteArray(1024000, 'x'));
        LogAppInfoLines(
            QList<LogLine>{LogLine{"Current Response: --> ", c.text}, LogLine{"Sent response to caller: ", c.text}});
        EXPECT_TRUE(home.read(QStringLiteral("AppInfo.bak"))
                        .contains(QByteArray("xCurrent Response: --> ") + c.logged + " -- "));
        EXPECT_TRUE(home.read(QStringLiteral("AppInfo.txt"))
                        .startsWith(QByteArray("Sent response to caller: ") + c.logged + " -- "));
    }
}

// The log narrows a reply line of printable ASCII to its bytes sixteen characters a step and
// the rest one by one. A control character at any place of such a line, in a step or in the
// tail, is still written as "?". The lines come as the server sends them, bytes through the code
// page: the C0 bytes, DEL and the five bytes Windows-1252 leaves undefined arrive as control
// characters, the other bytes 80 to 9F as its letters and signs, which the log writes back as
// the same bytes. The C1 controls also come as characters, as pasted text brings them.
TEST(LogAppInfo, AControlCharacterAnywhereInAPrintableReplyLineIsWrittenAsAQuestionMark)
{
    // Two steps and a tail; the blank and "~" are the ends of the printable range.
    const QByteArray row("SMITH, JOHN Q~22-2-01234-5~King~Civil ~!");
    ASSERT_EQ(row.size(), 40);
    const QByteArray undefined("\x81\x8d\x8f\x90\x9d");
    struct Case
    {
        QString line;
        QByteArray logged;
        int code;
        int at;
    };
    QList<Case> cases;
    QList<int> bytes;
    for (int b = 0; b <= 0x1F; ++b)
        bytes << b;
    for (int b = 0x7F; b <= 0x9F; ++b)
        bytes << b;
    for (const int b : bytes) {
        const bool control = b <= 0x1F || b == 0x7F || undefined.contains(static_cast<char>(b));
        for (int at = 0; at < row.size(); ++at) {
            QByteArray sent = row;
            sent[at] = static_cast<char>(b);
            const QString line = Codepage::toUnicode(sent);
            // What the byte became: itself, or a character beyond Latin-1 (U+0152 and up).
            ASSERT_EQ(line.size(), row.size());
            if (control)
                ASSERT_EQ(line.at(at).unicode(), b);
            else
                ASSERT_GT(line.at(at).unicode(), 0xFF) << std::hex << b;
            QByteArray logged = row;
            logged[at] = control ? '?' : static_cast<char>(b);
            cases.append(Case{line, logged, b, at});
        }
    }
    for (int u = 0x80; u <= 0x9F; ++u) {
        for (int at = 0; at < row.size(); ++at) {
            QString line = QString::fromLatin1(row);
            line[at] = QChar(static_cast<char16_t>(u));
            QByteArray logged = row;
            logged[at] = '?';
            cases.append(Case{line, logged, u, at});
        }
    }

    TempProgramFolder home;
    // A reply row is logged as the response read and as the row sent on.
    QList<LogLine> lines;
    for (const Case &c : cases) {
        lines.append(LogLine{"Current Response: --> ", c.line});
        lines.append(LogLine{"Sent response to caller: ", c.line});
    }
    LogAppInfoLines(lines);
    ASSERT_FALSE(QFileInfo::exists(home.file(QStringLiteral("AppInfo.bak"))));
    const QList<QByteArray> written = home.read(QStringLiteral("AppInfo.txt")).split('\n');
    ASSERT_EQ(written.size(), lines.size() + 1);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        const auto text = [&written](qsizetype n) {
            const QByteArray &line = written.at(n);
            return line.left(line.lastIndexOf(" -- "));
        };
        EXPECT_EQ(text(2 * i), "Current Response: --> " + c.logged) << std::hex << c.code << " at " << std::dec << c.at;
        EXPECT_EQ(text(2 * i + 1), "Sent response to caller: " + c.logged)
            << std::hex << c.code << " at " << std::dec << c.at;
    }
}

TEST(LogAppInfo, AFolderThatCannotBeWrittenLosesTheLineQuietly)
{
    TempProgramFolder home;
    home.write(QStringLiteral("plainfile"), "x");
    ProgramFolder::setPath(home.file(QStringLiteral("plainfile")) + QStringLiteral("/sub"));
    LogAppInfo(QStringLiteral("lost")); // must neither throw nor crash
    ProgramFolder::setPath(home.path());
    EXPECT_TRUE(home.read(QStringLiteral("AppInfo.txt")).isEmpty());
}

TEST(ElapsedSeconds, MonotonicWithAFloorOf25Milliseconds)
{
    const double now = Timer();
    EXPECT_DOUBLE_EQ(ElapsedSeconds(now), 0.025);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(now + 5.0), 0.025); // a start in the future counts as no time
    EXPECT_NEAR(ElapsedSeconds(now - 10.0), 10.0, 0.5);
    EXPECT_GE(Timer(), now);
}

TEST(ElapsedSeconds, TimeOfDayKeepsTheMidnightRule)
{
    struct Case
    {
        double start;
        double now;
        double expected;
    };
    const Case cases[] = {
        {100.0, 100.01, 0.025},  // below the floor
        {0.0, 0.025, 0.025},     // exactly the floor, returned as is
        {10.0, 12.5, 2.5},       // plain difference
        {86395.0, 5.0, 10.0},    // across midnight
        {100.5, 100.0, 0.025},   // a clock half a second back counts as no time
        {101.0, 100.0, 0.025},   // one second back, still no time
        {105.0, 100.0, 86395.0}, // more than a second back: midnight has passed
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ElapsedSecondsOfDay(c.start, c.now), c.expected, 1e-9) << c.start << " -> " << c.now;
}

TEST(WaitSeconds, ZeroReturnsAtOnceAndAWaitKeepsEventsGoing)
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    WaitSeconds(0);
    WaitSeconds(0.025);
    EXPECT_FALSE(fired); // nothing processed

    const double start = Timer();
    WaitSeconds(0.2);
    EXPECT_TRUE(fired);
    EXPECT_GE(Timer() - start, 0.2);
    EXPECT_LT(Timer() - start, 2.0);
}
