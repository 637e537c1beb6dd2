#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What the download window makes of the Documents-tab line it is given: the request it sends,
// the name the document is saved under, and the checks on the type the server declares.
// Nothing here touches a window, a file or the connection.
namespace DocumentNames {

// The marker that a Documents-tab line names a retrievable document.
inline const QString RetrieveMarker = QStringLiteral("RETRIEVEDOC=");

// The document request: the line with every "RETRIEVEDOC=" (exact case) removed. Nothing when
// the result is empty or holds the frame delimiter "|", CR, LF, NUL or another control
// character: such a line would change what the server is asked.
std::optional<QString> DocumentRequest(const QString &retrievalString);

// The file name without folder and extension. The line is split into fields at its own last
// character and its first field into sub-fields at that field's own last character; the name is
// sub-field 2, sub-field 3, field 2 (with "/" as "-"), field 3 + " Pgs " and field 4, joined by
// blanks (so two blanks stand after "Pgs"), reduced to ASCII letters, digits, blanks, "-" and "_"
// and cut to a safe length. A line with too few fields gives the date and time of now:
// "MM-DD-YYYY_HHMMSS".
QString BuildDocFileName(const QString &retrievalString, const QDateTime &now = QDateTime::currentDateTime());

// The longest name BuildDocFileName gives (before the extension).
inline constexpr int MaxFileNameLength = 150;

// Whether a declared type is a document type the program saves and opens: pdf, tif, tiff,
// jpg, jpeg, png, gif, bmp, txt, rtf, doc, docx, xps, odt, in any letter case. Anything else
// (a program, a script, a path, an empty type) is refused.
bool IsDocumentType(const QString &type);

// The header's length: the characters after the first "FILELEN=" up to the first "~TYPE="
// (both found without regard to case), read as a plain decimal number of at most 10 digits
// that fits a 32-bit signed number; nothing when it cannot be read.
std::optional<qint32> ParseDocFileLen(const QString &header);

// The header's type: the characters after the first "TYPE=" (any case) up to the next "~";
// empty when no "~" follows.
QString ParseDocType(const QString &header);

// A page count as the opener wrote it, as a whole number; nothing when it is not one ("N/A").
std::optional<int> PageCount(const QString &pageQty);

// The column of the Documents grid that holds the page count: 1 for Pierce county (any case),
// 2 for every other county.
int PageCountColumn(const QString &countyName);

} // namespace DocumentNames
