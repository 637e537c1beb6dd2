#include "platform/Codepage.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes 80..9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every byte's character: Latin-1, with 80..9F taken from kHigh.
constexpr std::array<char16_t, 256> makeTable()
{
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    return table;
}
constexpr std::array<char16_t, 256> kTable = makeTable();

// The byte of every character below 100: itself, except 80..9F, which Windows-1252 gives
// other characters (the five it leaves undefined keep their byte).
constexpr std::array<char, 256> makeLowEncodeTable()
{
    std::array<char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = static_cast<char>(c);
    for (std::size_t c = 0x80; c < 0xA0; ++c)
        table[c] = '?';
    for (const std::size_t undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        table[undefined] = static_cast<char>(undefined);
    return table;
}
constexpr std::array<char, 256> kLowEncode = makeLowEncodeTable();

char encodeOne(char16_t c)
{
    if (c < 0x100)
        return kLowEncode[c];
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Runs of characters that Windows-1252 and Latin-1 share (all but 80..9F: ASCII, and from A0 on
// the field separator and accented letters of reply rows) are copied in blocks of 16 characters;
// a block that holds any other character goes through the tables one character at a time.
constexpr qsizetype kBlock = 16;

// Widens whole blocks of shared bytes from i on; returns where the first block with a byte from
// 80 to 9F starts (or where fewer than a block's bytes are left).
qsizetype widenShared(const unsigned char *src, char16_t *dst, qsizetype i, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i highStart = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i highSpan = _mm_set1_epi8(0x1F);
    for (; i + kBlock <= size; i += kBlock) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        // A saturating subtraction leaves 0 for exactly the bytes from 80 to 9F, moved down to
        // start at 0 first.
        const __m128i own = _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(bytes, highStart), highSpan), zero);
        if (_mm_movemask_epi8(own) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#else
    for (; i + kBlock <= size; i += kBlock) {
        bool own = false;
        for (qsizetype k = 0; k < kBlock; ++k)
            own = own || (src[i + k] >= 0x80 && src[i + k] < 0xA0);
        if (own)
            break;
        for (qsizetype k = 0; k < kBlock; ++k)
            dst[i + k] = src[i + k];
    }
#endif
    return i;
}

// Narrows whole blocks of shared characters (below 80, or A0 to FF) from i on, as widenShared
// widens them.
qsizetype narrowShared(const char16_t *src, unsigned char *dst, qsizetype i, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i latinStart = _mm_set1_epi16(0xA0);
    const __m128i latinSpan = _mm_set1_epi16(0xFF - 0xA0);
    // All ones for exactly the shared characters of v.
    const auto shared = [&](__m128i v) {
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, high), zero);
        const __m128i latin = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(v, latinStart), latinSpan), zero);
        return _mm_or_si128(ascii, latin);
    };
    for (; i + kBlock <= size; i += kBlock) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i + 8));
        if (_mm_movemask_epi8(_mm_and_si128(shared(a), shared(b))) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(a, b));
    }
#else
    for (; i + kBlock <= size; i += kBlock) {
        bool other = false;
        for (qsizetype k = 0; k < kBlock; ++k)
            other = other || src[i + k] > 0xFF || (src[i + k] >= 0x80 && src[i + k] < 0xA0);
        if (other)
            break;
        for (qsizetype k = 0; k < kBlock; ++k)
            dst[i + k] = static_cast<unsigned char>(src[i + k]);
    }
#endif
    return i;
}

} // namespace

namespace Codepage {

QString toUnicode(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    while (i < size) {
        // Runs of shared characters, the bulk of every reply, are widened a block at a time.
        i = widenShared(src, dst, i, size);
        // Then byte by byte through the table up to the next block.
        const qsizetype stop = std::min(size, i + kBlock);
        for (; i < stop; ++i)
            dst[i] = kTable[src[i]];
    }
    return out;
}

QString toUnicode(const QByteArray &bytes)
{
    return toUnicode(bytes.constData(), bytes.size());
}

QByteArray fromUnicode(const QString &text)
{
    QByteArray out;
    appendFromUnicode(out, text);
    return out;
}

void appendFromUnicode(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    const qsizetype size = text.size();
    out.resize(at + size);
    auto *dst = reinterpret_cast<unsigned char *>(out.data() + at);
    const auto *src = reinterpret_cast<const char16_t *>(text.data());
    qsizetype i = 0;
    while (i < size) {
        // Runs of shared characters are narrowed a block at a time.
        i = narrowShared(src, dst, i, size);
        const qsizetype stop = std::min(size, i + kBlock);
        for (; i < stop; ++i)
            dst[i] = static_cast<unsigned char>(encodeOne(src[i]));
    }
}

} // namespace Codepage
