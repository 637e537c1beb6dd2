/*
 * Tests CaseGrid, a table whose row 0 holds the captions shown as the header and whose later rows
 * hold the data. The tests cover row and column counts, clearing and refilling, the message
 * layouts, cell alignment, counting wrapped lines, fitting row heights to their tallest cell, and
 * what screen readers are shown. Each test gets a fresh grid resized to 600x300, so percentage
 * columns and wrapping are measured against the same width every time. Cell text, markup included,
 * is stored and shown as plain text.
 */
#include "casedetails/CaseGrid.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QStyle>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class CaseGridTest : public ::testing::Test
{
protected:
    // A fixed size before any test gives gridWidth() the same value in every test.
    CaseGridTest() { grid.resize(600, 300); }
    CaseGrid grid;
};

TEST_F(CaseGridTest, NewGridHasCaptionRowAndOneDataRow)
{
    // A new grid has one column, a caption row and one data row, all empty.
    EXPECT_EQ(grid.cols(), 1);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), QString());
    EXPECT_EQ(grid.textMatrix(1, 0), QString());
    // Out-of-range cells read empty and ignore writes.
    grid.setTextMatrix(5, 5, QStringLiteral("x"));
    EXPECT_EQ(grid.textMatrix(5, 5), QString());
}

TEST_F(CaseGridTest, CaptionRowIsTheHeaderAndCellsArePlainText)
{
    GridLayoutLines::GridColumns cols;
    // The markup is kept as text, not rendered, as the checks below show.
    cols.captions = {QStringLiteral("<b>Date</b>"), QStringLiteral("Entry")};
    cols.percents = {25, 75};
    grid.applyColumns(cols);
    grid.setRows(3);
    grid.setRowTexts(1, {QStringLiteral("01/02/2009"), QStringLiteral("<i>Answer</i>")});
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("<b>Date</b>"));
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("<b>Date</b>"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("<i>Answer</i>"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("<i>Answer</i>"));
    // Widths by the width rule from the grid's width.
    EXPECT_EQ(grid.colWidth(0), GridLayoutLines::columnWidth(25, grid.gridWidth()));
    EXPECT_EQ(grid.colWidth(1), GridLayoutLines::columnWidth(75, grid.gridWidth()));
}

TEST_F(CaseGridTest, FillingAgainStartsFromTheHeaderRow)
{
    grid.setRows(10);
    grid.setRowData(9, QStringLiteral("old"));
    grid.clearGrid();
    // clearGrid alone keeps the rows (see the next test); startFromHeader then leaves only the
    // caption row, so rows added back carry no old row data.
    grid.startFromHeader();
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_FALSE(grid.rowData(9).isValid());
    grid.setRows(3);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_FALSE(grid.rowData(2).isValid());
}

TEST_F(CaseGridTest, ClearKeepsCountsAndRowData)
{
    grid.setCols(3);
    grid.setRows(4);
    grid.setTextMatrix(0, 2, QStringLiteral("Cap"));
    grid.setTextMatrix(3, 2, QStringLiteral("x"));
    grid.setRowData(3, QStringLiteral("line"));
    // Unlike startFromHeader, clearing only empties the texts: the counts and the row data stay.
    grid.clearGrid();
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(0, 2), QString());
    EXPECT_EQ(grid.textMatrix(3, 2), QString());
    EXPECT_EQ(grid.rowData(3).toString(), QStringLiteral("line"));
}

TEST_F(CaseGridTest, MessageForms)
{
    grid.setCols(4);
    // A message collapses the grid to one full-width column with an empty caption and the text in
    // row 1; showCaptionMessage instead keeps only the caption row and puts the text there.
    grid.showMessage({QStringLiteral("No Docket Information Found For This Case.")});
    EXPECT_EQ(grid.cols(), 1);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.colWidth(0), static_cast<int>(grid.gridWidth()));
    EXPECT_EQ(grid.textMatrix(0, 0), QString());
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("No Docket Information Found For This Case."));
    grid.showCaptionMessage(QStringLiteral("This case was not located."));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("This case was not located."));
}

