/*
 * Holds the hooks that the program's start installs, each as a function-local static that stays
 * empty until set. Every accessor checks its hook and returns nullptr, or does nothing, when the
 * hook is missing. searchForm tries the find hook first, so load runs only when find gives
 * nothing.
 */
#include "windowing/WindowHost.h"

#include "courts/CourtSystems.h"

#include <QString>

#include <utility>

namespace WindowHost {

namespace {

std::function<MainWindow *()> &mainWindowLookup()
{
    // Built on first use, so a setter called early does not depend on the order of static
    // initialisation across files.
    static std::function<MainWindow *()> lookup;
    return lookup;
}

struct SearchFormLookup
{
    std::function<SearchForm *()> find;
    std::function<SearchForm *()> load;
};

SearchFormLookup &searchFormLookup()
{
    static SearchFormLookup lookup;
    return lookup;
}

std::function<void()> &loginOpener()
{
    static std::function<void()> open;
    return open;
}

} // namespace

void SearchForm::selectCourtSystem(const QString &stateKey)
{
    const int row = CourtSystems::rowOfState(stateKey);
    // rowOfState gives a negative row for an unknown key, which then selects nothing.
    if (row < 0)
        return;
    selectStateOption(CourtSystems::Rows[static_cast<std::size_t>(row)].stateOption);
    selectJurisdiction(row);
}

MainWindow *mainWindow()
{
    const std::function<MainWindow *()> &lookup = mainWindowLookup();
    return lookup ? lookup() : nullptr;
}

void setMainWindowLookup(std::function<MainWindow *()> lookup)
{
    mainWindowLookup() = std::move(lookup);
}

SearchForm *searchForm()
{
    if (SearchForm *form = loadedSearchForm())
        return form;
    const std::function<SearchForm *()> &load = searchFormLookup().load;
    return load ? load() : nullptr;
}

SearchForm *loadedSearchForm()
{
    const std::function<SearchForm *()> &find = searchFormLookup().find;
    return find ? find() : nullptr;
}

void setSearchFormLookup(std::function<SearchForm *()> find, std::function<SearchForm *()> load)
{
    searchFormLookup() = {std::move(find), std::move(load)};
}

bool searchFormLookupInstalled()
{
    // Only find counts as installed; a load hook alone does not.
    return static_cast<bool>(searchFormLookup().find);
}

void openLoginDialog()
{
    if (const std::function<void()> &open = loginOpener())
        open();
}

void setLoginDialogOpener(std::function<void()> open)
{
    loginOpener() = std::move(open);
}

} // namespace WindowHost
