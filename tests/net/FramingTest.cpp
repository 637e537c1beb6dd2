/*
 * Exercises the network layer's framing and request helpers. ExtractFrame and WrapFrame work on
 * strings. FrameBuffer takes frames from bytes that arrive in chunks of any size, drops probe
 * frames and compacts, and ArrivalScan spots document ends and probe text across pieces.
 * feedInChunks and drain drive FrameBuffer for several tests; the rest cover ReplaceNth, password
 * masking for logs, the read timeout and the network-connection check. The timeout test sets
 * shared globals and puts them back at its end, so later tests see the defaults.
 */
#include "core/Globals.h"
#include "net/Connection.h"
#include "net/FrameBuffer.h"
#include "platform/Codepage.h"

#include <QStringList>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// The field separator as a QString, so it can be joined to request text; WrapFrame's expected
// output shows it as "¦".
const QString Sep(Codepage::FieldSeparator);

// Takes frames until takeFrame reports no complete one, so a partial frame stays in the buffer;
// the frames come back in arrival order.
QStringList drain(FrameBuffer &buffer)
{
    QStringList out;
    QString frame;
    while (buffer.takeFrame(frame))
        out << frame;
    return out;
}

// Feeds the wire into the buffer in chunks of the given size, removing probe frames after each
// chunk; returns how many were removed. With an ArrivalScan the chunk is looked at as the
// data-arrival handler looks at it, otherwise the buffer scans its new bytes itself.
int feedInChunks(FrameBuffer &buffer, const QByteArray &wire, int step, ArrivalScan *scan = nullptr)
{
    int probes = 0;
    for (int at = 0; at < wire.size(); at += step) {
        const QByteArray chunk = wire.mid(at, step);
        buffer.append(chunk);
        // Probes are stripped after every chunk, not once at the end, so a probe frame split at
        // any byte is still caught; with a scan, that chunk's probeText result is handed to
        // removeProbeFrames.
        probes += scan != nullptr
                      ? buffer.removeProbeFrames(scan->feed(chunk.constData(), chunk.size(), true).probeText)
                      : buffer.removeProbeFrames();
    }
    return probes;
}

} // namespace

TEST(ExtractFrame, TakesTheFirstCompleteFrameAndDropsTextBeforeIt)
{
    struct Case
    {
        QString buffer, frame, rest;
    };
    // An empty result alone does not mean no frame: for "||B|" the empty frame is consumed and
    // "B|" is left, while "|A" and "abc" are left untouched; "xy|A||B|" drops "xy", returns "A"
    // and consumes A's closing bar.
    const Case cases[] = {
        {"xy|A||B|", "A", "|B|"}, {"|A", "", "|A"}, {"abc", "", "abc"},
        {"||B|", "", "B|"},       {"", "", ""},     {"|A|", "A", ""},
    };
    for (const Case &c : cases) {
        QString buffer = c.buffer;
        EXPECT_EQ(ExtractFrame(buffer, QStringLiteral("|")), c.frame) << c.buffer.toStdString();
        EXPECT_EQ(buffer, c.rest) << c.buffer.toStdString();
    }
    // The delimiter goes on both sides of the text, and the separator already in the text is kept.
    EXPECT_EQ(WrapFrame(QStringLiteral("GETMSG") + Sep, QStringLiteral("|")), QStringLiteral("|GETMSG¦|"));
}

