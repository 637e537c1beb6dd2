/*
 * Reads a case summary reply into an Outcome and then shows that Outcome in a CaseGrid.
 * parseSummary caps the lines at MaxReplyLines, picks the court from the state label and tries the
 * message answers. Failing those, it reads the court's header lines and item rows; a bankruptcy
 * reply also gathers tab requests from its TABDEF line, and a "MULTIPLE" reply becomes a case
 * list. Readers report trouble through malformed, which keeps the first error, and a malformed
 * reply ends as Unreadable. fillSummaryGrid draws the grid by kind, with updates off while it
 * writes.
 */
#include "casedetails/SummaryReply.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/CaseLinks.h"
#include "courts/NameReplyParser.h"
#include "courts/WaSearch.h"

namespace SummaryReply {

namespace {

const QString kRetrieveMarker = QStringLiteral("RETRIEVECOMMAND=");
const QString kNotLocated = QStringLiteral("This case was not located.");

// Field k of a line split at "~", or nothing when the line has no such field.
std::optional<QString> field(const QString &line, int k)
{
    // The line is trimmed first, and a line without "~" gives nothing, even for k = 0.
    const QStringList pieces = line.trimmed().split(QLatin1Char('~'));
    if (pieces.size() < 2 || k >= pieces.size())
        return std::nullopt;
    return pieces.at(k);
}

// Pairs of blanks made single in one left-to-right pass (three blanks become two).
QString singleBlanks(QString text)
{
    return text.replace(QStringLiteral("  "), QStringLiteral(" "));
}

// The caption of Oregon, Idaho and bankruptcy windows.
QString headerCaption(const QString &hdr, const QString &court)
{
    QString caption = hdr + QStringLiteral(" -- ") + court;
    // A court name that starts with a blank is joined with a single blank: "H" and " C" give "H --
    // C".
    return caption.replace(QStringLiteral(" --  "), QStringLiteral(" -- "));
}

void malformed(Outcome &o, const QString &error)
{
    // Only the first error is kept; later problems still stop their reader but do not change the
    // message.
    if (!o.malformed) {
        o.malformed = true;
        o.error = error;
    }
}

void pendingRule(Outcome &o, const Context &c, const QString &courtSuffix)
{
    // This applies only when the title label is exactly "Pending .." or holds "pending" in any
    // case; the header then comes from the entered case number and county.
    if (c.lblCaseTitle != QStringLiteral("Pending ..") &&
        !c.lblCaseTitle.contains(QStringLiteral("pending"), Qt::CaseInsensitive))
        return;
    o.header.caseTitle = c.txtCaseNumber.trimmed();
    o.header.dateFiled = QStringLiteral("N/A");
    o.header.caseType = QStringLiteral("N/A");
    // With no suffix, the court name keeps whatever it held.
    if (!courtSuffix.isEmpty())
        o.header.courtName = c.txtCountyName.trimmed() + courtSuffix;
}

bool messageAnswer(const QStringList &lines, const Context &c, Court court, Outcome &o)
{
    const QString line0 = lines.value(0);
    // Each answer sets the kind to Message with its number and text and returns true, so
    // parseSummary stops there.
    const auto answer = [&](int n, const QString &message) {
        o.kind = Outcome::Kind::Message;
        o.answer = n;
        o.message = message;
        return true;
    };
    // value(0) gives an empty line0 for an empty reply, so each test checks isEmpty itself; the
    // unavailable text is tested first, for every court.
    if (!lines.isEmpty() && line0.contains(QStringLiteral("currently unavailable"), Qt::CaseInsensitive)) {
        pendingRule(o, c, QString());
        return answer(1, QStringLiteral("This Court Is Currently Unavailable, Please Try Later"));
    }
    if (court == Court::Oregon && !lines.isEmpty() && line0 == QStringLiteral("Case Not Found")) {
        pendingRule(o, c, QStringLiteral(" County, Oregon Circuit Courts"));
        return answer(2, kNotLocated);
    }
    if (court == Court::Idaho && !lines.isEmpty() && line0 == QStringLiteral("Case Not Found")) {
        pendingRule(o, c, QStringLiteral(" County, Idaho District Courts"));
        return answer(3, kNotLocated);
    }
    if (lines.isEmpty()) {
        pendingRule(o, c, QString());
        o.emptyReply = true;
        return answer(4, kNotLocated);
    }
    // Only Washington passes the server's own invalid-number line through as the message.
    if (court == Court::Washington && line0.contains(QStringLiteral("not a valid case number"), Qt::CaseInsensitive))
        return answer(5, line0);
    // Returning false leaves o as it was, and parseSummary goes on to read the header.
    return false;
}

// The first of the header lines (line number, what it holds) that has no value field; marks
// the reply malformed, quoting that line. False when every one has its value.
bool headerLacksValue(const QStringList &lines, std::initializer_list<std::pair<int, const char *>> header, Outcome &o)
{
    for (const auto &[at, what] : header) {
        // field() needs a "~" and a second piece; the error quotes the line through
        // CaseLinks::shownLine.
        if (!field(lines.at(at), 1)) {
            malformed(o, QStringLiteral("header line %1 (%2) has no value: ").arg(at).arg(QLatin1String(what)) +
                             CaseLinks::shownLine(lines.at(at)));
            return true;
        }
    }
    return false;
}

void washingtonHeader(const QStringList &lines, Outcome &o)
{
    if (lines.size() < 4) {
        malformed(o, QStringLiteral("a Washington summary needs four header lines, it has %1").arg(lines.size()));
        return;
    }
    if (headerLacksValue(lines, {{0, "case number"}, {1, "court"}, {2, "case title"}, {3, "date filed"}}, o))
        return;
    const auto number = field(lines.at(0), 1);
    const auto courtName = field(lines.at(1), 1);
    const auto title = field(lines.at(2), 1);
    const auto filed = field(lines.at(3), 1);
    // The case type comes from a local copy of the number, and the caption is built from that same
    // copy after the call.
    QString normalised = *number;
    o.header.caseType = GetCaseTypeFromCaseNumber(normalised, QStringLiteral("WA"));
    o.header.courtName = singleBlanks(*courtName);
    o.header.caption = singleBlanks(normalised + QStringLiteral(" -- ") + *courtName);
    // Labels show plain text, so an "&" needs no doubling.
    o.header.caseTitle = *title;
    o.header.dateFiled = *filed;
}

void oregonIdahoHeader(const QStringList &lines, const Context &c, Court court, Outcome &o)
{
    if (lines.size() < 7) {
        malformed(o,
                  QStringLiteral("an Oregon or Idaho summary needs seven header lines, it has %1").arg(lines.size()));
        return;
    }
    if (headerLacksValue(lines, {{1, "court"}, {2, "case number"}, {3, "case title"}, {6, "date filed"}}, o))
        return;
    const auto courtField = field(lines.at(1), 1);
    const auto numberField = field(lines.at(2), 1);
    const auto title = field(lines.at(3), 1);
    const auto filed = field(lines.at(6), 1);
    // Only Oregon court names get the "Oregon State - " prefix, and it shows in the caption too.
    const QString courtName = court == Court::Oregon ? QStringLiteral("Oregon State - ") + *courtField : *courtField;
    o.header.courtName = courtName;
    o.header.caseType = QStringLiteral("N/A");
    if (court == Court::Idaho) {
        // Only Idaho derives a case type from the number; Oregon keeps "N/A".
        QString number = *numberField;
        o.header.caseType = GetCaseTypeFromCaseNumber(number, QStringLiteral("ID"));
    }
    o.header.caption = headerCaption(c.lblCaseDetailsHdr, courtName);
    o.header.caseTitle = *title;
    o.header.dateFiled = *filed;
}

void caseList(const QStringList &lines, const Context &c, Outcome &o)
{
    o.kind = Outcome::Kind::CaseList;
    o.columns.captions = {QStringLiteral("Case#"), QStringLiteral("Type"), QStringLiteral("Title")};
    o.columns.percents = {15, 10, 74};
    o.header.caption = headerCaption(c.lblCaseDetailsHdr, c.lblCourtName);
    // Only lines holding "RETRIEVECOMMAND=", in any case, are cases; the "MULTIPLE" line and any
    // others are passed over.
    for (const QString &raw : lines) {
        if (!raw.contains(kRetrieveMarker, Qt::CaseInsensitive))
            continue;
        const QString line = raw.trimmed();
        // A line holding the marker is never empty, so back() is valid; the split uses the line's
        // own last character, so "A|B|C|D|" gives five pieces.
        const QStringList f = line.split(line.back());
        if (f.size() < 4) {
            malformed(o, QStringLiteral("a listed case lacks its fields: ") + CaseLinks::shownLine(line));
            continue;
        }
        // Rows show fields 0, 2 and 3; field 1 goes to list1 as "<n>^<field 1>^", where n counts
        // from 1 so that it matches the grid row under the caption.
        o.rows << QStringList{f.at(0).trimmed(), f.at(2).trimmed(), f.at(3).trimmed()};
        o.list1 << QString::number(o.rows.size()) + QLatin1Char('^') + f.at(1).trimmed() + QLatin1Char('^');
    }
    o.hintLine =
        QStringLiteral("Multiple Cases Found for Number Entered. Double-Click on a Case# to Retrieve Details.");
    o.header.caseTitle = QStringLiteral("Multiple Matching Cases Found for the Number Entered");
    o.header.dateFiled = QStringLiteral("N/A");
    o.header.caseType = QStringLiteral("N/A");
}

// Splits an item/description line; nothing (and the reply marked malformed) without "~".
std::optional<QStringList> itemLine(const QString &line, Outcome &o)
{
    // The pieces come back untrimmed; callers trim them as they place them.
    QStringList f = line.trimmed().split(QLatin1Char('~'));
    if (f.size() < 2) {
        malformed(o, QStringLiteral("a summary row has no description: ") + CaseLinks::shownLine(line));
        return std::nullopt;
    }
    return f;
}

void bankruptcyRows(QStringList lines, const Context &c, Outcome &o)
{
    o.header.caption = headerCaption(c.lblCaseDetailsHdr, c.lblCourtName);
    // The queue starts from the window's current list, and the summary's commands are appended to
    // it.
    o.tabRequestQueue = c.lboxTabReqQueue;
    for (int i = 0; i < lines.size(); ++i) {
        // Only the first line holding "TABDEF" in any case is used, and takeAt removes it so it
        // never becomes an item row.
        if (!lines.at(i).toUpper().contains(QStringLiteral("TABDEF")))
            continue;
        o.tabDefLine = i;
        const QString tabDef = lines.takeAt(i).trimmed();
        // The items are split at the line's own last character, as case-list lines are.
        const QStringList items = tabDef.split(tabDef.back());
        for (const QString &item : items) {
            if (!item.contains(kRetrieveMarker, Qt::CaseInsensitive))
                continue;
            const QString command = StripRetrieveCommand(item);
            // Commands that NameReplyParser::isSafeRetrieveCommand turns down go to
            // refusedCommands, not to the queue.
            if (!NameReplyParser::isSafeRetrieveCommand(command)) {
                o.refusedCommands << command;
                continue;
            }
            // A summary read again offers the same commands: each is kept once.
            if (!o.tabRequestQueue.contains(command))
                o.tabRequestQueue << command;
        }
        break;
    }
    // The tabs are built from the whole queue, including commands that were already in it.
    o.bankruptcyTabs = BuildBankruptcyTabs(o.tabRequestQueue);
    QString title;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const auto f = itemLine(line, o);
        if (!f)
            continue;
        o.rows << QStringList{f->at(0).trimmed() + QStringLiteral(": "), f->at(1).trimmed()};
        // A chapter label appends to whatever title has been read so far, so the result depends on
        // row order: a title "T" followed by chapter "7" gives "T (Chapter 7)".
        const QString label = f->at(0).toLower();
        if (label.contains(QStringLiteral("case title")))
            title = f->at(1);
        if (label.contains(QStringLiteral("chapter")))
            title += QStringLiteral(" (Chapter ") + f->at(1) + QLatin1Char(')');
        if (label.contains(QStringLiteral("date filed")))
            o.header.dateFiled = f->at(1);
    }
    o.header.caseTitle = title;
}

} // namespace

