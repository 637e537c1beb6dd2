// A box waits in an event loop of its own, where anything may close or delete the window it was
// asked over: a timer or a reply closes it. The box must neither be freed with the window while
// it waits nor leave its asker without its window: the window's close or deferred deletion waits
// until the box has returned, and a window deleted at once takes its box along cleanly. Nor may
// the window run its own commands meanwhile: what the user or a screen reader presses there does
// nothing until the box has returned.

#include "platform/Prompts.h"
#include "platform/Waits.h"
#include "support/WhileBoxWaits.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// How the window is ended while its box waits.
enum class Ending { Close, DeferredDelete, Delete };

const char *nameOf(Ending ending)
{
    switch (ending) {
    case Ending::Close:
        return "closed";
    case Ending::DeferredDelete:
        return "deleted later";
    default:
        return "deleted";
    }
}

// Where the window asking the box lives.
enum class Layout { OwnDialog, MainArea, OpenedFromMainArea };

const char *nameOf(Layout layout)
{
    switch (layout) {
    case Layout::OwnDialog:
        return "a dialog of its own";
    case Layout::MainArea:
        return "a window in the main area";
    default:
        return "a dialog opened from a window in the main area";
    }
}

// A main window with its area, and the window that asks: `asker` is the widget the box is
// asked over, `window` the one that is closed or deleted (the asker's dialog or MDI sub-window;
// for a dialog opened from a window in the area, that window's sub-window).
struct Windows
{
    std::unique_ptr<QMainWindow> main{new QMainWindow};
    QPointer<QWidget> asker;
    QPointer<QWidget> window;

