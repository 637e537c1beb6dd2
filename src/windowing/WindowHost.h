#pragma once

#include <functional>

class QMdiArea;
class QString;

// What the windows ask of the program around them: the main window they live in, the search
// form and the login dialog. The program's start installs each of these; the windows reach them
// only through here, so that they depend on no window above them. Each may be missing (no main
// window yet, a window tested on its own): the windows then stand on their own.

namespace WindowHost {

// The main window as the child windows see it.
class MainWindow
{
public:
    // The area that holds the child windows.
    virtual QMdiArea *childArea() const = 0;
    // Whether the main window is closing and closes its child windows.
    virtual bool exitPending() const = 0;

protected:
    ~MainWindow() = default;
};

// The main window while it exists, or nullptr; found through the lookup the program's start
// installs.
MainWindow *mainWindow();
void setMainWindowLookup(std::function<MainWindow *()> lookup);

// The search form as the program's start and the windows below it see it; the search form
// implements it. The start shows it and preselects its court system, the options dialog sets its
// court system and the options it follows, a results window brings it back for a new search, the
// login dialog hides it while it is open and shows it again when it closes.
class SearchForm
{
public:
    // Shows the form, activates it and puts the focus on txtSearchName(0).
    virtual void showForNewSearch() = 0;
    // Hides the form (its frame in the main window) so that it keeps no claim on the keyboard:
    // what is typed meanwhile reaches none of its boxes.
    virtual void hideTakingNoKeys() = 0;
    // Selects optCourtSelection(index) / optState(index) / the row of lstJurisdictions (their
    // handlers run); an index outside the options selects nothing.
    virtual void selectCourtOption(int index) = 0;
    virtual void selectStateOption(int index) = 0;
    virtual void selectJurisdiction(int row) = 0;
    // Selects the court system of a state key (CourtSystems): its state option, then its row of
    // lstJurisdictions. A key that names none ("wa", "XX") selects nothing.
    void selectCourtSystem(const QString &stateKey);
    // Sets the hidden txtOptChangeEventHandler (its handler runs when the text changes).
    virtual void setOptChangeEvent(const QString &text) = 0;
    // Enables or disables cmdEditAcctID.
    virtual void enableAccountingCode(bool enabled) = 0;
    // Repaints the form.
    virtual void repaintForm() = 0;

protected:
    ~SearchForm() = default;
};

// The search form, loaded first (shown in the main window) when it is not; nullptr when none is
// loaded and none can be (no lookup installed: a window tested on its own).
SearchForm *searchForm();
// The search form while it is loaded, or nullptr: nothing is loaded.
SearchForm *loadedSearchForm();
// find: the loaded search form, or nullptr; load: loads one and shows it (none: nothing is
// loaded). The program's start installs them with the window host's other lookups.
void setSearchFormLookup(std::function<SearchForm *()> find, std::function<SearchForm *()> load = {});
bool searchFormLookupInstalled();

// Opens the login dialog modeless, without waiting; does nothing until the program's start has
// installed the way to do so.
void openLoginDialog();
void setLoginDialogOpener(std::function<void()> open);

} // namespace WindowHost
