/*
 * Builds sort keys for result cells so that plain text comparison puts case numbers in numeric
 * order and dates in time order, then sorts row numbers by those keys. kindOfColumn picks the key
 * kind from a column caption, and keysOf turns a column's cells into keys. order then returns the
 * row numbers in sorted order. A case number or date cell that cannot be read gets the empty key,
 * which comes first ascending and last descending.
 */
#include "results/ResultSort.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <numeric>

namespace {

constexpr int KeyDigits = 30;

int twoDigitYear(int year)
{
    // Two-digit years pivot at 30: "29" gives 2029 and "30" gives 1930.
    return year < 30 ? 2000 + year : 1900 + year;
}

// One to four digits, nothing else: no sign, no blank.
bool readNumber(const QString &text, int &value)
{
    // The four-character cap keeps the value well within an int and rejects longer digit runs
    // outright.
    if (text.isEmpty() || text.size() > 4)
        return false;
    value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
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
    // A time needs hours and minutes, with optional seconds; text after the date with no colon
    // makes the whole cell unreadable as a date.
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
        // 12 AM becomes hour 0, 12 PM stays 12, and 1 PM becomes 13.
        h = h % 12 + add;
    }
    time = QTime(h, m, s);
    // QTime rejects out-of-range parts such as 25:00 or 10:60, so those cells get the empty key
    // too.
    return time.isValid();
}

QDate readNumericDate(const QString &text)
{
    // Slashes are preferred when present, so "1/15/09" reads month first as 2009-01-15 and
    // "2009-01-15" reads year first.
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

// Each digit d becomes 9 - d, so for keys of equal length a larger magnitude compares lower; "-"
// becomes a blank.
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
    // The number's digits as they stand: sign, whole part, fraction.
    const QStringView t = QStringView(text).trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    qsizetype wholeStart = i;
    qsizetype wholeEnd = i;
    qsizetype fractionStart = -1;
    // Any character other than digits and a single point, such as an inner blank or a thousands
    // comma, gives the empty key.
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (fractionStart < 0)
                wholeEnd = i + 1;
        } else if (c == QLatin1Char('.') && fractionStart < 0) {
            fractionStart = i + 1;
        } else {
            return {};
        }
    }
    const QStringView fraction = fractionStart < 0 ? QStringView() : t.mid(fractionStart);
    QStringView whole = t.mid(wholeStart, wholeEnd - wholeStart);
    // A bare sign or a lone point has no digits and gets the empty key.
    if (whole.isEmpty() && fraction.isEmpty())
        return {};
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole = whole.mid(1);

    // At least 30 digits before the point (leading zeros), exactly 30 after it.
    const qsizetype wholeDigits = std::max<qsizetype>(KeyDigits, std::max<qsizetype>(whole.size(), 1));
    // For "42.5" the key is 28 zeros, "42", ".", "5" and 29 zeros; fraction digits beyond 30 are
    // dropped.
    QString key(wholeDigits + 1 + KeyDigits, QLatin1Char('0'));
    QChar *out = key.data();
    const qsizetype pad = wholeDigits - whole.size();
    for (qsizetype k = 0; k < whole.size(); ++k)
        out[pad + k] = whole[k];
    out[wholeDigits] = QLatin1Char('.');
    // A negative value whose digits are all zero keeps the plain key, so "-0" and "0" sort
    // together.
    bool zero = std::all_of(whole.begin(), whole.end(), [](QChar c) { return c == QLatin1Char('0'); });
    for (qsizetype k = 0; k < std::min<qsizetype>(fraction.size(), KeyDigits); ++k) {
        out[wholeDigits + 1 + k] = fraction[k];
        zero = zero && fraction[k] == QLatin1Char('0');
    }
    // '&' sorts before '0', so negatives precede zero and positives; with inverted digits -10 (28
    // nines then "89") sorts before -5 (29 nines then "4").
    if (negative && !zero)
        return QLatin1Char('&') + InvertDigits(key);
    return key;
}

QString caseNumberKey(const QString &cell)
{
    // Every "*" and "-" goes, then every ">>" (left to right), as three removals would leave it.
    QString text;
    text.reserve(cell.size() + 1);
    for (const QChar c : cell) {
        if (c != QLatin1Char('*') && c != QLatin1Char('-'))
            text.append(c);
    }
    if (text.contains(QLatin1String(">>")))
        text.remove(QLatin1String(">>"));
    // Trace: "*>>09-123" loses "*" and "-" to give ">>09123", then ">>" to give "09123", then
    // gains a leading "1" to give "109123", so its zero is not stripped as a leading zero.
    if (text.startsWith(QLatin1Char('0')))
        text.prepend(QLatin1Char('1'));
    return numberKey(text);
}

