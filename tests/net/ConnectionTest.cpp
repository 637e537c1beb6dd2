#include "net/Connection.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "net/frmWinsock.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"
#include "support/LoopbackServer.h"
#include "support/TempProgramFolder.h"

#include <QRandomGenerator>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The codepage's field separator as a string, appended to bare commands so each request frame ends
// with it.
const QString Sep(Codepage::FieldSeparator);
// The exact log line written when the connection is gone while a reply is awaited; several tests
// compare the last log line against it.
const QString ConnectionLost =
    QStringLiteral("Connection Lost While Waiting for Response. Exiting Process ReadResponse()");

// Limits of the tests: 7 s connect → 0.14 s, 30 s send → 0.6 s, 60 s reply → 1.2 s, 14 s → 0.28 s.
constexpr double kScale = 0.02;

// A listening socket on loopback that never accepts: its queue is kept full, so the system
// drops further connection requests and a connect to it neither succeeds nor fails.
class SilentListener final
{
public:
    // Binds port 0 on loopback and reads the chosen port back with getsockname, then listens with
    // a backlog of 0. Any failure returns early and leaves m_port at 0, which the test asserts
    // against.
    SilentListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), len) != 0 || ::listen(m_fd, 0) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        // Four non-blocking connects fill the accept queue. Their results are ignored because they
        // only need to occupy the backlog.
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
            m_fillers.push_back(fd);
        }
    }
    // Closes the filler sockets first, then the listener if it was opened.
    ~SilentListener()
    {
        for (const int fd : m_fillers)
            ::close(fd);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is deleted so that two objects can never close the same descriptors.
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    quint16 port() const { return m_port; }

private:
    // The listening descriptor, or -1 when socket() failed.
    int m_fd{-1};
    quint16 m_port{0};
    // Client sockets held open only to keep the listener's queue full.
    std::vector<int> m_fillers;
};

class ConnectionTest : public ::testing::Test
{
protected:
    // The scale is set before any connect so that every limit in the test is already shortened.
    // The flags reset here are globals that an earlier test may have left set.
    void SetUp() override
    {
        SetConnectionTimeScale(kScale);
        SearchTimeoutMins = 1;
        StopAllSearches = LoginInProgress = ReadingSystemMessage = ReadingSystemParams = QuickReplyWait = false;
        RawTransferActive = false;
        SendBusy = false;
        ClearReceiveBuffer();
        // The server is given the folder, so it is created after the folder. A failed start aborts
        // the test here.
        server = std::make_unique<LoopbackServer>(folder);
        ASSERT_TRUE(server->started());
    }

    void TearDown() override
    {
        // Closes while the server still exists, then puts each process-wide setting back to its
        // default: a 60000 ms interval, a scale of 1.0 and the default read stretch.
        CloseConnection();
        SetAutologoutHandler({});
        frmWinsock::InactivityIntervalMs = 60000;
        SetConnectionTimeScale(1.0);
        SetReadStretchMs(DefaultReadStretchMs);
        ClearReceiveBuffer();
        RawTransferActive = false;
        server.reset();
        Waits::pumpFor(5); // lets the unloaded socket window go
    }

    void connectClient()
    {
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
    }

    // Reads reply lines until EOF~, a failure or limit lines.
    QStringList readReply(int limit = 100)
    {
        QStringList lines;
        QString line;
        // ReadResponse returns 0 for each line it delivers. Any other result ends the loop, so a
        // time-out or a lost connection shortens the list instead of failing here.
        while (lines.size() < limit && ReadResponse(line) == 0) {
            lines << line;
            if (line == QStringLiteral("EOF~"))
                break;
        }
        return lines;
    }

    // Elapsed seconds since an earlier Timer() reading.
    static double secondsSince(double start) { return Timer() - start; }

    // Declared before server, so on destruction the server goes first and the folder outlives it.
    TempProgramFolder folder;
    std::unique_ptr<LoopbackServer> server;
};

