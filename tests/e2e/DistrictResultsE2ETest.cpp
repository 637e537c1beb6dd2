// District and municipal results windows against the test server: the request frames of civil
// and non-civil searches, every way a search ends with its status and log texts, progress
// lines, the persons list, stopping, closing and the turns of several windows.

#include "DistrictResultsE2EFixture.h"

#include "core/LoggableText.h"
#include "district/frmNCCaseDetails.h"
#include "platform/ColumnAlignmentDelegate.h"
#include "support/AccessibleNames.h"
#include "support/LogText.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QMap>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace district_e2e;

using DistrictResultsE2ETest = DistrictE2ETest;

// Drives district and municipal results windows end to end against the scripted test server, and
// checks what they send, show and log. Each test opens one or more windows and waits with runToEnd
// until a window's search loop has finished. Windows take turns in the order they were opened, so
// the server's received frames show both the order of requests and which windows never sent. The
// observable results are the status labels and their colours, the lines in the shared log folder,
// and the keys left in the turn queue, QueueForm().FIFO. Callbacks given to when run while a loop
// is still running, so a test can act in the middle of a search.
TEST_F(DistrictResultsE2ETest, CivilSearchSendsOneCourtAtATime)
{
    // Two requests for the same name, one per court. The server must get the second only after the
    // whole reply to the first has been read, including its EOF line.
    const QString first = discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), true);
    const QString second = discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), true);
    auto *w = openDistrict<frmDiscisNameResults>({first, second});
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{first, second}));
    // Six rows in total. The scripted SMITH civil reply gives three cases for each court (compare
    // the M17 and D03 checks in the follow-up tests), so 3 + 3 = 6, the same count the status text
    // gives.
    EXPECT_EQ(w->listview1->topLevelItemCount(), 6);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: 6 Cases Retrieved."));
    EXPECT_EQ(colourOf(w->lblStatus), Blue);
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Search Completed Successfully. Double-Click on any Case to Retrieve Details."));
    // Label3 has text while a search runs (the stop test waits for it) and is empty once the
    // search has ended.
    EXPECT_EQ(w->Label3->text(), QString());
    // From the second request on the criteria follow the request line.
    EXPECT_EQ(w->lblNameVal->text(), QStringLiteral("SMITH, JOHN"));
    EXPECT_EQ(w->lblCaseTypeVals->text(), QStringLiteral("CIVIL  CV"));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("SMITH, JOHN in Snohomish County, Washington District/Municipal Courts"));
    // The flash timer runs only after a completed search; FlashOnlyAfterTheFirstCompletedSearch
    // counts its ticks.
    EXPECT_TRUE(w->TmrFlash.isActive());
    expectTurnGivenBack(w);

    // The checks below index the log relative to the queue header line. Offset 1 is the first send
    // and offset 2 is the first reply line as received.
    const QStringList log = logFrom(QStringLiteral("Items In this Queue: 2"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.at(1), QStringLiteral("SendReq: ") + first);
    // A reply line is logged with a '0' after its received text, the same pattern the
    // malformed-row test expects for case rows.
    EXPECT_EQ(log.at(2), QStringLiteral("Current Response: --> SEARCHING~M170"));
    EXPECT_TRUE(log.at(4).startsWith(QStringLiteral("Sent response to caller: SMITH, JOHN~V")));
    // Finds where the first request ends, so that the hand-over can be checked at fixed offsets.
    // The EOF line comes just before it, then the start and the send of the second request.
    const qsizetype end = log.indexOf(QStringLiteral("All Responses Received For Request: ") + first);
    ASSERT_GT(end, 0);
    EXPECT_EQ(log.at(end - 1), QStringLiteral("Current Response: --> EOF~0"));
    EXPECT_EQ(log.at(end + 1), QStringLiteral("Starting Next Request: ") + second);
    EXPECT_EQ(log.at(end + 2), QStringLiteral("SendReq: ") + second);
    // The last log line tells how the loop ended. Normal, incomplete, stopped and connection-lost
    // endings each have their own text, checked in the tests below.
    EXPECT_EQ(log.constLast(), QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
}

TEST_F(DistrictResultsE2ETest, ClientCodeTagAndTheStatewideLists)
{
    // Both requests use the statewide court code and differ only in the last discisLine argument.
    // Together with the address flag, this gives the two windows different list layouts.
    const QString names = discisLine(QStringLiteral("JONES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"));
    const QString addresses = discisLine(QStringLiteral("JONES"), QStringLiteral("*SW"), false, QStringLiteral("DND"));
    // Window a gets a client tag and window b the address flag. Because a was opened first its
    // frame comes first, and only that frame is altered by tagged().
    auto *a = openDistrict<frmDiscisNCNameResults>({names}, QStringLiteral("ACME-7"));
    auto *b = openDistrict<frmDiscisNCNameResults>({addresses}, QString(), true);
    ASSERT_TRUE(runToEnd(a));
    ASSERT_TRUE(runToEnd(b));
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{tagged(names, QStringLiteral("ACME-7")), addresses}));
    // The log names the request as it stands in the list, without the tag.
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("All Responses Received For Request: ") + names));
    EXPECT_FALSE(a->defendantAddressSearch());
    EXPECT_TRUE(b->defendantAddressSearch());
    // With the address flag, the persons list's fourth column carries addresses and the cases
    // list's fourth column is relabelled.
    EXPECT_EQ(b->lvDupe->headerItem()->text(3), QStringLiteral("Adddress"));
    EXPECT_EQ(b->listview1->headerItem()->text(3), QStringLiteral("LEA"));
    ASSERT_EQ(b->lvDupe->topLevelItemCount(), 2);
    EXPECT_EQ(b->lvDupe->topLevelItem(0)->text(3), QStringLiteral("12 MAIN ST SEATTLE"));
}

