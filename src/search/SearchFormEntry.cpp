#include "search/SearchFormEntry.h"

#include "core/Globals.h"
#include "platform/Controls.h"
#include "search/frmSearchWA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

SearchEntry GatherSearchEntry(const frmSearchWA &form)
{
    SearchEntry entry;
    entry.CurrentStateKey = CurrentStateKey;
    entry.CurrentSearchType = CurrentSearchType;
    entry.SearchScope = SearchScope;
    entry.optState = frmSearchWA::selectedIndex(form.optState);
    entry.optCourtSelection = frmSearchWA::selectedIndex(form.optCourtSelection);
    // The highest selected kind counts; none selected counts as the person-name kind.
    entry.optSearchType = 0;
    for (int i = 0; i < static_cast<int>(form.optSearchType.size()); ++i) {
        if (form.optSearchType[static_cast<std::size_t>(i)]->isChecked())
            entry.optSearchType = i;
    }
    entry.optDiscisCivil = form.optDiscisSearch[0]->isChecked();
    entry.optOrDistrictCourt = form.optOrCDcourts[1]->isChecked();
    for (std::size_t i = 0; i < entry.txtSearchName.size(); ++i)
        entry.txtSearchName[i] = form.txtSearchName[i]->text();
    entry.selectedCounties = frmSearchWA::checkedTexts(form.lboxCountyOrProfile);
    entry.selectedSingleCounty = frmSearchWA::checkedTexts(form.lboxMultiJurisdiction);
    for (int row = 0; row < form.lboxCaseTypes->count(); ++row) {
        if (Controls::isChecked(form.lboxCaseTypes, row))
            entry.selectedCaseTypeRows.append(row);
    }
    entry.selectedDiscisCourts = Controls::checkedCount(form.lboxDiscisCourtNames);
    entry.lstJurisdictionsRow = form.lstJurisdictions->currentRow();
    entry.optORjgmtsONLY = form.optORjgmtsONLY->isChecked();
    entry.chkBulkSearch = form.chkBulkSearch->isChecked();
    for (const QComboBox *combo : form.cbCty1)
        entry.batchCounties.append(combo->currentText());
    for (std::size_t i = 0; i < entry.chkBKcourt.size(); ++i)
        entry.chkBKcourt[i] = form.chkBKcourt[i]->isChecked();
    return entry;
}