TEST_F(ConnectionTest, ConnectsAndSendsTheFramedRequestInWindows1252)
{
    connectClient();
    EXPECT_EQ(SocketState, 10);
    ASSERT_NE(SocketWindow(), nullptr);
    EXPECT_EQ(SocketRef, SocketWindow()->CSock);
    EXPECT_FALSE(SocketClosed);

    // 0 means the whole frame went out.
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
    ASSERT_TRUE((*server)->waitForFrames(1));
    // The request arrives between two '|' delimiters, encoded by the codepage. Both the raw bytes
    // and the decoded frame are checked.
    EXPECT_EQ((*server)->receivedBytes(), QByteArray("\x7CGETMSG\xA6\x7C"));
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("GETMSG¦")});
    EXPECT_FALSE(SendBusy);
    // The log must hold exactly these three lines, so a plain connect and send may log nothing
    // else.
    EXPECT_EQ(folder.logLines(),
              (QStringList{"Attempting to Connect to Router", "Successfully connected to router", "SendReq: GETMSG¦"}));
}

TEST_F(ConnectionTest, LogonIsLoggedWithoutItsPasswordAndSentUnchanged)
{
    connectClient();
    const QString logon = QStringLiteral("LOGON¦jsmith¦s3cret¦AppVer-9.00¦");
    EXPECT_EQ(SendReq(logon), 0);
    const QString privMsg = QStringLiteral("GET_PRIV_MSG¦jsmith¦s3cret¦AppVer-9.00¦");
    EXPECT_EQ(SendReq(privMsg), 0);
    ASSERT_TRUE((*server)->waitForFrames(2));
    // The two frames arrive back to back, each with its own delimiters, and the password bytes are
    // sent unchanged.
    EXPECT_EQ((*server)->receivedBytes(),
              '|' + Codepage::fromUnicode(logon) + "||" + Codepage::fromUnicode(privMsg) + '|');
    const QStringList log = folder.logLines();
    // Only the third field is masked, for both LOGON and GET_PRIV_MSG.
    EXPECT_TRUE(log.contains(QStringLiteral("SendReq: LOGON¦jsmith¦********¦AppVer-9.00¦")));
    EXPECT_TRUE(log.contains(QStringLiteral("SendReq: GET_PRIV_MSG¦jsmith¦********¦AppVer-9.00¦")));
    // Searches the whole log file for the password, not just the parsed lines.
    EXPECT_FALSE(folder.read(QStringLiteral("AppInfo.txt")).contains("s3cret"));
}

TEST_F(ConnectionTest, ARequestHoldingControlCharactersIsLoggedOnOneLineWithThemAsQuestionMarks)
{
    connectClient();
    const QString request = QStringLiteral("LOGON¦j\tsm\x01ith¦pw\x1b¦AppVer-9.00¦");
    EXPECT_EQ(SendReq(request), 0);
    ASSERT_TRUE((*server)->waitForFrames(1));
    EXPECT_EQ((*server)->receivedFrames(), QStringList{request}); // sent as it is
    // Tab, 0x01 and ESC each become one '?' so the entry stays on one line. The password field is
    // masked whatever it holds.
    EXPECT_EQ(folder.logLines().last(), QStringLiteral("SendReq: LOGON¦j?sm?ith¦********¦AppVer-9.00¦"));
}

TEST_F(ConnectionTest, SendWithoutAConnectionReturnsMinusOneAndIsLogged)
{
    // Returns -1 with no connection, yet the request is still logged.
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), -1);
    EXPECT_EQ(folder.logLines(), QStringList{QStringLiteral("SendReq: GETMSG¦")});
}

TEST_F(ConnectionTest, RefusedConnectionEndsAtOnceWithBothLines)
{
    // The port is read before the server is destroyed, so it is free and refuses connects.
    const quint16 closedPort = server->port();
    server.reset(); // nothing listens there any more
    ServerPort = closedPort;
    const double start = Timer();
    EXPECT_FALSE(ConnectToRouter(QStringLiteral("127.0.0.1")));
    // A refusal must return well inside the 7 s connect limit, which is 0.14 s at this scale.
    EXPECT_LT(secondsSince(start), 7.0 * kScale);
    EXPECT_EQ(SocketState, 0);
    EXPECT_EQ(SocketWindow(), nullptr);
    EXPECT_EQ(SocketRef, nullptr);
    EXPECT_EQ(folder.logLines(),
              (QStringList{"Attempting to Connect to Router", "attempting to close and reconnect to router..",
                           "Router is not running"}));
}

