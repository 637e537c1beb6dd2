// Reading the district case windows' replies: the civil and non-civil summaries, the tab grids'
// layouts and rows, and the request lines and reply-line kinds of the fetches.

#include "district/DistrictCaseReplies.h"
#include "district/DistrictCaseRequests.h"
#include "platform/Codepage.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace DistrictCaseReplies;

// Codepage's field separator as a string, used to build a case number that embeds it.
const QString Sep(Codepage::FieldSeparator);

TEST(DistrictCaseRequestsTest, RequestLinesAndUnsafeFields)
{
    // Case number and case type come back trimmed while the court code keeps its leading blank;
    // the type is written twice, and the section picks the last named field, CVPAR for a civil
    // Names fetch.
    EXPECT_EQ(DistrictCase::requestLine(DistrictCase::Kind::Civil, DistrictCase::Names, QStringLiteral(" 12345 "),
                                        QStringLiteral(" CV "), QStringLiteral(" K1C")),
              QStringLiteral("WADISCIS¦¦¦¦12345¦CV¦ K1C¦CV¦CVPAR¦¦"));
    // The Fourth section of a non-civil case asks for NCVIO.
    EXPECT_EQ(DistrictCase::requestLine(DistrictCase::Kind::NonCivil, DistrictCase::Fourth, QStringLiteral("C1"),
                                        QStringLiteral("IN"), QStringLiteral("M17")),
              QStringLiteral("WADISCIS¦¦¦¦C1¦IN¦M17¦IN¦NCVIO¦¦"));
    // A pipe, the field separator, a line break or a NUL in the case number or the court code
    // makes requestLine give no line at all.
    for (const QString &bad : {QStringLiteral("1|LOGOFF"), QStringLiteral("1") + Sep + QStringLiteral("X"),
                               QStringLiteral("1\r\n2"), QStringLiteral("1") + QChar(0)}) {
        EXPECT_FALSE(DistrictCase::requestLine(DistrictCase::Kind::Civil, DistrictCase::Summary, bad,
                                               QStringLiteral("CV"), QStringLiteral("K1C")));
        EXPECT_FALSE(DistrictCase::requestLine(DistrictCase::Kind::Civil, DistrictCase::Summary, QStringLiteral("1"),
                                               QStringLiteral("CV"), bad));
    }
}

TEST(DistrictCaseRequestsTest, ReplyLineKindsAndSummaryErrors)
{
    using K = DistrictCase::LineKind;
    // The EOF~ and ERROR~ markers match only in upper case and by prefix, progress lines match in
    // either case with or without a tilde, and INVALID CASE~ needs its upper case; everything else
    // is data.
    const QList<std::pair<QString, K>> cases{
        {"EOF~", K::EndOfReply},    {"EOF~trailing", K::EndOfReply},
        {"eof~", K::Data},          {"ERROR~x", K::Error},
        {"error~x", K::Data},       {"searching~1", K::Progress},
        {"SEARCHING", K::Progress}, {"INVALID CASE~", K::InvalidCase},
        {"Invalid Case", K::Data},  {"CNAME~A~B~C", K::Data},
    };
    for (const auto &[line, kind] : cases)
        EXPECT_EQ(DistrictCase::classify(line), kind) << line.toStdString();
    bool standard = false;
    // Unknown Command sent becomes the standard incomplete-summary message and sets the flag; any
    // other error comes back from its tilde on, trailing blank dropped, with the flag cleared.
    EXPECT_EQ(DistrictCase::summaryErrorText(QStringLiteral("ERROR~Unknown Command sent"), &standard),
              QStringLiteral("Summary Incomplete. Some information may not have been retrieved."));
    EXPECT_TRUE(standard);
    EXPECT_EQ(DistrictCase::summaryErrorText(QStringLiteral("ERROR~Case sealed "), &standard),
              QStringLiteral("~Case sealed"));
    EXPECT_FALSE(standard);
}

