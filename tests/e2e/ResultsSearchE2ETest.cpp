// Name results windows against the test server: the request frames, the turns of several
// windows, every way a search ends with its status and log texts, stopping, paging and what
// the window leaves behind (queue, flags, receive buffer).

#include "PiledUpReply.h"
#include "ResultsE2EFixture.h"

#include "core/Log.h"
#include "support/LogText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>

#include <atomic>
#include <stdexcept>

namespace {

using namespace results_e2e;

using ResultsSearchE2ETest = ResultsE2ETest;

// A live search of King County whose reply has the given number of rows.
ScriptRule bulkSearch(int rows)
{
    // The reply's lines are built by NameSearchRecords::reply from the same prefix the window will
    // send. Tests can then read the expected rows straight from rule.reply.lines instead of asking
    // the server.
    ScriptRule rule;
    rule.prefix = waLine(QStringLiteral("BULK%1").arg(rows), QStringLiteral("King"));
    rule.reply.lines = NameSearchRecords::reply(rule.prefix);
    return rule;
}

// Sets how long the reading of a reply that is here may go on before it pauses, for one test.
struct StretchBack
{
    // Setting the stretch in the constructor and restoring DefaultReadStretchMs in the destructor
    // keeps the default for later tests, even when an ASSERT returns from the test early.
    explicit StretchBack(double ms) { SetReadStretchMs(ms); }
    ~StretchBack() { SetReadStretchMs(DefaultReadStretchMs); }
};

// Two live lines are given to one window, and the server must see the second only after the first
// reply's end line has been read and logged.
TEST_F(ResultsSearchE2ETest, LiveSearchSendsEachLineAfterThePreviousReplyEnded)
{
    frmNameSearchResults *w = open({waLine(QStringLiteral("SMITH"), QStringLiteral("King")),
                                    waLine(QStringLiteral("SMITH"), QStringLiteral("Pierce"))});
    // runToEnd reports whether the window finished, so a search that hangs stops the test here
    // instead of failing every later check.
    ASSERT_TRUE(runToEnd(w));
    // The exact list, in order, shows that no line was sent twice, that none was skipped, and that
    // no stop frame went out.
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{waLine(QStringLiteral("SMITH"), QStringLiteral("King")),
                                                        waLine(QStringLiteral("SMITH"), QStringLiteral("Pierce"))}));
    // The count covers both replies together, so rows from the first request are kept when the
    // second request starts.
    EXPECT_EQ(w->rowCount(), 6);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: 6 Cases Retrieved."));
    EXPECT_EQ(colourOf(w->lblStatus), Blue);
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Search Completed Successfully. Double-Click on any Case to Retrieve Details."));
    EXPECT_EQ(w->Label3->text(), QString());
    EXPECT_FALSE(w->cmdStopSearching->isEnabled());
    // The title names Pierce, the county of the last line sent, not the first.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SMITH, JOHN in Pierce County, Washington Superior Courts"));
    // This is the shared check of what a finished window leaves behind.
    expectTurnGivenBack(w);

    const QString first = waLine(QStringLiteral("SMITH"), QStringLiteral("King"));
    const QString second = waLine(QStringLiteral("SMITH"), QStringLiteral("Pierce"));
    // logFrom starts the list at the first request's SendReq line, so index 0 is that line and
    // index 1 is the first line of its reply.
    const QStringList log = logFrom(QStringLiteral("SendReq: ") + first);
    const qsizetype endOfFirst = log.indexOf(QStringLiteral("All Responses Received For Request: ") + first);
    const qsizetype sendSecond = log.indexOf(QStringLiteral("SendReq: ") + second);
    // indexOf gives -1 when the line is missing, and a value above 0 also keeps the endOfFirst - 1
    // lookup below in range.
    ASSERT_GT(endOfFirst, 0);
    // The end-of-reply line must come straight after the logged EOF, and the next request must be
    // announced straight after it. This is the order of steps a turn must keep.
    EXPECT_EQ(log.at(endOfFirst - 1), QStringLiteral("Current Response: --> EOF~"));
    EXPECT_EQ(log.at(endOfFirst + 1), QStringLiteral("Starting Next Request: ") + second);
    EXPECT_GT(sendSecond, endOfFirst);
    EXPECT_EQ(log.at(1), QStringLiteral("Current Response: --> SEARCHING~King"));
    EXPECT_TRUE(log.at(2).startsWith(QStringLiteral("Current Response: --> SMITH, JOHN~")));
    EXPECT_TRUE(log.at(3).startsWith(QStringLiteral("Sent response to caller: SMITH, JOHN~")));
    // The last line of the whole log is the normal exit, so nothing was logged after the loop
    // returned.
    EXPECT_EQ(log.constLast(), QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
}

// The end of a reply cancels the refresh of the list and its count that waits for more rows:
// left waiting, it would write the count back after the end has emptied the label. The test
// holds the refresh waiting while the reply ends, and fires whatever still waits afterwards.
TEST_F(ResultsSearchE2ETest, TheRowCountStaysEmptyAfterALongReplyEndsNormally)
{
    // The rows come from the script, but the end is pushed by hand below, once every row has been
    // read.
    const QString request = waLine(QStringLiteral("LATE"), QStringLiteral("King"));
    ScriptRule rule;
    rule.prefix = request;
    rule.reply.lines = NameSearchRecords::liveRows(QStringLiteral("LATE"), QStringLiteral("King"), 303);
    (*server)->script().add(rule);
    frmNameSearchResults *w = open({request});
    // rowRefresh hands back the window's own timer by reference, so the test can restart it and
    // check whether the reply's end cancelled it.
    QTimer &refresh = w->rowRefresh();
    bool endSent = false;
    // Every row is read and the loop waits for the rest of the reply: the refresh waits too, for
    // as long as the test wants, and the reply's end comes.
    when([w] { return w->loopRunning() && w->rowCount() == 303; },
         [&] {
             // A one-minute interval keeps the refresh from firing on its own during the test.
             // Only the reply's end can make it inactive.
             refresh.start(60 * 1000);
             // The end is sent only now, while the refresh is held waiting, so it reaches the
             // window with a refresh still pending.
             Reply end;
             end.lines = QStringList{QStringLiteral("EOF~")};
             (*server)->push(end);
             endSent = true;
         });
    ASSERT_TRUE(runToEnd(w));
    ASSERT_TRUE(endSent);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: 303 Cases Retrieved."));
    EXPECT_EQ(w->Label3->text(), QString());
    // The end of the reply must have stopped the pending refresh.
    EXPECT_FALSE(refresh.isActive());
    // If it was not stopped, firing it at once shows in the next check what a late refresh would
    // do to the emptied label.
    if (refresh.isActive())
        refresh.start(0);
    // The pump gives a refresh fired just above time to run before the label is read again.
    Waits::pumpFor(300);
    EXPECT_EQ(w->Label3->text(), QString());
}