TEST_F(ConnectionTest, ServerThatDoesNotAnswerIsGivenUpAfterTheConnectLimit)
{
    SetConnectionTimeScale(0.05); // 0.35 s
    const SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    ServerPort = silent.port();
    const double start = Timer();
    // The address is padded with spaces. Because the time must reach the full limit, the connect
    // really waits on the silent listener and is not ended early by a bad address.
    EXPECT_FALSE(ConnectToRouter(QStringLiteral(" 127.0.0.1 ")));
    const double took = secondsSince(start);
    // At least 7 s × 0.05 = 0.35 s, with one second of slack.
    EXPECT_GE(took, 0.35);
    EXPECT_LT(took, 0.35 + 1.0);
    EXPECT_EQ(SocketState, 0);
    EXPECT_EQ(SocketWindow(), nullptr);
    const QStringList log = folder.logLines();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), QStringLiteral("Attempting to Connect to Router"));
    EXPECT_EQ(log.last(), QStringLiteral("Error connecting to router"));
}

TEST_F(ConnectionTest, ReplyFramesSplitIntoChunksAreReadWhole)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("GETMSG");
    // Bytes before the first '|' belong to no frame and must be dropped.
    rule.reply.raw = "noise before the first delimiter";
    // A ¦ inside a line is data; only '|' splits frames.
    rule.reply.lines =
        QStringList{QStringLiteral("Line one ¦ with separator"), QStringLiteral("€ 2"), QStringLiteral("EOF~")};
    // Chunks of 1, 2, 3 and 5 bytes, sent 2 ms apart, cut frames and delimiters across chunk
    // boundaries.
    rule.reply.chunks = {1, 2, 3, 5};
    rule.reply.chunkDelayMs = 2;
    (*server)->script().add(rule);
    connectClient();
    ASSERT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
    EXPECT_EQ(readReply(), (QStringList{"Line one ¦ with separator", "€ 2", "EOF~"}));
}

TEST_F(ConnectionTest, EmptyFramesAreSkippedAndNulBytesSurvive)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("X");
    // Two empty frames, then a frame with a NUL inside, a frame that is only a NUL, and EOF~.
    static const char wire[] = "||"
                               "||"
                               "|A\0B|"
                               "|\0|"
                               "|EOF~|";
    // sizeof minus one drops the literal's terminating NUL but keeps the embedded ones; the plain
    // char* constructor would stop at the first NUL.
    rule.reply.raw = QByteArray(wire, sizeof wire - 1);
    (*server)->script().add(rule);
    connectClient();
    ASSERT_EQ(SendReq(QStringLiteral("X")), 0);
    // fromUtf16 with an explicit length of 3 keeps the NUL in the expected string.
    EXPECT_EQ(readReply(), (QStringList{QString::fromUtf16(u"A\0B", 3), QString(QChar(0)), "EOF~"}));
}

TEST_F(ConnectionTest, TimeOutsFollowTheFlagsAndMeasureSilence)
{
    connectClient();
    QString line{QStringLiteral("old")};
    struct Case
    {
        bool stop, quick;
        double seconds;
    };
    // Seconds before scaling. No flags gives the 60 s reply limit, StopAllSearches alone gives 14
    // s, and adding QuickReplyWait gives 10 s. At 0.02 these are 1.2, 0.28 and 0.2 s.
    for (const Case c : {Case{false, false, 60}, Case{true, false, 14}, Case{true, true, 10}}) {
        StopAllSearches = c.stop;
        QuickReplyWait = c.quick;
        const double start = Timer();
        // 1 marks a time-out, and the line is cleared on it.
        EXPECT_EQ(ReadResponse(line), 1);
        const double took = secondsSince(start);
        EXPECT_TRUE(line.isEmpty());
        EXPECT_GE(took, c.seconds * kScale);
        // Half a second of slack for scheduling.
        EXPECT_LT(took, c.seconds * kScale + 0.5);
    }
    // A time-out with nothing pending is not logged (the caller logs).
    EXPECT_EQ(folder.logLines().size(), 2);
}

