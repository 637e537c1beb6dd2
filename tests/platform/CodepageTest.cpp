#include "platform/Codepage.h"

#include <gtest/gtest.h>

namespace {

// Bytes 80..9F of Windows-1252, written out once more; the rest of the page is Latin-1.
const char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                           0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t expectedChar(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : char16_t(b);
}

// The byte of a character, looked up in the table above; "?" for a character without one.
char expectedByte(char16_t c)
{
    for (int b = 0; b < 256; ++b) {
        if (expectedChar(static_cast<unsigned char>(b)) == c)
            return static_cast<char>(b);
    }
    return '?';
}

} // namespace

TEST(Codepage, EveryByteDecodesToItsCharacterWhereverItStandsInAnAsciiRun)
{
    // Each byte at every position of a 40-byte ASCII text, so that it falls inside, at the start
    // and at the end of the runs the decoder widens wholesale, and the text round-trips.
    for (int b = 0; b < 256; ++b) {
        for (int at = 0; at < 40; ++at) {
            QByteArray bytes(40, 'a');
            bytes[at] = static_cast<char>(b);
            bytes[(at + 9) % 40] = '\xA6';
            const QString text = Codepage::toUnicode(bytes);
            ASSERT_EQ(text.size(), 40);
            for (int i = 0; i < 40; ++i)
                ASSERT_EQ(text.at(i).unicode(), expectedChar(static_cast<unsigned char>(bytes[i])))
                    << "byte " << b << " at " << at << ", character " << i;
            ASSERT_EQ(Codepage::fromUnicode(text), bytes) << "byte " << b << " at " << at;
        }
    }
    // A character without a Windows-1252 byte becomes "?" wherever it stands.
    for (int at = 0; at < 40; ++at) {
        QString text(40, QLatin1Char('a'));
        text[at] = QChar(0x4E00);
        QByteArray expected(40, 'a');
        expected[at] = '?';
        ASSERT_EQ(Codepage::fromUnicode(text), expected) << at;
    }
    // C1 controls have no byte of their own, but for the five bytes the code page leaves undefined.
    EXPECT_EQ(Codepage::fromUnicode(QString(QChar(0x85))), QByteArray("?"));
    EXPECT_EQ(Codepage::fromUnicode(QString(QChar(0x81))), QByteArray("\x81"));
    EXPECT_EQ(Codepage::fromUnicode(QStringLiteral("\u20ac\u00a6\u0178")), QByteArray("\x80\xa6\x9f"));
    EXPECT_TRUE(Codepage::toUnicode(QByteArray()).isEmpty());
    EXPECT_EQ(Codepage::toUnicode("\x80", 1), QStringLiteral("€"));
}

// Every UTF-16 unit, each at one place of a line of reply text (letters, the separator and
// accented letters, which are encoded sixteen at a time, and a tail), gets its own byte or "?".
TEST(Codepage, EveryCharacterEncodesToItsByteWhereverItStandsInARowOfText)
{
    const QString row = QStringLiteral("SMITH\u00a6JOS\u00c9\u00a6 12/31/1999\u00a6\u00e9t\u00e9\u00a6abcd\u00a6WA\u00a6 KING");
    ASSERT_EQ(row.size(), 40);
    QByteArray rowBytes;
    for (const QChar c : row)
        rowBytes.append(expectedByte(c.unicode()));
    for (int u = 0; u <= 0xFFFF; ++u) {
        const int at = u % row.size();
        QString text = row;
        text[at] = QChar(static_cast<char16_t>(u));
        QByteArray expected = rowBytes;
        expected[at] = expectedByte(static_cast<char16_t>(u));
        ASSERT_EQ(Codepage::fromUnicode(text), expected) << std::hex << u;
        QByteArray appended("x");
        Codepage::appendFromUnicode(appended, text);
        ASSERT_EQ(appended, "x" + expected) << std::hex << u;
    }
}
