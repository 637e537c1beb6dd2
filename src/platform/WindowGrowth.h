#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// How a window grows when its contents need more room (a list's columns, a longer text, a view
// with more controls). Every window that grows goes through here, so that it stays within the
// area that holds it: the main window's area of child windows, or the screen.
namespace WindowGrowth {

// The geometry a window takes when it grows to hold a size inside an area (coordinates of the
// area's parent). It never shrinks. It grows downward as far as the size asks: its title bar
// stays where it was and the area scrolls to the rest. It grows sideways at most to the area's
// width, so that the buttons at the right of its title bar stay within reach; a window already
// wider keeps its width. A window that grows past the area's right edge moves left, as far as
// the area's left edge.
QRect grownInside(const QRect &area, const QRect &window, const QSize &wanted);

// The frame of the window that holds a widget: its child window in an MDI area, else its
// top-level window.
QWidget *frameOf(QWidget *widget);

// Grows the frame of a widget's window (grownInside) so that it holds the wanted size, inside the
// visible part of its MDI area, or inside the available part of its screen.
void growTo(QWidget *widget, const QSize &wanted);

// Widens the frame of a widget's window by so many pixels, as growTo does.
void widenBy(QWidget *widget, int pixels);

} // namespace WindowGrowth
