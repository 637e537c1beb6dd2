/*
 * Turns the reply lines of a district or municipal court case lookup into what the case windows
 * show: the civil and non-civil summaries with their header values, and the grids of the
 * violations, names, docket and judgments tabs. Each reply line is split at "~" and read by
 * position. A grid is filled as captions, column percents, alignments and rows, and any row beyond
 * MaxGridRows is refused and the grid marked capped. A reply that cannot be read gives the caller
 * a stop reason, a message grid or an error text.
 */
#include "district/DistrictCaseReplies.h"

#include "casedetails/CaseLinks.h"
#include "casedetails/GridLayoutLines.h"

#include <array>

namespace DistrictCaseReplies {

namespace {

const QChar kTilde(QLatin1Char('~'));
const QString kNotOnFile = QStringLiteral("Not on File");

// Field i of a line split at "~", trimmed; empty when the line lacks it.
QString field(const QString &line, int i)
{
    // Splits the whole line on every call; a field past the end gives an empty string rather than
    // an error.
    const QStringList pieces = line.split(kTilde);
    return i < pieces.size() ? pieces.at(i).trimmed() : QString();
}

QString orNotOnFile(const QString &value)
{
    return value.isEmpty() ? kNotOnFile : value;
}

GridFill messageGrid(const QString &text)
{
    // A single column with an empty caption, taking the full width and holding only the message
    // text.
    GridFill g;
    g.captions = QStringList{QString()};
    g.percents = QList<int>{100};
    g.message = text;
    return g;
}

// The layout line of a names, docket or judgments reply, with every width that is not a number
// read as empty (1 %).
GridLayoutLines::ColumnsResult readLayout(const QString &line)
{
    static const QString prefix = QStringLiteral("GRIDDEF~");
    QStringList pieces = line.mid(prefix.size()).split(kTilde);
    // Pieces n to 2n - 1 are treated as widths. "GRIDDEF~Name~Role~30~40~" leaves five pieces, and
    // (5 - 1) / 2 = 2, so pieces 2 and 3 are checked. Half-even rounding makes both four pieces
    // (1.5) and six pieces (2.5) give 2.
    const auto n = GridLayoutLines::roundHalfEven((static_cast<double>(pieces.size()) - 1.0) / 2.0);
    for (qint64 i = n; i < 2 * n && i < pieces.size(); ++i) {
        if (!GridLayoutLines::widthPercent(pieces.at(static_cast<int>(i))))
            pieces[static_cast<int>(i)].clear();
    }
    // The prefix is put back so that parseGridDef sees the line in its usual form.
    return GridLayoutLines::parseGridDef(prefix + pieces.join(kTilde));
}

// Appends a row unless the grid is full; marks the grid capped when it is.
bool addRow(GridFill &g, QStringList cells)
{
    // The check counts every row already in the grid, including rows added without this function.
    if (g.rows.size() >= MaxGridRows) {
        g.capped = true;
        return false;
    }
    g.rows << std::move(cells);
    return true;
}

// The four cells of an item line ("item~description~item~description"); missing ones empty.
QStringList itemCells(const QString &line)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << field(line, c);
    return cells;
}

// What is wrong with the five header lines of a summary: the first that has no value field
// ("~"), quoted, or too few lines; empty when they can be read.
QString headerError(const QStringList &lines, const std::array<const char *, 5> &names)
{
    // The tilde test runs before the count test, so a bad line is reported even when lines are
    // also missing; the index in the message counts from 0.
    for (int i = 0; i < 5 && i < lines.size(); ++i) {
        if (!lines.at(i).contains(kTilde))
            return QStringLiteral("header line %1 (%2) has no value: ").arg(i).arg(QLatin1String(names.at(i))) +
                   CaseLinks::shownLine(lines.at(i));
    }
    if (lines.size() < 5)
        return QStringLiteral("the summary holds %1 of its 5 header lines").arg(lines.size());
    return QString();
}

GridFill itemGrid(const QStringList &lines, int first)
{
    GridFill g;
    g.captions = QStringList{QStringLiteral("Item"), QStringLiteral("Description"), QStringLiteral("Item"),
                             QStringLiteral("Description")};
    g.percents = QList<int>{15, 35, 15, 35};
    g.alignments = QList<int>{6, 0, 6, 0};
    g.wordWrap = true;
    for (int i = first; i < lines.size(); ++i) {
        // An empty line gives no row: the rows stay one per filled line.
        if (lines.at(i).trimmed().isEmpty())
            continue;
        if (!addRow(g, itemCells(lines.at(i).trimmed())))
            break;
    }
    return g;
}

} // namespace

