#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The layout lines that the server sends beside the data rows of a case tab: the "GRIDDEF~" line
// of Washington Superior replies, the "COLDEF~" line of Oregon, Idaho, bankruptcy and documents
// replies, the directive lines that are passed over, and the markers "<BR>" (a line break inside a
// field) and "<CR>" (shown as a blank). Widget-free: the grids apply what is read here.
//
// Every reader is total: malformed text gives an error description instead of a fault, and the
// sizes taken from a reply are capped.
namespace GridLayoutLines {

// The most columns a layout line may give a grid, and the most lines one reply may store.
constexpr int MaxColumns = 64;
constexpr int MaxReplyLines = 20000;

// The columns a layout line gives a grid: captions (untrimmed) and widths as whole percentages of
// the grid's width, one of each per column.
struct GridColumns
{
    QStringList captions;
    QList<int> percents;

    int count() const { return static_cast<int>(captions.size()); }
    bool operator==(const GridColumns &o) const { return captions == o.captions && percents == o.percents; }
};

// What a layout reader made of its line: the columns, or why the line cannot be used.
struct ColumnsResult
{
    std::optional<GridColumns> columns;
    QString error; // empty when columns holds the layout

    bool ok() const { return columns.has_value(); }
};

// Whole numbers from fractions: the nearest integer, an exact half going to the even neighbour.
qint64 roundHalfEven(double value);

// A width item as a whole percentage: an empty item counts as 1, a fraction is rounded (a half to
// the even neighbour); nothing when the item is not a number or lies outside the 16-bit range.
std::optional<int> widthPercent(const QString &item);

// The width rule: percent of the grid's width (itself rounded first), rounded; never below 0.
int columnWidth(int percent, double gridWidth);

// The general numeric test by which a COLDEF item is a width: optional sign, digits, a decimal
// point, an exponent; blanks around allowed; an empty item is not a number.
bool isNumericItem(const QString &item);

// The upper index of text split at separator: the number of separators in text; -1 for an empty
// text, 0 for a text without separator. An empty separator counts as none found.
int GetFieldCount(const QString &text, const QString &separator);

// A GRIDDEF line ("GRIDDEF~" + captions + widths, each followed by "~"): column count from the
// number of pieces (halves to even), captions and widths by position.
ColumnsResult parseGridDef(const QString &line);

// A COLDEF line read by position (captions first, then widths), as the Oregon and Idaho Names
// grid and the documents grid read it; with or without the final "~".
ColumnsResult parseColDefByPosition(const QString &line);

// A COLDEF line read by kind of item: items that read as numbers are widths, others captions,
// each kind keeping its column order. rejected is true (and columns empty) for a line that is
// empty, holds no "~" or does not begin with "COLDEF": the caller keeps the columns it had.
struct ColDefResult
{
    bool rejected{false};
    ColumnsResult result;
};
ColDefResult parseColDefByKind(const QString &line);

// The directive words: a line holding any of them anywhere (exact case) is a layout line.
bool isDirectiveLine(const QString &line);

// The data rows of an Oregon, Idaho or bankruptcy reply: directive lines dropped; a line without
// "<BR>" kept whole with every "<CR>" made a blank (the list item is rewritten too); a line with
// "<BR>" fields spread over one block of rows per such field (the first row of a block carries the
// other fields, the continuation rows blanks). Every row built from a "<BR>" field is added to
// expandedLog (as the text after "R="). At most MaxReplyLines rows are made; *capped tells
// whether rows were left out.
QStringList ExpandResponseRows(QStringList &lines, QStringList *expandedLog = nullptr, bool *capped = nullptr);

// The cell rule of a data line: split at "~"; fewer than two pieces put the whole line, trimmed,
// into every cell; else cell c is piece c, trimmed. missing counts the cells whose piece the line
// lacks (those stay empty).
QStringList cellsOfLine(const QString &line, int columns, int *missing = nullptr);

} // namespace GridLayoutLines
