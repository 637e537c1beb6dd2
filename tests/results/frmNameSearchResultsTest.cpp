// The results window without a server: its load, its turn on the queue, the close and stop
// rules, the help window, and the turn on the connection that every window's request loop holds.

#include "results/frmNameSearchResults.h"
#include "core/Globals.h"
#include "core/RequestKey.h"
#include "core/frmQueue.h"
#include "platform/ListColumnFit.h"
#include "platform/Prompts.h"
#include "platform/Waits.h"
#include "reports/ResultColumns.h"
#include "results/frmNameSearchResultsHelp.h"
#include "support/AccessibleNames.h"
#include "support/TempProgramFolder.h"
#include "testserver/NameSearchRecords.h"
#include "windowing/ConnectionTurn.h"
#include "windowing/RequestTurn.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class frmNameSearchResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ShowAlerts = false;
        StopAllSearches = SearchInProgress = false;
        BankruptcySearchMode = false;
        QueueForm().FIFO.clear();
        Prompts::beginScript();
    }

    void TearDown() override
    {
        EXPECT_TRUE(Prompts::unexpected().isEmpty());
        Prompts::endScript();
        QueueForm().FIFO.clear();
        ShowAlerts = false;
        StopAllSearches = SearchInProgress = false;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmNameSearchResultsHelp *>(w) != nullptr)
                delete w;
        }
    }

    // A window with its key queued, its timers quick.
    std::unique_ptr<frmNameSearchResults> queued()
    {
        auto w = std::make_unique<frmNameSearchResults>();
        w->txtMasterKey = MakeRequestKey();
        QueueForm().FIFO.append(w->txtMasterKey);
        w->Timer1.setInterval(5);
        return w;
    }

    TempProgramFolder folder;
};

TEST_F(frmNameSearchResultsTest, LoadPreparesTheWindow)
{
    frmNameSearchResults live;
    EXPECT_EQ(live.kind(), ResultKind::Live);
    EXPECT_EQ(live.listview1->columnCount(), 6);
    EXPECT_EQ(live.listview1->headerItem()->text(5), QStringLiteral("Role"));
    EXPECT_EQ(live.lblSearchStatus->text(),
              QStringLiteral(" Search In Progress. Select Stop Search Button to Cancel Current Search .."));
    EXPECT_EQ(live.lblStatus->text(), QStringLiteral("Pending .."));
    EXPECT_EQ(live.SortColumn, QStringLiteral("Participant Name"));
    EXPECT_TRUE(live.Timer1.isActive());
    EXPECT_EQ(live.Timer1.interval(), 1900);
    EXPECT_TRUE(live.tmrBlink.isActive());
    EXPECT_EQ(live.tmrBlink.interval(), 500);
    EXPECT_FALSE(live.cmdSearchResults[2]->isEnabled());
    EXPECT_FALSE(live.listview1->headerItem()->icon(0).isNull());
    EXPECT_EQ(live.lblState, QStringLiteral("WA"));
    EXPECT_EQ(live.windowTitle(), QStringLiteral("Search Results"));

    BankruptcySearchMode = true;
    frmNameSearchResults bankruptcy;
    BankruptcySearchMode = false;
    EXPECT_EQ(bankruptcy.kind(), ResultKind::Bankruptcy);
    EXPECT_EQ(bankruptcy.chkBK, 1);
    EXPECT_EQ(bankruptcy.listview1->columnCount(), 7);
    EXPECT_EQ(bankruptcy.listview1->headerItem()->text(6), QStringLiteral("Search String"));
}

