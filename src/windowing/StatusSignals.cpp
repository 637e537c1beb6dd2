/*
 * Small helpers that a window's timers and status lines call. They colour and show a label, keep
 * its room while it is hidden, toggle it on each blink tick and count flash ticks.
 */
#include "windowing/StatusSignals.h"

#include "platform/Desktop.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QSizePolicy>
#include <QTimer>

namespace StatusSignals {

void setColour(QLabel *label, bool red)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, red ? StatusSignals::red() : blue());
    label->setPalette(palette);
}

void show(QLabel *label, const QString &text, bool red)
{
    setColour(label, red);
    label->setVisible(true);
    label->setText(text);
}

void keepPlace(QWidget *line)
{
    QSizePolicy policy = line->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
}

void blink(QTimer &blinkTimer, bool &shown, QLabel *status)
{
    // Stopping and starting again restarts the interval, so the next toggle comes a full interval
    // after this one, at any interval set since.
    blinkTimer.stop();
    shown = !shown;
    status->setVisible(shown);
    blinkTimer.start();
}

void flash(QWidget *window, QTimer &flashTimer, int &ticks)
{
    ++ticks;
    if (ticks >= 10) {
        flashTimer.stop();
        return;
    }
    Desktop::flash(window);
}

} // namespace StatusSignals
