#pragma once

#include "platform/TextMetrics.h"

#include <QList>
#include <QString>
#include <QStringList>

// Text helpers of the reports, grids and lists: column widths, padding, wrapping, file-name
// characters and column text lengths. They keep no state and touch no window.

// The number of elements of a list (0 for one never filled).
template <typename Container> int GetArrayCount(const Container &items)
{
    return static_cast<int>(items.size());
}

// percent % of totalWidth: an empty percentage counts as 1; the percentage is rounded to a whole
// number (a half to the even neighbour). Text that is not a 16-bit whole number gives 0 with
// *ok false.
double PercentOfWidth(const QString &percent, double totalWidth, bool *ok = nullptr);

// Alignments of PadText.
enum PadAlignment : int { PadLeft = 0, PadCentre = 1, PadRight = 2 };

// The text without surrounding spaces, padded with pad (a space when empty) to width: to the
// right for PadLeft, on both sides for PadCentre (cut to the width; an odd pad goes left),
// in front for PadRight; any other alignment pads nothing. A text at or beyond the width
// comes back trimmed and uncut.
QString PadText(const QString &text, int width, int alignment, const QString &pad = QString());

// Appends the text to lines, wrapped at single spaces so that each line's printed width (in
// the font, measured by metrics) is at most maxWidth; every line after the first begins with
// two spaces. A word wider than the maximum forms a line of its own. An empty text appends one
// empty line. A negative maximum counts as 0.
void WrapTextToWidth(const QString &text, double maxWidth, QStringList &lines, const TextMetrics &metrics,
                     const FontSpec &font);

// The same by character count, without the two-space indent of later lines.
void WrapTextToLength(const QString &text, int maxLength, QStringList &lines);

// The text reduced to ASCII letters, digits, spaces, hyphens and underscores.
QString KeepFileNameChars(const QString &text);

// A list's rows of cell texts (column 0 is the row's own text).
using TextRows = QList<QStringList>;

// The length of the longest text in the column (a row without that cell counts as empty);
// 0 for an empty list, -1 for a negative column.
int GetMaxColumnTextLength(const TextRows &rows, int column);
