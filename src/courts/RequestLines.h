#pragma once

// The request lines of every search, built from the entry the search form holds. The form
// gathers its controls into these inputs; the functions return the lines and the texts the
// form writes into the window it opens. Nothing here touches a widget.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Whether a text may stand in a field of a search request: it may not hold the frame delimiter
// "|", a field separator ("¦", "~", "@"), the accounting tag's "^", a control character (CR,
// LF, NUL, TAB, ESC, DEL, the C1 codes...) nor a character Windows-1252 cannot carry (the
// search rule of IsSendableText).
bool IsSafeRequestField(const QString &text);

struct SearchName
{
    QString last;   // last name, or the business name
    QString first;  // first name
    QString middle; // middle initial
};

// --- Superior (live and weekly index), Oregon and Idaho name searches -------------------------

struct NameSearchInput
{
    QString stateKey;          // "WA", "OR" or "ID"
    bool statewide{false};     // the search scope is statewide
    SearchName name;
    QStringList counties;      // the counties chosen (list order), or for a Washington statewide
                               // live search the lines of the county file
    QStringList caseTypes;     // the case-type entries chosen, in list order
    bool useIndex{false};      // Washington weekly index
    bool yearRange{false};     // "Range" chosen: the years below apply
    QString fromYear;
    QString toYear;
    bool orJudgmentsOnly{false};
    bool orCircuit{true};      // Oregon circuit court (otherwise district)
    int maxIndexResults{500};
    int currentYear{0};        // the four-digit year of today
};

// How the Oregon lines reach the county tables and checks.
struct OregonRules
{
    std::function<QString(const QString &county)> countyCode;
    std::function<bool(const QString &line)> isValid;
    std::function<QString(const QString &line)> fix;
};

struct NameSearchLines
{
    bool ok{false};
    QStringList lines;
    int indexSearch{0}; // the value of the window's chkIndexSearch
};

NameSearchLines BuildNameSearchLines(const NameSearchInput &in, const OregonRules &oregon = {});

// Case-type field of a weekly-index line: only the six index types are sent.
QString IndexCaseTypeField(const QStringList &caseTypes);
// Case-type field of an Oregon line (codes, "JG" when judgments only).
QString OregonCaseTypeField(const QStringList &caseTypes, bool judgmentsOnly);
// Case-type field of an Idaho line.
QString IdahoCaseTypeField(const QStringList &caseTypes);

// --- District and municipal courts --------------------------------------------------------------

struct DiscisCourtRecord
{
    QString CourtName;
    QString CourtCode;
};

struct DiscisNameInput
{
    int caseClass{-1}; // 0 civil, 1 non-civil, -1 neither chosen
    SearchName name;
    int countyIndex{-1};        // index of the county combo's chosen entry (-1 none)
    QString countyText;         // the county combo's text
    QStringList courtEntries;   // every entry of the court list
    QList<int> selectedCourts;  // rows chosen in the court list, in list order
    QList<DiscisCourtRecord> courts; // the court register, in file order
};

struct DiscisNameLines
{
    bool ok{false};
    QStringList lines;
    QString lblNameVal;
    QString caption;
    QString lblCourtCounty;
    std::optional<QString> txtCountyList;   // unset: the window keeps its own text
    std::optional<QString> lblCaseTypeVals; // unset: the window keeps its own text
};

DiscisNameLines BuildDiscisNameLines(const DiscisNameInput &in);

struct DiscisCaseInput
{
    int caseClass{-1}; // 0 civil, 1 non-civil
    QString number;    // the entry as typed
    QString countyText;
    QString currentCourtText;   // the court list's current entry (named only when none is chosen)
    QString firstSelectedCourt; // empty when none chosen
};

struct DiscisCaseFields
{
    bool ok{false};
    QString lblCaseType;
    QString lblCourtName;
    QString caption;
    QString txtCaseNumber;
    QString lblCaseNo;
    std::optional<QString> txtCourtCode;
    QString txtCaseType;
};

DiscisCaseFields BuildDiscisCaseFields(const DiscisCaseInput &in);

// --- Bankruptcy ---------------------------------------------------------------------------------

// Search kinds as the form's kind buttons number them.
enum class BkKind { PersonName = 0, BusinessName = 1, CaseNumber = 2, TaxId = 3, Ssn = 4 };

struct BkInput
{
    BkKind kind{BkKind::PersonName};
    SearchName name;       // last holds the business name or the number for those kinds
    int court{0};          // 0 WAW, 1 WAE, 2 OR, 3 ID
    bool yearRange{false};
    QString fromYear;
    QString toYear;
    int currentYear{0};
};

// The court field of a bankruptcy line and the window's state code for a court index.
QString BkCourtField(int court);
QString BkStateCode(int court);

// The BKRPT line; empty when the court index is unknown.
QString BuildBkLine(const BkInput &in);
