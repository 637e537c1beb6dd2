// The document reply read byte by byte: the same outcome however the reply is cut, marker texts
// inside the body kept, and every way a reply can go wrong.

#include "documents/DocumentReplyReader.h"
#include "testserver/DocumentRecords.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Each run owns a reader whose sink appends every byte it is given to body and answers true, so
// reading goes on, and whose type check refuses the type "exe" alone. body is declared before
// reader, so it already exists when the reader is built with a lambda that captures this, and it
// outlives the reader.
struct ReaderRun
{
    QByteArray body;
    DocumentReplyReader reader;

    ReaderRun()
        : reader(
              [this](const char *data, qsizetype size) {
                  body.append(data, size);
                  return true;
              },
              [](const QString &type) { return type != QLatin1String("exe"); })
    {
    }

    // Feeds the bytes in pieces of the given sizes (the last size repeats).
    void feed(const QByteArray &bytes, const QList<int> &sizes)
    {
        qsizetype at = 0;
        int i = 0;
        while (at < bytes.size()) {
            // The i-th size is used, or the last one once i runs past the list, so sizes must not
            // be empty. std::max(1, …) keeps a zero or negative size from stalling the loop, and
            // std::min cuts the final piece to what is left. Example: 10 bytes with sizes {3} go
            // in as 3, 3, 3, 1; with {9, 1, 30, 2} they go in as 9 and 1.
            const qsizetype n = std::min<qsizetype>(bytes.size() - at, std::max(1, sizes.value(i, sizes.last())));
            reader.feed(bytes.constData() + at, n);
            at += n;
            ++i;
        }
    }
};

// The body holds texts that look like frames: "|EOF~|", the pair "|EOD~||EOF~|", a Searching
// frame, "|DIAG001|" and a header with a refused type. A reader that matched frames inside the
// body would cut it short, count extra frames or refuse it.
QByteArray markerBody()
{
    // The whole literal with its NUL byte, but not the terminating one.
    static const char body[] =
        "%PDF-1.4 |EOF~| |Searching~x For Documents~| diag001 |DIAG001| |EOD~||EOF~| FILELEN=9~TYPE=exe~|"
        "\0\xff\xa6 end";
    // Building from the pointer alone would stop at the embedded NUL; the explicit size keeps
    // every byte before and after it.
    return QByteArray(body, sizeof body - 1);
}

TEST(DocumentReplyReaderTest, BodyIsExactWhateverTheChunks)
{
    const QByteArray body = markerBody();
    // The record is preceded by junk, one Searching frame and one "|DIAG001|" frame, and followed
    // by "|EOF~|trailing". Those 6 + 8 bytes are the 14 that trailingBytes() expects. The single
    // probe is the leading "|DIAG001|", not the copies inside the body.
    const QByteArray reply = QByteArray("junk before |Searching~1 For Documents~||DIAG001|") +
                             DocumentRecords::reply(body, QStringLiteral("pdf"), 2) + "|EOF~|trailing";
    // Piece sizes run from one byte up to the whole reply at once. 12 is the length of
    // "|EOD~||EOF~|", and 11 and 13 sit on either side of it. The last list mixes sizes, with 2
    // repeating.
    const QList<QList<int>> cuts = {{1}, {2}, {3}, {5}, {7}, {11}, {12}, {13}, {64}, {100000}, {9, 1, 30, 2}};
    for (const QList<int> &cut : cuts) {
        ReaderRun run;
        run.feed(reply, cut);
        // ASSERT ends the test at the first cut that fails, and the message names that cut's first
        // piece size.
        ASSERT_TRUE(run.reader.succeeded()) << cut.first();
        EXPECT_EQ(run.body, body);
        EXPECT_EQ(run.reader.length(), body.size());
        EXPECT_EQ(run.reader.type(), QStringLiteral("pdf"));
        EXPECT_EQ(run.reader.searchingFrames(), 3);
        EXPECT_EQ(run.reader.takeProbes(), 1);
        EXPECT_EQ(run.reader.trailingBytes(), 14);
    }
}