// The columns of each kind of list in a window wider than their designed widths: the spare room
// goes to the columns users read, the others keep their widths, the practically hidden Search
// String stays hidden, and no caption is cut by a sort image beside it.
TEST_F(frmNameSearchResultsTest, SpareWidthGoesToTheColumnsUsersRead)
{
    struct Case
    {
        bool bankruptcy;
        int index;
        QList<int> reading;
        int hidden; // -1: none
    };
    const Case cases[] = {
        {false, 0, {0, 3, 4}, -1},
        {false, 1, {0, 3, 4, 5}, -1},
        {true, 0, {0, 3, 4, 5}, ResultColumns::BankruptcySearchString},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bankruptcy ? "bankruptcy" : c.index == 1 ? "index" : "live");
        BankruptcySearchMode = c.bankruptcy;
        frmNameSearchResults w;
        BankruptcySearchMode = false;
        if (c.index == 1) {
            w.chkIndexSearch = 1;
            w.InitListView();
        }
        QTreeWidget *list = w.listview1;
        ASSERT_EQ(list->header()->stretchLastSection(), false);
        // Every caption with a sort image beside it.
        for (int col = 0; col < list->columnCount(); ++col)
            w.ShowHeaderIcon(col, 1, -1);
        ListColumnFit *fit = ListColumnFit::of(list);
        ASSERT_NE(fit, nullptr);
        w.resize(2400, 600);
        w.show();
        Waits::pumpFor(10);
        int total = 0;
        for (int col = 0; col < list->columnCount(); ++col) {
            SCOPED_TRACE(list->headerItem()->text(col).toStdString());
            total += list->columnWidth(col);
            if (col == c.hidden) {
                EXPECT_EQ(list->columnWidth(col), qRound(30 * w.logicalDpiX() / 1440.0));
                continue;
            }
            EXPECT_GE(list->columnWidth(col), list->header()->sectionSizeHint(col));
            if (c.reading.contains(col))
                EXPECT_GT(list->columnWidth(col), fit->baseWidth(col));
            else
                EXPECT_EQ(list->columnWidth(col), fit->baseWidth(col));
        }
        EXPECT_EQ(total, list->viewport()->width());
        // A list narrower than the columns' widths: every column keeps its width; the list scrolls.
        list->setFixedWidth(200);
        Waits::pumpFor(10);
        for (int col = 0; col < list->columnCount(); ++col)
            EXPECT_EQ(list->columnWidth(col), fit->baseWidth(col));
        w.hide();
    }
}

TEST_F(frmNameSearchResultsTest, IndexFlagWrittenAfterTheLoadTakesEffectAtTheFirstTick)
{
    auto w = queued();
    SearchInProgress = true; // another window searches: this one only shows its criteria
    w->chkIndexSearch = 1;
    w->lboxQueue = {QStringLiteral("INDEX~SEARCH~DOE~JANE~~~King,~Civil,~1970~2026~LL=1~UL=500~")};
    ASSERT_TRUE(Waits::waitUntil([&w] { return w->CriteriaShown; }, 2000));
    EXPECT_EQ(w->kind(), ResultKind::Index);
    EXPECT_EQ(w->listview1->columnCount(), 8);
    EXPECT_EQ(w->listview1->headerItem()->text(4), QStringLiteral("Case Title"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Index Results"));
    EXPECT_EQ(w->lblNameVal->text(), QStringLiteral("DOE, JANE"));
    EXPECT_EQ(w->tmrBlink.interval(), 900);
    EXPECT_TRUE(RequestTurn::isQueued(w->txtMasterKey));
}

TEST_F(frmNameSearchResultsTest, StopAllSearchesDropsOnlyTheWindowsOwnKey)
{
    QueueForm().FIFO.append(QStringLiteral("11111111111111111111"));
    auto w = queued();
    QueueForm().FIFO.append(QStringLiteral("22222222222222222222"));
    StopAllSearches = true;
    ASSERT_TRUE(Waits::waitUntil([&w] { return !RequestTurn::isQueued(w->txtMasterKey); }, 2000));
    EXPECT_EQ(QueueForm().FIFO.keys(),
              (QStringList{QStringLiteral("11111111111111111111"), QStringLiteral("22222222222222222222")}));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->tmrBlink.isActive());
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Name Search Results.")));
}

TEST_F(frmNameSearchResultsTest, EmptyRequestListClosesTheWindowAndFreesTheQueue)
{
    auto w = queued();
    QueueForm().FIFO.append(QStringLiteral("33333333333333333333"));
    Prompts::answerButton(Prompts::Ok);
    QPointer<frmNameSearchResults> alive(w.release());
    ASSERT_TRUE(Waits::waitUntil([&alive] { return alive.isNull(); }, 3000));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Search Queue Empty .."));
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{QStringLiteral("33333333333333333333")});
    EXPECT_FALSE(SearchInProgress);
}