// A long reply's rows go into the list a few thousand at a time while the view lays the list
// out only now and then. A row picked while rows still come stays picked, and once the search
// has ended the view shows every row, in the reply's order, down to the last.
TEST_F(ResultsSearchE2ETest, ALongReplyShowsEveryRowAndKeepsTheRowPickedWhileItCame)
{
    // This makes 12305 rows: three full blocks of 4096 and 17 more. The indices checked below
    // straddle the first 4096 boundary and reach the very last row.
    const int rows = 3 * 4096 + 17;
    const QString line = waLine(QStringLiteral("BULK%1").arg(rows), QStringLiteral("King"));
    ScriptRule slowly;
    slowly.prefix = line;
    // The handler builds the reply from the request text. Sending it in 64 KiB pieces 20 ms apart
    // spreads it over many reads, so rows keep arriving while the test picks one.
    slowly.reply.handler = [](const QString &request) { return NameSearchRecords::reply(request); };
    slowly.reply.chunks = {64 * 1024};
    slowly.reply.chunkDelayMs = 20;
    (*server)->script().add(slowly);
    frmNameSearchResults *w = open({line});
    // The window must be shown: visualItemRect only gives a valid rectangle for rows the view has
    // actually laid out.
    w->show();
    QTreeWidget *list = w->listview1;
    QString picked;
    // Once the list shows rows and more have gone in behind them.
    when(
        [w, list] {
            // The condition holds once at least 4096 rows are in the list and the first of them
            // has been laid out, while the loop is still reading more.
            return w->loopRunning() && list->topLevelItemCount() >= 4096 &&
                   list->visualItemRect(list->topLevelItem(0)).isValid();
        },
        [&] {
            // Row 10 is picked while rows are still being added. Its column-1 text is kept so the
            // end of the test can confirm the same row stayed picked.
            list->setCurrentItem(list->topLevelItem(10));
            picked = list->currentItem()->text(1);
        });
    ASSERT_TRUE(runToEnd(w));
    // A short pump lets any layout still queued after the loop's end run before the view is
    // inspected.
    Waits::pumpFor(50);
    ASSERT_FALSE(picked.isEmpty());
    ASSERT_EQ(list->topLevelItemCount(), rows);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(10));
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(10)});
    EXPECT_EQ(picked, list->topLevelItem(10)->text(1));
    // mid(1, rows) skips the reply's first line and takes exactly the data rows, leaving out the
    // end line.
    const QStringList sent = NameSearchRecords::reply(line).mid(1, rows); // after "SEARCHING~"
    // Field 1 of each sent line, split on '~', must match column 1 of the list row at the same
    // index, so rows kept the reply's order across block boundaries.
    for (const int i : {0, 4095, 4096, rows - 1})
        EXPECT_EQ(list->topLevelItem(i)->text(1), sent.at(i).section(QLatin1Char('~'), 1, 1)) << i;
    // The view has laid out every row: a layout now changes nothing it shows.
    const int shownRange = list->verticalScrollBar()->maximum();
    // Forcing a full layout must leave the scroll range as it was. A range that grows would mean
    // rows had not yet been laid out.
    list->doItemsLayout();
    EXPECT_EQ(list->verticalScrollBar()->maximum(), shownRange);
    list->scrollToBottom();
    // After scrolling to the bottom, the last row has a valid rectangle, and hit-testing its
    // centre returns that same row, so it is really shown.
    const QRect last = list->visualItemRect(list->topLevelItem(rows - 1));
    ASSERT_TRUE(last.isValid());
    EXPECT_EQ(list->itemAt(last.center()), list->topLevelItem(rows - 1));
}

