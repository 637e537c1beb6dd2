// The demo server as the README's run command starts it: it behaves as the service does at a
// login and on an idle connection, and points the program's options.ini at itself.

#include "app/LoginExchanges.h"
#include "core/Globals.h"
#include "net/Connection.h"
#include "platform/IniFile.h"
#include "platform/Waits.h"
#include "support/LoginServerFixture.h"
#include "support/LoopbackServer.h"
#include "support/TempProgramFolder.h"
#include "testserver/DemoRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test here starts with the fixture's server running and the program already connected to it
// over loopback, so a test can log in or wait for idle traffic at once.
class DemoServerE2ETest : public LoginServerFixture
{
protected:
    void SetUp() override
    {
        // An ASSERT inside startServer only returns from that helper, so the fatal-failure check
        // stops SetUp before it tries to connect to a server that never started.
        startServer(0.05, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
    }
};

TEST_F(DemoServerE2ETest, TheDemoUserLogsInWhateverTheCaseAndOthersAreRefused)
{
    struct Case
    {
        const char *user;
        const char *password;
        int code;
    };
    // The demo account ignores letter case in both fields: "DEMO" with "Demo" gets 901 just as
    // "demo" with "demo" does. A wrong password or another user name gets 904.
    const Case cases[] = {{"demo", "demo", 901}, {"DEMO", "Demo", 901}, {"demo", "demo2", 904}, {"guest", "demo", 904}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        // The flag is set again for every case rather than once, so each of the four attempts
        // starts the login path in the same state.
        LoginInProgress = true;
        EXPECT_EQ(Login(QLatin1String(c.user), QLatin1String(c.password), VersionTag()), c.code);
    }
}

TEST_F(DemoServerE2ETest, ALoginGetsTheInactivityLimitTheServicePushes)
{
    ASSERT_EQ(Login(QStringLiteral("demo"), QStringLiteral("demo"), VersionTag()), 901);
    // The login itself only receives the limit the server pushes; reading the options back is what
    // lets the test find the pushed value written to options.ini.
    ASSERT_TRUE(GetIniVal());
    const IniFile options(folder.file(QStringLiteral("options.ini")));
    EXPECT_EQ(options.readString(QStringLiteral("General"), QStringLiteral("InactivityTimeOut"), QString()),
              QString::number(DemoRecords::InactivityTimeOutMinutes));
}

TEST_F(DemoServerE2ETest, AnIdleConnectionGetsTheKeepAliveProbeAndTheClientAnswersIt)
{
    (*server)->setIdleProbeInterval(100);
    // With a 100 ms interval, two frames arrive only if the server probed twice and the client
    // answered both times. Each answer is the IMALIVE field followed by the 0xA6 separator.
    ASSERT_TRUE((*server)->waitForFrames(2, 5000));
    // The server counts the answer as traffic: the next probe comes after the next quiet spell.
    const QStringList frames = (*server)->receivedFrames();
    EXPECT_EQ(frames.at(0), QStringLiteral("IMALIVE") + QChar(0xA6));
    EXPECT_EQ(frames.at(1), QStringLiteral("IMALIVE") + QChar(0xA6));
    // The client also logs each reply it makes, so the log must show at least as many replies as
    // the frames counted above.
    EXPECT_GE(folder.logLines().count(QStringLiteral("Replied to Ping Request from Vellamor Server..")), 2);
}

// Port "0" counts as no port: the server program exits with code 2 and does not touch the file. A
// real port makes it write its own address and port while the other lines of options.ini stay as
// they were.
TEST(DemoServerProgramTest, WritesTheProgramsServerSettingsAndKeepsTheOtherLines)
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("options.ini"));
    {
        IniFile options(path);
        options.writeString(QStringLiteral("General"), QStringLiteral("ShowAlerts"), QStringLiteral("0"));
        options.writeString(QStringLiteral("Communications"), QStringLiteral("VMServerPort"), QStringLiteral("80"));
    }
    // The server program is expected one folder above the test binary's own folder.
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../vellamor-testserver"));
    ASSERT_TRUE(QFile::exists(program));
    QProcess server;
    server.start(program, {QStringLiteral("--options"), path, QStringLiteral("127.0.0.1"), QStringLiteral("0")});
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitCode(), 2); // a port must be given for the settings

    QString port;
    {
        // A port that was free a moment ago.
        TempProgramFolder other;
        // The probe binds a free port and releases it when the block ends, so the server program
        // can take that port just after.
        LoopbackServer probe(other);
        port = QString::number(probe.port());
    }
    server.start(program, {QStringLiteral("--options"), path, QStringLiteral("127.0.0.1"), port});
    ASSERT_TRUE(server.waitForStarted(10000));
    // The server program keeps running once it has written the file, so the test polls the file
    // instead of waiting for the process to finish.
    ASSERT_TRUE(Waits::waitUntil(
        [&] {
            return IniFile(path).readString(QStringLiteral("Communications"), QStringLiteral("VMServerPort"), {}) ==
                   port;
        },
        10000));
    // The process is killed and reaped before the file is read for the address and the untouched
    // ShowAlerts line.
    server.kill();
    server.waitForFinished(5000);
    const IniFile options(path);
    EXPECT_EQ(options.readString(QStringLiteral("Communications"), QStringLiteral("VMServerIP1"), {}),
              QStringLiteral("127.0.0.1"));
    EXPECT_EQ(options.readString(QStringLiteral("General"), QStringLiteral("ShowAlerts"), {}), QStringLiteral("0"));
}

} // namespace
