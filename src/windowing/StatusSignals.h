#pragma once

#include <QColor>

class QLabel;
class QString;
class QTimer;
class QWidget;

// How a results or case window draws the eye while and after it searches.
namespace StatusSignals {

// The colours of the windows' status and warning lines: dark blue, and red for a failure or a
// warning.
inline QColor blue()
{
    return {0, 0, 192};
}
inline QColor red()
{
    return {255, 0, 0};
}

// A window's status or warning line in its dark blue, or in red for a failure or a warning.
void setColour(QLabel *label, bool red);
// Shows the line with a text in that colour.
void show(QLabel *label, const QString &text, bool red);

// The line keeps its room in the window while it is hidden, so that a blink or a hidden status
// moves nothing else (a button aimed at stays under the pointer).
void keepPlace(QWidget *line);

// One tick of the status blink: the status line shows or hides in turn, and the blink timer
// starts its interval again.
void blink(QTimer &blinkTimer, bool &shown, QLabel *status);

// One tick of the flash after a search: the window flashes on each of the first nine ticks;
// the tenth stops the flash timer.
void flash(QWidget *window, QTimer &flashTimer, int &ticks);

} // namespace StatusSignals
