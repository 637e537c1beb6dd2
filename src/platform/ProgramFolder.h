#pragma once

#include <QString>

// The folder that holds options.ini, the list files, the recent-entry files, the log and the
// Reports folder. It is, in this order: $VELLAMOR_HOME when set; the executable's folder when
// it is writable (a portable install); else a per-user data folder, filled with the shipped
// files on first start.
namespace ProgramFolder {

QString path();

// Overrides the folder (tests); an empty text returns to the rules above.
void setPath(const QString &folder);

// The full path of a file in the program folder. File names compare without regard to case:
// when a file whose name differs only in case exists, its path is returned.
QString filePath(const QString &name);

// Copies every shipped file (the data folder) that the program folder lacks.
void installShippedFiles();

// The folder of the shipped files, found from the running program's folder (shippedDataFolderFor),
// or an empty text when none is found.
QString shippedDataFolder();

// The folder of the shipped files for a program in programFolder: its data/ subfolder (a build
// tree), else the install's data folder relative to it (../share/vellamor); empty when neither is.
QString shippedDataFolderFor(const QString &programFolder);

// Tests: the shipped files are taken from this folder (the source tree's data/); an empty text
// returns to the rule above.
void setShippedDataFolder(const QString &folder);

// The per-user program folder: the user's data folder and "Vellamor" (~/.local/share/Vellamor).
QString userFolder();

} // namespace ProgramFolder
