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

    // Starts the program (the user's viewer or mail composer may outlive the program); returns
    // whether it started. An invalid command starts nothing. A program that cannot be started,
    // or that ends with an error later (the opener found nothing to open with), is reported to
    // the failure reporter. Under a recorder the command goes to the recorder instead, whose
    // answer is returned (false is reported as a failure too).
    // The owner is the window that asked: a failure is told over it while it is still open.
    static bool launch(const ExternalCommand &command, QWidget *owner = nullptr);

    // Tells the failure reporter that what was to be opened could not be: what (the command's
    // description) and why, in the user's words, over the window that asked (nullptr: none).
    static void reportFailure(const QString &what, const QString &why, QWidget *owner = nullptr);

    // Tests: receives every command launch() is given, in place of starting it; an empty
    // function goes back to starting programs.
    using Recorder = std::function<bool(const ExternalCommand &)>;
    static void setRecorder(Recorder recorder);

    // Receives every failure to open something; the program shows and logs it. Without one,
    // failures are only returned.
    // The owner is the window that asked, or nullptr when there was none or it has closed since.
    using FailureReporter = std::function<void(const QString &what, const QString &why, QWidget *owner)>;
    static void setFailureReporter(FailureReporter reporter);
};
