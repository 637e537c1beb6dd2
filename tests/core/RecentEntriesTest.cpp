/*
 * Tests the recent-entry lists: one CRLF-separated file per search type plus an accounting-code
 * file in the program folder, newest first. UpdateMruFile and AddToAcctgMru put an entry at the
 * top through a scratch file named temp.txt in the same folder. LoadMruFile drops repeats, keeps
 * at most 30 in the global list and rewrites the file to match, while LoadAcctgMru returns the
 * count it read. CompactMruFiles applies the repeat and length clean-up on disk to all four files.
 * Failures are logged, and a failed rewrite leaves the old file.
 */
#include "core/RecentEntries.h"
#include "core/Globals.h"
#include "support/DelimitedFieldCases.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds file content as the code writes it: each line in Latin-1 followed by CRLF, the last one
// included.
QByteArray linesOf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

// Makes prefix1 to prefixN; for example numbered("B", 3) gives B1, B2 and B3.
QStringList numbered(const QString &prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

// The four list files in the program folder. A later test shows they are also found under other
// letter cases.
const QString kIName = QStringLiteral("MruIName.txt");
const QString kBName = QStringLiteral("MruBName.txt");
const QString kCases = QStringLiteral("MruCases.txt");
const QString kAcctg = QStringLiteral("MruAcctg.txt");

} // namespace

// An absent code is inserted at the top. A code already listed, matched exactly with case and
// blanks, leaves the file unchanged byte for byte, and the scratch file is not left behind.
TEST(AcctgMru, ANewCodeGoesFirstAndAListedOneKeepsItsPlace)
{
    TempProgramFolder home;
    home.write(kAcctg, "B\r\nC\r\n");
    EXPECT_TRUE(AddToAcctgMru(QStringLiteral("A")));
    EXPECT_EQ(home.read(kAcctg), QByteArray("A\r\nB\r\nC\r\n"));
    EXPECT_TRUE(AddToAcctgMru(QStringLiteral("B")));
    EXPECT_EQ(home.read(kAcctg), QByteArray("A\r\nB\r\nC\r\n"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("temp.txt"))));

    // LoadAcctgMru returns the number of codes it read into AcctgMruList.
    EXPECT_EQ(LoadAcctgMru(), 3);
    EXPECT_EQ(AcctgMruList, (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(IsInAcctgMru(QStringLiteral("C")));
    EXPECT_FALSE(IsInAcctgMru(QStringLiteral("c"))); // letter case counts
    EXPECT_FALSE(IsInAcctgMru(QStringLiteral(" C")));

    // A code with blanks around it is not found as passed and is written again, trimmed.
    AddToAcctgMru(QStringLiteral(" C "));
    EXPECT_EQ(home.read(kAcctg), QByteArray("C\r\nA\r\nB\r\nC\r\n"));
}

// With 31 codes, adding one keeps the new code and the first 30 old ones, so the oldest line drops
// and the file stays at 31 lines.
TEST(AcctgMru, AFullListDropsItsOldestEntry)
{
    TempProgramFolder home;
    const QStringList old = numbered(QStringLiteral("CODE"), 31);
    home.write(kAcctg, linesOf(old));
    EXPECT_FALSE(IsInAcctgMru(QStringLiteral("NEW")));
    AddToAcctgMru(QStringLiteral("NEW"));
    EXPECT_EQ(home.read(kAcctg), linesOf(QStringList{"NEW"} + old.mid(0, 30)));
    // A later load holds exactly what the file holds.
    home.write(kAcctg, "ONE\r\n");
    EXPECT_EQ(LoadAcctgMru(), 1);
    EXPECT_EQ(AcctgMruList, QStringList{"ONE"});
}

// With no file, a load clears a stale list and returns 0. The first add creates the file with no
// group or other permissions and logs nothing.
TEST(AcctgMru, AMissingFileIsAnEmptyListCreatedByTheFirstCode)
{
    TempProgramFolder home;
    AcctgMruList = QStringList{"stale"};
    EXPECT_EQ(LoadAcctgMru(), 0);
    EXPECT_TRUE(AcctgMruList.isEmpty());
    EXPECT_FALSE(IsInAcctgMru(QStringLiteral("X")));
    EXPECT_TRUE(AddToAcctgMru(QStringLiteral("X")));
    EXPECT_EQ(home.read(kAcctg), QByteArray("X\r\n"));
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile(home.file(kAcctg)).permissions() & others);
    EXPECT_TRUE(home.logLines().isEmpty());
}

