// The case window's grids filled from the replies in lboxResponses: the summary with the case
// header and the tabs it names, the tab grids laid out by their GRIDDEF or COLDEF line, and the
// rows of the Documents grid as they arrive. Every cell shows server text as plain text; a
// reply without the lines or fields a fill reads is reported, never read past its end.

#include "casedetails/frmCaseDetails.h"
#include "core/Log.h"
#include "search/WaSearch.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>

using CaseTabs::Tab;

namespace {

// Columns taken from one layout line at most.
constexpr int MaxColumns = 64;

// Whitespace is trimmed from the whole line before splitting, so only the outer ends lose it. An
// index past the last piece yields an empty string. For example, field(" Court~King County ", 1)
// gives "King County".
QString field(const QString &line, int index, QChar separator = QLatin1Char('~'))
{
    const QStringList pieces = line.trimmed().split(separator);
    return index < pieces.size() ? pieces.at(index) : QString();
}

// Counting separators is enough because a line with k "~" splits into k+1 pieces, so field(line,
// index) then exists. For example, "Filed~2" has one "~", which passes for index 1. Trimming in
// field removes only whitespace, so the count is the same there.
bool hasField(const QString &line, int index)
{
    return line.count(QLatin1Char('~')) >= index;
}

// Rows grow on demand, but columns never do, so any cell past the grid's column count is silently
// dropped. That makes the caption count set by startGrid the limit on every fill.
void put(QTableWidget *grid, int row, int column, const QString &text)
{
    if (row >= grid->rowCount())
        grid->setRowCount(row + 1);
    if (column >= grid->columnCount())
        return;
    grid->setItem(row, column, new QTableWidgetItem(text));
}

// Column widths as percentages of the grid's width; halves go to the even neighbour.
void setWidths(QTableWidget *grid, const QStringList &percents)
{
    // The width has a floor of 100 so a grid not yet laid out still gets usable widths.
    const int width = std::max(100, grid->viewport()->width());
    for (int c = 0; c < percents.size() && c < grid->columnCount(); ++c) {
        bool ok = false;
        const double p = percents.at(c).trimmed().toDouble(&ok);
        // Each percentage is rounded to a whole number before scaling, and an entry that is not a
        // number counts as 1%. For example, "25" on a 640-pixel viewport gives 160 pixels.
        const double px = (ok ? std::nearbyint(p) : 1.0) * width / 100.0;
        // No column is set narrower than 20 pixels, whatever its percentage.
        grid->setColumnWidth(c, std::max(20, static_cast<int>(std::nearbyint(px))));
    }
}

// Row 0 holds the bold captions and data always starts at row 1. The caption count becomes the
// column count that put and putRow respect.
void startGrid(QTableWidget *grid, const QStringList &captions)
{
    grid->clearContents();
    // clearContents leaves the old row count in place, so the grid is cut back to the caption row
    // here.
    grid->setRowCount(1);
    grid->setColumnCount(static_cast<int>(captions.size()));
    QFont bold = grid->font();
    bold.setBold(true);
    for (int c = 0; c < captions.size(); ++c) {
        auto *item = new QTableWidgetItem(captions.at(c));
        item->setFont(bold);
        grid->setItem(0, c, item);
    }
}

// Items are aligned to the top left before the rows are resized, so cells with several lines of
// text grow downward from the top.
void fitRows(QTableWidget *grid)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (QTableWidgetItem *item = grid->item(r, c))
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    grid->resizeRowsToContents();
}

// A data row: pieces split at "~", each trimmed; a line without "~" fills every cell.
void putRow(QTableWidget *grid, int row, const QString &line)
{
    // Pieces past the column count are ignored, and missing pieces give empty cells through
    // value(). For example, "A~B" in a three-column grid gives "A", "B" and "".
    const QStringList pieces = line.split(QLatin1Char('~'));
    for (int c = 0; c < grid->columnCount(); ++c)
        put(grid, row, c, pieces.size() < 2 ? line.trimmed() : pieces.value(c).trimmed());
}

