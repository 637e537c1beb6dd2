/*
 * Lays out a tab's grid for both case reports, with Mode choosing whether widths and fits count
 * twips of printed Arial or characters. columnWidths measures every trimmed cell in the bold
 * underlined font and caps it, and columnSpecs turns those widths into print column
 * specifications. copyGrid places the grid rows into a layout grid, keeping a cell whole when
 * fitsColumn accepts it and otherwise spreading the lines from fitTextToColumn down the rows.
 * layoutRows and textLines build on copyGrid: textLines first converts the twip widths to
 * characters with textColumnWidth and then pads each layout row with textLine.
 */
#include "casedetails/CaseReportLayout.h"

#include "casedetails/GridLayoutLines.h"
#include "core/TextHelpers.h"

#include <cmath>

namespace CaseReportLayout {

namespace {

QString cellOf(const QStringList &row, int column)
{
    // A row shorter than the grid reads as empty cells, so ragged rows still lay out across every
    // column.
    return column < row.size() ? row.at(column) : QString();
}

// Whether a cell text fits its column: its length in characters (text), or its printed width in
// 9-point Arial rounded to whole twips (print), is not past the column's width.
bool fitsColumn(const QString &text, int width, Mode mode, const TextMetrics &metrics)
{
    return mode == Mode::Text ? text.size() <= width
                              : GridLayoutLines::roundHalfEven(metrics.textWidth(text, rowFont())) <= width;
}

} // namespace

FontSpec measureFont()
{
    FontSpec font;
    font.name = QStringLiteral("Arial");
    font.size = 9;
    font.bold = true;
    font.underline = true;
    return font;
}

FontSpec rowFont()
{
    FontSpec font;
    font.name = QStringLiteral("Arial");
    font.size = 9;
    return font;
}

int columnCount(const QList<QStringList> &rows)
{
    int count = 0;
    for (const QStringList &row : rows)
        count = std::max(count, static_cast<int>(row.size()));
    return count;
}

QList<int> columnWidths(const QList<QStringList> &rows, const TextMetrics &metrics)
{
    const FontSpec font = measureFont();
    // A column whose cells are all empty or blank keeps width 0.
    QList<int> widths(columnCount(rows), 0);
    for (const QStringList &row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            const QString text = row.at(c).trimmed();
            if (text.isEmpty())
                continue;
            // Rounding up keeps the text inside its column, so 1234.2 twips gives 1235; a
            // 5000-twip cell is capped at 3800 and later broken over rows.
            const int width = static_cast<int>(std::ceil(metrics.textWidth(text, font)));
            widths[c] = std::min(MaxColumnWidth, std::max(widths[c], width));
        }
    }
    return widths;
}

QStringList columnSpecs(const QList<int> &widths)
{
    QStringList specs;
    for (int c = 0; c < widths.size(); ++c) {
        specs << (c + 1 < widths.size() ? QStringLiteral("l %1;%2").arg(widths[c]).arg(ColumnGap)
                                        : QStringLiteral("l %1").arg(widths[c]));
    }
    return specs;
}

int textColumnWidth(int twips)
{
    // For example, 1200 twips gives 10 - 1 = 9 characters; 1380 gives 11.5 - 1 = 10.5, which
    // rounds to the even 10; 600 gives 4, which is raised to 6.
    return std::max(6, static_cast<int>(GridLayoutLines::roundHalfEven(twips / 120.0 - 1.0)));
}

QStringList fitTextToColumn(const QString &text, int width, Mode mode, const TextMetrics &metrics)
{
    // The line so far joined directly to the next word: its printed width, or in the text report
    // its width in Courier New 10-point characters (120 twips each) less one.
    const auto measure = [mode, &metrics](const QString &candidate) {
        return mode == Mode::Text ? static_cast<double>(candidate.size()) - 1.0
                                  : metrics.textWidth(candidate, rowFont());
    };
    // Splitting at single blanks means a run of blanks gives empty words, and each of them still
    // adds its own blank to the line.
    const QStringList words = text.split(QLatin1Char(' '));
    QStringList lines;
    QString line = words.first();
    // A single word is returned whole, even when it is wider than the column.
    if (words.size() == 1) {
        lines << line.trimmed();
        return lines;
    }
    // A word joins the line before the next one is measured, so the first line always holds the
    // first two words.
    for (qsizetype i = 1; i < words.size(); ++i) {
        line += QLatin1Char(' ') + words.at(i);
        // The last word always ends the current line, whatever its width.
        if (i == words.size() - 1) {
            lines << line.trimmed();
            break;
        }
        // Text mode, width 5, "aa bb cc dd": "aa bbcc" measures 7 - 1 = 6 > 5, so "aa bb" ends;
        // then " ccdd" measures 4, and the last word closes "cc dd".
        if (measure(line + words.at(i + 1)) > width) {
            lines << line.trimmed();
            // After the clear, the next word is added after a blank, and the trim removes that
            // blank when the line ends.
            line.clear();
        }
    }
    return lines;
}