// A reply that piled up whole before the window came to read it is read in stretches: the
// event loop runs while its rows are still buffered, each turn finds the log written up to the
// last line read, and the search ends as ever, with every row in the reply's order.
TEST_F(ResultsSearchE2ETest, AReplyThatPiledUpIsReadInStretches)
{
    // With a zero stretch the reading pauses as soon as it can, which forces a reply that is
    // already fully here to be read over several turns of the event loop.
    const StretchBack stretchBack(0);
    const int rows = 3000;
    const ScriptRule rule = bulkSearch(rows);
    const QString &line = rule.prefix;
    // PiledUpReply lets the whole reply pile up before the window reads it. piledUp() later
    // confirms that this really happened.
    PiledUpReply pile(server->server(), rule);
    frmNameSearchResults *w = open({line});
    w->show();
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(pile.piledUp());
    // At least two recorded turns show that the reading of the reply was split.
    ASSERT_GE(pile.turns.framesAtTurns().size(), 2);
    // The count at the last recorded turn is below the total frames, so a turn of the event loop
    // came while lines were still buffered.
    EXPECT_LT(pile.turns.framesAtTurns().constLast(), pile.turns.frames());
    const QStringList log = folder.logLines();
    // misplaced returns the log lines that are out of step with the turns. An empty list means
    // each turn found the log written up to the last line read.
    EXPECT_EQ(pile.turns.misplaced(log, QStringLiteral("SendReq: ") + line, QStringLiteral("Current Response: --> ")),
              QStringList());
    EXPECT_EQ(log.constLast(), QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: %1 Cases Retrieved.").arg(rows));
    // This drops the reply's first line and its end, leaving the data rows in the order they were
    // sent.
    const QStringList sent = rule.reply.lines.mid(1, rows); // after "SEARCHING~"
    ASSERT_EQ(w->listview1->topLevelItemCount(), rows);
    for (const int i : {0, 1, rows / 2, rows - 1})
        EXPECT_EQ(w->listview1->topLevelItem(i)->text(1), sent.at(i).section(QLatin1Char('~'), 1, 1)) << i;
}

// Malformed rows among the rows of a reply read across many changes of the second (a log clock
// that moves on a second every time it is read): each malformed row's line follows the line of
// the row, and no line's time stamp is earlier than the stamp of a line before it.
TEST_F(ResultsSearchE2ETest, LogLinesOfAReplyKeepTheirOrderAndTheirStampsNeverStepBack)
{
    // The clock is static because the lambda given to SetLogClock captures nothing. It is atomic
    // because the clock may be read from more than one thread.
    static std::atomic<qint64> clockMs{0};
    clockMs = QDateTime(QDate(2026, 1, 15), QTime(12, 0)).toMSecsSinceEpoch();
    // Each read returns the previous value and moves the clock on 1000 ms, so every log line falls
    // in a later second than the one before it.
    SetLogClock([] { return clockMs.fetch_add(1000); });
    // The destructor restores the default clock even when an ASSERT leaves the test early.
    struct ClockBack
    {
        ~ClockBack() { SetLogClock(nullptr); }
    } clockBack;

    const QString request = waLine(QStringLiteral("MALFORMEDROWS"), QStringLiteral("King"));
    ScriptRule rule;
    rule.prefix = request;
    rule.reply.lines = QStringList{QStringLiteral("SEARCHING~")};
    QStringList malformed;
    // There are 300 good rows, and a malformed row follows every third one, giving 100 malformed
    // rows. Only the 300 good rows may become list rows.
    for (int i = 1; i <= 300; ++i) {
        rule.reply.lines
            << QStringLiteral("DOE, JOHN~09-2-%1-1~King~Civil~CV~Open~DEF~3/4/2009~").arg(i, 5, 10, QLatin1Char('0'));
        if (i % 3 == 0) {
            malformed << QStringLiteral("BROKEN ROW %1~09-2-1~").arg(i);
            rule.reply.lines << malformed.constLast();
        }
    }
    rule.reply.lines << QStringLiteral("EOF~");
    // The whole reply piles up first, so many of its lines are read within one stretch while the
    // clock keeps moving on.
    PiledUpReply pile(server->server(), rule);
    frmNameSearchResults *w = open({request});
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(pile.piledUp());
    EXPECT_EQ(w->rowCount(), 300);

    const QStringList log = logFrom(QStringLiteral("SendReq: ") + request);
    // Each skipped row's log line must sit directly after the logged line of that same row, so no
    // line from a later read came between them.
    for (const QString &row : std::as_const(malformed)) {
        const qsizetype at = log.indexOf(QStringLiteral("Malformed Result Row Skipped: ") + row);
        // A value above 0 also keeps the at - 1 lookup in range.
        ASSERT_GT(at, 0) << row.toStdString();
        EXPECT_EQ(log.at(at - 1), QStringLiteral("Current Response: --> ") + row);
    }
    // The stamps of the raw log, from the request on.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The pattern captures the trailing US-style stamp after " -- ", for example "1/15/2026
    // 12:00:05 PM".
    static const QRegularExpression stamp(
        QStringLiteral(" -- (\\d{1,2}/\\d{1,2}/\\d{4} \\d{1,2}:\\d{2}:\\d{2} [AP]M)$"));
    // The raw file is read rather than logLines, because the stamps are part of each line as
    // written. It is decoded with Codepage and split on CRLF.
    const QStringList raw = Codepage::toUnicode(folder.read(QStringLiteral("AppInfo.txt")))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // This finds the first raw line written for this request, so lines logged earlier by the
    // window do not count.
    qsizetype first = -1;
    // The loop stops as soon as a match has set first to an index of 0 or more.
    for (qsizetype i = 0; i < raw.size() && first < 0; ++i)
        first = raw.at(i).startsWith(QStringLiteral("SendReq: ") + request) ? i : -1;
    ASSERT_GE(first, 0);
    QDateTime previous;
    int checked = 0;
    for (qsizetype i = first; i < raw.size(); ++i) {
        const QRegularExpressionMatch m = stamp.match(raw.at(i));
        // Every line from the request on must carry a stamp, so a line without one fails the test
        // instead of being skipped.
        ASSERT_TRUE(m.hasMatch()) << raw.at(i).toStdString();
        const QDateTime when = us.toDateTime(m.captured(1), QStringLiteral("M/d/yyyy h:mm:ss AP"));
        ASSERT_TRUE(when.isValid()) << raw.at(i).toStdString();
        // Equal stamps are allowed. Only a step back in time fails the check.
        if (previous.isValid())
            EXPECT_LE(previous, when) << "line " << i - first << ": " << raw.at(i).toStdString();
        previous = when;
        ++checked;
    }
    // Requiring more than 700 checked lines ensures the walk covered the bulk of the reply's
    // lines, not just a few.
    EXPECT_GT(checked, 700);
}

// A failure in the middle of a reply's reading (the log's clock fails once, while the reply's
// first row has been read and its end is still buffered): the lines read before it go out
// before the failure's line, and the search ends as after a lost connection.
TEST_F(ResultsSearchE2ETest, AFailureWhileReadingIsLoggedAfterTheLinesReadBeforeIt)
{
    // No pause in the reading of the reply once it is here: every line read is still held.
    const StretchBack stretchBack(1000000);
    // This restores the default log clock on leaving the test, including an early ASSERT return.
    struct ClockBack
    {
        ~ClockBack() { SetLogClock(nullptr); }
    } clockBack;
    const ScriptRule rule = bulkSearch(3000);
    const QString &request = rule.prefix;
    // This is static so the captureless clock lambda can see it. It is compared in the same
    // bar-wrapped form as the end check below.
    static QByteArray firstRow;
    firstRow = '|' + Codepage::fromUnicode(rule.reply.lines.at(1)) + '|';
    static bool failed = false;
    // The reset is needed because a static keeps its value from any earlier run of this test.
    failed = false;
    SetLogClock([] {
        const QByteArray buffered = ReceiveBuffer.bytes();
        // The clock fails only once, only on the main thread, and only when the first row has
        // already left the buffer while the end line is still in it, which puts the failure in the
        // middle of the reading.
        if (!failed && QThread::currentThread() == QCoreApplication::instance()->thread() &&
            !buffered.contains(firstRow) && buffered.contains("|EOF~|")) {
            failed = true;
            // Throwing from the log clock makes the failure happen inside a log call of the
            // reading loop.
            throw std::runtime_error("clock failed");
        }
        return QDateTime::currentMSecsSinceEpoch();
    });
    PiledUpReply pile(server->server(), rule);
    frmNameSearchResults *w = open({request});
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(failed);
    // The failure ends the search with the same status as a lost connection.
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped - Court Connection Lost!"));
    expectTurnGivenBack(w);

    const QStringList log = logFrom(QStringLiteral("SendReq: ") + request);
    const qsizetype failure = log.indexOf(QStringLiteral("The name search request loop failed unexpectedly."));
    // A value above 1 guarantees there is a reply line between the request and the failure line.
    ASSERT_GT(failure, 1);
    // The reply's first line was logged before the failure.
    EXPECT_EQ(log.at(1), QStringLiteral("Current Response: --> ") + rule.reply.lines.at(0));
    EXPECT_TRUE(log.at(failure - 1).startsWith(QStringLiteral("Current Response: --> ")) ||
                log.at(failure - 1).startsWith(QStringLiteral("Sent response to caller: ")))
        << log.at(failure - 1).toStdString();
    // No reply line may be logged after the failure line, so every line read before it went out
    // first.
    EXPECT_FALSE(log.mid(failure + 1).join(QLatin1Char('\n')).contains(QStringLiteral("Current Response: --> ")));
    EXPECT_TRUE(log.mid(failure).contains(
        QStringLiteral("SEARCH FAILED - COURT CONNECTION LOST - from ProcessSearchReqeusts.")));
}

// Each search line sent to the server must carry the client code given to the window.
TEST_F(ResultsSearchE2ETest, ClientCodeTagGoesIntoEverySearchLine)
{
    frmNameSearchResults *w = open({waLine(QStringLiteral("SMITH"), QStringLiteral("King")),
                                    waLine(QStringLiteral("SMITH"), QStringLiteral("Pierce"))},
                                   QStringLiteral("WA"), 0, QStringLiteral("ACME-7"));
    ASSERT_TRUE(runToEnd(w));
    QString tagged1 = waLine(QStringLiteral("SMITH"), QStringLiteral("King"));
    // The tag goes in just before the last character of the line.
    tagged1.insert(tagged1.size() - 1, QStringLiteral("^^CAC:ACME-7^^"));
    QString tagged2 = waLine(QStringLiteral("SMITH"), QStringLiteral("Pierce"));
    tagged2.insert(tagged2.size() - 1, QStringLiteral("^^CAC:ACME-7^^"));
    // The same tag is in both frames, sent in the order given.
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{tagged1, tagged2}));
    EXPECT_EQ(w->rowCount(), 6);
}

