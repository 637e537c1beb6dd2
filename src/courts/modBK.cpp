/*
 * Checks and lays out the numbers typed for a Federal Bankruptcy search: case numbers, tax
 * identification numbers, UBI numbers and social security numbers. It also offers two ways to hide
 * a social security number before it reaches the log. Every function works on its own copy of the
 * text and keeps no state, and the two helpers test for ASCII digits only.
 */
#include "courts/modBK.h"

#include <QRegularExpression>

namespace {

bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool isDigitAt(const QString &text, int i)
{
    return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
}

} // namespace

QString FormatBkCaseNumber(const QString &entry)
{
    // The length limit applies to the entry as typed, separators included; the switch below then
    // picks the layout from the length that is left once the separators are removed.
    if (entry.size() < 7 || entry.size() > 15)
        return {};
    QString n = entry;
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char(':'));
    if (n.isEmpty())
        n = entry;
    // Worked: "0912345" gives "09-12345", "123456789" gives "123-456-789", and "1234567890" gives
    // "1:23-45-67890".
    switch (n.size()) {
    case 7:
        return n.left(2) + QLatin1Char('-') + n.right(5);
    case 9:
        return n.left(3) + QLatin1Char('-') + n.mid(3, 3) + QLatin1Char('-') + n.right(3);
    case 10:
        return n.left(1) + QLatin1Char(':') + n.mid(1, 2) + QLatin1Char('-') + n.mid(3, 2) + QLatin1Char('-') +
               n.right(5);
    default:
        return {};
    }
}

bool IsValidTaxIdPrefix(const QString &entry, const QDate &today)
{
    const QString t = entry.trimmed();
    if (t.size() < 4 || !isDigitAt(t, 1))
        return false;
    const QChar first = t.at(0);
    int year = 0;
    // Only the first character picks the century: "91..." reads as 1991 and "05..." as 2005, while
    // a first digit from 2 to 7 is refused outright.
    if (first == QLatin1Char('8') || first == QLatin1Char('9'))
        year = 1900 + t.left(2).toInt();
    else if (first == QLatin1Char('0') || first == QLatin1Char('1'))
        year = 2000 + t.left(2).toInt();
    else
        return false;
    return year >= 1980 && year <= today.year();
}

QString FormatTaxId(const QString &entry, const QDate &today)
{
    if (!IsValidTaxIdPrefix(entry, today))
        return {};
    QString n = entry.trimmed();
    n.remove(QLatin1Char('-'));
    return n.left(2) + QLatin1Char('-') + n.mid(2);
}

QString FormatUbiNumber(const QString &entry)
{
    if (entry.isEmpty() || entry.size() > 15)
        return {};
    QString n = entry;
    n.remove(QLatin1Char('-'));
    return n.left(3) + QLatin1Char('-') + n.mid(3, 3) + QLatin1Char('-') + n.right(3);
}

QString FormatSsn(const QString &entry)
{
    QString n = entry.trimmed();
    n.remove(QLatin1Char('-'));
    // The dashes are already gone, so only the nine-digit branch of IsSsnPattern can match here:
    // "123-45-6789" becomes "123456789" and comes back as "123-45-6789".
    if (!IsSsnPattern(n))
        return {};
    return n.left(3) + QLatin1Char('-') + n.mid(3, 2) + QLatin1Char('-') + n.right(4);
}

bool IsSsnPattern(const QString &text)
{
    if (text.size() == 9)
        return allDigits(text);
    if (text.size() == 11 && text.at(3) == QLatin1Char('-') && text.at(6) == QLatin1Char('-'))
        return allDigits(text.left(3)) && allDigits(text.mid(4, 2)) && allDigits(text.right(4));
    return false;
}

QString MaskSsnForLog(const QString &text)
{
    // Worked: "SSN 123456789 on file" becomes "SSN ***-**-6789 on file", and "123-45-6789" becomes
    // "***-**-6789".
    static const QRegularExpression ssn(QStringLiteral("(?<![0-9])(?:[0-9]{3}-[0-9]{2}-|[0-9]{5})([0-9]{4})(?![0-9])"));
    QString out = text;
    out.replace(ssn, QStringLiteral("***-**-\\1"));
    return out;
}

QString MaskSsn(const QString &entry)
{
    QString digits;
    for (const QChar c : entry) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return QStringLiteral("***-**-") + digits.right(4);
}
