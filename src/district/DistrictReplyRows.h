#pragma once

#include "courts/NameReplyParser.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reading the replies of a district and municipal name search without any window: what a reply
// line is, the cells of a case row and of a person row, and the lines and values that go back
// to the server from a row.
namespace DistrictReplyRows {

enum class LineKind {
    EndOfReply, // begins "EOF~" (letter case as it stands)
    Error,      // begins "ERROR" (upper case as it stands)
    Progress,   // first nine characters "SEARCHING" in any letter case
    PersonRow,  // non-civil only: begins "NCNMD" or "NCDND" (upper case as it stands)
    CaseRow,
};

// personRows: the non-civil window, which also receives person rows.
LineKind classify(const QString &line, bool personRows);

// A case row has eight fields (name, case number, court code or L.E.A., ... , date).
constexpr int CaseFields = 8;

// Where the eight cells of a case row lie in the line (blanks at both ends of the whole line
// left out, fields split at "~", fields after the eighth ignored); nothing when the row has
// fewer than eight fields.
std::optional<NameReplyParser::RowSpans> caseRowSpans(const QString &line);

// A row none of whose fields carries text (only "~", blanks and NULs, or nothing at all): a
// malformed row, neither shown nor counted.
bool isBlankRow(const QString &line);

// A line that is no case row, as the name results window reads one: a blank row, or a line
// without a single field separator (a junk line, however long), which carries no fields.
// Such a line is logged and skipped; a row with some of its fields is shown.
bool isMalformedCaseRow(const QString &line);

// The eight cells of a case row; a row with fewer fields is padded with empty cells, and
// *fields (when given) tells how many it had.
QStringList caseRowCells(const QString &line, int *fields = nullptr);

// One person of the persons list: the name and seven details in the columns of the list's
// layout, and the row's key ("I" + running number, or id1 "/" id2 "/" running number).
struct PersonRow
{
    QStringList cells; // eight cells: the name, then sub-items 1 to 7
    QString key;
    bool dnd{false};      // read in the layout of the search with addresses
    int fields{0};        // the number of fields of the line
    bool shortRow{false}; // fewer fields than the layout uses (padded with empty cells)
};

// Reads a person row; rowNumber is the number of rows of the persons list once it is added.
PersonRow parsePersonRow(const QString &line, int rowNumber);

// A value that goes into a request line may hold none of "|", "¦", "^^", CR, LF or NUL.
bool isSafeField(const QString &value);

// The case number of a case-number cell: a leading "*", ">>*" or ">>" mark cut off, trimmed.
QString caseNumberOf(const QString &cell);
// The cell with the opened mark ">>" in front, once.
QString withOpenedMark(const QString &cell);
// A person's name without its opened mark ">>", trimmed.
QString personNameOf(const QString &cell);

// The follow-up search for one checked person. Standard layout: cells are the row's eight
// cells, rowKey "I" + number. Layout of the search with addresses: the key's first two parts
// are the person's identifiers. Nothing when a value may not be sent or the key is not one of
// the layout (the caller logs the refusal).
std::optional<QString> followUpLine(const QString &searchedName, const QStringList &cells, const QString &rowKey,
                                    bool dnd);

// The sort key of a "Case No." cell: the number key of the case number without its marks.
// A case number with letters in it (most court case numbers) sorts by its text, without regard
// to case, ahead of the numeric ones; an empty cell has the empty key.
QString caseNumberSortKey(const QString &cell);

} // namespace DistrictReplyRows
