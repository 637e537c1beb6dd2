/*
 * Tests that Shell builds xdg-open commands for documents and addresses as one program with
 * exactly one argument, and that openDocument and openUrl hand only acceptable input to the
 * desktop. RecordedCommands installs a recorder for its lifetime, so the tests read the commands
 * instead of starting them.
 */
#include "platform/Shell.h"
#include "support/CommandRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records the commands handed to the desktop instead of starting anything.
class RecordedCommands
{
public:
    // The recorder fills this object's list and the destructor removes it again; copying is
    // deleted, so only one object installs and removes it.
    RecordedCommands() { recordCommands(commands); }
    ~RecordedCommands() { ExternalCommand::setRecorder({}); }
    RecordedCommands(const RecordedCommands &) = delete;
    RecordedCommands &operator=(const RecordedCommands &) = delete;

    QList<ExternalCommand> commands;
};

TEST(Shell, OpenDocumentPassesTheAbsolutePathAsOneArgument)
{
    const QString cwd = QDir::currentPath();
    struct Case
    {
        QString path;
        QString argument;
    };
    // A relative path is made absolute against the current directory, so "-n evil.pdf" becomes one
    // argument that starts with '/' and cannot be read as an option. Dot-dot segments are
    // resolved, so /tmp/a/../b.pdf becomes /tmp/b.pdf, and quotes and shell characters pass
    // through unchanged.
    const Case cases[] = {
        {QStringLiteral("/tmp/Smith John 01-02.pdf"), QStringLiteral("/tmp/Smith John 01-02.pdf")},
        {QStringLiteral("/tmp/O'Brien \"quoted\" $(rm -rf x);.tif"),
         QStringLiteral("/tmp/O'Brien \"quoted\" $(rm -rf x);.tif")},
        {QStringLiteral("-n evil.pdf"), cwd + QStringLiteral("/-n evil.pdf")},
        {QStringLiteral("--help"), cwd + QStringLiteral("/--help")},
        {QStringLiteral("/tmp/a/../b.pdf"), QStringLiteral("/tmp/b.pdf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ExternalCommand command = Shell::openDocumentCommand(c.path);
        EXPECT_EQ(command.program, QStringLiteral("xdg-open"));
        EXPECT_EQ(command.arguments, QStringList{c.argument});
        EXPECT_FALSE(command.arguments.constFirst().startsWith(QLatin1Char('-')));
    }
    EXPECT_FALSE(Shell::openDocumentCommand(QString()).isValid());
    EXPECT_FALSE(Shell::openDocumentCommand(QStringLiteral("a\0b.pdf")).isValid());
}

TEST(Shell, OpenDocumentHandsOnlyAnExistingFileToTheDesktop)
{
    QTemporaryDir dir;
    // An absolute name that begins with '-' and holds quotes is still passed whole, as one
    // argument.
    const QString path = dir.filePath(QStringLiteral("-Case 12 \"x\".pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    RecordedCommands recorded;
    EXPECT_TRUE(Shell::openDocument(path));
    EXPECT_FALSE(Shell::openDocument(dir.filePath(QStringLiteral("missing.pdf"))));
    EXPECT_FALSE(Shell::openDocument(dir.path())); // a folder is not a document
    // Only the existing file produced a command; the missing file and the folder recorded nothing.
    ASSERT_EQ(recorded.commands.size(), 1);
    EXPECT_EQ(recorded.commands.constFirst(), (ExternalCommand{QStringLiteral("xdg-open"), {path}}));
}

TEST(Shell, OpenUrlTakesOnlyCompleteWebAndMailAddresses)
{
    struct Case
    {
        QString url;
        QString argument; // empty: refused
    };
    // Only http, https and mailto addresses are accepted, trimmed of surrounding blanks, with
    // blanks and double quotes percent-encoded. A leading '-', any other scheme, a missing scheme
    // or an empty host is refused.
    const Case cases[] = {
        {QStringLiteral("https://support.example.com/help"), QStringLiteral("https://support.example.com/help")},
        {QStringLiteral("http://example.com/a b?q=\"x\""), QStringLiteral("http://example.com/a%20b?q=%22x%22")},
        {QStringLiteral("  https://example.com/  "), QStringLiteral("https://example.com/")},
        {QStringLiteral("mailto:help@example.com"), QStringLiteral("mailto:help@example.com")},
        {QStringLiteral("--version"), {}},
        {QStringLiteral("-https://example.com"), {}},
        {QStringLiteral("file:///etc/passwd"), {}},
        {QStringLiteral("javascript:alert(1)"), {}},
        {QStringLiteral("example.com"), {}},
        {QStringLiteral("https://"), {}},
        {QString(), {}},
    };
    RecordedCommands recorded;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        const ExternalCommand command = Shell::openUrlCommand(c.url);
        if (c.argument.isEmpty()) {
            EXPECT_FALSE(command.isValid());
            EXPECT_FALSE(Shell::openUrl(c.url));
            continue;
        }
        EXPECT_EQ(command, (ExternalCommand{QStringLiteral("xdg-open"), {c.argument}}));
        EXPECT_TRUE(Shell::openUrl(c.url));
    }
    // Each of the four accepted cases recorded one command and the refused ones recorded none, so
    // 4 of the 11 cases appear.
    EXPECT_EQ(recorded.commands.size(), 4);
}

} // namespace
