#include "core/LoggableText.h"
#include "platform/Codepage.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The rule the quoting has always followed, through Qt's character tables.
bool controlByCategory(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
}

} // namespace

// Every UTF-16 unit, each at one place of a line of reply text that holds two eight-character
// steps (one sixteen-character step) and a tail: shown as "?" exactly when the category rule
// calls it a control character (so format characters, line and paragraph separators and lone
// surrogates stay as they are), in the text and in the bytes the log writes.
TEST(LoggableText, QuotesExactlyTheCharactersTheCategoryRuleCallsControls)
{
    constexpr int LineSize = 19;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        const int at = u % LineSize;
        // Reply text: letters, the field separator and an accented letter.
        QString line = QStringLiteral("xx\u00a6xxxxxxx\u00e9xxxxxxxx");
        ASSERT_EQ(line.size(), LineSize);
        line[at] = c;
        QString expected = line;
        if (controlByCategory(c))
            expected[at] = QLatin1Char('?');
        ASSERT_EQ(IsControlCharacter(c), controlByCategory(c)) << std::hex << u;
        ASSERT_EQ(HasControlCharacter(line), controlByCategory(c)) << std::hex << u;
        ASSERT_EQ(LoggableText(line), expected) << std::hex << u;
        // The bytes the log writes, made in one pass, behind what a batch already holds.
        QByteArray bytes("x");
        AppendLoggableText(bytes, line);
        ASSERT_EQ(bytes, "x" + Codepage::fromUnicode(expected)) << std::hex << u;
    }
    // All of them in one line: every control is replaced, not only the first of a step.
    QString all;
    QString expected;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        all.append(c);
        expected.append(controlByCategory(c) ? QChar(QLatin1Char('?')) : c);
    }
    EXPECT_EQ(LoggableText(all), expected);
    QByteArray bytes;
    AppendLoggableText(bytes, all);
    EXPECT_EQ(bytes, Codepage::fromUnicode(expected));
    EXPECT_FALSE(HasControlCharacter(expected.mid(0xA0)));
    EXPECT_FALSE(HasControlCharacter(QString()));
}
