#include "search/StartSearch.h"

#include "core/Globals.h"
#include "search/EntryValidation.h"
#include "search/SearchFormEntry.h"
#include "search/frmInfo.h"
#include "search/frmSearchWA.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

void StartSearch(frmSearchWA &form)
{
    // With batch entry on, the batch frame has buttons of its own: the key only moves the focus
    // two fields on.
    if (form.chkBulkSearch->isChecked()) {
        form.focusNextField();
        form.focusNextField();
        return;
    }

    for (std::size_t i = 0; i < 3; ++i) {
        QLineEdit *box = form.txtSearchName[i];
        box->setText(box->text().trimmed().toUpper());
        box->update();
    }

    SearchEntry entry = GatherSearchEntry(form);
    const NoticeSink notice = frmInfo::sharedSink(&form);
    const bool bankruptcy = CurrentStateKey == QLatin1String("FED") || form.optState[2]->isChecked();
    if (bankruptcy) {
        const bool ok = ValidateBkFormFields(entry, notice);
        // A recognised bankruptcy case number stands in its standard layout in the entry field.
        if (form.txtSearchName[0]->text() != entry.txtSearchName[0])
            form.txtSearchName[0]->setText(entry.txtSearchName[0]);
        if (!ok)
            return;
    } else if (!ValidateAllFormFields(entry, notice)) {
        return;
    }
    // The disclaimers, the login, the accounting code and the opening of the results and case
    // windows follow here.
}
