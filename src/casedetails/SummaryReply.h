#pragma once

#include "casedetails/GridLayoutLines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class CaseGrid;

// Reading a case window's summary reply without any window: the answers that carry no case, the
// case header per court, the Summary grid's rows, the bankruptcy case list and "TABDEF" requests,
// and the tab names an Oregon, Idaho or bankruptcy reply gives. The window applies the result.
namespace SummaryReply {

enum class Court { Washington, Oregon, Idaho, Bankruptcy };

// The court of a window by its state caption: "WA", "OR", "ID", or one of the bankruptcy courts
// "WAWBK", "WAEBK", "IDBK", "ORBK" (exact case). Anything else is treated as Washington.
Court courtOf(const QString &lblState);
bool isBankruptcyState(const QString &lblState);

// End tests of the case replies. A data-tab or documents reply ends at a line that begins with
// "EOF~" (exact case). A summary reply ends there too, or at a line whose last field is the end
// marker ("...~EOF~", as the court-unavailable notice comes); "THEREOF~" and the like are data.
bool isTabReplyEnd(const QString &line);
bool isSummaryReplyEnd(const QString &line);

// The tab flags an Oregon or Idaho summary's first line (the case's tab list) gives.
struct CaseTabFlags
{
    // summary, names, docket, judgments, charges, sentence, accounting, finance
    std::array<bool, 8> flags{};
    bool operator==(const CaseTabFlags &o) const { return flags == o.flags; }
};
CaseTabFlags ParseCaseTabList(const QString &tabList);
// The tab names in strip order: Summary, Names, Docket, Judgments, Charges, Accounting, Finance,
// Sentence, each when its flag is set (Summary always).
QStringList BuildTabsFromFlags(const CaseTabFlags &flags);
// The tab names a bankruptcy window's request list gives: "Summary" for its first entry (the
// window's own request, whatever its word), then per later entry "Summary" (an entry with
// "SUMMARY" but not "CLAIMS SUMMARY"), "Names", "Docket" (one entry may give several); each name
// once, in the order of the first entry that gives it. An empty list gives no names.
QStringList BuildBankruptcyTabs(const QStringList &tabRequestQueue);

// The text without every exact "RETRIEVECOMMAND=" when it holds the marker in any case; empty
// text otherwise.
QString StripRetrieveCommand(const QString &text);

// What the window holds when the summary is read.
struct Context
{
    QString lblState;
    QString txtCaseNumber;
    QString txtCountyName;
    QString lblCaseDetailsHdr;
    QString lblCourtName;
    QString lblCaseTitle;
    QStringList lboxTabReqQueue; // bankruptcy: the request list before the reply's commands
};

// The case header as the reply sets it; an absent field leaves its label as it was.
struct Header
{
    std::optional<QString> courtName;
    std::optional<QString> caseTitle;
    std::optional<QString> dateFiled;
    std::optional<QString> caseType;
    std::optional<QString> caption; // the window caption
};

struct Outcome
{
    enum class Kind {
        Message,    // an answer without a case: message in row 1, strip cut to Summary
        NotLocated, // a short reply: "This case was not located." in the caption row
        CaseList,   // bankruptcy "MULTIPLE": the list of matching cases
        Rows,       // the Item/Description rows
        Unreadable, // a reply that cannot be read (malformed): the fetch ends incomplete
    };
    Kind kind{Kind::Message};

    // Message answers: 1 unavailable court, 2 Oregon not found, 3 Idaho not found, 4 empty reply,
    // 5 Washington invalid case number.
    int answer{0};
    QString message;
    bool emptyReply{false}; // answer 4: the window stops its timers and says the case was not located

    Header header;

    // The Summary grid of the list and row kinds.
    GridLayoutLines::GridColumns columns;
    QList<QStringList> rows;

    // Bankruptcy case list: the List1 entries ("row^RETRIEVECOMMAND=...^"), rebuilt each time.
    QStringList list1;
    QString hintLine; // the hint above the tabs, when it changes

    // Bankruptcy: the "TABDEF" line (removed from the stored reply), the request list with its
    // commands added once each, and the tab names that list gives.
    int tabDefLine{-1};
    QStringList tabRequestQueue;
    QStringList refusedCommands; // commands of the wrong family, or holding "|" or control characters
    std::optional<QStringList> bankruptcyTabs;

    // Oregon and Idaho: the tab names from the reply's first line.
    std::optional<QStringList> tabNames;

    // A reply that cannot be read (a line without the field its position needs, too few lines):
    // the kind is Unreadable, error says which line could not be read and how, quoting it; the
    // fetch ends incomplete.
    bool malformed{false};
    QString error;
    // More lines than one reply may hold: the first lines only were read.
    bool capped{false};
};

Outcome parseSummary(const QStringList &lines, const Context &context);

// The texts of the Summary grid, aligned (item labels right-aligned) and fitted.
void fillSummaryGrid(CaseGrid &grid, const Outcome &outcome);

} // namespace SummaryReply
