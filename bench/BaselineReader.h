#pragma once

// The floor the reading path is measured against: one memchr pass that splits received bytes
// at "|" and a table-driven Windows-1252 decode that copies ASCII runs wholesale. Written here
// on its own, so that the floor does not move when the program's decoder changes.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>

namespace baseline {

inline const std::array<char16_t, 256> &table()
{
    static const std::array<char16_t, 256> t = [] {
        static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        std::array<char16_t, 256> out{};
        for (int b = 0; b < 256; ++b)
            out[static_cast<size_t>(b)] = (b >= 0x80 && b < 0xA0) ? high[b - 0x80] : static_cast<char16_t>(b);
        return out;
    }();
    return t;
}

inline QString decode(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    auto *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(data);
    const std::array<char16_t, 256> &t = table();
    qsizetype i = 0;
    while (i < size) {
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, src + i, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0)
                break;
            for (int k = 0; k < 8; ++k)
                dst[i + k] = src[i + k];
            i += 8;
        }
        const qsizetype stop = std::min(size, i + 8);
        for (; i < stop; ++i)
            dst[i] = t[src[i]];
    }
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
