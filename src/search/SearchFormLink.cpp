/*
 * Connects WindowHost's search-form interface to the loaded frmSearchWA. LoadedSearchForm holds no
 * state: each call fetches frmSearchWA::instance() anew. The lookup hands the object out only
 * while an instance exists, so its methods can count on a form being there.
 */
#include "search/SearchFormLink.h"

#include "platform/Controls.h"
#include "search/frmSearchWA.h"
#include "windowing/WindowHost.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The loaded search form (frmSearchWA::instance()) behind the windows' view of it.
class LoadedSearchForm final : public WindowHost::SearchForm
{
public:
    void showForNewSearch() override
    {
        frmSearchWA *form = frmSearchWA::instance();
        form->show();
        form->activateWindow();
        // The first name box gets focus only if it exists.
        if (form->txtSearchName[0] != nullptr)
            form->txtSearchName[0]->setFocus();
    }

    void selectStateOption(int index) override
    {
        Controls::setOption(frmSearchWA::instance()->optState[static_cast<std::size_t>(index)]);
    }

    void selectJurisdiction(int row) override
    {
        Controls::setListIndex(frmSearchWA::instance()->lstJurisdictions, row);
    }

    void setOptChangeEvent(const QString &text) override
    {
        Controls::setText(frmSearchWA::instance()->txtOptChangeEventHandler, text);
    }

    void enableAccountingCode(bool enabled) override { frmSearchWA::instance()->cmdEditAcctID->setEnabled(enabled); }
};

} // namespace

void InstallSearchFormLink()
{
    // One static object serves every installation, so installing again sets an identical lookup.
    static LoadedSearchForm link;
    WindowHost::setSearchFormLookup(
        []() -> WindowHost::SearchForm * { return frmSearchWA::instance() != nullptr ? &link : nullptr; });
}