QList<QStringList> copyGrid(const QList<QStringList> &rows, const QList<int> &widths, Mode mode,
                            const TextMetrics &metrics, int startRow)
{
    const int columns = static_cast<int>(widths.size());
    QList<QStringList> target;
    // Rows are added as empty cells, one per column, or removed from the end until the grid holds
    // count rows.
    const auto setRowCount = [&target, columns](qsizetype count) {
        while (target.size() < count)
            target << QStringList(columns, QString());
        while (target.size() > count)
            target.removeLast();
    };
    if (rows.isEmpty()) {
        setRowCount(1);
        return target;
    }
    // There are at least two rows, so that startRow exists and is the last row, where current
    // starts.
    setRowCount(std::max(2, startRow + 1));
    qsizetype current = startRow;
    // Print skips the caption row unless it is the only row; text copies it, so the captions
    // become text lines.
    const int first = mode == Mode::Text || rows.size() == 1 ? 0 : 1;
    for (int r = first; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = cellOf(rows.at(r), c);
            // A fitting cell goes onto the current row and does not move it.
            if (fitsColumn(text, widths.at(c), mode, metrics)) {
                target[current][c] = text;
                continue;
            }
            const QStringList lines = fitTextToColumn(text, widths.at(c), mode, metrics);
            for (const QString &line : lines) {
                // While the grid has no more rows than the cell has lines, it first grows to one
                // row more than the lines, and by one row again.
                if (target.size() <= lines.size()) {
                    setRowCount(lines.size() + 1);
                    setRowCount(target.size() + 1);
                }
                // Each line adds one row before it is written, so current can move down to the
                // next row.
                setRowCount(target.size() + 1);
                target[current][c] = line;
                if (current + 1 != target.size())
                    ++current;
            }
            // This drops the one extra row added by the lines. With 10 rows and current at 9, a
            // two-line cell writes rows 9 and 10, and the grid ends with 11 rows and current on
            // row 10.
            setRowCount(target.size() - 1);
            current = std::min(current, target.size() - 1);
        }
        // The new last row becomes current, and the next grid row is written into it, so the grid
        // always ends with one empty row.
        setRowCount(target.size() + (r == 0 ? 2 : 1));
        current = target.size() - 1;
    }
    return target;
}

QList<QStringList> layoutRows(const QList<QStringList> &rows, const QList<int> &widths, Mode mode,
                              const TextMetrics &metrics)
{
    QList<QStringList> out = copyGrid(rows, widths, mode, metrics, 1);
    // The trailing empty row is dropped, since it is never printed.
    out.removeLast();
    return out;
}

QString textLine(const QStringList &cells, const QList<int> &charWidths)
{
    QStringList padded;
    for (int c = 0; c < charWidths.size(); ++c)
        padded << PadText(cellOf(cells, c), charWidths.at(c), PadLeft);
    return padded.join(QLatin1String("  "));
}

QStringList textLines(const QList<QStringList> &rows, const TextMetrics &metrics)
{
    // A grid without cells gives no lines, so the text report skips that section.
    if (columnCount(rows) == 0)
        return {};
    QList<int> widths;
    // The widths are converted to characters before the layout, so in text mode a cell fits by its
    // character count.
    for (int twips : columnWidths(rows, metrics))
        widths << textColumnWidth(twips);
    QStringList lines;
    for (const QStringList &row : layoutRows(rows, widths, Mode::Text, metrics))
        lines << textLine(row, widths);
    return lines;
}

} // namespace CaseReportLayout
