#include "platform/CutTextTips.h"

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
        // The viewport also gets events while the view is being destroyed, when the view is no
        // longer an item view: only its tooltip events, which come while the view is whole,
        // touch the view.
        if (event->type() != QEvent::ToolTip || watched != m_viewport)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        // A cell with a tooltip of its own keeps it.
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        if (CutTextTips::isCut(m_view, index))
            QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), m_view->viewport(),
                               m_view->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }

private:
    QAbstractItemView *m_view;
    QObject *m_viewport; // compared only, never used: the filter is installed on it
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
    const QString text = index.data(Qt::DisplayRole).toString();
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
