#pragma once

#include "platform/ExternalCommand.h"
#include "support/CommandRecorder.h"

#include <QList>

// Records every external command (an e-mail, a file or address opened) into commands instead of
// launching it. The list must outlive the recording; ExternalCommand::setRecorder({}) ends it.
inline void recordCommands(QList<ExternalCommand> &commands)
{
    ExternalCommand::setRecorder([&commands](const ExternalCommand &command) {
        commands << command;
        return true;
    });
}
