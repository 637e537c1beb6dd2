/*
 * Turns options.ini texts into values or list rows; the functions use no widgets. Each function
 * falls back to a fixed default, or to the caller's previous value, when the text cannot be used.
 * Whole numbers are read through TextToWhole, which takes a range, or through TextToInt16.
 */
#include "prefs/OptionRules.h"

#include "core/NumberText.h"

#include <QRegularExpression>

#include <array>
#include <limits>

namespace OptionRules {

namespace {

constexpr int MinInactivityMinutes = 3;
constexpr int MaxInactivityMinutes = 30;
constexpr int FirstInactivityItem = 2;
constexpr int MinSearchTimeout = 1;
constexpr int MaxSearchTimeout = 5;
constexpr int DefaultSearchTimeout = 2;
constexpr int DefaultSearchingMsgs = 12;
constexpr int MaxPort = 65535;

} // namespace

InactivityMinutes readInactivityMinutes(const QString &stored)
{
    // The stored text is kept as it was, and the row is the minutes minus 2 because the list
    // starts at "2": "3" gives row 1, and "30" gives row 28.
    if (const auto minutes = TextToWhole(stored, MinInactivityMinutes, MaxInactivityMinutes))
        return {stored, static_cast<int>(*minutes) - FirstInactivityItem};
    // Anything unreadable or outside 3 to 30 becomes "3" at row 1.
    return {QString::number(MinInactivityMinutes), MinInactivityMinutes - FirstInactivityItem};
}

std::optional<int> readSmallWhole(const QString &text)
{
    if (const auto value = TextToInt16(text))
        return static_cast<int>(*value);
    return std::nullopt;
}

int readSearchTimeout(const QString &stored, int previous)
{
    const int minutes = readSmallWhole(stored).value_or(previous);
    // A value out of range becomes 2, and that includes a previous value that was itself out of
    // range. For example, "7" gives 2, while "x" with previous 4 gives 4.
    return minutes < MinSearchTimeout || minutes > MaxSearchTimeout ? DefaultSearchTimeout : minutes;
}

int readSearchingMsgs(const QString &stored, int previous)
{
    const int count = readSmallWhole(stored).value_or(previous);
    // Only 0 is replaced; any other readable count, such as 20, is kept even though the dialog's
    // list may not hold it.
    return count == 0 ? DefaultSearchingMsgs : count;
}

QString readDefaultView(const QString &stored)
{
    const QString value = stored.trimmed();
    static const std::array<QString, 4> codes{QStringLiteral("OR"), QStringLiteral("WA"), QStringLiteral("ID"),
                                              QStringLiteral("FED")};
    for (const QString &code : codes) {
        // Builds the form with only the first letter a capital, so "FED" gives "Fed". Mixed forms
        // such as "fEd" match none of the three and give "WA".
        const QString capitalised = code.left(1) + code.mid(1).toLower();
        if (value == code || value == code.toLower() || value == capitalised)
            return code;
    }
    return QStringLiteral("WA");
}

int readPort(const QString &stored, int previous)
{
    if (stored == QLatin1String("0"))
        return DefaultPort;
    if (const auto port = TextToWhole(stored, 1, MaxPort))
        return static_cast<int>(*port);
    // A second, wide range separates a number outside the port range, such as "70000", which gives
    // 80, from text that is no number, such as "abc", which keeps previous.
    if (TextToWhole(stored, std::numeric_limits<qint64>::min() / 2, std::numeric_limits<qint64>::max() / 2))
        return DefaultPort; // a number, but no port
    return previous >= 1 && previous <= MaxPort ? previous : DefaultPort;
}

std::optional<int> portFromBox(const QString &text)
{
    // At most five digits, so toInt cannot overflow. "99999" matches the pattern but then fails
    // the range check, and so does "0".
    static const QRegularExpression digits(QStringLiteral("^\\d{1,5}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    const int port = t.toInt();
    if (port < 1 || port > MaxPort)
        return std::nullopt;
    return port;
}

std::optional<int> serverRowForDefaultIp(const QString &stored, int count)
{
    const QString value = stored.trimmed();
    // "0" selects the first row only when the list has entries; with an empty list the selection
    // stays as it is.
    if (value == QLatin1String("0"))
        return count > 0 ? std::optional<int>(0) : std::nullopt;
    // The number the value begins with; a value that begins with none selects no entry.
    static const QRegularExpression leading(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(value);
    if (!m.hasMatch())
        return -1;
    // The captured text can carry a fraction: "2.7abc" captures "2.7". Whether such text is read
    // is up to TextToWhole, and an unread value leaves the selection as it is.
    const auto position = TextToWhole(m.captured(0), -(Q_INT64_C(1) << 40), Q_INT64_C(1) << 40);
    if (!position)
        return std::nullopt;
    // After the "0" case, a position of 0 can come only from forms such as "00" or "-0", and these
    // select none.
    if (*position == 0)
        return -1;
    if (*position < 0 || *position > count)
        return std::nullopt;
    // Converts the 1-based position to a row: "3 (backup)" with 5 entries gives row 2, while "6"
    // with 5 entries gives nothing.
    return static_cast<int>(*position) - 1;
}

} // namespace OptionRules
