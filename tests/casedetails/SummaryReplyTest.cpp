/*
 * Tests the summary reply handling. `parseSummary` reads a reply's lines together with a Context
 * of window values and returns an Outcome: a message answer, header fields, grid rows, a case
 * list, tab lists, or an error for a malformed reply. `fillSummaryGrid` then shows that Outcome in
 * a CaseGrid. The state in `lblState` picks the layout: "WA", "OR", "ID", or a bankruptcy state
 * ending in "BK". The tests also cover the end-of-reply checks and the tab helpers
 * `ParseCaseTabList`, `BuildTabsFromFlags`, `BuildBankruptcyTabs` and `StripRetrieveCommand`.
 */
#include "casedetails/SummaryReply.h"
#include "casedetails/CaseGrid.h"

#include <gtest/gtest.h>

using namespace SummaryReply;
using Kind = Outcome::Kind;

namespace {

// The case number and county carry stray blanks, so the expected title and court show that they
// are trimmed. The title "Pending .." is the state in which the pending rule fills the header.
Context context(const QString &state)
{
    Context c;
    c.lblState = state;
    c.txtCaseNumber = QStringLiteral(" 09-2-01234-1 ");
    c.txtCountyName = QStringLiteral("Marion ");
    c.lblCaseDetailsHdr = QStringLiteral("Case 23-10001");
    c.lblCourtName = QStringLiteral("U.S. Bankruptcy Court");
    c.lblCaseTitle = QStringLiteral("Pending ..");
    return c;
}

// `isTabReplyEnd` wants exactly "EOF~", in capitals. `isSummaryReplyEnd` also accepts "EOF~" as
// the last field after other text, but not a field that merely ends in "EOF".
TEST(SummaryReplyTest, EndOfReplyTests)
{
    EXPECT_TRUE(isTabReplyEnd(QStringLiteral("EOF~")));
    EXPECT_FALSE(isTabReplyEnd(QStringLiteral("eof~")));
    EXPECT_FALSE(isTabReplyEnd(QStringLiteral("WITNESS WHEREOF~")));
    EXPECT_TRUE(isSummaryReplyEnd(QStringLiteral("EOF~")));
    EXPECT_TRUE(isSummaryReplyEnd(QStringLiteral("Idaho courts are currently unavailable, please try later.~EOF~")));
    for (const char *data : {"Item~IN WITNESS THEREOF~", "Item~thereof~", "Note~GEOF~", "WHEREOF~"})
        EXPECT_FALSE(isSummaryReplyEnd(QString::fromLatin1(data))) << data;
}

// One expected answer: the reply's lines for a state, the answer number, the message shown, and
// the court label.
struct AnswerCase
{
    const char *name;
    QString state;
    QStringList lines;
    int answer;
    QString message;
    QString court; // expected court label, empty: unchanged
};

TEST(SummaryReplyTest, AnswersWithoutACase)
{
    // Answer 1 is an unavailable court in any state and any case of letters. Answers 2 and 3 are
    // "Case Not Found" in Oregon and Idaho, with the court label built from the trimmed county.
    // Answer 4 is an empty reply, and answer 5 echoes the invalid-number line as its message.
    const AnswerCase cases[] = {
        {"unavailable court, any window",
         "ID",
         {"Idaho courts are currently unavailable, please try later."},
         1,
         "This Court Is Currently Unavailable, Please Try Later",
         ""},
        {"unavailable in capitals",
         "WA",
         {"COURT CURRENTLY UNAVAILABLE"},
         1,
         "This Court Is Currently Unavailable, Please Try Later",
         ""},
        {"Oregon not found",
         "OR",
         {"Case Not Found"},
         2,
         "This case was not located.",
         "Marion County, Oregon Circuit Courts"},
        {"Idaho not found",
         "ID",
         {"Case Not Found"},
         3,
         "This case was not located.",
         "Marion County, Idaho District Courts"},
        {"empty reply", "WA", {}, 4, "This case was not located.", ""},
        {"invalid number",
         "WA",
         {"Not A Valid Case Number for King County"},
         5,
         "Not A Valid Case Number for King County",
         ""},
    };
    for (const AnswerCase &c : cases) {
        const Outcome o = parseSummary(c.lines, context(c.state));
        EXPECT_EQ(o.kind, Kind::Message) << c.name;
        EXPECT_EQ(o.answer, c.answer) << c.name;
        EXPECT_EQ(o.message, c.message) << c.name;
        // Only the empty reply, answer 4, sets `emptyReply`.
        EXPECT_EQ(o.emptyReply, c.answer == 4) << c.name;
        EXPECT_EQ(o.header.courtName.value_or(QString()), c.court) << c.name;
        // The pending rule: answers 1 to 4 fill the title from the case number.
        EXPECT_EQ(o.header.caseTitle.has_value(), c.answer != 5) << c.name;
        if (c.answer != 5) {
            // The title is the trimmed case number " 09-2-01234-1 ", and the filing date reads
            // "N/A".
            EXPECT_EQ(*o.header.caseTitle, QStringLiteral("09-2-01234-1")) << c.name;
            EXPECT_EQ(*o.header.dateFiled, QStringLiteral("N/A")) << c.name;
        }
        EXPECT_FALSE(o.malformed) << c.name;
    }
    // The header stays when the title no longer reads pending.
    Context filled = context(QStringLiteral("WA"));
    // Once the title is no longer "Pending ..", no answer writes a title.
    filled.lblCaseTitle = QStringLiteral("DOE V ROE");
    EXPECT_FALSE(parseSummary({}, filled).header.caseTitle);
}

TEST(SummaryReplyTest, WashingtonHeaderAndRows)
{
    // A Washington reply opens with four header lines: number, court, title and date filed. The
    // lines after them are rows, and the empty line becomes an empty row. "Main cause:" appears as
    // "Cause:".
    const QStringList lines{"Case Number:~09-2-01234-1~",    "Court:~King County  Superior   Court~",
                            "Case Title:~DOE & ROE~",        "Date Filed:~01/02/2009~",
                            "Main cause:~Contract~",    "",
                            "Associated Case:~08-2-00001-1~"};
    const Outcome o = parseSummary(lines, context(QStringLiteral("WA")));
    ASSERT_FALSE(o.malformed) << o.error.toStdString();
    EXPECT_EQ(o.kind, Kind::Rows);
    EXPECT_EQ(*o.header.caseType, QStringLiteral("Civil"));
    // Double blanks are halved in one pass: the two blanks in "County  Superior" become one, and
    // the three in "Superior   Court" become two.
    EXPECT_EQ(*o.header.courtName, QStringLiteral("King County Superior  Court"));
    // The caption joins the case number with its dashes removed ("09-2-01234-1" to "092012341"), "
    // -- " and the court.
    EXPECT_EQ(*o.header.caption, QStringLiteral("092012341 -- King County Superior  Court"));
    EXPECT_EQ(*o.header.caseTitle, QStringLiteral("DOE & ROE"));
    EXPECT_EQ(*o.header.dateFiled, QStringLiteral("01/02/2009"));
    EXPECT_EQ(o.columns.captions, (QStringList{"Item", "Description"}));
    EXPECT_EQ(o.columns.percents, (QList<int>{30, 70}));
    ASSERT_EQ(o.rows.size(), 3);
    EXPECT_EQ(o.rows[0], (QStringList{"Cause:", "Contract"}));
    EXPECT_EQ(o.rows[1], (QStringList{"", ""}));
    EXPECT_EQ(o.rows[2], (QStringList{"Associated Case:", "08-2-00001-1"}));

    // Exactly four lines: the header, then "not located" in the caption row.
    const Outcome four = parseSummary(lines.mid(0, 4), context(QStringLiteral("WA")));
    EXPECT_EQ(four.kind, Kind::NotLocated);
    EXPECT_TRUE(four.header.caseTitle.has_value());

    // Malformed: too few lines, a header line without "~", "Case Not Found" in a Washington window,
    // a first line of NUL bytes or without its fields before a whole reply, a row without "~".
    // None is an answer of its own; the error names the line and quotes it.
    QStringList nulFirst = lines;
    nulFirst[0] = QString(3, QChar(0));
    QStringList noFields = lines;
    noFields[0] = QStringLiteral("Case Number 09-2-01234-1");
    QStringList badRow = lines;
    badRow[6] = QStringLiteral("Associated Case 08-2-00001-1");
    const struct
    {
        QStringList lines;
        QString error;
    } bad[] = {
        {{"a~b~", "c~d~"}, "a Washington summary needs four header lines, it has 2"},
        {{"a~b~", "no tilde", "c~d~", "e~f~"}, "header line 1 (court) has no value: no tilde"},
        {{"Case Not Found"}, "a Washington summary needs four header lines, it has 1"},
        {{"Case Not Found", "b~", "c~", "d~"}, "header line 0 (case number) has no value: Case Not Found"},
        {nulFirst, "header line 0 (case number) has no value: ???"},
        {noFields, "header line 0 (case number) has no value: Case Number 09-2-01234-1"},
        {badRow, "a summary row has no description: Associated Case 08-2-00001-1"},
    };
    // Each malformed reply ends as Unreadable. The error names the line index and its header role,
    // then quotes the line.
    for (const auto &c : bad) {
        const Outcome o = parseSummary(c.lines, context(QStringLiteral("WA")));
        EXPECT_TRUE(o.malformed) << c.error.toStdString();
        EXPECT_EQ(o.kind, Kind::Unreadable) << c.error.toStdString();
        EXPECT_EQ(o.error, c.error);
    }
    // A long unreadable line is quoted in part.
    QStringList longFirst = lines;
    // A line longer than the quote limit shows its first 80 characters and then its full length.
    longFirst[0] = QString(1000, QLatin1Char('x'));
    EXPECT_EQ(parseSummary(longFirst, context(QStringLiteral("WA"))).error,
              QStringLiteral("header line 0 (case number) has no value: ") + QString(80, QLatin1Char('x')) +
                  QStringLiteral(" ... (1000 characters)"));
}

TEST(SummaryReplyTest, OregonAndIdahoRowsAreNumberedWithoutGaps)
{
    const QStringList lines{"SUMMARY,NAMES,DOCKET,JUDGMENTS,CHARGES,ACCOUNTING,FINANCE,SENTENCE",
                            "Court~Marion Circuit~",
                            "Case Number~CR-2009-1~",
                            "Title~STATE & DOE~",
                            "",
                            "",
                            "Filed~01/02/2009~"};
    const Outcome o = parseSummary(lines, context(QStringLiteral("OR")));
    ASSERT_FALSE(o.malformed) << o.error.toStdString();
    // Oregon prefixes the court with "Oregon State - " and builds the caption from
    // `lblCaseDetailsHdr`. Idaho keeps the bare court and types the case "Criminal" where Oregon
    // gives "N/A".
    EXPECT_EQ(*o.header.courtName, QStringLiteral("Oregon State - Marion Circuit"));
    EXPECT_EQ(*o.header.caseType, QStringLiteral("N/A"));
    EXPECT_EQ(*o.header.caption, QStringLiteral("Case 23-10001 -- Oregon State - Marion Circuit"));
    EXPECT_EQ(*o.header.caseTitle, QStringLiteral("STATE & DOE"));
    EXPECT_EQ(*o.header.dateFiled, QStringLiteral("01/02/2009"));
    ASSERT_EQ(o.rows.size(), 4);
    // The row label gets ": " appended, because the reply's "Filed" has no colon.
    EXPECT_EQ(o.rows[3], (QStringList{"Filed: ", "01/02/2009"}));
    // The capitalised tab words come back with only their first letter in capitals.
    EXPECT_EQ(*o.tabNames,
              (QStringList{"Summary", "Names", "Docket", "Judgments", "Charges", "Accounting", "Finance", "Sentence"}));

    const Outcome id = parseSummary(lines, context(QStringLiteral("ID")));
    EXPECT_EQ(*id.header.courtName, QStringLiteral("Marion Circuit"));
    EXPECT_EQ(*id.header.caseType, QStringLiteral("Criminal"));
    // Without the Filed line the reply is malformed.
    EXPECT_TRUE(parseSummary(lines.mid(0, 6), context(QStringLiteral("OR"))).malformed);
    // Line 0 is the tab list; the court line is the first that must carry a value.
    QStringList noCourt = lines;
    noCourt[1] = QStringLiteral("Court Marion Circuit");
    const Outcome unreadable = parseSummary(noCourt, context(QStringLiteral("OR")));
    EXPECT_EQ(unreadable.kind, Kind::Unreadable);
    EXPECT_EQ(unreadable.error, QStringLiteral("header line 1 (court) has no value: Court Marion Circuit"));
}

TEST(SummaryReplyTest, TabFlags)
{
    // The flags parse lowercase words and ignore a trailing comma; an empty list still gives the
    // Summary tab.
    EXPECT_EQ(BuildTabsFromFlags(ParseCaseTabList(QStringLiteral("summary,docket,"))),
              (QStringList{"Summary", "Docket"}));
    EXPECT_EQ(BuildTabsFromFlags(ParseCaseTabList(QString())), (QStringList{"Summary"}));
    // The second "~" field names the tab. "CLAIMS SUMMARY" adds nothing new here, and "NAMES
    // DOCKET" gives both Names and Docket.
    EXPECT_EQ(BuildBankruptcyTabs({"BKRPT~SUMMARY~1~", "BKRPT~CLAIMS SUMMARY~1~", "BKRPT~NAMES~1~", "BKRPT~DOCKET~1~"}),
              (QStringList{"Summary", "Names", "Docket"}));
    EXPECT_EQ(BuildBankruptcyTabs({"BKRPT~SUMMARY~1~", "BKRPT~NAMES DOCKET~"}),
              (QStringList{"Summary", "Names", "Docket"}));
    // The first request is the summary whatever its word: a case-list row opens its case with
    // "BKRPT~CASE~", and the tabs its summary offers all follow.
    EXPECT_EQ(BuildBankruptcyTabs({"BKRPT~CASE~WAW~23-10001~", "BKRPT~NAMES~23-10001~WAW~", "BKRPT~DOCKET~23-10001~"}),
              (QStringList{"Summary", "Names", "Docket"}));
    EXPECT_EQ(BuildBankruptcyTabs({"BKRPT~CASE~WAW~23-10001~"}), QStringList{"Summary"});
    EXPECT_EQ(BuildBankruptcyTabs({}), QStringList());
    // Two requests naming one tab give that tab once.
    EXPECT_EQ(BuildBankruptcyTabs(
                  {"BKRPT~SUMMARY~1~", "BKRPT~DOCKET~1~", "BKRPT~NAMES~1~", "BKRPT~DOCKET~1~ALL~", "BKRPT~SUMMARY~1~"}),
              (QStringList{"Summary", "Docket", "Names"}));
    // Only the capitalised "RETRIEVECOMMAND=" prefix is stripped; a lowercase prefix is returned
    // unchanged, and a line without it gives an empty string.
    EXPECT_EQ(StripRetrieveCommand(QStringLiteral("RETRIEVECOMMAND=BKRPT~X~")), QStringLiteral("BKRPT~X~"));
    EXPECT_EQ(StripRetrieveCommand(QStringLiteral("retrievecommand=BKRPT~X~")),
              QStringLiteral("retrievecommand=BKRPT~X~"));
    EXPECT_EQ(StripRetrieveCommand(QStringLiteral("BKRPT~X~")), QString());
}

TEST(SummaryReplyTest, BankruptcyCaseListOfAnyLength)
{
    // "MULTIPLE" opens a case list. Each line holds the case number, the command, the chapter and
    // a name, separated by "¦".
    QStringList lines{"MULTIPLE"};
    for (int i = 1; i <= 6; ++i)
        lines << QStringLiteral("23-1000%1¦RETRIEVECOMMAND=BKRPT~CASE~WAW~23-1000%1~¦Chapter 7¦DOE %1¦").arg(i);
    const Outcome o = parseSummary(lines, context(QStringLiteral("WAWBK")));
    ASSERT_FALSE(o.malformed) << o.error.toStdString();
    EXPECT_EQ(o.kind, Kind::CaseList);
    ASSERT_EQ(o.rows.size(), 6);
    // A row keeps the number, chapter and name. `list1` pairs a 1-based row index with the command
    // as "index^command^".
    EXPECT_EQ(o.rows[1], (QStringList{"23-10002", "Chapter 7", "DOE 2"}));
    ASSERT_EQ(o.list1.size(), 6);
    EXPECT_EQ(o.list1[0], QStringLiteral("1^RETRIEVECOMMAND=BKRPT~CASE~WAW~23-10001~^"));
    EXPECT_EQ(o.list1[5], QStringLiteral("6^RETRIEVECOMMAND=BKRPT~CASE~WAW~23-10006~^"));
    EXPECT_EQ(o.columns.percents, (QList<int>{15, 10, 74}));
    EXPECT_EQ(*o.header.caseTitle, QStringLiteral("Multiple Matching Cases Found for the Number Entered"));
    EXPECT_EQ(o.hintLine,
              QStringLiteral("Multiple Cases Found for Number Entered. Double-Click on a Case# to Retrieve Details."));
}

TEST(SummaryReplyTest, BankruptcySummaryTabDefAndTitle)
{
    Context c = context(QStringLiteral("WAWBK"));
    // The queue already holds the summary and names requests, so the TABDEF line adds only the
    // docket request.
    c.lboxTabReqQueue = {QStringLiteral("BKRPT~SUMMARY~23-10001~WAW~"), QStringLiteral("BKRPT~NAMES~WAW~23-10001~")};
    // The TABDEF line lists "RETRIEVECOMMAND=" entries separated by "¦". `tabDefLine` is its
    // index, 0 here.
    const QStringList lines{"TABDEF¦RETRIEVECOMMAND=BKRPT~NAMES~WAW~23-10001~¦RETRIEVECOMMAND=BKRPT~DOCKET~WAW~"
                            "23-10001~¦RETRIEVECOMMAND=DELETE~ALL~¦Other¦",
                            "Case Title~DOE, JANE~",
                            "Chapter~13~",
                            "",
                            "Date Filed~ 01/02/2023~",
                            "Trustee~SMITH~"};
    const Outcome o = parseSummary(lines, c);
    ASSERT_FALSE(o.malformed) << o.error.toStdString();
    EXPECT_EQ(o.kind, Kind::Rows);
    EXPECT_EQ(o.tabDefLine, 0);
    // The names request already queued is not added twice; a command of another family is refused.
    EXPECT_EQ(o.tabRequestQueue,
              (QStringList{"BKRPT~SUMMARY~23-10001~WAW~", "BKRPT~NAMES~WAW~23-10001~", "BKRPT~DOCKET~WAW~23-10001~"}));
    // The refused command is listed without its "RETRIEVECOMMAND=" prefix.
    EXPECT_EQ(o.refusedCommands, (QStringList{"DELETE~ALL~"}));
    EXPECT_EQ(*o.bankruptcyTabs, (QStringList{"Summary", "Names", "Docket"}));
    // The title joins the case title and the Chapter value as "DOE, JANE (Chapter 13)". The filing
    // date keeps its leading blank.
    EXPECT_EQ(*o.header.caseTitle, QStringLiteral("DOE, JANE (Chapter 13)"));
    EXPECT_EQ(*o.header.dateFiled, QStringLiteral(" 01/02/2023"));
    ASSERT_EQ(o.rows.size(), 4);
    EXPECT_EQ(o.rows[0], (QStringList{"Case Title: ", "DOE, JANE"}));

    // A short reply without "MULTIPLE" is not located.
    EXPECT_EQ(parseSummary({"Case Not Found", ""}, c).kind, Kind::NotLocated);
}

TEST(SummaryReplyTest, LongRepliesAreCapped)
{
    // Four header lines plus `MaxReplyLines` rows exceed the cap. The cap counts the header lines,
    // so `MaxReplyLines - 4` rows remain.
    QStringList lines{"a~1~", "b~2~", "c~3~", "d~4~"};
    for (int i = 0; i < GridLayoutLines::MaxReplyLines; ++i)
        lines << QStringLiteral("Item~Value~");
    const Outcome o = parseSummary(lines, context(QStringLiteral("WA")));
    EXPECT_TRUE(o.capped);
    EXPECT_EQ(o.rows.size(), GridLayoutLines::MaxReplyLines - 4);
}

TEST(SummaryReplyTest, FillShowsMessagesAndRows)
{
    CaseGrid grid;
    grid.resize(500, 300);
    // Two rows below the Washington header fill the caption row and two data rows.
    Outcome rows =
        parseSummary({"a~1~", "b~2~", "c~3~", "d~4~", "Cause:~Debt~", "Status~Open~"}, context(QStringLiteral("WA")));
    fillSummaryGrid(grid, rows);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Description"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("Open"));
    // Cells in column 0 of the data rows stand right-top.
    EXPECT_EQ(grid.cellAlignment(1, 0), CaseGrid::RightTop);
    // Filled again: no blank rows pile up.
    fillSummaryGrid(grid, rows);
    EXPECT_EQ(grid.rows(), 3);

    // A message outcome collapses the grid to one column, with the message in row 1 standing
    // left-top.
    fillSummaryGrid(grid, parseSummary({}, context(QStringLiteral("WA"))));
    EXPECT_EQ(grid.cols(), 1);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("This case was not located."));
    EXPECT_EQ(grid.cellAlignment(1, 0), CaseGrid::LeftTop);
}

} // namespace
