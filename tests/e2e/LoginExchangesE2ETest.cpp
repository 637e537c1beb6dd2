// The login-time exchanges against the test server: the exact request frames, the replies and
// what they leave behind (globals, options.ini, the log).

#include "app/LoginExchanges.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/SecretStore.h"
#include "platform/Waits.h"
#include "support/LoginServerFixture.h"
#include "support/LoginSessionReset.h"
#include "support/LoopbackServer.h"
#include "support/TempProgramFolder.h"
#include "testserver/LoginScripts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The field separator of the request frames. It ends each rule prefix below so a rule matches a
// command followed by its fields, and it brackets the password when AppInfo.txt is searched for
// it.
const QString Sep(Codepage::FieldSeparator);

// Limits in these tests: connect 7 s → 0.35 s, 14 s → 0.7 s, 12 s → 0.6 s, 10 s → 0.5 s, 60 s → 3 s.
constexpr double kScale = 0.05;

// A reply rule limited to one use. In a loop, each case's scripted reply is then taken by that
// case's own request and is not left to answer the next one.
ScriptRule once(const QString &prefix, const QStringList &lines)
{
    ScriptRule rule = LoginScripts::replyRule(prefix, lines);
    rule.uses = 1;
    return rule;
}

// A one-use rule that sends nothing back, so the client runs into its scaled time limit. The tests
// below expect that as LoginTimedOut, an empty message or an unchanged flag.
ScriptRule silentOnce(const QString &prefix)
{
    ScriptRule rule = once(prefix, {});
    rule.reply.silent = true;
    return rule;
}

class LoginExchangesE2ETest : public LoginServerFixture
{
protected:
    // Switches secrets to the in-memory store before the server starts, then scales every
    // connection time limit by kScale. ASSERT_FALSE(HasFatalFailure()) is needed because a failed
    // ASSERT inside startServer only returns from that helper. Without it, SetUp would go on to
    // script a server that never started. The base rules know one account, demo with password pw,
    // and the scripted replies of each test are added on top of them.
    void SetUp() override
    {
        SecretStore::useMemoryStore();
        startServer(kScale);
        ASSERT_FALSE(HasFatalFailure());
        LoginScripts::LoginWorld world;
        world.accounts = {{QStringLiteral("demo"), QStringLiteral("pw"), {}}};
        (*server)->script().add(LoginScripts::rules(world));
    }

    // As with any gtest ASSERT in a void helper, a failure here returns only from this helper. The
    // wait for the server to count exactly one connection keeps a request from racing the accept.
    void connectClient()
    {
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
    }

    // The log from the line that starts with first on.
    QStringList logFrom(const QString &first) const
    {
        // lastIndexOf needs the whole line to match. Taking the last match skips earlier runs of
        // the same exchange within one test. A missing start line gives an empty list, so the
        // comparison fails plainly instead of matching part of the log.
        const QStringList lines = folder.logLines();
        const qsizetype at = lines.lastIndexOf(first);
        return at < 0 ? QStringList() : lines.mid(at);
    }

    QString option(const QString &section, const QString &key) const
    {
        // Re-reads options.ini on every call so it sees what the client wrote last. The
        // "<missing>" default tells an absent key apart from an empty value.
        return IniFile(folder.file(QStringLiteral("options.ini")))
            .readString(section, key, QStringLiteral("<missing>"));
    }

    // Nothing of the last reply is left for the next reader.
    bool bufferStaysEmpty()
    {
        // Pumps events for a while so late bytes of the reply can land before ReceiveBuffer is
        // checked.
        Waits::pumpFor(50);
        return ReceiveBuffer.isEmpty();
    }
};

