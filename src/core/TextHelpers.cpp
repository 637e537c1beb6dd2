/*
 * Stateless text helpers: wrap packs words for both wrap procedures, which differ only in their
 * fits test (measured width or character count) and indent.
 */
#include "core/TextHelpers.h"

#include "core/NumberText.h"

#include <functional>

namespace {

// The wrapping shared by the two procedures: fits(text) says whether a line may hold text,
// indent is put before a word that starts a new line.
void wrap(const QString &text, const std::function<bool(const QString &)> &fits, const QString &indent,
          QStringList &lines)
{
    // When the whole trimmed text fits, it is added as one line and nothing is split.
    const QString trimmed = text.trimmed();
    if (fits(trimmed)) {
        lines << trimmed;
        return;
    }
    // Otherwise words are packed greedily, split from the untrimmed text at each single space.
    const QStringList words = text.split(QLatin1Char(' '));
    QString current = words.first();
    for (int i = 1; i < words.size(); ++i) {
        const QString candidate = current + QLatin1Char(' ') + words[i];
        if (fits(candidate)) {
            current = candidate;
        } else {
            lines << current;
            current = indent + words[i];
        }
    }
    if (!current.isEmpty())
        lines << current;
}

bool isFileNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u' ' || u == u'-' ||
           u == u'_';
}

} // namespace

double PercentOfWidth(const QString &percent, double totalWidth, bool *ok)
{
    const auto p = TextToInt16(percent.isEmpty() ? QStringLiteral("1") : percent);
    if (ok != nullptr)
        *ok = p.has_value();
    if (!p)
        return 0.0;
    // Example: percent "50" of width 300 gives 50 × 3 = 150.
    return static_cast<double>(*p) * (totalWidth / 100.0);
}

QString PadText(const QString &text, int width, int alignment, const QString &pad)
{
    QString s = text.trimmed();
    const QString p = pad.isEmpty() ? QStringLiteral(" ") : pad;
    switch (alignment) {
    // Only PadCentre cuts, so a pad of several characters can carry left or right padding past the
    // width.
    case PadLeft:
        while (s.size() < width)
            s += p;
        break;
    case PadCentre:
        // Example, "ab" to width 5 with a space: " ab " is 4, then "  ab  " is 6 and is cut to "
        // ab ", so the odd space lands on the left.
        while (s.size() < width) {
            s = p + s + p;
            if (s.size() > width)
                s.chop(1);
        }
        break;
    case PadRight:
        while (s.size() < width)
            s = p + s;
        break;
    default:
        break;
    }
    return s;
}

void WrapTextToWidth(const QString &text, double maxWidth, QStringList &lines, const TextMetrics &metrics,
                     const FontSpec &font)
{
    const double limit = maxWidth < 0 ? 0.0 : maxWidth;
    wrap(
        text, [&](const QString &t) { return metrics.textWidth(t, font) <= limit; }, QStringLiteral("  "), lines);
}

void WrapTextToLength(const QString &text, int maxLength, QStringList &lines)
{
    const int limit = maxLength < 0 ? 0 : maxLength;
    wrap(
        text, [limit](const QString &t) { return t.size() <= limit; }, QString(), lines);
}

QString KeepFileNameChars(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isFileNameChar(c))
            out += c;
    }
    return out;
}

int GetMaxColumnTextLength(const TextRows &rows, int column)
{
    if (column < 0)
        return -1;
    int longest = 0;
    for (const QStringList &row : rows) {
        if (column < row.size())
            longest = qMax(longest, static_cast<int>(row.at(column).size()));
    }
    return longest;
}
