/*
 * Checks the main window the fixture builds: the menu and toolbar contents and icons, where the
 * window opens and what position it saves, the status panels and Connect/Disconnect items after
 * activation, the View toggles and Edit commands, switching and closing MDI child windows, message
 * boxes placed over a child, and Alt+letter routing. The two placement helpers are tested on their
 * own with fixed rectangles. The other tests open the window through the fixture's open(), which
 * reads the stored position, so any stored values are written before that call.
 */
#include "MainWindowFixture.h"

#include "app/ToolbarIcons.h"
#include "platform/Desktop.h"
#include "platform/ProgramIcon.h"
#include "platform/UserStore.h"
#include "platform/Waits.h"
#include "windowing/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One expected menu item: its object name, exact caption with the & accelerator, shortcut (empty
// when it has none), and the checked and enabled states just after the first activation.
struct MenuRow
{
    const char *name;
    const char *caption;
    QKeySequence keys;
    bool checked;
    bool enabled;
};

// Twips per pixel from the screen's logical horizontal DPI; at 96 DPI this is 1440 / 96 = 15, so
// the 6500-twip default size comes to about 433 pixels.
double twipsPerPixel(const QWidget &w)
{
    return 1440.0 / w.screen()->logicalDotsPerInchX();
}

// The window opened at the stored position (twips), made usable on its screen.
void expectOpenedAt(const QWidget &w, const double (&twips)[4])
{
    const double perTwip = 1.0 / twipsPerPixel(w);
    // Each stored twip value is scaled to pixels and rounded on its own, e.g. 1000 twips at 96 DPI
    // is qRound(66.67) = 67.
    const QRect stored(qRound(twips[0] * perTwip), qRound(twips[1] * perTwip), qRound(twips[2] * perTwip),
                       qRound(twips[3] * perTwip));
    // The expectation passes the stored rectangle through UsableWindowGeometry against the
    // available area, so the check holds whatever the screen size.
    const QRect expected = UsableWindowGeometry(stored, w.screen()->availableGeometry());
    EXPECT_EQ(w.pos(), expected.topLeft());
    EXPECT_EQ(w.size(), expected.size());
}

} // namespace

using MainWindowFrame = MainWindowFixture;