TEST_F(ConnectionTest, FramesThatKeepComingNeverTimeOut)
{
    // A frame every 0.8 of the 1.2 s limit: each restarts the clock.
    ScriptRule rule;
    rule.prefix = QStringLiteral("SLOW");
    rule.reply.lines = QStringList{"SEARCHING", "SEARCHING", "SEARCHING", "EOF~"};
    // Each SEARCHING frame is 11 bytes with its delimiters and EOF~ is 6, so exactly one frame
    // arrives per chunk.
    rule.reply.chunks = {11, 11, 11, 6};
    // 960 ms is 0.8 of the scaled 1.2 s limit. The gaps never reach the limit, although the
    // roughly 2.9 s total is far beyond it.
    rule.reply.chunkDelayMs = 960;
    (*server)->script().add(rule);
    connectClient();
    ASSERT_EQ(SendReq(QStringLiteral("SLOW")), 0);
    EXPECT_EQ(readReply(), (QStringList{"SEARCHING", "SEARCHING", "SEARCHING", "EOF~"}));
}

TEST_F(ConnectionTest, AnUnfinishedFrameCannotHoldTheReaderForEver)
{
    SetConnectionTimeScale(0.005); // 60 s → 0.3 s
    ScriptRule rule;
    rule.prefix = QStringLiteral("PART");
    // One complete frame A, then 13 bytes of an opening delimiter plus "half a frame" that never
    // closes.
    rule.reply.raw = "|A||half a frame";
    (*server)->script().add(rule);
    connectClient();
    ASSERT_EQ(SendReq(QStringLiteral("PART")), 0);
    QString line;
    ASSERT_EQ(ReadResponse(line), 0);
    EXPECT_EQ(line, QStringLiteral("A"));
    const double start = Timer();
    // Must time out within the scaled 0.3 s limit plus slack instead of waiting on the open frame.
    EXPECT_EQ(ReadResponse(line), 1);
    EXPECT_LT(secondsSince(start), 0.3 + 0.5);
    EXPECT_EQ(
        folder.logLines().last(),
        QStringLiteral("ReadResponse: no complete reply frame within the time-out; 13 bytes received and not taken"));
}

TEST_F(ConnectionTest, KeepAliveProbeInsideAReplyIsAnsweredAndLosesNoFrame)
{
    // Runs once with an upper-case and once with a lower-case probe; both must be recognised.
    for (const QByteArray probe : {QByteArray("|DIAG001|"), QByteArray("|diag001|")}) {
        (*server)->clearReceived();
        ScriptRule rule;
        rule.prefix = QStringLiteral("GETMSG");
        rule.reply.lines = QStringList{"first", "second", "EOF~"};
        rule.reply.probe = probe;
        // The probe goes out after the first frame, in the middle of the reply.
        rule.reply.probeAfterFrame = 1;
        rule.reply.chunks = {3};
        rule.reply.chunkDelayMs = 2;
        // Each rule serves one request, so each pass is answered by the rule it has just added.
        rule.uses = 1;
        (*server)->script().add(rule);
        // The second pass reuses the connection from the first.
        if (SocketState != 10)
            connectClient();
        ASSERT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
        EXPECT_EQ(readReply(), (QStringList{"first", "second", "EOF~"}));
        ASSERT_TRUE((*server)->waitForFrames(2));
        // The server sees the request and then one IMALIVE answer. The probe itself never appears
        // among the reply lines.
        EXPECT_EQ((*server)->receivedBytes(), QByteArray("|GETMSG\xA6||IMALIVE\xA6|"));
    }
    int replies = 0;
    for (const QString &line : folder.logLines()) {
        // The answer is never logged, only the reply notice, once for each probe.
        EXPECT_FALSE(line.contains(QStringLiteral("IMALIVE")));
        replies += line == QStringLiteral("Replied to Ping Request from Vellamor Server..");
    }
    EXPECT_EQ(replies, 2);
}

TEST_F(ConnectionTest, ProbeArrivingWhileAFrameIsUnreadKeepsTheFrame)
{
    connectClient();
    Reply searching;
    searching.lines = QStringList{"SEARCHING"};
    (*server)->push(searching);
    // 11 bytes is |SEARCHING| in full, so the frame sits unread in the buffer when the probe
    // comes.
    ASSERT_TRUE(Waits::waitUntil([] { return ReceiveBuffer.size() == 11; }, 2000));
    (*server)->sendProbe();
    ASSERT_TRUE((*server)->waitForFrames(1));
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("IMALIVE¦")});
    // Answering the probe leaves the buffered frame byte for byte as it was.
    EXPECT_EQ(ReceiveBuffer.bytes(), QByteArray("|SEARCHING|"));
    QString line;
    EXPECT_EQ(ReadResponse(line), 0);
    EXPECT_EQ(line, QStringLiteral("SEARCHING"));
}

