#include "search/SearchRequestBuilders.h"

#include "casedetails/frmCaseDetails.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "courts/RequestLines.h"
#include "courts/WaDiscis.h"
#include "courts/WaSearch.h"
#include "courts/modIdaho.h"
#include "courts/modOregon.h"
#include "district/DistrictCaseWindow.h"
#include "district/DistrictResultsWindow.h"
#include "platform/Controls.h"
#include "results/frmNameSearchResults.h"
#include "search/frmSearchWA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

SearchName nameOf(const frmSearchWA &form)
{
    return {form.txtSearchName[0]->text(), form.txtSearchName[1]->text(), form.txtSearchName[2]->text()};
}

int caseClassOf(const frmSearchWA &form)
{
    if (form.optDiscisSearch[0]->isChecked())
        return 0;
    if (form.optDiscisSearch[1]->isChecked())
        return 1;
    return -1;
}

QStringList allTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

QList<int> checkedRows(const QListWidget *list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (Controls::isChecked(list, row))
            rows.append(row);
    }
    return rows;
}

bool bankruptcySelected(const frmSearchWA &form)
{
    return CurrentStateKey == QLatin1String("FED") || form.lstJurisdictions->currentRow() == 4;
}

// The bankruptcy line of the form's entry for a court; empty when none may be built.
QString bankruptcyLine(const frmSearchWA &form, int court, bool caseNumber)
{
    if (!bankruptcySelected(form))
        return {};
    const int kind = frmSearchWA::selectedIndex(form.optSearchType);
    if (kind < 0 || (kind == static_cast<int>(BkKind::CaseNumber)) != caseNumber)
        return {};
    BkInput in;
    in.kind = static_cast<BkKind>(kind);
    in.name = nameOf(form);
    in.court = court;
    in.yearRange = form.optSearchYears1[1]->isChecked();
    in.fromYear = form.cboxSearchStartYear1->currentText();
    in.toYear = form.cboxSearchEndYear1->currentText();
    in.currentYear = QDate::currentDate().year();
    return BuildBkLine(in);
}

} // namespace

bool BuildNameSearchRequests(frmSearchWA &form, frmNameSearchResults &window)
{
    NameSearchInput in;
    in.stateKey = CurrentStateKey;
    if (in.stateKey != QLatin1String("WA") && in.stateKey != QLatin1String("OR") && in.stateKey != QLatin1String("ID"))
        return false;
    in.statewide = SearchScope == 3;
    if (SearchScope == 1 || SearchScope == 2) {
        in.counties = frmSearchWA::checkedTexts(form.lboxCountyOrProfile);
    } else if (in.statewide) {
        // Statewide: Washington searches every line of the county file; Oregon and Idaho send
        // "*ALL", but a county file that cannot be read still ends the search.
        if (in.stateKey == QLatin1String("WA")) {
            if (const std::optional<int> count = LoadStateCounties(QStringLiteral("WA")))
                in.counties = WaCountyList.mid(0, *count);
        } else if (in.stateKey == QLatin1String("OR")) {
            if (LoadOrCountiesFromFile() <= 0)
                return false;
        } else if (LoadIdCountiesFromFile() <= 0) {
            return false;
        }
    }
    in.name = nameOf(form);
    in.caseTypes = frmSearchWA::checkedTexts(form.lboxCaseTypes);
    in.useIndex = in.stateKey == QLatin1String("WA") && Controls::checkValue(form.chkUseIndex) == 1;
    in.yearRange = form.optSearchYears[1]->isChecked();
    in.fromYear = form.cboxSearchStartYear->currentText();
    in.toYear = form.cboxSearchEndYear->currentText();
    in.orJudgmentsOnly = form.optORjgmtsONLY->isChecked();
    in.orCircuit = form.optOrCDcourts[0]->isChecked();
    in.maxIndexResults = MaxIndexResults;
    in.currentYear = QDate::currentDate().year();
    const OregonRules oregon{GetOrCountyCode, IsValidOrRequest, FixOrRequest};

    const NameSearchLines out = BuildNameSearchLines(in, oregon);
    window.chkIndexSearch = out.indexSearch;
    window.lboxQueue.append(out.lines);
    // A window without a line to send is never queued (a Washington county file that yields
    // no line included).
    return out.ok && !out.lines.isEmpty();
}

