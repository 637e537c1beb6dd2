#include "platform/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char *ParkedProperty = "vellamorParked";
constexpr const char *VisibleProperty = "vellamorVisible";

void applyFrame(QWidget *frame)
{
    frame->setVisible(Controls::isFrameVisible(frame) && !Controls::isParked(frame));
}

} // namespace

namespace Controls {

bool setOption(QAbstractButton *option)
{
    if (option->isChecked())
        return false;
    option->setChecked(true);
    return true;
}

void clearOptions(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    group->setExclusive(exclusive);
}

bool setCheck(QCheckBox *box, int value)
{
    const bool checked = value != 0;
    if (box->isChecked() == checked)
        return false;
    box->setChecked(checked);
    return true;
}

int checkValue(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

bool setListIndex(QListWidget *list, int row)
{
    if (list->currentRow() == row)
        return false;
    list->setCurrentRow(row);
    return true;
}

bool setListIndex(QComboBox *combo, int row)
{
    if (combo->currentIndex() == row)
        return false;
    combo->setCurrentIndex(row);
    return true;
}

bool setText(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return false;
    box->setText(text);
    return true;
}

void parkFrame(QWidget *frame, bool parked)
{
    frame->setProperty(ParkedProperty, parked);
    applyFrame(frame);
}

void setFrameVisible(QWidget *frame, bool visible)
{
    frame->setProperty(VisibleProperty, visible);
    applyFrame(frame);
}

bool isParked(const QWidget *frame)
{
    return frame->property(ParkedProperty).toBool();
}

bool isFrameVisible(const QWidget *frame)
{
    const QVariant visible = frame->property(VisibleProperty);
    return !visible.isValid() || visible.toBool();
}

bool inView(const QWidget *frame)
{
    return !isParked(frame) && isFrameVisible(frame);
}

bool isChecked(const QListWidget *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void setChecked(QListWidget *list, int row, bool checked)
{
    if (QListWidgetItem *item = list->item(row))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int checkedCount(const QListWidget *list)
{
    int count = 0;
    for (int row = 0; row < list->count(); ++row)
        count += isChecked(list, row) ? 1 : 0;
    return count;
}

} // namespace Controls
