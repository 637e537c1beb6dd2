/*
 * Turns a tab's reply lines into a TabGridData, then writes that data into a CaseGrid.
 * parseTabReply cuts the reply to MaxReplyLines and picks a Plan from the tab and the window's
 * court. A reply shorter than the plan's threshold gets the tab's no-data texts. Any other reply
 * goes to one of four readers: GRIDDEF (Washington), expanded (Oregon, Idaho, bankruptcy), names
 * by COLDEF position (Oregon, Idaho) or bankruptcy names. The readers keep reading past a bad line
 * and record only the first problem through markMalformed, so a partly readable reply still fills
 * the grid. fillTabGrid shows the result and returns false when the reply was malformed or capped.
 */
#include "casedetails/TabGrids.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/SummaryReply.h"
#include "core/Log.h"

namespace TabGrids {

namespace {

using GridLayoutLines::MaxColumns;
using GridLayoutLines::MaxReplyLines;
using Kind = TabGridData::Kind;

// How a tab's reply is read; None means the court does not serve the tab, and the data stays
// Unserved.
enum class Way { None, GridDef, Expanded, NamesOrId, NamesBankruptcy };

// The fixed pair of texts for a tab whose reply holds no data: the grid's message and the text
// logged with it.
struct Texts
{
    const char *message;
    const char *log;
};

// The no-data texts of each fill (Accounting has a second pair for Oregon, Names for the
// Oregon, Idaho and bankruptcy ways).
Texts textsOf(Tab tab, bool oregonOrOther)
{
    switch (tab) {
    case Tab::Names:
        return oregonOrOther ? Texts{"No Names Information Found For This Case.",
                                     "NO Responses Were Found for This Names Request: "}
                             : Texts{"No Names Were Found For This Case.", "NO Responses for this Names request: "};
    case Tab::Docket:
        return {"No Docket Information Found For This Case.", "NO Responses for this Docket request: "};
    case Tab::Finance:
        return {"No Finance Details Were Found For This Case.", "NO Responses for this Oregon Finance request: "};
    case Tab::Accounting:
        return oregonOrOther ? Texts{"No Accounting Details Were Found For This Case.",
                                     "NO Responses for this Oregon Accounting request: "}
                             : Texts{"No Accounting Information Found For This Case.",
                                     "No Responses for this Accounting request: "};
    case Tab::Judgments:
        return {"No Judgments Were Found For This Case.", "NO Responses for this Judgments request: "};
    case Tab::Sentence:
        return {"No Sentence Information Found For This Case.", "NO Responses Were Found for This Sentence Request: "};
    case Tab::Charges:
        return {"No Charges Were Found For This Case.", "NO Responses for this Charges request: "};
    case Tab::Schedule:
        return {"No Schedule Information Found For This Case.", "No Responses for this Schedule request: "};
    }
    // Reached only with a value outside the enum; it gives empty texts.
    return {"", ""};
}

struct Plan
{
    Way way{Way::None};
    int threshold{5};
};

// Which way a tab takes in a window of this court.
Plan planOf(Tab tab, const QString &state, bool bankruptcy)
{
    // These are exact matches, so a bankruptcy state such as "ORBK" matches none of them, and
    // bankruptcy windows depend on the flag.
    const bool wa = state == QStringLiteral("WA");
    const bool orc = state == QStringLiteral("OR");
    const bool idc = state == QStringLiteral("ID");
    switch (tab) {
    case Tab::Names:
        if (wa)
            return {Way::GridDef, 1};
        // This is tested before Oregon and Idaho, so an Oregon or Idaho window with the bankruptcy
        // flag reads its names the bankruptcy way.
        if (bankruptcy)
            return {Way::NamesBankruptcy, 5};
        if (orc || idc)
            return {Way::NamesOrId, 5};
        return {};
    case Tab::Docket:
        if (wa)
            return {Way::GridDef, 1};
        if (orc || idc || bankruptcy)
            return {Way::Expanded, 5};
        return {};
    case Tab::Finance:
        return orc ? Plan{Way::Expanded, 1} : Plan{};
    case Tab::Accounting:
    case Tab::Schedule:
        if (wa)
            return {Way::GridDef, 1};
        return orc ? Plan{Way::Expanded, 1} : Plan{};
    case Tab::Judgments:
    case Tab::Charges:
        if (wa)
            return {Way::GridDef, 1};
        return (orc || idc) ? Plan{Way::Expanded, 5} : Plan{};
    case Tab::Sentence:
        if (wa)
            return {Way::GridDef, 1};
        return orc ? Plan{Way::Expanded, 5} : Plan{};
    }
    return {};
}

void markMalformed(TabGridData &d, const QString &error)
{
    // Only the first error is kept, so the logged text names the earliest problem found.
    if (!d.malformed) {
        d.malformed = true;
        d.error = error;
    }
}

void noData(TabGridData &d, Texts t)
{
    d.kind = Kind::NoData;
    d.message = QString::fromLatin1(t.message);
    d.logText = QString::fromLatin1(t.log);
}

QString missingFields(int row)
{
    // The row is the grid row, counted from 1 below the caption row.
    return QStringLiteral("row %1 has fewer fields than the grid has columns").arg(row);
}

void gridDefWay(Tab tab, const QStringList &lines, TabGridData &d)
{
    // A Washington reply must open with its GRIDDEF line; without one the grid is left empty and
    // no error is recorded.
    if (!lines.first().startsWith(QStringLiteral("GRIDDEF~"))) {
        d.kind = Kind::LeftEmpty;
        return;
    }
    const GridLayoutLines::ColumnsResult header = GridLayoutLines::parseGridDef(lines.first());
    // A GRIDDEF line that cannot be parsed also leaves the grid empty, but it marks the reply so
    // the tab ends incomplete.
    if (!header.ok()) {
        d.kind = Kind::LeftEmpty;
        markMalformed(d, header.error);
        return;
    }
    d.kind = Kind::Table;
    d.columns = *header.columns;
    d.wordWrap = tab == Tab::Docket || tab == Tab::Accounting || tab == Tab::Judgments;
    const bool reversed = tab == Tab::Docket || tab == Tab::Accounting;
    const int count = static_cast<int>(lines.size());
    const int n = d.columns.count();
    d.rows.reserve(count - 1);
    for (int r = 1; r < count; ++r) {
        // Docket and Accounting show the newest entry first: the last line in row 1.
        const QString &line = reversed ? lines.at(count - r) : lines.at(r);
        int missing = 0;
        d.rows << GridLayoutLines::cellsOfLine(line, n, &missing);
        if (missing > 0)
            markMalformed(d, missingFields(r));
    }
}

// The columns of an Oregon, Idaho or bankruptcy grid: the field count of line 3, then the COLDEF
// line of line 2 when it is one.
void expandedColumns(const QStringList &lines, TabGridData &d)
{
    int fallback = GridLayoutLines::GetFieldCount(lines.value(3), QStringLiteral("~"));
    if (fallback > MaxColumns) {
        markMalformed(d, QStringLiteral("%1 columns; at most %2 are shown").arg(fallback).arg(MaxColumns));
        fallback = MaxColumns;
    }
    fallback = qMax(1, fallback);
    const GridLayoutLines::ColDefResult colDef = GridLayoutLines::parseColDefByKind(lines.value(2));
    if (colDef.result.ok()) {
        d.columns = *colDef.result.columns;
        // A COLDEF line that defines no columns still gets the fallback count of blank captions;
        // -1 leaves each width as the grid had it.
        if (d.columns.count() == 0) {
            d.columns.captions = QStringList(fallback, QString());
            d.columns.percents = QList<int>(fallback, -1);
        }
        return;
    }
    if (!colDef.rejected)
        markMalformed(d, colDef.result.error);
    d.columns.captions = QStringList(fallback, QString());
    d.columns.percents = QList<int>(fallback, -1);
}

void expandedWay(Tab tab, const QStringList &lines, TabGridData &d)
{
    d.kind = Kind::Table;
    QStringList copy = lines;
    bool capped = false;
    const QStringList rows = GridLayoutLines::ExpandResponseRows(copy, &d.expandedRows, &capped);
    d.capped = d.capped || capped;
    expandedColumns(lines, d);
    const int n = d.columns.count();
    d.rows.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        // Pieces beyond the column count are dropped and missing ones become empty cells; with 3
        // columns, "a~ b" gives "a", "b", "".
        const QStringList pieces = rows.at(r).split(QLatin1Char('~'));
        QStringList cells;
        cells.reserve(n);
        for (int c = 0; c < n; ++c)
            cells << (c < pieces.size() ? pieces.at(c).trimmed() : QString());
        // The Docket grid leaves the cell of a missing piece empty and goes on.
        if (pieces.size() < n && tab != Tab::Docket)
            markMalformed(d, missingFields(r + 1));
        d.rows << cells;
    }
}

void namesOrIdWay(const QStringList &lines, TabGridData &d)
{
    d.kind = Kind::Table;
    const GridLayoutLines::ColumnsResult header = GridLayoutLines::parseColDefByPosition(lines.at(2));
    if (!header.ok()) {
        markMalformed(d, header.error);
        d.columns.captions = QStringList(1, QString());
        d.columns.percents = QList<int>(1, -1);
    } else {
        d.columns = *header.columns;
    }
    const int n = d.columns.count();
    for (int i = 4; i < lines.size(); ++i) {
        int missing = 0;
        d.rows << GridLayoutLines::cellsOfLine(lines.at(i), n, &missing);
        if (missing > 0)
            markMalformed(d, missingFields(i - 3));
    }
}

void namesBankruptcyWay(const QStringList &lines, TabGridData &d)
{
    d.kind = Kind::Table;
    expandedColumns(lines, d);
    const int n = d.columns.count();
    // The separator is the last character of the trimmed first line. An empty first line leaves
    // the grid with columns but no rows.
    const QString first = lines.at(0).trimmed();
    if (first.isEmpty()) {
        markMalformed(d, QStringLiteral("the first line names no field separator"));
        return;
    }
    const QChar s = first.back();
    int u = static_cast<int>(lines.at(4).count(s));
    if (u > n) {
        markMalformed(d, QStringLiteral("rows have more fields than the grid has columns"));
        u = n;
    }
    static const QString br = QStringLiteral("<BR>");
    // Every line starts on a row of its own; its "<BR>" fields run down from there.
    for (int i = 4; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        // Each line is split on its own last character. With u = 2, "A^B<BR>C^" gives "A",
        // "B<BR>C", "": row base gets A and B, and a new row base+1 gets C in column 1.
        const QStringList f = line.split(line.back());
        // The line's first row; the next line starts below the longest "<BR>" run of this one.
        const int base = static_cast<int>(d.rows.size());
        d.rows << QStringList(n, QString());
        for (int c = 0; c < u; ++c) {
            if (c >= f.size()) {
                markMalformed(d, missingFields(base + 1));
                break;
            }
            const QStringList parts = f.at(c).contains(br) ? f.at(c).split(br) : QStringList{f.at(c)};
            for (int p = 0; p < parts.size(); ++p) {
                // Once the grid holds MaxReplyLines rows, reading stops at the next cell and the
                // reply counts as capped.
                if (d.rows.size() >= MaxReplyLines) {
                    d.capped = true;
                    return;
                }
                while (d.rows.size() <= base + p)
                    d.rows << QStringList(n, QString());
                d.rows[base + p][c] = parts.at(p);
            }
        }
    }
}

} // namespace

