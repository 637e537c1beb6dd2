// A main window on a laptop's screen: its area is smaller than the search form, and every step
// and button of the form, in each of its views, can still be brought into view and used; the
// window arrangement (Cascade) keeps the form's size and the county lists their columns.

#include "MainWindowFixture.h"

#include "app/MainWindowCommands.h"
#include "platform/Waits.h"
#include "search/SearchFormLists.h"
#include "search/frmSearchWA.h"
#include "windowing/WindowCloseRules.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

// A view of the search form, as the user chooses it.
struct FormView
{
    const char *name;
    std::function<void(frmSearchWA *)> choose;
};

const FormView FormViews[] = {
    {"By Person Name", [](frmSearchWA *f) { f->optSearchType[0]->setChecked(true); }},
    {"By Number", [](frmSearchWA *f) { f->optSearchType[2]->setChecked(true); }},
    {"Batch Entry",
     [](frmSearchWA *f) {
         f->optSearchType[2]->setChecked(true);
         f->chkBulkSearch->setChecked(true);
     }},
};

// Chooses a view from the form's first one (no batch entry, a name search).
void chooseView(frmSearchWA *form, const FormView &view)
{
    form->chkBulkSearch->setChecked(false);
    form->optSearchType[0]->setChecked(true);
    view.choose(form);
    Waits::pumpFor(10);
}

// The part of the area's contents a control takes, in the area's viewport.
QRect shownIn(const QMdiArea *area, const QWidget *control)
{
    return {control->mapTo(area->viewport(), QPoint(0, 0)), control->size()};
}

// Presses and releases the left mouse button at a point of a top-level window, as the pointer
// does: the window hands the press to the widget under that point.
void clickAt(QWidget &top, const QPoint &at)
{
    const QPointF global = top.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top.windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top.windowHandle(), &release);
}

} // namespace

class SmallScreen : public MainWindowFixture
{
protected:
    // Shows the main window with an area of the given size.
    QMdiArea *openWithArea(const QSize &size)
    {
        frmMain &mw = window != nullptr ? *window : open();
        mw.show();
        QMdiArea *area = mw.mdiArea();
        // The main window grows or shrinks until its area has the size.
        for (int i = 0; i < 3 && area->size() != size; ++i) {
            mw.resize(mw.size() + size - area->size());
            Waits::pumpFor(10);
        }
        EXPECT_EQ(area->size(), size);
        return area;
    }

    // Shows the search form as the program's start does: the login hides it while the main
    // window takes the screen (its area another size), then shows it again.
    frmSearchWA *showFormAsAtStart(const QSize &area)
    {
        openWithArea(area - QSize(0, 20));
        frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
        Waits::pumpFor(10);
        form->parentWidget()->hide();
        Waits::pumpFor(10);
        openWithArea(area);
        form->showForNewSearch();
        Waits::pumpFor(10);
        return form;
    }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        for (const char *list : {"wactylst.txt", "waCtyCds.ini", "wadisciscts.txt", "OrCtyLst.txt", "IdCtyLst.txt",
                                 "WaSCases.txt", "Helpstep2.Rtf"})
            folder.copyShipped(QString::fromLatin1(list));
        writeOptions("[General]\r\nInactivityTimeOut=30\r\n[Communications]\r\nVMServerIP1=127.0.0.1\r\n");
        Program::services().installMainWindowCommands = [](frmMain *main) { MainWindowCommands::install(main); };
    }
    void TearDown() override
    {
        delete frmSearchWA::instance();
        WindowHost::setSearchFormLookup({});
        MainWindowFixture::TearDown();
    }
};

