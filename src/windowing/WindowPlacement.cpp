/*
 * Applies the inline geometry helpers to real widgets: centring on the primary screen, keeping an
 * MDI child inside its area's viewport, and hiding a window without leaving keyboard focus in it.
 */
#include "windowing/WindowPlacement.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

void CenterOnPrimaryScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(CenteredTopLeft(screen->geometry().size(), window->frameGeometry().size()));
}

void KeepInsideMdiArea(QMdiSubWindow *window)
{
    if (window == nullptr || window->mdiArea() == nullptr)
        return;
    // Sub-window positions are measured in viewport coordinates, so the area starts at 0,0.
    const QRect area(QPoint(0, 0), window->mdiArea()->viewport()->size());
    window->move(PlacedInside(area, window->geometry()));
}

void HideTakingNoKeys(QWidget *window)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    QWidget *hidden = frame != nullptr ? frame : window;
    hidden->hide();
    QWidget *top = hidden->window();
    // Only a remembered focus inside the hidden part is cleared; focus elsewhere in the top window
    // is left alone.
    if (QWidget *remembered = top->focusWidget(); remembered != nullptr && hidden->isAncestorOf(remembered)) {
        remembered->clearFocus();
        if (top->isActiveWindow() && frame != nullptr && frame->mdiArea() != nullptr)
            frame->mdiArea()->setFocus(Qt::OtherFocusReason);
    }
}
