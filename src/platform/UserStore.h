#pragma once

#include <QString>

// The per-user settings store of the platform (the main window's position). Not the program
// folder's options.ini: it lives in the user's own configuration.
namespace UserStore {

QString read(const QString &section, const QString &key, const QString &defaultValue);
void write(const QString &section, const QString &key, const QString &value);

} // namespace UserStore
