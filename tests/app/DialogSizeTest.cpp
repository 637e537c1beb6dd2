#include "app/frmConnectionStatus.h"
#include "app/frmElapsedTime.h"
#include "app/frmInactivity.h"
#include "platform/Waits.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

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
