#pragma once

// Whether the search form's entry may be searched. The form gathers its controls into a
// SearchEntry and asks ValidateAllFormFields (Superior, district and municipal, Oregon, Idaho)
// or ValidateBkFormFields (Federal Bankruptcy). A refusal has been explained to the user when
// they return false: in a message box (through Prompts) or in a validation notice handed to the
// sink (the form shows it in frmInfo). Nothing here touches a widget.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The three texts of a validation notice, and the heading when it is not the usual one.
struct ValidationNotice
{
    QString description;
    QString rule;
    QString suggestion;
    QString header; // empty: "An Error Occurred During Validation of Form Field Entries!"
};

using NoticeSink = std::function<void(const ValidationNotice &)>;

// The search form's entry, as its controls and variables hold it when Start Search runs: one
// field for each fact. An option group is held as the position of its selected button (-1 when
// none is selected), a check list as its entries and the positions of the ticked ones.
struct SearchEntry
{
    QString CurrentStateKey{QStringLiteral("WA")}; // "WA", "OR", "ID", "FED"
    QString CurrentSearchType{QStringLiteral("Individual Name")};
    QString CurrentCourtCode;             // "WASUP", "WADISCIS", ...
    int SearchScope{1};                   // 1 county, 2 template, 3 statewide, 5 civil, 6 non-civil
    int optState{1};                      // selected state button: 0 Oregon, 1 Washington, 2 U.S. Courts, 3 Idaho
    int optCourtSelection{0};             // selected court button: 0 Superior (Oregon and Idaho
                                          // select it too), 1 District and Municipal, 2 Federal
                                          // Bankruptcy
    int optSearchType{0};                 // selected kind: 0 person, 1 business, 2 number, 3 tax ID
                                          // or UBI, 4 SSN
    int optDiscisSearch{0};               // selected district and municipal case class: 0 civil, 1 non-civil
    int optOrCDcourts{-1};                // selected Oregon court: 0 "Circuit Court", 1 "District Court"
    std::array<QString, 4> txtSearchName; // 0 last name, business name or number; 1 first name;
                                          // 2 middle initial; 3 suffix. A bankruptcy case number is
                                          // rewritten in txtSearchName[0] in its standard layout.
    QStringList selectedCounties;         // selected entries of lboxCountyOrProfile
    QStringList selectedSingleCounty;     // selected entries of lboxMultiJurisdiction
    QStringList caseTypeEntries;          // every entry of lboxCaseTypes
    QList<int> selectedCaseTypeRows;      // positions of its selected entries
    QStringList discisCourtEntries;       // every entry of lboxDiscisCourtNames
    QList<int> selectedDiscisCourtRows;   // positions of its selected entries
    QString discisCurrentCourt;           // its current entry, empty when none
    int lstJurisdictionsRow{0};           // selected row of lstJurisdictions (-1 none)
    bool optORjgmtsONLY{false};
    bool chkBulkSearch{false};        // batch entry on
    QStringList batchCounties;        // texts of the ten batch county combos
    QStringList batchNumbers;         // the ten batch numbers, trimmed
    std::array<bool, 4> chkBKcourt{}; // the four bankruptcy courts
    int chkUseIndex{0};               // 1: the weekly index is searched
    bool optSearchYearsRange{false};  // optSearchYears(1): a range of years
    QString cboxSearchStartYear;
    QString cboxSearchEndYear;
    bool optSearchYears1Range{false}; // the bankruptcy courts' optSearchYears1(1)
    QString cboxSearchStartYear1;
    QString cboxSearchEndYear1;
    int cboxCountyListIndex{-1}; // the district and municipal county list
    QString cboxCountyListText;
    QStringList recentNames; // the entries of cboxLastBizOrCase
    QStringList recentCases; // the entries of cboxCaseMRUs

    // The texts of the selected entries of lboxCaseTypes, in list order.
    QStringList selectedCaseTypes() const;
};

// The notice for an entry holding a character that cannot go into a request line.
ValidationNotice UnsafeEntryNotice();

// The rules for every court system but Federal Bankruptcy.
bool ValidateAllFormFields(SearchEntry &entry, const NoticeSink &notice);

// The rules for the Federal Bankruptcy courts; a recognised case number is rewritten in
// entry.txtSearchName[0].
bool ValidateBkFormFields(SearchEntry &entry, const NoticeSink &notice);
