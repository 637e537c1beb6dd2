#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class frmMain;
class frmSearchWA;

// The main window's commands that act on other windows: the court menus, which bring up the
// search form set to one court system; Create Search; Options and Preferences; Print, Page
// Setup and Save on the active child window's report; and the two Help items.
//
// The commands work on the main window's child-window area and find its menu items by name
// (mnuCourtsWaSuperior, mnuFileSave, ...), so that they run the same on the real main window and
// on a stand-in in tests.
class MainWindowCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindowCommands)

public:
    using ActionLookup = std::function<QAction *(const QString &name)>;

    // area: where the search form and the results and case windows open; actions: the menu
    // items by name; owner: the main window (parent of the dialogs the commands show).
    MainWindowCommands(QMdiArea *area, ActionLookup actions, QWidget *owner);
    ~MainWindowCommands() override;

    // Creates the commands for the main window and connects them to its menu items. Returns the
    // commands (owned by the main window).
    static MainWindowCommands *install(frmMain *main);

    // The commands installed last, or nullptr.
    static MainWindowCommands *current();

    // Connects the commands to the menu items found by name.
    void connectMenus();

    // Shows the search form as a child window (loading it first when it is not loaded, which
    // runs its load) and returns it.
    frmSearchWA *showSearchForm();

    void mnuCourtsWaSuperior_Click();
    void mnuCourtsWaDiscis_Click();
    void mnuOrCourts_Click();
    void mnuIdahoSupremeCourt_Click();
    void mnuFedBK_Click();
    void mnuStartSearch_Click();
    void mnuViewOptions_Click();
    void mnuFilePrint_Click();
    void mnuFilePageSetup_Click();
    void mnuFileSave_Click();
    void mnuHelpOnline_Click();
    void mnuCourtDates_Click();

    // The file name Save proposes for a window caption: every "/" turned into "-", ".Txt"
    // appended; characters that cannot stand in a file name (a backslash, control characters)
    // become "-" as well, and a very long caption is cut.
    static QString ReportFileNameForCaption(const QString &caption);

    // The options dialog: shows frmOpts modeless, owned by the main window. install() fills it
    // (tests may put a recorder here); while it is empty the command does nothing.
    static inline std::function<void()> showOptionsDialog;

    // The service's support web page, opened by Help and Court Coverage.
    static inline const QString SupportPageUrl{QStringLiteral("https://support.vellamor.example/")};
    // Opens a web page; the desktop's browser by default (tests put a recorder here).
    static inline std::function<bool(const QString &url)> openWebPage;

private:
    QAction *menu(const char *name) const;
    void setCheck(const char *name, bool checked) const;
    void focusFirstName() const;
    void onSubWindowActivated(QMdiSubWindow *window);

    QPointer<QMdiArea> m_area;
    ActionLookup m_actions;
    QPointer<QWidget> m_owner;
    QPointer<QMdiSubWindow> m_lastActive;
};
