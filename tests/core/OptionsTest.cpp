/*
 * Tests option loading by writing an options.ini into a temporary program folder, running
 * LoadMainWindowOptions and then LoadOptions, and checking the globals they set, the keys they
 * write back, the prompts raised and the log lines. The fixture first sets every global to a value
 * no load produces, so each assertion proves that the load set it. It also scripts the prompts for
 * each test. The cases cover defaults, booleans and numbers in several spellings, how the report
 * folder is resolved and created, and files or folders that cannot be read or written.
 */
#include "core/Options.h"
#include "core/Globals.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The default print-header text. The tests expect it both in memory and written back whenever
// PrintHdrVal is absent or empty.
const QString kHeaderText = QStringLiteral("--Enter a Name or Phrase to include on the 1st page--");

// Every test starts from values no load gives, so that each assertion sees what the load set.
class OptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Booleans start true and numbers start at -1 because the defaults under test are false
        // and positive, so a load that skipped a key would leave a plainly wrong value.
        MruEnabled = true;
        AcctgEnabled = true;
        MaxIndexResultsSetting = MaxIndexResults = -1;
        DefaultViewCode = DefaultWaCountyName = DefaultOrCountyName = DefaultIdCountyName = QStringLiteral("?");
        ReportFolderPath = QStringLiteral("?");
        // An in-range port that is not the default 80, so the empty-file test shows that the
        // default was applied. The bad-port test shows that a rejected value keeps the current
        // one.
        ServerPort = 1234;
        DefaultToWaIndexFlag = PrintHdrFlag = PrintHdrText = QStringLiteral("?");
        ShowAlerts = BatchSearchDefault = true;
        AppTitle = QStringLiteral("?");
        SearchTimeoutMins = MaxSearchingMsgs = -1;
        // The prompt script is started after the globals are set and is checked and ended in
        // TearDown, so every box a load raises is recorded for this test.
        Prompts::beginScript();
    }
    void TearDown() override
    {
        // Any prompt recorded as unexpected during the test fails it here, before the script is
        // ended for the next test.
        EXPECT_TRUE(Prompts::unexpected().isEmpty());
        Prompts::endScript();
    }

    // Both loads run in the order the other tests use, main-window options first. LoadOptions is
    // expected to report success even on the broken files some tests write.
    void loadWith(const QByteArray &ini)
    {
        home.write(QStringLiteral("options.ini"), ini);
        LoadMainWindowOptions();
        EXPECT_TRUE(LoadOptions());
    }

    // Temporary program folder. The tests write options.ini into it, find the default Reports
    // folder in it, and read the log back through it.
    TempProgramFolder home;
};

} // namespace

// An empty file must give every default and create Reports inside the program folder. It writes
// back only six keys: ShowAlerts and VMServerPort under Communications, and ReportFolder,
// DefaultToWaIndex, PrintHdr and PrintHdrVal under Searching. MRU, accounting, view, county, batch
// and title keys are read but never written.
TEST_F(OptionsTest, AnEmptyFileGivesTheDefaultsAndWritesBackExactlyTheDocumentedKeys)
{
    loadWith(QByteArray());
    EXPECT_FALSE(MruEnabled);
    EXPECT_FALSE(AcctgEnabled);
    EXPECT_EQ(MaxIndexResultsSetting, 500);
    EXPECT_EQ(MaxIndexResults, 500);
    EXPECT_EQ(DefaultViewCode, QStringLiteral("WA"));
    EXPECT_EQ(DefaultWaCountyName, QStringLiteral("King"));
    EXPECT_EQ(DefaultOrCountyName, QStringLiteral("Adams"));
    EXPECT_EQ(DefaultIdCountyName, QStringLiteral("Ada"));
    EXPECT_EQ(ReportFolderPath, home.file(QStringLiteral("Reports")));
    EXPECT_TRUE(QFileInfo(ReportFolderPath).isDir());
    EXPECT_EQ(ServerPort, 80);
    EXPECT_EQ(DefaultToWaIndexFlag, QStringLiteral("0"));
    EXPECT_EQ(PrintHdrFlag, QStringLiteral("0"));
    EXPECT_EQ(PrintHdrText, kHeaderText);
    EXPECT_FALSE(ShowAlerts);
    EXPECT_FALSE(BatchSearchDefault);
    EXPECT_EQ(AppTitle, QStringLiteral("Vellamor"));
    EXPECT_EQ(SearchTimeoutMins, 1);
    EXPECT_EQ(MaxSearchingMsgs, 12);

    // Keys sit under their sections in the order written, each line ends in CRLF, and ReportFolder
    // holds the absolute path of the new folder.
    EXPECT_EQ(home.read(QStringLiteral("options.ini")),
              "[Communications]\r\nShowAlerts=0\r\nVMServerPort=80\r\n[Searching]\r\nReportFolder=" +
                  home.file(QStringLiteral("Reports")).toUtf8() +
                  "\r\nDefaultToWaIndex=0\r\nPrintHdr=0\r\nPrintHdrVal=" + kHeaderText.toUtf8() + "\r\n");
    // No log lines, because a missing setting is not an error.
    EXPECT_TRUE(home.logLines().isEmpty());

    // A second load changes nothing in the file.
    const QByteArray once = home.read(QStringLiteral("options.ini"));
    // The reload reads the written-back values and must write them identically, so a second
    // write-back changes nothing.
    LoadMainWindowOptions();
    LoadOptions();
    EXPECT_EQ(home.read(QStringLiteral("options.ini")), once);
}

