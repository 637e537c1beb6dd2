#pragma once

#include <QString>

#include <optional>

// The file name of a saved or e-mailed report, built from a window's caption, which holds
// server text and the user's entries: only safe characters, a capped length, ".Txt" at the end,
// and social security or tax identification numbers masked.
namespace ReportFileName {

// Every "/" becomes "-"; the rest keeps ASCII letters, digits, blanks, hyphens and
// underscores; at most 120 characters before ".Txt"; "Report" when nothing is left.
QString fromCaption(const QString &caption);

// The full path of name inside folder, or nothing when the name would leave the folder (or
// the folder does not exist).
std::optional<QString> pathInFolder(const QString &folder, const QString &name);

} // namespace ReportFileName