// Pairs the text shown in an empty grid with the prefix written to the application log.
struct NoData
{
    const char *message;
    const char *log;
};

// Only Accounting depends on the state. Every other tab not listed gets two empty strings, so its
// grid shows a blank cell.
NoData noDataText(Tab t, const QString &state)
{
    switch (t) {
    case CaseTabs::Names:
        return {"No Names Information Found For This Case.", "NO Responses Were Found for This Names Request: "};
    case CaseTabs::Docket:
        return {"No Docket Information Found For This Case.", "NO Responses for this Docket request: "};
    case CaseTabs::Finance:
        return {"No Finance Details Were Found For This Case.", "NO Responses for this Oregon Finance request: "};
    case CaseTabs::Accounting:
        return state == QLatin1String("WA") ? NoData{"No Accounting Information Found For This Case.",
                                                     "No Responses for this Accounting request: "}
                                            : NoData{"No Accounting Details Were Found For This Case.",
                                                     "NO Responses for this Oregon Accounting request: "};
    case CaseTabs::Judgments:
        return {"No Judgments Were Found For This Case.", "NO Responses for this Judgments request: "};
    case CaseTabs::Sentence:
        return {"No Sentence Information Found For This Case.", "NO Responses Were Found for This Sentence Request: "};
    case CaseTabs::Charges:
        return {"No Charges Were Found For This Case.", "NO Responses for this Charges request: "};
    case CaseTabs::Schedule:
        return {"No Schedule Information Found For This Case.", "No Responses for this Schedule request: "};
    // Tabs without their own wording fall through to empty texts, not to a generic message.
    default:
        return {"", ""};
    }
}

// The message goes in row 1, leaving row 0 empty where captions would normally sit. The log
// receives the prefix alone, with nothing appended.
void noData(QTableWidget *grid, const NoData &text)
{
    grid->clearContents();
    grid->setColumnCount(1);
    grid->setRowCount(2);
    grid->setColumnWidth(0, std::max(50, grid->viewport()->width()));
    grid->setItem(1, 0, new QTableWidgetItem(QString::fromLatin1(text.message)));
    LogAppInfo(QString::fromLatin1(text.log));
}

// The COLDEF line: captions and width percentages in column order, told apart by being numbers.
bool applyColDef(QTableWidget *grid, const QString &line)
{
    // mid(7) skips "COLDEF" and the one character after it, which is assumed to be the separator.
    if (!line.startsWith(QLatin1String("COLDEF")) || !line.contains(QLatin1Char('~')))
        return false;
    QStringList items = line.mid(7).split(QLatin1Char('~'));
    // A trailing "~" would leave an empty last item that would otherwise become an extra blank
    // caption.
    if (!items.isEmpty() && items.constLast().isEmpty())
        items.removeLast();
    QStringList captions;
    QStringList widths;
    // Sorting by whether an item parses as a number means a caption that is itself a number would
    // be taken as a width. For example, "COLDEF~Date~Text~20~80~" gives the captions Date and Text
    // and the widths 20 and 80.
    for (const QString &item : items) {
        bool ok = false;
        item.trimmed().toDouble(&ok);
        (ok ? widths : captions) << item;
    }
    // A line with too many captions is refused before the grid is touched, so the previous layout
    // stays.
    if (captions.size() > MaxColumns)
        return false;
    startGrid(grid, captions);
    setWidths(grid, widths);
    return true;
}

