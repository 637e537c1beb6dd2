#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading the replies of the district and municipal case windows without any window: the civil
// and non-civil summaries and the names, docket, judgments and violations grids. Each reader is
// total: a field a line lacks reads as empty, a width that is not a number counts as 1 %, and
// what cannot be read at all is reported in `error` (the window then ends the fetch incomplete
// and logs it). A summary whose header lines (the first five) are too few, or one of which has
// no value field at all, cannot be read: its error names the line and quotes it. Sizes taken
// from a reply are capped.
namespace DistrictCaseReplies {

// The most rows one grid takes from a reply; past it the rest is dropped and the tab marked
// incomplete.
constexpr int MaxGridRows = 20000;

enum class SummaryStop {
    None,
    NotLocated,    // an empty reply
    NotAssociated, // "Case Number not associated with this court"
};

// A grid as a reply lays it out: captions (row 0), widths in whole percent of the grid's width
// (-1: keep the column's width), data rows, and cell alignments by column (0 left-top, 6
// right-top). A grid with a message has one full-width column and the message in cell (1, 0).
struct GridFill
{
    QStringList captions;
    QList<int> percents;
    QList<QStringList> rows;
    QList<int> alignments; // empty: left-top everywhere
    bool wordWrap{false};
    bool autoSizeRows{false};
    std::optional<QString> message; // one-cell grid: the text of cell (1, 0)
    bool leaveCleared{false};       // lines came but no layout: the grid stays cleared
    bool capped{false};             // rows were dropped past MaxGridRows
};

// --- Civil summary ("CIVI") -------------------------------------------------------------------

struct CivilSummary
{
    SummaryStop stop{SummaryStop::None};
    std::optional<QString> note; // "Note: " + text, when line 0 carries one
    QString dateFiled;           // "Not on File" when empty
    QString cause;
    QString caseTitle; // double blanks made single, shown as received otherwise
    QString suitAmt;
    GridFill grid; // built from the labels (court location from courtName) and the party lines
    QString error;
};
CivilSummary parseCivilSummary(const QStringList &lines, const QString &courtName);

// --- Non-civil summary ("NCNCC") --------------------------------------------------------------

struct NonCivilSummary
{
    SummaryStop stop{SummaryStop::None};
    // A reply without summary (archived, not associated, non-JIS): the grid text and the note.
    std::optional<QString> noSummaryText;
    std::optional<QString> note;
    std::optional<QString> caseNo; // nothing: leave the label as it is
    QString dateFiled;
    QString name;
    QString sex;
    QString caseType;
    GridFill grid;
    bool gridSet{false}; // false: the grid keeps what it shows (a reply without summary)
    QString error;
};
NonCivilSummary parseNonCivilSummary(const QStringList &lines);

// --- Tab grids --------------------------------------------------------------------------------

enum class GridTab { Names, Docket, Judgments, Violations };

struct TabGrid
{
    std::optional<QString> note1; // nothing: the label keeps its text
    std::optional<QString> note2;
    GridFill grid;
    QString logLine; // written when the reply held no line at all
    QString error;
};
// lines: the fetch's reply lines; incomplete: the tab's incomplete flag as the fetch left it.
TabGrid parseTabGrid(GridTab tab, const QStringList &lines, bool incomplete);

} // namespace DistrictCaseReplies
