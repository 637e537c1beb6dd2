/*
 * Table-driven checks of the OptionRules functions that turn text stored in options.ini, or typed
 * in the dialog, into option values. Each loop streams the input on failure so the failing row is
 * named. Some readers fall back on the value held before; portFromBox and serverRowForDefaultIp
 * return optionals, which value_or maps to a sentinel.
 */
#include "prefs/OptionRules.h"

#include <gtest/gtest.h>

using namespace OptionRules;

// Accepted text is kept as written, and its row is the rounded number minus 2: "10" gives row 8,
// "4.5" row 2 and "5.5" row 4, so halves round to even. Text outside 3 to 30, or not plain decimal
// such as "1e1" or "0x0A", reads as "3" at row 1.
TEST(OptionRulesTest, InactivityMinutesKeepWholeNumbersFromThreeToThirty)
{
    const struct
    {
        const char *stored;
        const char *minutes;
        int row;
    } cases[] = {
        {"10", "10", 8},   {"30", "30", 28},  {"3", "3", 1},   {"2", "3", 1},    {"31", "3", 1},
        {"abc", "3", 1},   {"0", "3", 1},     {"", "3", 1},    {"-5", "3", 1},   {"4.5", "4.5", 2},
        {"5.5", "5.5", 4}, {"2.6", "2.6", 1}, {"1e1", "3", 1}, {"0x0A", "3", 1}, {"30.4", "30.4", 28},
    };
    for (const auto &c : cases) {
        const InactivityMinutes m = readInactivityMinutes(QString::fromLatin1(c.stored));
        EXPECT_EQ(m.minutes, QString::fromLatin1(c.minutes)) << c.stored;
        EXPECT_EQ(m.row, c.row) << c.stored;
    }
}

// A timeout outside 1 to 5 reads as 2. A message count of 0 reads as 12, and any other number,
// even -1, is kept. Text that is no number keeps the earlier value, except that an earlier 0 gives
// 12 messages and an earlier 9 gives a timeout of 2. "40000" acts as such text.
TEST(OptionRulesTest, TimeOutAndMessageCountsKeepTheEarlierValueForTextThatIsNoNumber)
{
    const struct
    {
        const char *stored;
        int previous;
        int timeout;
        int messages;
    } cases[] = {
        {"0", 4, 2, 12},    {"6", 4, 2, 6},   {"5", 4, 5, 5},   {"1", 4, 1, 1},    {"2.5", 4, 2, 2},
        {"3.5", 4, 4, 4},   {"abc", 4, 4, 4}, {"abc", 9, 2, 9}, {"abc", 0, 2, 12}, {"-1", 4, 2, -1},
        {"40000", 3, 3, 3}, {"25", 4, 2, 25}, {"", 5, 5, 5},    {"0.4", 4, 2, 12},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(readSearchTimeout(QString::fromLatin1(c.stored), c.previous), c.timeout) << c.stored;
        EXPECT_EQ(readSearchingMsgs(QString::fromLatin1(c.stored), c.previous), c.messages) << c.stored;
    }
}

// Only all-capitals, all-lowercase or first-letter-capital spellings match, after trimming;
// anything else, empty included, means WA.
TEST(OptionRulesTest, DefaultViewNamesACourtSystemInThreeSpellings)
{
    const struct
    {
        const char *stored;
        const char *code;
    } cases[] = {
        {"OR", "OR"}, {"or", "OR"}, {"Or", "OR"}, {"oR", "WA"}, {" fed ", "FED"}, {"Fed", "FED"}, {"FeD", "WA"},
        {"ID", "ID"}, {"iD", "WA"}, {"Id", "ID"}, {"wa", "WA"}, {"0", "WA"},      {"", "WA"},     {"Oregon", "WA"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readDefaultView(QString::fromLatin1(c.stored)), QString::fromLatin1(c.code)) << c.stored;
}

// "00" and "65536" read as 80. Text that is no number keeps an earlier port only if that port lies
// in 1 to 65535.
TEST(OptionRulesTest, StoredPortsOutOfRangeReadAsTheDefault)
{
    const struct
    {
        const char *stored;
        int previous;
        int port;
    } cases[] = {
        {"0", 85, 80},  {"085", 80, 85},  {"8080", 80, 8080}, {"65535", 80, 65535}, {"65536", 85, 80},  {"-5", 85, 80},
        {"00", 85, 80}, {"84.5", 80, 84}, {"abc", 85, 85},    {"abc", 0, 80},       {"abc", 70000, 80}, {"", 85, 85},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readPort(QString::fromLatin1(c.stored), c.previous), c.port) << c.stored;
}

// Only trimmed plain digits from 1 to 65535 pass; a sign, a decimal point or a trailing letter is
// refused.
TEST(OptionRulesTest, TheOkButtonTakesOnlyWholePortNumbers)
{
    const struct
    {
        const char *text;
        int port; // 0: refused
    } cases[] = {
        {"80", 80}, {" 8080 ", 8080}, {"085", 85}, {"65535", 65535}, {"1", 1},   {"", 0},    {"   ", 0},
        {"0", 0},   {"65536", 0},     {"-1", 0},   {"+80", 0},       {"8.5", 0}, {"80a", 0}, {"999999", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(portFromBox(QString::fromLatin1(c.text)).value_or(0), c.port) << '"' << c.text << '"';
}

// Stored positions are 1-based and "0" also gives row 0. -1 means no row is selected, while
// nullopt (-2 here) marks a position past the count or a negative one.
TEST(OptionRulesTest, DefaultIpSelectsByItsLeadingPosition)
{
    const struct
    {
        const char *stored;
        int count;
        int row; // -2: cannot be selected
    } cases[] = {
        {"0", 3, 0}, {"1", 3, 0},  {"3", 3, 2},  {" 2 ", 3, 1}, {"2abc", 3, 1}, {"abc", 3, -1},
        {"", 3, -1}, {"4", 3, -2}, {"5", 3, -2}, {"-1", 3, -2}, {"0", 0, -2},   {"00", 3, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(serverRowForDefaultIp(QString::fromLatin1(c.stored), c.count).value_or(-2), c.row) << c.stored;
}