// The data rows of a reply laid out by COLDEF: lines from 4 on, layout lines dropped, "<BR>"
// fields spread over rows of their own and "<CR>" shown as a blank.
QStringList expandRows(const QStringList &lines)
{
    // A line is dropped if any of these words appears anywhere in it, matched case-sensitively.
    static const char *const directives[] = {"COLALIGNMENT", "COLDEF", "TABDEF", "BREAKERS", "TABNAME"};
    QStringList rows;
    for (int i = 4; i < lines.size(); ++i) {
        QString line = lines.at(i);
        bool layout = false;
        for (const char *d : directives)
            layout = layout || line.contains(QLatin1String(d));
        if (layout)
            continue;
        line.replace(QLatin1String("<CR>"), QLatin1String(" "));
        QStringList pieces = line.split(QLatin1Char('~'));
        // Each field is split at "<BR>", and the deepest field decides how many rows the line
        // becomes. Shorter fields give empty pieces in the later rows. For example, "a<BR>b~c"
        // becomes "a~c" and "b~".
        int depth = 1;
        QList<QStringList> parts;
        for (const QString &piece : pieces) {
            parts << piece.split(QLatin1String("<BR>"));
            depth = std::max(depth, static_cast<int>(parts.constLast().size()));
        }
        for (int d = 0; d < depth; ++d) {
            QStringList row;
            for (const QStringList &p : parts)
                row << p.value(d);
            rows << row.join(QLatin1Char('~'));
        }
    }
    return rows;
}

} // namespace

// Returns false only when the layout line is missing or unreadable. A reply with no data still
// returns true after showing its message.
bool frmCaseDetails::fillTabGrid(Tab t)
{
    QTableWidget *grid = gridOf(t);
    // The grid is cleared before any branch, so even the early returns never show rows from an
    // earlier fill.
    grid->clearContents();
    const QStringList &lines = lboxResponses;
    const bool washington = lblState == QLatin1String("WA");
    // Names with an empty reply gets its own wording in every state, ahead of the state-specific
    // handling.
    if (lines.isEmpty() && t == CaseTabs::Names) {
        noData(grid, {"No Names Were Found For This Case.", "NO Responses for this Names request: "});
        return true;
    }
    if (washington) {
        // The Washington Finance grid is not filled from the reply here. Only the rows left after
        // clearing are re-fitted.
        if (t == CaseTabs::Finance) {
            fitRows(grid);
            return true;
        }
        if (lines.isEmpty()) {
            noData(grid, noDataText(t, lblState));
            return true;
        }
        const QString &first = lines.constFirst();
        if (!first.startsWith(QLatin1String("GRIDDEF~"))) {
            LogAppInfo(QStringLiteral("Reply Without Its Grid Layout Line: ") + first);
            return false;
        }
        // mid(8) skips "GRIDDEF~". The rest is the captions, then as many widths, then one
        // trailing piece.
        QStringList pieces = first.mid(8).split(QLatin1Char('~'));
        // For example, "GRIDDEF~Date~Text~20~80~" splits into five pieces, giving n = (5-1)/2 = 2.
        // Without the trailing "~" there are four pieces, and integer division gives n = 1.
        const int n = static_cast<int>(pieces.size() - 1) / 2;
        if (n < 1 || n > MaxColumns) {
            LogAppInfo(QStringLiteral("Reply With A Grid Layout Line That Cannot Be Read: ") + first);
            return false;
        }
        startGrid(grid, pieces.mid(0, n));
        setWidths(grid, pieces.mid(n, n));
        const bool reversed = t == CaseTabs::Docket || t == CaseTabs::Accounting;
        const int count = static_cast<int>(lines.size());
        grid->setRowCount(count);
        for (int r = 1; r < count; ++r)
            putRow(grid, r, lines.at(reversed ? count - r : r));
        fitRows(grid);
        return true;
    }
    // For Finance, Accounting and Schedule only an empty reply means no data. The other tabs need
    // at least five lines, which is the four header lines plus one data line.
    const int threshold = (t == CaseTabs::Finance || t == CaseTabs::Accounting || t == CaseTabs::Schedule) ? 1 : 5;
    if (lines.size() < threshold) {
        noData(grid, noDataText(t, lblState));
        return true;
    }
    // Tabs with the threshold of 1 can arrive with only one or two lines, so the size check comes
    // before the layout line at index 2 is read. value(2) logs an empty string when that line is
    // missing.
    if (lines.size() < 3 || !applyColDef(grid, lines.at(2))) {
        LogAppInfo(QStringLiteral("Reply With A Grid Layout Line That Cannot Be Read: ") + lines.value(2));
        return false;
    }
    // Rows start at 1, under the caption row.
    int row = 1;
    if (chkBK == 1 && t == CaseTabs::Names) {
        // Each line starts on a row of its own; its "<BR>" parts stack under it.
        for (int i = 4; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            // Each line's separator is its own last character, and an empty line falls back to
            // "~". Parts are not trimmed here, unlike putRow. For example, "Doe<BR>Roe|Debtor|"
            // fills "Doe" and "Roe" in column 0 and "Debtor" in column 1, then moves row on by 2.
            const QChar sep = line.isEmpty() ? QLatin1Char('~') : line.at(line.size() - 1);
            const QStringList pieces = line.split(sep);
            int depth = 1;
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QStringList parts = pieces.value(c).split(QLatin1String("<BR>"));
                for (int d = 0; d < parts.size(); ++d)
                    put(grid, row + d, c, parts.at(d));
                depth = std::max(depth, static_cast<int>(parts.size()));
            }
            row += depth;
        }
    } else {
        // Oregon and Idaho Names take the lines from 4 on as they are, with no layout-line
        // filtering and no "<BR>" or "<CR>" handling.
        const QStringList rows =
            (lblState == QLatin1String("OR") || lblState == QLatin1String("ID")) && t == CaseTabs::Names
                ? lines.mid(4)
                : expandRows(lines);
        for (const QString &line : rows)
            putRow(grid, row++, line);
    }
    // row is one past the last row written. Setting the count to it trims any surplus while always
    // keeping the caption row.
    grid->setRowCount(std::max(1, row));
    fitRows(grid);
    return true;
}

