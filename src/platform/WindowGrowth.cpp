/*
 * Computes and applies the geometry of a growing window. growTo finds the frame that holds a
 * widget and picks the bounding area: the MDI viewport, the screen's available geometry, or a
 * fallback built from the frame's own position. It applies grownInside's rectangle only when it
 * differs from the current one. widenBy goes through growTo, keeping the frame's height.
 */
#include "platform/WindowGrowth.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowGrowth {

QRect grownInside(const QRect &area, const QRect &window, const QSize &wanted)
{
    // The width is the wanted width capped at the area's width, but never below the current width;
    // the height has no cap. For example, with an area 800 wide, a window 500 wide and 1000
    // wanted, the width is 800.
    const int width = std::max(window.width(), std::min(wanted.width(), area.width()));
    const int height = std::max(window.height(), wanted.height());
    int x = window.x();
    if (width > window.width())
        x = std::max(area.x(), std::min(x, area.x() + area.width() - width));
    return {x, window.y(), width, height};
}

QWidget *frameOf(QWidget *widget)
{
    for (QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        // An MDI child is tested before isWindow because a widget inside one is not top-level. The
        // first match up the parent chain wins.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

void growTo(QWidget *widget, const QSize &wanted)
{
    QWidget *frame = frameOf(widget);
    if (frame == nullptr || frame->isMaximized() || frame->isMinimized())
        return;
    QRect area;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub != nullptr && sub->mdiArea() != nullptr)
        area = QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    else if (const QScreen *screen = frame->screen(); screen != nullptr && frame->isWindow())
        area = screen->availableGeometry();
    else
        area = QRect(frame->pos(), wanted.expandedTo(frame->size()));
    const QRect grown = grownInside(area, frame->geometry(), wanted);
    if (grown != frame->geometry())
        frame->setGeometry(grown);
}

void widenBy(QWidget *widget, int pixels)
{
    if (pixels <= 0)
        return;
    if (QWidget *frame = frameOf(widget))
        growTo(frame, QSize(frame->width() + pixels, frame->height()));
}

} // namespace WindowGrowth
