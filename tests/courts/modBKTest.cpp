/*
 * Tests the bankruptcy-side formatters for case numbers, tax IDs, UBI numbers and Social Security
 * numbers, and the masking of Social Security numbers before text is logged. Each formatter
 * returns an empty string when its input fits none of its layouts. Tax ID prefix checks take the
 * date as a parameter, so the same prefix can pass in one year and fail in another. Case contains
 * one input and its expected output.
 */
#include "courts/modBK.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *in;
    const char *out;
};

} // namespace

TEST(BankruptcyNumbers, CaseNumberLayouts)
{
    // Dashes and colons are ignored when counting, and letter case is kept. Seven characters lay
    // out as 2-5, nine as 3-3-3 and ten as 1:2-2-5; other counts give an empty string.
    const Case cases[] = {{"abcdef", ""},
                          {"abcdefg", "ab-cdefg"},
                          {"ab-cdefg", "ab-cdefg"},
                          {"0512345", "05-12345"},
                          {"abcdefgh", ""},
                          {"abcdefghi", "abc-def-ghi"},
                          {"123456789", "123-456-789"},
                          {"a:bc-de-fghij", "a:bc-de-fghij"},
                          {"abcdefghij", "a:bc-de-fghij"},
                          {"a:bcdefghij", "a:bc-de-fghij"},
                          {"1051212345", "1:05-12-12345"},
                          {"1:0512-12345", "1:05-12-12345"},
                          {"1:05-12-12345", "1:05-12-12345"},
                          {"ABCDEFG", "AB-CDEFG"},
                          {"12345", ""},
                          {"12-34-5", ""},
                          {"------abcdefghij", ""}, // sixteen as typed, although ten without dashes
                          {"-------", "--------"},  // nothing left: the entry as it was, seven characters
                          {"12345678901", ""},
                          {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(FormatBkCaseNumber(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// A blank is no separator: it counts as a character, also one left at an end once the dashes
// and colons are gone (so "123-456-789 -" has ten).
TEST(BankruptcyNumbers, ACaseNumberCountsItsBlanks)
{
    const Case cases[] = {{"0512345 ", ""},        {" 0512345", ""},
                          {"05 12345", ""},        {"05-12345 -", ""},
                          {"- 05-12345", ""},      {": 1051212345", ""},
                          {"1:05-12-12345 :", ""}, {"123-456-789 -", "1:23-45-6789 "},
                          {"05 1234", "05- 1234"}, {"1 3456789", "1 3-456-789"}};
    for (const Case &c : cases)
        EXPECT_EQ(FormatBkCaseNumber(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << '"' << c.in << '"';
}

TEST(BankruptcyNumbers, TaxIdPrefixByYear)
{
    const QDate in2011(2011, 6, 1);
    const QDate in2026(2026, 6, 1);
    // The same input is checked on two dates. Prefixes 12 and 19 fail in 2011 but pass in 2026,
    // and prefix 05 passes only from 1 January 2005.
    const struct
    {
        const char *in;
        bool ok2011;
        bool ok2026;
    } cases[] = {{"85-1234567", true, true},  {"801234567", true, true},   {"991234567", true, true},
                 {"791234567", false, false}, {"201234567", false, false}, {"051234567", true, true},
                 {"111234567", true, true},   {"121234567", false, true},  {"191234567", false, true},
                 {"851", false, false},       {" 85-1 ", true, true},      {"8a1234567", false, false},
                 {"a51234567", false, false}, {"", false, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(IsValidTaxIdPrefix(QString::fromLatin1(c.in), in2011), c.ok2011) << c.in;
        EXPECT_EQ(IsValidTaxIdPrefix(QString::fromLatin1(c.in), in2026), c.ok2026) << c.in;
    }
    EXPECT_TRUE(IsValidTaxIdPrefix(QStringLiteral("05-1234567"), QDate(2005, 1, 1)));
    EXPECT_FALSE(IsValidTaxIdPrefix(QStringLiteral("05-1234567"), QDate(2004, 12, 31)));
}

TEST(BankruptcyNumbers, TaxIdAndUbiLayouts)
{
    const QDate today(2011, 6, 1);
    // Tax IDs are trimmed and their dashes removed, the prefix is checked against today, and a
    // dash goes after the first two characters. "212345678" fails because its prefix is rejected.
    const Case taxIds[] = {{"91-2345678", "91-2345678"},
                           {"912345678", "91-2345678"},
                           {" 912-345678 ", "91-2345678"},
                           {"9-12345678", ""},
                           {"212345678", ""},
                           {"85AB", "85-AB"},
                           {"851", ""}};
    for (const Case &c : taxIds)
        EXPECT_EQ(FormatTaxId(QString::fromLatin1(c.in), today), QString::fromLatin1(c.out)) << c.in;
    // A UBI of sixteen characters or an empty one gives an empty string, while nine digits lay out
    // as 3-3-3.
    const Case ubis[] = {{"212345678", "212-345-678"},
                         {"212-345-678", "212-345-678"},
                         {"abcde", "abc-de-cde"},
                         {"1234567890123456", ""},
                         {"", ""},
                         {"123456789012345", "123-456-345"}};
    for (const Case &c : ubis)
        EXPECT_EQ(FormatUbiNumber(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(BankruptcyNumbers, SocialSecurityNumbers)
{
    // Trimmed, with dashes removed, exactly nine digits are laid out as 3-2-4. Blanks inside,
    // letters, or a wrong count give an empty string.
    const Case cases[] = {{"123-45-6789", "123-45-6789"},
                          {"123456789", "123-45-6789"},
                          {"1-2345678-9", "123-45-6789"},
                          {" 123456789 ", "123-45-6789"},
                          {"12345678", ""},
                          {"12345678a", ""},
                          {"1234567890", ""},
                          {"123 45 6789", ""},
                          {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(FormatSsn(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    const struct
    {
        const char *in;
        bool ok;
    } patterns[] = {{"123456789", true}, {"123-45-6789", true}, {"12-345-6789", false},
                    {"12345678", false}, {"12345678x", false},  {"123-456-789", false},
                    {"", false}};
    for (const auto &p : patterns)
        EXPECT_EQ(IsSsnPattern(QString::fromLatin1(p.in)), p.ok) << p.in;
}

TEST(BankruptcyNumbers, SocialSecurityNumbersAreMaskedForTheLog)
{
    // Only the last four digits stay visible, whatever dashes the number had.
    EXPECT_EQ(MaskSsn(QStringLiteral("123-45-6789")), "***-**-6789");
    EXPECT_EQ(MaskSsn(QStringLiteral("1-2345678-9")), "***-**-6789");
    // In free text, nine-digit runs and dashed 3-2-4 numbers are masked. Longer digit runs and
    // SCOMIS case numbers stay as they are.
    const Case texts[] = {{"BKRPT~SEARCHSSN~123456789~WAW~", "BKRPT~SEARCHSSN~***-**-6789~WAW~"},
                          {"ssn 123-45-6789 and 987-65-4321", "ssn ***-**-6789 and ***-**-4321"},
                          {"key 12345678901234567890", "key 12345678901234567890"},
                          {"case 09-2-02029-9", "case 09-2-02029-9"}};
    for (const Case &c : texts)
        EXPECT_EQ(MaskSsnForLog(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}