TEST_F(SmallScreen, EveryButtonOfTheSearchFormCanBeBroughtIntoViewAndPressedInEachView)
{
    // A laptop's area, and smaller ones, since the form's size follows the fonts of the computer.
    const QSize areas[] = {{1280, 700}, {1024, 560}, {800, 450}};
    for (const QSize &size : areas) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        QMdiArea *area = openWithArea(size);
        ASSERT_NE(MainWindowCommands::current(), nullptr);
        frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
        Waits::pumpFor(10);
        auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(form->findChildren<QPushButton *>().contains(form->cmdBeginSearch));
        // What each button does is tested with its own step; here a press has to reach the
        // button, so the buttons' work is taken off and the form stays as it is between presses.
        for (QPushButton *button : form->findChildren<QPushButton *>())
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        for (const FormView &view : FormViews) {
            SCOPED_TRACE(view.name);
            chooseView(form, view);
            // The frame holds the form's controls in this view: none is squeezed or cut by it.
            EXPECT_TRUE(frame->rect().contains(form->geometry()));
            EXPECT_GE(form->height(), form->minimumSizeHint().height());
            EXPECT_GE(form->width(), form->minimumSizeHint().width());
            // The court systems stay in view, each of them.
            for (int row = 0; row < form->lstJurisdictions->count(); ++row)
                EXPECT_TRUE(form->lstJurisdictions->viewport()->rect().contains(
                    form->lstJurisdictions->visualItemRect(form->lstJurisdictions->item(row))))
                    << row;
            for (QPushButton *button : form->findChildren<QPushButton *>()) {
                if (!button->isVisibleTo(form))
                    continue;
                SCOPED_TRACE(button->text().toStdString());
                EXPECT_TRUE(form->rect().contains(QRect(button->mapTo(form, QPoint(0, 0)), button->size())));
                // Scrolls the area as far as it takes to show the whole button, as a user would.
                for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
                    const bool vertical = bar == area->verticalScrollBar();
                    for (int step = 0; step < 100; ++step) {
                        const QRect shown = shownIn(area, button);
                        const int over = vertical ? shown.bottom() - area->viewport()->height() + 1
                                                  : shown.right() - area->viewport()->width() + 1;
                        const int under = vertical ? -shown.top() : -shown.left();
                        if (over > 0 && bar->value() < bar->maximum())
                            bar->setValue(bar->value() + std::min(over, bar->pageStep()));
                        else if (under > 0 && bar->value() > bar->minimum())
                            bar->setValue(bar->value() - std::min(under, bar->pageStep()));
                        else
                            break;
                        Waits::pumpFor(1);
                    }
                }
                const QRect shown = shownIn(area, button);
                EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shown))
                    << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
                // What lies under the pointer at the button's centre is the button, and a press
                // there clicks it once (a disabled button not at all).
                EXPECT_EQ(area->viewport()->childAt(shown.center()), button);
                QWidget &top = *area->window();
                int clicks = 0;
                const QMetaObject::Connection counting =
                    QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
                clickAt(top, button->mapTo(&top, QRect(QPoint(0, 0), button->size()).center()));
                QObject::disconnect(counting);
                EXPECT_EQ(clicks, button->isEnabled() ? 1 : 0);
            }
        }
        chooseView(form, FormViews[0]);
    }
}

// At program start the login hides the form while the main window takes the screen, then shows
// it again: its first show in the area must offer the scroll range to its bottom at once.
TEST_F(SmallScreen, TheAreaScrollsToTheBottomOfTheWindowsInViewFromTheirFirstShow)
{
    QMdiArea *area = openWithArea({1366, 430});
    frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
    Waits::pumpFor(10);
    auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    QScrollBar *bar = area->verticalScrollBar();
    frame->hide();
    Waits::pumpFor(10);
    // Nothing in view, nothing to scroll.
    EXPECT_EQ(bar->maximum(), 0);
    ASSERT_EQ(showFormAsAtStart({1366, 450}), form);
    ASSERT_GT(frame->height(), area->viewport()->height());
    EXPECT_GE(bar->maximum(), frame->geometry().bottom() + 1 - area->viewport()->height());
    bar->setValue(bar->maximum());
    Waits::pumpFor(5);
    EXPECT_LE(frame->geometry().bottom(), area->viewport()->height() - 1);
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shownIn(area, form->cmdBeginSearch)));
}

