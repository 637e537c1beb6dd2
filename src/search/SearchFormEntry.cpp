/*
 * Copies the search form's state into a SearchEntry snapshot: first the global state key, search
 * type, court code and scope, then each control's value. It only reads, changing no control or
 * global. The validators and request builders can therefore work from the snapshot alone.
 */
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
    entry.CurrentCourtCode = CurrentCourtCode;
    entry.SearchScope = SearchScope;
    entry.optState = frmSearchWA::selectedIndex(form.optState);
    entry.optCourtSelection = frmSearchWA::selectedIndex(form.optCourtSelection);
    // LoadBkSearchParams reads a negative optSearchType as no search kind chosen.
    entry.optSearchType = frmSearchWA::selectedIndex(form.optSearchType);
    entry.optDiscisSearch = frmSearchWA::selectedIndex(form.optDiscisSearch);
    entry.optOrCDcourts = frmSearchWA::selectedIndex(form.optOrCDcourts);
    // The size of the entry's array sets how many name boxes are read, so the form must have at
    // least that many.
    for (std::size_t i = 0; i < entry.txtSearchName.size(); ++i)
        entry.txtSearchName[i] = form.txtSearchName[i]->text();
    entry.selectedCounties = frmSearchWA::checkedTexts(form.lboxCountyOrProfile);
    entry.selectedSingleCounty = frmSearchWA::checkedTexts(form.lboxMultiJurisdiction);
    // Every entry's text is kept along with the checked row numbers, so each row in
    // selectedCaseTypeRows indexes caseTypeEntries.
    for (int row = 0; row < form.lboxCaseTypes->count(); ++row) {
        entry.caseTypeEntries.append(form.lboxCaseTypes->item(row)->text());
        if (Controls::isChecked(form.lboxCaseTypes, row))
            entry.selectedCaseTypeRows.append(row);
    }
    for (int row = 0; row < form.lboxDiscisCourtNames->count(); ++row) {
        entry.discisCourtEntries.append(form.lboxDiscisCourtNames->item(row)->text());
        if (Controls::isChecked(form.lboxDiscisCourtNames, row))
            entry.selectedDiscisCourtRows.append(row);
    }
    // With no current court, discisCurrentCourt keeps its default value.
    if (const QListWidgetItem *current = form.lboxDiscisCourtNames->currentItem())
        entry.discisCurrentCourt = current->text();
    // currentRow is -1 when no court system is chosen. The request builders treat row 4 as a
    // bankruptcy search.
    entry.lstJurisdictionsRow = form.lstJurisdictions->currentRow();
    entry.optORjgmtsONLY = form.optORjgmtsONLY->isChecked();
    entry.chkBulkSearch = form.chkBulkSearch->isChecked();
    for (const QComboBox *combo : form.cbCty1)
        entry.batchCounties.append(combo->currentText());
    // Batch numbers are trimmed, while the batch county texts are kept as shown.
    for (const QLineEdit *box : form.Text1)
        entry.batchNumbers.append(box->text().trimmed());
    for (std::size_t i = 0; i < entry.chkBKcourt.size(); ++i)
        entry.chkBKcourt[i] = form.chkBKcourt[i]->isChecked();
    entry.chkUseIndex = Controls::checkValue(form.chkUseIndex);
    // Index 1 of each year option pair means a year range, read together with its start and end
    // combos. The second pair is the one the bankruptcy line uses.
    entry.optSearchYearsRange = form.optSearchYears[1]->isChecked();
    entry.cboxSearchStartYear = form.cboxSearchStartYear->currentText();
    entry.cboxSearchEndYear = form.cboxSearchEndYear->currentText();
    entry.optSearchYears1Range = form.optSearchYears1[1]->isChecked();
    entry.cboxSearchStartYear1 = form.cboxSearchStartYear1->currentText();
    entry.cboxSearchEndYear1 = form.cboxSearchEndYear1->currentText();
    entry.cboxCountyListIndex = form.cboxCountyList->currentIndex();
    entry.cboxCountyListText = form.cboxCountyList->currentText();
    // Recent entries are copied in the combos' own order.
    for (int i = 0; i < form.cboxLastBizOrCase->count(); ++i)
        entry.recentNames.append(form.cboxLastBizOrCase->itemText(i));
    for (int i = 0; i < form.cboxCaseMRUs->count(); ++i)
        entry.recentCases.append(form.cboxCaseMRUs->itemText(i));
    return entry;
}
