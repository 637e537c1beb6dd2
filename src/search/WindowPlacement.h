#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Where a window stands when it is centred on a screen: half the difference of the sizes on
// each axis, negative when the window is larger than the screen.
inline QPoint CenteredTopLeft(const QSize &screen, const QSize &window)
{
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

// Moves a window to the centre of the primary screen (its frame counted); stays put when there
// is no screen.
void CenterOnPrimaryScreen(QWidget *window);

// Twips (1440 per inch) to pixels at the screen's resolution.
int TwipsToPixels(int twips);
