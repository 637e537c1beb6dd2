/*
 * These tests cover the login helpers. EncodeAsciiO and DecodeAsciiO write a credential as "O"
 * plus the Windows-1252 code of each character. VersionTag builds the version text;
 * IsAcceptableIniSetting screens settings pushed into the ini file; IsSendableUserName and
 * IsSendablePassword screen request fields. SaveCredentials and LoadRememberedCredentials split
 * remembered credentials between the options file, which keeps RememberPwd and the encoded user
 * name, and SecretStore, which keeps the password. CheckMessages shows private messages in a box
 * or in frmMsg windows. The SecretStore tests run against its in-memory store, and the message
 * tests run under a Prompts script.
 */
#include "app/LoginExchanges.h"
#include "app/frmMsg.h"
#include "core/Globals.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/SecretStore.h"
#include "platform/Waits.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Its Windows-1252 code is 166, as the encoding case below shows.
const QString Sep(Codepage::FieldSeparator);

// The "<missing>" default tells an absent key apart from a key whose value is empty.
QString security(const TempProgramFolder &folder, const QString &key)
{
    return IniFile(folder.file(QStringLiteral("options.ini")))
        .readString(QStringLiteral("Security"), key, QStringLiteral("<missing>"));
}

TEST(CredentialText, EncodesEachCharacterAsOAndItsCode)
{
    struct Case
    {
        QString text;
        QString encoded;
    };
    // For example, "J Doe" encodes as J=74, space=32, D=68, o=111, e=101. The text "O0" encodes
    // its own letters, giving O79O48, and decodes back unchanged.
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("O97O98O99")},
        {QString(), QString()},
        {QStringLiteral("J Doe"), QStringLiteral("O74O32O68O111O101")},
        {QString(QChar(0xE9)) + Sep, QStringLiteral("O233O166")}, // Windows-1252 codes, not Unicode
        {QStringLiteral("O0"), QStringLiteral("O79O48")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeAsciiO(c.text), c.encoded) << c.text.toStdString();
        bool ok = false;
        // Every case must round-trip and report success.
        EXPECT_EQ(DecodeAsciiO(c.encoded, &ok), c.text) << c.encoded.toStdString();
        EXPECT_TRUE(ok);
    }
}

TEST(CredentialText, DecodesTheMissingKeyDefaultAndRefusesWhatIsNotACode)
{
    struct Case
    {
        QString encoded;
        QString decoded;
        bool ok;
    };
    const Case cases[] = {
        {QStringLiteral("0"), QString(), true},               // the default of a missing key
        {QStringLiteral("xyO97"), QStringLiteral("a"), true}, // what stands before the first O is ignored
        {QStringLiteral("O97O"), QString(), false},
        {QStringLiteral("O9x"), QString(), false},
        {QStringLiteral("O300"), QString(), false},
        {QStringLiteral("O0"), QString(), false},
    };
    for (const Case &c : cases) {
        // ok starts opposite to the expected result, so the check below proves that the decoder
        // wrote it.
        bool ok = !c.ok;
        EXPECT_EQ(DecodeAsciiO(c.encoded, &ok), c.decoded) << c.encoded.toStdString();
        EXPECT_EQ(ok, c.ok) << c.encoded.toStdString();
    }
}

TEST(VersionTagText, JoinsMinorAndRevisionWithoutSeparator)
{
    EXPECT_EQ(VersionTag(9, 0, 0), QStringLiteral("AppVer-9.00"));
    // Minor 1 and revision 12 are joined without a separator into "112"; with no arguments the tag
    // matches 9, 0, 0.
    EXPECT_EQ(VersionTag(9, 1, 12), QStringLiteral("AppVer-9.112"));
    EXPECT_EQ(VersionTag(), QStringLiteral("AppVer-9.00"));
}

