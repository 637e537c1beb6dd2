/*
 * Checks LoadWaSupTemplates, which reads templates.ini from the program folder into the global
 * WaSupTemplates list and leaves TemplateSettings bound to that file. The tests show several
 * things. It returns one less than the number of templates read: 2 for three, 0 for one, -1 for
 * none. Keys come out in lower case. A key whose value is "0" adds no template. A second load
 * replaces the list instead of adding to it.
 */
#include "core/SearchTemplates.h"
#include "support/TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// QFile::copy does not overwrite an existing file and its result is not checked here, so the
// load-count assertions that follow are what show the copy took place.
void copyFixture(const TempProgramFolder &home)
{
    QFile::copy(QStringLiteral(VELLAMOR_FIXTURES "/core/templates.ini"), home.file(QStringLiteral("templates.ini")));
}

} // namespace

TEST(LoadWaSupTemplates, ReadsTheLetteredTemplatesInOrder)
{
    TempProgramFolder home;
    copyFixture(home);
    // Three templates were read, and the call returns 2: the value is always one less than the
    // list's size.
    ASSERT_EQ(LoadWaSupTemplates(), 2);
    ASSERT_EQ(WaSupTemplates.size(), 3);
    const WaSupTemplate &a = WaSupTemplates[0];
    EXPECT_EQ(a.name, QStringLiteral("Puget Sound"));
    EXPECT_EQ(a.Juris, QStringLiteral("King,Pierce,Snohomish,"));
    EXPECT_EQ(a.Cases, QStringLiteral("Civil,Domestic,"));
    EXPECT_EQ(a.key, QStringLiteral("a"));
    // "b" reads "0": no template. "c" finds its section named in capitals.
    EXPECT_EQ(WaSupTemplates[1].key, QStringLiteral("c"));
    EXPECT_EQ(WaSupTemplates[1].Juris, QStringLiteral("Spokane"));
    EXPECT_EQ(WaSupTemplates[1].Cases, QStringLiteral("Probate"));
    // "Z" is the key "z"; its missing section gives "0" for both lists.
    EXPECT_EQ(WaSupTemplates[2].name, QStringLiteral("Last one"));
    EXPECT_EQ(WaSupTemplates[2].key, QStringLiteral("z"));
    EXPECT_EQ(WaSupTemplates[2].Juris, QStringLiteral("0"));
    EXPECT_EQ(WaSupTemplates[2].Cases, QStringLiteral("0"));
    // The settings object points at the file in the temporary folder, so later reads and writes go
    // there.
    EXPECT_EQ(TemplateSettings.filePath(), home.file(QStringLiteral("templates.ini")));
}

TEST(LoadWaSupTemplates, NoFileMeansNoTemplateAndNothingWritten)
{
    TempProgramFolder home;
    // A leftover entry from earlier shows that a load which finds no file still clears the list.
    WaSupTemplates = {WaSupTemplate{QStringLiteral("stale"), {}, {}, QStringLiteral("q")}};
    EXPECT_EQ(LoadWaSupTemplates(), -1);
    EXPECT_TRUE(WaSupTemplates.isEmpty());
    // A missing file is not created by the load.
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("templates.ini"))));
}

TEST(LoadWaSupTemplates, AReloadLeavesNoStaleTemplateAndAnEmptyNameCounts)
{
    TempProgramFolder home;
    copyFixture(home);
    ASSERT_EQ(LoadWaSupTemplates(), 2);
    // The fixture's three templates must all be gone after this second load, leaving only the one
    // key.
    home.write(QStringLiteral("templates.ini"), "[wasup]\r\nm=\r\n");
    ASSERT_EQ(LoadWaSupTemplates(), 0);
    // An empty value still makes a template with an empty name, so only the value "0" skips a key.
    EXPECT_EQ(WaSupTemplates[0].name, QString());
    EXPECT_EQ(WaSupTemplates[0].key, QStringLiteral("m"));
    EXPECT_EQ(WaSupTemplates[0].Juris, QStringLiteral("0"));
}
