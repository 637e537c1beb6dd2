#pragma once

#include "documents/DocumentNames.h"

#include <QString>
#include <QStringList>

#include <optional>

class CaseGrid;
class HeldLogLines;

// The Documents tab's grid: document lines read (widget-free) and placed into a CaseGrid while
// the reply streams in, each line on rows of its own. The first row of every document line keeps
// that line itself as its row data, so a later fetch of another tab can never make a double-click
// hand the download window another reply's line.
namespace DocumentsGrid {

// The marker of a retrievable document at the start of field 0.
inline const QString &RetrieveMarker = DocumentNames::RetrieveMarker;

// One document line: its displayed cells and whether it can be retrieved. Fields are split at the
// line's own last character; a retrievable line (field 0 holds "RETRIEVEDOC=", any case) shows
// fields 1.., an unavailable one fields 0.. with " (Unavail.)" after column 3. A field holding
// "<BR>" runs down over several rows of its column.
struct DocumentRows
{
    bool retrievable{false};
    QList<QStringList> rows; // one or more rows of `columns` cells
    bool complete{true};     // false: the line has fewer fields than the grid has columns
};
DocumentRows parseDocumentLine(const QString &line, int columns);

// Lays the grid out from the first four stored lines (fallback column count from line 3, the
// COLDEF line 2) and leaves it as the caption row alone. False (logged) with fewer than 4 lines.
// A problem's log line joins the lines log holds, or is written at once when log is null.
bool initDocGrid(CaseGrid &grid, const QStringList &lines, HeldLogLines *log = nullptr);
// Adds one document line on fresh rows after the rows already written; its first row keeps the
// line as its row data (when the line is complete). False (logged, as initDocGrid logs) on a
// short line.
bool addDocumentLine(CaseGrid &grid, const QString &line, HeldLogLines *log = nullptr);
// Rebuilds the grid from every stored line (the time-out case): the message form with fewer than
// five lines, else the layout and every document line, aligned and fitted.
void fillDocumentsGrid(CaseGrid &grid, const QStringList &lines);

// The message for a documents reply without document lines, and its log line, by its first line.
struct NoDocuments
{
    QStringList messages; // rows 1, 2, ...
    QString logText;
};
// withJudgmentText: the fetch's table, which also knows the judgment answer.
NoDocuments noDocumentsMessage(const QString &firstLine, bool withJudgmentText);

// The reply line a document row was made from (empty for a row that opens nothing).
QString documentLineOfRow(const CaseGrid &grid, int row);

// The download request a document line may send: the line without every exact "RETRIEVEDOC=",
// when the line holds the marker (exact case), the request is of the document family
// ("WASUPDOC" at its start) and holds no "|" and no control character. Nothing otherwise.
std::optional<QString> documentRequest(const QString &line);

} // namespace DocumentsGrid