TEST_F(MainWindowFrame, MenuTreeHasTheExactCaptionsShortcutsAndStartStates)
{
    frmMain &mw = open();
    // Rows follow the menu order. Among the court items only Washington Superior Court starts
    // checked, and only Federal District Courts and Disconnect start disabled.
    const MenuRow rows[] = {
        {"mnuFile", "&File", {}, false, true},
        {"mnuFileSave", "&Save", {}, false, true},
        {"mnuFilePageSetup", "Page Set&up...", {}, false, true},
        {"mnuFilePrint", "&Print...", {}, false, true},
        {"mnuFileExit", "E&xit", {}, false, true},
        {"mnuEdit", "&Edit", {}, false, true},
        {"mnuEditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), false, true},
        {"mnuEditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), false, true},
        {"mnuEditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), false, true},
        {"mnuView", "&View", {}, false, true},
        {"mnuViewToolbar", "&Toolbar", {}, true, true},
        {"mnuViewStatusBar", "Status &Bar", {}, true, true},
        {"mnuViewOptions", "&Options and Preferences ..", QKeySequence(Qt::Key_F2), false, true},
        {"mnuCourts", "&Courts", {}, false, true},
        {"mnuIdaho", "&Idaho", {}, false, true},
        {"mnuIdahoSupremeCourt", "Idaho State District Courts", {}, false, true},
        {"mnuOregon", "&Oregon", {}, false, true},
        {"mnuOrCourts", "Oregon State Circuit / District Courts", QKeySequence(Qt::Key_F9), false, true},
        {"mnuWashington", "&Washington", {}, false, true},
        {"mnuCourtsWaSuperior", "Washington State &Superior Court", QKeySequence(Qt::Key_F11), true, true},
        {"mnuCourtsWaDiscis", "Washington State District / Municipal Courts", QKeySequence(Qt::Key_F12), false, true},
        {"mnuFederal", "&U.S. Courts", {}, false, true},
        {"mnuFedBK", "Federal Bankruptcy Court", {}, false, true},
        {"mnuFedDist", "Federal District Courts", {}, false, false},
        {"mnuConnection", "Con&nection", {}, false, true},
        {"mnuConnnectionConnect", "&Connect", QKeySequence(Qt::Key_F5), false, true},
        {"mnuConnectionDisConnect", "&Disconnect", QKeySequence(Qt::Key_F6), false, false},
        {"mnuConnectionStatus", "Current Connection &Status", {}, false, true},
        {"mnuSearch", "&Search", {}, false, true},
        {"mnuStartSearch", "Create Search", QKeySequence(Qt::Key_F8), false, true},
        {"mnuMsgs", "&Messages", {}, false, true},
        {"mnuCheckMsgs", "View Messages from Vellamor", QKeySequence(Qt::CTRL | Qt::Key_M), false, true},
        {"mnuWindow", "&Window", {}, false, true},
        {"mnuWindowCascade", "&Cascade", {}, false, true},
        {"mnuHelp", "&Help", {}, false, true},
        {"mnuHelpOnline", "Help", QKeySequence(Qt::Key_F1), false, true},
        {"mnuCourtDates", "Court Coverage (Dates Available to Search) ", {}, false, true},
        {"mnuHelpAbout", "&About ", {}, false, true},
    };
    // Not connected at start: the window's first activation disables Disconnect.
    mw.MDIForm_Activate();
    // SCOPED_TRACE names the item in any failure. ASSERT_NE ends the whole test at the first
    // missing action, not just that row.
    for (const MenuRow &row : rows) {
        SCOPED_TRACE(row.name);
        QAction *a = mw.action(QLatin1String(row.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QLatin1String(row.caption));
        EXPECT_EQ(a->shortcut(), row.keys);
        EXPECT_EQ(a->isChecked(), row.checked);
        EXPECT_EQ(a->isEnabled(), row.enabled);
    }
    // The top-level order of the menu bar.
    QStringList top;
    // The menu bar's own actions are the top-level menus, read left to right.
    for (QAction *a : mw.menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Edit", "&View", "&Courts", "Con&nection", "&Search", "&Messages", "&Window",
                                "&Help"}));
}

TEST_F(MainWindowFrame, ToolbarButtonsInOrderWithTheirTooltips)
{
    frmMain &mw = open();
    QStringList tips;
    for (QAction *a : mw.tbToolBar()->actions())
        tips << a->toolTip();
    // The tooltips of the toolbar's eight actions must match in this order. The toolbar also
    // carries its own tooltip, checked next.
    EXPECT_EQ(tips, QStringList({"Save", "Cut", "Copy", "Paste", "Print", "Create Search", "Show Previous Active Form",
                                 "Show Next Active Form"}));
    EXPECT_EQ(mw.tbToolBar()->toolTip(), QStringLiteral("Select a Toolbar Icon to Continue .."));
}

TEST_F(MainWindowFrame, ToolbarImagesComeFromTheThemeOrOurOwnDrawingsAndShowWhatTheyDo)
{
    // Each toolbar image key maps to an icon theme name, and ToolbarIcons::drawn supplies a
    // drawing for the same key.
    const struct
    {
        const char *key;
        const char *themeName;
    } images[] = {{"Save", "document-save"},   {"Cut", "edit-cut"},   {"Copy", "edit-copy"},   {"Paste", "edit-paste"},
                  {"Print", "document-print"}, {"Find", "edit-find"}, {"Back", "go-previous"}, {"Forward", "go-next"}};
    QList<QImage> drawings;
    for (const auto &image : images) {
        SCOPED_TRACE(image.key);
        EXPECT_EQ(ToolbarIcons::themeName(QLatin1String(image.key)), QLatin1String(image.themeName));
        // Drawings are rendered at 32×32 and compared as images, so contains() on the earlier
        // drawings fails if two keys share a picture.
        const QImage drawn = ToolbarIcons::drawn(QLatin1String(image.key)).pixmap(32, 32).toImage();
        EXPECT_FALSE(drawn.isNull());
        EXPECT_FALSE(drawings.contains(drawn)); // each drawing its own
        drawings << drawn;
    }
    // A key outside the table yields a null icon.
    EXPECT_TRUE(ToolbarIcons::icon(QStringLiteral("Delete")).isNull());

    frmMain &mw = open();
    // Every toolbar action ends up with an icon, whatever the theme on this computer offers.
    for (QAction *a : mw.tbToolBar()->actions())
        EXPECT_FALSE(a->icon().isNull()) << a->toolTip().toStdString();
    EXPECT_FALSE(mw.windowIcon().isNull());
    // The program's own artwork is compared only when the theme has no "vellamor" icon.
    if (!QIcon::hasThemeIcon(QStringLiteral("vellamor"))) // not installed on this computer
        EXPECT_EQ(mw.windowIcon().pixmap(64, 64).toImage(), ProgramIcon::artwork(64).toImage());
}

TEST_F(MainWindowFrame, FirstStartOpensTheWindowOverTheWholeScreen)
{
    // Nothing stored: the window takes the screen, as maximising it would.
    frmMain &mw = open();
    // With nothing stored, position and size equal the screen's available geometry.
    EXPECT_EQ(mw.pos(), mw.screen()->availableGeometry().topLeft());
    EXPECT_EQ(mw.size(), mw.screen()->availableGeometry().size());
}

TEST(MainWindowPlacement, OpensOnTheScreenAtAUsableSize)
{
    // UsableWindowGeometry(wanted, available area) is traced on a 1280×1000 screen.
    const QRect screen(0, 0, 1280, 1000);
    struct Case
    {
        QRect wanted;
        QRect expected;
    };
    // Traced: the 433×433 first-start default becomes 960×750, three quarters of 1280×1000. A
    // window at 900 with width 1000 overruns 1280, so x becomes 1280 − 1000 = 280 and y becomes
    // 1000 − 800 = 200. A 2000×1200 request is larger than the screen and takes all of it.
    const Case cases[] = {
        {{67, 67, 433, 433}, {67, 67, 960, 750}},       // the first-start default grows
        {{100, 50, 1000, 800}, {100, 50, 1000, 800}},   // a usable stored size stays
        {{900, 700, 1000, 800}, {280, 200, 1000, 800}}, // moved back onto the screen
        {{-96, -50, 2000, 1200}, {0, 0, 1280, 1000}},   // larger than the screen: all of it
    };
    // Each failure prints the wanted origin. In the next check, an area at (40, 30) of 1240×970
    // gives three quarters as 930×727 (727.5 comes out as 727), placed at the area's top-left.
    for (const Case &c : cases)
        EXPECT_EQ(UsableWindowGeometry(c.wanted, screen), c.expected) << c.wanted.x() << ',' << c.wanted.y();
    // An available area that does not start at 0 (a panel on the left or top).
    EXPECT_EQ(UsableWindowGeometry({0, 0, 433, 433}, {40, 30, 1240, 970}), QRect(40, 30, 930, 727));
}

TEST(MdiPlacement, AChildWindowLiesInsideTheAreaWhereItFitsElseAtItsTopLeft)
{
    // PlacedInside(area, window) returns the top-left that keeps the window within an 800×600
    // area.
    const QRect area(0, 0, 800, 600);
    struct Case
    {
        QRect window;
        QPoint expected;
    };
    // Traced: x −670 is pulled to 0. At 500 with width 500 the window passes 800, so x = 800 − 500
    // = 300, and at 450 with height 300 it passes 600, so y = 600 − 300 = 300. A 900×700 window is
    // larger on both axes and goes to (0, 0). A window that is only too wide gets x 0 and keeps y
    // 100.
    const Case cases[] = {
        {{-670, 40, 500, 300}, {0, 40}},    // centred on a narrow area: no longer off to the left
        {{500, 450, 500, 300}, {300, 300}}, // past the right and bottom edges
        {{100, 100, 900, 700}, {0, 0}},     // larger than the area
        {{100, 100, 900, 300}, {0, 100}},   // too wide only
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlacedInside(area, c.window), c.expected) << c.window.x() << ',' << c.window.y();
}

TEST_F(MainWindowFrame, StoredPositionThatIsNotAUsableNumberFallsBackToTheDefault)
{
    struct Case
    {
        const char *left, *top, *width, *height;
        double expected[4];
    };
    // Traced from the rows: the defaults are 1000 twips for left and top and 6500 for width and
    // height. Text, an empty value, nan, inf and 1e30 fall back, each value on its own. A left of
    // −1440 and a top of 0.001 are kept, while a width of 0 and a height of −300 fall back. " 4000
    // " is accepted despite its spaces, and 7200.5 keeps its fraction.
    const Case cases[] = {
        {"2880", "abc", "nan", "7200.5", {2880, 1000, 6500, 7200.5}},
        {"-1440", "", "inf", "-300", {-1440, 1000, 6500, 6500}},
        {"1e30", "1e-3", "0", " 4000 ", {1000, 0.001, 6500, 4000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QLatin1String(c.left));
        UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainTop"), QLatin1String(c.top));
        UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainWidth"), QLatin1String(c.width));
        UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainHeight"), QLatin1String(c.height));
        frmMain &mw = open();
        expectOpenedAt(mw, c.expected);
        // Destroying the window between cases makes the next open() read the newly written values.
        window.reset();
    }
}

TEST_F(MainWindowFrame, UnloadSavesThePositionUnlessMinimised)
{
    {
        frmMain &mw = open();
        mw.setGeometry(50, 60, 300, 200);
        // requestClose with frmMain::FormCode runs the unload path. It must succeed, store the
        // position and end the program exactly once.
        ASSERT_TRUE(mw.requestClose(frmMain::FormCode));
        const double t = twipsPerPixel(mw);
        const QRect outer = mw.frameGeometry();
        // The values come from frameGeometry, so title bar and borders are included. They are
        // stored in twips, narrowed to float and written with 7 significant digits.
        EXPECT_EQ(UserStore::read("Settings", "MainLeft", {}), QString::number(float(outer.left() * t), 'g', 7));
        EXPECT_EQ(UserStore::read("Settings", "MainWidth", {}), QString::number(float(outer.width() * t), 'g', 7));
        EXPECT_EQ(programEnded, 1);
    }
    // A known left value is planted so the minimised close can be shown to leave it untouched.
    UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("1234"));
    frmMain &mw = open();
    mw.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(mw.isMinimized());
    ASSERT_TRUE(mw.requestClose(frmMain::FormCode));
    EXPECT_EQ(UserStore::read("Settings", "MainLeft", {}), QStringLiteral("1234"));
}

TEST_F(MainWindowFrame, ActivationShowsTheLoginStateAndMaximises)
{
    frmMain &mw = open();
    // Activation reads LoggedIn each time, so one window is checked in both states.
    LoggedIn = true;
    mw.MDIForm_Activate();
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("greenlt.bmp"));
    EXPECT_EQ(mw.panelText(1), QStringLiteral("Vellamor Ready .."));
    EXPECT_TRUE(item("mnuConnnectionConnect")->isChecked());
    EXPECT_FALSE(item("mnuConnnectionConnect")->isEnabled());
    EXPECT_TRUE(item("mnuConnectionDisConnect")->isEnabled());
    // Activation also maximises the window.
    EXPECT_TRUE(mw.isMaximized());

    LoggedIn = false;
    mw.MDIForm_Activate();
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("redlt.bmp"));
    EXPECT_FALSE(item("mnuConnnectionConnect")->isChecked());
    EXPECT_TRUE(item("mnuConnnectionConnect")->isEnabled());
    EXPECT_FALSE(item("mnuConnectionDisConnect")->isEnabled());
}