QString tabWord(Tab tab)
{
    switch (tab) {
    case Tab::Names:
        return QStringLiteral("Names");
    case Tab::Docket:
        return QStringLiteral("Docket");
    case Tab::Finance:
        return QStringLiteral("Finance");
    case Tab::Accounting:
        return QStringLiteral("Accounting");
    case Tab::Judgments:
        return QStringLiteral("Judgments");
    case Tab::Sentence:
        return QStringLiteral("Sentence");
    case Tab::Charges:
        return QStringLiteral("Charges");
    case Tab::Schedule:
        return QStringLiteral("Schedule");
    }
    return {};
}

TabGridData parseTabReply(Tab tab, const QStringList &allLines, const QString &lblState, int chkBK)
{
    TabGridData d;
    QStringList lines = allLines;
    // Lines beyond MaxReplyLines are dropped before any reading, and the reply is marked capped.
    if (lines.size() > MaxReplyLines) {
        lines = lines.mid(0, MaxReplyLines);
        d.capped = true;
    }
    // A bankruptcy window is known by chkBK or by its state. The plan below takes it only outside
    // "WA", so a "WA" window with chkBK 1 still reads Washington grids.
    const bool bankruptcy = chkBK == 1 || SummaryReply::isBankruptcyState(lblState);
    const bool wa = lblState == QStringLiteral("WA");
    // An empty Names reply is no data in any court and uses the Washington texts; this is decided
    // before the court's plan is looked at.
    if (tab == Tab::Names && lines.isEmpty()) {
        noData(d, textsOf(tab, false));
        return d;
    }
    const Plan plan = planOf(tab, lblState, bankruptcy && !wa);
    // An unserved tab keeps the default Unserved kind with no rows.
    if (plan.way == Way::None)
        return d;
    // An Oregon Names reply of 4 lines falls under threshold 5 and shows "No Names Information
    // Found For This Case."
    if (static_cast<int>(lines.size()) < plan.threshold) {
        noData(d, textsOf(tab, !wa));
        return d;
    }
    d.firstColumnRight = tab == Tab::Charges && lblState == QStringLiteral("ID");
    switch (plan.way) {
    case Way::GridDef:
        gridDefWay(tab, lines, d);
        break;
    case Way::Expanded:
        expandedWay(tab, lines, d);
        break;
    case Way::NamesOrId:
        namesOrIdWay(lines, d);
        break;
    case Way::NamesBankruptcy:
        namesBankruptcyWay(lines, d);
        break;
    case Way::None:
        break;
    }
    return d;
}