TEST_F(DistrictResultsE2ETest, AnErrorReplyLetsTheNextCourtRunAndEndsIncomplete)
{
    // The FAULTY request draws an error reply. The window logs it and goes on to the next court
    // instead of ending the loop.
    const QString faulty = discisLine(QStringLiteral("FAULTY"), QStringLiteral("M17"), false);
    const QString good = discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), false);
    auto *w = openDistrict<frmDiscisNCNameResults>({faulty, good});
    ASSERT_TRUE(runToEnd(w));
    EXPECT_EQ((*server)->receivedFrames(), (QStringList{faulty, good}));
    EXPECT_EQ(w->listview1->topLevelItemCount(), 5);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Incomplete!"));
    EXPECT_EQ(colourOf(w->lblStatus), Red);
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Search Incomplete. Some Results May Not Have Been Retrieved. Please Retry Search."));
    // SearchIncomplete stays set after the loop ends, and the flash timer is not started for a
    // search that ended incomplete.
    EXPECT_TRUE(w->SearchIncomplete);
    EXPECT_FALSE(w->TmrFlash.isActive());
    expectTurnGivenBack(w);
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Error Response Received in Task Processor..")));
    EXPECT_EQ(log.constLast(), QStringLiteral("SEARCH Incomplete from ProcessSearchReqeusts."));
}

TEST_F(DistrictResultsE2ETest, ProgressLinesOfTenOrMoreCharactersShowAsTheyCame)
{
    // This rule scripts its own reply: two SEARCHING lines of nine characters around a longer,
    // lower-case progress line, ending with an empty EOF.
    ScriptRule rule;
    rule.prefix = discisLine(QStringLiteral("PROGRESS"), QStringLiteral("M17"), true);
    rule.reply.lines = {QStringLiteral("SEARCHING"), QStringLiteral("searching~Everett"), QStringLiteral("SEARCHING"),
                        QStringLiteral("EOF~")};
    // chunks and chunkDelayMs make the server deliver the reply in pieces with 60 ms pauses, so
    // the status label can be sampled between reads.
    rule.reply.chunks = {11};
    rule.reply.chunkDelayMs = 60;
    (*server)->script().add(rule);
    auto *w = openDistrict<frmDiscisNameResults>({rule.prefix});
    QStringList seen;
    // Samples the status label every 5 ms and records each distinct value, so a text shown only
    // between two pieces is still caught. The timer's parent is the window, so it goes away with
    // the window.
    auto *poll = new QTimer(w);
    QObject::connect(poll, &QTimer::timeout, w, [w, &seen] {
        if (seen.isEmpty() || seen.constLast() != w->lblSearchStatus->text())
            seen << w->lblSearchStatus->text();
    });
    poll->start(5);
    ASSERT_TRUE(runToEnd(w));
    poll->stop();
    // The ten-character-plus progress line reaches the label exactly as received, in lower case.
    // The nine-character SEARCHING lines never reach it.
    EXPECT_TRUE(seen.contains(QStringLiteral("searching~Everett")));
    EXPECT_FALSE(seen.contains(QStringLiteral("SEARCHING")));
    // An EOF with nothing after its tilde still ends the search normally. No case row came, so the
    // count is 0.
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: 0 Cases Retrieved."));
}