TEST(DistrictCaseRepliesTest, CivilSummary)
{
    // Five header lines (note, date, cause, title, amount) come first; the blank line between the
    // party lines is skipped, and no row comes from CNAME~LATE~x~y, which follows OTHER~x.
    const QStringList reply{"N~A note", "D~01/05/2023",      "C~", "T~ACME  &  SONS  VS   SMITH",
                            "A~",       "CNAME~ACME~Plt~WA", "",   "CNAME~SMITH~Def",
                            "OTHER~x",  "CNAME~LATE~x~y"};
    // The court location is trimmed before it goes into the grid.
    const CivilSummary s = parseCivilSummary(reply, QStringLiteral(" King Cty. - Seattle "));
    EXPECT_EQ(s.stop, SummaryStop::None);
    EXPECT_EQ(s.note, QStringLiteral("Note: A note"));
    EXPECT_EQ(s.dateFiled, QStringLiteral("01/05/2023"));
    // An empty header value, as C~ and A~ here, reads as Not on File.
    EXPECT_EQ(s.cause, QStringLiteral("Not on File"));
    EXPECT_EQ(s.caseTitle, QStringLiteral("ACME & SONS VS SMITH")); // one "&", single blanks
    EXPECT_EQ(s.suitAmt, QStringLiteral("Not on File"));
    EXPECT_TRUE(s.error.isEmpty());
    EXPECT_EQ(s.grid.captions, (QStringList{"Summary Item", "Item Description", "Notes"}));
    EXPECT_EQ(s.grid.percents, (QList<int>{25, 50, 25}));
    // Fixed rows for type, location, date and amount come first, the amount prefixed by $ even
    // when Not on File; each CNAME line gives a Party row whose third cell joins the remaining
    // fields with a blank, so Plt~WA gives Plt WA.
    const QList<QStringList> rows{{"Case Type:", "Civil", "WA State District/Municipal Cts."},
                                  {"Court Location:", "King Cty. - Seattle", ""},
                                  {"Date Filed:", "01/05/2023", ""},
                                  {"Suit Amount:", "$Not on File", ""},
                                  {"Party: ", "ACME", "Plt WA"},
                                  {"Party: ", "SMITH", "Def "}}; // a short party line: missing fields empty
    EXPECT_EQ(s.grid.rows, rows);
}

TEST(DistrictCaseRepliesTest, CivilSummaryStopsAndShortReplies)
{
    // An empty reply stops as not located.
    EXPECT_EQ(parseCivilSummary({}, QString()).stop, SummaryStop::NotLocated);
    // The note's exact wording after a number prefix stops the summary as not associated.
    EXPECT_EQ(parseCivilSummary({"N~12: Case Number not associated with this court", "x"}, QString()).stop,
              SummaryStop::NotAssociated);
    // In another letter case it is only a note.
    const CivilSummary other =
        parseCivilSummary({"N~case number not associated with this court", "D~1", "C~2", "T~3", "A~4"}, QString());
    EXPECT_EQ(other.stop, SummaryStop::None);
    EXPECT_EQ(other.note, QStringLiteral("Note: case number not associated with this court"));
    // No party lines leaves the grid with the not-located message while the summary itself does
    // not stop.
    EXPECT_EQ(other.grid.message, QStringLiteral("This case was not located."));
    // Fewer than five header lines, or lines without "~": read as far as they go, reported with
    // the first line that has no value, quoted.
    const CivilSummary shortReply = parseCivilSummary({"no tilde", "D~1"}, QString());
    // The error names the line's index and field and quotes the line; the readable date is still
    // taken, and the note stays unset.
    EXPECT_EQ(shortReply.error, QStringLiteral("header line 0 (note) has no value: no tilde"));
    EXPECT_EQ(shortReply.dateFiled, QStringLiteral("1"));
    EXPECT_EQ(shortReply.cause, QStringLiteral("Not on File"));
    EXPECT_FALSE(shortReply.note);
    // N~ has a tilde, so here the error counts lines instead of naming one.
    EXPECT_EQ(parseCivilSummary({"N~", "D~1"}, QString()).error,
              QStringLiteral("the summary holds 2 of its 5 header lines"));
    const QStringList whole{"N~A note", "D~01/05/2023", "C~x", "T~y", "A~1", "CNAME~ACME~Plt~WA"};
    QStringList nulFirst = whole;
    nulFirst[0] = QString(4, QChar(0));
    // The four NUL characters of the line are quoted as question marks.
    EXPECT_EQ(parseCivilSummary(nulFirst, QString()).error, QStringLiteral("header line 0 (note) has no value: ????"));
    QStringList noAmount = whole;
    noAmount[4] = QStringLiteral("AMOUNT");
    EXPECT_EQ(parseCivilSummary(noAmount, QString()).error,
              QStringLiteral("header line 4 (suit amount) has no value: AMOUNT"));
    // With all five header lines holding tildes there is no error.
    EXPECT_TRUE(parseCivilSummary(whole, QString()).error.isEmpty());
}