TEST_F(MainWindowFrame, MissingIndicatorImageLeavesThePanelWithoutAPicture)
{
    // Without greenlt.bmp in the scratch folder, the connected text still shows but no image name
    // is set, and the red image still loads later.
    QFile::remove(folder.file(QStringLiteral("greenlt.bmp")));
    frmMain &mw = open();
    LoggedIn = true;
    mw.MDIForm_Activate();
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Connected"));
    EXPECT_TRUE(mw.indicatorImage().isEmpty());
    LoggedIn = false;
    mw.MDIForm_Activate();
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("redlt.bmp"));
}

TEST_F(MainWindowFrame, StatusBarStartsReadyWithDateAndTime)
{
    frmMain &mw = open();
    EXPECT_EQ(mw.panelText(1), QStringLiteral("Vellamor Ready .."));
    // Panels 2 and 3 hold the date and time, so they are checked only for being non-empty.
    EXPECT_FALSE(mw.panelText(2).isEmpty());
    EXPECT_FALSE(mw.panelText(3).isEmpty());
    EXPECT_EQ(mw.panelText(4), QStringLiteral("Not Connected"));
    EXPECT_EQ(mw.indicatorImage(), QStringLiteral("redlt.bmp"));
}

TEST_F(MainWindowFrame, ViewTogglesHideAndShowToolbarAndStatusBar)
{
    frmMain &mw = open();
    // show() is needed because isVisible() stays false for children of a window that was never
    // shown.
    mw.show();
    // Each trigger flips the checkable action, and the bar's visibility follows it.
    item("mnuViewToolbar")->trigger();
    EXPECT_FALSE(item("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(mw.tbToolBar()->isVisible());
    item("mnuViewToolbar")->trigger();
    EXPECT_TRUE(mw.tbToolBar()->isVisible());
    item("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(mw.statusBar()->isVisible());
    item("mnuViewStatusBar")->trigger();
    EXPECT_TRUE(mw.statusBar()->isVisible());
}

TEST_F(MainWindowFrame, EditCommandsWorkOnTheFocusedTextAndCopyFromAButtonEmptiesTheClipboard)
{
    frmMain &mw = open();
    auto *child = new QWidget;
    auto *edit = new QLineEdit(QStringLiteral("Smith John"), child);
    auto *button = new QPushButton(QStringLiteral("Go"), child);
    // The button is moved below the edit so both controls are visible.
    button->move(0, 40);
    mw.mdiArea()->addSubWindow(child)->show();
    mw.show();
    mw.activateWindow();
    QApplication::setActiveWindow(&mw);

    edit->setFocus();
    QApplication::processEvents();
    // The test skips rather than fails where the window system gives the test window no keyboard
    // focus.
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no keyboard focus on this platform";
    // "Smith" is selected. Copy puts it on the clipboard, cut leaves " John", and paste at the end
    // appends "Smith".
    edit->setSelection(0, 5);
    mw.mnuEditCopy_Click();
    EXPECT_EQ(Desktop::clipboardText(), QStringLiteral("Smith"));
    mw.mnuEditCut_Click();
    EXPECT_EQ(edit->text(), QStringLiteral(" John"));
    edit->setCursorPosition(edit->text().size());
    mw.mnuEditPaste_Click();
    EXPECT_EQ(edit->text(), QStringLiteral(" JohnSmith"));

    button->setFocus();
    QApplication::processEvents();
    mw.mnuEditCopy_Click();
    // Copy with a button focused leaves the clipboard empty instead of keeping the earlier
    // "Smith".
    EXPECT_TRUE(Desktop::clipboardText().isEmpty());
}

TEST_F(MainWindowFrame, BackShowsThePreviousChildWindowAndForwardDoesNothing)
{
    frmMain &mw = open();
    mw.show();
    QList<QMdiSubWindow *> subs;
    for (const char *caption : {"A", "B", "C"}) {
        auto *w = new QWidget;
        w->setWindowTitle(QLatin1String(caption));
        subs << mw.mdiArea()->addSubWindow(w);
        subs.last()->show();
    }
    // Back from the first child wraps round to the last (C), then steps to B. Forward leaves B
    // active.
    mw.mdiArea()->setActiveSubWindow(subs[0]);
    mw.tbToolBar_ButtonClick(QStringLiteral("Back"));
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[2]);
    mw.tbToolBar_ButtonClick(QStringLiteral("Back"));
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[1]);
    mw.tbToolBar_ButtonClick(QStringLiteral("Forward"));
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[1]);

    // ActivateAdjacentWindow finds the caption in lstActiveWindows. Direction 1 from C wraps
    // forward to A, and 0 from A wraps back to C and restores it from minimised.
    mw.lstActiveWindows = QStringList({"A", "B", "C"});
    mw.ActivateAdjacentWindow(1, QStringLiteral("C"));
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[0]);
    subs[2]->showMinimized();
    mw.ActivateAdjacentWindow(0, QStringLiteral("A"));
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[2]);
    EXPECT_FALSE(subs[2]->isMinimized());
    // No entry equal to the caption: nothing changes.
    mw.ActivateAdjacentWindow(0, QStringLiteral("Z"));
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[2]);
}

