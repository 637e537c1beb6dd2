// Reading the rest of an ended request's reply against the test server: it stops at the reply's
// end, and a reply that goes on arriving is read for a fixed time in all, after which the
// connection is given up with the session it carried.

#include "core/Globals.h"
#include "net/Connection.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"
#include "support/LoopbackServer.h"
#include "support/LoopbackSession.h"
#include "support/TempProgramFolder.h"
#include "windowing/ReplyDrain.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QVector>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ReplyDrainE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetConnectionTimeScale(0.05); // a 15-second total becomes 0.75 s
        LoggedIn = true;
        ClearReceiveBuffer();
        Prompts::beginScript();
        server = std::make_unique<LoopbackServer>(folder);
        ASSERT_TRUE(server->started());
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
    }

    void TearDown() override
    {
        SetReadStretchMs(DefaultReadStretchMs);
        endLoopbackSession(server);
    }

    TempProgramFolder folder;
    std::unique_ptr<LoopbackServer> server;
};

TEST_F(ReplyDrainE2ETest, StopsAtTheEndOfTheReply)
{
    Reply rest;
    rest.lines = QStringList{QStringLiteral("A~"), QStringLiteral("B~"), QStringLiteral("EOF~")};
    (*server)->push(rest);
    EXPECT_TRUE(ReplyDrain::drainToEndOfReply());
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Dropped 2 late reply lines of an ended request.")));
    EXPECT_TRUE(LoggedIn);
    EXPECT_TRUE(ConnectionIsOpen());
}

// The rest of a long reply that is already buffered is dropped in stretches, with the event loop
// running between them, and the drain still stops at the reply's end.
TEST_F(ReplyDrainE2ETest, ARestAlreadyBufferedIsDroppedInStretches)
{
    SetReadStretchMs(0);
    const int lines = 2000;
    for (int i = 0; i < lines; ++i)
        ReceiveBuffer.append("|SMITH, JOHN~09-2-01234-5~1/5/2009~Civil~King~DEFENDANT~|");
    ReceiveBuffer.append("|EOF~||A LATER REPLY~|");
    QVector<qsizetype> leftAtTurns;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&leftAtTurns] { leftAtTurns << ReceiveBuffer.size(); });
    turn.start();
    const bool ended = ReplyDrain::drainToEndOfReply();
    turn.stop();
    SetReadStretchMs(DefaultReadStretchMs);
    EXPECT_TRUE(ended);
    ASSERT_GE(leftAtTurns.size(), 2);
    EXPECT_GT(leftAtTurns.constLast(), qsizetype{20});
    EXPECT_EQ(ReceiveBuffer.bytes(), QByteArray("|A LATER REPLY~|"));
    EXPECT_TRUE(
        folder.logLines().contains(QStringLiteral("Dropped %1 late reply lines of an ended request.").arg(lines)));
}

TEST_F(ReplyDrainE2ETest, AReplyThatGoesOnIsReadForAFixedTimeAndTheConnectionGivenUp)
{
    // A frame every 40 ms for 20 s: each one comes well within the silence the drain waits for.
    Reply endless;
    for (int i = 0; i < 500; ++i)
        endless.lines << QStringLiteral("SEARCHING~King County~");
    endless.chunks = {static_cast<int>(frameLine(endless.lines.first()).size())};
    endless.chunkDelayMs = 40;
    (*server)->push(endless);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ReplyDrain::drainToEndOfReply());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(ConnectionIsOpen());
    EXPECT_TRUE(ReceiveBuffer.isEmpty());
    EXPECT_FALSE(LoggedIn);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral(
        "The reply of an ended request is still arriving. Closing the connection to the Vellamor Server.")));
}

TEST_F(ReplyDrainE2ETest, SilenceForTheGraceNearTheTotalKeepsTheConnection)
{
    SetConnectionTimeScale(0.2); // a 1 s grace, a 3 s total
    // Frames 100 ms apart for about 2.5 s, then nothing: the last silence begins before the
    // total and lasts past it.
    Reply late;
    for (int i = 0; i < 25; ++i)
        late.lines << QStringLiteral("SEARCHING~King County~");
    late.chunks = {static_cast<int>(frameLine(late.lines.first()).size())};
    late.chunkDelayMs = 100;
    (*server)->push(late);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ReplyDrain::drainToEndOfReply(ReplyDrain::GraceSeconds));
    // The drain ended at a silence as long as its grace.
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_TRUE(ConnectionIsOpen());
    EXPECT_TRUE(LoggedIn);
    EXPECT_FALSE(folder.logLines().contains(ReplyDrain::abandonedText()));
}

} // namespace
