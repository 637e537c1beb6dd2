// The status line of every window that blinks one keeps its place: while it blinks, nothing
// else in the window moves, so a click aimed at a button lands on it in either phase.

#include "casedetails/frmCaseDetails.h"
#include "district/DistrictResultsWindow.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmDiscisNCNameResults.h"
#include "district/frmDiscisNameResults.h"
#include "district/frmNCCaseDetails.h"
#include "platform/Waits.h"
#include "results/frmNameSearchResults.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Where each visible control of the window other than the status line stands, by its position
// in the window's children, as "x,y wxh".
QMap<int, QString> places(QWidget *window, QLabel *status)
{
    // The layout is activated and pending layout requests sent now, so the geometry read below
    // already reflects the status line's current visibility rather than the phase before it.
    if (window->layout() != nullptr)
        window->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<int, QString> found;
    // Entries are keyed by position in findChildren order, so two snapshots of the same window
    // line up control by control.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        // Hidden controls and the status line with its children are left out, since their
        // visibility is what the blink changes.
        if (!control->isVisible() || control == status || status->isAncestorOf(control))
            continue;
        const QPoint at = control->mapTo(window, QPoint(0, 0));
        // The object name, or the class name when it has none, lets a failure say which control
        // moved.
        found.insert(i,
                     QStringLiteral("%1 %2,%3 %4x%5")
                         .arg(control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                              : control->objectName())
                         .arg(at.x())
                         .arg(at.y())
                         .arg(control->width())
                         .arg(control->height()));
    }
    return found;
}

struct BlinkingWindow
{
    const char *name;
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> blink;
    std::function<QLabel *(QWidget *)> status;
};

// The static_casts hold because make builds a W; blink calls the window's timer slot directly, so
// the test does not wait for the timer.
template <typename W> BlinkingWindow kind(const char *name)
{
    return {name, [] { return new W; }, [](QWidget *w) { static_cast<W *>(w)->tmrBlink_Timer(); },
            [](QWidget *w) { return static_cast<W *>(w)->lblStatus; }};
}

TEST(BlinkingStatusLine, NothingElseMovesInEitherBlinkPhase)
{
    const BlinkingWindow windows[] = {
        kind<frmCivilCaseDetails>("district case"),     kind<frmNCCaseDetails>("municipal case"),
        kind<frmDiscisNameResults>("district results"), kind<frmDiscisNCNameResults>("municipal results"),
        kind<frmNameSearchResults>("name results"),     kind<frmCaseDetails>("case"),
    };
    for (const BlinkingWindow &w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        // A fixed size gives both snapshots of every window the same room.
        window->resize(900, 600);
        window->show();
        Waits::pumpFor(5);
        QLabel *status = w.status(window.get());
        w.blink(window.get());
        const bool firstShown = status->isVisible();
        const QMap<int, QString> first = places(window.get(), status);
        w.blink(window.get());
        // The two blink calls must leave the status line in opposite states, or both snapshots
        // would show the same phase.
        ASSERT_NE(status->isVisible(), firstShown);
        const QMap<int, QString> second = places(window.get(), status);
        // A non-empty first snapshot keeps the comparison from passing on nothing.
        ASSERT_FALSE(first.isEmpty());
        // Joined strings make a failure print every control's place in both phases.
        EXPECT_EQ(QStringList(first.values()).join(QLatin1Char('\n')).toStdString(),
                  QStringList(second.values()).join(QLatin1Char('\n')).toStdString());
        window->hide();
    }
}

} // namespace
