#include "windowing/WindowHost.h"

#include "courts/CourtSystems.h"

#include <QString>

#include <utility>

namespace WindowHost {

namespace {

std::function<MainWindow *()> &mainWindowLookup()
{
    static std::function<MainWindow *()> lookup;
    return lookup;
}

std::function<SearchForm *()> &searchFormLookup()
{
    static std::function<SearchForm *()> lookup;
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
    const std::function<SearchForm *()> &lookup = searchFormLookup();
    return lookup ? lookup() : nullptr;
}

void setSearchFormLookup(std::function<SearchForm *()> lookup)
{
    searchFormLookup() = std::move(lookup);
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