// Two windows share one queue. The second sends nothing until the first has finished.
TEST_F(ResultsSearchE2ETest, TwoWindowsTakeTurnsInQueueOrder)
{
    frmNameSearchResults *a = open({waLine(QStringLiteral("SLOW"), QStringLiteral("King"))});
    frmNameSearchResults *b = open({waLine(QStringLiteral("JONES"), QStringLiteral("Spokane"))});
    // While the first searches, the second waits with the slower blink and sends nothing.
    bool seen = false;
    // The action runs only once the first window is searching, the second blinks at 900 ms, and
    // one frame has reached the server.
    when([this, a,
          b] { return a->IsSearching && b->tmrBlink.interval() == 900 && !(*server)->receivedFrames().isEmpty(); },
         [&] {
             seen = true;
             EXPECT_FALSE(b->IsSearching);
             // The queue holds both keys in the order the windows were opened, with the searching
             // window first.
             EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{a->txtMasterKey, b->txtMasterKey}));
             EXPECT_EQ((*server)->receivedFrames().size(), 1);
         });
    ASSERT_TRUE(runToEnd(a));
    EXPECT_TRUE(seen);
    ASSERT_TRUE(runToEnd(b));
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{waLine(QStringLiteral("SLOW"), QStringLiteral("King")),
                                                        waLine(QStringLiteral("JONES"), QStringLiteral("Spokane"))}));
    // Each window keeps its own rows: 60 for the first and 3 for the second.
    EXPECT_EQ(a->rowCount(), 60);
    EXPECT_EQ(b->rowCount(), 3);
    const QStringList log = folder.logLines();
    // The first window's normal exit is logged before the second window's request is sent.
    EXPECT_LT(log.indexOf(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts.")),
              log.indexOf(QStringLiteral("SendReq: ") + waLine(QStringLiteral("JONES"), QStringLiteral("Spokane"))));
    // Both keys have left the queue once both searches have ended.
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
}

// One row of the exit table follows. index is the third argument of open, with 0 for a live line
// and 1 for an index line. frames is how many lines the server must get, and rows is how many rows
// the list must hold.
struct ExitCase
{
    const char *name;
    QStringList lines;
    int index;
    int frames;
    const char *status;
    QColor statusColour;
    const char *searchStatus;
    const char *label3;
    const char *logLine;
    int rows;
};