TEST(DocumentReplyReaderTest, RandomCutsOfRandomBodies)
{
    // A fixed seed makes every run draw the same bodies and cuts, so a failure repeats.
    QRandomGenerator random(16);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 2999 because the upper bound is exclusive, so the empty body is
        // drawn too; each byte then takes any value from 0 to 255.
        QByteArray body(random.bounded(0, 3000), '\0');
        for (char &c : body)
            c = static_cast<char>(random.bounded(256));
        // The record's last argument is drawn from 0 to 3.
        const QByteArray reply = DocumentRecords::reply(body, QStringLiteral("tif"), random.bounded(4));
        ReaderRun run;
        qsizetype at = 0;
        while (at < reply.size()) {
            // Pieces are 1 to 39 bytes, the last one clipped to what is left.
            const qsizetype n = std::min<qsizetype>(reply.size() - at, random.bounded(1, 40));
            run.reader.feed(reply.constData() + at, n);
            at += n;
        }
        // An empty body only has to reach Complete, while succeeded() is demanded for non-empty
        // bodies. In both cases the sink must have received exactly the body.
        if (body.isEmpty()) {
            EXPECT_EQ(run.reader.state(), DocumentReplyReader::State::Complete);
        } else {
            ASSERT_TRUE(run.reader.succeeded()) << round;
        }
        EXPECT_EQ(run.body, body);
    }
}

TEST(DocumentReplyReaderTest, EndsAndFailures)
{
    using State = DocumentReplyReader::State;
    using Failure = DocumentReplyReader::Failure;
    // Each reply is fed in 3-byte pieces, and the state and failure it stops at are compared. A
    // reply cut short waits in Body or EndFrames with no failure. Too many body bytes, a
    // non-numeric length, an empty type, a reply without a header and a frame longer than
    // MaxFrameBytes each fail. End frames in lower case still complete, and a zero length goes
    // from the header straight to the end frames.
    const struct
    {
        const char *name;
        QByteArray reply;
        State state;
        Failure failure;
    } cases[] = {
        {"header only so far", "|Searching~1 For Documents~||FILELEN=5~TYPE=pdf~|ab", State::Body, Failure::None},
        {"body done, end frames missing", "|FILELEN=2~TYPE=pdf~|ab|EOD~|", State::EndFrames, Failure::None},
        {"a longer body than declared", "|FILELEN=2~TYPE=pdf~|abc|EOD~||EOF~|", State::Failed, Failure::BadEnd},
        {"end frames in other letters", "|FILELEN=2~TYPE=pdf~|ab|eod~||eof~|", State::Complete, Failure::None},
        {"no document", "|Searching~1 Superior Court~||EOF~|", State::Failed, Failure::NoDocument},
        {"length not a number", "|FILELEN=x~TYPE=pdf~|ab|EOD~||EOF~|", State::Failed, Failure::BadHeader},
        {"no type", "|FILELEN=2~TYPE=~|ab|EOD~||EOF~|", State::Failed, Failure::BadHeader},
        {"zero length", "|FILELEN=0~TYPE=pdf~||EOD~||EOF~|", State::Complete, Failure::None},
        {"a frame that never closes", "|" + QByteArray(DocumentReplyReader::MaxFrameBytes + 1, 'x'), State::Failed,
         Failure::FrameTooLong},
    };
    for (const auto &c : cases) {
        ReaderRun run;
        run.feed(c.reply, {3});
        EXPECT_EQ(run.reader.state(), c.state) << c.name;
        EXPECT_EQ(run.reader.failure(), c.failure) << c.name;
    }
}

// The refused "exe" record is still read through its end frames to Complete. typeRefused() is set
// and succeeded() is not, none of its bytes reach the sink, and the 6 bytes of the appended
// "|EOF~|" count as trailing.
TEST(DocumentReplyReaderTest, RefusedTypeIsReadToItsEndAndNothingReachesTheSink)
{
    ReaderRun run;
    run.feed(DocumentRecords::reply("MZ program", QStringLiteral("exe")) + "|EOF~|", {4});
    EXPECT_EQ(run.reader.state(), DocumentReplyReader::State::Complete);
    EXPECT_TRUE(run.reader.typeRefused());
    EXPECT_FALSE(run.reader.succeeded());
    EXPECT_TRUE(run.body.isEmpty());
    EXPECT_EQ(run.reader.trailingBytes(), 6);
}

TEST(DocumentReplyReaderTest, SinkThatFailsEndsTheRead)
{
    // The sink answers false to the first bytes it is offered, and that alone ends the read with
    // SinkFailed.
    DocumentReplyReader reader([](const char *, qsizetype) { return false; }, {});
    reader.feed(DocumentRecords::reply("abc", QStringLiteral("pdf")));
    EXPECT_EQ(reader.failure(), DocumentReplyReader::Failure::SinkFailed);
}

