#include "casedetails/CaseReportLayout.h"

#include "casedetails/GridLayoutLines.h"
#include "core/TextHelpers.h"

#include <cmath>

namespace CaseReportLayout {

namespace {

QString cellOf(const QStringList &row, int column)
{
    return column < row.size() ? row.at(column) : QString();
}

// The lines a cell takes in its column: the text unchanged when it fits, else its fitted lines.
QStringList fitCell(const QString &text, int width, Mode mode, const TextMetrics &metrics)
{
    const bool fits = mode == Mode::Text ? text.size() <= width
                                         : GridLayoutLines::roundHalfEven(metrics.textWidth(text, rowFont())) <= width;
    if (fits)
        return {text};
    QStringList lines = fitTextToColumn(text, width, mode, metrics);
    if (lines.isEmpty())
        lines << QString();
    return lines;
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
    QList<int> widths(columnCount(rows), 0);
    for (const QStringList &row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            const QString text = row.at(c).trimmed();
            if (text.isEmpty())
                continue;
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
    const QStringList words = text.split(QLatin1Char(' '));
    QStringList lines;
    QString line = words.first();
    if (words.size() == 1) {
        lines << line.trimmed();
        return lines;
    }
    // A word joins the line before the next one is measured, so the first line always holds the
    // first two words.
    for (qsizetype i = 1; i < words.size(); ++i) {
        line += QLatin1Char(' ') + words.at(i);
        if (i == words.size() - 1) {
            lines << line.trimmed();
            break;
        }
        if (measure(line + words.at(i + 1)) > width) {
            lines << line.trimmed();
            line.clear();
        }
    }
    return lines;
}

QList<QStringList> layoutRows(const QList<QStringList> &rows, const QList<int> &widths, Mode mode,
                              const TextMetrics &metrics)
{
    const int columns = static_cast<int>(widths.size());
    QList<QStringList> out;
    out << QStringList(columns, QString());
    if (rows.isEmpty())
        return out;
    const int first = mode == Mode::Text || rows.size() == 1 ? 0 : 1;
    for (int r = first; r < rows.size(); ++r) {
        QList<QStringList> cells;
        qsizetype height = 1;
        for (int c = 0; c < columns; ++c) {
            cells << fitCell(cellOf(rows.at(r), c), widths.at(c), mode, metrics);
            height = std::max(height, cells.last().size());
        }
        for (qsizetype line = 0; line < height; ++line) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << (line < cells.at(c).size() ? cells.at(c).at(line) : QString());
            out << row;
        }
        if (r == 0)
            out << QStringList(columns, QString());
    }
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
    if (columnCount(rows) == 0)
        return {};
    QList<int> widths;
    for (int twips : columnWidths(rows, metrics))
        widths << textColumnWidth(twips);
    QStringList lines;
    for (const QStringList &row : layoutRows(rows, widths, Mode::Text, metrics))
        lines << textLine(row, widths);
    return lines;
}

} // namespace CaseReportLayout
