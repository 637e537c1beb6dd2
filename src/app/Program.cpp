#include "app/Program.h"

#include "app/MainWindowCommands.h"
#include "app/frmAbout.h"
#include "app/frmConnect.h"
#include "app/frmElapsedTime.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "core/frmQueue.h"
#include "courts/CourtSystems.h"
#include "net/Connection.h"
#include "net/frmWinsock.h"
#include "platform/Desktop.h"
#include "platform/ExternalCommand.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "platform/Waits.h"
#include "search/frmSearchWA.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <memory>

namespace {

void defaultShowLoginDialog()
{
    frmLogin::ShowLogin(MainForm);
}

void defaultShowSessionReport(bool modal)
{
    frmElapsedTime::ShowSessionReport(modal, MainForm);
}

void defaultEndProgram()
{
    // Closes what still waits for an answer and leaves every event loop at once: a request to
    // quit could be refused by a window that will not close, and the program would go on
    // without its main window.
    Prompts::closeWaiting();
    QCoreApplication::exit(0);
}

void defaultInstallMainWindowCommands(frmMain *main)
{
    MainWindowCommands::install(main);
}

Program::Services defaultServices()
{
    return {defaultShowLoginDialog, defaultShowSessionReport, defaultEndProgram, defaultInstallMainWindowCommands};
}

// The hidden queue window loads with an empty list.
void resetRequestQueue()
{
    QueueForm().Form_Load();
}

// The single-copy guard lives as long as the program.
std::unique_ptr<SingleInstance> &singleInstance()
{
    static std::unique_ptr<SingleInstance> guard;
    return guard;
}

void showSplash()
{
    frmAbout splash;
    splash.cmdOK->hide();
    splash.show();
    splash.repaint();
    // A plain sleep: nothing is processed or repainted while the splash is up.
    Waits::plainSleep(Program::timings().splashMs);
}

} // namespace

namespace Program {

Timings &timings()
{
    static Timings t;
    return t;
}

Services &services()
{
    static Services s = defaultServices();
    return s;
}

void resetServices()
{
    services() = defaultServices();
}

void installWindowHost()
{
    WindowHost::setMainWindowLookup([]() -> WindowHost::MainWindow * { return MainForm; });
    // The loaded search form, else the form the main window's commands load and show. A lookup
    // put in place before the start (a stand-in for the form) stays.
    if (!WindowHost::searchFormLookupInstalled()) {
        WindowHost::setSearchFormLookup([]() -> WindowHost::SearchForm * { return frmSearchWA::instance(); },
                                        []() -> WindowHost::SearchForm * {
                                            MainWindowCommands *commands = MainWindowCommands::current();
                                            return commands != nullptr ? commands->showSearchForm() : nullptr;
                                        });
    }
    WindowHost::setLoginDialogOpener([] {
        if (const auto &show = services().showLoginDialog)
            show();
        else
            frmLogin::ShowLogin();
    });
}

void ConnectPromptAndLogin()
{
    if (ShowAlerts) {
        frmConnect::Show(MainForm);
        if (!ConnectChosen)
            return;
    } else {
        ConnectChosen = true;
    }
    if (services().showLoginDialog)
        services().showLoginDialog();
}

void PreselectSearchFormState(const QString &stateKey)
{
    // A key that names no court system leaves the search form as it is (and unloaded).
    if (CourtSystems::rowOfState(stateKey) < 0)
        return;
    if (WindowHost::SearchForm *form = WindowHost::searchForm())
        form->selectCourtSystem(stateKey);
}

void restartIdleCount()
{
    if (frmWinsock *socketWindow = SocketWindow(); socketWindow != nullptr)
        socketWindow->restartIdleCount();
}

void unloadRequestQueue()
{
    QueueForm().FIFO.clear();
}

void reportOpenFailure(const QString &what, const QString &why, QWidget *owner)
{
    LogAppInfo(QStringLiteral("Could not open ") + what + QStringLiteral(": ") + why);
    QWidget *over = owner;
    if (over == nullptr && MainForm != nullptr) {
        QMdiSubWindow *active = MainForm->mdiArea()->activeSubWindow();
        over = active != nullptr && active->widget() != nullptr ? active->widget() : static_cast<QWidget *>(MainForm);
    }
    // The failure mostly comes when the opener ends, at any moment: inside another window's
    // request loop (the next document arriving) as often as not. The notice holds nothing.
    Prompts::notice(QStringLiteral("Vellamor"),
                    QStringLiteral("Vellamor could not open ") + what + QStringLiteral(".\r\n\r\n") + why,
                    Prompts::OkOnly | Prompts::Exclamation, over);
}

void release()
{
    delete MainForm;
    MainForm = nullptr;
    singleInstance().reset();
    ExternalCommand::setFailureReporter({});
}

} // namespace Program

bool Main()
{
    // 1. One copy only: a second start brings the running copy's window to the front and ends.
    auto &guard = singleInstance();
    if (!guard) {
        guard = std::make_unique<SingleInstance>(Desktop::runtimeFolder());
        if (!guard->acquire()) {
            guard.reset();
            return false;
        }
        QObject::connect(guard.get(), &SingleInstance::activateRequested, [] { Desktop::activate(MainForm); });
    }

    // The windows reach the main window and open the login dialog through the window host.
    Program::installWindowHost();

    // A page or document that cannot be opened is told to the user and logged (a mail message that
    // cannot be composed is only logged, by the report commands).
    ExternalCommand::setFailureReporter(
        [](const QString &what, const QString &why, QWidget *owner) { Program::reportOpenFailure(what, why, owner); });

    // A first start in a fresh program folder gets the shipped files (lists, indicator images).
    ProgramFolder::installShippedFiles();

    // 2. The main window (its load restores the position and reads its own options).
    if (MainForm == nullptr)
        MainForm = new frmMain;
    MainForm->show();

    // 3. The About box as a splash.
    showSplash();

    // 4. The request queue starts empty; 5. no client accounting code yet.
    resetRequestQueue();
    ClientAcctCode.clear();

    // 6. Connect, or work offline; the login dialog opens without being waited for.
    Program::ConnectPromptAndLogin();

    // 7. The options; 8. the main window to the front again.
    LoadOptions();
    MainForm->show();
    MainForm->raise();
    // The login dialog stays above it, also where no window manager keeps it on top.
    if (frmLogin *login = frmLogin::instance())
        login->raise();

    // 9. One separator line per start in the log.
    LogAppInfo(QStringLiteral(" \r\n"));

    // 10. The Washington disclaimer is asked again in every run.
    WaDisclaimerAccepted = false;

    // 11.-13. The search form, with the default state and court preselected. The form's load has
    // already set up a Federal Bankruptcy default in full, with its own court option selected:
    // the first court option would put the Superior Courts set-up in its place, and preselecting
    // the state and row, both already selected, would run nothing to undo it. So the first court
    // option is selected for the other defaults only (for them it is selected already).
    if (WindowHost::SearchForm *form = WindowHost::searchForm()) {
        form->showForNewSearch();
        if (CurrentStateKey != QLatin1String("FED"))
            form->selectCourtOption(0);
        Program::PreselectSearchFormState(CurrentStateKey);
        form->repaintForm();
    }
    return true;
}

int Logout()
{
    // Every step runs, whatever happens in the one before; nothing is sent to the server.
    StopAllSearches = true;
    try {
        CloseConnection();
    } catch (...) {
    }
    LogAppInfo(QStringLiteral("Logout Successful"));
    LoggedIn = false;
    StopAllSearches = false;
    ClientAcctCode.clear();
    return Program::kLoggedOut;
}