    explicit Windows(Layout layout)
    {
        auto *area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(800, 600);
        main->show();
        if (layout == Layout::OwnDialog) {
            auto *dialog = new QDialog(main.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            asker = window = dialog;
            return;
        }
        auto *content = new QWidget;
        QMdiSubWindow *sub = area->addSubWindow(content);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        window = sub;
        asker = content;
        if (layout == Layout::OpenedFromMainArea) {
            auto *help = new QDialog(content);
            help->setAttribute(Qt::WA_DeleteOnClose);
            help->show();
            asker = help;
        }
    }

    void end(Ending ending)
    {
        if (ending == Ending::Close)
            window->close();
        else if (ending == Ending::DeferredDelete)
            window->deleteLater();
        else
            delete window.data();
    }
};

struct Kind
{
    const char *name;
    // Asks the box over the asker with real dialogs; returns what the box answered, as text.
    std::function<QString(QWidget *asker)> ask;
    // What the box answers when it is closed without an answer (or goes with its window).
    QString closedAnswer;
    // The page set-up dialog opens only for a printer of the system; without one it returns at
    // once.
    bool needsSystemPrinter{false};
};

QString folderForDialogs()
{
    static QTemporaryDir dir;
    return dir.path();
}

const Kind Kinds[] = {
    {"message",
     [](QWidget *asker) {
         return QString::number(Prompts::message(QStringLiteral("T"), QStringLiteral("Text"),
                                                 Prompts::OkCancel | Prompts::Exclamation, asker));
     },
     QString::number(Prompts::Cancel)},
    {"choice",
     [](QWidget *asker) {
         return QString::number(Prompts::choice(QStringLiteral("T"), QStringLiteral("Text"),
                                                {QStringLiteral("One"), QStringLiteral("Two")}, asker));
     },
     QStringLiteral("-1")},
    {"input",
     [](QWidget *asker) {
         QString text = QStringLiteral("kept");
         const bool ok = Prompts::input(QStringLiteral("T"), QStringLiteral("Prompt"), &text, asker);
         return (ok ? QStringLiteral("ok ") : QStringLiteral("cancelled ")) + text;
     },
     QStringLiteral("cancelled kept")},
    {"save",
     [](QWidget *asker) {
         return Prompts::saveFile(QStringLiteral("T"), folderForDialogs(), QStringLiteral("report.txt"),
                                  QStringLiteral("Text (*.txt)"), asker);
     },
     QString()},
    {"folder", [](QWidget *asker) { return Prompts::folder(QStringLiteral("T"), folderForDialogs(), asker); },
     QString()},
    {"dialog",
     [](QWidget *asker) {
         // The program's own dialogs are built on the heap over their asker.
         const QPointer<QDialog> dialog = new QDialog(asker);
         const int result = Prompts::exec(dialog);
         delete dialog.data();
         return QString::number(result);
     },
     QString::number(QDialog::Rejected)},
    {"pageSetup",
     [](QWidget *asker) {
         QPrinter printer;
         return QString::number(Prompts::pageSetup(&printer, asker));
     },
     QStringLiteral("0"), true},
    {"print",
     [](QWidget *asker) {
         QPrinter printer;
         return QString::number(Prompts::printDialog(&printer, asker));
     },
     QStringLiteral("0")},
};

// Asks the box as the program does; once the box waits, ends the window and records whether
// the window was still there while the box stayed open; then closes the box as its close box
// would.
struct Outcome
{
    QString answer;
    bool boxWaited{false};
    bool windowStayedWhileBoxWaited{false};
    bool askerAfterBox{false};
};

Outcome askAndEnd(const Kind &kind, Windows &windows, Ending ending)
{
    Outcome outcome;
    askFromEventLoop(
        [&] {
            outcome.answer = kind.ask(windows.asker);
            outcome.askerAfterBox = !windows.asker.isNull();
        },
        [&](QObject *context) {
            outcome.boxWaited = QApplication::activeModalWidget() != nullptr;
            windows.end(ending);
            QTimer::singleShot(30, context, [&] {
                outcome.windowStayedWhileBoxWaited = !windows.window.isNull() && windows.window->isVisible();
                Prompts::closeWaiting();
            });
        });
    return outcome;
}

class PromptsOverEndedWindows : public ::testing::Test
{
protected:
    void SetUp() override { Prompts::endScript(); }
    void TearDown() override { Prompts::closeWaiting(); }
};

// Every kind of box over a window in the main area, the window closed, deleted later or
// deleted while the box waits.
TEST_F(PromptsOverEndedWindows, EachKindOfBoxOutlastsOrGoesWithItsWindow)
{
    for (const Kind &kind : Kinds) {
        if (kind.needsSystemPrinter && QPrinterInfo::availablePrinters().isEmpty())
            continue;
        for (const Ending ending : {Ending::Close, Ending::DeferredDelete, Ending::Delete}) {
            SCOPED_TRACE(std::string(kind.name) + ", window " + nameOf(ending));
            Windows windows(Layout::MainArea);
            const Outcome outcome = askAndEnd(kind, windows, ending);
            EXPECT_TRUE(outcome.boxWaited);
            EXPECT_EQ(outcome.answer, kind.closedAnswer);
            if (ending == Ending::Delete) {
                EXPECT_FALSE(outcome.askerAfterBox);
                continue;
            }
            // The close or deletion waited for the box; the asker still had its window when
            // the box returned, and the window went once the asker's handler had returned.
            EXPECT_TRUE(outcome.windowStayedWhileBoxWaited);
            EXPECT_TRUE(outcome.askerAfterBox);
            EXPECT_TRUE(windows.window.isNull());
            EXPECT_TRUE(windows.asker.isNull());
        }
    }
}

// A box over a dialog of its own, and over a dialog opened from a window in the main area whose
// window ends: whatever owns the box, up to the main window, waits for it.
TEST_F(PromptsOverEndedWindows, EveryOwnerOfTheBoxWaitsForIt)
{
    const Kind &message = Kinds[0];
    for (const Layout layout : {Layout::OwnDialog, Layout::OpenedFromMainArea}) {
        for (const Ending ending : {Ending::Close, Ending::DeferredDelete, Ending::Delete}) {
            SCOPED_TRACE(std::string(nameOf(layout)) + ", window " + nameOf(ending));
            Windows windows(layout);
            const Outcome outcome = askAndEnd(message, windows, ending);
            EXPECT_TRUE(outcome.boxWaited);
            EXPECT_EQ(outcome.answer, message.closedAnswer);
            if (ending == Ending::Delete)
                continue;
            EXPECT_TRUE(outcome.windowStayedWhileBoxWaited);
            EXPECT_TRUE(outcome.askerAfterBox);
            EXPECT_TRUE(windows.window.isNull());
            EXPECT_TRUE(windows.asker.isNull());
        }
    }
}

// A notice told over a window in the main area: shown at once without a loop of its own, it
// holds no window, belongs to the main window and so outlasts the window it stood over, and goes
// when its OK is pressed.
TEST_F(PromptsOverEndedWindows, ANoticeHoldsNothingAndOutlastsTheWindowItStandsOver)
{
    Windows windows(Layout::MainArea);
    bool waitedInALoop = false;
    // A loop of the box's own would run this timer before the notice returned. The timer belongs
    // to this test: when the notice returns at once, as it should, it never fires.
    QTimer loopProbe;
    loopProbe.setSingleShot(true);
    QObject::connect(&loopProbe, &QTimer::timeout, [&waitedInALoop] { waitedInALoop = true; });
    loopProbe.start(0);
    Prompts::notice(QStringLiteral("Vellamor"), QStringLiteral("Vellamor could not open x.pdf."),
                    Prompts::OkOnly | Prompts::Exclamation, windows.asker);
    EXPECT_FALSE(waitedInALoop);
    QPointer<QMessageBox> box;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *b = qobject_cast<QMessageBox *>(w); b != nullptr && b->isVisible())
            box = b;
    }
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Vellamor"));
    EXPECT_EQ(box->text(), QStringLiteral("Vellamor could not open x.pdf."));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().at(0)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box->parentWidget(), windows.main.get());

    delete windows.window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());

    box->buttons().at(0)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

