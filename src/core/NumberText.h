#pragma once

#include <QString>

#include <optional>

// Whole numbers typed into options.ini or sent as column widths: decimal text with an optional
// sign and fraction, blanks around it allowed; a fraction is rounded to the nearest whole number,
// a half to the even neighbour (12.5 gives 12, 13.5 gives 14). Nothing when the text is not a
// number or the result lies outside [low, high].
std::optional<qint64> TextToWhole(const QString &text, qint64 low, qint64 high);

// The same within the 16-bit range (-32768 to 32767).
inline std::optional<qint64> TextToInt16(const QString &text)
{
    return TextToWhole(text, -32768, 32767);
}
