#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The list files of the program folder (wactylst.txt, WaSCases.txt, OrCtyLst.txt, IdCtyLst.txt,
// wadisciscts.txt): Windows-1252 text, one entry per line, lines ended by CR LF.
namespace ListFile {

// The lines of the named file in the program folder, as read (not trimmed), without their line
// ends; a final line end adds no empty line. No value when the file is missing or unreadable.
std::optional<QStringList> readLines(const QString &name);

// Whether a list line may go into a request line; a line that may not is left out of its list
// and logged under the file's name.
bool acceptLine(const QString &fileName, const QString &line);

// Fills the list with exactly the acceptable lines of the file (trimmed when asked) and returns
// their count; a missing or unreadable file leaves the list empty, is logged and gives 0.
int loadInto(const QString &fileName, QStringList *list, bool trimLines = false);

} // namespace ListFile
