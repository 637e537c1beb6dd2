#include "casedetails/GridLayoutLines.h"

#include <gtest/gtest.h>

using namespace GridLayoutLines;

namespace {

struct LayoutCase
{
    const char16_t *line;
    QStringList captions; // empty: the line is refused
    QList<int> percents;
};

void expectLayout(const ColumnsResult &r, const LayoutCase &c)
{
    const QString line = QString::fromUtf16(c.line);
    if (c.captions.isEmpty()) {
        EXPECT_FALSE(r.ok()) << line.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << line.toStdString();
        return;
    }
    ASSERT_TRUE(r.ok()) << line.toStdString() << ": " << r.error.toStdString();
    EXPECT_EQ(r.columns->captions, c.captions) << line.toStdString();
    EXPECT_EQ(r.columns->percents, c.percents) << line.toStdString();
}

TEST(GridLayoutLinesTest, GridDefColumnsCaptionsAndWidths)
{
    const LayoutCase cases[] = {
        {u"GRIDDEF~Date~Entry~20~80~", {"Date", "Entry"}, {20, 80}},
        // Two columns with or without the final "~".
        {u"GRIDDEF~Date~Entry~20~80", {"Date", "Entry"}, {20, 80}},
        {u"GRIDDEF~A~B~C~10~20~70~", {"A", "B", "C"}, {10, 20, 70}},
        // Without the final "~" six pieces give two columns (2.5 goes to the even 2), whose widths
        // would be "C" and "10": refused.
        {u"GRIDDEF~A~B~C~10~20~70", {}, {}},
        {u"GRIDDEF~A~B~C~D~10~20~30~40", {"A", "B", "C", "D"}, {10, 20, 30, 40}},
        // Captions stay untrimmed; an empty width is one percent; a half goes to the even side.
        {u"GRIDDEF~ Name ~Role~~12.5~", {" Name ", "Role"}, {1, 12}},
        {u"GRIDDEF~A~B~13.5~50~", {"A", "B"}, {14, 50}},
        // Refused: not a number, beyond 16 bits, no columns, not a GRIDDEF line.
        {u"GRIDDEF~A~B~wide~50~", {}, {}},
        {u"GRIDDEF~A~B~40000~50~", {}, {}},
        {u"GRIDDEF~", {}, {}},
        {u"griddef~A~B~1~2~", {}, {}},
        {u"COLDEF~A~B~1~2~", {}, {}},
    };
    for (const LayoutCase &c : cases)
        expectLayout(parseGridDef(QString::fromUtf16(c.line)), c);
}

TEST(GridLayoutLinesTest, ColDefByPosition)
{
    const LayoutCase cases[] = {
        {u"COLDEF~Name~Role~60~40~", {"Name", "Role"}, {60, 40}},
        {u"COLDEF~Name~Role~60~40", {"Name", "Role"}, {60, 40}},
        {u"COLDEF~A~B~C~10~20~70~", {"A", "B", "C"}, {10, 20, 70}},
        {u"COLDEF~A~B~C~10~20~70", {"A", "B", "C"}, {10, 20, 70}},
        // A caption that reads as a number is still a caption here.
        {u"COLDEF~2009~Role~50~50~", {"2009", "Role"}, {50, 50}},
        {u"COLDEF~A~B~x~50~", {}, {}},
        {u"COLDEF~", {}, {}},
    };
    for (const LayoutCase &c : cases)
        expectLayout(parseColDefByPosition(QString::fromUtf16(c.line)), c);
}

TEST(GridLayoutLinesTest, ColDefByKindSortsWidthsFromCaptions)
{
    const LayoutCase cases[] = {
        {u"COLDEF~Name~Role~60~40~", {"Name", "Role"}, {60, 40}},
        // Interleaved: each kind keeps its column order.
        {u"COLDEF~Name~60~Role~40~", {"Name", "Role"}, {60, 40}},
        // A caption that reads as a number is a width here.
        {u"COLDEF~Date~2009~50~50~", {}, {}},
        // Three items give two columns (1.5 to 2); the missing caption stays empty, the missing
        // width leaves the column as it was (-1).
        {u"COLDEF~A~B~30~", {"A", "B"}, {30, -1}},
        // Seven items give four columns (3.5 to 4); five give two (2.5 to 2).
        {u"COLDEF~A~B~C~1~2~3~4~", {"A", "B", "C", ""}, {1, 2, 3, 4}},
        {u"COLDEF~A~B~1~2~3~", {}, {}},
    };
    for (const LayoutCase &c : cases)
        expectLayout(parseColDefByKind(QString::fromUtf16(c.line)).result, c);

    // Lines that are not COLDEF lines are refused and leave the grid as it was.
    for (const char16_t *line : {u"", u"COLDEF", u"TABNAME~X~", u"coldef~A~1~"}) {
        const ColDefResult r = parseColDefByKind(QString::fromUtf16(line));
        EXPECT_TRUE(r.rejected) << QString::fromUtf16(line).toStdString();
        EXPECT_FALSE(r.result.ok());
    }
    // Too short to hold items: not refused, but malformed.
    const ColDefResult shortLine = parseColDefByKind(QStringLiteral("COLDEF~"));
    EXPECT_FALSE(shortLine.rejected);
    EXPECT_FALSE(shortLine.result.ok());
}

TEST(GridLayoutLinesTest, ColumnCountsAreCapped)
{
    QString captions, widths;
    for (int i = 0; i < MaxColumns + 1; ++i) {
        captions += QStringLiteral("C%1~").arg(i);
        widths += QStringLiteral("1~");
    }
    EXPECT_FALSE(parseGridDef(QStringLiteral("GRIDDEF~") + captions + widths).ok());
    EXPECT_FALSE(parseColDefByPosition(QStringLiteral("COLDEF~") + captions + widths).ok());
    EXPECT_FALSE(parseColDefByKind(QStringLiteral("COLDEF~") + captions + widths).result.ok());
    const QString atCap = QStringLiteral("GRIDDEF~") + QStringLiteral("X~").repeated(MaxColumns) +
                          QStringLiteral("1~").repeated(MaxColumns);
    ASSERT_TRUE(parseGridDef(atCap).ok());
    EXPECT_EQ(parseGridDef(atCap).columns->count(), MaxColumns);
}

TEST(GridLayoutLinesTest, WidthRuleRoundsHalvesToEven)
{
    EXPECT_EQ(columnWidth(50, 1001.0), 500); // 500.5 goes to 500
    EXPECT_EQ(columnWidth(50, 1003.0), 502); // 501.5 goes to 502
    EXPECT_EQ(columnWidth(25, 1000.5), 250); // the width itself is rounded first (1000)
    EXPECT_EQ(columnWidth(25, 1001.5), 250); // 1002 * 0.25 = 250.5 goes to 250
    EXPECT_EQ(columnWidth(1, 9000.0), 90);
    EXPECT_EQ(columnWidth(-5, 1000.0), 0);
    EXPECT_EQ(widthPercent(QString()), 1);
    EXPECT_EQ(widthPercent(QStringLiteral("2.5")), 2);
    EXPECT_EQ(widthPercent(QStringLiteral("3.5")), 4);
    EXPECT_EQ(widthPercent(QStringLiteral("1e1")), 10);
    EXPECT_FALSE(widthPercent(QStringLiteral("abc")));
    EXPECT_FALSE(widthPercent(QStringLiteral("1e9")));
}

TEST(GridLayoutLinesTest, FieldCountsAndDirectiveWords)
{
    EXPECT_EQ(GetFieldCount(QString(), QStringLiteral("~")), -1);
    EXPECT_EQ(GetFieldCount(QStringLiteral("abc"), QStringLiteral("~")), 0);
    EXPECT_EQ(GetFieldCount(QStringLiteral("a~b~c~"), QStringLiteral("~")), 3);
    EXPECT_EQ(GetFieldCount(QStringLiteral("a~b~c"), QStringLiteral("~")), 2);

    for (const char16_t *line :
         {u"COLALIGNMENT~L~R~", u"x~BREAKERS~y~", u"TABNAME~Docket~", u"a~TABDEF~", u"COLDEF~A~1~"})
        EXPECT_TRUE(isDirectiveLine(QString::fromUtf16(line)));
    for (const char16_t *line : {u"breakers~", u"01/02/2009~Answer filed~", u""})
        EXPECT_FALSE(isDirectiveLine(QString::fromUtf16(line)));
}

struct ExpandCase
{
    const char *name;
    QStringList lines;
    QStringList rows;
    int logged; // rows built from "<BR>" fields
};

TEST(GridLayoutLinesTest, ExpandResponseRows)
{
    const ExpandCase cases[] = {
        {"directive lines dropped wherever the word stands",
         {"COLALIGNMENT~", "BREAKERS~", "COLDEF~A~1~", "TABNAME~", "a~b~", "x~has BREAKERS in it~"},
         {"a~b~"},
         0},
        {"a <BR> field spreads over rows, other cells blank below",
         {"01/02~first<BR>second~Judge~"},
         {"01/02~first~Judge~", " ~second~ ~"},
         2},
        {"a field ending in <BR> leaves an empty last cell", {"a~b<BR>~"}, {"a~b~", " ~~"}, 2},
        {"<BR> after the last ~ makes no row", {"a~b~<BR>"}, {}, 0},
        {"two <BR> fields make two blocks, in field order",
         {"x<BR>y~p<BR>q~"},
         {"x~p<BR>q~", "y~ ~", "x<BR>y~p~", " ~q~"},
         4},
        {"<CR> becomes a blank in expanded and plain rows",
         {"a<CR>b~c~", "d~e<CR><BR>f~"},
         {"a b~c~", "d~e ~", " ~f~"},
         2},
    };
    for (const ExpandCase &c : cases) {
        QStringList lines = c.lines;
        QStringList log;
        bool capped = true;
        EXPECT_EQ(ExpandResponseRows(lines, &log, &capped), c.rows) << c.name;
        EXPECT_EQ(log.size(), c.logged) << c.name;
        EXPECT_FALSE(capped) << c.name;
    }
    // A plain line with "<CR>" is rewritten in the list too.
    QStringList lines{QStringLiteral("a<CR>b~")};
    ExpandResponseRows(lines);
    EXPECT_EQ(lines.first(), QStringLiteral("a b~"));
}

TEST(GridLayoutLinesTest, ExpansionStopsAtTheLineCap)
{
    QStringList lines;
    for (int i = 0; i < MaxReplyLines / 2 + 1; ++i)
        lines << QStringLiteral("a<BR>b<BR>c~");
    bool capped = false;
    const QStringList rows = ExpandResponseRows(lines, nullptr, &capped);
    EXPECT_TRUE(capped);
    EXPECT_EQ(rows.size(), MaxReplyLines);
}

TEST(GridLayoutLinesTest, CellRule)
{
    int missing = -1;
    EXPECT_EQ(cellsOfLine(QStringLiteral(" a ~ b ~c~"), 3, &missing), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(missing, 0);
    // More pieces than columns: the first pieces only.
    EXPECT_EQ(cellsOfLine(QStringLiteral("a~b~c~d~"), 2), (QStringList{"a", "b"}));
    // A line without "~" fills every cell.
    EXPECT_EQ(cellsOfLine(QStringLiteral(" whole line "), 3), (QStringList{"whole line", "whole line", "whole line"}));
    // Too few pieces: the missing cells stay empty and are counted.
    EXPECT_EQ(cellsOfLine(QStringLiteral("a~b"), 4, &missing), (QStringList{"a", "b", "", ""}));
    EXPECT_EQ(missing, 2);
    EXPECT_TRUE(cellsOfLine(QStringLiteral("a~"), 0).isEmpty());
}

} // namespace
