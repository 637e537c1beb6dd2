/*
 * Connects the main window's menu actions to their handlers and manages the search form inside the
 * MDI area. Actions are found by name through the lookup given at construction, so a handler works
 * only where the main window has the named action; missing ones are skipped. The court menus show
 * the search form (creating it once), set its state option, court and jurisdiction row from the
 * CourtSystems list, check their own menu and uncheck the other four. The file commands act on the
 * report in the active sub-window. A file-level pointer holds the most recently built commands
 * object so that the options dialog hook can find the owner window at the moment it runs.
 */
#include "app/MainWindowCommands.h"

#include "app/Program.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "courts/CourtSystems.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "prefs/frmOpts.h"
#include "reports/IReportWindow.h"
#include "reports/ReportFileName.h"
#include "search/frmSearchWA.h"
#include "windowing/WindowHost.h"
#include "windowing/WindowPlacement.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

namespace {

// Set by each constructor and cleared only by the destructor of the object it still points to, so
// after two objects are built, destroying the first leaves the second as current.
MainWindowCommands *g_current{nullptr};

// A court system of the search form's court list (CourtSystems), by its court code, and its row.
struct CourtRow
{
    int row;
    const CourtSystems::CourtSystem &system;
};

CourtRow courtRow(const char *courtCode)
{
    const int row = CourtSystems::rowOfCourt(QLatin1String(courtCode));
    // rowOfCourt's result is used without a check. A negative row cast to size_t becomes a huge
    // index, so at() throws std::out_of_range instead of reading outside the list.
    return {row, CourtSystems::Rows.at(static_cast<std::size_t>(row))};
}

IReportWindow *reportOf(QMdiSubWindow *sub)
{
    if (sub == nullptr)
        return nullptr;
    // The report interface is looked for first on the sub-window's widget and then on the
    // sub-window itself.
    if (auto *report = dynamic_cast<IReportWindow *>(sub->widget()))
        return report;
    return dynamic_cast<IReportWindow *>(sub);
}

} // namespace

MainWindowCommands::MainWindowCommands(QMdiArea *area, ActionLookup actions, QWidget *owner)
    : QObject(owner), m_area(area), m_actions(std::move(actions)), m_owner(owner)
{
    g_current = this;
    if (m_area)
        connect(m_area, &QMdiArea::subWindowActivated, this, &MainWindowCommands::onSubWindowActivated);
}

MainWindowCommands::~MainWindowCommands()
{
    if (g_current == this)
        g_current = nullptr;
}

MainWindowCommands *MainWindowCommands::install(frmMain *main)
{
    auto *commands = new MainWindowCommands(
        main->mdiArea(), [main](const QString &name) { return main->action(name); }, main);
    commands->connectMenus();
    // A hook that is already set is kept. The one set here looks up current() each time it runs,
    // so the dialog is parented to the owner of the latest commands object and gets none when no
    // object exists.
    if (!showOptionsDialog) {
        // The dialog belongs to the main window of the commands in use.
        showOptionsDialog = [] {
            const MainWindowCommands *commands = current();
            frmOpts::showDialog(commands != nullptr ? commands->m_owner.data() : nullptr);
        };
    }
    return commands;
}

MainWindowCommands *MainWindowCommands::current()
{
    return g_current;
}

QAction *MainWindowCommands::menu(const char *name) const
{
    // With no lookup, every action is null, so setCheck and connectMenus do nothing for it.
    return m_actions ? m_actions(QString::fromLatin1(name)) : nullptr;
}

void MainWindowCommands::connectMenus()
{
    const std::pair<const char *, void (MainWindowCommands::*)()> items[] = {
        {"mnuCourtsWaSuperior", &MainWindowCommands::mnuCourtsWaSuperior_Click},
        {"mnuCourtsWaDiscis", &MainWindowCommands::mnuCourtsWaDiscis_Click},
        {"mnuOrCourts", &MainWindowCommands::mnuOrCourts_Click},
        {"mnuIdahoSupremeCourt", &MainWindowCommands::mnuIdahoSupremeCourt_Click},
        {"mnuFedBK", &MainWindowCommands::mnuFedBK_Click},
        {"mnuStartSearch", &MainWindowCommands::mnuStartSearch_Click},
        {"mnuViewOptions", &MainWindowCommands::mnuViewOptions_Click},
        {"mnuFilePrint", &MainWindowCommands::mnuFilePrint_Click},
        {"mnuFilePageSetup", &MainWindowCommands::mnuFilePageSetup_Click},
        {"mnuFileSave", &MainWindowCommands::mnuFileSave_Click},
        {"mnuHelpOnline", &MainWindowCommands::mnuHelpOnline_Click},
        {"mnuCourtDates", &MainWindowCommands::mnuCourtDates_Click},
    };
    for (const auto &[name, handler] : items) {
        // A name the main window has no action for is skipped, so that menu item stays
        // unconnected.
        if (QAction *action = menu(name))
            connect(action, &QAction::triggered, this, handler);
    }
}