// The LOGON frame carries the user name and password trimmed of spaces, while the log line
// replaces the password with asterisks. In the AppInfo.txt check, the password is looked for only
// as a whole separated field.
TEST_F(LoginExchangesE2ETest, LogonSendsTrimmedCredentialsAndLogsWithoutThePassword)
{
    connectClient();
    QStringList statuses;
    const int result = Login(QStringLiteral("  demo "), QStringLiteral(" pw  "), VersionTag(),
                             [&statuses](const QString &text) { statuses << text; });
    EXPECT_EQ(result, LoginSucceeded);
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("LOGON¦demo¦pw¦AppVer-9.00¦")});
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Logging On ..")});
    EXPECT_EQ(CurrentUserName, QStringLiteral("demo"));
    EXPECT_EQ(CurrentPassword, QStringLiteral("pw"));
    EXPECT_TRUE(LoggedIn);
    EXPECT_FALSE(LoginInProgress);
    EXPECT_EQ(LoggedInUserName, QStringLiteral("demo"));
    // The login time is stamped on the Timer() clock, so it must lie between zero and the time
    // read just after the call.
    EXPECT_GT(SessionLoginTime, 0.0);
    EXPECT_LE(SessionLoginTime, Timer());

    EXPECT_EQ(logFrom(QStringLiteral("******** Client Login: Started ********")),
              (QStringList{QStringLiteral("******** Client Login: Started ********"),
                           QStringLiteral("SendReq: LOGON¦demo¦********¦AppVer-9.00¦"),
                           QStringLiteral("Sent login request to Vellamor. Result: 0"),
                           QStringLiteral("read response reply: 0"), QStringLiteral("Login Successful")}));
    // AppInfo.txt holds codepage bytes, so the separated password is encoded the same way before
    // the search.
    EXPECT_FALSE(
        folder.read(QStringLiteral("AppInfo.txt")).contains(Codepage::fromUnicode(Sep + QStringLiteral("pw") + Sep)));
}

TEST_F(LoginExchangesE2ETest, LogonReplyDecidesTheResult)
{
    struct Case
    {
        QStringList reply;
        int result;
    };
    // Refusal needs an exact-case match: a line that starts with upper-case ERROR anywhere in the
    // reply, or the invalid-credentials line word for word. Near misses, namely lower-case
    // "error", the same text with a trailing full stop, or an end line spelt "EOFX", all end in
    // LoginSucceeded.
    const Case cases[] = {
        {{QStringLiteral("EOF~")}, LoginSucceeded},
        {{QStringLiteral("ERROR - account locked"), QStringLiteral("EOF~")}, LoginRefused},
        {{QStringLiteral("Invalid User Name and/or PW"), QStringLiteral("EOF~")}, LoginRefused},
        {{QStringLiteral("Welcome"), QStringLiteral("ERROR"), QStringLiteral("More"), QStringLiteral("EOF~")},
         LoginRefused},
        {{QStringLiteral("error - lower case is no refusal"), QStringLiteral("EOF~")}, LoginSucceeded},
        {{QStringLiteral("Invalid User Name and/or PW."), QStringLiteral("EOF~")}, LoginSucceeded},
        {{QStringLiteral("Welcome"), QStringLiteral("EOFX")}, LoginSucceeded},
    };
    connectClient();
    for (const Case &c : cases) {
        (*server)->script().add(once(QStringLiteral("LOGON") + Sep, c.reply));
        // LoggedIn is preset to the opposite of the expected result, so the check below proves
        // Login wrote the flag and did not just leave it.
        LoggedIn = c.result != LoginSucceeded;
        // The streamed text names the failing case by its reply lines joined with '|'.
        EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("pw"), VersionTag()), c.result)
            << c.reply.join('|').toStdString();
        EXPECT_EQ(LoggedIn, c.result == LoginSucceeded);
        EXPECT_FALSE(LoginInProgress);
        EXPECT_TRUE(bufferStaysEmpty());
    }
    // Both refusal kinds leave their own log line. Only the word-for-word invalid line gets the
    // invalid-credentials message.
    const QStringList lines = folder.logLines();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Got an Error in Login! The Result Code was: Invalid User Name or Password.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Login Failed Due to Invalid User Name and/or Password!")));
}

TEST_F(LoginExchangesE2ETest, LogonFailuresGiveTheirCodes)
{
    // Not connected: nothing is sent.
    LoggedIn = true;
    // No connectClient has run yet, so nothing can be sent. LoggedIn was preset to true to show
    // that even this path clears it.
    EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("pw"), VersionTag()), LoginNotSent);
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(LoginInProgress);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Cannot Contact Server to Login.")));

    // No reply in time.
    connectClient();
    (*server)->script().add(silentOnce(QStringLiteral("LOGON") + Sep));
    // With kScale the login wait is short, so finishing in under 3 seconds shows that the scaled
    // limit applied.
    const double start = Timer();
    EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("pw"), VersionTag()), LoginTimedOut);
    EXPECT_LT(Timer() - start, 3.0);
    // A timed-out read is logged with reply code 1, where a read that got its end line logs 0.
    EXPECT_EQ(logFrom(QStringLiteral("read response reply: 1")),
              (QStringList{QStringLiteral("read response reply: 1"),
                           QStringLiteral("Server Timeout - No Response From Server!")}));

    // The connection dropped while waiting.
    ScriptRule drop = once(QStringLiteral("LOGON") + Sep, {QStringLiteral("EOF~")});
    // With dropAfterBytes at 0, the server closes the connection before any byte of the reply. A
    // drop gives the same LoginTimedOut code as silence.
    drop.reply.dropAfterBytes = 0;
    (*server)->script().add(drop);
    EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("pw"), VersionTag()), LoginTimedOut);
    EXPECT_FALSE(LoggedIn);
}