QString problemLogLine(const QString &word, bool capped, const QString &error)
{
    // A capped reply is logged as too long even when an error was also recorded.
    if (capped)
        return word + QStringLiteral(" Reply Too Long. Only its first %1 lines were read.").arg(MaxReplyLines);
    return word + QStringLiteral(" Reply Could Not Be Read: ") + error;
}

bool fillTabGrid(CaseGrid &grid, Tab tab, const TabGridData &d)
{
    // Repainting is held off while the grid is rebuilt. It is turned back on only if it was on
    // before, so a caller that batches updates keeps them off.
    const bool wasOn = grid.updatesEnabled();
    grid.setUpdatesEnabled(false);
    grid.clearGrid();
    switch (d.kind) {
    case Kind::NoData:
        grid.showMessage({d.message});
        LogAppInfo(d.logText);
        break;
    // The grid stays cleared and unformatted.
    case Kind::LeftEmpty:
        break;
    case Kind::Unserved:
        grid.formatGrid(d.firstColumnRight);
        grid.fitRowHeights();
        break;
    case Kind::Table: {
        grid.startFromHeader();
        grid.applyColumns(d.columns);
        grid.setWordWrapRequested(d.wordWrap);
        // Row 0 is the caption row, so the data goes in rows 1 onward, and the row count is one
        // more than the rows read.
        grid.setRows(static_cast<int>(d.rows.size()) + 1);
        for (int r = 0; r < d.rows.size(); ++r)
            grid.setRowTexts(r + 1, d.rows.at(r));
        if (!d.expandedRows.isEmpty()) {
            QList<LogLine> logged;
            logged.reserve(d.expandedRows.size());
            // All expanded rows go to the log in one call, each with the prefix "R=".
            for (const QString &row : d.expandedRows)
                logged.append(LogLine{"R=", row});
            LogAppInfoLines(logged);
        }
        grid.formatGrid(d.firstColumnRight);
        grid.fitRowHeights();
        break;
    }
    }
    if (wasOn)
        grid.setUpdatesEnabled(true);
    // This also covers a LeftEmpty grid whose GRIDDEF line failed to parse.
    if (d.malformed || d.capped) {
        LogAppInfo(problemLogLine(tabWord(tab), d.capped, d.error));
        return false;
    }
    return true;
}

bool FillTabGrid(CaseGrid &grid, Tab tab, const QStringList &lines, const QString &lblState, int chkBK)
{
    return fillTabGrid(grid, tab, parseTabReply(tab, lines, lblState, chkBK));
}

} // namespace TabGrids
