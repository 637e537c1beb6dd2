#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The tabs of a case window and the request lines of its court, without any widget: the ten
// tabs with their words, captions and texts, the tab sets of each court, the tab list of an
// Oregon or Idaho summary, and the summary, tab, documents, arbitration and stop lines.
namespace CaseTabs {

// The tabs in the order of the on-demand boxes (chkTab index).
enum Tab : int {
    Summary = 0,
    Names = 1,
    Docket = 2,
    Judgments = 3,
    Charges = 4,
    Sentence = 5,
    Accounting = 6,
    Schedule = 7,
    Documents = 8,
    Finance = 9,
};
inline constexpr int TabCount = 10;

struct TabInfo
{
    const char *word;      // upper-case tab word: "NAMES"
    const char *caption;   // caption on the strip: "Names"
    int frame;             // page of the tab area (frameTabs index)
    const char *textWord;  // the word of the fetch texts: "Names", "Docket", "Document"
    const char *procedure; // the fetch's name in its log lines: "DoNameSearch"
    const char *option;    // key of the court's options section: "Names"
};

const TabInfo &info(Tab tab);
// The tab named by a caption or tab word, ignoring case and a leading "&".
std::optional<Tab> fromName(const QString &name);
// The warning a tab shows while its last fetch is incomplete.
QString incompleteWarning(Tab tab);

// Frame index of the Retrieve-on-Demand page.
inline constexpr int OnDemandFrame = 8;

// --- Courts ------------------------------------------------------------------------------------

// "BKRPT~STOP~" for the bankruptcy courts, otherwise "STOP¦".
QString stopRequest(const QString &state);

// A Washington case number as a results list shows it: the leading mark ("*" archived, ">>*"
// opened archived, ">>" opened) taken off. archived tells whether the mark said archived.
QString stripWashingtonMark(const QString &caseNumber, bool *archived);

// The tabs of a Washington Superior case, chosen by its type digit.
QStringList GetWashingtonTabSet(const QString &caseNumber, bool archived);
QStringList OregonTabSet();
QStringList IdahoTabSet();

// --- Request lines -----------------------------------------------------------------------------

struct CaseInput
{
    QString state;      // "WA", "OR" or "ID"
    QString caseNumber; // txtCaseNumber as the opener wrote it
    QString county;     // txtCountyName
    QString countyCode; // Oregon: the county's three-letter code
    QString courtType;  // Oregon: lblOrCourtType
};

// The summary line of a Washington, Oregon or Idaho case; empty for another court.
QString summaryLine(const CaseInput &in);
// The request line of a tab; empty when the court has no such tab.
QString tabLine(const CaseInput &in, Tab tab);
// The tabs whose lines the court builds, in build order.
QList<Tab> requestOrder(const QString &state);
// The options section that decides which tabs come with the summary.
QString optionsSection(const QString &state);

// The arbitration answer put into a line: its last two characters replaced by " ARBITRATION"
// (answer 1) or " NOARBITRATION" (answer 2) and two separators. Answer 0 leaves the line.
QString withArbitration(const QString &line, int answer);

// The first line of the list whose upper-case text holds the upper-case tab name; empty when none.
QString FindBankruptcyTabRequest(const QStringList &requests, const QString &tabName);

} // namespace CaseTabs
