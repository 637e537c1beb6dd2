/*
 * Tests the free helpers from core/TextHelpers.h. Each test is a table of input and expected
 * result, run through one call each, with the input streamed into any failure message. The numeric
 * helpers are held to their rounding and range. TextToInt16 rounds halves to even and gives no
 * value outside the signed 16-bit range or for any text that is not a plain decimal.
 * PercentOfWidth reports failure through an out-flag. WrapTextToLength appends to the caller's
 * list. WrapTextToWidth measures through FixedTextMetrics, so widths in twips can be predicted
 * exactly.
 */
#include "core/TextHelpers.h"
#include "core/NumberText.h"

#include <QList>

#include <vector>

#include <gtest/gtest.h>

TEST(TextHelpers, GetArrayCount)
{
    // The same call serves a standard vector and Qt lists, empty or not.
    EXPECT_EQ(GetArrayCount(std::vector<int>(10)), 10);
    EXPECT_EQ(GetArrayCount(QStringList()), 0);
    EXPECT_EQ(GetArrayCount(QList<double>{1.0, 2.0}), 2);
}

TEST(TextHelpers, TextToWholeRoundsHalfToEven)
{
    struct Case
    {
        const char *text;
        std::optional<qint64> expected;
    };
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14, -2.5 gives -2 and -3.5 gives
    // -4. Since 32767.5 would round to 32768, it is out of range. Exponents, hex, inner blanks,
    // inf and nan are all refused.
    const Case cases[] = {
        {"0", 0},
        {"25", 25},
        {" 25 ", 25},
        {"+7", 7},
        {"-7", -7},
        {"12.5", 12},
        {"13.5", 14},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"1.5", 2},
        {"2.4999", 2},
        {".5", 0},
        {"7.", 7},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextToInt16(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextHelpers, PercentOfWidth)
{
    struct Case
    {
        const char *percent;
        double width;
        double expected;
        bool ok;
    };
    // An empty percent is accepted and gives 90 for a width of 9000. The percent is rounded
    // half-to-even before use, so 12.5 of 1000 gives 120 and 13.5 gives 140. A percent of 40000,
    // past 32767, fails and returns 0.
    const Case cases[] = {
        {"", 9000, 90, true},      {"25", 9000, 2250, true}, {"12.5", 1000, 120, true},
        {"13.5", 1000, 140, true}, {"100", 7, 7, true},      {"33", 100, 33, true},
        {"-10", 1000, -100, true}, {"abc", 9000, 0, false},  {"40000", 9000, 0, false},
    };
    for (const Case &c : cases) {
        // The flag starts at the opposite of the expected value, so the call must write it on
        // success and on failure alike.
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(PercentOfWidth(QString::fromLatin1(c.percent), c.width, &ok), c.expected) << c.percent;
        EXPECT_EQ(ok, c.ok) << c.percent;
    }
}

TEST(TextHelpers, PadText)
{
    struct Case
    {
        const char *text;
        int width;
        int alignment;
        const char *pad;
        const char *expected;
    };
    // The text is trimmed first. Text already at or past the width comes back trimmed and
    // unpadded, as does any width of 0 or less. Centre puts the odd extra padding before the text,
    // so "abc" in 6 with "*" gives "**abc*". An empty pad means a blank. PadRight pads on the
    // left, so "7" in 4 with "0" gives "0007". An alignment of 9 leaves "ab" unpadded.
    const Case cases[] = {
        {"  ab ", 5, PadCentre, "", "  ab "},  {"ab", 5, PadCentre, "", "  ab "},
        {"ab", 6, PadCentre, "", "  ab  "},    {"abc", 6, PadCentre, "*", "**abc*"},
        {"abcdef", 3, PadLeft, "", "abcdef"},  {"abcdef", 3, PadCentre, "", "abcdef"},
        {"abcdef", 3, PadRight, "", "abcdef"}, {" abcdef ", 3, 7, "", "abcdef"},
        {"7", 4, PadRight, "0", "0007"},       {"7", 4, PadLeft, "", "7   "},
        {"", 3, PadLeft, "", "   "},           {"ab", 5, 9, "", "ab"},
        {"a", 4, PadLeft, "xy", "axyxy"}, // a longer pad may pass the width
        {"ab", 0, PadRight, "", "ab"},         {"ab", -3, PadCentre, "", "ab"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PadText(QString::fromLatin1(c.text), c.width, c.alignment, QString::fromLatin1(c.pad)),
                  QString::fromLatin1(c.expected))
            << c.text << " " << c.width << " " << c.alignment;
}

TEST(TextHelpers, WrapTextToLength)
{
    struct Case
    {
        const char *text;
        int max;
        QStringList expected;
    };
    // The text is trimmed and split at single blanks, then lines are filled greedily. With a limit
    // of 9, "one two" is 7 characters, and adding " three" would make 13. A word longer than the
    // limit gets a line to itself. A limit of 0 or less puts each word on its own line. Empty or
    // blank text gives one empty line.
    const QList<Case> cases = {
        {"one two three four", 9, {"one two", "three", "four"}},
        {"one two three four", 18, {"one two three four"}},
        {"one two three four", 100, {"one two three four"}},
        {"  one two  ", 7, {"one two"}},
        {"", 0, {""}},
        {"    ", 0, {""}},
        {"", 5, {""}},
        {"", -1, {""}},
        {"abcdefghijk xy", 5, {"abcdefghijk", "xy"}},
        {"one  two", 3, {"one", "", "two"}}, // a run of blanks gives an empty word
        {"a b c", 0, {"a", "b", "c"}},
    };
    for (const Case &c : cases) {
        // The list is seeded with one entry, to check that the wrapped lines are added after what
        // the caller already had.
        QStringList lines{QStringLiteral("kept")};
        WrapTextToLength(QString::fromLatin1(c.text), c.max, lines);
        EXPECT_EQ(lines, QStringList{QStringLiteral("kept")} + c.expected) << c.text << " " << c.max;
    }
}

TEST(TextHelpers, WrapTextToWidthIndentsLaterLines)
{
    const FixedTextMetrics metrics;
    const FontSpec font; // 10 points: 120 twips a character
    struct Case
    {
        const char *text;
        double max;
        QStringList expected;
    };
    // A line exactly at the limit still fits: at 1560, "one two three" is 13 × 120. Lines after
    // the first begin with two blanks, and blank or empty text again gives one empty line.
    const QList<Case> cases = {
        {"one two three four", 1000, {"one two", "  three", "  four"}}, // 840 fits, 1560 does not
        {"one two three four", 1560, {"one two three", "  four"}},
        {"one two three four", 18 * 120, {"one two three four"}},
        {"  padded  ", 6 * 120, {"padded"}},
        {"", 0, {""}},
        {"   ", -5, {""}},
        {"enormousword tiny", 600, {"enormousword", "  tiny"}}, // a wide word is never broken
    };
    for (const Case &c : cases) {
        QStringList lines;
        WrapTextToWidth(QString::fromLatin1(c.text), c.max, lines, metrics, font);
        EXPECT_EQ(lines, c.expected) << c.text << " " << c.max;
    }
    // The measure follows the font.
    QStringList lines;
    // At 20 points "one two" no longer fits in 1000 twips, though its 840 twips fit at 10 points,
    // so the measure grows with the font size.
    FontSpec large;
    large.size = 20;
    WrapTextToWidth(QStringLiteral("one two"), 1000, lines, metrics, large);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("one"), QStringLiteral("  two")}));
}

