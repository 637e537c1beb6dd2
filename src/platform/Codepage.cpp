#include "platform/Codepage.h"

#include <algorithm>
#include <array>
#include <cstring>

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

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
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
        // Runs of ASCII, the bulk of every reply, are widened eight bytes at a time.
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, src + i, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0)
                break;
            for (int k = 0; k < 8; ++k)
                dst[i + k] = src[i + k];
            i += 8;
        }
        // Then byte by byte through the table up to the next aligned ASCII run.
        const qsizetype stop = std::min(size, (i & ~qsizetype{7}) + 8);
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
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    const QChar *src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = encodeOne(src[i].unicode());
    return out;
}

void appendFromUnicode(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *dst = out.data() + at;
    const QChar *src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = encodeOne(src[i].unicode());
}

} // namespace Codepage
