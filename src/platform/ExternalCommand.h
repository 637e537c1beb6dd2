#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A program handed work from outside the program (the desktop's opener, the mail composer):
// the program's name and its arguments, each passed as one argument of its own. No shell ever
// reads them, so blanks, quotes and other signs in a file name stay plain text.
struct ExternalCommand
{
    QString program;
    QStringList arguments;

    bool isValid() const { return !program.isEmpty(); }
    bool operator==(const ExternalCommand &o) const { return program == o.program && arguments == o.arguments; }

    // Starts the program detached (the user's viewer or mail composer outlives nothing of ours);
    // returns whether it started. An invalid command starts nothing. Under a recorder the
    // command goes to the recorder instead, whose answer is returned.
    static bool launch(const ExternalCommand &command);

    // Tests: receives every command launch() is given, in place of starting it; an empty
    // function goes back to starting programs.
    using Recorder = std::function<bool(const ExternalCommand &)>;
    static void setRecorder(Recorder recorder);
};