TEST_F(MainWindowFrame, BackWithoutChildWindowsDoesNothing)
{
    frmMain &mw = open();
    mw.tbToolBar_ButtonClick(QStringLiteral("Back"));
    // With no child windows, Back leaves no active subwindow.
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), nullptr);
}

// A child window closing gives way to the window the user used before it, not to the oldest
// one: the download window to the case window that opened it, that one to the results.
TEST_F(MainWindowFrame, ClosingAChildWindowActivatesTheOneUsedBeforeIt)
{
    frmMain &mw = open();
    mw.show();
    mw.activateWindow();
    // pumpFor lets the main window become active before children are added.
    Waits::pumpFor(10);
    // Each child deletes itself on close and is activated as it is added. The activation order is
    // therefore form, results, case, form, case, download.
    auto add = [&mw](const char *caption) {
        auto *w = new QWidget;
        w->setWindowTitle(QLatin1String(caption));
        QMdiSubWindow *sub = mw.mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        mw.mdiArea()->setActiveSubWindow(sub);
        return sub;
    };
    QMdiSubWindow *form = add("Search Entry Form");
    QMdiSubWindow *results = add("Search Results");
    QMdiSubWindow *caseWindow = add("Case Details");
    mw.mdiArea()->setActiveSubWindow(form);
    mw.mdiArea()->setActiveSubWindow(caseWindow);
    QMdiSubWindow *download = add("Document Retrieval");
    ASSERT_EQ(mw.mdiArea()->activeSubWindow(), download);

    // The way the program closes its windows: the window hides, its frame goes after the handler.
    download->widget()->hide();
    // After the widget is hidden, sendPostedEvents with DeferredDelete destroys the frame at once
    // instead of on a later event-loop pass.
    download->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Waits::pumpFor(20);
    // The case window was the one used just before the download window.
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), caseWindow);

    caseWindow->close();
    Waits::pumpFor(20);
    // The form was activated after the results, so closing the case window gives way to the form.
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), form);
    results->close();
    Waits::pumpFor(20);
    // Closing the results window, which is not active, leaves the form active.
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), form);
}

