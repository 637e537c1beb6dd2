// Reading district and municipal name search replies: line kinds, case rows, person rows of
// both layouts, the follow-up lines for checked persons and the case-number sort key.

#include "district/DistrictReplyRows.h"
#include "platform/Codepage.h"
#include "results/ResultSort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace DistrictReplyRows;
// Checks how district and municipal reply lines are sorted into kinds, split into case and person
// cells, turned into follow-up request lines, and given case-number sort keys. Each test feeds
// literal lines into the DistrictReplyRows functions and compares the cells, keys or flags that
// come back. The only shared state is Sep, the codepage field separator, which joins the expected
// follow-up request lines.
const QString Sep(Codepage::FieldSeparator);

// The cases show the exact rules. EOF and ERROR count only in upper case. SEARCHING counts in
// either case and whatever nonCivil is. NCNMD and NCDND make a person row only in upper case, at
// the very start of the line, and with nonCivil true; in every other case the line is read as a
// case row.
TEST(DistrictReplyRowsTest, LineKinds)
{
    struct Case
    {
        const char *line;
        bool nonCivil;
        LineKind kind;
    };
    const Case cases[] = {
        {"EOF~", true, LineKind::EndOfReply},        {"eof~", true, LineKind::CaseRow},
        {"ERROR~no answer", false, LineKind::Error}, {"Error~mixed case", true, LineKind::CaseRow},
        {"SEARCHING", true, LineKind::Progress},     {"searching~M17", false, LineKind::Progress},
        {"NCNMD~A~B", true, LineKind::PersonRow},    {"NCDND~A~B", true, LineKind::PersonRow},
        {"ncnmd~A~B", true, LineKind::CaseRow},      {"NCNMD~A~B", false, LineKind::CaseRow},
        {" NCNMD~A", true, LineKind::CaseRow},
    };
    for (const Case &c : cases)
        EXPECT_EQ(classify(QString::fromLatin1(c.line), c.nonCivil), c.kind) << c.line;
}

// Leading blanks before the first cell are skipped. A blank inside a cell stays. Fields after the
// eighth, and the trailing blanks with them, are dropped.
TEST(DistrictReplyRowsTest, CaseRowsCutAtTildesAndPadShortRows)
{
    const QString line = QStringLiteral("  DOE, JOHN~C123~M17~Everett ~CN~Open~DEF~3/4/2009~x~y  ");
    const std::optional<NameReplyParser::RowSpans> spans = caseRowSpans(line);
    ASSERT_TRUE(spans);
    QStringList cells;
    // Each span is a (start, length) pair into the untrimmed line, so mid() on the original text
    // rebuilds the cell.
    for (int i = 0; i < spans->count; ++i)
        cells << line.mid(spans->cells[static_cast<size_t>(i)].first, spans->cells[static_cast<size_t>(i)].second);
    EXPECT_EQ(cells, (QStringList{QStringLiteral("DOE, JOHN"), QStringLiteral("C123"), QStringLiteral("M17"),
                                  QStringLiteral("Everett "), QStringLiteral("CN"), QStringLiteral("Open"),
                                  QStringLiteral("DEF"), QStringLiteral("3/4/2009")}));
    EXPECT_EQ(caseRowCells(line), cells);

    // Three fields are too few for spans, so caseRowSpans gives nullopt. caseRowCells still pads
    // to eight empty cells and reports the real field count through its optional out pointer.
    EXPECT_FALSE(caseRowSpans(QStringLiteral("SHORT~C1~M17")));
    int fields = 0;
    EXPECT_EQ(caseRowCells(QStringLiteral("SHORT~C1~M17"), &fields),
              (QStringList{QStringLiteral("SHORT"), QStringLiteral("C1"), QStringLiteral("M17"), QString(), QString(),
                           QString(), QString(), QString()}));
    EXPECT_EQ(fields, 3);
    // A last "~" gives an empty eighth field: the row is whole.
    EXPECT_TRUE(caseRowSpans(QStringLiteral("A~B~C~D~E~F~G~")));
}