QString dateKey(const QString &cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return {};
    // The date and time split at the first blank: "1/15/2009 1:05 PM" gives "1/15/2009" and "1:05
    // PM".
    const int blank = text.indexOf(QLatin1Char(' '));
    QString datePart = blank < 0 ? text : text.left(blank);
    QString timePart = blank < 0 ? QString() : text.mid(blank + 1);

    QDate date = readNumericDate(datePart);
    // A written-out month needs a letter and a digit: other texts are not tried in every format.
    const bool writtenOut = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) &&
                            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    // The written-out formats are tried on the whole cell text and hold no time, so the time part
    // is cleared once one of them matches.
    if (!date.isValid() && writtenOut) {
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
    // The key has four digits for the year: years before 1 or after 9999 are not dates.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999 || !readTime(timePart, time))
        return {};
    // "1/15/2009 1:05 PM" gives "20090115130500"; the fixed width makes text order the same as
    // time order.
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
    // Text keys are case-folded, so letter case does not affect the order.
    return cell.toCaseFolded();
}

QVector<QString> keysOf(const QVector<QString> &cells, KeyKind kind)
{
    QVector<QString> keys(cells.size());
    if (kind != KeyKind::Date) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            keys[i] = keyOf(cells.at(i), kind);
        return keys;
    }
    // Many rows share a date: each different cell text is read once.
    QHash<QString, QString> known;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        auto it = known.constFind(cells.at(i));
        if (it == known.cend())
            it = known.insert(cells.at(i), dateKey(cells.at(i)));
        keys[i] = it.value();
    }
    return keys;
}

std::vector<int> order(const QVector<QString> &keys, bool descending)
{
    // Every non-empty key of a key column starts with the same run of zeros: that common start
    // is left out of every comparison, and the next four characters, packed into one number,
    // settle most comparisons without reading the keys again. The order is exactly the keys'
    // own text order, the empty key first.
    qsizetype common = -1;
    const QString *first = nullptr;
    // Each non-empty key narrows common to what it shares with the first one: number keys for
    // "42.5" and "17" share 28 zeros, so common is 28.
    for (const QString &key : keys) {
        if (key.isEmpty())
            continue;
        if (first == nullptr) {
            first = &key;
            common = key.size();
            continue;
        }
        qsizetype i = 0;
        const qsizetype limit = std::min(common, key.size());
        while (i < limit && key.at(i) == first->at(i))
            ++i;
        common = i;
    }
    if (common < 0)
        common = 0;

    struct Entry
    {
        bool filled;
        quint64 prefix;
        int row;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(keys.size()));
    for (int row = 0; row < keys.size(); ++row) {
        const QString &key = keys.at(row);
        quint64 prefix = 0;
        for (qsizetype i = 0; i < 4; ++i) {
            const qsizetype at = common + i;
            // Four UTF-16 units after the common start, 16 bits each, fill the 64-bit prefix;
            // positions past a key's end count as 0, so a shorter key ranks first, as in text
            // comparison.
            prefix = (prefix << 16) | (at < key.size() ? key.at(at).unicode() : 0u);
        }
        entries.push_back(Entry{!key.isEmpty(), prefix, row});
    }
    const auto less = [&keys, common](const Entry &a, const Entry &b) {
        if (a.filled != b.filled)
            return !a.filled;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Two empty keys compare equal, and the stable sort keeps them in row order.
        if (!a.filled)
            return false;
        // Only a prefix tie reads the keys again, comparing them from the common start.
        return QStringView(keys.at(a.row)).mid(common) < QStringView(keys.at(b.row)).mid(common);
    };
    // Descending swaps the arguments, so empty keys go last while ties still keep row order.
    if (descending)
        std::stable_sort(entries.begin(), entries.end(),
                         [&less](const Entry &a, const Entry &b) { return less(b, a); });
    else
        std::stable_sort(entries.begin(), entries.end(), less);
    std::vector<int> rows;
    rows.reserve(entries.size());
    for (const Entry &entry : entries)
        rows.push_back(entry.row);
    return rows;
}

KeyKind kindOfColumn(const QString &caption)
{
    // Captions must match exactly, letter case included; every other column sorts as text.
    if (caption == QLatin1String("Case Number"))
        return KeyKind::CaseNumber;
    if (caption == QLatin1String("Date Filed"))
        return KeyKind::Date;
    return KeyKind::Text;
}

} // namespace ResultSort
