#include "platform/Shell.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString Opener = QStringLiteral("xdg-open");

} // namespace

namespace Shell {

ExternalCommand openDocumentCommand(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return {};
    return {Opener, {QFileInfo(path).absoluteFilePath()}};
}

bool openDocument(const QString &path)
{
    const ExternalCommand command = openDocumentCommand(path);
    if (!command.isValid() || !QFileInfo(command.arguments.constFirst()).isFile())
        return false;
    return ExternalCommand::launch(command);
}

ExternalCommand openUrlCommand(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.isRelative())
        return {};
    const QString scheme = parsed.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (web ? parsed.host().isEmpty() : scheme != QLatin1String("mailto"))
        return {};
    return {Opener, {parsed.toString(QUrl::FullyEncoded)}};
}

bool openUrl(const QString &url)
{
    return ExternalCommand::launch(openUrlCommand(url));
}

} // namespace Shell
