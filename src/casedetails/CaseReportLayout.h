#pragma once

#include "platform/TextMetrics.h"

#include <QList>
#include <QString>
#include <QStringList>

// How a tab's grid is laid out for the case report, without any widget: the width of each
// column, the rows a section prints (long cells broken between words onto the rows below), and
// the padded text lines of the text report. Rows are grid texts, row 0 the caption row.
namespace CaseReportLayout {

// No column of a section is wider than this (twips).
inline constexpr int MaxColumnWidth = 3800;
// The printed gap after every column but the last (twips).
inline constexpr int ColumnGap = 350;

// The font the column widths are measured in: the section's 9-point bold underlined Arial.
FontSpec measureFont();
// The font printed rows are fitted in: 9-point Arial.
FontSpec rowFont();

// The number of columns of the rows (the longest row's).
int columnCount(const QList<QStringList> &rows);
// Each column's width in twips: its widest trimmed cell (rounded up, so that it fits), caption
// included, at most 3800.
QList<int> columnWidths(const QList<QStringList> &rows, const TextMetrics &metrics);
// The printed column specifications: "l <width>;350", the last one "l <width>".
QStringList columnSpecs(const QList<int> &widths);
// A column's width in characters in the text report: twips / 120 - 1, rounded to the nearest
// whole number (a half to the even one), at least 6.
int textColumnWidth(int twips);

enum class Mode { Print, Text };

// The lines of a cell text too wide for its column (twips for print, characters for text), split
// at single blanks: a word joins the line, then the line joined directly to the next word is
// measured (its printed width in 9-point Arial, or in text its length less one) and the line
// ends when that measure passes the width. The first line thus always holds the first two
// words, a word wider than the column stays whole, and every line is trimmed.
QStringList fitTextToColumn(const QString &text, int width, Mode mode, const TextMetrics &metrics);

// The layout grid of a section: the grid's rows copied from row 1 (print; row 0 when the grid
// has only its caption row) or from row 0 (text), the first one into layout row startRow, each
// following one into the last row; a caption row is followed by one more empty row. A cell whose
// text is wider than its column (twips for print, characters for text) is broken by
// fitTextToColumn and its lines go down the rows from the current one, the current row moving
// with them: a cell after it in the same grid row starts on the row of its last line (one row
// lower while the layout grid has no more rows than the cell has lines, when the grid first
// grows by one row more than that, the rows it adds staying empty). The grid always ends with
// one empty row, which is never printed. A grid without rows gives just that empty row.
QList<QStringList> copyGrid(const QList<QStringList> &rows, const QList<int> &widths, Mode mode,
                            const TextMetrics &metrics, int startRow);

// The rows a section prints, each with one text per column: the layout grid begun at row 1, so
// that its empty row 0 gives a blank line under the headings, without its last row.
// widths: twips for print (a column's width plus its gap), characters for text.
QList<QStringList> layoutRows(const QList<QStringList> &rows, const QList<int> &widths, Mode mode,
                              const TextMetrics &metrics);

// One text line of a section: each cell trimmed and padded to its column's width in characters
// (a longer text stays whole), joined by two blanks.
QString textLine(const QStringList &cells, const QList<int> &charWidths);
// Every text line of a section: a blank line, the captions, a blank line, then the data rows.
QStringList textLines(const QList<QStringList> &rows, const TextMetrics &metrics);

} // namespace CaseReportLayout