TEST_F(ResultsSearchE2ETest, EveryExitShowsItsTexts)
{
    const QString king(QStringLiteral("King"));
    const QString pierce(QStringLiteral("Pierce"));
    // In the names-limit and result-limit cases frames is 1 although two lines are given: the
    // search ends after the first reply, so the second line is never sent.
    const ExitCase cases[] = {
        {"incomplete",
         {waLine("SMITH", king), waLine("FAULTY", pierce)},
         0,
         2,
         "Search Incomplete!",
         Red,
         "Search Incomplete. Some Results May Not Have Been Retrieved. Please Retry Search.",
         "Retrieved: 5",
         "SEARCH Incomplete from ProcessSearchReqeusts.",
         5},
        {"names limit",
         {waLine("MANYHITS", king), waLine("SMITH", pierce)},
         0,
         1,
         "Search Complete: 2 Cases Retrieved.",
         Blue,
         "The Max. Number of Names were retrieved. More cases exist. Please refine search criteria.",
         "Max. Names Found!",
         "NORMAL EXIT - from ProcessSearchReqeusts.",
         2},
        {"result limit",
         {waLine("TOOMANY", king), waLine("SMITH", pierce)},
         0,
         1,
         "Search Stopped - Max Results Reached: 2 Cases Retrieved.",
         Blue,
         "Search Stopped on King Cty. Refine Search and Try Again.",
         "",
         "NORMAL EXIT - Max Names Error Message in ProcessSearchReqeusts().",
         3},
        {"time-out",
         {waLine("SILENT", king)},
         0,
         1,
         "Search Stopped - Court Connection Lost!",
         Red,
         "Search Stopped. Court Connection Lost. Please Close Form and Retry",
         "Retrieved: 0",
         "SEARCH FAILED - COURT CONNECTION LOST - from ProcessSearchReqeusts.",
         0},
        {"index role error",
         {indexLine("ROLETEST")},
         1,
         1,
         "Error - Invalid Role Assignment!",
         Blue,
         "Error. Invalid Role! Enter a Valid Role and Retry the Search.",
         "Retrieved: 0",
         "Error or Warning Message Received During Index Search: ",
         0},
        {"index name warning",
         {indexLine("FIRSTNAME")},
         1,
         1,
         "Warning - Too Many Results For First Name!",
         Blue,
         "Too Many Results for First Name! Enter a More Specific Name and Retry the Search.",
         "Retrieved: 0",
         "Error or Warning Message Received During Index Search: ",
         0},
        {"data that holds EOF~",
         {waLine("EOFNAMES", king)},
         0,
         1,
         "Search Complete: 2 Cases Retrieved.",
         Blue,
         "Search Completed Successfully. Double-Click on any Case to Retrieve Details.",
         "",
         "NORMAL EXIT - from ProcessSearchReqeusts.",
         2},
        {"malformed row",
         {waLine("MALFORMED", king)},
         0,
         1,
         "Search Complete: 2 Cases Retrieved.",
         Blue,
         "Search Completed Successfully. Double-Click on any Case to Retrieve Details.",
         "",
         "NORMAL EXIT - from ProcessSearchReqeusts.",
         2},
    };
    // All cases share one fixture and one log, so the frame count is cleared per case while the
    // log keeps growing.
    for (const ExitCase &c : cases) {
        SCOPED_TRACE(c.name);
        (*server)->clearReceived();
        // The country code is fixed at WA, and only the line kind varies between cases.
        frmNameSearchResults *w = open(c.lines, QStringLiteral("WA"), c.index);
        ASSERT_TRUE(runToEnd(w));
        EXPECT_EQ((*server)->receivedFrames().size(), c.frames);
        EXPECT_EQ(w->lblStatus->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(colourOf(w->lblStatus), c.statusColour);
        EXPECT_EQ(w->lblSearchStatus->text(), QString::fromUtf8(c.searchStatus));
        EXPECT_EQ(w->Label3->text(), QString::fromUtf8(c.label3));
        EXPECT_EQ(w->rowCount(), c.rows);
        // The check only tests that the line is present, because the log also holds the lines of
        // earlier cases.
        EXPECT_TRUE(folder.logLines().contains(QString::fromUtf8(c.logLine)));
        expectTurnGivenBack(w);
        // Nothing of the reply is left for the next window.
        Waits::pumpFor(30);
        // The pump gives any late bytes of the reply time to arrive. The buffer must then be
        // empty, so no data leaks into the next window's search.
        EXPECT_TRUE(ReceiveBuffer.isEmpty());
    }
    // These lines belong to individual cases: the time-out, the index error, and the malformed
    // row. They are checked once over the log of all cases.
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error Response Received in Task Processor..")));
    EXPECT_TRUE(log.contains(QStringLiteral("Malformed Result Row Skipped: BROKEN ROW~09-2-1~")));
}

TEST_F(ResultsSearchE2ETest, ControlCharactersOfAMalformedRowGoIntoTheLogAsQuestionMarks)
{
    // This request gets one good row, one bad row, and the end.
    const QString request = waLine(QStringLiteral("CONTROLS"), QStringLiteral("King"));
    const QString row = QStringLiteral("DOE, JOHN~09-2-00001-1~King~Civil~CV~Open~DEF~3/4/2009~");
    const QString bad = QStringLiteral("BAD") + QChar(0) + QStringLiteral("ROW") + QChar(0x81) + QChar(0x01) +
                        QStringLiteral("\tEND\r");
    (*server)->script().add(request, {row, bad, QStringLiteral("EOF~")});
    frmNameSearchResults *w = open({request});
    ASSERT_TRUE(runToEnd(w));
    // Only the good row becomes a list row.
    EXPECT_EQ(w->rowCount(), 1);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Malformed Result Row Skipped: BAD?ROW???END?")));
    // The raw file, not just the decoded lines, must hold only text.
    EXPECT_TRUE(logHoldsOnlyText(folder.read(QStringLiteral("AppInfo.txt"))));
}

TEST_F(ResultsSearchE2ETest, ResultLimitNoticeRowAndWindowStaysUsable)
{
    // This is the result-limit reply. Its notice comes as a row after the results.
    frmNameSearchResults *w = open({waLine(QStringLiteral("TOOMANY"), QStringLiteral("King"))});
    ASSERT_TRUE(runToEnd(w));
    const QVector<QStringList> rows = w->rows();
    // There are two results plus the notice row, which counts as a row but not as a case
    // retrieved.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.constLast(),
              (QStringList{"**Warning**", "**Warning**", "**Warning**",
                           "Too many results. Refine criteria and search again.", "King Cty", "**Warning**"}));
    // The rest of the reply (a row after the notice and its end) was read off before the turn ended.
    frmNameSearchResults *next = open({waLine(QStringLiteral("JONES"), QStringLiteral("Pierce"))});
    // A new window gets exactly its own three JONES rows. This shows the earlier reply's leftovers
    // were read off and not taken as this reply.
    ASSERT_TRUE(runToEnd(next));
    EXPECT_EQ(next->rowCount(), 3);
    EXPECT_TRUE(next->rows().constFirst().constFirst().startsWith(QStringLiteral("JONES")));
}

