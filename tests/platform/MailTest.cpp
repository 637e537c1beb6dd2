/*
 * Checks how Mail builds and launches the xdg-email command. The first two tests call
 * composeCommand directly and compare its program and argument list. The MailAttachment fixture
 * makes an empty report file in a scratch folder, then drives composeWithAttachment. Its lambda
 * turns each reported failure into one "description #: number" string, so a test can compare the
 * whole list at once. TearDown clears the command recorder so that one test's recorder never
 * reaches the next.
 */
#include "platform/Mail.h"
#include "platform/Waits.h"
#include "support/CommandRecorder.h"
#include "support/FakeMailComposer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Recipient = QStringLiteral("Enter_Recipient_Names_Here");
const QString Subject = QStringLiteral("Vellamor - Search Results");
// The body keeps its leading space and CRLF, and the tests expect it passed through unchanged.
const QString Body = QStringLiteral(" \r\nPlease find attached a report for your review.");

TEST(Mail, EveryTextFollowsItsOwnOptionAndTheAttachmentIsAnAbsolutePath)
{
    const QString cwd = QDir::currentPath();
    struct Case
    {
        QString attachment;
        QString passed;
    };
    // Quotes, backticks and $HOME reach xdg-email verbatim as one argument. A relative name that
    // begins with a dash is resolved against the working directory, so the passed path starts with
    // "/" and not "-".
    const Case cases[] = {
        {QStringLiteral("/reports/Search Results - Smith, John.Txt"),
         QStringLiteral("/reports/Search Results - Smith, John.Txt")},
        {QStringLiteral("/reports/O'Neil \"Case\" `id` $HOME.Txt"),
         QStringLiteral("/reports/O'Neil \"Case\" `id` $HOME.Txt")},
        {QStringLiteral("--attach=/etc/passwd.Txt"), cwd + QStringLiteral("/--attach=/etc/passwd.Txt")},
        {QStringLiteral("-x.Txt"), cwd + QStringLiteral("/-x.Txt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attachment.toStdString());
        const ExternalCommand command = Mail::composeCommand(Recipient, Subject, Body, c.attachment);
        EXPECT_EQ(command.program, QStringLiteral("xdg-email"));
        EXPECT_EQ(command.arguments,
                  (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), Recipient, QStringLiteral("--subject"),
                               Subject, QStringLiteral("--body"), Body, QStringLiteral("--attach"), c.passed}));
    }
}

TEST(Mail, TextsThatLookLikeOptionsStayValuesAndEmptyOnesAreLeftOut)
{
    // The recipient "--cc=..." and the subject "-v" still follow --to and --subject as plain
    // values. The empty body drops both --body and its value.
    const ExternalCommand command = Mail::composeCommand(QStringLiteral("--cc=x@example.com"), QStringLiteral("-v"),
                                                         QString(), QStringLiteral("/r/a.Txt"));
    EXPECT_EQ(command.arguments,
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), QStringLiteral("--cc=x@example.com"),
                           QStringLiteral("--subject"), QStringLiteral("-v"), QStringLiteral("--attach"),
                           QStringLiteral("/r/a.Txt")}));
    // Without an attachment no valid command is built.
    EXPECT_FALSE(Mail::composeCommand(Recipient, Subject, Body, QString()).isValid());
    // A subject holding a NUL character also makes the command invalid.
    EXPECT_FALSE(Mail::composeCommand(Recipient, QStringLiteral("a\0b"), Body, QStringLiteral("/r/a.Txt")).isValid());
}

// An empty report file in a scratch folder.
class MailAttachment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(path);
        // An ASSERT in SetUp ends the test before its body runs when the file cannot be created.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override { ExternalCommand::setRecorder({}); }

    // Composes a message with the attachment; what the composer's failure says, as the log
    // writes it ("description #: number"), goes to failures.
    void compose(const QString &attachment)
    {
        Mail::composeWithAttachment(
            Recipient, Subject, Body, attachment, [this](const ExternalCommand::Failure &failure) {
                failures << failure.description + QStringLiteral(" #: ") + QString::number(failure.number);
            });
    }

    QTemporaryDir dir;
    // The name holds spaces and quotes. dir must be declared above path, because path's
    // initializer uses dir and members are built in declaration order.
    const QString path = dir.filePath(QStringLiteral("Smith \"J\" 01-02-2024.Txt"));
    QStringList failures;
};

TEST_F(MailAttachment, ComposesOnlyWithAnExistingAttachment)
{
    QList<ExternalCommand> recorded;
    // The test expects exactly one recorded entry, so the missing file in the second compose is
    // reported without any command being recorded.
    recordCommands(recorded);
    compose(path);
    compose(dir.filePath(QStringLiteral("gone.Txt")));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.constFirst().arguments.constLast(), path);
    // A missing attachment is reported with number 2.
    EXPECT_EQ(failures, QStringList{QStringLiteral("The report file to attach does not exist. #: 2")});
}

TEST_F(MailAttachment, AComposerThatCannotStartOrEndsWithAnErrorIsToldWithItsNumberAfterTheCallReturns)
{
    const struct
    {
        const char *what;
        QByteArray script; // the fake xdg-email; empty: none installed
        QString failure;   // empty: none
    } cases[] = {
        {"not installed", QByteArray(), QStringLiteral("xdg-email is not installed or could not be started. #: 127")},
        {"no mail program set up", "sleep 0.3; exit 3",
         QStringLiteral("No mail program is set up on this computer (xdg-email found none). #: 3")},
        {"another error", "exit 4", QStringLiteral("xdg-email ended with error code 4. #: 4")},
        {"stopped by a signal", "kill -9 $$", QStringLiteral("xdg-email stopped unexpectedly. #: 137")},
        {"handed to the mail program", "exit 0", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        failures.clear();
        // The fake stays installed only for this iteration and is gone when composer is destroyed.
        const FakeMailComposer composer(c.script);
        QElapsedTimer clock;
        clock.start();
        compose(path);
        // The caller goes on at once: nothing waits for the composer to end.
        EXPECT_LT(clock.elapsed(), 250);
        if (c.failure.isEmpty()) {
            // No failure should come in. Events are pumped for 400 ms, longer than the slowest
            // script's 0.3 s sleep, so a late report would still land in failures.
            Waits::pumpFor(400);
            EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('|')).toStdString();
            continue;
        }
        // Failures come in later through the event loop, so the test waits up to 5 s for the first
        // one.
        ASSERT_TRUE(Waits::waitUntil([this] { return !failures.isEmpty(); }, 5000));
        // The extra 50 ms of pumping lets a second report show up, because exactly one is
        // expected.
        Waits::pumpFor(50);
        EXPECT_EQ(failures, QStringList{c.failure});
    }

    // A recorder that refuses the command stands for a composer that cannot start.
    failures.clear();
    // A recorder that returns false refuses the command, and the refusal is reported the same way
    // as a missing xdg-email, with 127.
    ExternalCommand::setRecorder([](const ExternalCommand &) { return false; });
    compose(path);
    EXPECT_EQ(failures, QStringList{QStringLiteral("xdg-email is not installed or could not be started. #: 127")});
}

} // namespace