TEST_F(frmNameSearchResultsTest, CloseRules)
{
    // With alerts on the close box asks; No keeps the window and its key.
    ShowAlerts = true;
    auto w = queued();
    w->Timer1.stop();
    Prompts::answerButton(Prompts::No);
    EXPECT_FALSE(w->requestClose(frmNameSearchResults::FormControlMenu));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Close Search Form .."));
    EXPECT_EQ(Prompts::asked().constLast().text,
              QStringLiteral("Are you sure you want to close this form?\r\n\r\nAny "
                             "data that has not been printed or saved will be lost!"));
    EXPECT_TRUE(RequestTurn::isQueued(w->txtMasterKey));
    // Yes closes it and its waiting key leaves the queue.
    Prompts::answerButton(Prompts::Yes);
    const QString key = w->txtMasterKey;
    QPointer<frmNameSearchResults> alive(w.release());
    EXPECT_TRUE(alive->requestClose(frmNameSearchResults::FormControlMenu));
    EXPECT_FALSE(RequestTurn::isQueued(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());

    // "T" in lbl911 closes without a question; a close from the main window asks nothing either.
    auto discarded = queued();
    discarded->lbl911 = QStringLiteral("T");
    QPointer<frmNameSearchResults> gone(discarded.release());
    EXPECT_TRUE(gone->requestClose(frmNameSearchResults::FormCode));
    EXPECT_TRUE(
        folder.logLines().contains(QStringLiteral("Unconditional Form Close Called. Closing Name Search form.")));
    auto owned = queued();
    QPointer<frmNameSearchResults> ownedGone(owned.release());
    EXPECT_TRUE(ownedGone->requestClose(frmNameSearchResults::AppWindows));
    EXPECT_EQ(Prompts::asked().size(), 2);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull() && ownedGone.isNull());
}

TEST_F(frmNameSearchResultsTest, StopQuestionAnsweredNoChangesNothing)
{
    ShowAlerts = true;
    auto w = queued();
    w->Timer1.stop();
    Prompts::answerButton(Prompts::No);
    w->cmdStopSearching->click();
    EXPECT_FALSE(w->StopRequested);
    EXPECT_TRUE(RequestTurn::isQueued(w->txtMasterKey));
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Stop Search Verification"));
    Prompts::answerButton(Prompts::Yes);
    w->cmdStopSearching->click();
    EXPECT_TRUE(w->StopRequested);
    EXPECT_FALSE(RequestTurn::isQueued(w->txtMasterKey));
    EXPECT_EQ(w->lblSearchStatus->text(), QStringLiteral("Search Stopped By User. No Results Were Retrieved."));
    EXPECT_FALSE(w->cmdStopSearching->isEnabled());
}

TEST_F(frmNameSearchResultsTest, EitherHelpLabelOpensTheHelpWindow)
{
    frmNameSearchResults w;
    w.lblHelp_Click(0);
    w.lblHelp_Click(1);
    int helps = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<frmNameSearchResultsHelp *>(top)) {
            ++helps;
            EXPECT_EQ(help->windowTitle(), QStringLiteral("Vellamor - Help"));
            help->Command1->click();
        }
    }
    EXPECT_EQ(helps, 2);
}

TEST_F(frmNameSearchResultsTest, SortImageAndAlignmentOfTheHeader)
{
    frmNameSearchResults w;
    w.ShowHeaderIcon(2, 1, -1);
    EXPECT_FALSE(w.listview1->headerItem()->icon(2).isNull());
    EXPECT_EQ(w.listview1->headerItem()->textAlignment(2), int(Qt::AlignLeft | Qt::AlignVCenter));
    w.ShowHeaderIcon(2, 0, 0);
    EXPECT_TRUE(w.listview1->headerItem()->icon(2).isNull());
    w.ShowHeaderIcon(99, 0, -1); // no such column: nothing happens
}