Court courtOf(const QString &lblState)
{
    // Any state other than OR, ID or the four bankruptcy codes is read as Washington.
    if (lblState == QStringLiteral("OR"))
        return Court::Oregon;
    if (lblState == QStringLiteral("ID"))
        return Court::Idaho;
    if (isBankruptcyState(lblState))
        return Court::Bankruptcy;
    return Court::Washington;
}

bool isBankruptcyState(const QString &lblState)
{
    return lblState == QStringLiteral("WAWBK") || lblState == QStringLiteral("WAEBK") ||
           lblState == QStringLiteral("IDBK") || lblState == QStringLiteral("ORBK");
}

bool isTabReplyEnd(const QString &line)
{
    return line.startsWith(QStringLiteral("EOF~"));
}

bool isSummaryReplyEnd(const QString &line)
{
    // A summary may also end on a line closing with "~EOF~", which isTabReplyEnd does not accept.
    return line.startsWith(QStringLiteral("EOF~")) || line.endsWith(QStringLiteral("~EOF~"));
}

CaseTabFlags ParseCaseTabList(const QString &tabList)
{
    // Matching is by substring on the lower-cased list, so a word anywhere counts; flag 0, the
    // summary, is always set.
    const QString t = tabList.toLower();
    CaseTabFlags f;
    f.flags[0] = true;
    const char *words[] = {"names", "docket", "judgments", "charges", "sentence", "accounting", "finance"};
    for (int i = 0; i < 7; ++i)
        f.flags[i + 1] = t.contains(QLatin1String(words[i]));
    return f;
}

