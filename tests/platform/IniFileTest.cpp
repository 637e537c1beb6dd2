/*
 * Checks Codepage round trips and IniFile against files in a temporary program folder. Lookups
 * ignore the case of sections and keys and trim values. Writes change only the line of their key
 * or add lines. A file that does not exist is created on the first write, readable and writable by
 * its owner alone.
 */
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

TEST(Codepage, RoundTripsWindows1252)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Every byte value decodes and encodes back to itself.
    EXPECT_EQ(Codepage::fromUnicode(Codepage::toUnicode(all)), all);
    EXPECT_EQ(Codepage::fromUnicode(QStringLiteral("A\u00a6\u20ac")), QByteArray("A\xa6\x80"));
    EXPECT_EQ(Codepage::toUnicode(QByteArray("\x93x\x94")), QStringLiteral("\u201cx\u201d"));
    // A character with no Windows-1252 byte becomes "?".
    EXPECT_EQ(Codepage::fromUnicode(QStringLiteral("\u4e2d")), QByteArray("?"));
}

TEST(IniFile, ReadsWithoutCaseAndTrimmed)
{
    TempProgramFolder home;
    // CRLF lines, a comment line and a value padded with spaces, as on disk.
    home.write(QStringLiteral("options.ini"), "; comment\r\n[Searching]\r\nDefaultWaCounty =  King  \r\n[security]\r\nUserName=ann\r\n");
    IniFile ini(home.file(QStringLiteral("options.ini")));
    // Section and key match in any case, and the padding around "King" is trimmed.
    EXPECT_EQ(ini.readString(QStringLiteral("searching"), QStringLiteral("defaultwacounty"), QStringLiteral("x")), QStringLiteral("King"));
    EXPECT_EQ(ini.readString(QStringLiteral("Security"), QStringLiteral("USERNAME"), QStringLiteral("x")), QStringLiteral("ann"));
    EXPECT_EQ(ini.readString(QStringLiteral("Security"), QStringLiteral("Missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    // A missing section gives the default as well, and contains reports false.
    EXPECT_EQ(ini.readString(QStringLiteral("Nope"), QStringLiteral("UserName"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_FALSE(ini.contains(QStringLiteral("Nope"), QStringLiteral("UserName")));
}

TEST(IniFile, WritesKeepEveryOtherLine)
{
    TempProgramFolder home;
    home.write(QStringLiteral("a.ini"), "; keep me\r\n[One]\r\nA=1\r\nodd line\r\n\r\n[Two]\r\nB=2\r\n");
    IniFile ini(home.file(QStringLiteral("a.ini")));
    // The existing "A=1" line is rewritten in place and takes the key as written in the call,
    // giving "a=9".
    ASSERT_TRUE(ini.writeString(QStringLiteral("one"), QStringLiteral("a"), QStringLiteral("9")));
    // A new key goes after the section's last line that is not blank, here "odd line", ahead of
    // the blank line.
    ASSERT_TRUE(ini.writeString(QStringLiteral("One"), QStringLiteral("C"), QStringLiteral("3")));
    // A section not in the file is added at its end.
    ASSERT_TRUE(ini.writeString(QStringLiteral("Three"), QStringLiteral("D"), QStringLiteral("4")));
    EXPECT_EQ(home.read(QStringLiteral("a.ini")),
              QByteArray("; keep me\r\n[One]\r\na=9\r\nodd line\r\nC=3\r\n\r\n[Two]\r\nB=2\r\n[Three]\r\nD=4\r\n"));
}

TEST(IniFile, MissingFileIsCreatedOnWriteOwnerOnly)
{
    TempProgramFolder home;
    IniFile ini(home.file(QStringLiteral("new.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")), QStringLiteral("d"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
    EXPECT_EQ(home.read(QStringLiteral("new.ini")), QByteArray("[S]\r\nK=v\r\n"));
    // All read and write bits for group and others must be clear.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile(home.file(QStringLiteral("new.ini"))).permissions() & others);
}