// With no options.ini at all, the loads still run and the write-backs create the file. It is the
// only file listed, because Reports is a folder and entryList is limited to files.
TEST_F(OptionsTest, AMissingFileIsCreatedByTheWriteBacks)
{
    LoadMainWindowOptions();
    LoadOptions();
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("options.ini")});
    EXPECT_EQ(GetOption(QStringLiteral("Communications"), QStringLiteral("VMServerPort")), QStringLiteral("80"));
}

// Booleans accept yes, true and 1 and are held as the strings "1" or as bool, while the file keeps
// the user's spelling. Key names match in any letter case, as defaultidcounty shows, and RNHeader
// under General sets AppTitle.
TEST_F(OptionsTest, SetValuesAreTakenAndNormalised)
{
    loadWith("[Searching]\r\nEnableMRU=yes\r\nMaxIndexResults=250\r\nDefaultView=OR\r\nDefaultWaCounty=Pierce\r\n"
             "DefaultOrCounty=Baker\r\ndefaultidcounty=Boise\r\nDefaultToWaIndex=true\r\nPrintHdr=yes\r\n"
             "PrintHdrVal=Acme Legal\r\nSearchTimeout=5\r\nSearchingMsgs=20\r\n[Accounting]\r\nEnableAcctg=1\r\n"
             "[Communications]\r\nVMServerPort=85\r\nShowAlerts=1\r\nBatchSearch=1\r\n[General]\r\nRNHeader=Acme\r\n");
    EXPECT_TRUE(MruEnabled);
    EXPECT_TRUE(AcctgEnabled);
    EXPECT_EQ(MaxIndexResults, 250);
    EXPECT_EQ(DefaultViewCode, QStringLiteral("OR"));
    EXPECT_EQ(DefaultWaCountyName, QStringLiteral("Pierce"));
    EXPECT_EQ(DefaultOrCountyName, QStringLiteral("Baker"));
    EXPECT_EQ(DefaultIdCountyName, QStringLiteral("Boise"));
    EXPECT_EQ(DefaultToWaIndexFlag, QStringLiteral("1"));
    EXPECT_EQ(PrintHdrFlag, QStringLiteral("1"));
    EXPECT_EQ(PrintHdrText, QStringLiteral("Acme Legal"));
    EXPECT_EQ(ServerPort, 85);
    EXPECT_TRUE(ShowAlerts);
    EXPECT_TRUE(BatchSearchDefault);
    EXPECT_EQ(AppTitle, QStringLiteral("Acme"));
    EXPECT_EQ(SearchTimeoutMins, 5);
    EXPECT_EQ(MaxSearchingMsgs, 20);
    // "yes" stays in the file although it reads as on.
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("PrintHdr")), QStringLiteral("yes"));
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("DefaultToWaIndex")), QStringLiteral("true"));
}