TEST_F(ConnectionTest, DocumentBodyPassesUnscannedAndItsEndIsLogged)
{
    connectClient();
    // With RawTransferActive set, incoming bytes are stored as they arrive; the probe inside is
    // neither answered nor removed.
    RawTransferActive = true;
    Reply body;
    body.raw = "%PDF |DIAG001| body|EOD~||EOF~|";
    (*server)->push(body);
    // 31 bytes is the whole body: 5 + 9 + 5 + 6 + 6.
    ASSERT_TRUE(Waits::waitUntil([] { return ReceiveBuffer.size() == 31; }, 2000));
    // Extra event-loop time, so any probe answer would have gone out before checking that none
    // did.
    Waits::pumpFor(20);
    EXPECT_EQ(ReceiveBuffer.takeAll(), QByteArray("%PDF |DIAG001| body|EOD~||EOF~|"));
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
    EXPECT_EQ(folder.logLines().last(), QStringLiteral("|EOD~||EOF~| found in Doc Server response"));
}

TEST_F(ConnectionTest, FramesReceivedBeforeALostConnectionAreStillReturned)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("GETMSG");
    rule.reply.lines = QStringList{"A", "B", "never finished"};
    rule.reply.dropAfterBytes = 10; // |A||B||nev
    (*server)->script().add(rule);
    connectClient();
    ASSERT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
    // Waits for the drop, so the reads below run on a closed socket with A, B and a partial frame
    // buffered.
    ASSERT_TRUE(Waits::waitUntil([] { return SocketClosed; }, 2000));
    QString line;
    EXPECT_EQ(ReadResponse(line), 0);
    EXPECT_EQ(line, QStringLiteral("A"));
    EXPECT_EQ(ReadResponse(line), 0);
    EXPECT_EQ(line, QStringLiteral("B"));
    const double start = Timer();
    // Returns 1 at once, under 0.2 s, instead of waiting out the reply limit, because the socket
    // is already closed.
    EXPECT_EQ(ReadResponse(line), 1);
    EXPECT_LT(secondsSince(start), 0.2);
    EXPECT_TRUE(line.isEmpty());
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Client Connection was Closed")));
    EXPECT_EQ(log.last(), ConnectionLost);
    // The reader does not try to reconnect after a lost connection.
    EXPECT_FALSE(log.contains(QStringLiteral("attempting to close and reconnect to router..")));
}