// --- Summary ---------------------------------------------------------------------------------------

bool frmCaseDetails::FillSummaryGrid()
{
    // This is a non-const reference because the TABDEF branch removes its line from lboxResponses
    // itself.
    QStringList &lines = lboxResponses;
    const QString first = lines.isEmpty() ? QString() : lines.constFirst();
    const bool bankruptcy = CaseTabs::isBankruptcyState(lblState);
    const bool oregon = lblState == QLatin1String("OR");
    const bool idaho = lblState == QLatin1String("ID");
    const bool washington = lblState == QLatin1String("WA");

    // Answers that carry no case.
    int answer = 0;
    // The order of the tests matters. An empty reply leaves first empty, so it only reaches case 4
    // once the Oregon and Idaho "Case Not Found" tests have failed.
    if (first.contains(QLatin1String("currently unavailable"), Qt::CaseInsensitive))
        answer = 1;
    else if (oregon && first == QLatin1String("Case Not Found"))
        answer = 2;
    else if (idaho && first == QLatin1String("Case Not Found"))
        answer = 3;
    else if (lines.isEmpty())
        answer = 4;
    else if (washington && first.contains(QLatin1String("not a valid case number"), Qt::CaseInsensitive))
        answer = 5;
    if (answer != 0) {
        // Only the empty reply stops both timers, disables the stop button, starts TmrFlash at 500
        // ms and marks the window title.
        if (answer == 4) {
            Timer1.stop();
            tmrBlink.stop();
            lblStatus->setVisible(true);
            showStatus(QStringLiteral("Search Stopped. Case Not Located."));
            cmdStopSearching->setEnabled(false);
            TmrFlash.start(500);
            setWindowTitle(windowTitle() + QStringLiteral(" - This Case Was Not Located!"));
        }
        // Case 5 shows the server's own first line. Cases 2 to 4 share the "not located" text.
        const QString message = answer == 1   ? QStringLiteral("This Court Is Currently Unavailable, Please Try Later")
                                : answer == 5 ? first
                                              : QStringLiteral("This case was not located.");
        showMessageInGrid(GridSummary, {message}, 1);
        ActivateTab(QStringLiteral("Summary"));
        cutStripToSummary();
        // Case 5 is excluded. The header is replaced only while the title still shows a pending
        // placeholder, so an already filled header is kept.
        if (answer <= 4 && (lblCaseTitle->text() == QLatin1String("Pending ..") ||
                            lblCaseTitle->text().contains(QLatin1String("pending"), Qt::CaseInsensitive))) {
            lblCaseTitle->setText(txtCaseNumber.trimmed());
            lblDateFiled->setText(QStringLiteral("N/A"));
            lblTopFrameCaseType->setText(QStringLiteral("N/A"));
            if (answer == 2)
                lblCourtName->setText(txtCountyName.trimmed() + QStringLiteral(" County, Oregon Circuit Courts"));
            else if (answer == 3)
                lblCourtName->setText(txtCountyName.trimmed() + QStringLiteral(" County, Idaho District Courts"));
        }
        return true;
    }

    // The window title is built from the header label and the court name. It collapses a doubled
    // space after " -- ", which appears when the court text starts with a space.
    const auto caption = [this] {
        QString text = lblCaseDetailsHdr->text() + QStringLiteral(" -- ") + lblCourtName->text();
        text.replace(QLatin1String(" --  "), QLatin1String(" -- "));
        setWindowTitle(text);
    };

    // The case header.
    if (washington) {
        if (lines.size() < 4 || !hasField(lines.at(0), 1) || !hasField(lines.at(1), 1) || !hasField(lines.at(2), 1) ||
            !hasField(lines.at(3), 1)) {
            LogAppInfo(QStringLiteral("Summary Reply Without Its Case Header: ") + first);
            return false;
        }
        QString number = field(lines.at(0), 1);
        lblTopFrameCaseType->setText(GetCaseTypeFromCaseNumber(number, QStringLiteral("WA")));
        QString court = field(lines.at(1), 1);
        court.replace(QLatin1String("  "), QLatin1String(" "));
        lblCourtName->setText(court);
        setWindowTitle(number + QStringLiteral(" -- ") + court);
        lblCaseTitle->setText(field(lines.at(2), 1));
        lblDateFiled->setText(field(lines.at(3), 1));
    } else if (oregon || idaho) {
        if (lines.size() < 7) {
            LogAppInfo(QStringLiteral("Summary Reply Without Its Case Header: ") + first);
            return false;
        }
        lblCourtName->setText(oregon ? QStringLiteral("Oregon State - ") + field(lines.at(1), 1)
                                     : field(lines.at(1), 1));
        lblTopFrameCaseType->setText(QStringLiteral("N/A"));
        if (idaho) {
            QString number = field(lines.at(2), 1);
            lblTopFrameCaseType->setText(GetCaseTypeFromCaseNumber(number, QStringLiteral("ID")));
        }
        caption();
        lblCaseTitle->setText(field(lines.at(3), 1));
        lblDateFiled->setText(field(lines.at(6), 1));
    }

    GridSummary->clearContents();
    int row = 0;
    // Only lines carrying "RETRIEVECOMMAND=" become rows. Each line's separator is its last
    // character, and fields 0, 2 and 3 fill the columns.
    if (bankruptcy && first == QLatin1String("MULTIPLE")) {
        // Any number of matching cases; the list of commands is rebuilt with the grid.
        startGrid(GridSummary, {QStringLiteral("Case#"), QStringLiteral("Type"), QStringLiteral("Title")});
        chkBKYass = 1;
        caption();
        List1.clear();
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String("RETRIEVECOMMAND="), Qt::CaseInsensitive))
                continue;
            const QString trimmed = line.trimmed();
            const QChar sep = trimmed.at(trimmed.size() - 1);
            ++row;
            put(GridSummary, row, 0, field(trimmed, 0, sep).trimmed());
            put(GridSummary, row, 1, field(trimmed, 2, sep).trimmed());
            put(GridSummary, row, 2, field(trimmed, 3, sep).trimmed());
            // Field 1, the command, is stored against its grid row. For example, row 2 with
            // command "X" gives "2^X^".
            List1 << QString::number(row) + QLatin1Char('^') + field(trimmed, 1, sep).trimmed() + QLatin1Char('^');
        }
        setWidths(GridSummary, {QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("74")});
        Label1[2]->setText(
            QStringLiteral("Multiple Cases Found for Number Entered. Double-Click on a Case# to Retrieve Details."));
        lblCaseTitle->setText(QStringLiteral("Multiple Matching Cases Found for the Number Entered"));
        lblDateFiled->setText(QStringLiteral("N/A"));
        lblTopFrameCaseType->setText(QStringLiteral("N/A"));
    } else if (lines.size() <= 4) {
        GridSummary->setRowCount(1);
        GridSummary->setColumnCount(std::max(1, GridSummary->columnCount()));
        GridSummary->setColumnWidth(0, std::max(50, GridSummary->viewport()->width()));
        put(GridSummary, 0, 0, QStringLiteral("This case was not located."));
    } else {
        startGrid(GridSummary, {QStringLiteral("Item"), QStringLiteral("Description")});
        if (washington) {
            // Any label containing "CAUSE:", in any case, is shown as plain "Cause:".
            for (int i = 4; i < lines.size(); ++i) {
                ++row;
                const QString &line = lines.at(i);
                QString label = field(line, 0);
                if (label.toUpper().contains(QLatin1String("CAUSE:")))
                    label = QStringLiteral("Cause:");
                put(GridSummary, row, 0, label.trimmed());
                put(GridSummary, row, 1, field(line, 1).trimmed());
            }
        } else if (oregon || idaho) {
            // Oregon and Idaho list every non-empty line from index 1, including the header lines
            // read above.
            for (int i = 1; i < lines.size(); ++i) {
                if (lines.at(i).isEmpty())
                    continue;
                ++row;
                put(GridSummary, row, 0, field(lines.at(i), 0).trimmed() + QStringLiteral(": "));
                put(GridSummary, row, 1, field(lines.at(i), 1).trimmed());
            }
        } else {
            caption();
            // The TABDEF line is taken out of the reply, so the loop below does not list it as a
            // summary row. Its separator is its own last character.
            const int tabdef = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("(?i).*TABDEF.*"))));
            if (tabdef >= 0) {
                const QString line = lines.takeAt(tabdef).trimmed();
                const QChar sep = line.at(line.size() - 1);
                for (QString item : line.split(sep)) {
                    if (!item.contains(QLatin1String("RETRIEVECOMMAND="), Qt::CaseInsensitive))
                        continue;
                    // The "RETRIEVECOMMAND=" prefix is removed, leaving only the command text in
                    // the queue.
                    item.remove(QStringLiteral("RETRIEVECOMMAND="));
                    // A summary fetched again offers the same commands: each is kept once.
                    if (!lboxTabReqQueue.contains(item))
                        lboxTabReqQueue << item;
                }
            }
            // The tab strip is rebuilt from the queue just filled.
            BuildBankruptcyTabs();
            QString title;
            for (const QString &line : lines) {
                if (line.isEmpty())
                    continue;
                ++row;
                const QString label = field(line, 0);
                const QString value = field(line, 1);
                put(GridSummary, row, 0, label.trimmed() + QStringLiteral(": "));
                put(GridSummary, row, 1, value.trimmed());
                // The title is assembled in reply order. For example, "Case Title~Doe" followed by
                // "Chapter~7" gives "Doe (Chapter 7)", but a chapter line before the title line
                // would be lost.
                const QString lower = label.toLower();
                if (lower.contains(QLatin1String("case title")))
                    title = value;
                else if (lower.contains(QLatin1String("chapter")))
                    title += QStringLiteral(" (Chapter ") + value + QLatin1Char(')');
                else if (lower.contains(QLatin1String("date filed")))
                    lblDateFiled->setText(value);
            }
            lblCaseTitle->setText(title);
        }
        setWidths(GridSummary, {QStringLiteral("30"), QStringLiteral("70")});
    }
    // row + 1 counts the caption row. When no row was written, the count set in the branch stands.
    if (row > 0)
        GridSummary->setRowCount(row + 1);
    fitRows(GridSummary);

    // Oregon and Idaho name their tabs through flags parsed from the first reply line.
    if (oregon || idaho) {
        const QStringList names = CaseTabs::BuildTabsFromFlags(CaseTabs::ParseCaseTabList(first));
        putTabSet(names);
    }
    ActivateTab(QStringLiteral("Summary"));
    return true;
}

