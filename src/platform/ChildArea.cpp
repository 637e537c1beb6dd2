#include "platform/ChildArea.h"

#include "platform/WindowGrowth.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace {

// How far each window of a cascade lies below and to the right of the one before: the height of
// a title bar with the frame's top edge, so that every title bar stays in view.
int cascadeStep(const QMdiSubWindow *frame)
{
    if (const QWidget *contents = frame->widget(); contents != nullptr && contents->y() > 0)
        return contents->y();
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    return std::max(1, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
}

} // namespace

ChildArea::ChildArea(QWidget *parent) : QMdiArea(parent)
{
}

void ChildArea::cascade()
{
    QList<QMdiSubWindow *> frames;
    for (QMdiSubWindow *frame : subWindowList(activationOrder())) {
        if (!frame->isVisible() || frame->isMinimized())
            continue;
        if (frame->isMaximized())
            frame->showNormal();
        frames << frame;
    }
    if (frames.isEmpty())
        return;
    QMdiSubWindow *active = activeSubWindow();
    const int step = cascadeStep(frames.first());
    const int places = std::max(1, (viewport()->height() - step) / step);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const int at = static_cast<int>(i % places) * step;
        QMdiSubWindow *frame = frames.at(i);
        frame->move(at, at);
        frame->raise();
    }
    if (active != nullptr)
        active->raise();
}

QMdiSubWindow *ChildArea::childOf(QObject *watched) const
{
    auto *frame = qobject_cast<QMdiSubWindow *>(watched);
    return frame != nullptr && frame->mdiArea() == this ? frame : nullptr;
}

bool ChildArea::eventFilter(QObject *watched, QEvent *event)
{
    // The area watches every event of the program (QMdiArea's own filter); only a few concern it
    // here, and those only for its own child windows.
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (childOf(watched) != nullptr)
            updateScrollRange();
        break;
    case QEvent::LayoutRequest:
        if (QMdiSubWindow *frame = childOf(watched))
            holdContents(frame);
        break;
    default:
        break;
    }
    return QMdiArea::eventFilter(watched, event);
}

void ChildArea::holdContents(QMdiSubWindow *frame)
{
    if (frame->widget() == nullptr || frame->isHidden())
        return;
    const QSize wanted = frame->minimumSizeHint();
    if (wanted.width() > frame->width() || wanted.height() > frame->height())
        WindowGrowth::growTo(frame, wanted);
}

void ChildArea::updateScrollRange()
{
    // QMdiArea sets its scroll bars' range from the windows in view when it is resized; it is
    // told so with its present size.
    QResizeEvent resize(size(), size());
    QMdiArea::resizeEvent(&resize);
}
