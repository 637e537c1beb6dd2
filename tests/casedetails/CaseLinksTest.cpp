// What a case window accepts from its grids before it opens another window: case numbers for
// new request lines, and the first request of a bankruptcy case-list row.

#include "casedetails/CaseLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseLinksTest, CaseNumbersThatMayGoIntoARequest)
{
    const struct
    {
        const char *number;
        bool safe;
    } cases[] = {
        {"09-2-00322-3", true},  {"092003249", true},    {"", false},
        {"   ", false},          {"09-2|LOGOFF", false}, {"09-2\xC2\xA6King", false},
        {"09-2\r\nSTOP", false}, {"09-2\tx", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CaseLinks::isSafeCaseNumber(QString::fromUtf8(c.number)), c.safe) << c.number;
}

TEST(CaseLinksTest, CaseListRowsOpenOnlyBankruptcyRequests)
{
    const QStringList list1{
        QStringLiteral("1^RETRIEVECOMMAND=BKRPT~SUMMARY~09-55321-1~WAW~^"),
        QStringLiteral("2^ RETRIEVECOMMAND=BKRPT~SUMMARY~09-55321-2~WAW~ ^"),
        QStringLiteral("3^RETRIEVECOMMAND=LOGOFF~NOW~^"),
        QStringLiteral("4^RETRIEVECOMMAND=BKRPT~SUMMARY~|LOGOFF|~^"),
        QStringLiteral("5^RETRIEVECOMMAND=BKRPT~SUMMARY~1\r\n~^"),
        QStringLiteral("6"),
    };
    EXPECT_EQ(CaseLinks::caseListRequest(list1, 1), QStringLiteral("BKRPT~SUMMARY~09-55321-1~WAW~"));
    EXPECT_EQ(CaseLinks::caseListRequest(list1, 2), QStringLiteral("BKRPT~SUMMARY~09-55321-2~WAW~"));
    for (int row : {0, 3, 4, 5, 6, 7})
        EXPECT_FALSE(CaseLinks::caseListRequest(list1, row)) << row;
}

} // namespace
