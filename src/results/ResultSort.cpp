#include "results/ResultSort.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <numeric>

namespace {

constexpr int KeyDigits = 30;

// The digits of a plain decimal number ("12", "-3.5", "+0.25"), split into sign, integer and
// fraction; false when the text is anything else.
bool readDecimal(const QString &text, bool &negative, QString &whole, QString &fraction)
{
    const QString t = text.trimmed();
    int i = 0;
    negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    whole.clear();
    fraction.clear();
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (point ? fraction : whole).append(c);
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return !whole.isEmpty() || !fraction.isEmpty();
}

int twoDigitYear(int year)
{
    return year < 30 ? 2000 + year : 1900 + year;
}

bool readNumber(const QString &text, int &value)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// A time of day after the date: "13:05", "1:05:09 PM", "1:05 am".
bool readTime(QString text, QTime &time)
{
    text = text.trimmed();
    if (text.isEmpty()) {
        time = QTime(0, 0);
        return true;
    }
    int add = 0;
    const QString upper = text.toUpper();
    bool meridian = false;
    if (upper.endsWith(QLatin1String("AM")) || upper.endsWith(QLatin1String("PM"))) {
        meridian = true;
        add = upper.endsWith(QLatin1String("PM")) ? 12 : 0;
        text.chop(2);
        text = text.trimmed();
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int h = 0;
    int m = 0;
    int s = 0;
    if (!readNumber(parts[0], h) || !readNumber(parts[1], m) || (parts.size() == 3 && !readNumber(parts[2], s)))
        return false;
    if (meridian) {
        if (h < 1 || h > 12)
            return false;
        h = h % 12 + add;
    }
    time = QTime(h, m, s);
    return time.isValid();
}

QDate readNumericDate(const QString &text)
{
    const QChar sep = text.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('-');
    const QStringList p = text.split(sep);
    if (p.size() != 3)
        return {};
    int a = 0;
    int b = 0;
    int c = 0;
    if (!readNumber(p[0], a) || !readNumber(p[1], b) || !readNumber(p[2], c))
        return {};
    if (p[0].size() == 4) // year first: 2009-01-15
        return QDate(a, b, c);
    const int year = p[2].size() <= 2 ? twoDigitYear(c) : c;
    return QDate(year, a, b); // month first, as the courts write their dates
}

} // namespace

namespace ResultSort {

QString InvertDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(u'9' - (c.unicode() - u'0'));
        else if (c == QLatin1Char('-'))
            c = QLatin1Char(' ');
    }
    return out;
}

QString numberKey(const QString &text)
{
    bool negative = false;
    QString whole;
    QString fraction;
    if (!readDecimal(text, negative, whole, fraction))
        return {};
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() < KeyDigits)
        whole.prepend(QString(KeyDigits - whole.size(), QLatin1Char('0')));
    fraction = fraction.left(KeyDigits);
    fraction.append(QString(KeyDigits - fraction.size(), QLatin1Char('0')));
    const QString key = whole + QLatin1Char('.') + fraction;
    const bool zero =
        std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    if (negative && !zero)
        return QLatin1Char('&') + InvertDigits(key);
    return key;
}

QString caseNumberKey(const QString &cell)
{
    QString text = cell;
    text.remove(QLatin1Char('*'));
    text.remove(QLatin1Char('-'));
    text.remove(QLatin1String(">>"));
    if (text.startsWith(QLatin1Char('0')))
        text.prepend(QLatin1Char('1'));
    return numberKey(text);
}

QString dateKey(const QString &cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return {};
    const int blank = text.indexOf(QLatin1Char(' '));
    QString datePart = blank < 0 ? text : text.left(blank);
    QString timePart = blank < 0 ? QString() : text.mid(blank + 1);

    QDate date = readNumericDate(datePart);
    if (!date.isValid()) {
        // Written-out months: "Jan 15, 2009", "15-Jan-2009", "January 15 2009".
        static const char *const formats[] = {"MMM d, yyyy", "MMM d yyyy", "MMMM d, yyyy", "MMMM d yyyy",
                                              "d-MMM-yyyy",  "d MMM yyyy", "d-MMM-yy"};
        for (const char *format : formats) {
            date = QLocale::c().toDate(text, QLatin1String(format));
            if (date.isValid()) {
                timePart.clear();
                break;
            }
        }
    }
    QTime time;
    if (!date.isValid() || !readTime(timePart, time))
        return {};
    return date.toString(QStringLiteral("yyyyMMdd")) + time.toString(QStringLiteral("HHmmss"));
}

QString keyOf(const QString &cell, KeyKind kind)
{
    switch (kind) {
    case KeyKind::CaseNumber:
        return caseNumberKey(cell);
    case KeyKind::Date:
        return dateKey(cell);
    case KeyKind::Text:
        break;
    }
    return cell.toCaseFolded();
}

std::vector<int> order(const QVector<QString> &keys, bool descending)
{
    std::vector<int> rows(static_cast<size_t>(keys.size()));
    std::iota(rows.begin(), rows.end(), 0);
    if (descending)
        std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys[b] < keys[a]; });
    else
        std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    return rows;
}

KeyKind kindOfColumn(const QString &caption)
{
    if (caption == QLatin1String("Case Number"))
        return KeyKind::CaseNumber;
    if (caption == QLatin1String("Date Filed"))
        return KeyKind::Date;
    return KeyKind::Text;
}

} // namespace ResultSort
