// A results window reads a long reply that is already whole in the receive buffer (it piled up
// while the window was busy) in short stretches, with the event loop running between them, and
// ends with the same rows, in the same order, and the same log lines as when it reads the whole
// pile at once. Whatever runs between two stretches finds the log written up to the last frame
// read.

#include "district/frmDiscisNameResults.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/Waits.h"
#include "results/ResultsWindowCore.h"
#include "results/frmNameSearchResults.h"
#include "support/QtPrinters.h"
#include "support/TempProgramFolder.h"
#include "support/TurnMarks.h"
#include "testserver/DistrictRecords.h"
#include "testserver/NameSearchRecords.h"

#include <QFile>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString ReadLine = QStringLiteral("Current Response: --> ");

// A results window that reads a buffered reply through its own reply loop.
struct BacklogWindow
{
    const char *name;
    QStringList lines; // the reply, "EOF~" last
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget *)> read;
    std::function<QTreeWidget *(QWidget *)> list;
};

template <typename W> std::unique_ptr<QWidget> quietWindow()
{
    auto w = std::make_unique<W>();
    w->Timer1.stop();
    w->tmrBlink.stop();
    w->show();
    return w;
}

QList<BacklogWindow> windows()
{
    QStringList name = NameSearchRecords::liveRows(QStringLiteral("BACKLOG"), QStringLiteral("King"), 2500);
    name.insert(0, QStringLiteral("SEARCHING~King"));
    name.insert(1234, QStringLiteral("JUNK~ROW"));
    name.insert(2000, QStringLiteral("ERROR~The Pierce County index is unavailable"));
    name << QStringLiteral("EOF~");
    QStringList district = DistrictRecords::caseRows(QStringLiteral("BACKLOG"), QStringLiteral("M17"), true, 2500);
    district.insert(0, QStringLiteral("SEARCHING~M17"));
    district.insert(2000, QStringLiteral("ERROR~The court's index is unavailable"));
    district << QStringLiteral("EOF~");
    return {
        {"name results", name,
         [] {
             auto w = quietWindow<frmNameSearchResults>();
             static_cast<frmNameSearchResults *>(w.get())->lblState = QStringLiteral("WA");
             return w;
         },
         [](QWidget *w) { static_cast<frmNameSearchResults *>(w)->readBufferedReply(); },
         [](QWidget *w) { return static_cast<frmNameSearchResults *>(w)->listview1; }},
        {"district results", district, [] { return quietWindow<frmDiscisNameResults>(); },
         [](QWidget *w) { static_cast<frmDiscisNameResults *>(w)->readBufferedReply(); },
         [](QWidget *w) { return static_cast<frmDiscisNameResults *>(w)->listview1; }},
    };
}

struct Reading
{
    QVector<QStringList> rows;
    QStringList log;            // the reading's log lines, turn marks left out
    QVector<int> framesAtTurns; // frames read when the event loop ran
    QStringList misplacedMarks; // turns that found fewer or more frames logged than read
};

class ReadingInStretchesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetReadStretchMs(DefaultReadStretchMs);
        ClearReceiveBuffer();
    }

    // Reads the window's reply from the buffer with stretches of stretchMs; marks each turn of
    // the event loop in the log when markTurns is set.
    Reading read(const BacklogWindow &kind, double stretchMs, bool markTurns)
    {
        Reading out;
        std::unique_ptr<QWidget> w = kind.make();
        Waits::pumpFor(10);
        QByteArray wire;
        for (const QString &line : kind.lines)
            wire += '|' + Codepage::fromUnicode(line) + '|';
        const int frames = static_cast<int>(kind.lines.size());
        // The log is read from its start: a reading writes less than the size at which it
        // would move to AppInfo.bak.
        QFile::remove(folder.file(QStringLiteral("AppInfo.txt")));
        SetReadStretchMs(stretchMs);
        ClearReceiveBuffer();
        ReceiveBuffer.append(wire);
        TurnMarks turns(frames);
        if (markTurns)
            turns.start();
        kind.read(w.get());
        turns.stop();
        SetReadStretchMs(DefaultReadStretchMs);
        out.rows = ResultList::rowsOf(kind.list(w.get()));
        const QStringList log = folder.logLines();
        out.log = TurnMarks::withoutMarks(log);
        out.framesAtTurns = turns.framesAtTurns();
        out.misplacedMarks = turns.misplaced(log, QString(), ReadLine);
        return out;
    }

    TempProgramFolder folder;
};

TEST_F(ReadingInStretchesTest, ABufferedReplyIsReadInStretchesToTheSameRowsAndLogLines)
{
    for (const BacklogWindow &kind : windows()) {
        SCOPED_TRACE(kind.name);
        const Reading whole = read(kind, 1e9, false);
        const Reading stretches = read(kind, 0, true);
        const int frames = static_cast<int>(kind.lines.size());
        ASSERT_GE(stretches.framesAtTurns.size(), 2);
        EXPECT_LT(stretches.framesAtTurns.constLast(), frames);
        EXPECT_TRUE(std::is_sorted(stretches.framesAtTurns.cbegin(), stretches.framesAtTurns.cend()));
        EXPECT_EQ(stretches.misplacedMarks, QStringList());
        EXPECT_GE(whole.rows.size(), frames - 4);
        EXPECT_EQ(whole.log.filter(ReadLine).size(), frames); // every frame read is logged
        EXPECT_EQ(stretches.rows, whole.rows);
        EXPECT_EQ(stretches.log, whole.log);
    }
}

} // namespace