TEST_F(DistrictResultsE2ETest, PersonsListWithItsColumnsAndTheViewSwap)
{
    auto *w = openDistrict<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("DUPES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"))});
    ASSERT_TRUE(runToEnd(w));
    // A reply holding only persons leaves the persons list in view.
    EXPECT_TRUE(w->DuplicatesShown);
    EXPECT_EQ(w->lvDupe->topLevelItemCount(), 3);
    // The non-civil window pads its count with spaces, unlike the civil window's "Search Complete:
    // 6".
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete:    3 Duplicate Names Found."));
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Duplicate Names Found. Check Name(s) to Retrieve Associated Cases."));
    // With only persons there is no other list to swap to, so the swap button is hidden and the
    // first button retrieves cases for checked names.
    EXPECT_TRUE(w->cmdViewDupes->isHidden());
    EXPECT_EQ(w->cmdSearchResults[0]->text(), QStringLiteral("Retrieve Case(s)"));
    QStringList captions;
    for (int c = 0; c < 8; ++c)
        captions << w->lvDupe->headerItem()->text(c);
    EXPECT_EQ(captions, (QStringList{"Name", "Sex", "D.O.B.", "Race", "Height", "Weight", "Physical Desc.", "Notes"}));
    // After the run the list is ordered by name, ascending, its image on "Name".
    EXPECT_EQ(w->lvDupe->topLevelItem(0)->text(0), QStringLiteral("DUPES, JOHN A"));
    EXPECT_EQ(w->lvDupe->topLevelItem(2)->text(0), QStringLiteral("DUPES, JON"));
    EXPECT_FALSE(w->lvDupe->headerItem()->icon(0).isNull());
    EXPECT_EQ(w->SortedByColumn, QStringLiteral("Name"));
    // The middle entry shows n/a for sex, race and weight, while its birth date has a value.
    const QTreeWidgetItem *b = w->lvDupe->topLevelItem(1);
    EXPECT_EQ(b->text(1), QStringLiteral("n/a"));
    EXPECT_EQ(b->text(3), QStringLiteral("n/a"));
    EXPECT_EQ(b->text(5), QStringLiteral("n/a"));
    EXPECT_EQ(b->text(2), QStringLiteral("7/9/1965"));

    // Persons and cases in one reply: the list of the kind that came last is shown.
    auto *m = openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("MIXED"), QStringLiteral("M17"), false)});
    ASSERT_TRUE(runToEnd(m));
    EXPECT_FALSE(m->DuplicatesShown);
    EXPECT_EQ(m->lblStatus->text(), QStringLiteral("Search Complete:    2 Cases Retrieved."));
    EXPECT_FALSE(m->cmdViewDupes->isHidden());
    // Each click toggles DuplicatesShown, and the button caption names the list the next click
    // would show.
    EXPECT_EQ(m->cmdViewDupes->text(), QStringLiteral("&View Duplicates"));
    m->cmdViewDupes->click();
    EXPECT_TRUE(m->DuplicatesShown);
    EXPECT_EQ(m->cmdViewDupes->text(), QStringLiteral("&View Cases"));
    EXPECT_EQ(m->Label1_2->text(), QStringLiteral("Mulitple Names Match Search Criteria. Check Name(s) to retrieve "
                                                  "cases for and click 'Retrieve Case(s)'"));
    m->cmdViewDupes->click();
    EXPECT_FALSE(m->DuplicatesShown);
    // Each cell takes its column's alignment: "Case No." right, the centred columns centred,
    // names, dates and descriptions left.
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    // The expected horizontal alignment of each column, left to right. The delegate's answer also
    // carries AlignVCenter, so that bit is ORed in before comparing.
    const std::pair<QTreeWidget *, QList<Qt::Alignment>> lists[] = {{m->listview1, {L, R, C, C, C, C, C, L}},
                                                                    {m->lvDupe, {L, C, C, C, C, C, L, L}}};
    for (const auto &[list, expected] : lists) {
        // The list's item delegate must be a ColumnAlignmentDelegate. A null cast fails the test
        // here instead of crashing in the loop.
        auto *cells = dynamic_cast<ColumnAlignmentDelegate *>(list->itemDelegate());
        ASSERT_NE(cells, nullptr);
        // Row 0 must exist because the alignment is asked of model indexes in that row.
        ASSERT_GT(list->topLevelItemCount(), 0);
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(cells->cellAlignment(list->model()->index(0, c)), expected.at(c) | Qt::AlignVCenter)
                << list->headerItem()->text(c).toStdString();
    }
    // Every control in view has a name a screen reader can say.
    m->show();
    const QStringList unnamed = unnamedControls(m);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("; ")).toStdString();
    // No column stretches to fill the list, and the sorted caption is not cut by its image.
    EXPECT_FALSE(m->listview1->header()->stretchLastSection());
    // The first column is at least as wide as its header's size hint, which includes room for the
    // sort image.
    EXPECT_GE(m->listview1->columnWidth(0), m->listview1->header()->sectionSizeHint(0));

    // Once the cases list is back, the status text has its own spacing and the first button
    // reverts to retrieving case details.
    EXPECT_EQ(m->lblSearchStatus->text(),
              QStringLiteral(" Search Completed Successfully.   Double-Click on any Case to Retrieve Details."));
    EXPECT_EQ(m->cmdSearchResults[0]->text(), QStringLiteral("Retrieve Case Details"));
}

