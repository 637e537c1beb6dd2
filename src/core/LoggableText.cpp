#include "core/LoggableText.h"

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