void frmCaseDetails::BuildBankruptcyTabs()
{
    QStringList names;
    // Each entry is checked for all three words independently, so one entry can add several names.
    // "CLAIMS SUMMARY" alone does not count as the summary.
    for (const QString &entry : lboxTabReqQueue) {
        const QString upper = entry.toUpper();
        if (upper.contains(QLatin1String("SUMMARY")) && !upper.contains(QLatin1String("CLAIMS SUMMARY")))
            names << QStringLiteral("Summary");
        if (upper.contains(QLatin1String("NAMES")))
            names << QStringLiteral("Names");
        if (upper.contains(QLatin1String("DOCKET")))
            names << QStringLiteral("Docket");
    }
    // The Summary tab is always offered, even when the queue names nothing.
    if (names.isEmpty())
        names << QStringLiteral("Summary");
    // The first tab stands for the summary and keeps its caption.
    const QString firstCaption = TabStrip1->tabText(0);
    // putTabSet may rename tab 0, so its caption is saved first and restored with SuppressTabClick
    // raised around the rename.
    putTabSet(names);
    SuppressTabClick = true;
    TabStrip1->setTabText(0, firstCaption);
    SuppressTabClick = false;
}

// --- Documents ---------------------------------------------------------------------------------------

bool frmCaseDetails::InitDocGrid()
{
    return applyColDef(GridDocuments, lboxResponses.value(2));
}

