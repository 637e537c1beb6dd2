#pragma once

// The floor the reading path is measured against: one memchr pass that splits received bytes
// at "|" and a Windows-1252 decode that widens sixteen bytes at a time, as QString::fromLatin1
// does, and puts the characters of the bytes 80 to 9F (where Windows-1252 differs from Latin-1)
// in from a table in the blocks that hold such bytes. Written here on its own, so that the floor
// does not move when the program's decoder changes.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace baseline {

// The characters of the bytes 80 to 9F.
inline constexpr std::array<char16_t, 32> High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline char16_t character(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : static_cast<char16_t>(b);
}

inline QString decode(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    auto *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i + 8), _mm_unpackhi_epi8(bytes, zero));
        if (_mm_movemask_epi8(bytes) != 0) {
            for (qsizetype k = i; k < i + 16; ++k)
                dst[k] = character(src[k]);
        }
    }
#endif
    for (; i < size; ++i)
        dst[i] = character(src[i]);
    return out;
}

// Calls frame(text) for every complete "|text|" of the bytes; returns where the unread rest
// starts.
template <typename Frame> qsizetype splitFrames(const char *data, qsizetype size, Frame &&frame)
{
    const char *p = data;
    const char *end = data + size;
    while (p < end) {
        const auto *open = static_cast<const char *>(std::memchr(p, '|', static_cast<size_t>(end - p)));
        if (open == nullptr)
            break;
        const auto *close = static_cast<const char *>(std::memchr(open + 1, '|', static_cast<size_t>(end - open - 1)));
        if (close == nullptr)
            return open - data;
        frame(decode(open + 1, close - open - 1));
        p = close + 1;
    }
    return size;
}

} // namespace baseline