// Compaction drops later repeats in each file, cuts to the first 30 lines, leaves an empty file
// empty, and writes each line trimmed.
TEST(CompactMruFiles, KeepsTheFirstOfEachLineAndAtMost30)
{
    TempProgramFolder home;
    home.write(kIName, "A\r\nB\r\nA\r\nC\r\n");
    home.write(kBName, linesOf(numbered(QStringLiteral("BIZ"), 40)));
    home.write(kCases, QByteArray());
    home.write(kAcctg, "x\r\nX\r\n x\r\nx \r\n");
    CompactMruFiles();
    EXPECT_EQ(home.read(kIName), QByteArray("A\r\nB\r\nC\r\n"));
    EXPECT_EQ(home.read(kBName), linesOf(numbered(QStringLiteral("BIZ"), 30)));
    EXPECT_EQ(home.read(kCases), QByteArray());
    // Compared as read, written trimmed: lines that differ only in blanks are both kept.
    EXPECT_EQ(home.read(kAcctg), QByteArray("x\r\nX\r\nx\r\nx\r\n"));
}

// A folder in place of one file is logged once and skipped. The other files are still compacted,
// and a missing file is not created.
TEST(CompactMruFiles, AMissingOrUnreadableFileDoesNotStopTheOthers)
{
    TempProgramFolder home;
    QDir(home.path()).mkdir(kBName); // cannot be read as a file
    home.write(kCases, "1\r\n1\r\n2\r\n");
    home.write(kAcctg, "Q\r\nQ\r\n");
    CompactMruFiles();
    EXPECT_FALSE(QFileInfo::exists(home.file(kIName))); // a compaction creates no file
    EXPECT_TRUE(QFileInfo(home.file(kBName)).isDir());
    EXPECT_EQ(home.read(kCases), QByteArray("1\r\n2\r\n"));
    EXPECT_EQ(home.read(kAcctg), QByteArray("Q\r\n"));
    ASSERT_EQ(home.logLines().size(), 1);
    EXPECT_TRUE(home.logLines().first().startsWith(QStringLiteral("Cannot read the recent-entry file ")));
}

// After an update the file can hold 31 lines. The next load keeps the newest 30 in MruCaseList,
// dropping CASE-30, and rewrites the file to that list.
TEST(MruFiles, UpdateThenLoadKeepsTheNewestThirty)
{
    TempProgramFolder home;
    const QStringList old = numbered(QStringLiteral("CASE-"), 30);
    home.write(kCases, linesOf(old));
    // The entry is trimmed before it is written.
    EXPECT_TRUE(UpdateMruFile(QStringLiteral("Case Number"), QStringLiteral("  NEW-1  ")));
    EXPECT_EQ(home.read(kCases), linesOf(QStringList{"NEW-1"} + old)); // 31 lines after an update
    EXPECT_TRUE(LoadMruFile(QStringLiteral("Case Number")));
    EXPECT_EQ(MruCaseList, QStringList{"NEW-1"} + old.mid(0, 29));
    EXPECT_EQ(home.read(kCases), linesOf(MruCaseList));
}

// The update does not look for an existing copy. Removing repeats at load keeps the first copy,
// which is the newest.
TEST(MruFiles, ARepeatedEntryMovesFirstAndTheOldCopyGoesAtTheNextLoad)
{
    TempProgramFolder home;
    home.write(kIName, "SMITH, ANN\r\nDOE, JOHN\r\n");
    UpdateMruFile(QStringLiteral("Individual Name"), QStringLiteral("DOE, JOHN"));
    EXPECT_EQ(home.read(kIName), QByteArray("DOE, JOHN\r\nSMITH, ANN\r\nDOE, JOHN\r\n"));
    LoadMruFile(QStringLiteral("Individual Name"));
    EXPECT_EQ(MruINameList, (QStringList{"DOE, JOHN", "SMITH, ANN"}));
}

// Search type names must match exactly, letter case included. Unknown names return false, write no
// file and, on load, leave every list as it was.
TEST(MruFiles, EachSearchTypeHasItsFileAndOtherTypesTouchNothing)
{
    TempProgramFolder home;
    EXPECT_TRUE(UpdateMruFile(QStringLiteral("Individual Name"), QStringLiteral("DOE")));
    EXPECT_TRUE(UpdateMruFile(QStringLiteral("Business Name"), QStringLiteral("ACME")));
    EXPECT_TRUE(UpdateMruFile(QStringLiteral("Case Number"), QStringLiteral("11-2-01234-5")));
    EXPECT_FALSE(UpdateMruFile(QStringLiteral("case number"), QStringLiteral("X")));
    EXPECT_FALSE(UpdateMruFile(QStringLiteral("Tax ID"), QStringLiteral("X")));
    EXPECT_EQ(home.read(kIName), QByteArray("DOE\r\n"));
    EXPECT_EQ(home.read(kBName), QByteArray("ACME\r\n"));
    EXPECT_EQ(home.read(kCases), QByteArray("11-2-01234-5\r\n"));
    // Exactly three files: the failed updates created none, and the scratch file was removed.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 3);

    EXPECT_TRUE(LoadMruFile(QStringLiteral("Business Name")));
    EXPECT_EQ(MruBNameList, QStringList{"ACME"});
    MruINameList = QStringList{"untouched"};
    EXPECT_FALSE(LoadMruFile(QStringLiteral("Oregon")));
    EXPECT_EQ(MruINameList, QStringList{"untouched"});
}