TEST_F(LoginExchangesE2ETest, FaultInsideLoginIsCaught)
{
    connectClient();
    // Preset to true so the check below shows the fault path clears it.
    LoginInProgress = true;
    const int result = Login(QStringLiteral("demo"), QStringLiteral("pw"), VersionTag(),
                             [](const QString &) { throw std::runtime_error("status line gone"); });
    EXPECT_EQ(result, LoginFault);
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(LoginInProgress);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Error in Login! The Result Code was: Login Failure.")));
    // The throwing status callback runs before the frame is sent. The fault therefore leaves the
    // server with nothing received.
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
}

TEST_F(LoginExchangesE2ETest, CredentialsThatWouldBreakTheLineAreNotSent)
{
    connectClient();
    // A '|' in the password stops LOGON outright. A separator in the user name stops the
    // private-message request, which returns NoMessagesFound.
    EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("p|w"), VersionTag()), LoginNotSent);
    EXPECT_EQ(GetPrivateMessage(QStringLiteral("de") + Sep + QStringLiteral("mo"), QStringLiteral("pw"), VersionTag()),
              NoMessagesFound);
    // The password of the private-message request is held to the same rule: what would break
    // the line, and what would go out as another text than the one typed.
    const QString notBuilt = QStringLiteral(
        "Private message request not built: the user name or password holds a character that cannot be sent.");
    // For each character, PrivateMessages is set to "stale" first, to show that a refused request
    // clears it. The last log line must be the refusal, proving nothing else was logged after it.
    for (const QChar c : {QChar(u'|'), QChar(0x00A6), QChar(u'\r'), QChar(0x0141), QChar(u'\t'), QChar(0x200B),
                          QChar(0x2028), QChar(0x1B), QChar(0x7F)}) {
        const QString password = QStringLiteral("p") + c + QStringLiteral("w");
        // The code point appears in the failure output, which tells the loop's cases apart.
        SCOPED_TRACE(c.unicode());
        PrivateMessages = QStringLiteral("stale");
        EXPECT_EQ(GetPrivateMessage(QStringLiteral("demo"), password, VersionTag()), NoMessagesFound);
        EXPECT_EQ(PrivateMessages, QString());
        EXPECT_EQ(folder.logLines().constLast(), notBuilt);
    }
    // After a short pump, the server must still have received nothing from any of the refused
    // calls, the LOGON with "p|w" included.
    Waits::pumpFor(50);
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
}

// An error reply to the private-message request used to leave its end line behind, and the
// login read it as its own answer: a wrong password logged in.
TEST_F(LoginExchangesE2ETest, NoStaleEndLineIsTakenForTheLoginAnswer)
{
    connectClient();
    (*server)->script().add(
        once(QStringLiteral("GET_PRIV_MSG") + Sep, {QStringLiteral("ERROR - no mailbox"), QStringLiteral("EOF~")}));
    // The error reply is consumed whole, end line included, and clears PrivateMessages.
    EXPECT_EQ(GetPrivateMessage(QStringLiteral("demo"), QStringLiteral("wrong"), VersionTag()), NoMessagesFound);
    EXPECT_EQ(PrivateMessages, QString());
    // The base rules know demo only with password pw, so the correct outcome here is a refusal.
    // Success would mean the leftover end line had been read as the answer.
    EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("wrong"), VersionTag()), LoginRefused);

    // A frame that arrives unasked before the request is not taken for its answer either.
    Reply unasked;
    // An end line pushed with no request before it. The wait makes sure it already sits in
    // ReceiveBuffer when Login starts.
    unasked.lines = {QStringLiteral("EOF~")};
    (*server)->push(unasked);
    ASSERT_TRUE(Waits::waitUntil([] { return !ReceiveBuffer.isEmpty(); }, 2000));
    EXPECT_EQ(Login(QStringLiteral("demo"), QStringLiteral("wrong"), VersionTag()), LoginRefused);
    // One GET_PRIV_MSG and two LOGON frames. The pushed reply is sent by the server, so it does
    // not count among the frames received.
    EXPECT_EQ((*server)->receivedFrames().size(), 3);
}

