#include "platform/ExternalCommand.h"

#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace {

ExternalCommand::Recorder &recorder()
{
    static ExternalCommand::Recorder instance;
    return instance;
}

ExternalCommand::FailureReporter &failureReporter()
{
    static ExternalCommand::FailureReporter instance;
    return instance;
}

QString describe(const ExternalCommand &command)
{
    return command.description.isEmpty() ? command.arguments.value(0) : command.description;
}

// The exit codes the desktop's opener and mail composer (xdg-utils) end with.
QString exitReason(const QString &program, int code)
{
    if (code == 3)
        return QStringLiteral("No program to open it with was found on this computer (%1 found none).").arg(program);
    if (code == 2)
        return QStringLiteral("%1 could not find it.").arg(program);
    return QStringLiteral("%1 ended with error code %2.").arg(program).arg(code);
}

} // namespace

bool ExternalCommand::launch(const ExternalCommand &command, QWidget *owner)
{
    if (!command.isValid())
        return false;
    if (recorder()) {
        const bool started = recorder()(command);
        if (!started)
            reportFailure(describe(command), QStringLiteral("%1 could not be started.").arg(command.program), owner);
        return started;
    }
    // Not detached, so that its end is seen; never destroyed while it runs (that would end it), so
    // a viewer that outlives the program keeps running. Its output goes nowhere that can fill up.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    const QString what = describe(command);
    const QString program = command.program;
    // The opener may fail after the window that asked has closed: the failure is then told
    // without it.
    const QPointer<QWidget> asker(owner);
    QObject::connect(process, &QProcess::finished, process,
                     [process, what, program, asker](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit)
                             reportFailure(what, QStringLiteral("%1 stopped unexpectedly.").arg(program), asker);
                         else if (code != 0)
                             reportFailure(what, exitReason(program, code), asker);
                         process->deleteLater();
                     });
    process->start(command.program, command.arguments);
    if (!process->waitForStarted(5000)) {
        process->disconnect();
        process->deleteLater();
        reportFailure(what, QStringLiteral("%1 is not installed or could not be started.").arg(program), owner);
        return false;
    }
    return true;
}

void ExternalCommand::reportFailure(const QString &what, const QString &why, QWidget *owner)
{
    if (failureReporter())
        failureReporter()(what, why, owner);
}

void ExternalCommand::setRecorder(Recorder recorder)
{
    ::recorder() = std::move(recorder);
}

void ExternalCommand::setFailureReporter(FailureReporter reporter)
{
    ::failureReporter() = std::move(reporter);
}