TEST_F(frmNameSearchResultsTest, IdahoRowsNarrowTheirColumns)
{
    frmNameSearchResults w;
    w.lblState = QStringLiteral("ID");
    const int wide = w.listview1->columnWidth(1);
    EXPECT_TRUE(w.AddCaseRow(QStringLiteral("DOE~CV-2009-0101~1/2/2009~Civil~ID District Ct Ada County~DEF~")));
    EXPECT_FALSE(w.AddCaseRow(QStringLiteral("DOE~CV~")));
    EXPECT_EQ(w.rowCount(), 1);
    EXPECT_LT(w.listview1->columnWidth(1), wide);
    EXPECT_EQ(w.listview1->columnWidth(1), qRound(1700 * w.logicalDpiX() / 1440.0));
    EXPECT_EQ(w.listview1->columnWidth(4), qRound(1200 * w.logicalDpiX() / 1440.0));
}

// Rows go into the list's model a few thousand at a time, unseen by its view. When the list
// takes in the rows that came, it shows every one of them, also those: its view lays itself out
// at the event loop's next turn.
TEST_F(frmNameSearchResultsTest, StagedRowsAreShownAtTheNextTurn)
{
    frmNameSearchResults w;
    w.lblState = QStringLiteral("WA");
    w.Timer1.stop();
    w.show();
    Waits::pumpFor(20);
    const QStringList lines =
        NameSearchRecords::liveRows(QStringLiteral("STAGED"), QStringLiteral("King"), 2 * 4096 + 64);
    for (const QString &line : lines)
        ASSERT_TRUE(w.AddCaseRow(line));
    ASSERT_EQ(w.rows().size(), lines.size());
    Waits::pumpFor(20);
    QTreeWidget *list = w.listview1;
    const int shownRange = list->verticalScrollBar()->maximum();
    list->doItemsLayout();
    EXPECT_EQ(list->verticalScrollBar()->maximum(), shownRange);
    EXPECT_GT(shownRange, 8000);
}

// A window that closes while its staged rows wait for their layout leaves nothing behind that
// would run on it.
TEST_F(frmNameSearchResultsTest, StagedRowsOfAClosedWindowAreNotLaidOut)
{
    auto w = std::make_unique<frmNameSearchResults>();
    w->lblState = QStringLiteral("WA");
    w->Timer1.stop();
    w->show();
    Waits::pumpFor(20);
    for (const QString &line : NameSearchRecords::liveRows(QStringLiteral("STAGED"), QStringLiteral("King"), 4096 + 8))
        ASSERT_TRUE(w->AddCaseRow(line));
    ASSERT_EQ(w->rows().size(), 4096 + 8);
    w.reset();
    Waits::pumpFor(20);
}

