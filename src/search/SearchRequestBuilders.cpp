/*
 * Turns a SearchEntry into the plans the search windows are built from. These cover name searches
 * for Washington, Oregon and Idaho, district and municipal name and case-number searches,
 * bankruptcy lines and superior-court case numbers. Each builder copies the entry's fields into a
 * courts line builder's input struct and returns the result. It returns nullopt when the entry
 * does not apply or the builder reports failure, so no window is built from it. The Discis and
 * case-number failures are also logged.
 */
#include "search/SearchRequestBuilders.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "courts/RequestLines.h"
#include "courts/WaDiscis.h"
#include "courts/WaSearch.h"
#include "courts/modIdaho.h"
#include "courts/modOregon.h"

#include <QDate>

namespace {

SearchName nameOf(const SearchEntry &entry)
{
    // Takes the first three name boxes, in the order SearchName takes them.
    return {entry.txtSearchName[0], entry.txtSearchName[1], entry.txtSearchName[2]};
}

bool bankruptcySelected(const SearchEntry &entry)
{
    // Bankruptcy is chosen either by the FED state key or by court-system row 4.
    return entry.CurrentStateKey == QLatin1String("FED") || entry.lstJurisdictionsRow == 4;
}

} // namespace

std::optional<NameSearchPlan> BuildNameSearchRequests(const SearchEntry &entry)
{
    NameSearchInput in;
    in.stateKey = entry.CurrentStateKey;
    // Any other state key, an empty one included, has no name search here.
    if (in.stateKey != QLatin1String("WA") && in.stateKey != QLatin1String("OR") && in.stateKey != QLatin1String("ID"))
        return std::nullopt;
    in.statewide = entry.SearchScope == 3;
    // Scopes 1 and 2 use the checked counties. With any scope other than 1, 2 or 3, the county
    // list stays empty.
    if (entry.SearchScope == 1 || entry.SearchScope == 2) {
        in.counties = entry.selectedCounties;
    } else if (in.statewide) {
        // Statewide: Washington searches every line of the county file; Oregon and Idaho send
        // "*ALL", but a county file that cannot be read still ends the search.
        if (in.stateKey == QLatin1String("WA")) {
            // If the Washington county file cannot be read, counties stays empty and the result is
            // left to BuildNameSearchLines.
            if (const std::optional<int> count = LoadStateCounties(QStringLiteral("WA")))
                in.counties = WaCountyList.mid(0, *count);
        } else if (in.stateKey == QLatin1String("OR")) {
            if (LoadOrCountiesFromFile() <= 0)
                return std::nullopt;
        } else if (LoadIdCountiesFromFile() <= 0) {
            return std::nullopt;
        }
    }
    in.name = nameOf(entry);
    in.caseTypes = entry.selectedCaseTypes();
    // The index search is offered only for Washington, and only when the check box value is 1.
    in.useIndex = in.stateKey == QLatin1String("WA") && entry.chkUseIndex == 1;
    in.yearRange = entry.optSearchYearsRange;
    in.fromYear = entry.cboxSearchStartYear;
    in.toYear = entry.cboxSearchEndYear;
    in.orJudgmentsOnly = entry.optORjgmtsONLY;
    in.orCircuit = entry.optOrCDcourts == 0;
    in.maxIndexResults = MaxIndexResults;
    in.currentYear = QDate::currentDate().year();
    // Oregon's county code lookup, request check and request repair are passed in as functions.
    const OregonRules oregon{GetOrCountyCode, IsValidOrRequest, FixOrRequest};

    const NameSearchLines out = BuildNameSearchLines(in, oregon);
    // A window without a line to send is never queued (a Washington county file that yields
    // no line included).
    if (!out.ok || out.lines.isEmpty())
        return std::nullopt;
    return NameSearchPlan{out.lines, out.indexSearch};
}

