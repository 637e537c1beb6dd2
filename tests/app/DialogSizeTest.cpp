#include "app/frmConnectionStatus.h"
#include "app/frmElapsedTime.h"
#include "app/frmInactivity.h"
#include "app/frmMsg.h"
#include "casedetails/dlgPrintMgr.h"
#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmCaseDetailsHelp.h"
#include "casedetails/frmOnDemand.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"
#include "platform/Waits.h"
#include "prefs/frmOpts.h"
#include "search/frmAccounting.h"
#include "search/frmHelp.h"
#include "search/frmInfo.h"
#include "search/frmSearchHelp.h"
#include "support/AccessibleNames.h"
#include "support/TempProgramFolder.h"

#include <QDialog>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The small dialogs are as large as their visible content and cannot be resized, so no window
// manager adds an empty strip or a resize handle below their last line.
TEST(DialogSize, SmallDialogsAreFittedToTheirContent)
{
    std::unique_ptr<QDialog> dialogs[] = {std::make_unique<frmInactivity>(), std::make_unique<frmConnectionStatus>(),
                                          std::make_unique<frmElapsedTime>()};
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        Waits::pumpFor(5);
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(dialog->size(), dialog->sizeHint());
        dialog->hide();
    }
}

// Every dialog carries a title bar with the close button only (the platform may add no
// minimise or maximise button) and is at least as wide as its title needs, so that no title
// is cut; a window manager that honours the hints shows neither button.
TEST(DialogFrame, DialogsHaveOnlyACloseButtonAndFitTheirTitles)
{
    TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("wactylst.txt"));
    folder.write(QStringLiteral("options.ini"), "[Communications]\r\nVMServerIP1=127.0.0.1\r\n");
    Prompts::beginScript();
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(std::make_unique<frmInactivity>());
    dialogs.emplace_back(std::make_unique<frmConnectionStatus>());
    dialogs.emplace_back(std::make_unique<frmElapsedTime>());
    dialogs.emplace_back(std::make_unique<frmInfo>());
    dialogs.emplace_back(std::make_unique<frmAccounting>());
    dialogs.emplace_back(std::make_unique<dlgPrintMgr>());
    dialogs.emplace_back(std::make_unique<frmArbPrompt>());
    dialogs.emplace_back(std::make_unique<frmOnDemand>());
    dialogs.emplace_back(std::make_unique<frmCaseDetailsHelp>());
    dialogs.emplace_back(std::make_unique<frmHelp>());
    dialogs.emplace_back(std::make_unique<frmSearchHelp>(0, QStringLiteral("Individual Name")));
    dialogs.emplace_back(std::make_unique<frmOpts>());
    dialogs.emplace_back(frmMsg::ShowNew());
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        dialog->show();
        Waits::pumpFor(5);
        EXPECT_GE(dialog->width(), DialogFrame::titleWidth(dialog.get()));
        // Every control a user can reach has a name a screen reader can say.
        const QStringList unnamed = unnamedControls(dialog.get());
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("; ")).toStdString();
        dialog->hide();
    }
    // Each page of the options dialog.
    frmOpts options;
    options.show();
    for (int page = 0; page < options.SSTab1->count(); ++page) {
        options.SSTab1->setCurrentIndex(page);
        Waits::pumpFor(5);
        const QStringList unnamed = unnamedControls(&options);
        EXPECT_TRUE(unnamed.isEmpty()) << page << ": " << unnamed.join(QStringLiteral("; ")).toStdString();
    }
    options.hide();
    for (const Prompts::Asked &asked : Prompts::unexpected())
        ADD_FAILURE() << "prompt: " << asked.title.toStdString() << " " << asked.text.toStdString();
    Prompts::endScript();
}

// The inactivity countdown's title reads in full, and its message still fits under it.
TEST(DialogFrame, InactivityDialogIsWideEnoughForItsTitle)
{
    frmInactivity dialog;
    dialog.show();
    Waits::pumpFor(5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vellamor - Logging out due to Inactivity .."));
    EXPECT_GE(dialog.width(), DialogFrame::titleWidth(&dialog));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GE(dialog.height(), dialog.lblMessage->heightForWidth(dialog.lblMessage->width()));
}
