#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A program handed work from outside the program (the desktop's opener, the mail composer):
// the program's name and its arguments, each passed as one argument of its own. No shell ever
// reads them, so blanks, quotes and other signs in a file name stay plain text.
struct ExternalCommand
{
    QString program;
    QStringList arguments;
    // What the command opens, for the user and the log when it fails ("the web page …").
    QString description;

    bool isValid() const { return !program.isEmpty(); }
    bool operator==(const ExternalCommand &o) const { return program == o.program && arguments == o.arguments; }

    // Why a command failed, in words and as a number: the status the command ended with (2: it
    // found no such file, 3: no program to handle it), or the status a shell gives a command it
    // could not run (127) or one that stopped on a signal (128 + the signal).
    struct Failure
    {
        QString description;
        int number{0};
    };
    using FailureHandler = std::function<void(const Failure &)>;

    // Starts the program and returns at once, without waiting for it to start or to end (the
    // user's mail composer may outlive the program). A program that cannot be started, stops
    // unexpectedly or ends with an error is told to onFailure once, from the event loop; an
    // invalid command is told at once, as one that could not be started. Under a recorder the
    // command goes to the recorder instead, and its refusal is told at once as a program that
    // could not be started. Nothing goes to the failure reporter: the caller decides what the user
    // and the log learn.
    static void start(const ExternalCommand &command, const FailureHandler &onFailure);

    // Starts the program, waiting only until it has started (the user's viewer may outlive the
    // program); returns whether it started. An invalid command starts nothing. A program that
    // cannot be started, or that ends with an error later (the opener found nothing to open
    // with), is reported to the failure reporter. Under a recorder the command goes to the
    // recorder instead, whose answer is returned (false is reported as a failure too).
    // The owner is the window that asked: a failure is told over it while it is still open.
    static bool launch(const ExternalCommand &command, QWidget *owner = nullptr);

    // Tells the failure reporter that what was to be opened could not be: what (the command's
    // description) and why, in the user's words, over the window that asked (nullptr: none).
    static void reportFailure(const QString &what, const QString &why, QWidget *owner = nullptr);

    // Tests: receives every command launch() or start() is given, in place of starting it; an
    // empty function goes back to starting programs.
    using Recorder = std::function<bool(const ExternalCommand &)>;
    static void setRecorder(Recorder recorder);

    // Receives every failure to open something; the program shows and logs it. Without one,
    // failures are only returned.
    // The owner is the window that asked, or nullptr when there was none or it has closed since.
    // A failure is mostly told when the program ends, from the event loop of whatever runs then
    // (another window's request loop): the reporter returns at once and waits for nobody.
    using FailureReporter = std::function<void(const QString &what, const QString &why, QWidget *owner)>;
    static void setFailureReporter(FailureReporter reporter);
};
