/*
 * Converts between twips and screen pixels using the logical horizontal resolution of the widget's
 * screen, falling back to the primary screen and then to 96.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr double TwipsPerInch = 1440.0;

} // namespace

double ScreenDpi(const QWidget *widget)
{
    const QScreen *screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

int TwipsToPixels(double twips, const QWidget *widget)
{
    // For example, 1440 twips at 96 DPI gives 96 pixels, and at 144 DPI gives 144.
    return qRound(twips * ScreenDpi(widget) / TwipsPerInch);
}

double PixelsToTwips(double pixels, const QWidget *widget)
{
    return pixels * (TwipsPerInch / ScreenDpi(widget));
}