// A reply that fails is read on to its end, whatever the cuts: its end is known as soon as its
// bytes are in, and "|" inside the bytes before the end frames never pairs as a frame.
TEST(DocumentReplyReaderTest, AFailedReplyIsPassedOverToItsEnd)
{
    // ended is true only where the case's bytes close with this pair after the point of failure. A
    // lone "|EOF~|" after a bad header does not count, and neither does the pair inside a body
    // that is still being passed over.
    const QByteArray fullEnd = "|EOD~||EOF~|";
    // A record of markerBody(), whose body itself contains "|EOD~||EOF~|". With its last byte
    // chopped the reply has not ended, even though that pair has already gone by inside the body.
    const QByteArray sinkReply = DocumentRecords::reply(markerBody(), QStringLiteral("pdf"));
    const struct
    {
        const char *name;
        QByteArray reply;
        bool sinkFails;
        bool ended;
    } cases[] = {
        {"bad end, end frames in the same read", "|FILELEN=2~TYPE=pdf~|abcJUNK" + fullEnd, false, true},
        {"bad end, the end begins inside the matched part", "|FILELEN=2~TYPE=pdf~|ab|EOD~||EOD~||EOF~|", false, true},
        {"bad end, no end yet", "|FILELEN=2~TYPE=pdf~|abcJUNK|EOD~|", false, false},
        {"bad header, a false end frame in the body", "|FILELEN=x~TYPE=pdf~|ab|EOF~|cd|", false, false},
        {"bad header, then the end frames", "|FILELEN=x~TYPE=pdf~|ab|EOF~|cd|" + fullEnd, false, true},
        {"sink failure, end frames inside the body", sinkReply.chopped(1), true, false},
        {"sink failure, the whole reply", sinkReply, true, true},
        {"frame too long, then the end", "|" + QByteArray(DocumentReplyReader::MaxFrameBytes + 1, 'x') + "||EOF~|",
         false, true},
        {"no document", "|Searching~1 Superior Court~||EOF~|", false, true},
    };
    for (const auto &c : cases) {
        // Piece sizes of 1, 5 and 1 << 20; the last hands every reply over in one call.
        for (const int cut : {1, 5, 1 << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(cut));
            // The sink fails or succeeds according to the case's flag, and the type check is left
            // empty.
            DocumentReplyReader reader([&c](const char *, qsizetype) { return !c.sinkFails; }, {});
            for (qsizetype at = 0; at < c.reply.size(); at += cut)
                reader.feed(c.reply.mid(at, cut));
            EXPECT_EQ(reader.state(), DocumentReplyReader::State::Failed);
            EXPECT_EQ(reader.replyEnded(), c.ended);
        }
    }
}

TEST(DocumentReplyReaderTest, OtherFramesBeforeTheHeaderAreKeptForTheLog)
{
    ReaderRun run;
    run.feed("|ERROR~Document server busy~||Searching~2 For Documents~|", {100});
    // Frames other than Searching and the header are collected for the log. takeOtherFrames()
    // hands them over and empties the list, so the second call returns none.
    EXPECT_EQ(run.reader.takeOtherFrames(), QStringList{QStringLiteral("ERROR~Document server busy~")});
    EXPECT_TRUE(run.reader.takeOtherFrames().isEmpty());
    EXPECT_EQ(run.reader.searchingFrames(), 1);
}

} // namespace

namespace {

TEST(DocumentReplyReaderTest, SearchingLimitCountsFramesWhateverTheTakes)
{
    const QByteArray reply = DocumentRecords::reply("body", QStringLiteral("pdf"), 13);
    for (const int cut : {1, 9, 100000}) {
        QByteArray body;
        DocumentReplyReader reader(
            [&body](const char *data, qsizetype size) {
                body.append(data, size);
                return true;
            },
            {}, 12);
        for (qsizetype at = 0; at < reply.size(); at += cut)
            reader.feed(reply.mid(at, cut));
        EXPECT_TRUE(reader.searchingLimitReached()) << cut;
        EXPECT_EQ(reader.state(), DocumentReplyReader::State::Complete) << cut;
        EXPECT_FALSE(reader.succeeded()) << cut;
        EXPECT_TRUE(body.isEmpty()) << cut;
    }
}

} // namespace