CivilSummary parseCivilSummary(const QStringList &lines, const QString &courtName)
{
    CivilSummary s;
    // An empty reply stops at once, and the caller gets no header values.
    if (lines.isEmpty()) {
        s.stop = SummaryStop::NotLocated;
        return s;
    }
    const QString note = field(lines.at(0), 1);
    if (note.contains(QLatin1String("Case Number not associated with this court"))) {
        s.stop = SummaryStop::NotAssociated;
        return s;
    }
    if (!note.isEmpty())
        s.note = QStringLiteral("Note: ") + note;
    const auto header = [&lines](int i) { return i < lines.size() ? field(lines.at(i), 1) : QString(); };
    s.dateFiled = orNotOnFile(header(1));
    s.cause = orNotOnFile(header(2));
    QString title = header(3);
    // Repeated because a single replace pass can leave runs behind: three blanks become two, which
    // the next pass reduces to one.
    while (title.contains(QLatin1String("  ")))
        title.replace(QLatin1String("  "), QLatin1String(" "));
    s.caseTitle = orNotOnFile(title.trimmed());
    s.suitAmt = orNotOnFile(header(4));
    // A header error is recorded, but the values read so far are kept and the grid is still built.
    s.error = headerError(lines, {"note", "date filed", "cause", "case title", "suit amount"});

    // Five lines are only the header, so there are no rows to show.
    if (lines.size() <= 5) {
        s.grid = messageGrid(QStringLiteral("This case was not located."));
        return s;
    }
    GridFill &g = s.grid;
    g.captions =
        QStringList{QStringLiteral("Summary Item"), QStringLiteral("Item Description"), QStringLiteral("Notes")};
    g.percents = QList<int>{25, 50, 25};
    g.alignments = QList<int>{6, 0, 0};
    g.wordWrap = true;
    // These four fixed rows are added directly, and they count toward MaxGridRows for the party
    // rows that follow.
    g.rows << QStringList{QStringLiteral("Case Type:"), QStringLiteral("Civil"),
                          QStringLiteral("WA State District/Municipal Cts.")};
    g.rows << QStringList{QStringLiteral("Court Location:"), courtName.trimmed(), QString()};
    g.rows << QStringList{QStringLiteral("Date Filed:"), s.dateFiled, QString()};
    g.rows << QStringList{QStringLiteral("Suit Amount:"), QStringLiteral("$") + s.suitAmt, QString()};
    for (int i = 5; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // Party lines must follow the header without a break: the first non-blank line that is not
        // CNAME ends the list, and any later CNAME lines are ignored.
        if (line.split(kTilde).first() != QLatin1String("CNAME"))
            break;
        // Party row: the name comes from field 1, and the notes are fields 2 and 3 joined by a
        // blank.
        if (!addRow(g, QStringList{QStringLiteral("Party: "), field(line, 1),
                                   field(line, 2) + QLatin1Char(' ') + field(line, 3)}))
            break;
    }
    return s;
}

NonCivilSummary parseNonCivilSummary(const QStringList &lines)
{
    NonCivilSummary s;
    if (lines.isEmpty()) {
        s.stop = SummaryStop::NotLocated;
        return s;
    }
    const QString first = field(lines.at(0), 1);
    const QString lower = first.toLower();
    // The archived and non-JIS texts are matched in any letter case, the not-associated text
    // exactly. Any of the three leaves the case without header values or a grid, and gridSet stays
    // false.
    if (lower.contains(QLatin1String("archived case, summary information is not available")))
        s.noSummaryText = QStringLiteral("Archived Case. No Summary Information Found.");
    else if (first.contains(QLatin1String("Case Number not associated with this court")))
        s.noSummaryText = QStringLiteral("Case Number not associated with this court.");
    else if (lower.contains(QLatin1String("non-jis case. summary information not available")))
        s.noSummaryText = QStringLiteral("Non-JIS case. Summary information not available.");
    if (s.noSummaryText) {
        s.note = QStringLiteral("Note: ") + first;
        return s;
    }
    const auto header = [&lines](int i) { return i < lines.size() ? field(lines.at(i), 1) : QString(); };
    if (!first.isEmpty())
        s.caseNo = first;
    s.dateFiled = orNotOnFile(header(1));
    s.name = orNotOnFile(header(2));
    s.sex = orNotOnFile(header(3));
    s.caseType = orNotOnFile(header(4));
    s.gridSet = true;
    s.error = headerError(lines, {"case number", "date", "name", "sex", "case type"});
    if (lines.size() <= 5) {
        s.grid = messageGrid(QStringLiteral("No Additional Summary Details Available."));
        return s;
    }
    // Detail rows start after the five header lines; autoSizeRows is turned off here, while the
    // violations grid turns it on.
    s.grid = itemGrid(lines, 5);
    s.grid.autoSizeRows = false;
    return s;
}