TEST(ConnectionTurnTest, GivesTheTurnBackOnceOnEveryWayOutAndRunsTheErrorExitOnlyWhileItHoldsIt)
{
    TempProgramFolder folder;
    QueueForm().FIFO.clear();
    const QString own = QStringLiteral("44444444444444444444");
    const QString other = QStringLiteral("55555555555555555555");
    QueueForm().FIFO.append(own);
    QueueForm().FIFO.append(other);
    ConnectionTurn turn;
    turn.txtMasterKey = own;
    turn.IsSearching = true;
    SearchInProgress = true;
    const auto failureText = [](const std::optional<QString> &what) {
        return QStringLiteral("Loop failed: ") + what.value_or(QStringLiteral("(none)"));
    };
    int errorExits = 0;
    bool heldAtErrorExit = false;
    const auto errorExit = [&] {
        ++errorExits;
        heldAtErrorExit = SearchInProgress && turn.IsSearching;
    };
    bool runningInside = false;
    turn.runLoop(
        [&] {
            runningInside = turn.loopRunning();
            turn.giveTurnBack();
            QueueForm().FIFO.append(own); // queued again meanwhile: a second give-back takes nothing
            turn.giveTurnBack();
            throw std::runtime_error("unexpected");
        },
        failureText, errorExit);
    EXPECT_TRUE(runningInside);
    EXPECT_FALSE(turn.loopRunning());
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{other, own}));
    EXPECT_FALSE(SearchInProgress);
    EXPECT_FALSE(turn.IsSearching);
    // The failure is logged; the error exit is not run again once the loop gave its turn back.
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Loop failed: unexpected")));
    EXPECT_EQ(errorExits, 0);

    // An exception inside the loop still gives the turn back, after the error exit has run with
    // the turn held; a missing key is no error.
    SearchInProgress = turn.IsSearching = true;
    turn.txtMasterKey = QStringLiteral("66666666666666666666");
    turn.runLoop([] { throw 911; }, failureText, errorExit);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Loop failed: (none)")));
    EXPECT_EQ(errorExits, 1);
    EXPECT_TRUE(heldAtErrorExit);
    EXPECT_FALSE(SearchInProgress);
    EXPECT_FALSE(turn.IsSearching);
    EXPECT_FALSE(turn.loopRunning());
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{other, own}));
    QueueForm().FIFO.clear();
}

// Two loops of one window, one inside the other. The inner loop gives its turn back where it
// ends; the outer loop still holds its own turn. Given back early, the outer turn goes back
// there and only there: a later give-back, the loop's end and an exception take nothing more
// and run no error exit. Not given back, the outer turn is held when an exception comes: the
// error exit runs once, and the turn goes back at the loop's end.
TEST(ConnectionTurnTest, NestedLoopsOfOneWindowGiveTheOuterTurnBackOnceAndRunTheErrorExitOnlyWhileItIsHeld)
{
    TempProgramFolder folder;
    QueueForm().FIFO.clear();
    const QString own = QStringLiteral("44444444444444444444");
    const QString other = QStringLiteral("55555555555555555555");
    ConnectionTurn turn;
    turn.txtMasterKey = own;
    // The window's key waits behind another and the window holds the turn.
    const auto holdTurn = [&] {
        QueueForm().FIFO.clear();
        QueueForm().FIFO.append(other);
        QueueForm().FIFO.append(own);
        SearchInProgress = turn.IsSearching = true;
    };
    const auto turnGoneBack = [&] {
        return QueueForm().FIFO.keys() == QStringList{other} && !SearchInProgress && !turn.IsSearching;
    };
    const auto failureText = [](const std::optional<QString> &what) {
        return QStringLiteral("Loop failed: ") + what.value_or(QStringLiteral("(none)"));
    };
    int errorExits = 0;
    bool heldAtErrorExit = false;
    const auto errorExit = [&] {
        ++errorExits;
        heldAtErrorExit = SearchInProgress && turn.IsSearching && RequestTurn::isQueued(own);
    };
    const auto innerLoop = [&] {
        bool innerRunning = false;
        turn.runLoop([&] { innerRunning = turn.loopRunning(); }, failureText, errorExit);
        EXPECT_TRUE(innerRunning);
        EXPECT_TRUE(turnGoneBack()) << "the inner loop gives its turn back where it ends";
        EXPECT_TRUE(turn.loopRunning()) << "the outer loop runs on";
    };

    // Given back early.
    holdTurn();
    bool goneBackEarly = false;
    turn.runLoop(
        [&] {
            innerLoop();
            holdTurn(); // the outer loop reads on holding its turn
            turn.giveTurnBack();
            goneBackEarly = turnGoneBack();
            // Queued again meanwhile, and another window took the connection: neither the
            // second give-back nor the loop's end takes them.
            QueueForm().FIFO.append(own);
            SearchInProgress = true;
            turn.giveTurnBack();
            throw std::runtime_error("after the turn went back");
        },
        failureText, errorExit);
    EXPECT_TRUE(goneBackEarly);
    EXPECT_FALSE(turn.loopRunning());
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{other, own}));
    EXPECT_TRUE(SearchInProgress);
    EXPECT_FALSE(turn.IsSearching);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Loop failed: after the turn went back")));
    EXPECT_EQ(errorExits, 0);

    // Held when the exception comes.
    holdTurn();
    turn.runLoop(
        [&] {
            innerLoop();
            holdTurn();
            throw std::runtime_error("while the turn is held");
        },
        failureText, errorExit);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Loop failed: while the turn is held")));
    EXPECT_EQ(errorExits, 1);
    EXPECT_TRUE(heldAtErrorExit);
    EXPECT_TRUE(turnGoneBack());
    EXPECT_FALSE(turn.loopRunning());
    QueueForm().FIFO.clear();
    SearchInProgress = false;
}

