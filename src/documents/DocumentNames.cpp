/*
 * String helpers for document downloads. They clean the request line, derive a file name from the
 * line's fields, and read and check the length and type in a reply header. Each function works on
 * its arguments alone, so they may be called in any order.
 */
#include "documents/DocumentNames.h"

#include "core/SendableText.h"
#include "core/TextHelpers.h"

#include <QStringList>

#include <array>
#include <limits>

namespace {

QStringList splitAtOwnLastChar(const QString &text)
{
    // An empty text has no last character. A non-empty text ends in its delimiter, so the last
    // field is always empty: "a|b|" gives "a", "b" and "".
    if (text.isEmpty())
        return {};
    return text.split(text.back());
}

} // namespace

namespace DocumentNames {

std::optional<QString> DocumentRequest(const QString &retrievalString)
{
    QString request = retrievalString;
    request.remove(RetrieveMarker, Qt::CaseSensitive);
    // The check runs after the markers are removed, so a line made only of markers gives nothing.
    if (request.trimmed().isEmpty() || !IsSendableText(request, SendableRule::Line))
        return std::nullopt;
    return request;
}

QString BuildDocFileName(const QString &retrievalString, const QDateTime &now)
{
    const QString fallback =
        now.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('_') + now.toString(QStringLiteral("HHmmss"));
    const QStringList fields = splitAtOwnLastChar(retrievalString);
    if (fields.size() < 5)
        return fallback;
    const QStringList sub = splitAtOwnLastChar(fields.at(0));
    if (sub.size() < 4)
        return fallback;
    // For the line "x.y.Ann.Deed.|k|A/B|3|9|", this gives "Ann Deed A-B 3 Pgs  9" before the
    // characters are filtered. fields.at(2) is copied because replace changes its string.
    const QString name = sub.at(2) + QLatin1Char(' ') + sub.at(3) + QLatin1Char(' ') +
                         QString(fields.at(2)).replace(QLatin1Char('/'), QLatin1Char('-')) + QLatin1Char(' ') +
                         fields.at(3) + QStringLiteral(" Pgs ") + QLatin1Char(' ') + fields.at(4);
    return KeepFileNameChars(name).left(MaxFileNameLength);
}

bool IsDocumentType(const QString &type)
{
    static const std::array<const char *, 14> known{"pdf", "tif", "tiff", "jpg", "jpeg", "png", "gif",
                                                    "bmp", "txt", "rtf",  "doc", "docx", "xps", "odt"};
    for (const char *k : known) {
        // The whole string must match, so ".pdf" and "pdf " are refused while "PDF" passes.
        if (type.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<qint32> ParseDocFileLen(const QString &header)
{
    const qsizetype tag = header.indexOf(QStringLiteral("FILELEN="), 0, Qt::CaseInsensitive);
    if (tag < 0)
        return std::nullopt;
    // The start skips the 8 characters of the tag. The end tag is also searched from index 0, so
    // an end tag standing before the length tag gives nothing. For "FILELEN=1234~TYPE=pdf~" the
    // digits sit at indexes 8 to 11, giving 1234.
    const qsizetype start = tag + 8;
    const qsizetype end = header.indexOf(QStringLiteral("~TYPE="), 0, Qt::CaseInsensitive);
    if (end < start)
        return std::nullopt;
    const QStringView digits = QStringView(header).mid(start, end - start);
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    // Ten digits always fit in 64 bits, so the 32-bit range is checked after reading: 2147483648
    // is refused.
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

QString ParseDocType(const QString &header)
{
    const qsizetype tag = header.indexOf(QStringLiteral("TYPE="), 0, Qt::CaseInsensitive);
    if (tag < 0)
        return {};
    // For "FILELEN=1234~TYPE=pdf~" the tag is at 13, the type starts at 18 and ends at the "~" at
    // 21, giving "pdf". The first occurrence counts, including one inside "~TYPE=".
    const qsizetype start = tag + 5;
    const qsizetype end = header.indexOf(QLatin1Char('~'), start);
    if (end < 0)
        return {};
    return header.mid(start, end - start);
}

std::optional<int> PageCount(const QString &pageQty)
{
    bool ok = false;
    // Blanks around the number are allowed, so " 12 " gives 12.
    const int value = pageQty.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

int PageCountColumn(const QString &countyName)
{
    return countyName.toLower() == QLatin1String("pierce") ? 1 : 2;
}

} // namespace DocumentNames