TEST(TextHelpers, KeepFileNameChars)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    // The cases keep ASCII letters, digits, blanks, "-" and "_". They drop "#", "/", "\", ":",
    // ".", "!", accented letters, "¦", the euro sign, controls and NUL.
    const QList<Case> cases = {
        {QStringLiteral("Case #7/A-b_c!"), QStringLiteral("Case 7A-b_c")},
        {QString(), QString()},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etcpasswd")},
        {QStringLiteral("C:\\Temp\\x.txt"), QStringLiteral("CTempxtxt")},
        {QStringLiteral("Se\u00f1or \u00c5ke\u00a6\u20ac"), QStringLiteral("Seor ke")},
        {QStringLiteral("tab\there\r\nnul") + QChar(0), QStringLiteral("tabherenul")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeepFileNameChars(c.text), c.expected) << c.text.toStdString();
}

TEST(TextHelpers, GetMaxColumnTextLength)
{
    EXPECT_EQ(GetMaxColumnTextLength(TextRows(), 0), 0);
    EXPECT_EQ(GetMaxColumnTextLength(TextRows(), 3), 0);
    const TextRows rows = {{"x", "a"}, {"xyzzy", "abc"}, {"xy", "ab"}};
    const TextRows copy = rows;
    EXPECT_EQ(GetMaxColumnTextLength(rows, 1), 3);
    EXPECT_EQ(GetMaxColumnTextLength(rows, 0), 5);
    EXPECT_EQ(GetMaxColumnTextLength(rows, 2), 0); // no such cell counts as empty
    // A negative column is not treated like a missing cell: it gives -1, where a column past every
    // row gives 0.
    EXPECT_EQ(GetMaxColumnTextLength(rows, -1), -1);
    // The call leaves the rows unchanged.
    EXPECT_EQ(rows, copy);
    EXPECT_EQ(GetMaxColumnTextLength(TextRows{{"a"}, {"b", "\u00e9t\u00e9"}}, 1), 3); // characters, not bytes
}