// These two switches turn on only for the text 1 used in the test above. Unlike the Searching
// flags, true and yes read as off here, as do 2, 0 and an empty value.
TEST_F(OptionsTest, OnlyOneSwitchesAlertsAndBatchOn)
{
    for (const char *value : {"true", "yes", "2", "0", ""}) {
        loadWith(QByteArray("[Communications]\r\nShowAlerts=") + value + "\r\nBatchSearch=" + value + "\r\n");
        EXPECT_FALSE(ShowAlerts) << value;
        EXPECT_FALSE(BatchSearchDefault) << value;
    }
}

// An empty header value counts as missing, so the default text replaces it in the file. The flag
// keeps its explicit 0.
TEST_F(OptionsTest, PrintHeaderTextPresentButEmptyIsReplacedInMemoryAndFile)
{
    loadWith("[Searching]\r\nPrintHdr=0\r\nPrintHdrVal=\r\n");
    EXPECT_EQ(PrintHdrFlag, QStringLiteral("0"));
    EXPECT_EQ(PrintHdrText, kHeaderText);
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("PrintHdrVal")), kHeaderText);
}

// Each row puts one text into all three numbers. By the table, zero, negatives, letters, exponent
// and hex forms all fall back to 500, 1 and 12, and surrounding blanks are trimmed. A decimal
// rounds halves to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. A timeout above 546 is
// capped at 546, while 40000 and 99999999999 are rejected for the other two.
TEST_F(OptionsTest, BadNumbersFallBackToTheirDefaults)
{
    struct Case
    {
        const char *value;
        int maxIndex;
        int timeout;
        int messages;
    };
    const Case cases[] = {
        {"-5", 500, 1, 12},
        {"0", 500, 1, 12},
        {"00", 500, 1, 12},
        {"abc", 500, 1, 12},
        {"12abc", 500, 1, 12},
        {"40000", 500, 546, 12},
        {"546", 546, 546, 546},
        {"547", 547, 546, 547},
        {" 250 ", 250, 250, 250},
        {"12.5", 12, 12, 12},
        {"13.5", 14, 14, 14},
        {"1e3", 500, 1, 12},
        {"99999999999", 500, 546, 12},
        {"&H10", 500, 1, 12},
        {"-1", 500, 1, 12},
    };
    for (const Case &c : cases) {
        const QByteArray v = c.value;
        loadWith("[Searching]\r\nMaxIndexResults=" + v + "\r\nSearchTimeout=" + v + "\r\nSearchingMsgs=" + v + "\r\n");
        // The setting and the working limit must agree after every load.
        EXPECT_EQ(MaxIndexResults, c.maxIndex) << c.value;
        EXPECT_EQ(MaxIndexResultsSetting, c.maxIndex) << c.value;
        EXPECT_EQ(SearchTimeoutMins, c.timeout) << c.value;
        // The file check below compares with the trimmed text, because " 250 " reads back without
        // its blanks. An invalid number is not replaced by its default in the file.
        EXPECT_EQ(MaxSearchingMsgs, c.messages) << c.value;
        // The values stay in the file as the user wrote them.
        EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("SearchTimeout")), v.trimmed());
    }
}

// A non-numeric port, 70000 and -80 all keep whatever ServerPort held before the load, here 85
// rather than the default 80. The file keeps the rejected text.
TEST_F(OptionsTest, APortThatIsNoPortKeepsTheCurrentOne)
{
    for (const char *value : {"abc", "70000", "-80"}) {
        ServerPort = 85;
        loadWith(QByteArray("[Communications]\r\nVMServerPort=") + value + "\r\n");
        EXPECT_EQ(ServerPort, 85) << value;
        EXPECT_EQ(GetOption(QStringLiteral("Communications"), QStringLiteral("VMServerPort")),
                  QString::fromLatin1(value));
    }
}