std::optional<DiscisNamePlan> BuildDiscisNameSearchRequests(const SearchEntry &entry)
{
    DiscisNameInput in;
    in.caseClass = entry.optDiscisSearch;
    in.name = nameOf(entry);
    in.countyIndex = entry.cboxCountyListIndex;
    in.countyText = entry.cboxCountyListText;
    in.courtEntries = entry.discisCourtEntries;
    in.selectedCourts = entry.selectedDiscisCourtRows;
    // Every known Discis court is passed as a name and code pair, whether or not it was checked.
    for (const clsDiscisCourts &court : DiscisCourts)
        in.courts.append({court.CourtName(), court.CourtCode()});

    const DiscisNameLines out = BuildDiscisNameLines(in);
    if (!out.ok) {
        LogAppInfo(
            QStringLiteral("Error Loading Discis Name Search Strings into Form's queue. Exiting Function False."));
        return std::nullopt;
    }
    DiscisNamePlan plan;
    plan.requestLines = out.lines;
    plan.caption = out.caption;
    plan.searchedName = out.lblNameVal;
    plan.courtsHeading = out.lblCourtCounty;
    plan.courtList = out.txtCountyList;
    plan.caseClass = out.lblCaseTypeVals;
    return plan;
}

std::optional<DiscisCasePlan> BuildDiscisCaseNumberSearch(const SearchEntry &entry)
{
    DiscisCaseInput in;
    in.caseClass = entry.optDiscisSearch;
    in.number = entry.txtSearchName[0];
    in.countyText = entry.cboxCountyListText;
    in.currentCourtText = entry.discisCurrentCourt;
    if (!entry.selectedDiscisCourtRows.isEmpty())
        in.firstSelectedCourt = entry.discisCourtEntries.value(entry.selectedDiscisCourtRows.first());

    const DiscisCaseFields out = BuildDiscisCaseFields(in);
    if (!out.ok) {
        LogAppInfo(QStringLiteral(
            "Error Loading Discis Case Number Search Strings into Form's queue. Exiting Function False."));
        return std::nullopt;
    }
    DiscisCasePlan plan;
    plan.caption = out.caption;
    plan.caseClassHeading = out.lblCaseType;
    plan.courtHeading = out.lblCourtName;
    plan.caseNumber = out.txtCaseNumber;
    plan.caseNumberHeading = out.lblCaseNo;
    plan.courtCode = out.txtCourtCode;
    plan.caseClassCode = out.txtCaseType;
    return plan;
}

std::optional<QString> LoadBkSearchParams(const SearchEntry &entry, int court, bool caseNumber)
{
    if (!bankruptcySelected(entry))
        return std::nullopt;
    const int kind = entry.optSearchType;
    // Returns nullopt when no search type is chosen (a negative index), or when whether the kind
    // is a case number differs from the caseNumber flag. For example, a name kind with caseNumber
    // true gives nullopt.
    if (kind < 0 || (kind == static_cast<int>(BkKind::CaseNumber)) != caseNumber)
        return std::nullopt;
    BkInput in;
    in.kind = static_cast<BkKind>(kind);
    in.name = nameOf(entry);
    in.court = court;
    // The bankruptcy line uses the second set of year controls.
    in.yearRange = entry.optSearchYears1Range;
    in.fromYear = entry.cboxSearchStartYear1;
    in.toYear = entry.cboxSearchEndYear1;
    in.currentYear = QDate::currentDate().year();
    const QString line = BuildBkLine(in);
    if (line.isEmpty())
        return std::nullopt;
    return line;
}

std::optional<CaseNumberPlan> DoCaseNumberSearch(const SearchEntry &entry, const QString &state)
{
    const QStringList &counties = entry.selectedSingleCounty;
    const QString number = entry.txtSearchName[0].trimmed();
    // Only the first selected county counts. With none selected, county is empty.
    const QString county = counties.isEmpty() ? QString() : counties.first().trimmed();
    // The case window builds its requests from these two texts.
    if (!IsSafeRequestField(number) || !IsSafeRequestField(county)) {
        LogAppInfo(QStringLiteral("Error Executing Case Number Search: DoCaseNumberSearch(): Error: ") +
                   QStringLiteral("the entry holds a character that cannot be sent"));
        return std::nullopt;
    }
    CaseNumberPlan plan;
    if (!counties.isEmpty()) {
        plan.county = county;
        // Oregon and Idaho plans get no court heading. For any other state, county "Adams" gets
        // "Adams County, Washington Superior Courts".
        if (state != QLatin1String("OR") && state != QLatin1String("ID"))
            plan.courtHeading = county + QStringLiteral(" County, Washington Superior Courts");
    }
    plan.caseNumber = number;
    return plan;
}
