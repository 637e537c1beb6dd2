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

// Opens the composer with the file attached; returns false when the file does not exist or the
// composer did not start (each failure, also one the composer meets later, is reported).
bool composeWithAttachment(const QString &recipient, const QString &subject, const QString &body,
                           const QString &attachmentPath);

} // namespace Mail