QStringList BuildTabsFromFlags(const CaseTabFlags &flags)
{
    // Flag positions in the order the tabs stand.
    const std::pair<int, const char *> order[] = {{0, "Summary"}, {1, "Names"},      {2, "Docket"},  {3, "Judgments"},
                                                  {4, "Charges"}, {6, "Accounting"}, {7, "Finance"}, {5, "Sentence"}};
    QStringList names;
    for (const auto &[position, name] : order) {
        // The summary is listed whatever flags[0] holds, and Sentence comes last although its flag
        // is 5.
        if (flags.flags[position] || position == 0)
            names << QLatin1String(name);
    }
    return names;
}

QStringList BuildBankruptcyTabs(const QStringList &tabRequestQueue)
{
    // A tab is fetched with the first request that names it, so a second request naming the same
    // tab would only give a second tab sending that first request again: each tab comes once.
    QStringList names;
    const auto add = [&names](const QString &name) {
        if (!names.contains(name))
            names << name;
    };
    // The first request is the one the window was opened with, and its reply is the summary,
    // whatever word it uses (a case-list row's "BKRPT~CASE~" names no tab): its tab is the
    // first tab, and every tab the other requests name follows it.
    if (tabRequestQueue.isEmpty())
        return names;
    add(QStringLiteral("Summary"));
    // Matching is by upper-case substring, and one entry may add several tabs; "CLAIMS SUMMARY"
    // does not count as the summary.
    for (const QString &entry : tabRequestQueue.mid(1)) {
        const QString u = entry.toUpper();
        if (u.contains(QStringLiteral("SUMMARY")) && !u.contains(QStringLiteral("CLAIMS SUMMARY")))
            add(QStringLiteral("Summary"));
        if (u.contains(QStringLiteral("NAMES")))
            add(QStringLiteral("Names"));
        if (u.contains(QStringLiteral("DOCKET")))
            add(QStringLiteral("Docket"));
    }
    return names;
}

