/*
 * Tests IsSendableText, which decides whether a piece of text may go out under one of four
 * SendableRule levels. Framing lets controls and characters outside Windows-1252 through but
 * refuses the frame delimiter, the field separator, CR, LF and NUL. The other three rules also
 * refuse those controls and foreign characters. They differ on "¦", "~", "^" and "@": SearchField,
 * the strictest, refuses all four. A second test walks every printable byte of the code page
 * through Codepage. It checks that each character passes every rule and converts back to its own
 * byte.
 */
#include "core/SendableText.h"
#include "platform/Codepage.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// The order here must match the order of the expected columns in the case table. The loop pairs
// Rules[r] with expected[r], so swapping either order would compare the wrong verdicts.
constexpr SendableRule Rules[] = {SendableRule::Framing, SendableRule::Text, SendableRule::SearchField,
                                  SendableRule::Line};

// Only feeds failure messages; "?" is reached only by a value outside the four enumerators.
const char *nameOf(SendableRule rule)
{
    switch (rule) {
    case SendableRule::Framing:
        return "Framing";
    case SendableRule::Text:
        return "Text";
    case SendableRule::SearchField:
        return "SearchField";
    case SendableRule::Line:
        return "Line";
    }
    return "?";
}

} // namespace

TEST(SendableText, EachRuleKeepsAndRefusesItsCharacters)
{
    // The character inside a name, and whether each rule (Framing, Text, SearchField, Line) lets
    // it go out.
    const struct
    {
        const char *what;
        QString c;
        bool framing, text, search, line;
    } cases[] = {
        {"letter", QStringLiteral("A"), true, true, true, true},
        {"blank", QStringLiteral(" "), true, true, true, true},
        {"apostrophe", QStringLiteral("'"), true, true, true, true},
        {"question mark", QStringLiteral("?"), true, true, true, true},
        {"e acute (Latin-1)", QStringLiteral("\u00e9"), true, true, true, true},
        {"euro sign (Windows-1252 80)", QStringLiteral("\u20ac"), true, true, true, true},
        {"S caron (Windows-1252 8A)", QStringLiteral("\u0160"), true, true, true, true},
        {"Y diaeresis (Windows-1252 9F)", QStringLiteral("\u0178"), true, true, true, true},
        {"soft hyphen (Latin-1 AD)", QStringLiteral("\u00ad"), true, true, true, true},
        {"no-break space (Latin-1 A0)", QStringLiteral("\u00a0"), true, true, true, true},
        {"frame delimiter", QStringLiteral("|"), false, false, false, false},
        {"field separator", QStringLiteral("\u00a6"), false, false, false, true},
        {"CR", QStringLiteral("\r"), false, false, false, false},
        {"LF", QStringLiteral("\n"), false, false, false, false},
        {"NUL", QString(QChar(0)), false, false, false, false},
        {"tilde", QStringLiteral("~"), true, true, false, true},
        {"caret", QStringLiteral("^"), true, true, false, true},
        {"at sign", QStringLiteral("@"), true, true, false, true},
        {"TAB", QStringLiteral("\t"), true, false, false, false},
        {"SOH", QStringLiteral("\x01"), true, false, false, false},
        {"ESC", QStringLiteral("\x1b"), true, false, false, false},
        {"DEL", QStringLiteral("\x7f"), true, false, false, false},
        {"C1 NEL", QString(QChar(0x85)), true, false, false, false},
        {"C1 of an undefined byte (81)", QString(QChar(0x81)), true, false, false, false},
        {"zero-width space", QStringLiteral("\u200b"), true, false, false, false},
        {"line separator", QStringLiteral("\u2028"), true, false, false, false},
        {"paragraph separator", QStringLiteral("\u2029"), true, false, false, false},
        {"byte order mark", QStringLiteral("\ufeff"), true, false, false, false},
        {"L stroke", QStringLiteral("\u0141"), true, false, false, false},
        {"Cyrillic letter", QStringLiteral("\u0416"), true, false, false, false},
        {"CJK letter", QStringLiteral("\u4e00"), true, false, false, false},
        {"emoji (a surrogate pair)", QStringLiteral("\U0001F600"), true, false, false, false},
        {"lone surrogate", QString(QChar(0xD800)), true, false, false, false},
    };
    for (const auto &c : cases) {
        // The character sits in the middle of a name, as in "SM|ITH", so each verdict depends on
        // the character itself and not on where it stands in the text.
        const QString text = QStringLiteral("SM") + c.c + QStringLiteral("ITH");
        const bool expected[] = {c.framing, c.text, c.search, c.line};
        for (std::size_t r = 0; r < std::size(Rules); ++r)
            EXPECT_EQ(IsSendableText(text, Rules[r]), expected[r]) << c.what << " under " << nameOf(Rules[r]);
    }
    // The empty string passes under every rule.
    for (const SendableRule rule : Rules)
        EXPECT_TRUE(IsSendableText(QString(), rule)) << nameOf(rule);
}

TEST(SendableText, EveryPrintableWindows1252CharacterStillGoesOutAsItIs)
{
    // Every byte of the code page but the controls and the separators: its character is kept by
    // every rule that keeps plain text, and goes out as the same byte.
    const QByteArray separators("|\xa6~^@");
    for (int b = 0x20; b < 0x100; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString c = Codepage::toUnicode(byte);
        // The loop skips DEL, the separators, and those bytes from 80 to 9F that Codepage maps to
        // the C1 control with the same number. For example, 81 becomes U+0081. Bytes in that range
        // that carry a real character, like 80 for the euro sign, are still tested.
        if (b == 0x7F || (b >= 0x80 && b < 0xA0 && c.at(0).unicode() == b) || separators.contains(byte.at(0)))
            continue;
        for (const SendableRule rule : Rules)
            EXPECT_TRUE(IsSendableText(c, rule)) << "byte " << b << " under " << nameOf(rule);
        // The round trip must give back the same single byte, so every character that passes can
        // also be sent in the code page unchanged.
        EXPECT_EQ(Codepage::fromUnicode(c), byte) << b;
    }
}