TEST(MruFiles, MissingFilesReadAsEmptyAndAShorterFileLeavesNothingStale)
{
    TempProgramFolder home;
    MruBNameList = QStringList{"stale"};
    EXPECT_TRUE(LoadMruFile(QStringLiteral("Business Name")));
    EXPECT_TRUE(MruBNameList.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.file(kBName)));

    // Twenty lines and then twelve: the reload replaces the whole list instead of overwriting only
    // its first entries.
    home.write(kBName, linesOf(numbered(QStringLiteral("B"), 20)));
    LoadMruFile(QStringLiteral("Business Name"));
    EXPECT_EQ(MruBNameList.size(), 20);
    home.write(kBName, linesOf(numbered(QStringLiteral("C"), 12)));
    LoadMruFile(QStringLiteral("Business Name"));
    EXPECT_EQ(MruBNameList, numbered(QStringLiteral("C"), 12));
}

// A file named in lower case is found and updated in place, not copied under the listed name.
// Lines ending in LF alone are read and then rewritten with CRLF.
TEST(MruFiles, LinesEndedByLineFeedAloneAndFileNamesInAnyCase)
{
    TempProgramFolder home;
    home.write(QStringLiteral("mrucases.txt"), "1\n2\n1\n");
    EXPECT_TRUE(LoadMruFile(QStringLiteral("Case Number")));
    EXPECT_EQ(MruCaseList, (QStringList{"1", "2"}));
    UpdateMruFile(QStringLiteral("Case Number"), QStringLiteral("3"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"mrucases.txt"});
    EXPECT_EQ(home.read(QStringLiteral("mrucases.txt")), QByteArray("3\r\n1\r\n2\r\n"));
}

// A directory named temp.txt blocks the scratch file, so the case update fails and the old list
// survives byte for byte.
TEST(MruFiles, AFailedRewriteNeverLosesTheOldList)
{
    TempProgramFolder home;
    const QByteArray old = "OLD-1\r\nOLD-2\r\n";
    home.write(kCases, old);
    QDir(home.path()).mkdir(QStringLiteral("temp.txt")); // the scratch file cannot be written
    EXPECT_FALSE(UpdateMruFile(QStringLiteral("Case Number"), QStringLiteral("NEW")));
    EXPECT_TRUE(AddToAcctgMru(QStringLiteral("CODE")));
    EXPECT_EQ(home.read(kCases), old);
    EXPECT_FALSE(QFileInfo::exists(home.file(kAcctg)));
    const QStringList log = home.logLines();
    // Two lines, one for each call, the first naming the rewrite that failed.
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Cannot rewrite the recent-entry file ")));
    QDir(home.path()).rmdir(QStringLiteral("temp.txt"));

    // A list that cannot be read is not replaced either.
    QDir(home.path()).mkdir(kIName);
    EXPECT_FALSE(UpdateMruFile(QStringLiteral("Individual Name"), QStringLiteral("DOE")));
    EXPECT_TRUE(QFileInfo(home.file(kIName)).isDir());
    // Loading with a directory in place of the list still returns true with an empty list, and no
    // scratch file is left behind.
    EXPECT_TRUE(LoadMruFile(QStringLiteral("Individual Name")));
    EXPECT_TRUE(MruINameList.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("temp.txt"))));
}

// A leftover scratch file under another letter case is replaced, not merged into the list, and is
// gone afterwards.
TEST(MruFiles, AStaleScratchFileIsReplaced)
{
    TempProgramFolder home;
    home.write(QStringLiteral("Temp.txt"), "left over\r\nfrom before\r\n");
    home.write(kCases, "1\r\n");
    UpdateMruFile(QStringLiteral("Case Number"), QStringLiteral("2"));
    EXPECT_EQ(home.read(kCases), QByteArray("2\r\n1\r\n"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{kCases});
}

// temp.txt is a symbolic link to a file outside the program folder. The update still succeeds, and
// the linked file keeps its content, so nothing is written through the link.
TEST(MruFiles, AScratchFileLinkedElsewhereIsNotFollowed)
{
    TempProgramFolder home;
    QTemporaryDir outside;
    const QString victim = outside.path() + QStringLiteral("/victim.txt");
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("keep me\n");
    v.close();
    ASSERT_TRUE(QFile::link(victim, home.file(QStringLiteral("temp.txt"))));
    EXPECT_TRUE(UpdateMruFile(QStringLiteral("Business Name"), QStringLiteral("ACME")));
    EXPECT_EQ(home.read(kBName), QByteArray("ACME\r\n"));
    QFile check(victim);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep me\n"));
}

// Shared comma cases run first. The two below add a two-character separator and an empty
// separator, which gives an empty string.
TEST(GetDelimitedField, FieldsByNumber)
{
    expectCommaFields();
    EXPECT_EQ(GetDelimitedField(QStringLiteral("a~~b~~c"), QStringLiteral("~~"), 3), QStringLiteral("c"));
    EXPECT_EQ(GetDelimitedField(QStringLiteral("a,b"), QString(), 1), QString());
}