TEST_F(LoginExchangesE2ETest, PrivateMessagesGoAsTheBoxesHoldThemAndAreJoined)
{
    connectClient();
    QStringList statuses;
    (*server)->script().add(
        once(QStringLiteral("GET_PRIV_MSG") + Sep,
             {QStringLiteral(" Your invoice is ready. "), QStringLiteral("Call us."), QStringLiteral("EOF~")}));
    // Unlike LOGON, this frame keeps the user name and password as typed, spaces included. The
    // reply lines are trimmed and joined with nothing between them: " Your invoice is ready. "
    // plus "Call us." gives "Your invoice is ready.Call us.".
    const QString result = GetPrivateMessage(QStringLiteral(" demo "), QStringLiteral("pw "), VersionTag(),
                                             [&statuses](const QString &text) { statuses << text; });
    EXPECT_EQ(result, QStringLiteral("Your invoice is ready.Call us."));
    EXPECT_EQ(PrivateMessages, result);
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("GET_PRIV_MSG¦ demo ¦pw ¦AppVer-9.00¦")});
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Please Wait. Retrieving Important Private Message(s) ..")});
    const QString read = QStringLiteral("Read private message broadcast from VM Server. Reply was: 0");
    // The read line is logged once for each of the three reply lines, the end line included.
    EXPECT_EQ(logFrom(QStringLiteral("******** Retrieving Private Messages ********")),
              (QStringList{QStringLiteral("******** Retrieving Private Messages ********"),
                           QStringLiteral("SendReq: GET_PRIV_MSG¦ demo ¦********¦AppVer-9.00¦"),
                           QStringLiteral("Sent Private Message request and result was: 0"), read, read, read}));
}

TEST_F(LoginExchangesE2ETest, PrivateMessageRepliesThatMeanNone)
{
    struct Case
    {
        QStringList reply; // empty: no reply at all
        QString result;
        QString privateMessages;
    };
    // The explicit no-messages reply returns an empty string but stores NoMessagesFound in
    // PrivateMessages. An error text in the first line, an upper-case ERROR line, or silence
    // returns NoMessagesFound and clears PrivateMessages.
    const Case cases[] = {
        {{QStringLiteral("No messages found."), QStringLiteral("EOF~")}, QString(), NoMessagesFound},
        {{QStringLiteral("Mailbox error, try later"), QStringLiteral("More text"), QStringLiteral("EOF~")},
         NoMessagesFound,
         QString()},
        {{QStringLiteral("Hello"), QStringLiteral("ERROR"), QStringLiteral("EOF~")}, NoMessagesFound, QString()},
        {{}, NoMessagesFound, QString()},
    };
    connectClient();
    for (const Case &c : cases) {
        (*server)->script().add(c.reply.isEmpty() ? silentOnce(QStringLiteral("GET_PRIV_MSG") + Sep)
                                                  : once(QStringLiteral("GET_PRIV_MSG") + Sep, c.reply));
        PrivateMessages = QStringLiteral("stale");
        // Set only around the call and cleared right after, so later cases and tests see it false.
        QuickReplyWait = true;
        EXPECT_EQ(GetPrivateMessage(QStringLiteral("demo"), QStringLiteral("pw"), VersionTag()), c.result);
        QuickReplyWait = false;
        EXPECT_EQ(PrivateMessages, c.privateMessages);
        EXPECT_TRUE(bufferStaysEmpty());
    }
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("No Response From Server during system message retrieval! Skipping.")));
}