TEST(FrameBuffer, TakesFramesFromBytesInAnyChunksAndDecodesWindows1252)
{
    // A6 is the field separator, 80 the euro sign, 93/94 curly quotes.
    static const char bytes[] = "junk|A\xA6"
                                "B||\x80\x93x\x94||||EOF~|tail|par";
    // sizeof counts the literal's terminating NUL, which must not reach the wire.
    const QByteArray wire(bytes, sizeof bytes - 1);
    // The third frame is the empty one from "||" after the curly-quote frame; "junk" before the
    // first bar never shows up.
    const QStringList expected{QStringLiteral("A¦B"), QStringLiteral("€“x”"), QString(), QStringLiteral("EOF~")};
    // Every chunk size from one byte to the whole wire, so each delimiter falls at every position
    // within a chunk.
    for (int step = 1; step <= wire.size(); ++step) {
        FrameBuffer buffer;
        QStringList got;
        QString frame;
        for (int at = 0; at < wire.size(); at += step) {
            buffer.append(wire.mid(at, step));
            while (buffer.takeFrame(frame))
                got << frame;
        }
        EXPECT_EQ(got, expected) << "chunks of " << step;
        // "tail" lies between frames and is dropped with the next frame; "|par" waits for its end.
        EXPECT_EQ(buffer.bytes(), QByteArray("tail|par")) << "chunks of " << step;
        // "t|" completes the pending "|par"; the dropped "tail" does not become part of the frame.
        buffer.append(QByteArray("t|"));
        ASSERT_TRUE(buffer.takeFrame(frame));
        EXPECT_EQ(frame, QStringLiteral("part"));
        EXPECT_TRUE(buffer.isEmpty());
    }
}

TEST(FrameBuffer, RemovesOnlyTheProbeFrameWhereverTheChunksSplitIt)
{
    // Two probe frames: one with "diag001" in lower case among other text, one with "DIAG001"
    // alone; "tail" before the second lies between frames and is kept.
    const QByteArray wire("|SEARCHING||A||xx diag001 yy||B|tail|DIAG001|");
    for (int step = 1; step <= wire.size(); ++step) {
        // The buffer's own scan and the arrival-handler scan must remove the same frames.
        for (const bool arrivals : {false, true}) {
            FrameBuffer buffer;
            ArrivalScan scan;
            EXPECT_EQ(feedInChunks(buffer, wire, step, arrivals ? &scan : nullptr), 2) << "chunks of " << step;
            EXPECT_EQ(buffer.bytes(), QByteArray("|SEARCHING||A||B|tail")) << "chunks of " << step;
            EXPECT_EQ(drain(buffer), (QStringList{"SEARCHING", "A", "B"}));
        }
    }
}

TEST(FrameBuffer, RowsThatLookLikeTheProbeInPartsAreLeftWhole)
{
    // Dates, case numbers and names hold "001", "0", "DIA" and "AG0", never "DIAG001".
    const QByteArray wire("|DIAZ~MAGDA~12/01/2001~01-2-00100-1~|DIAG 001|DIA-G001|AG001~diag00|1~|xdiag001");
    for (int step = 1; step <= wire.size(); ++step) {
        for (const bool arrivals : {false, true}) {
            FrameBuffer buffer;
            ArrivalScan scan;
            EXPECT_EQ(feedInChunks(buffer, wire, step, arrivals ? &scan : nullptr), 0) << "chunks of " << step;
            EXPECT_EQ(buffer.bytes(), wire) << "chunks of " << step;
        }
    }
    // A probe frame still open goes once its end arrives.
    FrameBuffer buffer;
    // The new bar ends the text between frames and opens a frame around "diag001", which has no
    // end yet, so nothing is removed.
    buffer.append(wire + "|diag001");
    EXPECT_EQ(buffer.removeProbeFrames(), 0);
    buffer.append(QByteArray("|"));
    EXPECT_EQ(buffer.removeProbeFrames(), 1);
    // Text between frames is dropped as frames are taken, so only the three paired frames come
    // out.
    EXPECT_EQ(drain(buffer), (QStringList{"DIAZ~MAGDA~12/01/2001~01-2-00100-1~", "DIA-G001", "1~"}));
}

