#pragma once

#include <QString>

#include <optional>

// The file name of a saved or e-mailed report, built from a window's caption, which holds
// server text and the user's entries. The File menu's Save, the window's Save button and the
// e-mail command all propose this one name.
namespace ReportFileName {

// The caption with every "/" replaced by "-" and ".Txt" appended, changed only where the name
// would be unsafe: "\" and control characters become "-", leading dots, hyphens and blanks go
// (no hidden file, nothing read as an option), the name before ".Txt" is cut to 200 bytes, and
// social security or tax identification numbers show their last four digits only. Letters of
// any language, commas, periods and apostrophes stay. "Report" when nothing is left.
QString fromCaption(const QString &caption);

// The full path of name inside folder, or nothing when the name would leave the folder (or
// the folder does not exist).
std::optional<QString> pathInFolder(const QString &folder, const QString &name);

} // namespace ReportFileName
