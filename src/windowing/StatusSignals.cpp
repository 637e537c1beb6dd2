#include "windowing/StatusSignals.h"

#include "platform/Desktop.h"

#include <QLabel>
#include <QTimer>

namespace StatusSignals {

void blink(QTimer &blinkTimer, bool &shown, QLabel *status)
{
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
