// A main window on a laptop's screen: its area is smaller than the search form, and every step
// and button of the form can still be brought into view and used.

#include "MainWindowFixture.h"

#include "app/MainWindowCommands.h"
#include "platform/Waits.h"
#include "search/frmSearchWA.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>

class SmallScreen : public MainWindowFixture
{
protected:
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

namespace {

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

TEST_F(SmallScreen, EveryButtonOfTheSearchFormCanBeBroughtIntoViewAndPressed)
{
    // A laptop's area, and smaller ones, since the form's size follows the fonts of the computer.
    const QSize areas[] = {{1280, 700}, {1024, 560}, {800, 450}};
    frmMain &mw = open();
    mw.show();
    QMdiArea *area = mw.mdiArea();
    for (const QSize &size : areas) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // The main window grows or shrinks until its area has the size.
        for (int i = 0; i < 3 && area->size() != size; ++i) {
            mw.resize(mw.size() + size - area->size());
            Waits::pumpFor(10);
        }
        ASSERT_EQ(area->size(), size);
        ASSERT_NE(MainWindowCommands::current(), nullptr);
        frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
        Waits::pumpFor(10);
        ASSERT_NE(qobject_cast<QMdiSubWindow *>(form->parentWidget()), nullptr);

        const QList<QPushButton *> buttons = form->findChildren<QPushButton *>();
        ASSERT_TRUE(buttons.contains(form->cmdBeginSearch));
        // What each button does is tested with its own step; here a press has to reach the
        // button, so the buttons' work is taken off and the form stays as it is between presses.
        for (QPushButton *button : buttons)
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        for (QPushButton *button : buttons) {
            if (!button->isVisibleTo(form))
                continue;
            SCOPED_TRACE(button->text().toStdString());
            // Scrolls the area as far as it takes to show the whole button, as a user would.
            for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
                const bool vertical = bar == area->verticalScrollBar();
                for (int step = 0; step < 100; ++step) {
                    const QRect shown(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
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
            const QRect shown(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
            // What lies under the pointer at the button's centre is the button, and a press there
            // clicks it once (a disabled button not at all).
            EXPECT_EQ(area->viewport()->childAt(shown.center()), button);
            int clicks = 0;
            const QMetaObject::Connection counting =
                QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
            clickAt(mw, button->mapTo(&mw, QRect(QPoint(0, 0), button->size()).center()));
            QObject::disconnect(counting);
            EXPECT_EQ(clicks, button->isEnabled() ? 1 : 0);
        }
    }
}

TEST_F(SmallScreen, AControlReachedWithTheKeyboardIsScrolledIntoView)
{
    frmMain &mw = open();
    mw.show();
    QMdiArea *area = mw.mdiArea();
    const QSize size(800, 450);
    for (int i = 0; i < 3 && area->size() != size; ++i) {
        mw.resize(mw.size() + size - area->size());
        Waits::pumpFor(10);
    }
    ASSERT_EQ(area->size(), size);
    frmSearchWA *form = MainWindowCommands::current()->showSearchForm();
    mw.activateWindow();
    Waits::pumpFor(10);
    struct Step
    {
        const char *what;
        QWidget *control;
    };
    const Step steps[] = {{"Start Search", form->cmdBeginSearch}, {"Last Name", form->txtSearchName[0]}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.control->setFocus(Qt::TabFocusReason);
        Waits::pumpFor(5);
        ASSERT_TRUE(step.control->hasFocus());
        const QRect shown(step.control->mapTo(area->viewport(), QPoint(0, 0)), step.control->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
}