// A style that notes, for every list cell a view draws through it, the option it was drawn with.
class DrawnCells final : public QProxyStyle
{
public:
    // Records the display alignment of each item cell by (row, column), then draws as the base
    // style would, so the list looks the same. A cell drawn twice keeps the alignment of its last
    // draw.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem) {
            if (const auto *cell = qstyleoption_cast<const QStyleOptionViewItem *>(option))
                alignments[{cell->index.row(), cell->index.column()}] = cell->displayAlignment;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const; every item draw writes to it.
    mutable QMap<std::pair<int, int>, Qt::Alignment> alignments;
};

// Unlike the delegate check above, this test looks at what actually reaches the style when a cell
// is painted.
TEST_F(DistrictResultsE2ETest, ListCellsAreDrawnWithTheirColumnsAlignment)
{
    auto *civil =
        openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), true)});
    ASSERT_TRUE(runToEnd(civil));
    auto *nonCivil =
        openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("MIXED"), QStringLiteral("M17"), false)});
    ASSERT_TRUE(runToEnd(nonCivil));
    // Case numbers right, the short code columns centred, names, dates and descriptions left.
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    // Each entry names a layout for failure messages, and gives the window to show, the list to
    // draw and the alignments row 0 must be painted with.
    const struct
    {
        const char *layout;
        DistrictResultsWindow *window;
        QTreeWidget *list;
        QList<Qt::Alignment> expected;
    } layouts[] = {{"civil cases", civil, civil->listview1, {L, R, C, C, C, C, C, L}},
                   {"non-civil cases", nonCivil, nonCivil->listview1, {L, R, C, C, C, C, C, L}},
                   {"persons", nonCivil, nonCivil->lvDupe, {L, C, C, C, C, C, L, L}}};
    for (const auto &layout : layouts) {
        // Window and list must be visible and wide, because grab paints only what is laid out.
        // Eight 180-pixel columns take 8 × 180 = 1440 pixels, which fits inside the 1600-pixel
        // list, so every cell of row 0 is drawn.
        layout.window->show();
        layout.list->show();
        layout.list->resize(1600, 300);
        for (int c = 0; c < 8; ++c)
            layout.list->setColumnWidth(c, 180);
        ASSERT_GT(layout.list->topLevelItemCount(), 0) << layout.layout;
        // The style lives only for one pass of the loop, so it is taken off the list before it is
        // destroyed at the end of the pass.
        DrawnCells style;
        layout.list->setStyle(&style);
        // grab renders the list off screen, passing each visible cell through
        // DrawnCells::drawControl.
        layout.list->grab();
        layout.list->setStyle(nullptr);
        for (int c = 0; c < 8; ++c) {
            ASSERT_TRUE(style.alignments.contains({0, c})) << layout.layout << ": cell " << c << " was not drawn";
            // The vertical bits are masked off, so only the horizontal alignment is compared.
            EXPECT_EQ(style.alignments.value({0, c}) & Qt::AlignHorizontal_Mask, layout.expected.at(c))
                << layout.layout << ": " << layout.list->headerItem()->text(c).toStdString();
        }
    }
}

TEST_F(DistrictResultsE2ETest, StopWhileRunningSendsStopAndEndsAtTheEndOfTheReply)
{
    // Runs once with the civil window and once with the non-civil one. Received frames are cleared
    // at the start of each round, so the frame check covers only that round.
    for (const bool civil : {true, false}) {
        (*server)->clearReceived();
        const QString line = discisLine(QStringLiteral("SLOW"), QStringLiteral("M17"), civil);
        // The same request twice: a stop during the first must keep the second from ever being
        // sent.
        DistrictResultsWindow *w = openNameList(civil, {line, line});
        bool checked = false;
        // Acts once the loop runs and Label3 shows text, that is, while a reply is still being
        // read.
        when(
            [w] {
                return w->loopRunning() && w->listview1->topLevelItemCount() + 0 >= 0 && !(*w).Label3->text().isEmpty();
            },
            [&, w] {
                w->cmdStopSearching->click();
                checked = true;
                // The flag belongs to the running loop until it returns.
                EXPECT_TRUE(SearchInProgress);
                EXPECT_TRUE(w->StopRequested);
                EXPECT_FALSE(w->cmdStopSearching->isEnabled());
                EXPECT_EQ(w->Label3->text(), QString());
                // Only the civil window sets this text at the moment of the click. After the loop,
                // both windows show a different text with "results may not have been" in lower
                // case.
                if (civil)
                    EXPECT_EQ(w->lblSearchStatus->text(),
                              QStringLiteral("Search Stopped By User. Some Results May Not Have Been Retrieved."));
            });
        ASSERT_TRUE(runToEnd(w));
        EXPECT_TRUE(checked);
        // The stop frame is STOP followed by the separator. It is sent while the first reply is
        // still coming in, and the second request is never sent.
        EXPECT_EQ((*server)->receivedFrames(), (QStringList{line, QStringLiteral("STOP") + Sep}));
        EXPECT_EQ(w->lblStatus->text(),
                  QStringLiteral("Search Stopped By User: %1 Cases Retrieved.").arg(w->listview1->topLevelItemCount()));
        EXPECT_EQ(colourOf(w->lblStatus), Red);
        EXPECT_EQ(w->lblSearchStatus->text(),
                  QStringLiteral("Search Stopped By User. Some results may not have been retrieved."));
        expectTurnGivenBack(w);
        const QStringList log = folder.logLines();
        EXPECT_TRUE(log.contains(QStringLiteral("Searching Stopped by User. Request Was: ") + line));
        EXPECT_EQ(log.constLast(), QStringLiteral("EXITED - SEARCH STOPPED BY USER  - from ProcessSearchReqeusts."));
    }
}

