#include "platform/DialogFrame.h"

#include <QBoxLayout>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char *TitleRoomProperty = "vellamorTitleRoom";

} // namespace

namespace DialogFrame {

Qt::WindowFlags flags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

int titleWidth(const QWidget *dialog)
{
    QFont font = dialog->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Title bars often use a somewhat larger font than the window's; besides the title they
    // hold the icon and up to three buttons, with margins between them.
    return metrics.horizontalAdvance(dialog->windowTitle()) * 4 / 3 + 8 * metrics.height();
}

void apply(QWidget *dialog)
{
    const bool onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    dialog->setWindowFlags(flags() | (onTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));

    const int width = titleWidth(dialog);
    QLayout *layout = dialog->layout();
    if (layout == nullptr || layout->sizeConstraint() != QLayout::SetFixedSize) {
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), width));
        if (dialog->width() < width)
            dialog->resize(width, dialog->height());
        return;
    }
    // A dialog fitted to its content takes its width from its layout: a spacer as wide as the
    // title (less the layout's margins) keeps the layout, and so the dialog, that wide.
    const QMargins margins = layout->contentsMargins();
    const int room = std::max(0, width - margins.left() - margins.right());
    if (dialog->property(TitleRoomProperty).toInt() >= room)
        return;
    dialog->setProperty(TitleRoomProperty, room);
    auto *spacer = new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *box = qobject_cast<QBoxLayout *>(layout);
        box != nullptr &&
        (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addSpacerItem(spacer);
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    } else {
        delete spacer;
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), width));
    }
}

} // namespace DialogFrame
