/*
 * Builds the desktop opener command for a local file or a web or mail address, refusing input it
 * cannot hand over as one plain argument. Each open function builds its command, reports a refusal
 * through ExternalCommand::reportFailure, and otherwise launches it.
 */
#include "platform/Shell.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString Opener = QStringLiteral("xdg-open");

} // namespace

namespace Shell {

ExternalCommand openDocumentCommand(const QString &path)
{
    // An empty path cannot name a file, and a NUL character cannot be passed in a process
    // argument.
    if (path.isEmpty() || path.contains(QChar(0)))
        return {};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return {Opener, {absolute}, QStringLiteral("the document ") + absolute};
}

bool openDocument(const QString &path, QWidget *owner)
{
    const ExternalCommand command = openDocumentCommand(path);
    // The check runs on the absolute path; a directory fails it as well, yet the report names the
    // path as it was given.
    if (!command.isValid() || !QFileInfo(command.arguments.constFirst()).isFile()) {
        ExternalCommand::reportFailure(QStringLiteral("the document ") + path,
                                       QStringLiteral("The file does not exist."), owner);
        return false;
    }
    return ExternalCommand::launch(command, owner);
}

ExternalCommand openUrlCommand(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.isRelative())
        return {};
    const QString scheme = parsed.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // Web addresses need a host, and among other schemes only mailto passes: a file: address is
    // refused, and so is http:/x because it has no host.
    if (web ? parsed.host().isEmpty() : scheme != QLatin1String("mailto"))
        return {};
    // Tolerant parsing followed by full encoding hands the opener an escaped address; a blank
    // inside a path becomes %20.
    const QString address = parsed.toString(QUrl::FullyEncoded);
    return {Opener, {address}, QStringLiteral("the web page ") + address};
}

bool openUrl(const QString &url, QWidget *owner)
{
    const ExternalCommand command = openUrlCommand(url);
    if (!command.isValid()) {
        ExternalCommand::reportFailure(QStringLiteral("the web page ") + url,
                                       QStringLiteral("It is not a complete web address."), owner);
        return false;
    }
    return ExternalCommand::launch(command, owner);
}

} // namespace Shell