TEST(PushedSettings, AreRefusedOnlyWhenTheyWouldBreakTheIniFile)
{
    struct Case
    {
        QString section;
        QString key;
        QString value;
        bool accepted;
    };
    // Brackets in a value are accepted, but refusals include a bracket in a section, a bracket,
    // semicolon or equals sign in a key, a line break in a value (it would start a line that reads
    // as another key), a NUL, TAB, DEL or 0x81 in any part, and an empty section or key.
    const Case cases[] = {
        {QStringLiteral("Communications"), QStringLiteral("ShowAlerts"), QStringLiteral("1"), true},
        {QStringLiteral("Searching"), QStringLiteral("ReportFolder"), QStringLiteral("C:\\Reports [old]"), true},
        {QStringLiteral("A"), QStringLiteral("B"), QString(), true},
        {QStringLiteral("Sec[x"), QStringLiteral("K"), QStringLiteral("V"), false},
        {QStringLiteral("Sec]x"), QStringLiteral("K"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QStringLiteral("[K]"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QStringLiteral(";K"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QStringLiteral("K=J"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V\nVMServerIP1=evil"), false},
        {QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V") + QChar(0) + QStringLiteral("x"), false},
        {QStringLiteral("S\tT"), QStringLiteral("K"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QStringLiteral("K\x7f"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V") + QChar(0x81), false},
        {QString(), QStringLiteral("K"), QStringLiteral("V"), false},
        {QStringLiteral("S"), QString(), QStringLiteral("V"), false},
    };
    for (const Case &c : cases) {
        QString why;
        EXPECT_EQ(IsAcceptableIniSetting(c.section, c.key, c.value, &why), c.accepted)
            << c.section.toStdString() << " / " << c.key.toStdString() << " / " << c.value.toStdString();
        // A reason is written exactly when the setting is refused.
        EXPECT_EQ(why.isEmpty(), c.accepted);
    }
}

TEST(CredentialFields, RefuseWhatWouldBreakTheRequestLine)
{
    // Surrounding spaces, an empty field and characters Windows-1252 can hold are all sendable.
    for (const QString &good : {QStringLiteral(" j.doe@example "), QString(), QStringLiteral("~^@ \u00e9\u20ac")}) {
        EXPECT_TRUE(IsSendableUserName(good)) << good.toStdString();
        EXPECT_TRUE(IsSendablePassword(good)) << good.toStdString();
    }
    // The pipe, the field separator, CR, LF and NUL are refused in both fields.
    for (const QString &bad : {QStringLiteral("a|b"), QStringLiteral("a") + Sep, QStringLiteral("a\rb"),
                               QStringLiteral("a\nb"), QStringLiteral("a") + QChar(0)}) {
        EXPECT_FALSE(IsSendableUserName(bad)) << bad.toStdString();
        EXPECT_FALSE(IsSendablePassword(bad)) << bad.toStdString();
    }
}

TEST(CredentialFields, RefuseWhatEveryEntryRefuses)
{
    // A TAB, SOH, ESC or DEL typed or pasted, a C1 code, and characters that Windows-1252 cannot
    // carry (they would go out as "?", a different password from the one typed).
    for (const char16_t c : {u'\t', u'\x01', u'\x1b', u'\x7f', u'\x85', u'\u200b', u'\u2028', u'\u0141'}) {
        const QString text = QStringLiteral("de") + QChar(c) + QStringLiteral("mo");
        EXPECT_FALSE(IsSendableUserName(text)) << int(c);
        EXPECT_FALSE(IsSendablePassword(text)) << int(c);
    }
    // Every printable character Windows-1252 holds goes as typed: a password of all of them, but
    // the two separators and the five undefined bytes (C1 controls).
    QByteArray printable;
    // The bound is inclusive, so 0xFF is part of the password; only the listed bytes are skipped.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte != '|' && byte != 0x7F && byte != 0xA6 && byte != 0x81 && byte != 0x8D && byte != 0x8F &&
            byte != 0x90 && byte != 0x9D)
            printable += char(byte);
    }
    EXPECT_TRUE(IsSendablePassword(Codepage::toUnicode(printable)));
    EXPECT_TRUE(IsSendableUserName(Codepage::toUnicode(printable)));
}

class RememberedCredentialsTest : public ::testing::Test
{
protected:
    // Both set-up and tear-down switch to the in-memory secret store, so each test works against
    // it and not the desktop keyring.
    void SetUp() override { SecretStore::useMemoryStore(); }
    void TearDown() override { SecretStore::useMemoryStore(); }

    TempProgramFolder folder;
};

TEST_F(RememberedCredentialsTest, PasswordGoesToTheKeyringAndOptionsKeepTheirFormat)
{
    // Both values are trimmed: "  abc " is stored as O97O98O99 and " s3cret " comes back as
    // "s3cret".
    ASSERT_TRUE(SaveCredentials(true, QStringLiteral("  abc "), QStringLiteral(" s3cret ")));
    EXPECT_EQ(security(folder, QStringLiteral("RememberPwd")), QStringLiteral("1"));
    EXPECT_EQ(security(folder, QStringLiteral("UserName")), QStringLiteral("O97O98O99"));
    EXPECT_EQ(security(folder, QStringLiteral("UserPwd")), QString());
    // The password appears in the file neither plain nor encoded; UserPwd is left blank.
    EXPECT_FALSE(folder.read(QStringLiteral("options.ini")).contains("s3cret"));
    EXPECT_FALSE(
        folder.read(QStringLiteral("options.ini")).contains(EncodeAsciiO(QStringLiteral("s3cret")).toLatin1()));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // No group or other permission bit may be set on the options file.
    EXPECT_EQ(QFile::permissions(folder.file(QStringLiteral("options.ini"))) & others, QFile::Permissions());

    const RememberedCredentials loaded = LoadRememberedCredentials();
    EXPECT_TRUE(loaded.rememberPassword);
    EXPECT_EQ(loaded.userName, QStringLiteral("abc"));
    EXPECT_EQ(loaded.password, QStringLiteral("s3cret"));

    // Not remembered any more: the keyring forgets it, the user name stays.
    ASSERT_TRUE(SaveCredentials(false, QStringLiteral("abc"), QStringLiteral("s3cret")));
    EXPECT_EQ(security(folder, QStringLiteral("RememberPwd")), QStringLiteral("0"));
    EXPECT_EQ(security(folder, QStringLiteral("UserName")), QStringLiteral("O97O98O99"));
    QString secret;
    // Turning remembering off removes the password stored under "security/UserPwd".
    EXPECT_EQ(SecretStore::read(QStringLiteral("security/UserPwd"), &secret), SecretStore::Status::NotFound);
    const RememberedCredentials again = LoadRememberedCredentials();
    EXPECT_FALSE(again.rememberPassword);
    EXPECT_EQ(again.userName, QStringLiteral("abc"));
    EXPECT_EQ(again.password, QString());
}

TEST_F(RememberedCredentialsTest, APasswordLeftInOptionsIsMovedToTheKeyringAndBlanked)
{
    // UserPwd holds "pw" encoded (p=112, w=119), written under a lower-case section name beside an
    // unrelated section.
    folder.write(QStringLiteral("options.ini"),
                 "[security]\r\nRememberPwd=1\r\nUserName=O97O98O99\r\nUserPwd=O112O119\r\n[Other]\r\nx=1\r\n");
    const RememberedCredentials loaded = LoadRememberedCredentials();
    EXPECT_EQ(loaded.userName, QStringLiteral("abc"));
    EXPECT_EQ(loaded.password, QStringLiteral("pw"));
    EXPECT_EQ(security(folder, QStringLiteral("UserPwd")), QString());
    EXPECT_EQ(security(folder, QStringLiteral("RememberPwd")), QStringLiteral("1"));
    QString secret;
    EXPECT_EQ(SecretStore::read(QStringLiteral("security/UserPwd"), &secret), SecretStore::Status::Ok);
    EXPECT_EQ(secret, QStringLiteral("pw"));
    // The second load finds the password in the keyring, since the options entry is now blank.
    EXPECT_EQ(LoadRememberedCredentials().password, QStringLiteral("pw"));
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Moved the remembered password from options.ini into the desktop keyring.")));
}

TEST_F(RememberedCredentialsTest, WithoutAKeyringOnlyTheUserNameIsRemembered)
{
    // With no keyring available, a password cannot be remembered.
    SecretStore::useMemoryStore(false);
    folder.write(QStringLiteral("options.ini"), "[Security]\r\nRememberPwd=1\r\nUserName=O97\r\nUserPwd=O112O119\r\n");
    EXPECT_FALSE(PasswordCanBeRemembered());
    // The old password is read once more but no longer kept in the clear.
    EXPECT_EQ(LoadRememberedCredentials().password, QStringLiteral("pw"));
    EXPECT_EQ(security(folder, QStringLiteral("UserPwd")), QString());
    EXPECT_EQ(LoadRememberedCredentials().password, QString());

    // Saving with remembering asked for returns false and stores RememberPwd as 0, but the user
    // name is still saved.
    EXPECT_FALSE(SaveCredentials(true, QStringLiteral("abc"), QStringLiteral("pw")));
    EXPECT_EQ(security(folder, QStringLiteral("RememberPwd")), QStringLiteral("0"));
    EXPECT_EQ(security(folder, QStringLiteral("UserName")), QStringLiteral("O97O98O99"));
    EXPECT_EQ(security(folder, QStringLiteral("UserPwd")), QString());
}

TEST_F(RememberedCredentialsTest, UnreadableUserNameIsLeftEmpty)
{
    // "Oxy" cannot be decoded, so the user name comes back empty rather than as partly decoded
    // text.
    folder.write(QStringLiteral("options.ini"), "[Security]\r\nRememberPwd=0\r\nUserName=Oxy\r\n");
    const RememberedCredentials loaded = LoadRememberedCredentials();
    EXPECT_EQ(loaded.userName, QString());
    EXPECT_FALSE(loaded.rememberPassword);
}

class CheckMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override { Prompts::beginScript(); }
    void TearDown() override
    {
        Prompts::endScript();
        // These globals are set by the tests and are cleared so that they do not reach the next
        // one.
        PrivateMessages.clear();
        SystemMessage.clear();
    }
    TempProgramFolder folder;
};

TEST_F(CheckMessagesTest, NoMessagesIsSaidInABox)
{
    for (const QString &none : {QString(), QStringLiteral("No messages found.")}) {
        // The script is begun again on each pass, so asked() holds only this pass's box, and it is
        // answered with Ok.
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Ok);
        // Both an empty text and the server's "No messages found." end up in one box with the same
        // text.
        PrivateMessages = none;
        CheckMessages();
        ASSERT_EQ(Prompts::asked().size(), 1);
        EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - Private Messages"));
        EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("No Messages Found."));
        EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly);
    }
}

TEST_F(CheckMessagesTest, EachUseOpensAWindowWithThePrivateMessagesAsPlainText)
{
    SystemMessage = QStringLiteral("System");
    // The markup must come through as literal text: the window's plain text equals the string,
    // tags included.
    PrivateMessages = QStringLiteral("<b>Your invoice</b> is ready");
    QPointer<frmMsg> first = nullptr;
    for (int i = 0; i < 2; ++i) {
        CheckMessages();
        auto windows = QApplication::topLevelWidgets();
        int open = 0;
        for (QWidget *w : windows) {
            if (auto *msg = qobject_cast<frmMsg *>(w); msg != nullptr && msg->isVisible()) {
                ++open;
                EXPECT_EQ(msg->Text1->toPlainText(), PrivateMessages);
                EXPECT_TRUE(msg->windowFlags() & Qt::WindowStaysOnTopHint);
                EXPECT_EQ(msg->windowTitle(), QStringLiteral("Vellamor - Important Message(s). Please Read .."));
                if (first.isNull())
                    first = msg;
            }
        }
        // Each call adds a visible window, so one is open after the first pass and two after the
        // second.
        EXPECT_EQ(open, i + 1);
    }
    EXPECT_TRUE(Prompts::asked().isEmpty());
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *msg = qobject_cast<frmMsg *>(w))
            msg->Command1_Click();
    }
    // After Command1_Click on each window and a short pump, the first window is expected to have
    // been deleted.
    Waits::pumpFor(5);
    EXPECT_TRUE(first.isNull());
}

} // namespace
