/*
 * Tests CSetting's binding of a name to an .ini file in the program folder, using a fresh
 * TempProgramFolder for each test. They cover reads that ignore letter case, trim values, cut at
 * NUL and are capped in length, and writes that edit the file in place. They also check refused
 * writes, read and write errors with their log lines, and the GetOption and SaveOption helpers
 * that reach options.ini through OptionsSettings.
 */
#include "core/CSetting.h"
#include "core/Options.h"
#include "platform/ProgramFolder.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// The name is trimmed, and ".ini" is added only when it has no extension. Any spelling of
// options.ini maps to the lower-case file, another extension keeps its spelling, and folder parts
// are dropped. The second Init argument comes back as saveMode.
TEST(CSetting, InitBindsANameInTheProgramFolder)
{
    TempProgramFolder home;
    struct Case
    {
        const char *name;
        const char *file;
    };
    const Case cases[] = {
        {"templates", "templates.ini"}, {"  options.ini  ", "options.ini"},
        {"Options.INI", "options.ini"}, // no second extension; options.ini in any case is one file
        {"Options", "options.ini"},     {"Extra.Ini", "Extra.Ini"},
        {"..\\..\\evil", "evil.ini"}, // never outside the program folder
        {"../../evil", "evil.ini"},
    };
    for (const Case &c : cases) {
        CSetting s;
        s.Init(QString::fromLatin1(c.name), 1);
        EXPECT_EQ(s.filePath(), home.file(QString::fromLatin1(c.file))) << c.name;
        EXPECT_EQ(s.saveMode(), 1);
        EXPECT_EQ(s.name(), QString::fromLatin1(c.name).trimmed());
    }
    CSetting unnamed;
    // Init with no name still binds some .ini file directly inside the program folder.
    unnamed.Init();
    EXPECT_TRUE(unnamed.filePath().endsWith(QStringLiteral(".ini")));
    EXPECT_EQ(QFileInfo(unnamed.filePath()).absolutePath(), home.path());
}

// A CSetting that was never bound reads Options.ini in whatever letter case it has on disk and
// reports its name as "Options". Each case runs in its own folder so that only one spelling exists
// at a time.
TEST(CSetting, AnUnboundObjectReadsOptionsIniWhateverItsLetterCase)
{
    for (const char *onDisk : {"Options.ini", "options.ini", "OPTIONS.INI"}) {
        TempProgramFolder home;
        home.write(QString::fromLatin1(onDisk), "[Searching]\r\nDefaultWaCounty=Pierce\r\n");
        CSetting s;
        EXPECT_EQ(s.GetSettingStr(QStringLiteral("Searching"), QStringLiteral("DefaultWaCounty"), QStringLiteral("0")),
                  QStringLiteral("Pierce"))
            << onDisk;
        EXPECT_EQ(s.name(), QStringLiteral("Options"));
        // GetOption reaches the same file, and writes land in it instead of a second one.
        EXPECT_EQ(GetOption(QStringLiteral("searching"), QStringLiteral("defaultwacounty")), QStringLiteral("Pierce"));
        SaveOption(QStringLiteral("Searching"), QStringLiteral("EnableMRU"), QStringLiteral("1"));
        // A single entry with the on-disk spelling shows that SaveOption wrote into the existing
        // file rather than creating a lower-case twin.
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(onDisk)});
    }
}

// Section and key match without regard to case. For example, "  King  " reads back as "King", and
// the 9000-character value is cut to 8191 characters. A missing key or section gives the default,
// itself trimmed, and successful reads leave error code 0.
TEST(CSetting, ReadsTrimmedWithoutCaseCutAtNulAndCapped)
{
    TempProgramFolder home;
    const QByteArray longValue(9000, 'v');
    home.write(QStringLiteral("options.ini"),
               "[Searching]\r\nDefaultWaCounty=  King  \r\nLong=" + longValue + "\r\n[security]\r\nUserName=ann\r\n");
    CSetting s;
    s.Init(QStringLiteral("options.ini"));
    const QString d = QStringLiteral("dflt");
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("searching"), QStringLiteral("DEFAULTWACOUNTY"), d),
              QStringLiteral("King"));
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("Searching"), QStringLiteral("DefaultWaCounty"), d),
              QStringLiteral("King"));
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("Searching"), QStringLiteral("Long"), d), QString(8191, QLatin1Char('v')));
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("Security"), QStringLiteral("username"), d), QStringLiteral("ann"));
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("Security"), QStringLiteral("Missing"), d), d);
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("Nowhere"), QStringLiteral("UserName"), QStringLiteral("  pad  ")),
              QStringLiteral("pad"));
    EXPECT_EQ(s.lastError().code, 0u);

    // A value written with blanks around it reads back without them.
    ASSERT_TRUE(s.SaveSettingStr(QStringLiteral("General"), QStringLiteral("RNHeader"), QStringLiteral("  King  ")));
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("General"), QStringLiteral("RNHeader"), d), QStringLiteral("King"));
}

// The explicit length of 16 keeps the NUL and the bytes after it in the array. The value " ab
// \0cd" is cut at the NUL to " ab ", then trimmed to "ab".
TEST(CSetting, NulInAValueCutsIt)
{
    TempProgramFolder home;
    home.write(QStringLiteral("options.ini"), QByteArray("[S]\r\nK= ab \0cd\r\n", 16));
    EXPECT_EQ(GetOption(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("ab"));
}

// A missing file or key yields "0". Reads never create the file or change a byte of an existing
// one, comments included.
TEST(CSetting, GetOptionGivesZeroAndWritesNothing)
{
    TempProgramFolder home;
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("EnableMRU")), QStringLiteral("0"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("options.ini")))); // no file made by a read

    const QByteArray before = "; mine\r\n[Searching]\r\nEnableMRU=1\r\n";
    home.write(QStringLiteral("options.ini"), before);
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("Missing")), QStringLiteral("0"));
    EXPECT_EQ(GetOption(QStringLiteral("SEARCHING"), QStringLiteral("enablemru")), QStringLiteral("1"));
    EXPECT_EQ(home.read(QStringLiteral("options.ini")), before);
}

