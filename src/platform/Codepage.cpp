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

// ASCII runs are copied in blocks of 16 characters; a block that holds any other character
// goes through the tables one character at a time.
constexpr qsizetype kBlock = 16;

// Widens whole blocks of ASCII bytes from i on; returns where the first block with a byte of
// 80 or above starts (or where fewer than a block's bytes are left).
qsizetype widenAscii(const unsigned char *src, char16_t *dst, qsizetype i, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + kBlock <= size; i += kBlock) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        if (_mm_movemask_epi8(bytes) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#else
    for (; i + kBlock <= size; i += kBlock) {
        unsigned char any = 0;
        for (qsizetype k = 0; k < kBlock; ++k)
            any |= src[i + k];
        if ((any & 0x80) != 0)
            break;
        for (qsizetype k = 0; k < kBlock; ++k)
            dst[i + k] = src[i + k];
    }
#endif
    return i;
}

// Narrows whole blocks of ASCII characters from i on, as widenAscii widens them.
qsizetype narrowAscii(const char16_t *src, unsigned char *dst, qsizetype i, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + kBlock <= size; i += kBlock) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i + 8));
        const __m128i outside = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(outside, _mm_setzero_si128())) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(a, b));
    }
#else
    for (; i + kBlock <= size; i += kBlock) {
        char16_t any = 0;
        for (qsizetype k = 0; k < kBlock; ++k)
            any |= src[i + k];
        if ((any & 0xFF80) != 0)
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
        // Runs of ASCII, the bulk of every reply, are widened a block at a time.
        i = widenAscii(src, dst, i, size);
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

bool holds(QChar c)
{
    return c == QLatin1Char('?') || encodeOne(c.unicode()) != '?';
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
        // Runs of ASCII are narrowed a block at a time.
        i = narrowAscii(src, dst, i, size);
        const qsizetype stop = std::min(size, i + kBlock);
        for (; i < stop; ++i)
            dst[i] = static_cast<unsigned char>(encodeOne(src[i]));
    }
}

} // namespace Codepage