frmSearchWA *MainWindowCommands::showSearchForm()
{
    // Only one search form exists. Later calls reuse it and skip placement, so the centring below
    // happens only when the form is created.
    frmSearchWA *form = frmSearchWA::instance();
    if (form == nullptr) {
        form = new frmSearchWA({menu("mnuCourtsWaSuperior"), menu("mnuCourtsWaDiscis"), menu("mnuOrCourts"),
                                menu("mnuIdahoSupremeCourt"), menu("mnuFedBK"), menu("mnuFileSave")});
        if (m_area) {
            QMdiSubWindow *sub = m_area->addSubWindow(form);
            // A maximised main window shows the form centred and a little lower (100 twips).
            if (m_owner && m_owner->isMaximized()) {
                sub->adjustSize();
                const int down = TwipsToPixels(100, sub);
                // x centres the sub-window in the area's current width. For example, an area 1000
                // pixels wide with a sub-window 400 pixels wide gives x = 300. y keeps its place
                // and moves down by 100 twips turned into pixels.
                sub->move(m_area->width() / 2 - sub->width() / 2, sub->y() + down);
            }
            KeepInsideMdiArea(sub);
        }
    }
    form->showAndActivate();
    return form;
}

void MainWindowCommands::focusFirstName() const
{
    if (frmSearchWA *form = frmSearchWA::instance())
        form->txtSearchName[0]->setFocus();
}