TEST_F(CaseGridTest, FormatGridAlignsDataCellsOnly)
{
    grid.setCols(2);
    grid.setRows(3);
    grid.setRowTexts(1, {QStringLiteral("Case Title:"), QStringLiteral("DOE")});
    // true right-aligns column 0 in every data row, including the empty row 2, and leaves column 1
    // left-aligned; false sets column 0 back to left.
    grid.formatGrid(true);
    EXPECT_EQ(grid.cellAlignment(1, 0), CaseGrid::RightTop);
    EXPECT_EQ(grid.cellAlignment(2, 0), CaseGrid::RightTop);
    EXPECT_EQ(grid.cellAlignment(1, 1), CaseGrid::LeftTop);
    // The view's item(0, 0) is grid row 1, so its Qt alignment must match RightTop.
    EXPECT_EQ(grid.item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignTop));
    grid.formatGrid(false);
    EXPECT_EQ(grid.cellAlignment(1, 0), CaseGrid::LeftTop);
    // A grid of the caption row alone: nothing to align.
    grid.showCaptionMessage(QStringLiteral("x"));
    grid.formatGrid(true);
    // With only the caption row there is nothing to align, and no row is added.
    EXPECT_EQ(grid.rows(), 1);
}

TEST_F(CaseGridTest, WrappedLineCounts)
{
    const QFontMetricsF fm(grid.font());
    const QString word = QStringLiteral("word");
    const int wordWidth = static_cast<int>(std::ceil(fm.horizontalAdvance(word)));
    // The focus-frame margin plus one pixel, on each side.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    // A column that holds exactly one word per line.
    const int oneWord = wordWidth + margins + 2;
    EXPECT_EQ(grid.wrappedLineCount(QStringLiteral("word"), oneWord), 1);
    EXPECT_EQ(grid.wrappedLineCount(QStringLiteral("word word word"), oneWord), 3);
    EXPECT_EQ(grid.wrappedLineCount(QStringLiteral("word word word"), 2000), 1);
    EXPECT_EQ(grid.wrappedLineCount(QStringLiteral("a\nb\n"), 2000), 3);
    // Trailing blanks never wrap a line; a word wider than the column is broken.
    EXPECT_EQ(grid.wrappedLineCount(QStringLiteral("word      "), oneWord), 1);
    // Only a lower bound is checked, because where a long word breaks depends on the font.
    EXPECT_GE(grid.wrappedLineCount(QStringLiteral("wordwordword"), oneWord), 3);
}

TEST_F(CaseGridTest, RowsGrowToTheirTallestCellAndNeverShrink)
{
    grid.setCols(2);
    grid.setRows(3);
    const int columnWidth = 120;
    grid.setColWidth(0, columnWidth);
    grid.setColWidth(1, columnWidth);
    // The height of a row holding a single line.
    const int single = grid.rowHeightOf(1);

    // Build a text that needs three lines at the column width, and one that needs two.
    QString three = QStringLiteral("aa");
    // The text is grown until it wraps, so the test does not depend on the font's widths.
    while (grid.wrappedLineCount(three, columnWidth) < 3)
        three += QStringLiteral(" aa");
    QString two = QStringLiteral("aa");
    while (grid.wrappedLineCount(two, columnWidth) < 2)
        two += QStringLiteral(" aa");

    grid.setRowTexts(1, {three, two});
    grid.fitRowHeights();
    const int tall = grid.rowHeightOf(1);
    EXPECT_GT(tall, single);
    const double lineSpacing = QFontMetricsF(grid.font()).lineSpacing();
    // The three-line cell sets the row's height: two line spacings more than a single line, within
    // 2 pixels for rounding.
    EXPECT_NEAR(tall - single, 2 * lineSpacing, 2.0);
    EXPECT_EQ(grid.rowHeightOf(2), single);

    // Shorter text later: the row keeps its height.
    grid.setRowTexts(1, {QStringLiteral("a"), QStringLiteral("b")});
    grid.fitRowHeights();
    EXPECT_EQ(grid.rowHeightOf(1), tall);
    // Fitting one cell does not shrink the row either.
    grid.fitCellRowHeight(1, 1);
    EXPECT_EQ(grid.rowHeightOf(1), tall);

    // A row already taller than its text keeps its height.
    grid.setRowHeight(0, tall + 40); // the view's row 0 is the grid's row 1
    grid.fitRowHeights();
    // Row 2 has no text and stays at one line.
    EXPECT_EQ(grid.rowHeightOf(2), single);
    EXPECT_EQ(grid.rowHeightOf(1), tall + 40);
}

TEST_F(CaseGridTest, FittingMeasuresEachCellOnceCaptionRowIncluded)
{
    grid.setCols(3);
    grid.setRows(50);
    // measuredCells counts measurements: a full fit of 3 columns by 50 rows, caption row included,
    // measures 150 cells, each once.
    const qint64 before = grid.measuredCells();
    grid.fitRowHeights();
    EXPECT_EQ(grid.measuredCells() - before, 3 * 50);
    // The caption row grows too.
    grid.setColWidth(0, 40);
    grid.setTextMatrix(0, 0, QStringLiteral("A long caption that wraps"));
    const int captionBefore = grid.rowHeightOf(0);
    grid.fitRowHeights();
    EXPECT_GT(grid.rowHeightOf(0), captionBefore);
}

