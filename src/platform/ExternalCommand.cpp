#include "platform/ExternalCommand.h"

#include <QProcess>

namespace {

ExternalCommand::Recorder &recorder()
{
    static ExternalCommand::Recorder instance;
    return instance;
}

} // namespace

bool ExternalCommand::launch(const ExternalCommand &command)
{
    if (!command.isValid())
        return false;
    if (recorder())
        return recorder()(command);
    return QProcess::startDetached(command.program, command.arguments);
}

void ExternalCommand::setRecorder(Recorder recorder)
{
    ::recorder() = std::move(recorder);
}
