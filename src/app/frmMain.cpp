#include "app/frmMain.h"

#include "app/MainWindowCommands.h"
#include "app/Program.h"
#include "app/ToolbarIcons.h"
#include "app/frmAbout.h"
#include "app/frmConnectionStatus.h"
#include "app/frmInactivity.h"
#include "app/frmLogin.h"
#include "app/frmMsg.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "net/Connection.h"
#include "platform/Desktop.h"
#include "platform/MdiMnemonics.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramIcon.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "platform/UserStore.h"
#include "platform/Waits.h"
#include "reports/IReportWindow.h"
#include "windowing/WindowPlacement.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>

#include <algorithm>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kReady = QStringLiteral("Vellamor Ready ..");
const QString kConnected = QStringLiteral("Connected");

struct PositionKey
{
    const char *key;
    double fallback;
};
// Left, top, width and height in twips, in the order they are set.
const PositionKey kPosition[] = {{"MainLeft", 1000}, {"MainTop", 1000}, {"MainWidth", 6500}, {"MainHeight", 6500}};

// A stored position value: the decimal text of a number of twips. Anything else falls back to
// the default: text that is not a number, a value that is not finite or lies beyond any screen
// (a million twips is about 18 metres), and a size that is not positive.
double storedTwips(const QString &key, double fallback, bool isSize)
{
    constexpr double kLimit = 1.0e6;
    const QString text = UserStore::read(kSettings, key, QString::number(fallback)).trimmed();
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok || !qIsFinite(value) || value > kLimit || value < -kLimit || (isSize && value <= 0))
        return fallback;
    return value;
}

QString singleText(double twips)
{
    return QString::number(static_cast<float>(twips), 'g', 7);
}

// The control with the keyboard focus, as an editable text: what the Edit commands act on.
struct FocusText
{
    QLineEdit *line{nullptr};
    QTextEdit *rich{nullptr};
    QPlainTextEdit *plain{nullptr};

    static FocusText current()
    {
        FocusText f;
        QWidget *w = QApplication::focusWidget();
        if (w == nullptr)
            return f;
        if (auto *combo = qobject_cast<QComboBox *>(w); combo != nullptr)
            w = combo->lineEdit();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w); spin != nullptr)
            w = spin->findChild<QLineEdit *>();
        f.line = qobject_cast<QLineEdit *>(w);
        f.rich = qobject_cast<QTextEdit *>(w);
        f.plain = qobject_cast<QPlainTextEdit *>(w);
        return f;
    }
    bool any() const { return line != nullptr || rich != nullptr || plain != nullptr; }
    QString selected() const
    {
        if (line != nullptr)
            return line->selectedText();
        if (rich != nullptr)
            return rich->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        if (plain != nullptr)
            return plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return {};
    }
    bool readOnly() const
    {
        return (line != nullptr && line->isReadOnly()) || (rich != nullptr && rich->isReadOnly()) ||
               (plain != nullptr && plain->isReadOnly());
    }
    void replaceSelection(const QString &text) const
    {
        if (readOnly())
            return;
        if (line != nullptr)
            line->insert(text);
        else if (rich != nullptr)
            rich->textCursor().insertText(text);
        else if (plain != nullptr)
            plain->textCursor().insertText(text);
    }
};

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vellamor"));
    setWindowIcon(ProgramIcon::icon());
    m_mdi = new ChildArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    // When a child window closes, the one the user used before it becomes active again (a
    // download window gives way to the case window that opened it, not to the oldest window).
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // On a small screen a window can be larger than the area (the search form is about 760
    // pixels high): the area then scrolls, so that every part of the window can be reached.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A control reached with the keyboard is scrolled into view, as a scrolling form would.
    m_followFocus =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { scrollIntoView(now); });
    // Alt+letter reaches the active child window's controls before the menu bar.
    MdiMnemonics::install(m_mdi);
    setCentralWidget(m_mdi);
    buildMenus();
    buildToolBar();
    buildStatusBar();

    tmrConnectStatus.setInterval(Program::timings().connectCheckMs);
    connect(&tmrConnectStatus, &QTimer::timeout, this, &frmMain::tmrConnectStatus_Timer);
    tmrConnectStatus.start();
    TimerExit.setInterval(Program::timings().exitTimerMs);
    connect(&TimerExit, &QTimer::timeout, this, &frmMain::TimerExit_Timer);
    connect(&m_autologoutWait, &QTimer::timeout, this, &frmMain::autologoutWait_Tick);

    // The socket window's idle tick warns through this window once the idle limit is reached.
    SetAutologoutHandler([this] { autologout(); });
    // A lost connection shows at once, as the connection check would show it.
    SetConnectionLostHandler([this] { tmrConnectStatus_Timer(); });
    // A successful login writes "Connected" into the connection status.
    frmLogin::setConnectStatusWriter([this](const QString &text) { setTxtConnectStatus(text); });
    Form_Load();
    if (Program::services().installMainWindowCommands)
        Program::services().installMainWindowCommands(this);
}

