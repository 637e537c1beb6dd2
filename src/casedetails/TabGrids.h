#pragma once

#include "casedetails/GridLayoutLines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CaseGrid;

// The eight tab grids of a case window (Names, Docket, Finance, Accounting, Judgments, Sentence,
// Charges, Schedule): reading a tab's reply lines into the grid's columns and rows, and writing
// them into a CaseGrid. The reading needs no window.
namespace TabGrids {

enum class Tab { Names, Docket, Finance, Accounting, Judgments, Sentence, Charges, Schedule };

// The tab's word as its texts use it ("Docket", "Names", ...).
QString tabWord(Tab tab);

// What a tab's reply gives its grid.
struct TabGridData
{
    enum class Kind {
        NoData,    // the message row and its log text
        LeftEmpty, // a Washington reply whose first line is no GRIDDEF line: the grid stays empty
        Unserved,  // a court the tab does not serve: the emptied grid, formatted
        Table,     // columns and rows
    };
    Kind kind{Kind::Unserved};

    QString message; // NoData: the grid's message
    QString logText; // NoData: logged alone

    // Table: the columns (captions, widths; -1 leaves a width as it was) and the rows' cells.
    GridLayoutLines::GridColumns columns;
    QList<QStringList> rows;
    bool wordWrap{false};
    bool firstColumnRight{false}; // Idaho charges
    QStringList expandedRows;     // rows built from "<BR>" fields, logged as "R=" + row

    // A reply that cannot be read whole (a width that is not a number, a row short of fields,
    // too many columns): what could be read is shown and the tab ends incomplete.
    bool malformed{false};
    QString error;
    bool capped{false}; // more lines than one reply may hold: the first ones only
};

// lblState: "WA", "OR", "ID" or a bankruptcy court; chkBK 1 in a bankruptcy window.
TabGridData parseTabReply(Tab tab, const QStringList &lines, const QString &lblState, int chkBK);

// Writes what was read into the grid (emptied first; rows start after the caption row), logs the
// no-data text, the expanded rows and any problem, and formats and fits the grid. Returns false
// when the tab must end incomplete (a malformed or capped reply).
bool fillTabGrid(CaseGrid &grid, Tab tab, const TabGridData &data);

// Both steps: the fill procedure of one tab.
bool FillTabGrid(CaseGrid &grid, Tab tab, const QStringList &lines, const QString &lblState, int chkBK);

// The log line of a reply that could not be read whole.
QString problemLogLine(const QString &word, bool capped, const QString &error);

} // namespace TabGrids
