/*
 * Builds an xdg-email command from a recipient, subject, body and attachment path, and starts it
 * without waiting. composeWithAttachment relies on composeCommand putting the attachment's
 * absolute path last, checks that file exists before starting, and reports each failure once
 * through onFailure with a number, turning the composer's own exit 3 into a readable text.
 */
#include "platform/Mail.h"

#include <QFileInfo>

namespace Mail {

ExternalCommand composeCommand(const QString &recipient, const QString &subject, const QString &body,
                               const QString &attachmentPath)
{
    // A NUL cannot be passed in a process argument, so any text holding one, like an empty
    // attachment path, gives the default, invalid command.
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

void composeWithAttachment(const QString &recipient, const QString &subject, const QString &body,
                           const QString &attachmentPath, const ExternalCommand::FailureHandler &onFailure)
{
    const ExternalCommand command = composeCommand(recipient, subject, body, attachmentPath);
    // The numbers the composer itself gives a command it cannot read (1) and a missing file (2).
    if (!command.isValid()) {
        if (onFailure)
            onFailure({QStringLiteral("The mail message could not be composed from its texts."), 1});
        return;
    }
    // The last argument is the absolute attachment path appended in composeCommand.
    if (!QFileInfo(command.arguments.constLast()).isFile()) {
        if (onFailure)
            onFailure({QStringLiteral("The report file to attach does not exist."), 2});
        return;
    }
    // The composer ends with 3 when it finds no mail program to hand the message to.
    ExternalCommand::start(command, [onFailure, program = command.program](const ExternalCommand::Failure &failure) {
        if (!onFailure)
            return;
        // Every other failure reported by ExternalCommand is passed on unchanged.
        if (failure.number == 3)
            onFailure({QStringLiteral("No mail program is set up on this computer (%1 found none).").arg(program), 3});
        else
            onFailure(failure);
    });
}

} // namespace Mail
