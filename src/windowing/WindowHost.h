#pragma once

#include <functional>

class QMdiArea;
class QString;

// What the windows ask of the program around them: the main window they live in, the search
// form and the login dialog. The program's start installs each of these; the windows reach them
// only through here, so that they depend on no window above them. Each may be missing (no main
// window yet, a window tested on its own): the windows then stand on their own.

// The search form's part of the start: the search form registers these when it is built. Each
// may be empty; whoever uses them then skips that step.
struct SearchFormStart
{
    std::function<void()> show;                  // show the search form modeless (its load runs)
    std::function<void()> focusFirstName;        // focus on txtSearchName(0)
    std::function<void(int)> selectCourtOption;  // select optCourtSelection(index) (runs its handler)
    std::function<void(int)> selectStateOption;  // select optState(index) (runs its handler)
    std::function<void(int)> selectJurisdiction; // select row of lstJurisdictions (runs its handler)
    std::function<void()> repaint;               // repaint the search form
};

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

// The loaded search form as the windows below it see it: the options dialog sets its court
// system and the options it follows, a results window brings it back for a new search.
class SearchForm
{
public:
    // Shows the form, activates it and puts the focus on txtSearchName(0).
    virtual void showForNewSearch() = 0;
    // Selects optState(index) / the row of lstJurisdictions (their handlers run).
    virtual void selectStateOption(int index) = 0;
    virtual void selectJurisdiction(int row) = 0;
    // Sets the hidden txtOptChangeEventHandler (its handler runs when the text changes).
    virtual void setOptChangeEvent(const QString &text) = 0;
    // Enables or disables cmdEditAcctID.
    virtual void enableAccountingCode(bool enabled) = 0;

protected:
    ~SearchForm() = default;
};

// The loaded search form, or nullptr (none loaded, or the search form's lookup not installed):
// found through the lookup the search form installs when it is built.
SearchForm *searchForm();
void setSearchFormLookup(std::function<SearchForm *()> lookup);

void registerSearchFormStart(const SearchFormStart &hooks);
const SearchFormStart &searchFormStart();

// Opens the login dialog modeless, without waiting; does nothing until the program's start has
// installed the way to do so.
void openLoginDialog();
void setLoginDialogOpener(std::function<void()> open);

} // namespace WindowHost