// A row is blank when nothing but NULs, blanks, tabs and tildes remain. A null string also counts
// as blank. One letter anywhere, even after a NUL, makes the row not blank.
TEST(DistrictReplyRowsTest, RowsWithoutAnyTextAreBlank)
{
    const struct
    {
        QString line;
        bool blank;
    } cases[] = {
        {QString(64, QChar(0)), true},
        {QString(), true},
        {QStringLiteral("~~~~~~~"), true},
        {QStringLiteral(" ~ ~\t~~~~~ "), true},
        {QString(QChar(0)) + QStringLiteral("~~~~~~~") + QChar(0), true},
        {QStringLiteral("~~~~~~~x"), false},
        {QStringLiteral("SHORT~C1~M17"), false},
        {QString(QChar(0)) + QStringLiteral("A"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBlankRow(c.line), c.blank) << c.line.toStdString();
}

// A line counts as malformed when it has no "~" at all or is blank. A single "~" after a megabyte
// of text is enough to make it a (short) row.
TEST(DistrictReplyRowsTest, LinesWithoutFieldsAreMalformedRows)
{
    const struct
    {
        QString line;
        bool malformed;
    } cases[] = {
        {QString(1024 * 1024, QLatin1Char('J')), true},  // a junk line without a field separator
        {QStringLiteral("NO CASES FOUND"), true},        // one run of text
        {QStringLiteral("~~~~~~~"), true},               // blank
        {QStringLiteral("SHORT, ROW~C0000009~"), false}, // short: shown with empty cells
        {QStringLiteral("A~B~C~D~E~F~G~H"), false},      // whole
        {QString(1024 * 1024, QLatin1Char('J')) + QLatin1Char('~'), false},
    };
    // The failure message is cut to 40 characters so a megabyte line is not printed.
    for (const auto &c : cases)
        EXPECT_EQ(isMalformedCaseRow(c.line), c.malformed) << c.line.left(40).toStdString();
}

// The second argument becomes part of the key. The standard layout uses "I" plus the number. The
// DND layout joins its ninth and tenth fields and the number with "/". The replacement by "n/a" is
// case-sensitive: "UNKNOWN" in the second cell and "Unknown race" in the fourth become "n/a",
// while lowercase "unknown" in the third cell stays.
TEST(DistrictReplyRowsTest, PersonRowsOfBothLayouts)
{
    const PersonRow snci =
        parsePersonRow(QStringLiteral("NCNMD~DOE, JOHN~UNKNOWN~unknown~Unknown race~5-10~~BROWN~NOTE"), 3);
    EXPECT_FALSE(snci.dnd);
    EXPECT_EQ(snci.key, QStringLiteral("I3"));
    EXPECT_EQ(snci.cells, (QStringList{QStringLiteral("DOE, JOHN"), QStringLiteral("n/a"), QStringLiteral("unknown"),
                                       QStringLiteral("n/a"), QStringLiteral("5-10"), QString(),
                                       QStringLiteral("BROWN"), QStringLiteral("NOTE")}));

    // This line has twelve fields. The DND layout reorders them to name, sex, birth date, address,
    // race, height, weight and scar, and the key's parts come from A1 and B2.
    const QString dndLine = QStringLiteral("NCDND~DOE, JANE~F~5-04~W~130~1/2/1980~SCAR~A1~B2~12 MAIN ST~");
    const PersonRow dnd = parsePersonRow(dndLine, 3);
    EXPECT_TRUE(dnd.dnd);
    EXPECT_EQ(dnd.key, QStringLiteral("A1/B2/3"));
    EXPECT_EQ(dnd.cells, (QStringList{QStringLiteral("DOE, JANE"), QStringLiteral("F"), QStringLiteral("1/2/1980"),
                                      QStringLiteral("12 MAIN ST"), QStringLiteral("W"), QStringLiteral("5-04"),
                                      QStringLiteral("130"), QStringLiteral("SCAR")}));
    // Thirteen fields: read in the standard layout.
    const PersonRow thirteen = parsePersonRow(dndLine + QStringLiteral("~x"), 4);
    // Reading the line in the standard layout keeps the field order, so the second cell is the sex
    // field.
    EXPECT_FALSE(thirteen.dnd);
    EXPECT_EQ(thirteen.key, QStringLiteral("I4"));
    EXPECT_EQ(thirteen.cells.at(1), QStringLiteral("F"));

    // With four fields after the marker, the row is flagged short and padded to eight cells. The
    // cells keep their order, so "W" lands at index 3.
    const PersonRow shortRow = parsePersonRow(QStringLiteral("NCNMD~DOE, JIM~M~1/1/1990~W"), 1);
    EXPECT_TRUE(shortRow.shortRow);
    EXPECT_EQ(shortRow.cells.size(), 8);
    EXPECT_EQ(shortRow.cells.at(3), QStringLiteral("W"));
    EXPECT_EQ(shortRow.cells.at(7), QString());
}

// In the standard layout, the request line holds the trimmed searched name and the eight cells,
// with ">>" dropped from the name and blanks trimmed from the height. After them come the number
// taken from the "I" key, the layout tag and an empty last field. In the DND layout only the first
// three cells are used, followed by the two key parts before the row number.
TEST(DistrictReplyRowsTest, FollowUpLinesAndTheirRefusals)
{
    const QStringList snci{
        QStringLiteral(">>DOE, JOHN"), QStringLiteral("M"),   QStringLiteral("3/4/1970"), QStringLiteral("W"),
        QStringLiteral(" 5-10 "),      QStringLiteral("180"), QStringLiteral("BROWN"),    QString()};
    EXPECT_EQ(followUpLine(QStringLiteral("  DOE, JOHN  "), snci, QStringLiteral("I12"), false),
              QStringList({"WADISCIS", "SEARCH", "DOE, JOHN", "DOE, JOHN", "M", "3/4/1970", "W", "5-10", "180", "BROWN",
                           "", "12", "SNCINMD", ""})
                  .join(Sep));
    EXPECT_EQ(followUpLine(QStringLiteral("DOE, JANE"), snci, QStringLiteral("A/B/3"), true),
              QStringList({"WADISCIS", "SEARCH", "DOE, JANE", "DOE, JOHN", "M", "3/4/1970", "A", "B", "DNDND", ""})
                  .join(Sep));
    // A key that is not of the layout, or a value that would change the request line.
    EXPECT_FALSE(followUpLine(QStringLiteral("X"), snci, QStringLiteral("I3"), true));
    // In the DND layout the key must have exactly three parts; here four parts give nullopt.
    EXPECT_FALSE(followUpLine(QStringLiteral("X"), snci, QStringLiteral("A/B/C/3"), true));
    // Each of these values, whether placed in a cell or in the searched name, makes followUpLine
    // return nullopt and isSafeField return false.
    for (const QString &bad : {QStringLiteral("a|b"), QStringLiteral("a") + Sep, QStringLiteral("a^^CAC:1^^"),
                               QStringLiteral("a\rb"), QStringLiteral("a\nb"), QStringLiteral("a") + QChar(0)}) {
        QStringList cells = snci;
        cells[6] = bad;
        EXPECT_FALSE(followUpLine(QStringLiteral("X"), cells, QStringLiteral("I1"), false));
        EXPECT_FALSE(followUpLine(bad, snci, QStringLiteral("I1"), false));
        EXPECT_FALSE(isSafeField(bad));
    }
    // A single caret, "@", quotes and apostrophes are accepted.
    EXPECT_TRUE(isSafeField(QStringLiteral("TATTOO ^ ARM @ 5'10\"")));
}

// caseNumberOf trims the cell and drops the leading ">>" and "*" marks. withOpenedMark puts ">>"
// in front of the untouched cell, or returns the cell unchanged if it already has the mark.
TEST(DistrictReplyRowsTest, CaseNumbersAndMarks)
{
    struct Case
    {
        const char *cell;
        const char *number;
        const char *marked;
    };
    const Case cases[] = {{" C123 ", "C123", ">> C123 "},
                          {"*C123", "C123", ">>*C123"},
                          {">>*C123", "C123", ">>*C123"},
                          {">>C123", "C123", ">>C123"}};
    for (const Case &c : cases) {
        EXPECT_EQ(caseNumberOf(QString::fromLatin1(c.cell)), QString::fromLatin1(c.number)) << c.cell;
        EXPECT_EQ(withOpenedMark(QString::fromLatin1(c.cell)), QString::fromLatin1(c.marked)) << c.cell;
    }
    EXPECT_EQ(personNameOf(QStringLiteral(" >>DOE ")), QStringLiteral("DOE"));
}

// Cells that are numbers once their marks are removed sort by value, negatives included. Cells
// with letters sort as text without regard to case, so "v0001037" falls between the two "V"
// numbers. All text keys come before all numbers, and the empty cell comes first.
TEST(DistrictReplyRowsTest, CaseNumberKeysSortByValueWhateverTheirMarks)
{
    const QStringList cells{QStringLiteral("10"),  QStringLiteral(">>-5"),       QStringLiteral("9"),
                            QStringLiteral("0"),   QStringLiteral("-10"),        QStringLiteral("C12"),
                            QStringLiteral(""),    QStringLiteral(">>v0001037"), QStringLiteral("*V0001000"),
                            QStringLiteral("C12"), QStringLiteral("V0001074")};
    QVector<QString> keys;
    for (const QString &cell : cells)
        keys << caseNumberSortKey(cell);
    QStringList sorted;
    // order returns indices into keys; its second argument selects descending order.
    for (const int i : ResultSort::order(keys, false))
        sorted << cells.at(i);
    // Case numbers with letters keep their texts and come in their own order, marks left aside.
    EXPECT_EQ(sorted, (QStringList{QStringLiteral(""), QStringLiteral("C12"), QStringLiteral("C12"),
                                   QStringLiteral("*V0001000"), QStringLiteral(">>v0001037"),
                                   QStringLiteral("V0001074"), QStringLiteral("-10"), QStringLiteral(">>-5"),
                                   QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("10")}));
    QStringList descending;
    for (const int i : ResultSort::order(keys, true))
        descending << cells.at(i);
    // Descending reverses the whole ascending order, so "-10" sits at index 4 and the empty cell
    // ends the list.
    EXPECT_EQ(descending.mid(0, 4),
              (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral(">>-5")}));
    EXPECT_EQ(descending.mid(5, 3),
              (QStringList{QStringLiteral("V0001074"), QStringLiteral(">>v0001037"), QStringLiteral("*V0001000")}));
    EXPECT_EQ(descending.constLast(), QString());
}

} // namespace
