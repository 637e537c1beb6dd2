#include "core/NumberText.h"

#include <QRegularExpression>

#include <cmath>

std::optional<qint64> TextToWhole(const QString &text, qint64 low, qint64 high)
{
    // Digits only: no hexadecimal, exponent, thousands separator or "inf"/"nan" spellings.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Round half to even, whatever the floating-point rounding mode in force.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < static_cast<double>(low) || whole > static_cast<double>(high))
        return std::nullopt;
    return static_cast<qint64>(whole);
}
