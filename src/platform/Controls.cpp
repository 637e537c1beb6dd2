/*
 * Sets controls from code only when the value differs, so that change handlers run just for real
 * changes. Frame visibility is kept as dynamic properties on each widget: parked, visible, and the
 * covers that list the frame. Every change reapplies the frame and each frame it covers. Covers
 * and covered frames are linked both ways through lists of QPointer, so a destroyed frame reads as
 * null and is skipped.
 */
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char *ParkedProperty = "vellamorParked";
constexpr const char *VisibleProperty = "vellamorVisible";
constexpr const char *CoversProperty = "vellamorCovers";
constexpr const char *CoveredByProperty = "vellamorCoveredBy";

using FrameList = QList<QPointer<QWidget>>;

// An unset property yields an empty list.
FrameList frames(const QWidget *widget, const char *property)
{
    return widget->property(property).value<FrameList>();
}

void applyFrame(QWidget *frame)
{
    frame->setVisible(Controls::inView(frame) && !Controls::isCovered(frame));
}

// A frame's own state changed: it, and the frames it covers, show what they now should.
void applyFrameAndCovered(QWidget *frame)
{
    applyFrame(frame);
    // Null pointers left by destroyed covered frames are skipped.
    for (const QPointer<QWidget> &covered : frames(frame, CoversProperty)) {
        if (covered)
            applyFrame(covered);
    }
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
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and restored after it.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons()) {
        // The blocker keeps each button's toggled handler from running.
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
    applyFrameAndCovered(frame);
}

void setFrameVisible(QWidget *frame, bool visible)
{
    frame->setProperty(VisibleProperty, visible);
    applyFrameAndCovered(frame);
}

bool isParked(const QWidget *frame)
{
    return frame->property(ParkedProperty).toBool();
}

bool isFrameVisible(const QWidget *frame)
{
    // A frame never given a visibility counts as visible, so only parking takes an untouched frame
    // out of view.
    const QVariant visible = frame->property(VisibleProperty);
    return !visible.isValid() || visible.toBool();
}

bool inView(const QWidget *frame)
{
    return !isParked(frame) && isFrameVisible(frame);
}

void coverFrames(QWidget *cover, const QList<QWidget *> &covered)
{
    // This adds to any earlier covers list instead of replacing it; a frame covered twice by the
    // same cover appears twice.
    FrameList covers = frames(cover, CoversProperty);
    for (QWidget *frame : covered) {
        covers.append(frame);
        FrameList coveredBy = frames(frame, CoveredByProperty);
        coveredBy.append(cover);
        frame->setProperty(CoveredByProperty, QVariant::fromValue(coveredBy));
    }
    cover->setProperty(CoversProperty, QVariant::fromValue(covers));
    // The cover's own state decides at once whether the newly covered frames show.
    applyFrameAndCovered(cover);
}

bool isCovered(const QWidget *frame)
{
    const FrameList covers = frames(frame, CoveredByProperty);
    // A cover that is destroyed, parked or hidden by its own state does not hide the frame;
    // whether the cover is itself covered is not checked.
    return std::any_of(covers.cbegin(), covers.cend(),
                       [](const QPointer<QWidget> &cover) { return cover && inView(cover); });
}

bool isChecked(const QListWidget *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void setChecked(QListWidget *list, int row, bool checked)
{
    // A row outside the list has no item and is left alone.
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