bool frmCaseDetails::GridDocumentsAddResponse(const QString &line)
{
    // An empty line adds nothing and returns false.
    if (line.isEmpty())
        return false;
    // The separator is the line's last character, as in the other server lines.
    const QChar sep = line.at(line.size() - 1);
    const QStringList pieces = line.split(sep);
    // The index of the last entry in lboxResponses is recorded for the rows this line fills.
    const int index = static_cast<int>(lboxResponses.size()) - 1;
    // New rows go below the grid's current rows.
    const int row = GridDocuments->rowCount();
    int depth = 1;
    for (int c = 0; c < GridDocuments->columnCount(); ++c) {
        QString text = pieces.value(c);
        // A first field carrying "RETRIEVEDOC=" is left blank instead of shown.
        if (c == 0)
            text = text.contains(QLatin1String("RETRIEVEDOC="), Qt::CaseInsensitive) ? QString() : text;
        const QStringList parts = text.split(QLatin1String("<BR>"));
        for (int d = 0; d < parts.size(); ++d)
            put(GridDocuments, row + d, c, parts.at(d).trimmed());
        depth = std::max(depth, static_cast<int>(parts.size()));
    }
    // Only rows with an item in column 0 get the index in Qt::UserRole. Deeper rows created by
    // other columns' "<BR>" parts stay untagged.
    for (int d = 0; d < depth; ++d) {
        if (QTableWidgetItem *item = GridDocuments->item(row + d, 0))
            item->setData(Qt::UserRole, index);
    }
    return true;
}