TEST_F(SmallScreen, AControlReachedWithTheKeyboardIsScrolledIntoView)
{
    frmSearchWA *form = showFormAsAtStart({800, 450});
    QMdiArea *area = window->mdiArea();
    window->activateWindow();
    Waits::pumpFor(10);
    struct Step
    {
        const FormView &view;
        const char *what;
        QWidget *control;
    };
    const Step steps[] = {{FormViews[0], "Start Search", form->cmdBeginSearch},
                          {FormViews[0], "Last Name", form->txtSearchName[0]},
                          {FormViews[2], "Retrieve (selective print)", form->cmdBatchSearch[4]},
                          {FormViews[2], "Start Search", form->cmdBeginSearch},
                          {FormViews[2], "Case or Judgment Number 1", form->Text1[0]}};
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.view.name) + ": " + step.what);
        chooseView(form, step.view);
        step.control->setFocus(Qt::TabFocusReason);
        Waits::pumpFor(5);
        ASSERT_TRUE(step.control->hasFocus());
        const QRect shown = shownIn(area, step.control);
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
}

// A window shown beside the search form, wider than the room the area's own placement leaves it,
// with a control at its right that takes the focus as it shows: it opens inside the area and the
// area does not scroll sideways.
TEST_F(SmallScreen, AWindowShownInTheAreaOpensInsideItWithoutScrollingItSideways)
{
    QMdiArea *area = openWithArea({1366, 500});
    MainWindowCommands::current()->showSearchForm();
    Waits::pumpFor(10);
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    auto *shown = new QWidget;
    auto *row = new QHBoxLayout(shown);
    row->addSpacing(760);
    auto *field = new QLineEdit(shown);
    row->addWidget(field);
    shown->setFocusProxy(field);
    WindowCloseRules::showInMainArea(shown);
    Waits::pumpFor(10);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shown->parentWidget()->geometry()));
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    shown->parentWidget()->close();
    Waits::pumpFor(10);
}

TEST_F(SmallScreen, CascadeMovesTheWindowsAndKeepsTheirSizes)
{
    QMdiArea *area = openWithArea({1280, 700});
    frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
    auto *formFrame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_NE(formFrame, nullptr);
    formFrame->move(150, 40);
    QMdiSubWindow *other = area->addSubWindow(new QLabel(QStringLiteral("Another window")));
    other->setGeometry(400, 200, 500, 300);
    other->show();
    area->setActiveSubWindow(other);
    Waits::pumpFor(10);
    const QSize formSize = formFrame->size();
    window->action(QStringLiteral("mnuWindowCascade"))->trigger();
    Waits::pumpFor(10);
    EXPECT_EQ(formFrame->size(), formSize);
    EXPECT_EQ(other->size(), QSize(500, 300));
    // From the area's corner, the active window last, one title bar further each.
    EXPECT_EQ(formFrame->pos(), QPoint(0, 0));
    const int step = other->y();
    EXPECT_GT(step, 0);
    EXPECT_EQ(other->pos(), QPoint(step, step));
    EXPECT_GE(step, form->y());
    EXPECT_EQ(area->activeSubWindow(), other);
}

TEST_F(SmallScreen, ACountyListKeepsItsColumnsAtAnyWindowSize)
{
    openWithArea({1280, 700});
    frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
    auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Each list filled and shown while the window is of the size: the name search's counties
    // (Oregon's), the number search's.
    struct Case
    {
        const char *what;
        std::function<void()> fill;
        QListWidget *list;
    };
    const Case cases[] = {{"By County(s)",
                           [form] {
                               chooseView(form, FormViews[0]);
                               form->lstJurisdictions->setCurrentRow(2);
                           },
                           form->lboxCountyOrProfile},
                          {"By Number",
                           [form] {
                               form->lstJurisdictions->setCurrentRow(0);
                               chooseView(form, FormViews[0]);
                               chooseView(form, FormViews[1]);
                           },
                           form->lboxMultiJurisdiction}};
    for (const QSize &size : {QSize(1200, 690), QSize(819, 627), QSize(500, 300)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(c.what).arg(size.width()).arg(size.height()).toStdString());
            frame->resize(size);
            Waits::pumpFor(10);
            c.fill();
            Waits::pumpFor(10);
            ASSERT_TRUE(c.list->isVisible());
            ASSERT_GT(c.list->count(), 30);
            // The entries flow down the list's columns, in no more columns than it has.
            QSet<int> columns;
            for (int row = 0; row < c.list->count(); ++row)
                columns.insert(c.list->visualItemRect(c.list->item(row)).x());
            EXPECT_LE(columns.size(), ListColumns(c.list));
        }
    }
}
