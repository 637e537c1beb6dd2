/*
 * Tests the grids of the case tabs. `parseTabReply` takes a tab, its reply lines, the state and a
 * trailing number (1 for the states ending in "BK" here) and returns TabGridData. That data is a
 * table, a no-data message with log text, a grid left empty, or a court the tab does not serve.
 * Washington replies open with a GRIDDEF line; Oregon, Idaho and bankruptcy replies open with four
 * layout lines and expand "<BR>" and "<CR>" in their rows. `FillTabGrid` writes the data to a
 * CaseGrid and logs to AppInfo.txt in the temporary program folder.
 */
#include "casedetails/TabGrids.h"
#include "casedetails/CaseGrid.h"

#include "support/TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace TabGrids;
using Kind = TabGridData::Kind;

namespace {

// Alignment, breakers, COLDEF and tab name lines; `mid(0, lines)` hands a case none, some or all
// of them.
const QStringList kOregonHead{"COLALIGNMENT~L~L~", "BREAKERS~", "COLDEF~Date~Entry~20~80~", "TABNAME~Docket~"};

struct NoDataCase
{
    Tab tab;
    QString state;
    int lines; // layout lines given
    QString message;
    QString log;
};

TEST(TabGridsTest, NoDataTextsPerFillAndCourt)
{
    // Both the message and the log text vary by tab and court family, down to "NO" against "No" at
    // the start.
    const NoDataCase cases[] = {
        {Tab::Names, "OR", 0, "No Names Were Found For This Case.", "NO Responses for this Names request: "},
        {Tab::Names, "ID", 4, "No Names Information Found For This Case.",
         "NO Responses Were Found for This Names Request: "},
        {Tab::Names, "WAWBK", 3, "No Names Information Found For This Case.",
         "NO Responses Were Found for This Names Request: "},
        {Tab::Docket, "WA", 0, "No Docket Information Found For This Case.", "NO Responses for this Docket request: "},
        {Tab::Docket, "ORBK", 4, "No Docket Information Found For This Case.",
         "NO Responses for this Docket request: "},
        {Tab::Finance, "OR", 0, "No Finance Details Were Found For This Case.",
         "NO Responses for this Oregon Finance request: "},
        {Tab::Accounting, "WA", 0, "No Accounting Information Found For This Case.",
         "No Responses for this Accounting request: "},
        {Tab::Accounting, "OR", 0, "No Accounting Details Were Found For This Case.",
         "NO Responses for this Oregon Accounting request: "},
        {Tab::Judgments, "OR", 4, "No Judgments Were Found For This Case.",
         "NO Responses for this Judgments request: "},
        {Tab::Sentence, "WA", 0, "No Sentence Information Found For This Case.",
         "NO Responses Were Found for This Sentence Request: "},
        {Tab::Charges, "ID", 4, "No Charges Were Found For This Case.", "NO Responses for this Charges request: "},
        {Tab::Schedule, "OR", 0, "No Schedule Information Found For This Case.",
         "No Responses for this Schedule request: "},
    };
    for (const NoDataCase &c : cases) {
        const TabGridData d =
            parseTabReply(c.tab, kOregonHead.mid(0, c.lines), c.state, c.state.endsWith("BK") ? 1 : 0);
        EXPECT_EQ(d.kind, Kind::NoData) << tabWord(c.tab).toStdString() << " " << c.state.toStdString();
        EXPECT_EQ(d.message, c.message) << tabWord(c.tab).toStdString();
        EXPECT_EQ(d.logText, c.log) << tabWord(c.tab).toStdString();
    }
    // An Oregon Accounting reply of its four layout lines shows the header and no rows.
    const TabGridData head = parseTabReply(Tab::Accounting, kOregonHead, "OR", 0);
    EXPECT_EQ(head.kind, Kind::Table);
    EXPECT_TRUE(head.rows.isEmpty());
    EXPECT_EQ(head.columns.captions, (QStringList{"Date", "Entry"}));
    // A court the fill does not serve.
    EXPECT_EQ(parseTabReply(Tab::Finance, {"GRIDDEF~A~100~"}, "WA", 0).kind, Kind::Unserved);
    EXPECT_EQ(parseTabReply(Tab::Sentence, kOregonHead, "ID", 0).kind, Kind::Unserved);
}

TEST(TabGridsTest, WashingtonGridDefRows)
{
    // The last line has no "~", so it fills every cell.
    const QStringList docket{"GRIDDEF~Date~Entry~20~80~", "01/01/2009~Complaint~", "02/01/2009~Answer~",
                             "no separator at all"};
    const TabGridData d = parseTabReply(Tab::Docket, docket, "WA", 0);
    ASSERT_EQ(d.kind, Kind::Table);
    // Washington tables wrap their text.
    EXPECT_TRUE(d.wordWrap);
    EXPECT_FALSE(d.malformed);
    // Newest first: the last line in row 1, the second line in the last row.
    ASSERT_EQ(d.rows.size(), 3);
    EXPECT_EQ(d.rows[0], (QStringList{"no separator at all", "no separator at all"}));
    EXPECT_EQ(d.rows[2], (QStringList{"01/01/2009", "Complaint"}));
    // Reply order elsewhere.
    EXPECT_EQ(parseTabReply(Tab::Charges, docket, "WA", 0).rows[0], (QStringList{"01/01/2009", "Complaint"}));
    // The GRIDDEF line alone: header, no rows, no message.
    const TabGridData alone = parseTabReply(Tab::Judgments, docket.mid(0, 1), "WA", 0);
    EXPECT_EQ(alone.kind, Kind::Table);
    EXPECT_TRUE(alone.rows.isEmpty());
    // A first line that is no GRIDDEF line leaves the grid empty, for Names too.
    EXPECT_EQ(parseTabReply(Tab::Names, {"Case Not Found"}, "WA", 0).kind, Kind::LeftEmpty);
    // Malformed: a width that is not a number, a row short of fields.
    EXPECT_TRUE(parseTabReply(Tab::Docket, {"GRIDDEF~A~B~x~50~"}, "WA", 0).malformed);
    // A row "a~b" is short of the three columns, so the tab is malformed.
    EXPECT_TRUE(parseTabReply(Tab::Sentence, {"GRIDDEF~A~B~C~1~2~3~", "a~b"}, "WA", 0).malformed);
}

TEST(TabGridsTest, ExpandedRowsOfOregonIdahoAndBankruptcy)
{
    QStringList lines = kOregonHead;
    // "<BR>" splits a row in two, "<CR>" becomes a blank, and a line with the word "BREAKERS"
    // anywhere is dropped as a layout line.
    lines << "01/02/2009~Filed<BR>Served~"
          << "03/04/2009~Hearing<CR>set~"
          << "x~has BREAKERS~";
    const TabGridData d = parseTabReply(Tab::Docket, lines, "OR", 0);
    ASSERT_EQ(d.kind, Kind::Table);
    EXPECT_EQ(d.columns.captions, (QStringList{"Date", "Entry"}));
    ASSERT_EQ(d.rows.size(), 3);
    EXPECT_EQ(d.rows[0], (QStringList{"01/02/2009", "Filed"}));
    EXPECT_EQ(d.rows[1], (QStringList{"", "Served"}));
    EXPECT_EQ(d.rows[2], (QStringList{"03/04/2009", "Hearing set"}));
    // Only the two rows built from the "<BR>" line are counted as expanded.
    EXPECT_EQ(d.expandedRows.size(), 2);

    // A row short of fields: Docket leaves the cell empty, Judgments ends incomplete.
    QStringList shortRow = kOregonHead;
    shortRow << "01/02/2009";
    // In Idaho, a row with a single field leaves Docket cells empty but ends Judgments incomplete.
    EXPECT_FALSE(parseTabReply(Tab::Docket, shortRow, "ID", 0).malformed);
    EXPECT_TRUE(parseTabReply(Tab::Judgments, shortRow, "ID", 0).malformed);
    // A COLDEF width that is not a whole number ends the tab incomplete.
    QStringList badWidth = kOregonHead;
    // 1e9 reads as a number but is too large for a width, so Charges end incomplete.
    badWidth[2] = "COLDEF~Date~Entry~1e9~80~";
    badWidth << "a~b~";
    EXPECT_TRUE(parseTabReply(Tab::Charges, badWidth, "OR", 0).malformed);
    // Idaho charges stand right-aligned in column 0.
    EXPECT_TRUE(parseTabReply(Tab::Charges, lines, "ID", 0).firstColumnRight);
    EXPECT_FALSE(parseTabReply(Tab::Charges, lines, "OR", 0).firstColumnRight);
}

TEST(TabGridsTest, OregonNamesShowMarkersAsSent)
{
    QStringList lines = kOregonHead;
    // Oregon Names show "<BR>" and "<CR>" as sent, without expanding them.
    lines[2] = "COLDEF~Name~Role~60~40~";
    lines << "DOE<BR>JOHN~DEF<CR>~";
    const TabGridData d = parseTabReply(Tab::Names, lines, "OR", 0);
    ASSERT_EQ(d.rows.size(), 1);
    EXPECT_EQ(d.rows[0], (QStringList{"DOE<BR>JOHN", "DEF<CR>"}));
    EXPECT_EQ(d.columns.percents, (QList<int>{60, 40}));
}

TEST(TabGridsTest, BankruptcyNamesEachLineStartsANewRow)
{
    // Bankruptcy Names split rows on "¦". Each line starts a new row, and the trailing "<BR>"
    // after "Seattle" adds a blank row.
    const QStringList lines{"TABNAME¦Names¦",
                            "COLALIGNMENT¦",
                            "COLDEF~Name~Address~50~50~",
                            "BREAKERS~x~y~",
                            "DOE, JANE¦1 Main St<BR>Seattle<BR>¦",
                            "ROE, RICHARD¦2 Oak Ave¦",
                            "POE, EDGAR¦3 Elm<BR>Tacoma¦"};
    const TabGridData d = parseTabReply(Tab::Names, lines, "WAWBK", 1);
    ASSERT_FALSE(d.malformed) << d.error.toStdString();
    const QList<QStringList> expected{{"DOE, JANE", "1 Main St"},    {"", "Seattle"},         {"", ""},
                                      {"ROE, RICHARD", "2 Oak Ave"}, {"POE, EDGAR", "3 Elm"}, {"", "Tacoma"}};
    EXPECT_EQ(d.rows, expected);
}

TEST(TabGridsTest, FillWritesFromTheHeaderRowAndLogs)
{
    TempProgramFolder folder;
    CaseGrid grid;
    grid.resize(600, 400);
    QStringList lines = kOregonHead;
    lines << "01/02/2009~Filed<BR>Served~";
    // The fill succeeds, and the captions stay in row 0 with data rows below.
    EXPECT_TRUE(FillTabGrid(grid, Tab::Docket, lines, "OR", 0));
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Entry"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("Served"));
    // Filling again: the same rows, none piled up below.
    EXPECT_TRUE(FillTabGrid(grid, Tab::Docket, lines, "OR", 0));
    EXPECT_EQ(grid.rows(), 3);

    // An empty Schedule reply shows its message in a one-column grid.
    EXPECT_TRUE(FillTabGrid(grid, Tab::Schedule, {}, "OR", 0));
    EXPECT_EQ(grid.cols(), 1);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("No Schedule Information Found For This Case."));

