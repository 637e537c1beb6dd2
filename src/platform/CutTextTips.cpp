#include "platform/CutTextTips.h"

#include "platform/BoundedTextDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {

class TipFilter final : public QObject
{
public:
    explicit TipFilter(QAbstractItemView *view) : QObject(view), m_view{view}, m_viewport{view->viewport()} {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport also sends events while the view is being destroyed: look at the view only
        // for a tooltip request on the viewport it had when the filter was installed.
        if (event->type() != QEvent::ToolTip || watched != m_viewport)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        // A cell with a tooltip of its own keeps it.
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        if (CutTextTips::isCut(m_view, index))
            QToolTip::showText(help->globalPos(), BoundedTextDelegate::shown(index.data(Qt::DisplayRole).toString()),
                               m_view->viewport(),
                               m_view->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }

private:
    QAbstractItemView *m_view;
    const QObject *m_viewport;
};

} // namespace

namespace CutTextTips {

void install(QAbstractItemView *view)
{
    if (view != nullptr)
        view->viewport()->installEventFilter(new TipFilter(view));
}

bool isCut(const QAbstractItemView *view, const QModelIndex &index)
{
    // A text longer than a cell ever shows is measured as far as it is shown.
    const QString text = BoundedTextDelegate::shown(index.data(Qt::DisplayRole).toString());
    if (text.isEmpty())
        return false;
    QFont font = view->font();
    const QVariant cellFont = index.data(Qt::FontRole);
    if (cellFont.canConvert<QFont>())
        font = cellFont.value<QFont>();
    // The style's margin on each side of a cell's text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return QFontMetrics(font).horizontalAdvance(text) + 2 * margin > view->visualRect(index).width();
}

} // namespace CutTextTips
