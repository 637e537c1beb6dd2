#pragma once

#include <QMdiArea>

class QMdiSubWindow;

// The main window's area of child windows: a QMdiArea that also does what the program's child
// windows need of the area of the platform they were made for.
// - Its scroll range covers the child windows in view at every moment: also right after a
//   window is shown or hidden, where QMdiArea updates it only when a window moves or is
//   resized (a window shown at its first show, or again after the login hid it, would otherwise
//   be cut with nothing to scroll by).
// - A child window's frame holds its window's controls: when they need more room (a form
//   switched to a larger view), the frame grows (WindowGrowth), where a QMdiSubWindow keeps its
//   size and cuts them.
// - Cascade moves the windows and keeps their sizes.
class ChildArea final : public QMdiArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChildArea)

public:
    explicit ChildArea(QWidget *parent = nullptr);

    // Arranges the visible child windows in a cascade from the area's top-left corner, each one
    // title bar lower and to the right of the one before, in the order of their activation (the
    // active window last, in front); the cascade starts at the corner again where a title bar
    // would leave the area. A maximised window is restored first; a minimised one stays. Every
    // window keeps its size: the windows' sizes are their own (a form fitted to its controls
    // would otherwise be squeezed).
    void cascade();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The child window of this area an event is for, or nullptr.
    QMdiSubWindow *childOf(QObject *watched) const;
    // Grows a child window's frame to the minimum size of its contents.
    void holdContents(QMdiSubWindow *frame);
    void updateScrollRange();
};