// A message box asked on behalf of a child window opens centred over that window.
TEST_F(MainWindowFrame, AMessageAboutAChildWindowOpensOverIt)
{
    frmMain &mw = open();
    mw.resize(1000, 700);
    mw.show();
    auto *child = new QWidget;
    QMdiSubWindow *sub = mw.mdiArea()->addSubWindow(child);
    sub->setGeometry(500, 300, 300, 200);
    sub->show();
    Waits::pumpFor(10);

    // With the script ended, Prompts::message shows a real modal box. The timer records where the
    // box appeared and closes it 50 ms later, and the script is restarted afterwards so TearDown's
    // endScript still pairs with it.
    Prompts::endScript();
    QRect shown;
    QTimer::singleShot(50, [&shown] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shown = box->frameGeometry();
            box->close();
        }
    });
    Prompts::message(QStringLiteral("Vellamor Document Retrieval Error.."), QStringLiteral("Retry later."),
                     Prompts::OkOnly | Prompts::Critical, child);
    Prompts::beginScript();
    ASSERT_TRUE(shown.isValid());
    // The box centre is compared with the child's centre in global coordinates, within 40 pixels
    // Manhattan distance.
    const QPoint centre = child->mapToGlobal(child->rect().center());
    EXPECT_LE((shown.center() - centre).manhattanLength(), 40)
        << shown.center().x() << "," << shown.center().y() << " vs " << centre.x() << "," << centre.y();
}