QString StripRetrieveCommand(const QString &text)
{
    // Text without the marker in any case gives an empty string; the removal itself is exact case,
    // so a marker written in another case stays in the result.
    if (!text.contains(kRetrieveMarker, Qt::CaseInsensitive))
        return {};
    QString t = text;
    return t.remove(kRetrieveMarker, Qt::CaseSensitive);
}

Outcome parseSummary(const QStringList &allLines, const Context &context)
{
    Outcome o;
    QStringList lines = allLines;
    // Lines past MaxReplyLines are dropped before anything is read, and capped records that this
    // happened.
    if (lines.size() > GridLayoutLines::MaxReplyLines) {
        lines = lines.mid(0, GridLayoutLines::MaxReplyLines);
        o.capped = true;
    }
    const Court court = courtOf(context.lblState);
    if (messageAnswer(lines, context, court, o))
        return o;

    // The header readers run before the kind is chosen, so a malformed header keeps the item rows
    // from being read.
    if (court == Court::Washington)
        washingtonHeader(lines, o);
    else if (court == Court::Oregon || court == Court::Idaho)
        oregonIdahoHeader(lines, context, court, o);

    // A bankruptcy number may match any number of cases.
    if (court == Court::Bankruptcy && lines.value(0) == QStringLiteral("MULTIPLE")) {
        caseList(lines, context, o);
    } else if (lines.size() <= 4) {
        o.kind = Outcome::Kind::NotLocated;
        o.message = kNotLocated;
    } else if (!o.malformed) {
        o.kind = Outcome::Kind::Rows;
        o.columns.captions = {QStringLiteral("Item"), QStringLiteral("Description")};
        o.columns.percents = {30, 70};
        if (court == Court::Washington) {
            // Washington items start after the four header lines; an empty line becomes an empty
            // row, and a line without "~" ends the rows.
            for (int i = 4; i < lines.size(); ++i) {
                if (lines.at(i).isEmpty()) {
                    o.rows << QStringList{QString(), QString()};
                    continue;
                }
                auto f = itemLine(lines.at(i), o);
                if (!f)
                    break;
                // Any label containing "CAUSE:", in any case, is shown as just "Cause:".
                if ((*f)[0].toUpper().contains(QStringLiteral("CAUSE:")))
                    (*f)[0] = QStringLiteral("Cause:");
                o.rows << QStringList{f->at(0).trimmed(), f->at(1).trimmed()};
            }
        } else if (court == Court::Bankruptcy) {
            bankruptcyRows(lines, context, o);
        } else {
            // Rows are numbered by a running count, so empty lines leave no gaps.
            for (int i = 1; i < lines.size(); ++i) {
                if (lines.at(i).isEmpty())
                    continue;
                const auto f = itemLine(lines.at(i), o);
                if (!f)
                    break;
                o.rows << QStringList{f->at(0).trimmed() + QStringLiteral(": "), f->at(1).trimmed()};
            }
        }
    }

    if (court == Court::Oregon || court == Court::Idaho)
        o.tabNames = BuildTabsFromFlags(ParseCaseTabList(lines.value(0)));
    // Whatever was read of a reply that cannot be read whole is not shown as an answer.
    if (o.malformed)
        o.kind = Outcome::Kind::Unreadable;
    return o;
}

void fillSummaryGrid(CaseGrid &grid, const Outcome &o)
{
    // Updates stay off while rows are written and heights fitted, and they come back on at the end
    // for every kind.
    grid.setUpdatesEnabled(false);
    switch (o.kind) {
    case Outcome::Kind::Message:
        grid.showMessage({o.message});
        break;
    case Outcome::Kind::NotLocated:
        grid.showCaptionMessage(o.message);
        break;
    case Outcome::Kind::Unreadable:
        // The fetch's incomplete exit says what the grid shows.
        break;
    case Outcome::Kind::CaseList:
    case Outcome::Kind::Rows:
        grid.clearGrid();
        grid.startFromHeader();
        grid.applyColumns(o.columns);
        // Row 0 holds the captions, so the grid gets one more row than o.rows has, and item r goes
        // to row r + 1.
        grid.setRows(static_cast<int>(o.rows.size()) + 1);
        for (int r = 0; r < o.rows.size(); ++r)
            grid.setRowTexts(r + 1, o.rows.at(r));
        // Item labels stand right-aligned against their descriptions.
        grid.formatGrid(true);
        break;
    }
    grid.fitRowHeights();
    grid.setUpdatesEnabled(true);
}

} // namespace SummaryReply