TEST(DistrictCaseRepliesTest, NonCivilSummary)
{
    // CASE, DATE, NAME, SEX and TYPE head the reply; each later line gives one row of two item and
    // description pairs, the blank line is skipped, and Fine~$136~~ leaves its second pair empty.
    const NonCivilSummary s = parseNonCivilSummary({"CASE~C1", "DATE~", "NAME~DOE, JANE", "SEX~F", "TYPE~Traffic",
                                                    "Charge~46.61.400~Plea~Not Guilty~", "", "Fine~$136~~"});
    EXPECT_EQ(s.caseNo, QStringLiteral("C1"));
    EXPECT_EQ(s.dateFiled, QStringLiteral("Not on File"));
    EXPECT_EQ(s.name, QStringLiteral("DOE, JANE"));
    EXPECT_EQ(s.grid.captions, (QStringList{"Item", "Description", "Item", "Description"}));
    EXPECT_EQ(s.grid.percents, (QList<int>{15, 35, 15, 35}));
    EXPECT_EQ(s.grid.alignments, (QList<int>{6, 0, 6, 0}));
    EXPECT_EQ(s.grid.rows,
              (QList<QStringList>{{"Charge", "46.61.400", "Plea", "Not Guilty"}, {"Fine", "$136", "", ""}}));

    // An empty case value leaves caseNo unset.
    EXPECT_FALSE(parseNonCivilSummary({"CASE~", "D~1", "N~2", "S~3", "T~4"}).caseNo);
    // A first line without its value field cannot be read.
    const NonCivilSummary noValue = parseNonCivilSummary({"CASE C1", "D~1", "N~2", "S~3", "T~4", "a~b~c~d"});
    EXPECT_EQ(noValue.error, QStringLiteral("header line 0 (case number) has no value: CASE C1"));
    EXPECT_FALSE(noValue.caseNo);
    // A reply of header lines only gets the no-details message.
    EXPECT_EQ(parseNonCivilSummary({"CASE~C1", "D~1", "N~2", "S~3", "T~4"}).grid.message,
              QStringLiteral("No Additional Summary Details Available."));
    EXPECT_EQ(parseNonCivilSummary({}).stop, SummaryStop::NotLocated);

    struct NoSummary
    {
        QString value;
        std::optional<QString> text;
    };
    // Three wordings of the case value, the not-associated one after any prefix but only in this
    // letter case, are turned into a no-summary text with the value kept as the note; the
    // lower-case variant stays the case number.
    const QList<NoSummary> noSummary{
        {"ARCHIVED CASE, SUMMARY INFORMATION IS NOT AVAILABLE", "Archived Case. No Summary Information Found."},
        {"K1C: Case Number not associated with this court", "Case Number not associated with this court."},
        {"case Number not associated with this court", std::nullopt},
        {"Non-JIS case. Summary information not available", "Non-JIS case. Summary information not available."},
    };
    for (const NoSummary &c : noSummary) {
        const NonCivilSummary r = parseNonCivilSummary({"CASE~" + c.value, "D~1", "N~2", "S~3", "T~4"});
        EXPECT_EQ(r.noSummaryText, c.text) << c.value.toStdString();
        if (c.text)
            EXPECT_EQ(r.note, "Note: " + c.value);
        else
            EXPECT_EQ(r.caseNo, c.value);
    }
}

