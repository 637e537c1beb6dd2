#include "courts/NameReplyParser.h"

#include "core/SendableText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString EofMark = QStringLiteral("EOF~");
const QString RetrieveMarker = QStringLiteral("RETRIEVECOMMAND=");

// Calls found(i) for each place i from 'from' on where text holds c, in order, until found
// returns false. Eight characters are compared in one step: every row of a long reply passes
// here, and the characters looked for stand a few to a row.
template <typename Found> void forEachPlace(QStringView text, char16_t c, qsizetype from, Found &&found)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(c));
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        // Two bits per character that equals c.
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(chars, wanted))); mask != 0;
             mask &= mask - 1, mask &= mask - 1) {
            if (!found(i + __builtin_ctz(mask) / 2))
                return;
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == c && !found(i))
            return;
    }
}

// Whether the line holds " 200 " (the result-limit notice's number): only the places of its
// "2" are looked at, cheap on every row of a long reply.
bool containsBlank200Blank(QStringView line)
{
    const char16_t *c = line.utf16();
    bool found = false;
    forEachPlace(line, u'2', 1, [&](qsizetype i) {
        if (i + 3 >= line.size())
            return false;
        found = c[i + 1] == u'0' && c[i + 2] == u'0' && c[i - 1] == u' ' && c[i + 3] == u' ';
        return !found;
    });
    return found;
}

} // namespace

namespace NameReplyParser {

bool isEndOfReply(const QString &line)
{
    // Looked at in place: every row of a reply passes here.
    return QStringView(line).trimmed().startsWith(EofMark, Qt::CaseInsensitive);
}

LineKind classifyLiveLine(const QString &line)
{
    // The end, error and progress lines start with "E", "e", "S" or "s" (the end mark may stand
    // behind blanks): a line that starts with another ASCII character that is no blank is none
    // of them, which tells most rows of a long reply apart at their first character.
    const char16_t first = line.isEmpty() ? u' ' : line.front().unicode();
    const bool mayBeMark = first >= 0x80 || first <= u' ' || first == u'E' || first == u'e' || first == u'S' ||
                           first == u's';
    if (mayBeMark) {
        if (isEndOfReply(line))
            return LineKind::EndOfReply;
        if (line.startsWith(QLatin1String("ERROR")))
            return LineKind::Error;
        if (line.startsWith(QLatin1String("SEARCHING"), Qt::CaseInsensitive))
            return LineKind::Progress;
    }
    // The notice holds " 200 ", which has no letter case: a quick exact look first (a date's
    // "2009" does not pass it).
    if (containsBlank200Blank(line) &&
        line.contains(QLatin1String("This search resulted in more than 200 results."), Qt::CaseInsensitive))
        return LineKind::ResultLimit;
    return LineKind::Data;
}

LineKind classifyIndexLine(const QString &line)
{
    if (line.startsWith(QLatin1String("SEARCHING"), Qt::CaseInsensitive))
        return LineKind::Progress;
    if (isEndOfReply(line))
        return LineKind::EndOfReply;
    if (line.startsWith(QLatin1String("ERROR~")))
        return LineKind::Error;
    if (line.startsWith(QLatin1String("WARNING~")))
        return LineKind::Warning;
    return LineKind::Data;
}

bool isNamesLimitError(const QString &line)
{
    return line.contains(QLatin1String("error~too many hits"), Qt::CaseInsensitive);
}

int requiredFields(ResultKind kind)
{
    return kind == ResultKind::Live ? 6 : 8;
}

namespace {

// The start and length of the first fields of a row, or nothing when it has fewer.
bool splitFields(const QString &line, int needed, std::array<std::pair<qsizetype, qsizetype>, 8> &fields)
{
    const QStringView text = QStringView(line).trimmed();
    if (text.isEmpty())
        return false;
    const qsizetype offset = text.data() - line.constData();
    const QChar separator = text.back();
    // One pass over the characters up to the last field needed.
    qsizetype from = 0;
    bool anyText = false;
    int i = 0;
    if (needed > 0) {
        forEachPlace(text, separator.unicode(), 0, [&](qsizetype at) {
            fields[static_cast<size_t>(i)] = {offset + from, at - from};
            anyText = anyText || !text.mid(from, at - from).trimmed().isEmpty();
            from = at + 1;
            return ++i < needed;
        });
    }
    if (i < needed)
        return false;
    // A line of one repeated character (a run of NULs, a block of one letter) splits into
    // empty fields only: it carries none of the row's fields.
    return anyText;
}

} // namespace

std::optional<RowSpans> rowSpans(const QString &line, ResultKind kind)
{
    if (kind == ResultKind::Bankruptcy)
        return std::nullopt;
    std::array<std::pair<qsizetype, qsizetype>, 8> f{};
    if (!splitFields(line, requiredFields(kind), f))
        return std::nullopt;
    RowSpans spans;
    if (kind == ResultKind::Live) {
        spans.count = 6;
        for (size_t i = 0; i < 6; ++i)
            spans.cells[i] = f[i];
    } else {
        spans.count = 8;
        spans.cells = {f[0], f[1], f[2], f[3], f[6], f[4], f[5], f[7]};
    }
    return spans;
}

std::optional<QStringList> parseRow(const QString &line, ResultKind kind)
{
    if (kind != ResultKind::Bankruptcy) {
        const std::optional<RowSpans> spans = rowSpans(line, kind);
        if (!spans)
            return std::nullopt;
        QStringList cells;
        cells.reserve(spans->count);
        for (int i = 0; i < spans->count; ++i)
            cells << line.mid(spans->cells[static_cast<size_t>(i)].first, spans->cells[static_cast<size_t>(i)].second);
        return cells;
    }
    std::array<std::pair<qsizetype, qsizetype>, 8> f{};
    if (!splitFields(line, requiredFields(kind), f))
        return std::nullopt;
    const auto field = [&line, &f](size_t i) { return line.mid(f[i].first, f[i].second); };
    QString command = field(2);
    command.remove(RetrieveMarker, Qt::CaseSensitive);
    return QStringList{field(0), field(1), field(3), field(4), field(5), field(6) + QLatin1String(" / ") + field(7),
                       command};
}

bool isSafeRetrieveCommand(const QString &command)
{
    return command.startsWith(QLatin1String("BKRPT~")) && IsSendableText(command, SendableRule::Line);
}

} // namespace NameReplyParser
