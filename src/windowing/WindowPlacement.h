#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

class QMdiSubWindow;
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

// Where a window stands once kept inside an area (an MDI area, a screen): on each axis where it
// fits it is moved just enough to lie fully inside; where it does not fit it starts at the
// area's edge, so its title bar and top-left corner can always be reached.
inline QPoint PlacedInside(const QRect &area, const QRect &window)
{
    const auto axis = [](int at, int size, int start, int length) {
        return size > length ? start : std::clamp(at, start, start + length - size);
    };
    return {axis(window.x(), window.width(), area.x(), area.width()),
            axis(window.y(), window.height(), area.y(), area.height())};
}

// The main window's opening geometry: the wanted one (the stored position), at least three
// quarters of the available screen on each axis and at most all of it, placed inside it. Without
// a window manager to maximise it, the window still opens at a size that can be worked in.
inline QRect UsableWindowGeometry(const QRect &wanted, const QRect &available)
{
    const QSize size(std::min(std::max(wanted.width(), available.width() * 3 / 4), available.width()),
                     std::min(std::max(wanted.height(), available.height() * 3 / 4), available.height()));
    return {PlacedInside(available, QRect(wanted.topLeft(), size)), size};
}

// Moves an MDI child window so that it lies inside its MDI area's viewport (PlacedInside).
void KeepInsideMdiArea(QMdiSubWindow *window);

// Hides a window (its frame, when it is a child window of an MDI area) so that it keeps no claim
// on the keyboard: the top-level window remembers the control that last had its keyboard focus
// and gives the keys to it again when the user comes back, hidden or not; a control of the hidden
// window forgets it, and an active top-level window gives the keys to its MDI area instead.
void HideTakingNoKeys(QWidget *window);