TEST_F(OptionsTest, ReportFolderRules)
{
    const QString reports = home.file(QStringLiteral("Reports"));
    // "reports" in any case, with blanks, is the program folder's Reports.
    loadWith("[Searching]\r\nReportFolder=  REPORTS \r\n");
    EXPECT_EQ(ReportFolderPath, reports);
    // The special name is replaced in the file by the resolved absolute path.
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("ReportFolder")), reports);

    // An existing folder elsewhere is kept; nothing is created there.
    QTemporaryDir elsewhere;
    loadWith("[Searching]\r\nReportFolder=" + elsewhere.path().toUtf8() + "\r\n");
    EXPECT_EQ(ReportFolderPath, elsewhere.path());
    // A kept folder is used as it is, with no subfolder created inside it.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

    // A folder that does not exist is replaced by the default, in memory and in the file.
    const QString missing = elsewhere.path() + QStringLiteral("/gone/deeper");
    loadWith("[Searching]\r\nReportFolder=" + missing.toUtf8() + "\r\n");
    EXPECT_EQ(ReportFolderPath, reports);
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("ReportFolder")), reports);
    // The rejected path is never created, not even its first missing level.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + QStringLiteral("/gone")));

    // A relative name is a folder of the program folder, never of the working folder.
    QDir(home.path()).mkdir(QStringLiteral("Mine"));
    loadWith("[Searching]\r\nReportFolder=Mine\r\n");
    EXPECT_EQ(ReportFolderPath, home.file(QStringLiteral("Mine")));
    // A relative name that climbs out of the program folder is refused and falls back to the
    // default Reports.
    loadWith("[Searching]\r\nReportFolder=../escape\r\n");
    EXPECT_EQ(ReportFolderPath, reports);

    // The Reports folder is found whatever its letter case.
    QDir(home.path()).rmdir(QStringLiteral("Reports"));
    QDir(home.path()).mkdir(QStringLiteral("reports"));
    // 0 also selects the default folder. The existing lower-case folder is reused, and no second,
    // capitalised one is made.
    loadWith("[Searching]\r\nReportFolder=0\r\n");
    EXPECT_EQ(ReportFolderPath, home.file(QStringLiteral("reports")));
    EXPECT_FALSE(QFileInfo::exists(reports));
}

// FolderExists is false for a missing path, an empty string and a plain file. EnsureFolder creates
// a folder, and a second call finds it and raises no prompt.
TEST_F(OptionsTest, FolderProcedures)
{
    EXPECT_TRUE(FolderExists(home.path()));
    EXPECT_FALSE(FolderExists(home.file(QStringLiteral("none"))));
    EXPECT_FALSE(FolderExists(QString()));
    home.write(QStringLiteral("afile"), "x");
    EXPECT_FALSE(FolderExists(home.file(QStringLiteral("afile"))));
    EXPECT_TRUE(ReportFolderExists(home.path()));

    EnsureFolder(home.file(QStringLiteral("New")));
    EXPECT_TRUE(FolderExists(home.file(QStringLiteral("New"))));
    EnsureFolder(home.file(QStringLiteral("New"))); // already there: nothing asked
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// EnsureFolder creates only the last level. With a missing parent it fails and leaves nothing
// behind. It then shows one OK-only exclamation box whose text ends with the full target path, and
// logs one line naming it.
TEST_F(OptionsTest, AFolderThatCannotBeCreatedIsReportedAndLogged)
{
    const QString target = home.file(QStringLiteral("a/b")); // its parent does not exist: one level only
    // The scripted OK answers the one box the failure raises.
    Prompts::answerButton(Prompts::Ok);
    EnsureFolder(target);
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("a"))));
    ASSERT_EQ(Prompts::asked().size(), 1);
    const Prompts::Asked &box = Prompts::asked().first();
    EXPECT_EQ(box.title, QStringLiteral("Error - Cannot create report folder.."));
    EXPECT_EQ(box.style, Prompts::Exclamation | Prompts::OkOnly);
    EXPECT_EQ(
        box.text,
        QStringLiteral("Vellamor Error. Vellamor was not able to create a Reports Folder to save Document Images in. "
                       "\r\n\r\nYou can still perform any search necessary, but you will NOT be able to download "
                       "and view any associated Court Documents (PDF's/TIFF's) until this is corrected.  \r\n\r\n"
                       "Vellamor is attempting to create a sub-folder in the same location as this application. "
                       "The folder name we attempted to create is named: ") +
            target +
            QStringLiteral(" Please contact your System Administator and have them check your security "
                           "privileges for creating and writing to this folder."));
    EXPECT_EQ(home.logLines(), QStringList{QStringLiteral("EnsureFolder: cannot create the folder ") + target});
}