TEST_F(ResultsSearchE2ETest, LostConnectionEndsTheSearch)
{
    // The prefix is built from Sep by hand, and the reply is cut after 150 bytes, before its five
    // rows and end are all sent.
    ScriptRule drop;
    drop.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("DROPPED") + Sep;
    drop.reply.lines = NameSearchRecords::liveRows(QStringLiteral("DROPPED"), QStringLiteral("King"), 5);
    drop.reply.dropAfterBytes = 150;
    (*server)->script().add(drop);
    frmNameSearchResults *w = open({waLine(QStringLiteral("DROPPED"), QStringLiteral("King"))});
    ASSERT_TRUE(runToEnd(w));
    // A cut connection ends the search as lost and marks it incomplete.
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped - Court Connection Lost!"));
    EXPECT_TRUE(w->SearchIncomplete);
    // At least one row arrived before the cut and is kept.
    EXPECT_GE(w->rowCount(), 1);
    expectTurnGivenBack(w);
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Connection Lost While Waiting for Response. Exiting Process ReadResponse()")));
}

// An index search gets its first 500 of 1234 results, then pages twice by the next-page button.
TEST_F(ResultsSearchE2ETest, IndexSearchPagesThroughAllResults)
{
    frmNameSearchResults *w = open({indexLine(QStringLiteral("DOE"))}, QStringLiteral("WA"), 1);
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ(w->kind(), ResultKind::Index);
    // Only the first page's 500 rows are read.
    EXPECT_EQ(w->rowCount(), 500);
    // Button 4 is the next-page button and button 6 is the one shown when paging has ended.
    EXPECT_EQ(w->cmdSearchResults[4]->text(), QStringLiteral("Get Next 500 Cases"));
    EXPECT_TRUE(w->cmdSearchResults[4]->isVisibleTo(w));
    EXPECT_FALSE(w->cmdSearchResults[6]->isVisibleTo(w));
    // There are 1234 results in all, minus the 500 read, which leaves 734.
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Complete - 734 More Results Available"));
    EXPECT_EQ(w->lblSearchStatus->text(), QStringLiteral("734 more results are available for retrieval."));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Retrieved: 500"));
    // The queue now holds only the rewritten request for the next page, rows 501 to 1000.
    EXPECT_EQ(w->lboxQueue,
              (QStringList{QStringLiteral("INDEX~SEARCH~DOE~JANE~~~King,Pierce,~Civil,~1970~2026~LL=501~UL=1000~")}));
    expectTurnGivenBack(w);

    w->cmdSearchResults[4]->click();
    // The button is disabled at once, so a second click cannot queue the same page twice.
    EXPECT_FALSE(w->cmdSearchResults[4]->isEnabled());
    // The wait is until the rows reach 1000 and the window has finished its turn.
    ASSERT_TRUE(Waits::waitUntil([w] { return w->rowCount() == 1000 && finished(w); }, 8000));
    // Of the 734, this page took 500, leaving 234 for the last page.
    EXPECT_EQ(w->cmdSearchResults[4]->text(), QStringLiteral("Get Next 234 Cases"));
    EXPECT_EQ(w->lboxQueue.constFirst(),
              QStringLiteral("INDEX~SEARCH~DOE~JANE~~~King,Pierce,~Civil,~1970~2026~LL=1001~UL=1234~"));

    // The last click asks for rows 1001 to 1234.
    w->cmdSearchResults[4]->click();
    ASSERT_TRUE(Waits::waitUntil([w] { return w->rowCount() == 1234 && finished(w); }, 8000));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: 1234 Cases Retrieved."));
    EXPECT_FALSE(w->cmdSearchResults[4]->isVisibleTo(w));
    EXPECT_TRUE(w->cmdSearchResults[6]->isVisibleTo(w));
    // The server got the first line and the two rewritten lines, each once and in order.
    EXPECT_EQ((*server)->receivedFrames(),
              (QStringList{indexLine(QStringLiteral("DOE")),
                           QStringLiteral("INDEX~SEARCH~DOE~JANE~~~King,Pierce,~Civil,~1970~2026~LL=501~UL=1000~"),
                           QStringLiteral("INDEX~SEARCH~DOE~JANE~~~King,Pierce,~Civil,~1970~2026~LL=1001~UL=1234~")}));
    // The row at index 1233, the 1234th, is the last row of the last page.
    EXPECT_EQ(w->rows().at(1233).at(1), QStringLiteral("07-2-25334-9"));
}