frmMain::~frmMain()
{
    // The base class's destruction moves the focus; this window no longer follows it by then.
    disconnect(m_followFocus);
    SetAutologoutHandler({});
    SetConnectionLostHandler({});
    frmLogin::setConnectStatusWriter({});
    if (MainForm == this)
        MainForm = nullptr;
}

void frmMain::scrollIntoView(QWidget *control)
{
    QWidget *viewport = m_mdi->viewport();
    if (control == nullptr || !viewport->isAncestorOf(control))
        return;
    const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
    const auto bring = [](QScrollBar *bar, int low, int high, int room) {
        // The part beyond the far edge first; the near edge wins when the control is larger.
        if (high > room)
            bar->setValue(bar->value() + std::min(high - room, low));
        else if (low < 0)
            bar->setValue(bar->value() + low);
    };
    bring(m_mdi->horizontalScrollBar(), shown.left(), shown.right() + 1, viewport->width());
    bring(m_mdi->verticalScrollBar(), shown.top(), shown.bottom() + 1, viewport->height());
}

// --- Building the window ---------------------------------------------------------------------

void frmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        return a;
    };
    auto submenu = [](QMenu *parent, const char *name, const QString &caption) {
        QMenu *m = parent->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto top = [bar](const char *name, const QString &caption) {
        QMenu *m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    QMenu *file = top("mnuFile", QStringLiteral("&File"));
    item(file, "mnuFileSave", QStringLiteral("&Save"));
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    item(file, "mnuFilePageSetup", QStringLiteral("Page Set&up..."));
    item(file, "mnuFilePrint", QStringLiteral("&Print..."));
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar2"));
    connect(item(file, "mnuFileExit", QStringLiteral("E&xit")), &QAction::triggered, this, &frmMain::mnuFileExit_Click);

    QMenu *edit = top("mnuEdit", QStringLiteral("&Edit"));
    connect(item(edit, "mnuEditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)), &QAction::triggered,
            this, &frmMain::mnuEditCut_Click);
    connect(item(edit, "mnuEditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)), &QAction::triggered,
            this, &frmMain::mnuEditCopy_Click);
    connect(item(edit, "mnuEditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &frmMain::mnuEditPaste_Click);

    QMenu *view = top("mnuView", QStringLiteral("&View"));
    QAction *toolbar = item(view, "mnuViewToolbar", QStringLiteral("&Toolbar"));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    connect(toolbar, &QAction::triggered, this, &frmMain::mnuViewToolbar_Click);
    QAction *statusBarItem = item(view, "mnuViewStatusBar", QStringLiteral("Status &Bar"));
    statusBarItem->setCheckable(true);
    statusBarItem->setChecked(true);
    connect(statusBarItem, &QAction::triggered, this, &frmMain::mnuViewStatusBar_Click);
    view->addSeparator()->setObjectName(QStringLiteral("mnuViewBar1"));
    item(view, "mnuViewOptions", QStringLiteral("&Options and Preferences .."), QKeySequence(Qt::Key_F2));

    QMenu *courts = top("mnuCourts", QStringLiteral("&Courts"));
    QMenu *idaho = submenu(courts, "mnuIdaho", QStringLiteral("&Idaho"));
    item(idaho, "mnuIdahoSupremeCourt", QStringLiteral("Idaho State District Courts"))->setCheckable(true);
    QMenu *oregon = submenu(courts, "mnuOregon", QStringLiteral("&Oregon"));
    item(oregon, "mnuOrCourts", QStringLiteral("Oregon State Circuit / District Courts"), QKeySequence(Qt::Key_F9))
        ->setCheckable(true);
    QMenu *washington = submenu(courts, "mnuWashington", QStringLiteral("&Washington"));
    QAction *superior = item(washington, "mnuCourtsWaSuperior", QStringLiteral("Washington State &Superior Court"),
                             QKeySequence(Qt::Key_F11));
    superior->setCheckable(true);
    superior->setChecked(true);
    item(washington, "mnuCourtsWaDiscis", QStringLiteral("Washington State District / Municipal Courts"),
         QKeySequence(Qt::Key_F12))
        ->setCheckable(true);
    QMenu *federal = submenu(courts, "mnuFederal", QStringLiteral("&U.S. Courts"));
    item(federal, "mnuFedBK", QStringLiteral("Federal Bankruptcy Court"))->setCheckable(true);
    item(federal, "mnuFedDist", QStringLiteral("Federal District Courts"))->setEnabled(false);

    QMenu *connection = top("mnuConnection", QStringLiteral("Con&nection"));
    QAction *connectItem =
        item(connection, "mnuConnnectionConnect", QStringLiteral("&Connect"), QKeySequence(Qt::Key_F5));
    connectItem->setCheckable(true);
    connect(connectItem, &QAction::triggered, this, [this, connectItem] {
        // The check mark follows the login state, not the click.
        connectItem->setChecked(!connectItem->isChecked());
        mnuConnnectionConnect_Click();
    });
    QAction *disconnectItem =
        item(connection, "mnuConnectionDisConnect", QStringLiteral("&Disconnect"), QKeySequence(Qt::Key_F6));
    disconnectItem->setCheckable(true);
    connect(disconnectItem, &QAction::triggered, this, [this, disconnectItem] {
        disconnectItem->setChecked(!disconnectItem->isChecked());
        mnuConnectionDisConnect_Click();
    });
    connection->addSeparator()->setObjectName(QStringLiteral("mnuConnectBar0"));
    connect(item(connection, "mnuConnectionStatus", QStringLiteral("Current Connection &Status")), &QAction::triggered,
            this, &frmMain::mnuConnectionStatus_Click);

    QMenu *search = top("mnuSearch", QStringLiteral("&Search"));
    item(search, "mnuStartSearch", QStringLiteral("Create Search"), QKeySequence(Qt::Key_F8));

    QMenu *messages = top("mnuMsgs", QStringLiteral("&Messages"));
    connect(item(messages, "mnuCheckMsgs", QStringLiteral("View Messages from Vellamor"),
                 QKeySequence(Qt::CTRL | Qt::Key_M)),
            &QAction::triggered, this, [this] { CheckMessages(this); });

    m_windowMenu = top("mnuWindow", QStringLiteral("&Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMain::fillWindowMenu);
    fillWindowMenu();

    QMenu *help = top("mnuHelp", QStringLiteral("&Help"));
    item(help, "mnuHelpOnline", QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    item(help, "mnuCourtDates", QStringLiteral("Court Coverage (Dates Available to Search) "));
    connect(item(help, "mnuHelpAbout", QStringLiteral("&About ")), &QAction::triggered, this,
            &frmMain::mnuHelpAbout_Click);
}

void frmMain::fillWindowMenu()
{
    m_windowMenu->clear();
    QAction *cascade = m_windowMenu->addAction(QStringLiteral("&Cascade"));
    cascade->setObjectName(QStringLiteral("mnuWindowCascade"));
    connect(cascade, &QAction::triggered, this, &frmMain::mnuWindowCascade_Click);
    // The open child windows; choosing one activates it.
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty())
        m_windowMenu->addSeparator();
    int n = 1;
    for (QMdiSubWindow *w : windows) {
        QAction *a = m_windowMenu->addAction(
            QStringLiteral("&%1 %2").arg(n++).arg(w->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        a->setCheckable(true);
        a->setChecked(w == m_mdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(w)] {
            if (w)
                m_mdi->setActiveSubWindow(w);
        });
    }
}

void frmMain::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setToolTip(QStringLiteral("Select a Toolbar Icon to Continue .."));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setMovable(false);
    struct Button
    {
        const char *key;
        const char *tip;
        const char *image; // the key of its image in imlToolbarIcons
    };
    const Button buttons[] = {
        {"Save", "Save", "Save"},
        {"Cut", "Cut", "Cut"},
        {"Copy", "Copy", "Copy"},
        {"Paste", "Paste", "Paste"},
        {"Print", "Print", "Print"},
        {"Search", "Create Search", "Find"},
        {"Back", "Show Previous Active Form", "Back"},
        {"Forward", "Show Next Active Form", "Forward"},
    };
    for (const Button &b : buttons) {
        QAction *a = m_toolBar->addAction(ToolbarIcons::icon(QLatin1String(b.image)), QLatin1String(b.tip));
        const QString key = QLatin1String(b.key);
        a->setObjectName(QStringLiteral("tb") + key);
        a->setToolTip(QLatin1String(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
}

void frmMain::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    m_panelStatus = new QLabel(QStringLiteral("Status"), bar);
    m_panelStatus->setTextFormat(Qt::PlainText);
    m_panelDate = new QLabel(bar);
    m_panelTime = new QLabel(bar);
    auto *indicator = new QWidget(bar);
    auto *row = new QHBoxLayout(indicator);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(4);
    m_panelImage = new QLabel(indicator);
    m_panelIndicator = new QLabel(QStringLiteral("Not Connected"), indicator);
    m_panelIndicator->setTextFormat(Qt::PlainText);
    row->addWidget(m_panelImage);
    row->addWidget(m_panelIndicator);
    bar->addWidget(m_panelStatus, 1);
    bar->addPermanentWidget(m_panelDate);
    bar->addPermanentWidget(m_panelTime);
    bar->addPermanentWidget(indicator);
    // Panels 2 and 3 keep the date and time themselves.
    connect(&m_clock, &QTimer::timeout, this, &frmMain::updateClock);
    m_clock.start(1000);
    updateClock();
}

void frmMain::updateClock()
{
    const QLocale locale;
    m_panelDate->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    m_panelTime->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

QAction *frmMain::action(const QString &name) const
{
    const QList<QAction *> all = findChildren<QAction *>(name);
    return all.isEmpty() ? nullptr : all.first();
}

IReportWindow *frmMain::activeReportWindow() const
{
    QMdiSubWindow *sub = m_mdi->activeSubWindow();
    if (sub == nullptr)
        return nullptr;
    if (auto *report = dynamic_cast<IReportWindow *>(sub->widget()); report != nullptr)
        return report;
    return dynamic_cast<IReportWindow *>(sub);
}

// --- Status bar ------------------------------------------------------------------------------

QString frmMain::panelText(int panel) const
{
    switch (panel) {
    case 1:
        return m_panelStatus->text();
    case 2:
        return m_panelDate->text();
    case 3:
        return m_panelTime->text();
    case 4:
        return m_panelIndicator->text();
    default:
        return {};
    }
}

void frmMain::setPanelText(int panel, const QString &text)
{
    if (panel == 1)
        m_panelStatus->setText(text);
    else if (panel == 4)
        m_panelIndicator->setText(text);
}

void frmMain::setIndicatorImage(const QString &fileName)
{
    // Read from the program folder each time it is shown; a missing or unreadable image leaves
    // the panel without a picture.
    const QPixmap pix(ProgramFolder::filePath(fileName));
    if (pix.isNull()) {
        m_panelImage->clear();
        m_indicatorImage.clear();
        return;
    }
    m_panelImage->setPixmap(pix);
    m_indicatorImage = fileName;
}

void frmMain::showConnected(bool connected)
{
    setIndicatorImage(connected ? QStringLiteral("greenlt.bmp") : QStringLiteral("redlt.bmp"));
    m_panelIndicator->setText(connected ? kConnected : QStringLiteral("Not Connected"));
    m_panelStatus->setText(kReady);
    if (QAction *c = action(QStringLiteral("mnuConnnectionConnect"))) {
        c->setChecked(connected);
        c->setEnabled(!connected);
    }
    if (QAction *d = action(QStringLiteral("mnuConnectionDisConnect"))) {
        d->setChecked(false);
        d->setEnabled(connected);
    }
    statusBar()->repaint();
}

// --- Load, activation, position --------------------------------------------------------------

void frmMain::Form_Load()
{
    restorePosition();
    setIndicatorImage(LoggedIn ? QStringLiteral("greenlt.bmp") : QStringLiteral("redlt.bmp"));
    m_panelStatus->setText(kReady);
    statusBar()->repaint();
    // The options this window reads itself: alerts, batch search, report title, time-outs.
    LoadMainWindowOptions();
}

void frmMain::restorePosition()
{
    double v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = storedTwips(QLatin1String(kPosition[i].key), kPosition[i].fallback, i >= 2);
    QRect wanted(TwipsToPixels(v[0], this), TwipsToPixels(v[1], this), TwipsToPixels(v[2], this),
                 TwipsToPixels(v[3], this));
    // Kept on the screen and at a size that can be worked in, also where no window manager
    // maximises the window; the first start (nothing stored) takes the screen as maximising would.
    if (const QScreen *s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const bool firstStart = UserStore::read(kSettings, QLatin1String(kPosition[2].key), {}).trimmed().isEmpty();
        wanted = firstStart ? s->availableGeometry() : UsableWindowGeometry(wanted, s->availableGeometry());
    }
    move(wanted.topLeft());
    resize(wanted.size());
}

void frmMain::savePosition()
{
    if (isMinimized())
        return;
    const QRect outer = frameGeometry();
    const double values[4] = {PixelsToTwips(outer.left(), this), PixelsToTwips(outer.top(), this),
                              PixelsToTwips(outer.width(), this), PixelsToTwips(outer.height(), this)};
    for (int i = 0; i < 4; ++i)
        UserStore::write(kSettings, QLatin1String(kPosition[i].key), singleText(values[i]));
}

bool frmMain::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_unloaded) {
        const bool handled = QMainWindow::event(e);
        MDIForm_Activate();
        return handled;
    }
    return QMainWindow::event(e);
}

void frmMain::MDIForm_Activate()
{
    lstActiveWindows.clear();
    showConnected(LoggedIn);
    statusBar()->repaint();
    if (!isMaximized())
        showMaximized();
}

// --- View, edit and window commands ----------------------------------------------------------

void frmMain::mnuViewToolbar_Click()
{
    QAction *a = action(QStringLiteral("mnuViewToolbar"));
    // The item was checked or unchecked by the click; the toolbar follows the new state.
    m_toolBar->setVisible(a->isChecked());
}

void frmMain::mnuViewStatusBar_Click()
{
    QAction *a = action(QStringLiteral("mnuViewStatusBar"));
    statusBar()->setVisible(a->isChecked());
}

void frmMain::mnuWindowCascade_Click()
{
    m_mdi->cascade();
}

void frmMain::mnuEditCut_Click()
{
    const FocusText f = FocusText::current();
    Desktop::clipboardClear();
    if (!f.any())
        return;
    Desktop::clipboardSetText(f.selected());
    f.replaceSelection(QString());
}

void frmMain::mnuEditCopy_Click()
{
    const FocusText f = FocusText::current();
    Desktop::clipboardClear();
    if (f.any() && !f.selected().isEmpty())
        Desktop::clipboardSetText(f.selected());
}

void frmMain::mnuEditPaste_Click()
{
    const FocusText f = FocusText::current();
    if (f.any())
        f.replaceSelection(Desktop::clipboardText());
}

void frmMain::mnuHelpAbout_Click()
{
    const Prompts::HeapDialog<frmAbout> about(this);
    Prompts::exec(about.get());
}

void frmMain::tbToolBar_ButtonClick(const QString &key)
{
    // A failing command is ignored: the toolbar reports nothing.
    try {
        MainWindowCommands *commands = MainWindowCommands::current();
        if (key == QLatin1String("Save")) {
            // Save skips the search form itself, also when its menu item is disabled.
            if (commands != nullptr)
                commands->mnuFileSave_Click();
        } else if (key == QLatin1String("Cut")) {
            mnuEditCut_Click();
        } else if (key == QLatin1String("Copy")) {
            mnuEditCopy_Click();
        } else if (key == QLatin1String("Paste")) {
            mnuEditPaste_Click();
        } else if (key == QLatin1String("Print")) {
            if (commands != nullptr)
                commands->mnuFilePrint_Click();
        } else if (key == QLatin1String("Search")) {
            if (commands != nullptr)
                commands->mnuStartSearch_Click();
        } else if (key == QLatin1String("Back")) {
            // The list holds the captions of the open child windows in the order they opened.
            lstActiveWindows.clear();
            for (QMdiSubWindow *w : m_mdi->subWindowList(QMdiArea::CreationOrder))
                lstActiveWindows << w->windowTitle();
            QMdiSubWindow *active = m_mdi->activeSubWindow();
            ActivateAdjacentWindow(0, active != nullptr ? active->windowTitle() : QString());
        }
        // "Forward" does nothing.
    } catch (...) {
    }
}

void frmMain::ActivateAdjacentWindow(double direction, const QString &caption)
{
    const int count = static_cast<int>(lstActiveWindows.size());
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        if (lstActiveWindows.at(i) != caption)
            continue;
        int target = 0;
        if (direction == 0)
            target = i == 0 ? count - 1 : i - 1;
        else if (direction == 1)
            target = i == count - 1 ? 0 : i + 1;
        const QString wanted = lstActiveWindows.at(target);
        for (QMdiSubWindow *w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
            if (w->windowTitle() != wanted)
                continue;
            if (w->isMinimized())
                w->showNormal();
            else
                w->show();
            m_mdi->setActiveSubWindow(w);
            w->setFocus();
            return;
        }
    }
}

// --- Connection status -----------------------------------------------------------------------

void frmMain::setTxtConnectStatus(const QString &text)
{
    if (text == m_connectStatus)
        return;
    m_connectStatus = text;
    txtConnectStatus_Change();
}

void frmMain::txtConnectStatus_Change()
{
    if (SocketClosed) {
        ServerConnected = false;
        LoggedIn = false;
        LoginInProgress = false;
        setTxtConnectStatus(QStringLiteral("NOT CONNECTED"));
    }
    showConnected(m_connectStatus == kConnected);
}

void frmMain::tmrConnectStatus_Timer()
{
    if (SocketClosed || SocketState != 10) {
        ServerConnected = false;
        LoggedIn = false;
        LoginInProgress = false;
        setTxtConnectStatus(QStringLiteral("NOT CONNECTED"));
    }
    showConnected(m_connectStatus == kConnected);
}

void frmMain::mnuConnnectionConnect_Click()
{
    if (LoggedIn)
        return;
    Program::ConnectPromptAndLogin();
}

void frmMain::mnuConnectionDisConnect_Click()
{
    disconnectCommand();
}

bool frmMain::disconnectCommand()
{
    if (!LoggedIn)
        return false;
    if (SearchInProgress) {
        Prompts::message(QStringLiteral("Disconnect From Vellamor .."),
                         QStringLiteral("You must wait for the current search to complete before disconnecting. "
                                        "All Pending Searches will be stopped."),
                         Prompts::OkOnly | Prompts::Information, this);
        StopAllSearches = true;
        return false;
    }
    if (ShowAlerts && !AutoLogoutConfirmed) {
        const int answer =
            Prompts::message(QStringLiteral("Disconnect From Vellamor .."),
                             QStringLiteral("Are you sure you want to disconnect from the Vellamor Server?"),
                             Prompts::YesNo | Prompts::Question, this);
        if (answer != Prompts::Yes)
            return false;
    }
    // The question waited for the user; a search may have started meanwhile.
    if (SearchInProgress) {
        StopAllSearches = true;
        return false;
    }
    bool loggedOut = false;
    if (LoggedIn) {
        Logout();
        loggedOut = true;
        if (ShowAlerts && Program::services().showSessionReport)
            Program::services().showSessionReport(false);
    }
    showConnected(false);
    ServerConnected = false;
    setTxtConnectStatus(QStringLiteral("NOT CONNECTED"));
    return loggedOut;
}

void frmMain::mnuConnectionStatus_Click()
{
    const Prompts::HeapDialog<frmConnectionStatus> status(this);
    Prompts::exec(status.get());
}

// --- Inactivity ------------------------------------------------------------------------------

void frmMain::autologout()
{
    try {
        // Nobody is logged in yet (a login dialog may be waiting for the server): there is no
        // one to warn or log out, and a countdown here would hold up the login's own waits.
        if (!LoggedIn || LoginInProgress)
            return;
        AutoLogoutConfirmed = false;
        Desktop::beep();
        Desktop::beep();
        if (m_inactivity)
            m_inactivity->close();
        m_inactivity = new frmInactivity(this);
        m_inactivity->show();
        // The wait for the outcome is this window's timer, not a loop here: the idle tick comes
        // inside whatever wait runs at the time, and a loop would keep that wait from acting
        // on its own limit until the countdown is over.
        m_autologoutStart = Timer();
        m_autologoutWait.setInterval(std::clamp(Program::timings().countdownTickMs / 4, 1, 50));
        m_autologoutWait.start();
    } catch (...) {
        m_autologoutWait.stop();
    }
}

void frmMain::autologoutWait_Tick()
{
    try {
        const double limit = Program::timings().autologoutWaitMs / 1000.0;
        if (!AutoLogoutConfirmed && ElapsedSeconds(m_autologoutStart) < limit)
            return;
        m_autologoutWait.stop();
        if (!AutoLogoutConfirmed)
            return;
        if (SearchInProgress) {
            // The search's wait runs beneath this tick, and nobody is at the screen: a box here
            // would keep the search from reaching its own end or time-out until someone
            // answered it. The stop is requested without one.
            StopAllSearches = true;
            AutoLogoutConfirmed = false;
            LogAppInfo(QStringLiteral("Auto Logout Deferred - a search is running .."));
            Program::restartIdleCount();
            return;
        }
        const bool loggedOut = disconnectCommand();
        AutoLogoutConfirmed = false;
        if (loggedOut) {
            LogAppInfo(QStringLiteral("Auto Logout Complete .."));
        } else if (LoggedIn) {
            // A search started meanwhile: the stop has been requested and the user is still
            // logged in. Count the idle minutes again so that the warning returns once the
            // search is over.
            LogAppInfo(QStringLiteral("Auto Logout Deferred - a search is running .."));
            Program::restartIdleCount();
        }
    } catch (...) {
        m_autologoutWait.stop();
    }
}

// --- Exit ------------------------------------------------------------------------------------

void frmMain::mnuFileExit_Click()
{
    if (ExitPending)
        return;
    if (SearchInProgress) {
        StopAllSearches = true;
        Prompts::message(QStringLiteral("Exit Vellamor .."),
                         QStringLiteral("You must wait for the current search to complete or be stopped before "
                                        "Exiting. All Pending Searches will be stopped."),
                         Prompts::OkOnly | Prompts::Information, this);
        return;
    }
    if (ShowAlerts) {
        const int answer = Prompts::message(
            QStringLiteral("Exit From Vellamor?"),
            QStringLiteral("You are about to exit the Vellamor Application.\r\n\r\nAny data that has not been printed "
                           "or saved will be lost! Are you sure you want to Exit from Vellamor?"),
            Prompts::YesNo | Prompts::Question, this);
        if (answer != Prompts::Yes)
            return;
    }
    if (LoggedIn) {
        StopAllSearches = true;
        TimerExit.start();
        ExitPending = true;
        return;
    }
    closeFromCode();
}

void frmMain::TimerExit_Timer()
{
    TimerExit.stop();
    if (SearchInProgress) {
        // The stop request shortens every reply wait of the search; a box inside it that waits
        // for a click (a document that is already open in its viewer) would hold the search,
        // and the exit, for as long as nobody answers it: it is closed as its close box would.
        StopAllSearches = true;
        Prompts::closeWaiting();
        TimerExit.start();
        return;
    }
    m_panelStatus->setText(QStringLiteral("Disconnecting From Vellamor .."));
    statusBar()->repaint();
    Logout();
    if (ShowAlerts && Program::services().showSessionReport)
        Program::services().showSessionReport(true);
    closeFromCode();
}

void frmMain::closeFromCode()
{
    requestClose(FormCode);
}

bool frmMain::requestClose(int reason)
{
    m_nextCloseReason = reason;
    const bool closed = close();
    m_nextCloseReason = FormControlMenu;
    return closed;
}

void frmMain::closeEvent(QCloseEvent *e)
{
    if (m_unloaded) {
        e->accept();
        return;
    }
    // A close from the window system (the close box) arrives as a spontaneous event.
    const int reason = e->spontaneous() ? int(FormControlMenu) : m_nextCloseReason;
    if (!MDIForm_QueryUnload(reason)) {
        e->ignore();
        return;
    }
    e->accept();
    MDIForm_Unload();
}

bool frmMain::MDIForm_QueryUnload(int reason)
{
    LogAppInfo(QString::number(reason));
    if (ExitPending) {
        TimerExit.start();
        return true;
    }
    if (SearchInProgress) {
        StopAllSearches = true;
        Prompts::message(QStringLiteral("Exit Vellamor .."),
                         QStringLiteral("You must wait for the current search to complete before Exiting Vellamor.  "
                                        "All Pending Searches will be stopped."),
                         Prompts::OkOnly | Prompts::Information, this);
        return false;
    }
    if (reason == FormControlMenu || reason == AppWindows || reason == AppTaskManager) {
        if (LoggedIn) {
            StopAllSearches = true;
            TimerExit.start();
            ExitPending = true;
            return false;
        }
    }
    return true;
}

void frmMain::MDIForm_Unload()
{
    savePosition();
    m_unloaded = true;
    TimerExit.stop();
    tmrConnectStatus.stop();
    m_clock.stop();
    SetAutologoutHandler({});
    SetConnectionLostHandler({});
    Program::unloadRequestQueue();
    if (Program::services().endProgram)
        Program::services().endProgram();
}
