#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

// Setting a control from code behaves as the user's action would: the control's change
// handler runs (the handlers are connected to the controls' change signals), and a setting
// that leaves the control as it was runs no handler. Windows use these helpers wherever
// they set a control from code, so that the handler chains stay exact.
namespace Controls {

// Selects an option button (its group unselects the others). Returns whether it changed.
bool setOption(QAbstractButton *option);

// Unselects every button of an exclusive group without running any handler (an option button
// set to false runs none).
void clearOptions(QButtonGroup *group);

// Sets a check box to 0 (unchecked) or 1 (checked). Returns whether it changed.
bool setCheck(QCheckBox *box, int value);
// 1 when checked, 0 otherwise.
int checkValue(const QCheckBox *box);

// Makes a row the current row of a list (-1: none). Returns whether it changed.
bool setListIndex(QListWidget *list, int row);
bool setListIndex(QComboBox *combo, int row);

// Sets the text of a text box. Returns whether it changed.
bool setText(QLineEdit *box, const QString &text);

// Frames that the window takes out of view by moving them off the window (left -20000) and
// brings back at their working place. A frame is in view when it is in place and its own
// visibility is on; each of the two can change on its own, as on the original form.
void parkFrame(QWidget *frame, bool parked);
void setFrameVisible(QWidget *frame, bool visible);
bool isParked(const QWidget *frame);
bool isFrameVisible(const QWidget *frame);
// In place and visible (the frame's parents aside).
bool inView(const QWidget *frame);
// Frames that lie above others in the same area of the window: while the cover is in view, the
// frames it covers are not shown and take no room, whatever their own state says; once it
// leaves, they show again as their own state says. inView() keeps reporting a covered frame's
// own state.
void coverFrames(QWidget *cover, const QList<QWidget *> &covered);
// Whether a frame is hidden by a cover in view.
bool isCovered(const QWidget *frame);

// Check-box lists: the check state of a row, and the checked rows.
bool isChecked(const QListWidget *list, int row);
void setChecked(QListWidget *list, int row, bool checked);
int checkedCount(const QListWidget *list);

} // namespace Controls