TEST_F(DistrictResultsE2ETest, StopWhileWaitingWithdrawsOnlyThatKey)
{
    // With ShowAlerts on, the stop button asks first; the queued Yes answers that question.
    ShowAlerts = true;
    auto *a = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SLOW"), QStringLiteral("M17"), true)});
    auto *b = openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), false)});
    auto *c = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("JONES"), QStringLiteral("D03"), true)});
    bool stopped = false;
    // While a's loop runs, b and c are still waiting. Stopping b must take only b's key out of the
    // queue and leave a's and c's keys in their order.
    when([a] { return a->loopRunning(); },
         [&, b] {
             Prompts::answerButton(Prompts::Yes);
             b->cmdStopSearching->click();
             stopped = true;
             EXPECT_TRUE(SearchInProgress);
             EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{a->txtMasterKey, c->txtMasterKey}));
         });
    ASSERT_TRUE(runToEnd(a));
    ASSERT_TRUE(runToEnd(c));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Stop Search Verification"));
    // b never ran, so its texts say that no results were retrieved.
    EXPECT_EQ(b->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    EXPECT_EQ(b->lblSearchStatus->text(), QStringLiteral("Search Stopped By User. No Results Were Retrieved."));
    // Only a and c reach the server, in queue order.
    EXPECT_EQ((*server)->receivedFrames(),
              (QStringList{discisLine(QStringLiteral("SLOW"), QStringLiteral("M17"), true),
                           discisLine(QStringLiteral("JONES"), QStringLiteral("D03"), true)}));
    EXPECT_TRUE(QueueForm().FIFO.keys().isEmpty());

    // Answering No changes nothing.
    auto *d = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SILENT"), QStringLiteral("M17"), true)});
    // With Timer1 stopped, d never starts its search, so the click meets a waiting window.
    // Answering No leaves both StopRequested and d's queued key as they were.
    d->Timer1.stop();
    Prompts::answerButton(Prompts::No);
    d->cmdStopSearching->click();
    EXPECT_FALSE(d->StopRequested);
    EXPECT_TRUE(RequestTurn::isQueued(d->txtMasterKey));
}

TEST_F(DistrictResultsE2ETest, SilenceEndsAsConnectionLostAndLaterCourtsAreNotSent)
{
    const QString silent = discisLine(QStringLiteral("SILENT"), QStringLiteral("M17"), false);
    const QString later = discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), false);
    auto *w = openDistrict<frmDiscisNCNameResults>({silent, later});
    // A 12000 ms limit gives the window's own response timeout time to expire before runToEnd
    // gives up.
    ASSERT_TRUE(runToEnd(w, 12000));
    // After the timeout the loop ends at once, and the second court is never requested.
    EXPECT_EQ((*server)->receivedFrames(), QStringList{silent});
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped - Court Connection Lost!"));
    EXPECT_EQ(colourOf(w->lblStatus), Red);
    EXPECT_EQ(w->lblSearchStatus->text(),
              QStringLiteral("Search Stopped. Court Connection Lost. Please Close Form and Retry"));
    EXPECT_TRUE(w->SearchIncomplete);
    expectTurnGivenBack(w);
    const QStringList log = folder.logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.")));
    EXPECT_EQ(log.constLast(), QStringLiteral("SEARCH FAILED - SCOMIS CONNECTION LOST - from ProcessSearchReqeusts."));
}

TEST_F(DistrictResultsE2ETest, AShortRowIsShownAndTheReplyIsReadToItsEnd)
{
    // next waits behind w. Its three rows show that none of w's reply lines were left over to be
    // read as part of next's reply.
    auto *w = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SHORTROW"), QStringLiteral("M17"), true)});
    auto *next = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), true)});
    ASSERT_TRUE(runToEnd(w));
    ASSERT_TRUE(runToEnd(next));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete: 3 Cases Retrieved."));
    const QTreeWidgetItem *shortRow = w->listview1->topLevelItem(1);
    EXPECT_EQ(shortRow->text(0), QStringLiteral("SHORT, ROW"));
    // "SHORT, ROW~C0000009~" splits at its tildes into 3 fields: the name, the number and an empty
    // third. Cells 3 to 7 stay empty.
    EXPECT_EQ(shortRow->text(1), QStringLiteral("C0000009"));
    EXPECT_EQ(shortRow->text(7), QString());
    const QStringList log = folder.logLines();
    // The notice about the short row is logged directly after that row's own received line.
    const qsizetype shortAt =
        log.indexOf(QStringLiteral("Short Result Row Shown With Empty Cells (3 of 8 fields): SHORT, ROW~C0000009~"));
    ASSERT_GT(shortAt, 0);
    EXPECT_EQ(log.at(shortAt - 1), QStringLiteral("Current Response: --> SHORT, ROW~C0000009~0"));
    EXPECT_EQ(next->listview1->topLevelItemCount(), 3);
    EXPECT_EQ(next->lblStatus->text(), QStringLiteral("Search Complete: 3 Cases Retrieved."));
}

