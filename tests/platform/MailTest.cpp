#include "platform/Mail.h"
#include "support/CommandRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Recipient = QStringLiteral("Enter_Recipient_Names_Here");
const QString Subject = QStringLiteral("Vellamor - Search Results");
const QString Body = QStringLiteral(" \r\nPlease find attached a report for your review.");

TEST(Mail, EveryTextFollowsItsOwnOptionAndTheAttachmentIsAnAbsolutePath)
{
    const QString cwd = QDir::currentPath();
    struct Case
    {
        QString attachment;
        QString passed;
    };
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
    const ExternalCommand command = Mail::composeCommand(QStringLiteral("--cc=x@example.com"), QStringLiteral("-v"),
                                                         QString(), QStringLiteral("/r/a.Txt"));
    EXPECT_EQ(command.arguments,
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), QStringLiteral("--cc=x@example.com"),
                           QStringLiteral("--subject"), QStringLiteral("-v"), QStringLiteral("--attach"),
                           QStringLiteral("/r/a.Txt")}));
    EXPECT_FALSE(Mail::composeCommand(Recipient, Subject, Body, QString()).isValid());
    EXPECT_FALSE(Mail::composeCommand(Recipient, QStringLiteral("a\0b"), Body, QStringLiteral("/r/a.Txt")).isValid());
}

TEST(Mail, ComposesOnlyWithAnExistingAttachment)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Smith \"J\" 01-02-2024.Txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QList<ExternalCommand> recorded;
    recordCommands(recorded);
    EXPECT_TRUE(Mail::composeWithAttachment(Recipient, Subject, Body, path));
    EXPECT_FALSE(Mail::composeWithAttachment(Recipient, Subject, Body, dir.filePath(QStringLiteral("gone.Txt"))));
    ExternalCommand::setRecorder({});
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.constFirst().arguments.constLast(), path);
}

} // namespace
