// Every dialog and message box belongs to the window it was asked from: it is centred on that
// window and stays above it, also when the user clicks that window.

#include "MainWindowFixture.h"

#include "app/MainWindowCommands.h"
#include "platform/Controls.h"
#include "platform/ExternalCommand.h"
#include "platform/Shell.h"
#include "prefs/frmOpts.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <cstdlib>
#include <functional>

// The fixture opens the main window over a temporary program folder set up with shipped lists,
// options, main-window commands and external-command hooks. Tests then check which widget each
// dialog or box was parented to.
class DialogOwners : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        for (const char *list : {"wactylst.txt", "waCtyCds.ini", "wadisciscts.txt", "OrCtyLst.txt", "IdCtyLst.txt"})
            folder.copyShipped(QString::fromLatin1(list));
        // The options file is written here, before any test calls open().
        writeOptions("[General]\r\nInactivityTimeOut=30\r\n[Communications]\r\nVMServerIP1=127.0.0.1\r\n");
        // The tests look up actions such as mnuViewOptions among the commands installed here.
        Program::services().installMainWindowCommands = [](frmMain *main) { MainWindowCommands::install(main); };
        // A failed open is routed to Program::reportOpenFailure. The box it raises is recorded by
        // Prompts together with its parent, which the tests compare.
        ExternalCommand::setFailureReporter([](const QString &what, const QString &why, QWidget *owner) {
            Program::reportOpenFailure(what, why, owner);
        });
        // Refusing every command is what makes the document-opening case end in a failure box.
        ExternalCommand::setRecorder([](const ExternalCommand &) { return false; }); // no opener
    }
    void TearDown() override
    {
        // The options dialog outlives a test as a single instance, so it is freed here and the
        // next test loads it afresh. Deleting null is harmless.
        delete frmOpts::instance();
        // Every hook set in SetUp is cleared before the fixture's own teardown, so none carries
        // into another test.
        ExternalCommand::setRecorder({});
        ExternalCommand::setFailureReporter({});
        WindowHost::setSearchFormLookup({});
        MainWindowFixture::TearDown();
    }

    // A child window of the main window, shown and active.
    QWidget *child(const QString &caption)
    {
        auto *w = new QWidget;
        w->setWindowTitle(caption);
        // addSubWindow wraps the widget in a QMdiSubWindow that becomes its parent; the third case
        // relies on this to get back from the widget to its sub-window.
        QMdiSubWindow *sub = window->mdiArea()->addSubWindow(w);
        sub->resize(300, 200);
        sub->show();
        // The child made last is the active one, so after both calls the download window is
        // active.
        window->mdiArea()->setActiveSubWindow(sub);
        return w;
    }
};

TEST_F(DialogOwners, EachDialogBelongsToTheWindowThatAskedForIt)
{
    frmMain &mw = open();
    mw.resize(900, 700);
    mw.show();
    QWidget *caseWindow = child(QStringLiteral("case"));
    QWidget *download = child(QStringLiteral("download"));

    struct Case
    {
        const char *what;
        std::function<QWidget *()> ask; // asks; returns the dialog's owner as it was made
        QWidget *owner;
    };
    // This yields null when no box was asked; it also yields null if the recorded parent pointer
    // has become null.
    const auto lastBoxOwner = [] {
        return Prompts::asked().isEmpty() ? nullptr : Prompts::asked().last().parent.data();
    };
    const Case cases[] = {
        {"Options (F2) from the main window",
         [&mw] {
             // The options dialog is modeless, so trigger returns with it still open; the check
             // after the loop uses it.
             mw.action(QStringLiteral("mnuViewOptions"))->trigger();
             return frmOpts::instance() != nullptr ? frmOpts::instance()->parentWidget() : nullptr;
         },
         &mw},
        {"a document the download window could not open",
         [&] {
             // The recorder refuses the command, so the open fails and a box is expected, parented
             // to download.
             Shell::openDocument(folder.file(QStringLiteral("Reports/summons.pdf")), download);
             return lastBoxOwner();
         },
         download},
        {"a document that could not be opened once its download window has closed",
         [&] {
             // With no owner passed, the box is expected on the active child window, which this
             // line makes the case window.
             window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(caseWindow->parentWidget()));
             ExternalCommand::reportFailure(QStringLiteral("the document x.pdf"), QStringLiteral("gone"), nullptr);
             return lastBoxOwner();
         },
         caseWindow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ask(), c.owner);
    }
    ASSERT_NE(frmOpts::instance(), nullptr);
    ASSERT_NE(frmOpts::instance()->windowHandle(), nullptr);
    // The native window's transient parent is what keeps the dialog above the main window when
    // that window is clicked.
    EXPECT_EQ(frmOpts::instance()->windowHandle()->transientParent(), mw.windowHandle());
}

TEST_F(DialogOwners, TheOptionsCommandShowsOneModelessDialogOwnedByTheMainWindowAndCentredOnIt)
{
    frmMain &mw = open();
    // Taller than the dialog, so that centring it keeps it on the screen.
    mw.setGeometry(20, 40, 760, 720);
    mw.show();
    QAction *command = mw.action(QStringLiteral("mnuViewOptions"));
    ASSERT_NE(command, nullptr);
    command->trigger();
    QPointer<frmOpts> first = frmOpts::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parentWidget(), &mw);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Vellamor Options/Preferences"));
    // A tolerance of one pixel allows for rounding when the size difference between the two frames
    // is odd.
    const QPoint centre = first->frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - mw.frameGeometry().center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - mw.frameGeometry().center().y()), 1);

    // Again while it is open: the same window, not loaded again.
    Controls::setCheck(first->chkShowAlerts, 1);
    command->trigger();
    EXPECT_EQ(frmOpts::instance(), first);
    EXPECT_TRUE(first->chkShowAlerts->isChecked());

    // After Cancel the next opening loads afresh, owned by the main window again.
    first->cmdCancel->click();
    // Cancel frees the dialog through deferred deletion. Sending the pending DeferredDelete events
    // runs that now, so the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    command->trigger();
    ASSERT_NE(frmOpts::instance(), nullptr);
    // The fresh load shows the box unchecked, because the mark set before Cancel was not kept.
    EXPECT_FALSE(frmOpts::instance()->chkShowAlerts->isChecked());
    EXPECT_EQ(frmOpts::instance()->parentWidget(), &mw);
}