// A row none of whose fields carries text (a run of NULs, tildes only) is malformed, as in the
// name results window: logged, not shown and not counted.
TEST_F(DistrictResultsE2ETest, RowsWithoutAnyTextAreNeitherShownNorCounted)
{
    // Two well-formed rows of eight tilde-ended fields surround the blank ones, so the expected
    // count is 2 and the second shown row is DOE, JANE.
    const QString row1 = QStringLiteral("DOE, JOHN~C0000001~M17~Everett~CN~Open~DEF~3/4/2009~");
    const QString row2 = QStringLiteral("DOE, JANE~C0000002~M17~Everett~CN~Closed~DEF~3/5/2009~");
    for (const bool civil : {true, false}) {
        SCOPED_TRACE(civil ? "civil" : "non-civil");
        const QString request = discisLine(QStringLiteral("BLANKROWS"), QStringLiteral("M17"), civil);
        (*server)->script().add(request,
                                {row1, QString(64, QChar(0)), QStringLiteral("~~~~~~~"), row2, QStringLiteral("EOF~")});
        DistrictResultsWindow *w = openNameList(civil, {request});
        ASSERT_TRUE(runToEnd(w));
        ASSERT_EQ(w->listview1->topLevelItemCount(), 2);
        EXPECT_EQ(w->listview1->topLevelItem(1)->text(0), QStringLiteral("DOE, JANE"));
        EXPECT_EQ(w->lblStatus->text(), civil ? QStringLiteral("Search Complete: 2 Cases Retrieved.")
                                              : QStringLiteral("Search Complete:    2 Cases Retrieved."));
        // Each malformed row's line follows the row's own line.
        const QString nuls = LoggableText(QString(64, QChar(0)));
        const QString current = QStringLiteral("Current Response: --> ");
        const QString skipped = QStringLiteral("Malformed Result Row Skipped: ");
        const QString sent = QStringLiteral("Sent response to caller: ");
        // The expected consecutive log lines. Each received line is followed by a send to the
        // caller (good rows) or a skip notice (blank rows), in reply order.
        const QStringList expected{current + row1 + QLatin1Char('0'),    sent + row1,
                                   current + nuls + QLatin1Char('0'),    skipped + nuls,
                                   current + QStringLiteral("~~~~~~~0"), skipped + QStringLiteral("~~~~~~~"),
                                   current + row2 + QLatin1Char('0'),    sent + row2};
        // Compares just these eight lines from the first good row on; whatever the log holds after
        // them does not matter.
        EXPECT_EQ(logFrom(expected.constFirst()).mid(0, expected.size()), expected);
    }
}

// Lines that are no case rows (a megabyte of junk without a field separator, text with control
// characters) are skipped as the name results window skips a malformed row, and the log quotes
// them with their control characters as "?".
TEST_F(DistrictResultsE2ETest, JunkLinesAreSkippedAndTheLogStaysText)
{
    const QString row1 = QStringLiteral("DOE, JOHN~C0000001~M17~Everett~CN~Open~DEF~3/4/2009~");
    const QString row2 = QStringLiteral("DOE, JANE~C0000002~M17~Everett~CN~Closed~DEF~3/5/2009~");
    // 1024 × 1024 = 1,048,576 'J' characters with no tilde in them.
    const QString junk(1024 * 1024, QLatin1Char('J'));
    const QString controls =
        QStringLiteral("BAD") + QChar(0) + QStringLiteral("ROW") + QChar(0x81) + QChar(0x01) + QStringLiteral("\tEND");
    for (const bool civil : {true, false}) {
        SCOPED_TRACE(civil ? "civil" : "non-civil");
        const QString request = discisLine(QStringLiteral("JUNKROWS"), QStringLiteral("M17"), civil);
        (*server)->script().add(request, {row1, junk, controls, row2, QStringLiteral("EOF~")});
        DistrictResultsWindow *w = openNameList(civil, {request});
        ASSERT_TRUE(runToEnd(w));
        ASSERT_EQ(w->listview1->topLevelItemCount(), 2);
        EXPECT_EQ(w->listview1->topLevelItem(1)->text(0), QStringLiteral("DOE, JANE"));
        const QStringList log = folder.logLines();
        EXPECT_TRUE(log.contains(QStringLiteral("Malformed Result Row Skipped: BAD?ROW???END")));
        // Only the start of the huge junk line is checked.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &line) {
            return line.startsWith(QLatin1String("Malformed Result Row Skipped: JJJJ"));
        }));
        // The whole log file must still be text after the junk and control characters were quoted
        // into it.
        EXPECT_TRUE(logHoldsOnlyText(folder.read(QStringLiteral("AppInfo.txt"))));
    }
}

