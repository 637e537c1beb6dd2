#pragma once

#include <Qt>

class QWidget;

// The frame of the program's dialogs: a title bar with the close button only (no minimise or
// maximise button), and wide enough that the title is not cut.
namespace DialogFrame {

// The window flags of a dialog.
Qt::WindowFlags flags();

// Gives a dialog its frame (a stays-on-top hint it has is kept) and makes it at least as wide as
// its present title needs. Call it once the title is set, before the dialog is shown.
void apply(QWidget *dialog);

// The width a title bar needs for a dialog's title: the title in bold, somewhat enlarged, with
// room for the window's icon and buttons.
int titleWidth(const QWidget *dialog);

} // namespace DialogFrame
