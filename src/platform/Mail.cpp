#include "platform/Mail.h"

#include <QFileInfo>

namespace Mail {

ExternalCommand composeCommand(const QString &recipient, const QString &subject, const QString &body,
                               const QString &attachmentPath)
{
    const QChar nul(0);
    if (attachmentPath.isEmpty() || attachmentPath.contains(nul) || recipient.contains(nul) || subject.contains(nul) ||
        body.contains(nul))
        return {};
    QStringList arguments{QStringLiteral("--utf8")};
    if (!recipient.isEmpty())
        arguments << QStringLiteral("--to") << recipient;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    arguments << QStringLiteral("--attach") << QFileInfo(attachmentPath).absoluteFilePath();
    return {QStringLiteral("xdg-email"), arguments, QStringLiteral("a new mail message with the report attached")};
}

bool composeWithAttachment(const QString &recipient, const QString &subject, const QString &body,
                           const QString &attachmentPath)
{
    const ExternalCommand command = composeCommand(recipient, subject, body, attachmentPath);
    if (!command.isValid() || !QFileInfo(command.arguments.constLast()).isFile()) {
        ExternalCommand::reportFailure(QStringLiteral("a new mail message with the report attached"),
                                       QStringLiteral("The report file to attach does not exist."));
        return false;
    }
    return ExternalCommand::launch(command);
}

} // namespace Mail
