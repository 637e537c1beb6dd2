#include "core/LoggableText.h"

#include "platform/Codepage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The control characters lie in two ranges.
constexpr char16_t kLowControlsEnd = 0x1F;
constexpr char16_t kHighControlsStart = 0x7F;
constexpr char16_t kHighControlsEnd = 0x9F;

bool isControl(char16_t c)
{
    return c <= kLowControlsEnd ||
           static_cast<char16_t>(c - kHighControlsStart) <= kHighControlsEnd - kHighControlsStart;
}

// The place of the first control character at or after 'from', or the text's size when there is
// none. Eight characters are tested in one step: every reply row the log quotes passes here, and
// nearly all of them hold none.
qsizetype firstControl(QStringView text, qsizetype from)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i lowEnd = _mm_set1_epi16(static_cast<short>(kLowControlsEnd));
    const __m128i highStart = _mm_set1_epi16(static_cast<short>(kHighControlsStart));
    const __m128i highSpan = _mm_set1_epi16(static_cast<short>(kHighControlsEnd - kHighControlsStart));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        // A saturating subtraction leaves 0 for exactly the characters at or below its bound;
        // the high range is moved down to start at 0 first.
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(chars, lowEnd), zero);
        const __m128i high = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(chars, highStart), highSpan), zero);
        // Two bits per control character.
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, high)));
        if (mask != 0)
            return i + __builtin_ctz(mask) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (isControl(p[i]))
            return i;
    }
    return n;
}

} // namespace

bool IsControlCharacter(QChar c)
{
    return isControl(c.unicode());
}

bool HasControlCharacter(QStringView text)
{
    return firstControl(text, 0) < text.size();
}

QString LoggableText(QStringView text)
{
    QString out = text.toString();
    QChar *c = out.data();
    for (qsizetype at = firstControl(out, 0); at < out.size(); at = firstControl(out, at + 1))
        c[at] = QLatin1Char('?');
    return out;
}

void AppendLoggableText(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    const qsizetype n = text.size();
    out.resize(at + n);
    auto *dst = reinterpret_cast<unsigned char *>(out.data() + at);
    const char16_t *src = text.utf16();
    // Printable ASCII, all there is of nearly every reply row, is narrowed sixteen characters a
    // step, in the one pass that also finds it holds no control character.
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(0x20);
    const __m128i printableSpan = _mm_set1_epi16(0x7E - 0x20);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i + 8));
        // 0 for exactly the characters from the blank to "~".
        const __m128i outsideA = _mm_subs_epu16(_mm_sub_epi16(a, blank), printableSpan);
        const __m128i outsideB = _mm_subs_epu16(_mm_sub_epi16(b, blank), printableSpan);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(outsideA, outsideB), zero)) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < n && src[i] >= 0x20 && src[i] <= 0x7E; ++i)
        dst[i] = static_cast<unsigned char>(src[i]);
    if (i == n)
        return;
    // From the first other character on, the rest as LoggableText gives it.
    out.truncate(at + i);
    const QStringView rest = text.mid(i);
    if (firstControl(rest, 0) < rest.size())
        Codepage::appendFromUnicode(out, LoggableText(rest));
    else
        Codepage::appendFromUnicode(out, rest);
}