bool BuildDiscisNameSearchRequests(frmSearchWA &form, DistrictResultsWindow &window)
{
    DiscisNameInput in;
    in.caseClass = caseClassOf(form);
    in.name = nameOf(form);
    in.countyIndex = form.cboxCountyList->currentIndex();
    in.countyText = form.cboxCountyList->currentText();
    in.courtEntries = allTexts(form.lboxDiscisCourtNames);
    in.selectedCourts = checkedRows(form.lboxDiscisCourtNames);
    for (const clsDiscisCourts &court : DiscisCourts)
        in.courts.append({court.CourtName(), court.CourtCode()});

    const DiscisNameLines out = BuildDiscisNameLines(in);
    if (!out.ok) {
        LogAppInfo(
            QStringLiteral("Error Loading Discis Name Search Strings into Form's queue. Exiting Function False."));
        return false;
    }
    window.lboxQueue.append(out.lines);
    window.lblNameVal->setText(out.lblNameVal);
    window.setWindowTitle(out.caption);
    window.lblCourtCounty->setText(out.lblCourtCounty);
    if (out.txtCountyList)
        window.txtCountyList->setText(*out.txtCountyList);
    if (out.lblCaseTypeVals)
        window.lblCaseTypeVals->setText(*out.lblCaseTypeVals);
    return true;
}

bool BuildDiscisCaseNumberSearch(frmSearchWA &form, DistrictCaseWindow &window)
{
    DiscisCaseInput in;
    in.caseClass = caseClassOf(form);
    in.number = form.txtSearchName[0]->text();
    in.countyText = form.cboxCountyList->currentText();
    if (const QListWidgetItem *current = form.lboxDiscisCourtNames->currentItem())
        in.currentCourtText = current->text();
    const QList<int> chosen = checkedRows(form.lboxDiscisCourtNames);
    if (!chosen.isEmpty())
        in.firstSelectedCourt = form.lboxDiscisCourtNames->item(chosen.first())->text();

    const DiscisCaseFields out = BuildDiscisCaseFields(in);
    if (!out.ok) {
        LogAppInfo(QStringLiteral(
            "Error Loading Discis Case Number Search Strings into Form's queue. Exiting Function False."));
        return false;
    }
    window.lblCaseType->setText(out.lblCaseType);
    window.lblCourtName->setText(out.lblCourtName);
    window.setWindowTitle(out.caption);
    window.txtCaseNumber = out.txtCaseNumber;
    window.lblCaseNo->setText(out.lblCaseNo);
    if (out.txtCourtCode)
        window.txtCourtCode = *out.txtCourtCode;
    window.txtCaseType = out.txtCaseType;
    return true;
}

bool LoadBkSearchParams(frmSearchWA &form, frmNameSearchResults &window, int court)
{
    const QString line = bankruptcyLine(form, court, false);
    if (line.isEmpty())
        return false;
    window.lboxQueue.append(line);
    return true;
}

bool LoadBkSearchParams(frmSearchWA &form, frmCaseDetails &window, int court)
{
    const QString line = bankruptcyLine(form, court, true);
    if (line.isEmpty())
        return false;
    window.lboxTabReqQueue.clear();
    window.lboxTabReqQueue.append(line);
    return true;
}

bool DoCaseNumberSearch(frmSearchWA &form, frmCaseDetails &window)
{
    const QStringList counties = frmSearchWA::checkedTexts(form.lboxMultiJurisdiction);
    const QString number = form.txtSearchName[0]->text().trimmed();
    const QString county = counties.isEmpty() ? QString() : counties.first().trimmed();
    // The case window builds its requests from these two texts.
    if (!IsSafeRequestField(number) || !IsSafeRequestField(county)) {
        LogAppInfo(QStringLiteral("Error Executing Case Number Search: DoCaseNumberSearch(): Error: ") +
                   QStringLiteral("the entry holds a character that cannot be sent"));
        return false;
    }
    if (!counties.isEmpty()) {
        window.txtCountyName = county;
        if (window.lblState != QLatin1String("OR") && window.lblState != QLatin1String("ID"))
            window.lblCourtName->setText(county + QStringLiteral(" County, Washington Superior Courts"));
    }
    window.txtCaseNumber = number;
    return true;
}
