#pragma once

// The Washington tables of the search entry: the 39 counties with the server's county codes,
// the list of court systems, the county and case-type list files, the Superior Court case
// numbers and their check digit, and the client accounting tag of request lines. Nothing here
// touches a widget: the search form puts the entries these functions return into its lists.

#include <QString>
#include <QStringList>

#include <optional>

// --- Court systems ------------------------------------------------------------------------------

// The five court systems in the order of the search form's list: 0 Washington Superior,
// 1 Washington District and Municipal, 2 Oregon, 3 Idaho, 4 Federal Bankruptcy.
const QStringList &JurisdictionListEntries();

// --- Washington counties ------------------------------------------------------------------------

// The 39 counties in alphabetical order, "Adams" to "Yakima"; county n (1-39) has the server
// code "s" + two digits of n.
const QStringList &WaCountyNames();

// The county of a server county code ("s01" to "s39", "s1" to "s9" for the first nine; any
// letter case, not trimmed); "" for any other code (a court that is not a Superior Court).
QString GetWaCountyFromCode(const QString &code);

inline const QString StatewideEntry{QStringLiteral("(Statewide)")};
inline const QString NoSelectionEntry{QStringLiteral("---- NO SELECTION ----")};
inline const QString AllCountiesStatewideEntry{QStringLiteral("-- ALL COUNTIES/STATEWIDE --")};
inline const QString AddressDefsOnlyEntry{QStringLiteral("-- SHOW ADDRESS/DEFS ONLY --")};

// Entries of a county list (the form's LoadWaCountyList): "(Statewide)" alone when statewide,
// else the 39 counties.
QStringList WaCountyListEntries(bool statewide);

// Entries of a batch county combo (LoadWaCountyCombo): "---- NO SELECTION ----", then the 39
// counties (40 entries).
QStringList WaCountyComboEntries();

// Entries of the district and municipal county combo (LoadDiscisCountyCombo), by the search
// scope (5 civil, 6 non-civil) and the selected search-type button (0 person name, 1 business
// name, 2 number; -1 none): the statewide entries that scope and type call for, then the 39
// counties.
QStringList DiscisCountyComboEntries(int searchScope, int searchTypeIndex);

// --- List files -----------------------------------------------------------------------------

// The lines of wactylst.txt, as read (not trimmed), filled by LoadWaCountiesFromFile.
inline QStringList WaCountyList;
// The lines of WaSCases.txt, as read, filled by LoadWaCaseTypesFromFile.
inline QStringList WaCaseTypeList;

// Fill WaCountyList / WaCaseTypeList with exactly the lines of their file and return how many
// there are; a missing or unreadable file empties the list and gives 0. A line that could not
// stand in a request line (a separator, a line break) is left out and logged.
int LoadWaCountiesFromFile();
int LoadWaCaseTypesFromFile();

// For "wa" or "wa." (any letter case): loads the county file and returns its line count; when
// nothing was loaded it shows "Error Loading WA Counties From File." and gives no value. Any
// other state key gives no value.
std::optional<int> LoadStateCounties(const QString &stateKey);

// --- Superior Court case numbers (YY-T-NNNNN-C) ---------------------------------------------

// When the number without its dashes is exactly nine decimal digits, rewrites it as
// YY-T-NNNNN-C and returns true; otherwise leaves it as it was and returns false.
bool FormatScomisCaseNumber(QString &caseNumber);
// The same layout as a value: the laid-out number, or the text unchanged.
QString FormatScomisCaseNumberText(const QString &caseNumber);
// The check digit ("0"-"9") of a laid-out number for a county's two-digit code. The county code
// for 09-2-02029 in King (17) gives "4". An input not in that form gives "".
QString ComputeScomisCheckDigit(const QString &countyCode, const QString &caseNumber);

// The county's two-digit check-digit code from waCtyCds.ini (section "Cty2Code", key = the
// county name as the county list shows it); "0" when the file or key is missing.
QString GetWaCountyCheckCode(const QString &county);

// The case type a case number names: for "WA" by its type digit (and the number is rewritten
// trimmed, upper-cased, without dashes), for "ID" by "JV-", "CR-" or "CV-" (rewritten trimmed
// and upper-cased); "" otherwise. The state is compared by its first two characters.
QString GetCaseTypeFromCaseNumber(QString &caseNumber, const QString &state);

// --- Client accounting code ---------------------------------------------------------------

// "^^CAC:" + the trimmed code + "^^".
QString MakeClientCodeTag(const QString &code);

// Whether a code may be sent: it may stand in a search request field (IsSafeRequestField).
bool IsValidClientCode(const QString &code);

// The request line with the code's tag inserted before its last character (the final
// separator): "A¦B¦" with 4711 gives "A¦B^^CAC:4711^^¦". The line is trimmed first; a blank
// line comes back unchanged. A code that may not be sent builds no line: no value (logged).
std::optional<QString> AddClientCodeToRequest(const QString &requestLine, const QString &code);

// The line a window sends for request: tagged with the client accounting code when there is one
// (see AddClientCodeToRequest), the request itself when the code is empty.
std::optional<QString> RequestWithClientCode(const QString &request, const QString &code);