// A reply that piled up whole before the reader came to it is read in stretches: with the
// shortest stretch, the event loop runs every few frames, exactly before the reads for which
// ReadResponsePauses said so (a window writes its held lines out then, so every pause finds them
// written), and the lines come in order with none lost, also when the connection closed behind
// the reply, and also when empty frames stand at every place, where the look at the clock may
// fall on one. A stretch that has time left reads on without a turn.
TEST_F(ConnectionTest, AReplyAlreadyBufferedIsReadInStretchesWithTheEventLoopBetween)
{
    const int frames = 200;
    struct Case
    {
        const char *name;
        double stretchMs;
        bool closedBehind;
        bool emptyEverywhere;
    };
    // A stretch of 0 ms is the shortest; 1e6 ms never runs out within the test.
    for (const Case &c : {Case{"shortest stretch", 0, false, false},
                          Case{"shortest stretch, connection closed", 0, true, false},
                          Case{"shortest stretch, empty frames at every place", 0, false, true},
                          Case{"stretch with time left", 1e6, false, false}}) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        QByteArray wire;
        for (int i = 0; i < frames; ++i) {
            // Rows carry a number, ~, non-ASCII letters, the separator and 1 to 7 x's, so frame
            // lengths vary.
            sent << QStringLiteral("ROW %1~ÄÖ¦%2").arg(i).arg(QString(i % 7 + 1, QLatin1Char('x')));
            wire += '|' + Codepage::fromUnicode(sent.constLast()) + '|';
            // Empty frames are skipped as ever: a few here and there, or from none to sixteen
            // after each row, so that every frame of a look's count is an empty one somewhere.
            if (c.emptyEverywhere)
                wire += QByteArray(2 * ((i * 5) % 17), '|');
            else if (i % 50 == 25)
                wire += "||";
        }
        sent << QStringLiteral("EOF~");
        wire += "|EOF~|";

        SetReadStretchMs(c.stretchMs);
        ScriptRule rule;
        rule.prefix = QStringLiteral("PILE");
        rule.reply.raw = wire;
        if (c.closedBehind)
            rule.reply.dropAfterBytes = wire.size();
        rule.uses = 1;
        (*server)->script().add(rule);
        connectClient();
        ASSERT_EQ(SendReq(QStringLiteral("PILE")), 0);
        ASSERT_TRUE(Waits::waitUntil([] { return ReceiveBuffer.bytes().endsWith("|EOF~|"); }, 2000));
        if (c.closedBehind)
            ASSERT_TRUE(Waits::waitUntil([] { return SocketClosed; }, 2000));

        // The reader holds its lines back and writes them out when a pause is announced; every
        // turn of the event loop looks whether any is still held.
        QStringList held;
        int turns = 0;
        int turnsWithLinesHeld = 0;
        // A zero-interval timer fires on each turn of the event loop, counting the turns and
        // noting whether lines were still held at that moment.
        QTimer turn;
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            ++turns;
            turnsWithLinesHeld += held.isEmpty() ? 0 : 1;
        });
        turn.start();
        QStringList read;
        int pauses = 0;
        QString line;
        while (read.size() < sent.size()) {
            // Asked before each read. True means this read will turn the event loop, so the held
            // lines are treated as written out first.
            const bool said = ReadResponsePauses();
            if (said)
                held.clear();
            const int before = turns;
            ASSERT_EQ(ReadResponse(line), 0) << read.size();
            read << line;
            held << line;
            // The loop must turn during a read exactly when ReadResponsePauses said it would.
            EXPECT_EQ(turns > before, said) << "read " << read.size();
            pauses += turns > before ? 1 : 0;
        }
        turn.stop();
        EXPECT_EQ(read, sent);
        EXPECT_EQ(turnsWithLinesHeld, 0);
        if (c.stretchMs == 0) {
            // A look every sixteen frames, empty ones included.
            const int taken = int(wire.count('|') / 2);
            EXPECT_GE(pauses, taken / 16 - 1);
            EXPECT_LE(pauses, taken / 16 + 2);
        } else {
            EXPECT_EQ(pauses, 0);
        }
        if (c.closedBehind) {
            // After the last line, the closed connection gives 1 and logs the lost line.
            EXPECT_EQ(ReadResponse(line), 1);
            EXPECT_EQ(folder.logLines().last(), ConnectionLost);
        }
        // Closing and clearing here lets the next case connect afresh with an empty buffer.
        CloseConnection();
        ClearReceiveBuffer();
    }
}

TEST_F(ConnectionTest, BadInputNeverCrashesAndEveryWaitIsBounded)
{
    SetConnectionTimeScale(0.005); // 60 s → 0.3 s
    // A fixed seed makes the noise identical on every run.
    QRandomGenerator random(20261214);
    QByteArray noise(1 << 20, Qt::Uninitialized);
    for (char &b : noise)
        b = static_cast<char>(random.bounded(256));
    const QByteArray tenMegabytes(10 * 1024 * 1024, 'x');
    // One MiB of random bytes, 10 MiB with no delimiter at all, and 4096 NULs.
    for (const QByteArray &bad : {noise, tenMegabytes, QByteArray(4096, '\0')}) {
        ClearReceiveBuffer();
        Reply reply;
        reply.raw = bad;
        reply.chunks = {65536};
        if (SocketState != 10)
            connectClient();
        (*server)->push(reply);
        // Waits only until something has arrived, not for all of it.
        ASSERT_TRUE(
            Waits::waitUntil([&bad] { return ReceiveBuffer.totalReceived() > 0 && ReceiveBuffer.size() > 0; }, 3000));
        const double start = Timer();
        QString line;
        int lines = 0;
        // Reads until a non-zero result. Each line comes from a frame, so there can be no more
        // lines than '|' bytes.
        while (ReadResponse(line) == 0)
            ++lines;
        EXPECT_LT(secondsSince(start), 5.0);
        EXPECT_LE(lines, bad.count('|'));
    }
    // The last input holds no delimiter, so the final read ends with the incomplete-frame message.
    EXPECT_TRUE(folder.logLines().last().startsWith(QStringLiteral("ReadResponse: no complete reply frame")));
}