// A missing file and section are created with CRLF lines. An existing key is replaced in place
// with the spelling passed in ("vmserverport"). A new key goes after its section's last entry,
// before the blank line, and a new section is appended at the end. Comments and odd lines survive.
TEST(CSetting, WritesCreateFileAndSectionAndKeepEveryOtherLine)
{
    TempProgramFolder home;
    EXPECT_TRUE(SaveOption(QStringLiteral("Communications"), QStringLiteral("VMServerPort"), QStringLiteral("85")));
    EXPECT_EQ(home.read(QStringLiteral("options.ini")), QByteArray("[Communications]\r\nVMServerPort=85\r\n"));

    home.write(
        QStringLiteral("options.ini"),
        "; comment\r\n[Communications]\r\nVMServerIP1=10.0.0.1\r\nodd line\r\nVMServerPort=80\r\n\r\n[General]\r\n"
        "RNHeader=Acme\r\n");
    SaveOption(QStringLiteral("communications"), QStringLiteral("vmserverport"), QStringLiteral("85"));
    SaveOption(QStringLiteral("Communications"), QStringLiteral("ShowAlerts"), QStringLiteral("0"));
    SaveOption(QStringLiteral("Searching"), QStringLiteral("EnableMRU"), QStringLiteral("1"));
    EXPECT_EQ(home.read(QStringLiteral("options.ini")),
              QByteArray("; comment\r\n[Communications]\r\nVMServerIP1=10.0.0.1\r\nodd line\r\nvmserverport=85\r\n"
                         "ShowAlerts=0\r\n\r\n[General]\r\nRNHeader=Acme\r\n[Searching]\r\nEnableMRU=1\r\n"));
}

// Each write is refused, with no change to the file: a CR/LF in the value, "=" in the key, "]" in
// the section, and an empty section. Each sets lastError to WriteError with this source and
// description.
TEST(CSetting, AValueThatWouldBreakItsLineIsRefusedAndTheFileKept)
{
    TempProgramFolder home;
    const QByteArray before = "[General]\r\nRNHeader=Acme\r\n";
    home.write(QStringLiteral("options.ini"), before);
    CSetting s;
    s.Init(QStringLiteral("options"));
    EXPECT_FALSE(s.SaveSettingStr(QStringLiteral("General"), QStringLiteral("RNHeader"),
                                  QStringLiteral("x\r\n[Communications]\r\nVMServerIP1=evil")));
    EXPECT_FALSE(s.SaveSettingStr(QStringLiteral("General"), QStringLiteral("A=B"), QStringLiteral("1")));
    EXPECT_FALSE(s.SaveSettingStr(QStringLiteral("Gen]eral"), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_FALSE(s.SaveSettingStr(QString(), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(s.lastError().code, CSetting::WriteError);
    EXPECT_EQ(s.lastError().source, QStringLiteral("CSetting.SaveSettingStr"));
    EXPECT_TRUE(s.lastError().description.startsWith(QStringLiteral("Error writing Setting (")));
    EXPECT_EQ(home.read(QStringLiteral("options.ini")), before);
}

// A folder at the file's path makes the read fall back to its default with ReadError and makes the
// write return false. Each failure adds one log line that starts with the source and the
// description.
TEST(CSetting, AnUnreadableFileGivesTheDefaultAndALoggedError)
{
    TempProgramFolder home;
    QDir(home.path()).mkdir(QStringLiteral("options.ini")); // a folder where the file should be
    CSetting s;
    s.Init(QStringLiteral("options.ini"));
    EXPECT_EQ(s.GetSettingStr(QStringLiteral("Searching"), QStringLiteral("EnableMRU"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(s.lastError().code, CSetting::ReadError);
    EXPECT_FALSE(s.SaveSettingStr(QStringLiteral("Searching"), QStringLiteral("EnableMRU"), QStringLiteral("1")));
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("options.ini"))).isDir());
    const QStringList log = home.logLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("CSetting.GetSettingStr: Error reading Setting (80040203, ")));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("CSetting.SaveSettingStr: Error writing Setting (80040202, ")));
}

TEST(CSetting, AFolderThatCannotBeWrittenKeepsTheDefaultsAndWritesNothingElsewhere)
{
    TempProgramFolder home;
    home.write(QStringLiteral("plainfile"), "x");
    // A path below a plain file can never become a folder, so options.ini cannot be written there.
    ProgramFolder::setPath(home.file(QStringLiteral("plainfile")) + QStringLiteral("/program"));
    EXPECT_TRUE(SaveOption(QStringLiteral("Searching"), QStringLiteral("EnableMRU"), QStringLiteral("1")));
    // SaveOption still returns true here. The failure shows only in OptionsSettings.lastError, and
    // the next read gives the default "0".
    EXPECT_EQ(OptionsSettings.lastError().code, CSetting::WriteError);
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("EnableMRU")), QStringLiteral("0"));
    // The path is restored before listing, so the check and the folder's cleanup see the real home
    // folder.
    ProgramFolder::setPath(home.path());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plainfile")});
}
