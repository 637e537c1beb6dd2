#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own emblem: a dark blue disc with a white "V". The installed icon file
// (vellamor.svg) draws the same.
namespace ProgramIcon {

// The emblem drawn at size × size pixels.
QPixmap artwork(int size);

// The window icon: the desktop theme's "vellamor" icon when one is installed, else the emblem.
QIcon icon();

} // namespace ProgramIcon