TEST_F(ConnectionTest, ServerClosingInTheMiddleOfAFrameEndsTheReadWithTheLostLine)
{
    Reply half;
    half.raw = "|A||B";
    // 5 bytes is all of |A||B, so the server closes while B's frame is still open.
    half.dropAfterBytes = 5;
    connectClient();
    (*server)->push(half);
    QString line;
    EXPECT_EQ(ReadResponse(line), 0);
    EXPECT_EQ(line, QStringLiteral("A"));
    const double start = Timer();
    EXPECT_EQ(ReadResponse(line), 1);
    EXPECT_LT(secondsSince(start), 1.0);
    EXPECT_EQ(folder.logLines().last(), ConnectionLost);
    // The window stays loaded; a request it cannot send stops the idle count.
    ASSERT_NE(SocketWindow(), nullptr);
    EXPECT_TRUE(SocketWindow()->inactivityTimerActive());
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), -1);
    EXPECT_FALSE(SocketWindow()->inactivityTimerActive());
}

TEST_F(ConnectionTest, DroppedSendDoesNotBlockLaterSends)
{
    connectClient();
    (*server)->setReadPaused(true);
    // More than the socket buffers hold: the send cannot complete while the server reads nothing.
    const QByteArray big = '|' + QByteArray(64 * 1024 * 1024, 'z') + '|';
    // With the 30 s limit scaled to 0.6 s, the send gives up and returns 1, and SendBusy stays
    // set.
    EXPECT_EQ(SendWithTimeout(big, 30.0), 1);
    EXPECT_TRUE(SendBusy);
    // While the earlier send is busy, SendReq returns 2 and only logs the request.
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 2);
    EXPECT_EQ(folder.logLines().last(), QStringLiteral("SendReq: GETMSG¦"));
    (*server)->dropClients();
    (*server)->setReadPaused(false);
    // Dropping the client and resuming reads lets the stuck send end with the close, which clears
    // SendBusy.
    ASSERT_TRUE(Waits::waitUntil([] { return SocketClosed; }, 3000));
    EXPECT_FALSE(SendBusy);
    CloseConnection();
    connectClient();
    (*server)->clearReceived();
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
    ASSERT_TRUE((*server)->waitForFrames(1));
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("GETMSG¦")});
}

TEST_F(ConnectionTest, ReconnectingAfterTheServerClosedStartsAFreshConnection)
{
    connectClient();
    (*server)->dropClients();
    ASSERT_TRUE(Waits::waitUntil([] { return SocketClosed; }, 2000));
    ASSERT_NE(SocketWindow(), nullptr); // the window stays loaded after the server's close
    // Returns -1 after the server's close even though the window is still loaded.
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), -1);
    ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
    EXPECT_FALSE(SocketClosed);
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
    ASSERT_TRUE((*server)->waitForFrames(1));
    // Two accepts show that a new socket was opened rather than the old one reused.
    EXPECT_EQ((*server)->acceptedCount(), 2);
}

TEST_F(ConnectionTest, CloseConnectionKeepsWhatWasReceived)
{
    connectClient();
    Reply reply;
    reply.lines = QStringList{"kept"};
    (*server)->push(reply);
    ASSERT_TRUE(Waits::waitUntil([] { return !ReceiveBuffer.isEmpty(); }, 2000));
    // Closing removes the socket and the window but leaves the buffered reply untouched.
    CloseConnection();
    EXPECT_EQ(SocketRef, nullptr);
    EXPECT_EQ(SocketWindow(), nullptr);
    EXPECT_EQ(SocketState, 0);
    EXPECT_EQ(ReceiveBuffer.bytes(), QByteArray("|kept|"));
    EXPECT_EQ(folder.logLines().last(), QStringLiteral("Closed connection to Vellamor Server"));
    // The server then sees the connection go away.
    EXPECT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 0; }, 2000));
}