TEST_F(LoginExchangesE2ETest, SettingsAreWrittenOnlyWhenCommittedAndOnlyWhenSafe)
{
    connectClient();
    (*server)->script().add(
        once(QStringLiteral("GETINIVAL") + Sep,
             {QStringLiteral("Communications=ShowAlerts=1"), QStringLiteral("EOS~"), QStringLiteral("A=B=C=D"),
              QStringLiteral("EOS~"), QStringLiteral("AA=BB"), QStringLiteral("EOS~"), QStringLiteral("abcd"),
              QStringLiteral("EOS~"), QStringLiteral("Sec[x]=K=V"), QStringLiteral("EOS~"),
              QStringLiteral("S=K=V") + QChar(1) + QStringLiteral("x"), QStringLiteral("EOS~"),
              QStringLiteral("S=;K=V"), QStringLiteral("EOS~"), QStringLiteral(" Searching = MaxIndexResults = 250 "),
              QStringLiteral("EOS~ "), QStringLiteral("X=Y=Z"), QStringLiteral("EOF~")}));
    QStringList statuses;
    ReadingSystemParams = false;
    EXPECT_TRUE(GetIniVal([&statuses](const QString &text) { statuses << text; }));
    EXPECT_FALSE(ReadingSystemParams);
    EXPECT_EQ(statuses,
              QStringList{QStringLiteral("Please Wait.. Retrieving Important System Update(s) From Server ..")});
    // GETINIVAL goes out with no fields after its separator.
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("GETINIVAL¦")});

    EXPECT_EQ(option(QStringLiteral("Communications"), QStringLiteral("ShowAlerts")), QStringLiteral("1"));
    EXPECT_EQ(option(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("C"));
    EXPECT_EQ(option(QStringLiteral("Searching"), QStringLiteral("MaxIndexResults")), QStringLiteral("250"));
    EXPECT_EQ(option(QStringLiteral("X"), QStringLiteral("Y")), QStringLiteral("<missing>"));
    EXPECT_EQ(option(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("<missing>"));
    EXPECT_EQ(option(QStringLiteral("S"), QStringLiteral(";K")), QStringLiteral("<missing>"));
    const QByteArray ini = folder.read(QStringLiteral("options.ini"));
    EXPECT_FALSE(ini.contains("Sec[x")) << ini.constData();
    EXPECT_FALSE(ini.contains("abcd"));
    // options.ini must grant no read or write permission to group or others.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(folder.file(QStringLiteral("options.ini"))) & others, QFile::Permissions());

    const QStringList log = folder.logLines();
    // Each refusal is logged with the line as received and the reason. The control character is
    // shown in angle-bracketed hex.
    for (const QString &refusal :
         {QStringLiteral(
              "Refused a settings line from VM Server: AA=BB (it does not name a section, a key and a value)"),
          QStringLiteral("Refused a settings line from VM Server: Sec[x]=K=V (a bracket in the section)"),
          QStringLiteral("Refused a settings line from VM Server: S=K=V<01>x (a control character)"),
          QStringLiteral("Refused a settings line from VM Server: S=;K=V (a key that would not read back as a key)")})
        EXPECT_TRUE(log.contains(refusal)) << refusal.toStdString();
    // Only the first four lines are compared, because the refusal lines follow the read lines in
    // the log.
    const QStringList head = logFrom(QStringLiteral("******** Retrieving System Parameter Updates ********")).mid(0, 4);
    EXPECT_EQ(head, (QStringList{QStringLiteral("******** Retrieving System Parameter Updates ********"),
                                 QStringLiteral("SendReq: GETINIVAL¦"),
                                 QStringLiteral("Sent GetIniVal request and result was: 0"),
                                 QStringLiteral("Read INI file change request from VM Server. Reply was: 0")}));
}

TEST_F(LoginExchangesE2ETest, HeldSettingOfAnEarlierPushIsNotCommittedAgain)
{
    connectClient();
    PendingIniSetting = QStringLiteral("Communications=VMServerIP1=10.9.9.9");
    (*server)->script().add(once(QStringLiteral("GETINIVAL") + Sep, {QStringLiteral("EOS~"), QStringLiteral("EOF~")}));
    EXPECT_TRUE(GetIniVal());
    EXPECT_EQ(option(QStringLiteral("Communications"), QStringLiteral("VMServerIP1")), QStringLiteral("127.0.0.1"));

    // A push cut off midway keeps what it committed and reports the failure.
    ScriptRule cut = once(QStringLiteral("GETINIVAL") + Sep,
                          {QStringLiteral("A=B=C"), QStringLiteral("EOS~"), QStringLiteral("EOF~")});
    // The connection drops after as many bytes as that string holds. The first setting and its
    // EOS~ arrive, and the EOF~ does not.
    cut.reply.dropAfterBytes = QByteArray("|A=B=C||EOS~|").size();
    (*server)->script().add(cut);
    ReadingSystemParams = true;
    // The cut push returns false, but A/B = C was committed before the drop and stays in
    // options.ini.
    EXPECT_FALSE(GetIniVal());
    EXPECT_EQ(option(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("C"));
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Server Timeout - No Response From Server during GetINIval retrieval!!")));
}

TEST_F(LoginExchangesE2ETest, SystemMessageLinesAreTrimmedAndJoined)
{
    connectClient();
    (*server)->script().add(
        once(QStringLiteral("GETMSG") + Sep, {QStringLiteral("  Maintenance tonight. "),
                                              QStringLiteral("Searches pause at 10 PM."), QStringLiteral("EOF~")}));
    // Lines are trimmed and joined with nothing between them: "  Maintenance tonight. " plus
    // "Searches pause at 10 PM." gives "Maintenance tonight.Searches pause at 10 PM.".
    EXPECT_EQ(GetSystemMessage(), QStringLiteral("Maintenance tonight.Searches pause at 10 PM."));
    EXPECT_EQ(SystemMessage, QStringLiteral("Maintenance tonight.Searches pause at 10 PM."));
    EXPECT_FALSE(ReadingSystemMessage);
    EXPECT_EQ((*server)->receivedFrames(), QStringList{QStringLiteral("GETMSG¦")});

    (*server)->script().add(silentOnce(QStringLiteral("GETMSG") + Sep));
    // A timeout clears the message stored by the previous call, and the reading flag is down again
    // afterwards.
    EXPECT_EQ(GetSystemMessage(), QString());
    EXPECT_EQ(SystemMessage, QString());
    EXPECT_FALSE(ReadingSystemMessage);
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Server Timeout - No Response From Server during system message retrieval!!")));
}

TEST_F(LoginExchangesE2ETest, AccountingAnswerInAnyCase)
{
    struct Case
    {
        QStringList reply; // empty: no reply
        bool before;
        bool after;
    };
    // TRUE~ in any case sets the flag, while False~ or any other text clears it. No reply leaves
    // the flag as it was, which is why silence is tried with both starting values.
    const Case cases[] = {
        {{QStringLiteral("TRUE~"), QStringLiteral("EOF~")}, false, true},
        {{QStringLiteral("true~"), QStringLiteral("EOF~")}, false, true},
        {{QStringLiteral("False~"), QStringLiteral("EOF~")}, true, false},
        {{QStringLiteral("Checking"), QStringLiteral("EOF~")}, true, false},
        {{}, true, true},
        {{}, false, false},
    };
    connectClient();
    // The search limit is SearchTimeoutMins minutes on this separate scale: 1 minute, 60 s × 0.01,
    // is 0.6 s per silent case.
    SetConnectionTimeScale(0.01); // the search time-out of 60 s → 0.6 s
    SearchTimeoutMins = 1;
    for (const Case &c : cases) {
        (*server)->script().add(c.reply.isEmpty() ? silentOnce(QStringLiteral("GETCLIENTACCTGOPT~"))
                                                  : once(QStringLiteral("GETCLIENTACCTGOPT~"), c.reply));
        AcctCodeRequired = c.before;
        GetClientAcctgOption();
        EXPECT_EQ(AcctCodeRequired, c.after) << c.reply.join('|').toStdString();
        EXPECT_TRUE(bufferStaysEmpty());
    }
    EXPECT_EQ((*server)->receivedFrames().first(), QStringLiteral("GETCLIENTACCTGOPT~"));
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Server Timeout - No Response From Server during GETCLIENTACCTGOPT retrieval!!")));
}

// --- Connecting to the configured addresses --------------------------------------------------------

class ConnectAddressesTest : public LoginExchangesE2ETest
{
protected:
    // Writes all five address keys, filling unused slots with "0", so no address from earlier
    // tests is left behind.
    void setAddresses(const QStringList &addresses)
    {
        IniFile options(folder.file(QStringLiteral("options.ini")));
        for (int i = 0; i < 5; ++i)
            options.writeString(QStringLiteral("Communications"), QStringLiteral("VMServerIP%1").arg(i + 1),
                                i < addresses.size() ? addresses.at(i) : QStringLiteral("0"));
    }

    // The ports the client swapped to, in order, taken from the text after the note's prefix.
    QStringList swapNotes() const
    {
        QStringList notes;
        for (const QString &line : folder.logLines()) {
            if (line.startsWith(QStringLiteral("Note: Swapping Connection Port to: ")))
                notes << line.mid(QStringLiteral("Note: Swapping Connection Port to: ").size());
        }
        return notes;
    }

    // A server on a fixed port of its own loopback address (port 85 needs the right to bind it).
    std::unique_ptr<TestServer> serverOn(const QString &address, quint16 port)
    {
        // Returns nullptr when start fails, and the caller then skips its test.
        auto other = std::make_unique<TestServer>();
        if (!other->start(QHostAddress(address), port))
            return nullptr;
        return other;
    }
};

TEST_F(ConnectAddressesTest, FiveUnansweredAddressesAreEachTriedOnBothPorts)
{
    // All five addresses are "0" and the start port is 80. Each address is tried on its current
    // port, the port swaps, and it is tried again. The swapped port carries on to the next
    // address: 80→85, 85→80, 80→85, 85→80, 80→85. That makes ten attempts, five notes and a final
    // port of 85. None connected, so VMServerPort keeps its value.
    setAddresses({});
    ServerPort = 80;
    const QString portBefore = option(QStringLiteral("Communications"), QStringLiteral("VMServerPort"));
    EXPECT_FALSE(ConnectToServerAddresses({}));
    EXPECT_EQ(swapNotes(), (QStringList{QStringLiteral("85"), QStringLiteral("80"), QStringLiteral("85"),
                                        QStringLiteral("80"), QStringLiteral("85")}));
    EXPECT_EQ(folder.logLines().count(QStringLiteral("Attempting to Connect to Router")), 10);
    EXPECT_EQ(ServerPort, 85);
    EXPECT_EQ(option(QStringLiteral("Communications"), QStringLiteral("VMServerPort")), portBefore);
    EXPECT_EQ(SocketState, 0);
}

TEST_F(ConnectAddressesTest, ASecondAttemptThatConnectsSavesItsPort)
{
    auto on85 = serverOn(QStringLiteral("127.0.0.77"), 85);
    if (!on85)
        GTEST_SKIP() << "port 85 cannot be bound here";
    setAddresses({QStringLiteral("127.0.0.77")});
    ServerPort = 80;
    QStringList statuses;
    EXPECT_TRUE(ConnectToServerAddresses({}, [&statuses](const QString &text) { statuses << text; }));
    EXPECT_EQ(swapNotes(), QStringList{QStringLiteral("85")});
    EXPECT_EQ(option(QStringLiteral("Communications"), QStringLiteral("VMServerPort")), QStringLiteral("85"));
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Server Contacted ..")});
    // Closed so that the next test starts disconnected.
    CloseConnection();
}

TEST_F(ConnectAddressesTest, TheSwappedPortCarriesOverButIsNotSavedOnAFirstAttempt)
{
    auto on85 = serverOn(QStringLiteral("127.0.0.77"), 85);
    if (!on85)
        GTEST_SKIP() << "port 85 cannot be bound here";
    setAddresses({QStringLiteral("127.0.0.78"), QStringLiteral("127.0.0.77")});
    ServerPort = 80;
    const QString portBefore = option(QStringLiteral("Communications"), QStringLiteral("VMServerPort"));
    EXPECT_TRUE(ConnectToServerAddresses({}));
    EXPECT_EQ(swapNotes(), QStringList{QStringLiteral("85")});
    EXPECT_EQ(ServerPort, 85);
    EXPECT_EQ(option(QStringLiteral("Communications"), QStringLiteral("VMServerPort")), portBefore);
    EXPECT_EQ(on85->acceptedCount(), 1);
    CloseConnection();
}

TEST_F(ConnectAddressesTest, CancelStopsBeforeTheNextAddress)
{
    setAddresses({});
    ServerPort = 80;
    int asked = 0;
    // The cancel callback returns true from its third call. Four attempts fit one call before each
    // address.
    EXPECT_FALSE(ConnectToServerAddresses([&asked] { return ++asked > 2; }));
    // Addresses 1 and 2 were tried on both ports, then the cancel was seen.
    EXPECT_EQ(folder.logLines().count(QStringLiteral("Attempting to Connect to Router")), 4);
}

} // namespace