// The file is 4096 bytes from a fixed formula followed by broken entries: a value of control
// bytes, a value with a NUL before its digits, a section header missing its bracket, and a line
// with no key. Every number still reads as invalid and takes its default.
TEST_F(OptionsTest, ACorruptOrBinaryFileGivesDefaults)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 131 + 7) % 256));
    QByteArray tail("\r\n[Searching]\r\nMaxIndexResults=\x01\x02\xff\r\nSearchTimeout=");
    tail.append('\0');
    tail.append("5\r\n[Searching\r\n=x\r\n");
    loadWith(garbage + tail);
    EXPECT_EQ(MaxIndexResults, 500);
    EXPECT_EQ(SearchTimeoutMins, 1);
    EXPECT_EQ(DefaultWaCountyName, QStringLiteral("King"));
    EXPECT_EQ(ReportFolderPath, home.file(QStringLiteral("Reports")));
    // The write-backs land in the file and read back; the rest of it is kept.
    EXPECT_EQ(GetOption(QStringLiteral("Communications"), QStringLiteral("VMServerPort")), QStringLiteral("80"));
    // A run of the garbage up to its first line end is still in the file after the write-backs, so
    // bytes the parser could not use are left in place.
    EXPECT_TRUE(home.read(QStringLiteral("options.ini"))
                    .contains(garbage.mid(14, 100).split('\n').first().split('\r').first()));
}

// A folder named options.ini can be neither read nor written. The loads still succeed with
// defaults, the folder stays, and every logged line begins with CSetting.
TEST_F(OptionsTest, AnUnreadableFileGivesDefaultsAndLoggedErrors)
{
    QDir(home.path()).mkdir(QStringLiteral("options.ini"));
    LoadMainWindowOptions();
    EXPECT_TRUE(LoadOptions());
    EXPECT_EQ(MaxIndexResults, 500);
    EXPECT_EQ(ServerPort, 80);
    EXPECT_FALSE(ShowAlerts);
    EXPECT_EQ(ReportFolderPath, home.file(QStringLiteral("Reports")));
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("options.ini"))).isDir());
    const QStringList log = home.logLines();
    EXPECT_FALSE(log.isEmpty());
    for (const QString &line : log)
        EXPECT_TRUE(line.startsWith(QStringLiteral("CSetting."))) << line.toStdString();
}

// The program path runs through a plain file, so nothing under it can be created. The loads still
// succeed with defaults, the report path is still computed as program/Reports, one report-folder
// error box is raised, and the real temp folder gains no entries.
TEST_F(OptionsTest, AProgramFolderThatCannotBeWrittenGivesDefaultsAndWritesNothingElsewhere)
{
    home.write(QStringLiteral("plainfile"), "x");
    const QString program = home.file(QStringLiteral("plainfile")) + QStringLiteral("/program");
    ProgramFolder::setPath(program);
    Prompts::answerButton(Prompts::Ok);
    LoadMainWindowOptions();
    EXPECT_TRUE(LoadOptions());
    // The real path is restored before the ASSERT below, which would return early and skip a later
    // restore, leaving other tests on the bad folder.
    ProgramFolder::setPath(home.path());
    EXPECT_EQ(ReportFolderPath, program + QStringLiteral("/Reports"));
    EXPECT_EQ(ServerPort, 80);
    EXPECT_EQ(PrintHdrText, kHeaderText);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().title, QStringLiteral("Error - Cannot create report folder.."));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plainfile")});
}

// Values in a readable file are still taken, but nothing is written back. The file bytes stay
// unchanged, and the port default exists only in memory.
TEST_F(OptionsTest, AReadOnlyProgramFolderGivesDefaults)
{
    home.write(QStringLiteral("options.ini"), "[Searching]\r\nDefaultWaCounty=Pierce\r\n");
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root writes anyway; there the unwritable-folder test above stands for this one.
    const bool readOnly = !QFile(home.file(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    // readOnly comes from trying a real write, because a permission change alone does not stop
    // every user from writing.
    if (readOnly) {
        Prompts::answerButton(Prompts::Ok);
        LoadMainWindowOptions();
        EXPECT_TRUE(LoadOptions());
        EXPECT_EQ(DefaultWaCountyName, QStringLiteral("Pierce"));
        EXPECT_EQ(ServerPort, 80);
        EXPECT_EQ(home.read(QStringLiteral("options.ini")), QByteArray("[Searching]\r\nDefaultWaCounty=Pierce\r\n"));
    }
    // Write permission is restored before any skip, so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!readOnly)
        GTEST_SKIP() << "running as root: folder permissions do not stop writes";
}