TEST(DistrictCaseRepliesTest, TabGridLayouts)
{
    struct Case
    {
        GridTab tab;
        QStringList lines;
        QStringList captions;
        QList<int> percents;
        QList<QStringList> rows;
    };
    // A data line without a tilde fills every column with the whole line, and a four-column layout
    // given three widths takes 1 for the fourth.
    const QList<Case> cases{
        // Three captions and widths, each followed by "~": seven pieces, three columns.
        {GridTab::Names,
         {"GRIDDEF~A~B~C~20~30~50~", "x~y~z", "whole line"},
         {"A", "B", "C"},
         {20, 30, 50},
         {{"x", "y", "z"}, {"whole line", "whole line", "whole line"}}},
        // Six pieces give two columns (2.5 rounds to 2); eight give four (3.5 rounds to 4).
        {GridTab::Docket, {"GRIDDEF~A~B~60~40~~"}, {"A", "B"}, {60, 40}, {}},
        {GridTab::Docket, {"GRIDDEF~A~B~C~D~1~2~3~"}, {"A", "B", "C", "D"}, {1, 2, 3, 1}, {}},
        // An empty width is 1 %; a width that is not a number counts as 1 % too.
        {GridTab::Names, {"GRIDDEF~A~B~~wide~", "1~2~3"}, {"A", "B"}, {1, 1}, {{"1", "2"}}},
        // Judgments: the captions are fixed; a three-column layout keeps the fourth width.
        {GridTab::Judgments,
         {"GRIDDEF~a~b~c~10~20~30~", " x ~ y "},
         {"Item", "Description", "Item", "Description"},
         {10, 20, 30, -1},
         {{" x ", " y ", "", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        // Each reply is read as a complete one, the third argument false.
        const TabGrid g = parseTabGrid(c.tab, c.lines, false);
        EXPECT_TRUE(g.error.isEmpty()) << g.error.toStdString();
        EXPECT_EQ(g.grid.captions, c.captions);
        EXPECT_EQ(g.grid.percents, c.percents);
        EXPECT_EQ(g.grid.rows, c.rows);
    }
}

TEST(DistrictCaseRepliesTest, TabGridNotesEmptyRepliesAndUnreadableLayouts)
{
    // An empty CPARNOTE~ gives an empty second note, and GRIDDEF~N~100~ a single full-width column
    // holding A.
    const TabGrid names = parseTabGrid(GridTab::Names, {"CPARNOTE~ first ", "CPARNOTE~", "GRIDDEF~N~100~", "A"}, false);
    EXPECT_EQ(names.note1, QStringLiteral(" first ")); // names notes stand as received
    EXPECT_EQ(names.note2, QString());
    EXPECT_EQ(names.grid.rows, (QList<QStringList>{{"A"}}));

    // Docket notes are trimmed, and only two of them are kept as notes.
    const TabGrid docket = parseTabGrid(GridTab::Docket, {"CDKNOTE~ one ", "CDKNOTE~two", "CDKNOTE~three"}, false);
    EXPECT_EQ(docket.note1, QStringLiteral("one"));
    EXPECT_EQ(docket.note2, QStringLiteral("two"));
    EXPECT_TRUE(docket.grid.leaveCleared); // the third note is taken as the layout line

    struct Empty
    {
        GridTab tab;
        bool incomplete;
        QString text;
        QString log;
    };
    // The message and the log line of an empty reply depend on the tab and on whether the search
    // was incomplete; Violations logs nothing.
    const QList<Empty> empties{
        {GridTab::Names, false, "No Names Were Found For This Case.", "NO Responses for this Names request: "},
        {GridTab::Names, true, "Name Search Incomplete. Please Retry Search.",
         "Search Incomplete for this Names request: "},
        {GridTab::Docket, false, "No Docket Information Found For This Case.",
         "NO Responses for this Docket request: "},
        {GridTab::Judgments, true, "Judgments Search Incomplete. Please Retry Search",
         "Incomplete Judgments request: "},
        {GridTab::Violations, false, "No Additional Violations Details Available.", ""},
    };
    for (const Empty &e : empties) {
        const TabGrid g = parseTabGrid(e.tab, {}, e.incomplete);
        EXPECT_EQ(g.grid.message, e.text);
        EXPECT_EQ(g.logLine, e.log);
    }
    // A note alone still counts as an empty grid; the note is trimmed.
    const TabGrid noteOnly = parseTabGrid(GridTab::Violations, {"NCVIONOTE~ charged "}, false);
    EXPECT_EQ(noteOnly.note1, QStringLiteral("charged"));
    EXPECT_EQ(noteOnly.grid.message, QStringLiteral("No Additional Violations Details Available."));

    // A layout line with no columns, and one of two hundred pieces, are both reported as errors.
    EXPECT_FALSE(parseTabGrid(GridTab::Names, {"GRIDDEF~~"}, false).error.isEmpty());
    QString wide = QStringLiteral("GRIDDEF~");
    for (int i = 0; i < 200; ++i)
        wide += QStringLiteral("c~");
    EXPECT_FALSE(parseTabGrid(GridTab::Docket, {wide}, false).error.isEmpty());
}

TEST(DistrictCaseRepliesTest, GridRowsAreCapped)
{
    QStringList lines{QStringLiteral("GRIDDEF~A~100~")};
    // Five rows past MaxGridRows are given, so the cap both cuts the rows and sets capped.
    for (int i = 0; i < MaxGridRows + 5; ++i)
        lines << QString::number(i);
    const TabGrid g = parseTabGrid(GridTab::Docket, lines, false);
    EXPECT_TRUE(g.grid.capped);
    EXPECT_EQ(g.grid.rows.size(), MaxGridRows);
}

} // namespace