TEST_F(DistrictResultsE2ETest, AnEmptyRequestListGivesTheTurnBackAndCloses)
{
    // The queued Ok answers the empty-queue notice.
    Prompts::answerButton(Prompts::Ok);
    // A window with no requests still takes its turn: it shows the notice, closes itself, and lets
    // next run.
    auto *w = openDistrict<frmDiscisNCNameResults>({});
    auto *next = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), true)});
    // QPointer becomes null when the widget is destroyed, so the window can be checked after it is
    // deleted.
    QPointer<QWidget> watch(w);
    ASSERT_TRUE(runToEnd(next));
    ASSERT_TRUE(gone(watch));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Search Queue Empty .."));
    EXPECT_EQ(Prompts::asked().constFirst().text,
              QStringLiteral("No Search Requests Can Be Located! This Form will be closed when you select OK. The "
                             "Request Queue Appears to be Empty."));
    // Once both turns are over, no search is marked in progress and no key is left.
    EXPECT_FALSE(SearchInProgress);
    EXPECT_TRUE(QueueForm().FIFO.keys().isEmpty());
}

TEST_F(DistrictResultsE2ETest, CloseRulesWithAlertsOnAndOff)
{
    // With alerts off, closing a running window is still refused with a notice, while a waiting
    // window closes without asking.
    ShowAlerts = false;
    auto *w = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SLOW"), QStringLiteral("M17"), true)});
    auto *waiting =
        openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), false)});
    QPointer<QWidget> waitingWatch(waiting);
    bool tried = false;
    when([w] { return w->loopRunning(); },
         [&, w] {
             tried = true;
             // Its own search runs: refused, also with alerts off.
             Prompts::answerButton(Prompts::Ok);
             EXPECT_FALSE(w->requestClose(DistrictWindow::FormControlMenu));
             // A waiting window closes at once (alerts off) and takes its key with it.
             EXPECT_TRUE(waiting->requestClose(DistrictWindow::FormControlMenu));
             EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{w->txtMasterKey});
         });
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(tried);
    // Exactly one prompt came, the refusal; closing the waiting window asked nothing.
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Stop Current Search .."));
    EXPECT_EQ(Prompts::asked().constFirst().text,
              QStringLiteral("This form cannot be closed until the current search completes."));
    EXPECT_TRUE(gone(waitingWatch));

    // Alerts on: the question, and No keeps the window.
    ShowAlerts = true;
    Prompts::answerButton(Prompts::No);
    // The search has ended by now, so with alerts on the close asks for confirmation, and No keeps
    // the window.
    EXPECT_FALSE(w->requestClose(DistrictWindow::FormControlMenu));
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Close Search Form .."));
    EXPECT_EQ(Prompts::asked().constLast().text,
              QStringLiteral("Are you sure you want to close this form?\r\n\r\nAny "
                             "data that has not been printed or saved will be lost!"));
    Prompts::answerButton(Prompts::Yes);
    QPointer<QWidget> watch(w);
    EXPECT_TRUE(w->requestClose(DistrictWindow::FormControlMenu));
    EXPECT_TRUE(gone(watch));
}