TEST(FrameBuffer, ProbeScanFollowsTheFramePairingAfterFramesAreTaken)
{
    FrameBuffer buffer;
    buffer.append(QByteArray("|A||B|"));
    EXPECT_EQ(buffer.removeProbeFrames(), 0);
    QString frame;
    // After "A" is taken the buffer begins at "|B|", so the next bar after B opens C and "DIAG001"
    // falls between frames.
    ASSERT_TRUE(buffer.takeFrame(frame));
    // "DIAG001" outside a frame is not a probe: it lies between frames.
    buffer.append(QByteArray("DIAG001|C|"));
    EXPECT_EQ(buffer.removeProbeFrames(), 0);
    EXPECT_EQ(drain(buffer), (QStringList{"B", "C"}));
    // A document body passes unscanned.
    buffer.append(QByteArray("|DIAG001|"));
    // After skipScan, removeProbeFrames finds nothing in the bytes already appended, so a
    // probe-looking frame stays.
    buffer.skipScan();
    EXPECT_EQ(buffer.removeProbeFrames(), 0);
    EXPECT_EQ(buffer.bytes(), QByteArray("|DIAG001|"));
}

TEST(FrameBuffer, LongRepliesAreTakenInOrderAcrossCompaction)
{
    FrameBuffer buffer;
    QStringList got;
    QString frame;
    int sent = 0;
    // 200 rounds of 100 frames, each "|" + number + 40 x's + "|"; a frame is at least 43 bytes and
    // at most 47, so cutting at 1234 lands inside a frame, never between two.
    for (int chunk = 0; chunk < 200; ++chunk) {
        QByteArray bytes;
        for (int i = 0; i < 100; ++i)
            bytes += '|' + QByteArray::number(sent++) + QByteArray(40, 'x') + '|';
        // Chunks cut in the middle of frames.
        buffer.append(bytes.left(1234));
        while (buffer.takeFrame(frame))
            got << frame;
        buffer.append(bytes.mid(1234));
        // The probe scan runs over bytes with no probe in them and must not disturb the order of
        // frames.
        buffer.removeProbeFrames();
        // Taking frames only until the count is a multiple of 7 leaves unread frames behind each
        // round, so the buffer holds both taken and pending bytes whenever it compacts.
        while (got.size() % 7 != 0 && buffer.takeFrame(frame))
            got << frame;
    }
    while (buffer.takeFrame(frame))
        got << frame;
    ASSERT_EQ(got.size(), sent);
    for (int i = 0; i < sent; ++i)
        ASSERT_EQ(got.at(i), QString::number(i) + QString(40, QLatin1Char('x')));
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(FrameBuffer, AppendFromWritesReceivedBytesInPlace)
{
    FrameBuffer buffer;
    buffer.append(QByteArray("|A|"));
    QString frame;
    ASSERT_TRUE(buffer.takeFrame(frame));
    buffer.append(QByteArray("|B"));
    const QByteArray arrived("C||D|");
    // The reader writes straight into the buffer's free room, which is the 100 bytes asked for,
    // and returns how many it wrote; lastBytes then reads them back in place.
    const qsizetype got = buffer.appendFrom(100, [&arrived](char *to, qsizetype max) {
        EXPECT_EQ(max, 100);
        std::memcpy(to, arrived.constData(), static_cast<size_t>(arrived.size()));
        return arrived.size();
    });
    EXPECT_EQ(got, arrived.size());
    EXPECT_EQ(QByteArray(buffer.lastBytes(got), got), arrived);
    // totalReceived counts every byte appended, taken or not: 3 for "|A|", 2 for "|B" and 5 read
    // in place.
    EXPECT_EQ(buffer.totalReceived(), 3u + 2u + 5u);
    // A reader that fails or overstates what it wrote changes nothing beyond its room.
    EXPECT_EQ(buffer.appendFrom(8, [](char *, qsizetype) { return qsizetype{-1}; }), 0);
    // The pending "|B" and the in-place "C||D|" join into "BC" and "D".
    EXPECT_EQ(drain(buffer), (QStringList{"BC", "D"}));
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(ArrivalScan, FindsTheDocumentEndOnceAndTheProbeWhereverTheArrivalsSplitThem)
{
    // Document ends end at bytes 15 and 37, probe texts at bytes 45 and 67 (the first only in
    // lower case); a document end and a probe are looked for in the same arrivals.
    const QByteArray wire("%PDF body |EoD~||EOF~| more |x| |EOD~| diag001 xx |EO DIAG00 DIAG001|");
    // A text is reported by the piece index at/step that holds its last byte: with pieces of 10,
    // the ends fall in pieces 1 and 3; with pieces of 50, both fall in piece 0 and are reported
    // once.
    const int ends[] = {15, 37};
    const int probes[] = {45, 67};
    for (int step = 1; step <= wire.size(); ++step) {
        for (const bool lookForProbe : {true, false}) {
            ArrivalScan scan;
            QList<int> endPieces;
            QList<int> probePieces;
            for (int at = 0; at < wire.size(); at += step) {
                const QByteArray piece = wire.mid(at, step);
                const ArrivalScan::Found found = scan.feed(piece.constData(), piece.size(), lookForProbe);
                if (found.documentEnd)
                    endPieces << at / step;
                if (found.probeText)
                    probePieces << at / step;
            }
            // Each text is reported by the piece that completes it (one piece may hold two).
            QList<int> expectedEnds{ends[0] / step};
            if (ends[1] / step != ends[0] / step)
                expectedEnds << ends[1] / step;
            QList<int> expectedProbes;
            if (lookForProbe) {
                expectedProbes << probes[0] / step;
                if (probes[1] / step != probes[0] / step)
                    expectedProbes << probes[1] / step;
            }
            EXPECT_EQ(endPieces, expectedEnds) << "pieces of " << step;
            EXPECT_EQ(probePieces, expectedProbes) << "pieces of " << step;
        }
    }
    ArrivalScan scan;
    // Only the start of a document end has arrived, so nothing is reported yet.
    EXPECT_FALSE(scan.feed("|EOD", 4, true).documentEnd);
    // reset drops the partial match, so "~|" alone does not complete it.
    scan.reset();
    EXPECT_FALSE(scan.feed("~|", 2, true).documentEnd);
    // Only the first 5 bytes are searched, one short of the whole text.
    EXPECT_FALSE(containsNoCase("|EOD~", 5, "|EOD~|"));
    EXPECT_TRUE(containsNoCase("xx diag001", 10, "DIAG001"));
}

TEST(ReplaceNth, ReplacesEveryOrOneOccurrence)
{
    struct Case
    {
        QString text, find, repl;
        int compare, occurrence;
        QString expected;
    };
    // compare 0 matches case exactly and 1 ignores it; occurrence 0 or -1 replaces every match, n
    // replaces only the nth, and a count past the last match or an empty find leaves the text as
    // it was; "aaaa" gives "bb" because matches do not overlap.
    const Case cases[] = {
        {"a-b-c", "-", "", 0, 0, "abc"},     {"a-b-c", "-", "", 0, 2, "a-bc"}, {"a-b-c", "-", "", 0, 3, "a-b-c"},
        {"a-b-c", "-", "+", 0, -1, "a+b+c"}, {"aaaa", "aa", "b", 0, 0, "bb"},  {"xAx", "a", "b", 0, 0, "xAx"},
        {"xAxa", "a", "b", 1, 0, "xbxb"},    {"xAxa", "a", "b", 1, 2, "xAxb"}, {"abc", "", "z", 0, 0, "abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceNth(c.text, c.find, c.repl, c.compare, c.occurrence), c.expected)
            << c.text.toStdString() << " " << c.occurrence;
}

TEST(MaskRequestForLog, HidesThePasswordOfLogonAndPrivateMessageRequests)
{
    struct Case
    {
        QString request, logged;
    };
    // For LOGON and GET_PRIV_MSG, in any case, the field after the user name becomes eight
    // asterisks, spaces and all; it runs up to the "AppVer-" field or the end, so "pa¦ss" is
    // masked whole; "LOGONX" and other commands pass unchanged.
    const Case cases[] = {
        {"LOGON¦jsmith¦s3cret¦AppVer-9.00¦", "LOGON¦jsmith¦********¦AppVer-9.00¦"},
        {"GET_PRIV_MSG¦ jsmith ¦ pw ¦AppVer-9.00¦", "GET_PRIV_MSG¦ jsmith ¦********¦AppVer-9.00¦"},
        // A separator inside the password is masked with it.
        {"LOGON¦u¦pa¦ss¦AppVer-9.00¦", "LOGON¦u¦********¦AppVer-9.00¦"},
        {"LOGON¦u¦¦AppVer-9.00¦", "LOGON¦u¦********¦AppVer-9.00¦"},
        {"LOGON¦u¦pw¦", "LOGON¦u¦********¦"},
        {"logon¦u¦pw¦AppVer-9.00¦", "logon¦u¦********¦AppVer-9.00¦"},
        {"GETMSG¦", "GETMSG¦"},
        {"LOGONX¦u¦pw¦", "LOGONX¦u¦pw¦"},
        {"WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦King,¦Civil,¦1995¦2005¦", "WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦King,¦Civil,¦1995¦2005¦"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MaskRequestForLog(c.request), c.logged) << c.request.toStdString();
}

TEST(ReadResponseTimeout, LastApplyingRuleWinsAndMinutesAreBounded)
{
    struct Case
    {
        int minutes;
        bool stop, login, message, params, quick;
        double seconds;
    };
    // Minutes turn into seconds with a floor of one minute and a cap of 32760 s (546 × 60); stop
    // or login gives 14, message or params 12, and a quick wait 10; when several flags are set,
    // the later rule in that order wins, and the flags win over the minutes.
    const Case cases[] = {
        {1, false, false, false, false, false, 60},      {5, false, false, false, false, false, 300},
        {0, false, false, false, false, false, 60},      {-1, false, false, false, false, false, 60},
        {546, false, false, false, false, false, 32760}, {32767, false, false, false, false, false, 32760},
        {1, true, false, false, false, false, 14},       {1, false, true, false, false, false, 14},
        {1, true, false, true, false, false, 12},        {1, false, false, false, true, false, 12},
        {1, false, false, false, true, true, 10},        {1, true, true, true, true, true, 10},
        {0, true, false, false, false, false, 14},
    };
    for (const Case &c : cases) {
        SearchTimeoutMins = c.minutes;
        StopAllSearches = c.stop;
        LoginInProgress = c.login;
        ReadingSystemMessage = c.message;
        ReadingSystemParams = c.params;
        QuickReplyWait = c.quick;
        EXPECT_DOUBLE_EQ(ReadResponseTimeoutSeconds(), c.seconds) << c.minutes;
    }
    // The globals are shared, so they are put back for the tests that follow.
    SearchTimeoutMins = 1;
    StopAllSearches = LoginInProgress = ReadingSystemMessage = ReadingSystemParams = QuickReplyWait = false;
}

TEST(HasNetworkConnection, LoopbackServerOrAnUpNonLoopbackAddress)
{
    // ethDown differs from ethUp only in its first flag, and lo sets the second flag that the
    // others leave clear.
    NetworkInterfaceInfo lo{true, true, {QHostAddress::LocalHost}};
    NetworkInterfaceInfo ethUp{true, false, {QHostAddress(QStringLiteral("192.168.1.20"))}};
    NetworkInterfaceInfo ethDown{false, false, {QHostAddress(QStringLiteral("192.168.1.20"))}};
    NetworkInterfaceInfo ethNoAddress{true, false, {}};
    // Five server entries, where "0" stands for no server; a list of "0" entries with only the
    // loopback interface up counts as no connection.
    const QStringList none{"0", "0", "0", "0", "0"};
    const QStringList remote{"vm.example.com", "0", "0", "0", "0"};
    EXPECT_FALSE(HasNetworkConnectionWith(none, {lo}));
    EXPECT_FALSE(HasNetworkConnectionWith(remote, {lo, ethDown, ethNoAddress}));
    EXPECT_TRUE(HasNetworkConnectionWith(remote, {lo, ethUp}));
    // A loopback server address counts even with spaces around it, and "localhost" or "::1" count
    // with no interfaces at all.
    EXPECT_TRUE(HasNetworkConnectionWith({"0", " 127.0.0.1 ", "0", "0", "0"}, {lo}));
    EXPECT_TRUE(HasNetworkConnectionWith({"localhost"}, {}));
    EXPECT_TRUE(HasNetworkConnectionWith({"::1"}, {}));
}
