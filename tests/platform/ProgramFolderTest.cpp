/*
 * Checks how ProgramFolder finds shipped data for a program folder. It builds install-style and
 * build-style trees in a temporary folder and compares the results as canonical paths. It also
 * checks that the per-user folder ends in a single Vellamor level.
 */
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramFolder, ShippedFilesAreFoundNextToTheProgramOrInTheInstallsDataFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    // An install: bin/vellamor and share/vellamor/.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("usr/bin")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("usr/share/vellamor")));
    // From usr/bin the lookup reaches usr/share/vellamor, and it returns the canonical path with
    // links in the temporary path resolved.
    EXPECT_EQ(ProgramFolder::shippedDataFolderFor(dir.filePath(QStringLiteral("usr/bin"))),
              QDir(dir.filePath(QStringLiteral("usr/share/vellamor"))).canonicalPath());
    // A build tree: data/ next to the program wins.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("build/data")));
    EXPECT_EQ(ProgramFolder::shippedDataFolderFor(dir.filePath(QStringLiteral("build"))),
              QDir(dir.filePath(QStringLiteral("build/data"))).canonicalPath());
    // Neither: nothing is made up.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("elsewhere")));
    // A folder with neither layout yields an empty string, and so does an empty program folder.
    EXPECT_EQ(ProgramFolder::shippedDataFolderFor(dir.filePath(QStringLiteral("elsewhere"))), QString());
    EXPECT_EQ(ProgramFolder::shippedDataFolderFor(QString()), QString());
}

TEST(ProgramFolder, ThePerUserFolderIsOneLevelNamedAfterTheProgram)
{
    // The path must end in "/Vellamor" and must not repeat that name as a nested level.
    const QString folder = ProgramFolder::userFolder();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Vellamor"))) << folder.toStdString();
    EXPECT_FALSE(folder.contains(QStringLiteral("Vellamor/Vellamor"))) << folder.toStdString();
}
