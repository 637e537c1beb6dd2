/*
 * Loads the DISCIS court register from wadisciscts.txt in a temporary program folder into the
 * global DiscisCourts list, and tests the lookups over it. LoadDiscisCourts returns the number of
 * courts on success and 0 on failure. A failed load keeps the courts read before the bad line.
 * FindDiscisCourt looks a court up by its code, DiscisCourtsOfCounty lists a county's courts, and
 * DiscisCourtEntry gives the "Name (CODE)" text used in lists.
 */
#include "courts/WaDiscis.h"
#include "courts/WaSearch.h"

#include "support/TempProgramFolder.h"

#include <QFile>
#include <QSet>

#include <utility>

#include <gtest/gtest.h>

TEST(DiscisCourts, LineFieldsAndCourtType)
{
    TempProgramFolder folder;
    // Fields are trimmed, the blank line is skipped and a sixth field is ignored. The type is
    // Municipal only for "(Municipal)" with that exact case, so "(municipal)" gives District.
    folder.write(QStringLiteral("wadisciscts.txt"), "12, King , K99 , Seattle ,Example Court (Municipal)\r\n"
                                                    "13,King,K98,Seattle,Example Court (municipal)\r\n"
                                                    "\r\n"
                                                    "14,Pierce,P01,Tacoma,Other Court,extra field\r\n");
    ASSERT_EQ(LoadDiscisCourts(), 3);
    const clsDiscisCourts &first = DiscisCourts.at(0);
    EXPECT_EQ(first.CourtIndex(), "12");
    EXPECT_EQ(first.CourtCounty(), "King");
    EXPECT_EQ(first.CourtCode(), "K99");
    EXPECT_EQ(first.CourtCity(), "Seattle");
    EXPECT_EQ(first.CourtName(), "Example Court (Municipal)");
    EXPECT_EQ(first.CourtType(), "Municipal");
    EXPECT_EQ(DiscisCourts.at(1).CourtType(), "District");
    EXPECT_EQ(DiscisCourts.at(2).CourtName(), "Other Court");
    EXPECT_EQ(DiscisCourtEntry(first), "Example Court (Municipal) (K99)");
    // Loading again starts from an empty register.
    EXPECT_EQ(LoadDiscisCourts(), 3);
    EXPECT_EQ(DiscisCourts.size(), 3);
}

TEST(DiscisCourts, BadLinesStopTheLoadAndKeepTheCourtsBefore)
{
    TempProgramFolder folder;
    const struct
    {
        const char *file;
        int kept;
    } cases[] = {{"1,King,K01,Seattle,A Court\r\n2,King,K02,Seattle\r\n3,King,K03,Seattle,C Court\r\n", 1},
                 {"1,King,K01,Seattle,A Court\r\n2,King,k01,Kent,B Court\r\n", 1},
                 {"1,King,K01,Seattle,A Court\r\n2,King,K|2,Kent,B Court\r\n", 1},
                 {"1,King,K01,Seattle,A Court\r\n2,King,K02,Kent,B\xA6 Court\r\n", 1}};
    for (const auto &c : cases) {
        folder.write(QStringLiteral("wadisciscts.txt"), c.file);
        EXPECT_EQ(LoadDiscisCourts(), 0) << c.file;
        EXPECT_EQ(DiscisCourts.size(), c.kept) << c.file;
    }
    // A missing file also returns 0 and leaves the list empty.
    QFile::remove(folder.file(QStringLiteral("wadisciscts.txt")));
    EXPECT_EQ(LoadDiscisCourts(), 0);
    EXPECT_TRUE(DiscisCourts.isEmpty());
}

TEST(DiscisCourts, ShippedRegisterLooksUpBothWays)
{
    TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("wadisciscts.txt"));
    const int count = LoadDiscisCourts();
    ASSERT_GT(count, 39);
    QSet<QString> counties;
    for (const clsDiscisCourts &court : std::as_const(DiscisCourts)) {
        EXPECT_TRUE(WaCountyNames().contains(court.CourtCounty())) << court.CourtCounty().toStdString();
        EXPECT_EQ(court.CourtCode().size(), 3);
        EXPECT_EQ(court.CourtType(), court.CourtName().contains("(Municipal)") ? "Municipal" : "District");
        // Code to court, and court back to its code through the county's list entry.
        const clsDiscisCourts *found = FindDiscisCourt(court.CourtCode().toLower());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->CourtName(), court.CourtName());
        bool listed = false;
        for (const clsDiscisCourts &other : DiscisCourtsOfCounty(court.CourtCounty()))
            listed = listed || DiscisCourtEntry(other) == DiscisCourtEntry(court);
        EXPECT_TRUE(listed);
        counties.insert(court.CourtCounty());
    }
    EXPECT_EQ(counties.size(), 39); // every county has a court
    ASSERT_FALSE(DiscisCourtsOfCounty(QStringLiteral("King")).isEmpty());
    EXPECT_TRUE(DiscisCourtsOfCounty(QStringLiteral("king")).isEmpty());
    EXPECT_EQ(FindDiscisCourt(QStringLiteral("XYZ")), nullptr);
}