TEST_F(CaseGridTest, RefittingAfterWiderColumnsShrinksRowsToTheirText)
{
    const QString caption = QStringLiteral("Name of the party");
    const QStringList cells{QStringLiteral("ACME & SONS LLC"), QStringLiteral("100 Harbor Ave, Seattle WA")};
    // Both grids get the same texts; only the column width differs.
    const auto fill = [&](CaseGrid &g, int width) {
        g.setCols(2);
        g.setRows(3);
        g.setColWidth(0, width);
        g.setColWidth(1, width);
        g.setTextMatrix(0, 0, caption);
        g.setRowTexts(1, cells);
        g.fitRowHeights();
    };
    // The same texts filled at the final widths.
    CaseGrid wide;
    wide.resize(1000, 300);
    fill(wide, 400);

    // Filled while its columns were narrow (a grid laid out before it was ever shown).
    fill(grid, 20);
    EXPECT_GT(grid.rowHeightOf(0), wide.rowHeightOf(0));
    EXPECT_GT(grid.rowHeightOf(1), wide.rowHeightOf(1));

    grid.setColWidth(0, 400);
    grid.setColWidth(1, 400);
    // Unlike fitRowHeights, refitting lets rows shrink to their text at the current widths, which
    // brings them back to the wide grid's heights.
    grid.refitRowHeights();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(grid.rowHeightOf(r), wide.rowHeightOf(r)) << r;

    // Text that still needs two lines keeps them.
    grid.setColWidth(1, 120);
    grid.refitRowHeights();
    EXPECT_GT(grid.rowHeightOf(1), wide.rowHeightOf(1));
}

} // namespace

namespace {

// Screen readers meet a grid as a table of exactly its cells: the caption row as column
// headers and the data rows, with no column of empty row-header cells for the hidden row
// numbers; the grid has a name.
TEST_F(CaseGridTest, ScreenReadersSeeOnlyTheGridsCells)
{
    GridLayoutLines::GridColumns cols;
    cols.captions = {QStringLiteral("Date"), QStringLiteral("Entry"), QStringLiteral("By")};
    cols.percents = {20, 60, 20};
    grid.applyColumns(cols);
    grid.setRows(11);
    for (int row = 1; row < 11; ++row)
        grid.setRowTexts(row, {QStringLiteral("01/0%1/2009").arg(row % 10), QStringLiteral("Entry %1").arg(row),
                               QStringLiteral("Clerk")});
    grid.setAccessibleName(QStringLiteral("Docket"));
    grid.show();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Ten data rows; the caption row is reported as column headers, not as a row.
    EXPECT_EQ(table->tableInterface()->rowCount(), 10);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    int empty = 0;
    int cells = 0;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *child = table->child(i);
        if (child == nullptr)
            continue;
        const QAccessible::Role role = child->role();
        if (role != QAccessible::Cell && role != QAccessible::ColumnHeader && role != QAccessible::RowHeader)
            continue;
        ++cells;
        if (child->text(QAccessible::Name).isEmpty())
            ++empty;
    }
    // 3 column headers plus 10·3 data cells, all named, so no empty row-header cells are exposed.
    EXPECT_EQ(cells, 11 * 3);
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Docket"));
    // The captions head the columns; a cell knows its place, its header and its table.
    EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("Date"));
    // Table row 2 is grid row 3, which holds "Entry 3".
    QAccessibleInterface *entry = table->tableInterface()->cellAt(2, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("Entry 3"));
    EXPECT_EQ(entry->parent(), table);
    // Headers come first and then the cells row by row: 3 + 2·3 + 1 = 10.
    EXPECT_EQ(table->indexOfChild(entry), 3 * 3 + 1);
    EXPECT_EQ(table->child(3 * 3 + 1), entry);
    ASSERT_EQ(entry->tableCellInterface()->columnHeaderCells().size(), 1);
    // The header of column 1 is child 1, the "Entry" caption.
    EXPECT_EQ(entry->tableCellInterface()->columnHeaderCells().first(), table->child(1));
    EXPECT_EQ(table->tableInterface()->columnDescription(2), QStringLiteral("By"));
}

} // namespace