TabGrid parseTabGrid(GridTab tab, const QStringList &input, bool incomplete)
{
    TabGrid t;
    QStringList lines = input;
    if (tab == GridTab::Violations) {
        static const QString marker = QStringLiteral("NCVIONOTE~");
        // At most one note line, and only as the very first line.
        if (!lines.isEmpty() && lines.first().startsWith(marker)) {
            t.note1 = field(lines.first(), 1);
            lines.removeFirst();
        }
        if (lines.isEmpty()) {
            t.grid = messageGrid(QStringLiteral("No Additional Violations Details Available."));
            return t;
        }
        t.grid = itemGrid(lines, 0);
        t.grid.autoSizeRows = true;
        // Lines that were all blank give no rows, so the message is shown instead of an empty
        // grid.
        if (t.grid.rows.isEmpty())
            t.grid = messageGrid(QStringLiteral("No Additional Violations Details Available."));
        return t;
    }

    QString layout;
    if (tab == GridTab::Names) {
        static const QString marker = QStringLiteral("CPARNOTE~");
        const bool note1 = !lines.isEmpty() && lines.at(0).startsWith(marker);
        // The two note lines are tested independently, each at its own position.
        const bool note2 = lines.size() > 1 && lines.at(1).startsWith(marker);
        // The note text stands as received.
        const auto text = [](const QString &line) {
            const QStringList pieces = line.split(kTilde);
            return pieces.size() > 1 ? pieces.at(1) : QString();
        };
        if (note1)
            t.note1 = text(lines.at(0));
        if (note2)
            t.note2 = text(lines.at(1));
        // The layout line follows the notes; removing the notes leaves it at index 0, where the
        // row loop below expects it.
        const int at = (note1 ? 1 : 0) + (note2 ? 1 : 0);
        layout = lines.value(at);
        if (note1)
            lines.removeFirst();
        if (note2 && !lines.isEmpty())
            lines.removeFirst();
    } else {
        const QString marker = tab == GridTab::Docket ? QStringLiteral("CDKNOTE~") : QStringLiteral("CVJINOTE~");
        const int notes = tab == GridTab::Docket ? 2 : 1;
        // Docket replies may lead with two note lines and judgments with one; these notes are
        // trimmed, unlike the names notes.
        for (int n = 0; n < notes && !lines.isEmpty() && lines.first().startsWith(marker); ++n) {
            (n == 0 ? t.note1 : t.note2) = field(lines.first(), 1);
            lines.removeFirst();
        }
        layout = lines.value(0);
    }

    if (!layout.startsWith(QLatin1String("GRIDDEF~"))) {
        // When there are lines but no layout line, the grid is marked to be left cleared, with no
        // message and no log text.
        if (!lines.isEmpty()) {
            t.grid.leaveCleared = true;
            return t;
        }
        struct Texts
        {
            const char *incompleteText;
            const char *incompleteLog;
            const char *emptyText;
            const char *emptyLog;
        };
        static const Texts names{"Name Search Incomplete. Please Retry Search.",
                                 "Search Incomplete for this Names request: ", "No Names Were Found For This Case.",
                                 "NO Responses for this Names request: "};
        static const Texts docket{"Docket Information Incomplete. Please Retry Search.",
                                  "Incomplete Docket request: ", "No Docket Information Found For This Case.",
                                  "NO Responses for this Docket request: "};
        static const Texts judgments{"Judgments Search Incomplete. Please Retry Search",
                                     "Incomplete Judgments request: ", "No Judgments Were Found For This Case.",
                                     "NO Responses for this Judgments request: "};
        const Texts &x = tab == GridTab::Names ? names : tab == GridTab::Docket ? docket : judgments;
        // Only a reply with no lines left after its notes reaches here; incomplete picks the retry
        // text over the nothing-found text, and the log line names the tab.
        t.grid = messageGrid(QString::fromLatin1(incomplete ? x.incompleteText : x.emptyText));
        t.logLine = QString::fromLatin1(incomplete ? x.incompleteLog : x.emptyLog) + layout;
        return t;
    }

    const GridLayoutLines::ColumnsResult read = readLayout(layout);
    if (!read.ok()) {
        // An unreadable layout returns an empty grid, with the reason in error.
        t.error = QStringLiteral("layout line unreadable: ") + read.error;
        return t;
    }
    GridFill &g = t.grid;
    const GridLayoutLines::GridColumns &columns = *read.columns;
    int n = columns.count();
    if (tab == GridTab::Judgments) {
        // The judgments grid is four item and description columns whatever the captions say;
        // a layout of another size is clamped to them.
        g.captions = QStringList{QStringLiteral("Item"), QStringLiteral("Description"), QStringLiteral("Item"),
                                 QStringLiteral("Description")};
        g.percents = columns.percents.mid(0, 4);
        // Missing widths are padded with -1, so there are always four percents.
        while (g.percents.size() < 4)
            g.percents << -1;
        g.alignments = QList<int>{6, 0, 6, 0};
        g.wordWrap = true;
        n = 4;
    } else {
        g.captions = columns.captions;
        g.percents = columns.percents;
        g.wordWrap = tab == GridTab::Docket;
    }
    g.autoSizeRows = true;
    // Row 0 is the layout line, so the data rows start at 1.
    for (int i = 1; i < lines.size(); ++i) {
        QStringList cells;
        if (tab == GridTab::Judgments) {
            // Judgment cells stand as received.
            const QStringList pieces = lines.at(i).split(kTilde);
            for (int c = 0; c < n; ++c)
                cells << (pieces.size() < 2 ? lines.at(i) : pieces.value(c));
        } else {
            cells = GridLayoutLines::cellsOfLine(lines.at(i), n);
        }
        if (!addRow(g, cells))
            break;
    }
    return t;
}

} // namespace DistrictCaseReplies