// Alt+letter reaches the active child window's controls before the menu bar ("Chang&e/Set
// Courts" before "&Edit", "State&wide" before "&Window"); a letter the window does not use is
// left to the menu bar, and other child windows' controls are never reached.
TEST_F(MainWindowFrame, AltLetterActsOnTheActiveChildWindowBeforeTheMenuBar)
{
    frmMain &mw = open();
    mw.show();
    mw.activateWindow();
    auto *behind = new QWidget;
    // This button sits in a second child window behind the active one, and its &Files letter must
    // never be reached.
    auto *files = new QPushButton(QStringLiteral("&Files"), behind);
    int filesClicked = 0;
    QObject::connect(files, &QPushButton::clicked, [&filesClicked] { ++filesClicked; });
    mw.mdiArea()->addSubWindow(behind)->show();

    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    auto *entry = new QLineEdit(form);
    auto *courts = new QPushButton(QStringLiteral("Chang&e/Set Courts"), form);
    auto *statewide = new QRadioButton(QStringLiteral("State&wide (39 Counties)"), form);
    auto *hidden = new QPushButton(QStringLiteral("&Messages"), form);
    for (QWidget *w : std::initializer_list<QWidget *>{entry, courts, statewide, hidden})
        layout->addWidget(w);
    // The hidden &Messages button must not take its letter.
    hidden->hide();
    QMdiSubWindow *sub = mw.mdiArea()->addSubWindow(form);
    sub->show();
    mw.mdiArea()->setActiveSubWindow(sub);
    entry->setFocus();
    Waits::pumpFor(10);
    // The key events go to the focused widget, so focus must sit in the active form's line edit.
    ASSERT_EQ(QApplication::focusWidget(), entry);
    int courtsClicked = 0;
    QObject::connect(courts, &QPushButton::clicked, [&courtsClicked] { ++courtsClicked; });

    // The key goes to the window's control (override taken) or to the menu bar (left alone).
    auto press = [](Qt::Key key) {
        QWidget *focus = QApplication::focusWidget();
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::AltModifier);
        override.ignore();
        QApplication::sendEvent(focus, &override);
        if (override.isAccepted()) {
            QKeyEvent keyPress(QEvent::KeyPress, key, Qt::AltModifier);
            QApplication::sendEvent(focus, &keyPress);
        }
        Waits::pumpFor(200);
        return override.isAccepted();
    };
    // E reaches "Chang&e/Set Courts", and W then checks the "State&wide" radio button.
    EXPECT_TRUE(press(Qt::Key_E));
    EXPECT_EQ(courtsClicked, 1);
    EXPECT_TRUE(press(Qt::Key_W));
    EXPECT_TRUE(statewide->isChecked());
    // Letters the active window does not use (or only a hidden control, or another window) stay
    // with the menu bar.
    EXPECT_FALSE(press(Qt::Key_M));
    // F belongs to the button in the other child window, which stays unclicked. H has no control
    // at all.
    EXPECT_FALSE(press(Qt::Key_F));
    EXPECT_EQ(filesClicked, 0);
    EXPECT_FALSE(press(Qt::Key_H));
}