TEST_F(ResultsSearchE2ETest, IndexWarningCountsOutOfRangeGiveNoNextPage)
{
    // This table holds one warning reply per row, with the result it must give.
    struct Case
    {
        const char *counts; // fields 2 and 3 of the warning
        const char *caption;
        const char *limits; // the rewritten request's end; empty when paging stops
    };
    // As traced by the paged cases, the first field is the position reached and the second the
    // count left. "500~120" gives LL=501, UL=620 and "Next 120". "32267~9000" gives LL=32268, with
    // UL held at 32767 and "Next 500". The other rows must stop paging.
    const Case cases[] = {
        {"500~9223372036854775807", "", ""},
        {"500~-3", "", ""},
        {"500~0", "", ""},
        {"-9~500", "", ""},
        {"32700~500", "", ""},
        {"500~120", "Get Next 120 Cases", "LL=501~UL=620~"},
        {"32267~9000", "Get Next 500 Cases", "LL=32268~UL=32767~"},
    };
    // A single data row goes before the warning in each reply.
    const QString row = QStringLiteral("ODD, JANE~70-2-00001-1~1/5/2009~CIV~WA Superior Ct King County~PLAINTIFF~"
                                       "ODD V ACME CO~1/6/2009~");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.counts);
        (*server)->script().clear();
        (*server)->script().add(indexLine(QStringLiteral("ODD")),
                                {QStringLiteral("SEARCHING"), row,
                                 QStringLiteral("WARNING~Reached Search Limit~%1~").arg(QLatin1String(c.counts)),
                                 QStringLiteral("EOF~")});
        // The index line of each case is opened with kind 1.
        frmNameSearchResults *w = open({indexLine(QStringLiteral("ODD"))}, QStringLiteral("WA"), 1);
        ASSERT_TRUE(runToEnd(w));
        EXPECT_EQ(w->rowCount(), 1);
        expectTurnGivenBack(w);
        // An empty limits string marks a case where paging must stop.
        const bool paged = *c.limits != 0;
        EXPECT_EQ(w->cmdSearchResults[4]->isVisibleTo(w), paged);
        EXPECT_EQ(w->cmdSearchResults[6]->isVisibleTo(w), !paged);
        if (paged) {
            EXPECT_EQ(w->cmdSearchResults[4]->text(), QString::fromUtf8(c.caption));
            // The rewritten request ends with the new lower and upper limits.
            EXPECT_TRUE(w->lboxQueue.constFirst().endsWith(QString::fromUtf8(c.limits)));
        } else {
            // When paging stops, the queue keeps the original request unchanged, and the log names
            // the warning that was out of range.
            EXPECT_EQ(w->lboxQueue, QStringList{indexLine(QStringLiteral("ODD"))});
            EXPECT_TRUE(folder.logLines().contains(
                QStringLiteral("Index Paging Stopped. Result Position or Count Out of Range: "
                               "WARNING~Reached Search Limit~%1~")
                    .arg(QLatin1String(c.counts))));
        }
        // Clearing the windows closes this case's window before the next script runs.
        windows.clear();
    }
}

// A stop while rows are still coming must send a stop frame and keep every row already read.
TEST_F(ResultsSearchE2ETest, StopDuringALiveSearchSendsStopAndKeepsTheRows)
{
    frmNameSearchResults *w = open({waLine(QStringLiteral("SLOW"), QStringLiteral("King")),
                                    waLine(QStringLiteral("SMITH"), QStringLiteral("Pierce"))});
    bool stopped = false;
    when([w] { return w->rowCount() >= 5; },
         [&] {
             // The click happens inside the loop's run, while the reply is still arriving.
             w->cmdStopSearching->click();
             stopped = true;
             // The stop shows at once, before the reply's end comes.
             EXPECT_TRUE(w->StopRequested);
             EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
         });
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(stopped);
    // The Pierce line is never sent after a stop. The only other frame is the stop itself.
    EXPECT_EQ((*server)->receivedFrames(),
              (QStringList{waLine(QStringLiteral("SLOW"), QStringLiteral("King")), QStringLiteral("STOP") + Sep}));
    // The rows that came after the stop and before the reply's end are in the list.
    EXPECT_EQ(w->rowCount(), 60);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped By User: 60 Cases Retrieved."));
    EXPECT_EQ(colourOf(w->lblStatus), Red);
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Search Stopped By User. Some results may not have been retrieved."));
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Searching Stopped by User. Request Was: ") +
                             waLine(QStringLiteral("SLOW"), QStringLiteral("King"))));
    // The user-stop exit is the last line logged.
    EXPECT_EQ(log.constLast(), QStringLiteral("EXITED - SEARCH STOPPED BY USER  - from ProcessSearchReqeusts."));
    expectTurnGivenBack(w);
}

// A bankruptcy search must send its own stop frame, not the plain STOP.
TEST_F(ResultsSearchE2ETest, BankruptcyStopSendsItsOwnStop)
{
    ScriptRule slow;
    slow.prefix = QStringLiteral("BKRPT~SEARCHBUS~SLOWBK~");
    QStringList rows;
    // There are 40 rows, with fields split by '¦'.
    for (int i = 0; i < 40; ++i)
        rows << QStringLiteral(
                    "SLOWBK LLC¦09-%1¦RETRIEVECOMMAND=BKRPT~SUMMARY~09-%1~WAW~¦1/2/2009¦CH 7¦Seattle¦Debtor¦1¦")
                    .arg(10000 + i);
    slow.reply.lines = QStringList{QStringLiteral("SEARCHING")} + rows + QStringList{QStringLiteral("EOF~")};
    // Sending the reply in 64-byte pieces 20 ms apart slows it so that the stop lands mid-reply.
    slow.reply.chunks = {64};
    slow.reply.chunkDelayMs = 20;
    (*server)->script().add(slow);
    // The mode is on only while the window opens, and is switched off at once so later tests do
    // not inherit it.
    BankruptcySearchMode = true;
    frmNameSearchResults *w =
        open({QStringLiteral("BKRPT~SEARCHBUS~SLOWBK~WAW~*ALL~1980~2026~")}, QStringLiteral("WAWBK"));
    BankruptcySearchMode = false;
    // The name label is set by hand, and the title checked at the end is built from it.
    w->lblNameVal->setText(QStringLiteral("SLOWBK"));
    when([w] { return w->rowCount() >= 3; }, [w] { w->cmdStopSearching->click(); });
    ASSERT_TRUE(runToEnd(w));
    // The last frame is the bankruptcy stop rather than STOP plus Sep.
    EXPECT_EQ((*server)->receivedFrames().constLast(), QStringLiteral("BKRPT~STOP~"));
    // All 40 rows are read after the stop, up to the reply's end.
    EXPECT_EQ(w->rowCount(), 40);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SLOWBK in King County - Washington Superior Courts"));
}

