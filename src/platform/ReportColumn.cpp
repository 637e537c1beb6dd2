/*
 * Turns a column specification such as "r 1200;200" into a ReportColumn. The first letter sets the
 * alignment, and the text after the blank is split at ";" into a width and an optional gap, each
 * read by twipsOf. Any part that cannot be read makes the whole parse return nothing.
 */
#include "platform/ReportColumn.h"

#include <QStringList>

#include <cmath>

namespace {

// Reads one number after trimming it. Text that is not a number, an infinite value and any
// negative value all give nothing, so an empty width as in "l ;50" is rejected.
std::optional<double> twipsOf(const QString &text)
{
    bool ok{false};
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ReportColumn> ReportColumn::parse(const QString &spec)
{
    const QString text = spec.trimmed();
    // Needs the letter, a blank and at least one more character. "l5" fails because its second
    // character is not a blank.
    if (text.size() < 3 || text.at(1) != QLatin1Char(' '))
        return std::nullopt;
    ReportColumn column;
    const QChar letter = text.at(0).toLower();
    if (letter == QLatin1Char('l'))
        column.align = Align::Left;
    else if (letter == QLatin1Char('r'))
        column.align = Align::Right;
    else
        return std::nullopt;

    // "r 1200;200" gives ["1200", "200"], and "l 1;2;3" gives three parts and is rejected.
    const QStringList numbers = text.mid(2).split(QLatin1Char(';'));
    if (numbers.size() > 2)
        return std::nullopt;
    const std::optional<double> width = twipsOf(numbers.at(0));
    if (!width)
        return std::nullopt;
    column.width = *width;
    if (numbers.size() == 2) {
        const std::optional<double> gap = twipsOf(numbers.at(1));
        if (!gap)
            return std::nullopt;
        column.gap = *gap;
    }
    return column;
}