TEST_F(DistrictResultsE2ETest, DistrictNameResultsAndCaseWindowsTakeTurns)
{
    // Queue order is a slow district search, a Superior name search, a hand-made non-civil case
    // window, and a second district search.
    auto *d = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SLOW"), QStringLiteral("M17"), true)});
    frmNameSearchResults *n = open({waLine(QStringLiteral("JONES"), QStringLiteral("King"))});
    // The case window is set up by hand: its case fields and a new key are filled in, the key is
    // appended to the queue, and the window is kept in the fixture's district list.
    auto *c = new frmNCCaseDetails;
    district.push_back(c);
    c->txtCaseNumber = QStringLiteral("C0001000");
    c->txtCaseType = QStringLiteral("CN");
    c->txtCourtCode = QStringLiteral("D03");
    c->txtMasterKey = MakeRequestKey();
    QueueForm().FIFO.append(c->txtMasterKey);
    auto *d2 =
        openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), false)});
    bool seen = false;
    // Each waiting window switches to the slow blink on its own turn tick: look once both have,
    // and once the server (on its own thread) has the running window's request.
    when(
        [this, d, n, d2] {
            return d->loopRunning() && n->tmrBlink.interval() == 900 && d2->tmrBlink.interval() == 900 &&
                   !(*server)->receivedFrames().isEmpty();
        },
        [&] {
            seen = true;
            // While d runs, only d's request has reached the server; the waiting windows have sent
            // nothing.
            EXPECT_EQ((*server)->receivedFrames().size(), 1);
        });
    ASSERT_TRUE(runToEnd(d));
    ASSERT_TRUE(runToEnd(d2));
    // There is no runToEnd for the Superior window, so the test waits for its loop to end and its
    // third button to become enabled.
    ASSERT_TRUE(Waits::waitUntil([n] { return !n->loopRunning() && n->cmdSearchResults[2]->isEnabled(); }, 8000));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Waits::waitUntil([] { return QueueForm().FIFO.keys().isEmpty(); }, 8000));
    // The case window takes its turn between them with its own summary request.
    const QStringList frames = (*server)->receivedFrames();
    // Four frames in queue order: d, n, the case window's summary, and d2.
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(frames.at(0), discisLine(QStringLiteral("SLOW"), QStringLiteral("M17"), true));
    EXPECT_EQ(frames.at(1), waLine(QStringLiteral("JONES"), QStringLiteral("King")));
    // The case window's frame is built from its case number, type and court, with fixed parts
    // around them, joined by Sep.
    EXPECT_EQ(frames.at(2), QStringList({QStringLiteral("WADISCIS"), QString(), QString(), QString(),
                                         QStringLiteral("C0001000"), QStringLiteral("CN"), QStringLiteral("D03"),
                                         QStringLiteral("IN"), QStringLiteral("NCNCC"), QString(), QString()})
                                .join(Sep));
    EXPECT_EQ(frames.at(3), discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), false));
}

TEST_F(DistrictResultsE2ETest, HelpLabelAndAdditionalDetailsButtonsAnswerAsDesigned)
{
    auto *civil =
        openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), true)});
    auto *nonCivil =
        openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("D03"), false)});
    // Both timers are stopped so neither window starts a search; only the click handlers run.
    civil->Timer1.stop();
    nonCivil->Timer1.stop();
    // Two Ok answers are queued, one for each prompt the test expects.
    Prompts::answerButton(Prompts::Ok);
    Prompts::answerButton(Prompts::Ok);
    civil->lblHelp_Click(); // the civil window's help label does nothing
    nonCivil->lblHelp_Click();
    // The non-civil help label asked first and the print button second; the civil help label asked
    // nothing, which makes two prompts in that order.
    civil->cmdPrintMoreInfo->click();
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("Not Implemented Yet."));
    EXPECT_EQ(Prompts::asked().at(1).text, QStringLiteral("Coming Soon .."));
    EXPECT_EQ(civil->cmdPrintMoreInfo->text(), QStringLiteral("Print &Add'l Details"));
    EXPECT_EQ(civil->cmdCloseMoreInfo->text(), QStringLiteral("&Hide Add'l Details"));
    EXPECT_TRUE(civil->Frame4->isHidden());
}

TEST_F(DistrictResultsE2ETest, StopAllSearchesDropsAWaitingKey)
{
    auto *w = openDistrict<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), true)});
    // Timer1 is stopped, so the direct call below is the only tick, and it runs with
    // StopAllSearches set.
    w->Timer1.stop();
    StopAllSearches = true;
    w->Timer1_Timer();
    EXPECT_FALSE(RequestTurn::isQueued(w->txtMasterKey));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    EXPECT_EQ(w->lblSearchStatus->text(), QStringLiteral("Search Stopped By User: 0 Cases Retrieved."));
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_EQ(folder.logLines().constLast(), QStringLiteral("INCOMPLETE EXIT - from Timer1 - Name Search Results."));
    // StopAllSearches is global, so it is reset here to keep later tests from being stopped.
    StopAllSearches = false;
}

TEST_F(DistrictResultsE2ETest, FlashOnlyAfterTheFirstCompletedSearch)
{
    auto *w = openDistrict<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("DUPES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"))});
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(w->TmrFlash.isActive());
    // The timer stops by itself; after the first completion FlashTicks stands at 10.
    ASSERT_TRUE(Waits::waitUntil([w] { return !w->TmrFlash.isActive(); }, 8000));
    EXPECT_EQ(w->FlashTicks, 10);
    // Checking one person and retrieving runs a second search in the same window.
    w->lvDupe->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->cmdSearchResults[0]->click();
    ASSERT_TRUE(Waits::waitUntil([w] { return !RequestTurn::isQueued(w->txtMasterKey) && done(w); }, 8000));
    // The second completion starts the timer, whose first tick stops it again.
    ASSERT_TRUE(Waits::waitUntil([w] { return !w->TmrFlash.isActive(); }, 2000));
    // FlashTicks is not reset between completions: the 10 ticks of the first run plus the single
    // tick of the second make 11.
    EXPECT_EQ(w->FlashTicks, 11);
}

} // namespace
