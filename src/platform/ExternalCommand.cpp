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

// The status a shell gives a command it could not run.
constexpr int NotStartedNumber = 127;

ExternalCommand::Failure notStarted(const QString &program)
{
    return {QStringLiteral("%1 is not installed or could not be started.").arg(program), NotStartedNumber};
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

// Starts the program and watches it: onFailure is told once when it cannot start, stops
// unexpectedly or ends with an error. Not detached, so that its end is seen; never destroyed
// while it runs (that would end it), so a viewer that outlives the program keeps running; it
// deletes itself once it has ended or failed to start. Its output goes nowhere that can fill up.
QProcess *startWatched(const ExternalCommand &command, const ExternalCommand::FailureHandler &onFailure)
{
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    const QString program = command.program;
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, program, onFailure](QProcess::ProcessError error) {
                         // A crash is told by its end below.
                         if (error != QProcess::FailedToStart)
                             return;
                         onFailure(notStarted(program));
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, program, onFailure](int code, QProcess::ExitStatus status) {
                         // A program that crashed ends with the number of its signal.
                         if (status != QProcess::NormalExit)
                             onFailure({QStringLiteral("%1 stopped unexpectedly.").arg(program), 128 + code});
                         else if (code != 0)
                             onFailure({exitReason(program, code), code});
                         process->deleteLater();
                     });
    process->start(command.program, command.arguments);
    return process;
}

} // namespace

void ExternalCommand::start(const ExternalCommand &command, const FailureHandler &onFailure)
{
    const FailureHandler tell = onFailure ? onFailure : [](const Failure &) {};
    if (!command.isValid()) {
        tell(notStarted(command.program));
        return;
    }
    if (recorder()) {
        if (!recorder()(command))
            tell(notStarted(command.program));
        return;
    }
    startWatched(command, tell);
}

bool ExternalCommand::launch(const ExternalCommand &command, QWidget *owner)
{
    if (!command.isValid())
        return false;
    const QString what = describe(command);
    // The opener may fail after the window that asked has closed: the failure is then told
    // without it.
    const QPointer<QWidget> asker(owner);
    const FailureHandler report = [what, asker](const Failure &failure) {
        reportFailure(what, failure.description, asker);
    };
    if (recorder()) {
        const bool started = recorder()(command);
        if (!started)
            report(notStarted(command.program));
        return started;
    }
    return startWatched(command, report)->waitForStarted(5000);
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
