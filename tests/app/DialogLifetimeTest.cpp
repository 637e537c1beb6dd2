// The program's own modal dialogs wait over the window that asked for them. Whatever happens to
// that window meanwhile, the dialog is not freed twice: deleted at once, the window takes its
// dialog along and the asker returns as from a cancelled dialog.

#include "app/frmElapsedTime.h"
#include "casedetails/dlgPrintMgr.h"
#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmOnDemand.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "search/frmAccounting.h"
#include "support/TempProgramFolder.h"
#include "support/WhileBoxWaits.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each asker pairs a label for the failure trace with a call that opens one modal dialog over the
// given owner and waits there until the dialog is done.
struct Asker
{
    const char *what;
    std::function<void(QWidget *owner)> ask;
};

TEST(DialogLifetime, EachDialogGoesWithTheWindowDeletedUnderIt)
{
    TempProgramFolder folder;
    Prompts::endScript();
    // The accounting lambda captures this button by reference, so it must outlive every asker.
    QPushButton clientIdButton;
    ReportDocument report;
    // The report gets a line before its preview is asked for; the preview lambda captures it by
    // reference.
    report.printLine(QStringLiteral("One line"));
    const Asker askers[] = {
        {"accounting code", [&](QWidget *owner) { frmAccounting::ask(&clientIdButton, owner); }},
        {"arbitration", [](QWidget *owner) { frmArbPrompt::ask(owner); }},
        {"on-demand retry", [](QWidget *owner) { frmOnDemand::ask(owner); }},
        {"print manager",
         [](QWidget *owner) {
             // This starts true, so the check below shows that choose cleared it when its owner
             // went away.
             bool okWithNothing{true};
             const auto chosen =
                 PrintManager::choose({true, true, true, false, false, false, false, false, false, false}, false, false,
                                      owner, {}, {}, &okWithNothing);
             // With the owner deleted under it, the print manager must come back with nothing
             // chosen.
             EXPECT_TRUE(chosen.isEmpty());
             EXPECT_FALSE(okWithNothing);
         }},
        {"session report at exit", [](QWidget *owner) { frmElapsedTime::ShowSessionReport(true, owner); }},
        {"print preview", [&report](QWidget *owner) { ReportPrinter::showPreview(report, owner); }},
    };
    for (const Asker &asker : askers) {
        SCOPED_TRACE(asker.what);
        // QPointer turns null once the owner is deleted, so the second delete below is a no-op on
        // a null pointer, not a double free.
        QPointer<QDialog> owner = new QDialog;
        owner->show();
        bool waited{false};
        bool returned{false};
        // The second callback is expected to run while the dialog is up. It records whether a
        // modal widget is active, then deletes the owner beneath it.
        askFromEventLoop(
            [&] {
                asker.ask(owner);
                returned = true;
            },
            [&](QObject *) {
                // This is read before the delete, because deleting the owner takes its dialog
                // along.
                waited = QApplication::activeModalWidget() != nullptr;
                delete owner.data();
            });
        EXPECT_TRUE(waited);
        EXPECT_TRUE(returned);
        // No modal widget remains: the dialog went with its owner rather than lingering.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // This frees the owner only if it is still alive; otherwise data() is null and nothing
        // happens.
        delete owner.data();
    }
}

} // namespace