    // A malformed reply makes the fill return false and log that the reply could not be read.
    EXPECT_FALSE(FillTabGrid(grid, Tab::Sentence, {"GRIDDEF~A~B~x~50~"}, "WA", 0));

    // Each row is logged as "R=" with its expanded line. The line's blank cells show as " ", and
    // each logged row ends with " -- ".
    QFile log(folder.path() + QStringLiteral("/AppInfo.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("R=01/02/2009~Filed~ -- ")));
    EXPECT_TRUE(text.contains(QStringLiteral("R= ~Served~ -- ")));
    EXPECT_TRUE(text.contains(QStringLiteral("No Responses for this Schedule request:  -- ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sentence Reply Could Not Be Read: ")));
}

TEST(TabGridsTest, LongRepliesAreCappedAndEndIncomplete)
{
    TempProgramFolder folder;
    QStringList lines{"GRIDDEF~Date~Entry~20~80~"};
    // With the GRIDDEF line counted against the cap, `MaxReplyLines - 1` rows remain, and `capped`
    // marks the tab incomplete.
    for (int i = 0; i < GridLayoutLines::MaxReplyLines + 5; ++i)
        lines << QStringLiteral("d~e~");
    const TabGridData d = parseTabReply(Tab::Docket, lines, "WA", 0);
    EXPECT_TRUE(d.capped);
    EXPECT_EQ(d.rows.size(), GridLayoutLines::MaxReplyLines - 1);
}

} // namespace
