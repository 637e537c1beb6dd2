#pragma once

#include "platform/ExternalCommand.h"

#include <QString>

// Opening a document or a web page with the program the desktop associates with it (xdg-open).
namespace Shell {

// The command that opens a file: its absolute path as the one argument, so that a name that
// begins with "-" cannot be read as an option. Invalid for an empty path or one holding NUL.
ExternalCommand openDocumentCommand(const QString &path);

// Opens an existing file; returns false when the file does not exist or the opener did not start
// (each failure, also one the opener meets later, goes to the failure reporter).
bool openDocument(const QString &path, QWidget *owner = nullptr);

// The command that opens a web address: only complete http, https and mailto addresses; any other
// text gives an invalid command.
ExternalCommand openUrlCommand(const QString &url);

// Opens a web address; returns false when it is refused or the opener did not start (reported as
// for openDocument).
bool openUrl(const QString &url, QWidget *owner = nullptr);

} // namespace Shell