TEST_F(ConnectionTest, IdleTicksCountToTheLimitThenRunAutologout)
{
    // Sets an InactivityTimeOut of 2, which the layer has picked up by the time connectClient
    // returns.
    IniFile(folder.file(QStringLiteral("options.ini")))
        .writeString(QStringLiteral("General"), QStringLiteral("InactivityTimeOut"), QStringLiteral("2"));
    // Each idle tick takes 30 ms, so a limit of 2 runs out after about 60 ms.
    frmWinsock::InactivityIntervalMs = 30;
    int autologouts = 0;
    SetAutologoutHandler([&autologouts] { ++autologouts; });
    connectClient();
    frmWinsock *window = SocketWindow();
    EXPECT_EQ(InactivityTimeoutMins, QStringLiteral("2"));
    ASSERT_TRUE(Waits::waitUntil([&autologouts] { return autologouts > 0; }, 3000));
    EXPECT_EQ(window->idleMinutes(), 2);
    EXPECT_FALSE(window->inactivityTimerActive());
    Waits::pumpFor(100);
    EXPECT_EQ(autologouts, 1); // the timer stays stopped until activity restarts the count
    // A successful send restarts the timer and resets the idle count to 0.
    EXPECT_EQ(SendReq(QStringLiteral("GETMSG") + Sep), 0);
    EXPECT_TRUE(window->inactivityTimerActive());
    EXPECT_EQ(window->idleMinutes(), 0);

    // Received data restarts the count too, also after a warning stopped the timer.
    ASSERT_TRUE(Waits::waitUntil([&autologouts] { return autologouts > 1; }, 3000));
    EXPECT_FALSE(window->inactivityTimerActive());
    Reply reply;
    reply.lines = QStringList{"SEARCHING"};
    (*server)->push(reply);
    ASSERT_TRUE(Waits::waitUntil([] { return !ReceiveBuffer.isEmpty(); }, 2000));
    EXPECT_TRUE(window->inactivityTimerActive());
    EXPECT_LE(window->idleMinutes(), 1); // a tick may follow the arrival in the same pass
    ClearReceiveBuffer();

    // A limit that is not a whole number from 0 to 30 is 5.
    IniFile(folder.file(QStringLiteral("options.ini")))
        .writeString(QStringLiteral("General"), QStringLiteral("InactivityTimeOut"), QStringLiteral("45"));
    // 45 is out of range, so the limit becomes 5 ticks, about 150 ms. It is re-read from the file
    // without reconnecting.
    ASSERT_TRUE(Waits::waitUntil([&autologouts] { return autologouts > 2; }, 5000));
    EXPECT_EQ(window->idleMinutes(), 5);
    EXPECT_EQ(InactivityTimeoutMins, QStringLiteral("5"));
}

TEST_F(ConnectionTest, LoopbackServerCountsAsANetwork)
{
    EXPECT_TRUE(HasNetworkConnection());
    LoadServerAddresses();
    // One loopback address, with the four remaining slots filled with "0".
    EXPECT_EQ(ServerAddresses, (QStringList{"127.0.0.1", "0", "0", "0", "0"}));
}

TEST_F(ConnectionTest, DemoServerLogsTheDemoUserIn)
{
    server.reset();
    // Replaced by a server built with its second argument set, which answers the logon and option
    // requests below.
    server = std::make_unique<LoopbackServer>(folder, true);
    connectClient();
    ASSERT_EQ(SendReq(QStringLiteral("LOGON¦demo¦demo¦AppVer-9.00¦")), 0);
    EXPECT_EQ(readReply(), QStringList{QStringLiteral("EOF~")});
    ASSERT_EQ(SendReq(QStringLiteral("LOGON¦demo¦wrong¦AppVer-9.00¦")), 0);
    // A wrong password gets an error line before EOF~.
    EXPECT_EQ(readReply(), (QStringList{"Invalid User Name and/or PW", "EOF~"}));
    ASSERT_EQ(SendReq(QStringLiteral("GETCLIENTACCTGOPT~")), 0);
    EXPECT_EQ(readReply(), (QStringList{"FALSE~", "EOF~"}));
}

} // namespace
