// A box waits in an event loop of its own, where anything may close or delete the window it was
// asked over: a screen reader presses that window's Cancel, a timer or a reply closes it. The
// box must neither be freed with the window while it waits nor leave its asker without its
// window: the window's close or deferred deletion waits until the box has returned, and a
// window deleted at once takes its box along cleanly.

#include "platform/Prompts.h"
#include "support/WhileBoxWaits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
    // A loop of the box's own would run this timer before the notice returned.
    QTimer::singleShot(0, [&waitedInALoop] { waitedInALoop = true; });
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

} // namespace