// Stopping a window that is still waiting in the queue must touch neither the server nor the
// running window.
TEST_F(ResultsSearchE2ETest, StoppingAWaitingWindowOnlyWithdrawsItsKey)
{
    frmNameSearchResults *a = open({waLine(QStringLiteral("SLOW"), QStringLiteral("King"))});
    frmNameSearchResults *b = open({waLine(QStringLiteral("JONES"), QStringLiteral("Pierce"))});
    frmNameSearchResults *c = open({waLine(QStringLiteral("BROWN"), QStringLiteral("Pierce"))});
    when([a] { return a->IsSearching; },
         [&] {
             // Only the third window's key leaves the queue, and the first window keeps searching.
             c->cmdStopSearching->click();
             EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{a->txtMasterKey, b->txtMasterKey}));
             EXPECT_EQ(c->lblSearchStatus->text(),
                       QStringLiteral("Search Stopped By User. No Results Were Retrieved."));
             EXPECT_TRUE(a->IsSearching);
         });
    ASSERT_TRUE(runToEnd(a));
    ASSERT_TRUE(runToEnd(b));
    // Only the two windows that were not stopped sent their lines.
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{waLine(QStringLiteral("SLOW"), QStringLiteral("King")),
                                                        waLine(QStringLiteral("JONES"), QStringLiteral("Pierce"))}));
    EXPECT_EQ(c->rowCount(), 0);
}

// A window queued for its next page and then stopped must leave the queue without sending
// anything.
TEST_F(ResultsSearchE2ETest, StoppingAWindowWaitingForItsNextPageSendsNothing)
{
    frmNameSearchResults *index = open({indexLine(QStringLiteral("DOE"))}, QStringLiteral("WA"), 1);
    ASSERT_TRUE(runToEnd(index));
    frmNameSearchResults *slow = open({waLine(QStringLiteral("SLOW"), QStringLiteral("King"))});
    when([slow] { return slow->IsSearching; },
         [&] {
             // Clicking the next-page button queues the index window behind the running search.
             index->cmdSearchResults[4]->click();
             EXPECT_TRUE(RequestTurn::isQueued(index->txtMasterKey));
             // The stop withdraws the queued key without touching the running window.
             index->cmdStopSearching->click();
             EXPECT_FALSE(RequestTurn::isQueued(index->txtMasterKey));
             EXPECT_EQ(index->lblSearchStatus->text(),
                       QStringLiteral("Search Stopped By User. Some Results May Not Have Been Retrieved."));
             EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{slow->txtMasterKey});
         });
    ASSERT_TRUE(runToEnd(slow));
    // The running window was not stopped and no stop went to the server.
    EXPECT_EQ(slow->rowCount(), 60);
    // No STOP frame went to the server, because the stopped window held no turn.
    EXPECT_FALSE((*server)->receivedFrames().contains(QStringLiteral("STOP") + Sep));
    // The index window keeps its first page of 500 rows.
    EXPECT_EQ(index->rowCount(), 500);
}

// This is the logout flag. Once the running search ends, the second window, still waiting in the
// queue, reads the flag at its next tick.
TEST_F(ResultsSearchE2ETest, LogoutReachesAWaitingWindowAtItsNextTick)
{
    frmNameSearchResults *a = open({waLine(QStringLiteral("SLOW"), QStringLiteral("King"))});
    frmNameSearchResults *b = open({waLine(QStringLiteral("JONES"), QStringLiteral("Pierce"))});
    // The flag is set while the first window is searching.
    when([a] { return a->IsSearching; }, [] { StopAllSearches = true; });
    ASSERT_TRUE(runToEnd(a));
    // The second window must leave the queue within 3 s.
    ASSERT_TRUE(Waits::waitUntil([b] { return !RequestTurn::isQueued(b->txtMasterKey); }, 3000));
    // Button 2 is disabled on a window stopped this way.
    EXPECT_FALSE(b->cmdSearchResults[2]->isEnabled());
    EXPECT_EQ(b->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    EXPECT_EQ(b->lblSearchStatus->text(), QStringLiteral("Search Stopped By User: 0 Cases Retrieved."));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Name Search Results.")));
    // Only the first window's line was sent.
    EXPECT_EQ((*server)->receivedFrames().size(), 1);
}

// A close from the window's own control menu is refused while its loop runs. A close from the main
// window is taken, but carried out only after the loop returns.
TEST_F(ResultsSearchE2ETest, CloseDuringTheWindowsOwnLoopIsRefused)
{
    frmNameSearchResults *a = open({waLine(QStringLiteral("SLOW"), QStringLiteral("King"))});
    // The prompt's answer is set up before it is asked, so the prompt returns Ok instead of
    // blocking the test.
    Prompts::answerButton(Prompts::Ok);
    bool tried = false;
    when([a] { return a->IsSearching; },
         [&] {
             tried = true;
             // The refused close asks exactly one prompt, with the title and text checked below.
             EXPECT_FALSE(a->requestClose(frmNameSearchResults::FormControlMenu));
             ASSERT_EQ(Prompts::asked().size(), 1);
             EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Stop Current Search .."));
             EXPECT_EQ(Prompts::asked().constLast().text,
                       QStringLiteral("This form cannot be closed until the current search completes."));
             // A close from outside (the main window) is deferred until the loop has returned.
             EXPECT_TRUE(a->requestClose(frmNameSearchResults::AppWindows));
             EXPECT_TRUE(a->IsSearching);
         });
    QPointer<frmNameSearchResults> alive(a);
    // Ownership leaves the fixture because the window deletes itself. The QPointer turns null once
    // that happens.
    windows.back().release(); // the window deletes itself once its loop has ended
    ASSERT_TRUE(Waits::waitUntil([&alive] { return alive.isNull(); }, 8000));
    EXPECT_TRUE(tried);
    // After the deferred close, no search is in progress and the queue is empty.
    EXPECT_FALSE(SearchInProgress);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    // This removes the fixture's entry, which no longer owns the window it released.
    windows.pop_back();
}

} // namespace