void MainWindowCommands::setCheck(const char *name, bool checked) const
{
    if (QAction *action = menu(name)) {
        // QAction ignores setChecked on an action that is not checkable, so checkable is set
        // first.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

// --- Court menus ------------------------------------------------------------------------------------

// Each court menu sets the search form to its court system in its own order of steps; the state
// options, court set-ups and rows are the court list's (CourtSystems).

void MainWindowCommands::mnuCourtsWaSuperior_Click()
{
    const CourtRow superior = courtRow("WASUP");
    frmSearchWA *form = showSearchForm();
    form->optCourtSelection_Click(superior.system.courtOption);
    form->selectStateOption(superior.system.stateOption);
    setCheck("mnuCourtsWaDiscis", false);
    // Each court handler sets all five court menus, with only its own checked, so one court menu
    // at most shows checked after any of them runs.
    setCheck("mnuCourtsWaSuperior", true);
    setCheck("mnuOrCourts", false);
    setCheck("mnuFedBK", false);
    form->selectJurisdiction(superior.row);
    setCheck("mnuIdahoSupremeCourt", false);
    focusFirstName();
}

void MainWindowCommands::mnuCourtsWaDiscis_Click()
{
    const CourtRow district = courtRow("WADISCIS");
    frmSearchWA *form = showSearchForm();
    form->selectStateOption(district.system.stateOption);
    form->optCourtSelection_Click(district.system.courtOption);
    setCheck("mnuCourtsWaDiscis", true);
    setCheck("mnuCourtsWaSuperior", false);
    setCheck("mnuOrCourts", false);
    setCheck("mnuFedBK", false);
    setCheck("mnuIdahoSupremeCourt", false);
    form->selectJurisdiction(district.row);
    focusFirstName();
}

void MainWindowCommands::mnuOrCourts_Click()
{
    const CourtRow oregon = courtRow("OR");
    frmSearchWA *form = showSearchForm();
    form->selectStateOption(oregon.system.stateOption);
    // The Circuit Court.
    Controls::setOption(form->optOrCDcourts[0]);
    setCheck("mnuOrCourts", true);
    setCheck("mnuFedBK", false);
    setCheck("mnuCourtsWaDiscis", false);
    setCheck("mnuCourtsWaSuperior", false);
    setCheck("mnuIdahoSupremeCourt", false);
    form->selectJurisdiction(oregon.row);
    focusFirstName();
}

void MainWindowCommands::mnuIdahoSupremeCourt_Click()
{
    // Idaho checks its menu before the form is shown, while the other court handlers check theirs
    // only after it is shown.
    setCheck("mnuIdahoSupremeCourt", true);
    frmSearchWA *form = showSearchForm();
    setCheck("mnuOrCourts", false);
    setCheck("mnuFedBK", false);
    setCheck("mnuCourtsWaDiscis", false);
    setCheck("mnuCourtsWaSuperior", false);
    // The list's handler selects the Idaho state option and court.
    form->selectJurisdiction(courtRow("IDSUP").row);
    focusFirstName();
}

void MainWindowCommands::mnuFedBK_Click()
{
    const CourtRow bankruptcy = courtRow("FED");
    frmSearchWA *form = showSearchForm();
    form->selectStateOption(bankruptcy.system.stateOption);
    setCheck("mnuCourtsWaDiscis", false);
    setCheck("mnuCourtsWaSuperior", false);
    setCheck("mnuOrCourts", false);
    setCheck("mnuFedBK", true);
    form->selectJurisdiction(bankruptcy.row);
    setCheck("mnuIdahoSupremeCourt", false);
    focusFirstName();
}

// --- Search, options, print, page set-up, save, help ---------------------------------------------------

void MainWindowCommands::mnuStartSearch_Click()
{
    frmSearchWA *form = showSearchForm();
    focusFirstName();
    // The state option of the current state; U.S. Courts keeps the options as they are.
    const int row = CourtSystems::rowOfState(CurrentStateKey);
    // rowOfState may return a negative row, which leaves the state option as it is, as does the
    // FED key.
    if (row >= 0 && CurrentStateKey != QLatin1String("FED"))
        form->selectStateOption(CourtSystems::Rows[static_cast<std::size_t>(row)].stateOption);
    form->update();
    form->lstJurisdictions->update();
}

void MainWindowCommands::mnuViewOptions_Click()
{
    if (showOptionsDialog)
        showOptionsDialog();
}

void MainWindowCommands::mnuFilePrint_Click()
{
    // Every failure is ignored: the command reports nothing.
    try {
        if (m_area == nullptr)
            return;
        if (IReportWindow *report = reportOf(m_area->activeSubWindow()))
            report->PrintDirect();
    } catch (...) {
    }
}

void MainWindowCommands::mnuFilePageSetup_Click()
{
    try {
        // The page set-up dialog is given a new printer each time it runs.
        QPrinter printer;
        Prompts::pageSetup(&printer, m_owner);
    } catch (...) {
    }
}

QString MainWindowCommands::ReportFileNameForCaption(const QString &caption)
{
    return ReportFileName::fromCaption(caption);
}

void MainWindowCommands::mnuFileSave_Click()
{
    // Any failure ends the command silently; the windows report a file they cannot write.
    try {
        if (m_area == nullptr)
            return;
        QMdiSubWindow *active = m_area->activeSubWindow();
        if (active == nullptr)
            return;
        const QString caption = active->windowTitle();
        // The search form is recognised only by its caption, in any case, and saving from it does
        // nothing.
        if (caption.contains(QStringLiteral("Search Entry Form"), Qt::CaseInsensitive))
            return;
        IReportWindow *report = reportOf(active);
        QString path = Prompts::saveFile(QStringLiteral("Save Vellamor Report"), ReportFolderPath,
                                         ReportFileNameForCaption(caption),
                                         QStringLiteral("Text Files (*.txt);;All Files (*.*)"), m_owner);
        // A cancelled dialog returns an empty path. The report window is checked only after the
        // dialog, so a window that is not a report still shows the dialog and then writes nothing.
        if (path.isEmpty() || report == nullptr)
            return;
        // Only a path with no suffix gets ".txt" added, so "notes" becomes "notes.txt" and
        // "notes.log" stays as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".txt");
        report->PrintToFile(path);
    } catch (...) {
    }
}

void MainWindowCommands::mnuHelpOnline_Click()
{
    // An installed openWebPage hook is used first, and the system's URL opener is used only when
    // no hook is set.
    if (openWebPage)
        openWebPage(SupportPageUrl);
    else
        Shell::openUrl(SupportPageUrl, m_owner);
}

void MainWindowCommands::mnuCourtDates_Click()
{
    mnuHelpOnline_Click();
}

void MainWindowCommands::onSubWindowActivated(QMdiSubWindow *window)
{
    // The search form keeps Save disabled while it is the active window.
    if (m_lastActive && m_lastActive != window) {
        if (auto *form = qobject_cast<frmSearchWA *>(m_lastActive->widget()))
            form->Form_Deactivate();
    }
    if (window != nullptr) {
        if (auto *form = qobject_cast<frmSearchWA *>(window->widget()))
            form->Form_Activate();
    }
    // m_lastActive is recorded even when it is null, so the next activation does not deactivate
    // the form again.
    m_lastActive = window;
}
