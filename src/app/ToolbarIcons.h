#pragma once

#include <QIcon>
#include <QString>

// The images of the main window's toolbar, by their keys "Save", "Cut", "Copy", "Paste",
// "Print", "Find", "Back" and "Forward": the desktop theme's icon of the same meaning where the
// theme has one, else a drawing of our own that shows the same thing.
namespace ToolbarIcons {

// The freedesktop icon name of a key ("edit-cut" for "Cut"); empty for an unknown key.
QString themeName(const QString &key);

// The icon of a key; an empty icon for an unknown key.
QIcon icon(const QString &key);

// The drawn fallback of a key, whatever the theme has.
QIcon drawn(const QString &key);

} // namespace ToolbarIcons