// One turn of a window as its turn timer runs it: IsSearching is set while its loop runs, the
// loop gives the turn back where it ends, and the turn's end clears nothing after that: another
// window may have taken the connection meanwhile, and the window's key may wait again. A close
// that waited for the loop runs once, from the event loop. A turn that no loop gave back goes
// back at its end.
TEST(ConnectionTurnTest, ATurnLeavesWhatFollowsItsLoopAloneAndClosesOnceTheLoopHasReturned)
{
    TempProgramFolder folder;
    const QString own = QStringLiteral("44444444444444444444");
    const QString other = QStringLiteral("55555555555555555555");
    const auto takeTurn = [&] {
        QueueForm().FIFO.clear();
        QueueForm().FIFO.append(own);
        QueueForm().FIFO.append(other);
        SearchInProgress = true;
    };
    ConnectionTurn turn;
    turn.txtMasterKey = own;
    QObject window;
    bool closeAfterLoop = false;
    int closes = 0;
    const auto close = [&closes] { ++closes; };

    takeTurn();
    bool searchingInLoop = false;
    bool goneBackAtLoopEnd = false;
    turn.runTurn(
        [&] {
            turn.runLoop(
                [&] {
                    searchingInLoop = turn.IsSearching && SearchInProgress;
                    closeAfterLoop = true; // closed from outside while the loop runs
                },
                {});
            goneBackAtLoopEnd = !SearchInProgress && !turn.IsSearching && !RequestTurn::isQueued(own);
            // The next window takes the connection; this window's key is queued again.
            SearchInProgress = true;
            QueueForm().FIFO.append(own);
        },
        &window, closeAfterLoop, close);
    EXPECT_TRUE(searchingInLoop);
    EXPECT_TRUE(goneBackAtLoopEnd);
    EXPECT_TRUE(SearchInProgress);
    EXPECT_FALSE(turn.IsSearching);
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{other, own}));
    EXPECT_EQ(closes, 0);
    Waits::pumpEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(closeAfterLoop);

    // No loop ran: the turn goes back where it ends, and no close waited.
    takeTurn();
    bool searching = false;
    turn.runTurn([&] { searching = turn.IsSearching; }, &window, closeAfterLoop, close);
    EXPECT_TRUE(searching);
    EXPECT_FALSE(SearchInProgress);
    EXPECT_FALSE(turn.IsSearching);
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{other});
    Waits::pumpEvents();
    EXPECT_EQ(closes, 1);

    // The download window's turn: no close of its own.
    takeTurn();
    turn.runTurn([&] {
        turn.runLoop([&] { searching = turn.IsSearching; }, {});
        SearchInProgress = true;
    });
    EXPECT_TRUE(searching);
    EXPECT_TRUE(SearchInProgress);
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{other});
    QueueForm().FIFO.clear();
    SearchInProgress = false;
}

} // namespace

namespace {

// Every control a user can reach in a results window has a name a screen reader can say.
TEST_F(frmNameSearchResultsTest, EveryReachableControlHasAnAccessibleName)
{
    for (const bool bankruptcy : {false, true}) {
        BankruptcySearchMode = bankruptcy;
        frmNameSearchResults w;
        BankruptcySearchMode = false;
        w.show();
        Waits::pumpFor(5);
        const QStringList unnamed = unnamedControls(&w);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("; ")).toStdString();
        w.hide();
    }
}

} // namespace
