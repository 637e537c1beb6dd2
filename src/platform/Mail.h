#pragma once

#include "platform/ExternalCommand.h"

#include <QString>

// Handing a file to the user's mail program (xdg-email), which opens a new message with the
// file attached for the user to complete and send.
namespace Mail {

// The command that composes the message: the recipient (a placeholder the user replaces is
// fine), subject and body each follow their own option, so no text of theirs is read as an
// option; the attachment goes as its absolute path. An empty recipient, subject or body is left
// out. Invalid for an empty attachment path or a text holding NUL.
ExternalCommand composeCommand(const QString &recipient, const QString &subject, const QString &body,
                               const QString &attachmentPath);

// Opens the composer with the file attached and returns at once: nothing waits for the composer
// to start or to end. When the message cannot be composed (the file does not exist, the composer
// cannot start, or it ends with an error, as it does where no mail program is set up), onFailure
// is told why, once, possibly after this returns; the user is shown nothing.
void composeWithAttachment(const QString &recipient, const QString &subject, const QString &body,
                           const QString &attachmentPath, const ExternalCommand::FailureHandler &onFailure);

} // namespace Mail