TEST(PromptsScript, ANoticeIsRecordedAndTakesNoAnswer)
{
    Prompts::beginScript();
    QWidget over;
    Prompts::answerButton(Prompts::Yes);
    Prompts::notice(QStringLiteral("Vellamor"), QStringLiteral("Text"), Prompts::OkOnly | Prompts::Exclamation, &over);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).kind, QStringLiteral("notice"));
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor"));
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("Text"));
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Exclamation);
    EXPECT_EQ(Prompts::asked().at(0).parent, &over);
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
    // The answer is still there for the box that asks.
    EXPECT_EQ(Prompts::message(QStringLiteral("Q"), QStringLiteral("?"), Prompts::YesNo), Prompts::Yes);
    Prompts::endScript();
}

// --- While a box waits, the window it covers runs none of its commands ------------------------

// The commands of a window, recorded as they run: a button, a check box and two option buttons.
struct Commands
{
    QPointer<QPushButton> button;
    QPointer<QCheckBox> check;
    QPointer<QRadioButton> one;
    QPointer<QRadioButton> two;
    QStringList ran;
    QObject recorder;

    // What ran, in order, as text.
    std::string runs() const { return ran.join(QLatin1Char(' ')).toStdString(); }

    explicit Commands(QWidget *window)
    {
        auto *layout = new QVBoxLayout(window);
        button = new QPushButton(QStringLiteral("Go"), window);
        check = new QCheckBox(QStringLiteral("Check"), window);
        one = new QRadioButton(QStringLiteral("One"), window);
        two = new QRadioButton(QStringLiteral("Two"), window);
        one->setChecked(true);
        for (QWidget *control : std::initializer_list<QWidget *>{button, check, one, two}) {
            layout->addWidget(control);
            control->show();
        }
        // The recording ends with this object: the window and its controls outlive it.
        QObject::connect(button, &QPushButton::clicked, &recorder, [this] { ran << QStringLiteral("button"); });
        QObject::connect(check, &QCheckBox::toggled, &recorder, [this] { ran << QStringLiteral("check"); });
        QObject::connect(one, &QRadioButton::toggled, &recorder, [this] { ran << QStringLiteral("one"); });
        QObject::connect(two, &QRadioButton::toggled, &recorder, [this] { ran << QStringLiteral("two"); });
    }
    Commands(const Commands &) = delete;
    Commands &operator=(const Commands &) = delete;

