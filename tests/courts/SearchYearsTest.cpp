#include "courts/SearchYears.h"

#include <gtest/gtest.h>

TEST(SearchYears, YearListsAndTheToBoxAfterAFromChoice)
{
    const QStringList years = SearchYearEntries(2011);
    ASSERT_EQ(years.size(), 42);
    EXPECT_EQ(years.first(), "1970");
    EXPECT_EQ(years.last(), "2011");
    EXPECT_EQ(SearchYearEntries(2011), years); // loading again gives one run of years
    EXPECT_EQ(StateFromYearDefault, "1970");
    EXPECT_EQ(BkFromYearDefault, "1980");

    const struct
    {
        qsizetype chosen;
        QStringList to;
    } cases[] = {{years.indexOf("2005"), {"2006", "2007", "2008", "2009", "2010", "2011", "2011"}},
                 {years.indexOf("2011"), {"2011"}},
                 {years.indexOf("2010"), {"2011", "2011"}},
                 {-1, {"2011"}}};
    for (const auto &c : cases)
        EXPECT_EQ(ToYearEntriesAfter(years, c.chosen, 2011), c.to) << c.chosen;
    // "All Available" sets the From box to its first entry: the To box runs 1971 to the year, twice the last.
    const QStringList all = ToYearEntriesAfter(years, 0, 2011);
    EXPECT_EQ(all.size(), 42);
    EXPECT_EQ(all.first(), "1971");
    EXPECT_EQ(all.last(), "2011");
}
