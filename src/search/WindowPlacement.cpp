/*
 * Centres windows on the primary screen and converts twips to pixels at its resolution.
 */
#include "search/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterOnPrimaryScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(CenteredTopLeft(screen->geometry().size(), window->frameGeometry().size()));
}

int TwipsToPixels(int twips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
    // Rounds to the nearest pixel: 6615 twips at 96 dpi is 441.0, so 441 pixels.
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}