    // The state the controls show, as text.
    std::string shown() const
    {
        return std::string(button->isDown() ? "down" : "up") + (check->isChecked() ? " checked" : " clear") +
               (one->isChecked() ? " one" : " -") + (two->isChecked() ? " two" : " -");
    }
};

// A screen reader's press action on a control.
void pressAction(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A click and the space key sent to the button itself, as a test tool or an input method sends
// them.
void click(QWidget *target, QPointF at)
{
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

void type(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void clickAndSpace(QPushButton *button)
{
    click(button, QRectF(button->rect()).center());
    type(button, Qt::Key_Space, QStringLiteral(" "));
}

// Presses every control of the window in every way, as the steps of a run.
void pressEverything(Commands &commands)
{
    pressAction(commands.button);
    pressAction(commands.check);
    pressAction(commands.two);
    clickAndSpace(commands.button);
}

// Runs the steps in turn from whichever event loop runs, each long enough after the one before
// for a press to have clicked. A step may ask a box: the steps after it run inside that box's
// wait.
void runSteps(QObject *context, std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t at = 0)
{
    if (at >= steps->size())
        return;
    QTimer::singleShot(at == 0 ? 0 : 300, context, [context, steps, at] {
        runSteps(context, steps, at + 1);
        (*steps)[at]();
    });
}

class BoxesCoverTheirWindow : public ::testing::Test
{
protected:
    void SetUp() override { Prompts::endScript(); }
    void TearDown() override { Prompts::closeWaiting(); }
};

// Every kind of box, over a dialog of its own and over a window in the main area: while it waits,
// the window's button, check box and option buttons, pressed through the accessibility press
// action, clicked or keyed, run nothing and keep their state; another window in the main area goes
// on working; once the box has returned, the window's button works again.
TEST_F(BoxesCoverTheirWindow, EachKindOfBoxKeepsItsWindowFromRunningCommands)
{
    for (const Kind &kind : Kinds) {
        if (kind.needsSystemPrinter && QPrinterInfo::availablePrinters().isEmpty())
            continue;
        for (const Layout layout : {Layout::OwnDialog, Layout::MainArea}) {
            SCOPED_TRACE(std::string(kind.name) + " over " + nameOf(layout));
            Windows windows(layout);
            Commands covered(windows.asker);
            const std::string before = covered.shown();
            // Another window in the main area, which the box does not cover.
            auto *otherContent = new QWidget;
            Commands other(otherContent);
            qobject_cast<QMdiArea *>(windows.main->centralWidget())->addSubWindow(otherContent)->show();

            QString answer;
            std::string ranWhileWaiting;
            std::string shownWhileWaiting;
            std::string otherRan;
            askFromEventLoop([&] { answer = kind.ask(windows.asker); },
                             [&](QObject *context) {
                                 auto steps = std::make_shared<std::vector<std::function<void()>>>();
                                 steps->push_back([&] {
                                     pressEverything(covered);
                                     pressAction(other.button);
                                 });
                                 steps->push_back([&] {
                                     ranWhileWaiting = covered.runs();
                                     shownWhileWaiting = covered.shown();
                                     otherRan = other.runs();
                                     Prompts::closeWaiting();
                                 });
                                 runSteps(context, steps);
                             });

            EXPECT_EQ(answer, kind.closedAnswer);
            EXPECT_EQ(ranWhileWaiting, "");
            EXPECT_EQ(shownWhileWaiting, before);
            EXPECT_EQ(otherRan, "button");
            // The box has returned: the window's commands run again.
            pressAction(covered.button);
            EXPECT_TRUE(Waits::waitUntil([&] { return covered.runs() == "button"; }, 2000)) << covered.runs();
        }
    }
}

// The input controls of a window: a text box, a tab bar and a list, and what a user does to them.
struct Inputs
{
    QPointer<QLineEdit> text;
    QPointer<QTabBar> tabs;
    QPointer<QListWidget> list;

    explicit Inputs(QWidget *window)
    {
        auto *layout = new QVBoxLayout(window);
        text = new QLineEdit(window);
        tabs = new QTabBar(window);
        tabs->addTab(QStringLiteral("First"));
        tabs->addTab(QStringLiteral("Second"));
        list = new QListWidget(window);
        list->addItems({QStringLiteral("Row 0"), QStringLiteral("Row 1"), QStringLiteral("Row 2")});
        list->setCurrentRow(0);
        for (QWidget *control : std::initializer_list<QWidget *>{text, tabs, list}) {
            layout->addWidget(control);
            control->show();
        }
        layout->activate();
    }

    // What the controls show, as text.
    std::string shown() const
    {
        return QStringLiteral("text \"%1\" | tab %2 | row %3")
            .arg(text->text())
            .arg(tabs->currentIndex())
            .arg(list->currentRow())
            .toStdString();
    }

    // "x" typed into the text box, a click on the second tab, a click on the list's last row.
    void use() const
    {
        type(text, Qt::Key_X, QStringLiteral("x"));
        click(tabs, QRectF(tabs->tabRect(1)).center());
        click(list->viewport(), QRectF(list->visualItemRect(list->item(2))).center());
    }
};

// While a box waits, what the user types or clicks in the window it covers changes nothing there:
// a key typed into a text box, a click on a tab bar, a mouse press on a list. Once the box is
// answered, the same input works.
TEST_F(BoxesCoverTheirWindow, TypingAndClickingInTheCoveredWindowChangeNothing)
{
    const std::string untouched = "text \"\" | tab 0 | row 0";
    const std::string used = "text \"x\" | tab 1 | row 2";
    for (const Layout layout : {Layout::OwnDialog, Layout::MainArea}) {
        SCOPED_TRACE(nameOf(layout));
        Windows windows(layout);
        Inputs inputs(windows.asker);
        ASSERT_EQ(inputs.shown(), untouched);

        QString answer;
        std::string shownWhileWaiting;
        askFromEventLoop([&] { answer = Kinds[0].ask(windows.asker); },
                         [&](QObject *context) {
                             auto steps = std::make_shared<std::vector<std::function<void()>>>();
                             steps->push_back([&] { inputs.use(); });
                             steps->push_back([&] {
                                 shownWhileWaiting = inputs.shown();
                                 Prompts::closeWaiting();
                             });
                             runSteps(context, steps);
                         });
        EXPECT_EQ(answer, Kinds[0].closedAnswer);
        EXPECT_EQ(shownWhileWaiting, untouched);
        // The box has returned: the same input works.
        inputs.use();
        EXPECT_EQ(inputs.shown(), used);
    }
}

// A box over a box covers the box beneath along with its window until it returns: the lower
// box's button and the window's, pressed meanwhile, do nothing; the upper box's own button answers
// it, and then the lower box's answers it in turn.
TEST_F(BoxesCoverTheirWindow, ABoxOverABoxCoversTheBoxBeneathUntilItReturns)
{
    Windows windows(Layout::OwnDialog);
    Commands covered(windows.asker);

    int lowerAnswer = -2;
    int upperAnswer = -2;
    bool lowerFound{false};
    QPointer<QMessageBox> lower;
    QPointer<QMessageBox> upper;
    std::string ranUnderBoth;
    bool lowerStayedUnderUpper{false};
    std::string ranUnderLower;
    askFromEventLoop(
        [&] {
            lowerAnswer = Prompts::choice(QStringLiteral("Lower"), QStringLiteral("Text"),
                                          {QStringLiteral("A"), QStringLiteral("B")}, windows.asker);
        },
        [&](QObject *context) {
            lower = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            lowerFound = lower != nullptr;
            auto steps = std::make_shared<std::vector<std::function<void()>>>();
            // The steps after this one run while both boxes wait.
            steps->push_back([&] {
                upperAnswer = Prompts::choice(QStringLiteral("Upper"), QStringLiteral("Text"),
                                              {QStringLiteral("C"), QStringLiteral("D")}, lower);
            });
            steps->push_back([&] {
                upper = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                pressEverything(covered);
                if (lower)
                    pressAction(lower->buttons().constFirst());
            });
            steps->push_back([&] {
                ranUnderBoth = covered.runs();
                lowerStayedUnderUpper = lower && lower->isVisible();
                if (upper && upper != lower)
                    pressAction(upper->buttons().constLast());
            });
            steps->push_back([&] { pressEverything(covered); });
            steps->push_back([&] {
                ranUnderLower = covered.runs();
                if (lower)
                    pressAction(lower->buttons().constLast());
            });
            runSteps(context, steps);
        });

    ASSERT_TRUE(lowerFound);
    EXPECT_EQ(ranUnderBoth, "");
    EXPECT_TRUE(lowerStayedUnderUpper);
    EXPECT_EQ(upperAnswer, 1);
    EXPECT_EQ(ranUnderLower, "");
    EXPECT_EQ(lowerAnswer, 1);
    pressAction(covered.button);
    EXPECT_TRUE(Waits::waitUntil([&] { return covered.runs() == "button"; }, 2000)) << covered.runs();
}

// A box asked without an owner is modal to the whole program: it covers every window open when it
// is asked, the active one or not. A box asked over one of them while it waits is not covered by
// it and is answered by its own button.
TEST_F(BoxesCoverTheirWindow, ABoxWithoutAnOwnerCoversEveryWindowOpenWhenItIsAsked)
{
    Windows first(Layout::OwnDialog);
    Commands inFirst(first.asker);
    Windows second(Layout::MainArea);
    Commands inSecond(second.asker);

    int answer = -2;
    int overSecond = -2;
    std::string ranWhileWaiting;
    askFromEventLoop(
        [&] {
            answer = Prompts::choice(QStringLiteral("Without an owner"), QStringLiteral("Text"),
                                     {QStringLiteral("A"), QStringLiteral("B")});
        },
        [&](QObject *context) {
            const QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            auto steps = std::make_shared<std::vector<std::function<void()>>>();
            steps->push_back([&] {
                overSecond = Prompts::message(QStringLiteral("Over the second"), QStringLiteral("Text"),
                                              Prompts::OkCancel, second.asker);
            });
            steps->push_back([&, box] {
                pressEverything(inFirst);
                pressEverything(inSecond);
                if (auto *over = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); over != box)
                    pressAction(over->buttons().constFirst());
            });
            steps->push_back([&, box] {
                ranWhileWaiting = inFirst.runs() + " / " + inSecond.runs();
                if (box)
                    pressAction(box->buttons().constLast());
            });
            runSteps(context, steps);
        });

    EXPECT_EQ(ranWhileWaiting, " / ");
    EXPECT_EQ(overSecond, Prompts::Ok);
    EXPECT_EQ(answer, 1);
    pressAction(inFirst.button);
    pressAction(inSecond.button);
    EXPECT_TRUE(Waits::waitUntil([&] { return inFirst.runs() == "button" && inSecond.runs() == "button"; }, 2000))
        << inFirst.runs() << " / " << inSecond.runs();
}

} // namespace
