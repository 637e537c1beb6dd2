// The print manager: which boxes can be chosen, Select All and Clear All, OK and Cancel, the
// titles for saving, and auto-print without a dialog.

#include "casedetails/dlgPrintMgr.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Offer = std::array<bool, dlgPrintMgr::BoxCount>;

// Summary, Names and Docket retrieved; Documents and Finance exist but were never fetched.
const Offer SomeFetched{true, true, true, false, false, false, false, false, false, false};

// Each test runs inside a Prompts script: SetUp starts it, and TearDown requires that no dialog
// went unanswered before ending it.
class PrintManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Prompts::beginScript(); }
    void TearDown() override
    {
        // Any prompt that was shown without a scripted answer lands in unexpected(), so it must be
        // checked before endScript discards the script.
        EXPECT_TRUE(Prompts::unexpected().isEmpty());
        Prompts::endScript();
    }

    // Answers the next print manager with the given handling, recording what it showed.
    void answer(const std::function<void(dlgPrintMgr *)> &handle)
    {
        // The handler waits for the next dialog shown. Title, heading, note and every box's
        // enabled and checked state are copied before handle runs, so a test sees the dialog as it
        // opened, not after its own clicks.
        Prompts::answerDialog([this, handle](QDialog *dialog) {
            auto *mgr = qobject_cast<dlgPrintMgr *>(dialog);
            EXPECT_NE(mgr, nullptr);
            // A dialog of another type has already failed the EXPECT_NE; it is answered with 0 so
            // the test can go on.
            if (mgr == nullptr)
                return 0;
            title = mgr->windowTitle();
            heading = mgr->lblCaseDetailsHdr->text();
            note = mgr->Label1->text();
            for (int i = 0; i < dlgPrintMgr::BoxCount; ++i) {
                enabled[i] = mgr->chkTab[i]->isEnabled();
                checked[i] = mgr->chkTab[i]->isChecked();
            }
            handle(mgr);
            // The handler clicked OK or Cancel, so result() is the answer the dialog's caller
            // receives.
            return mgr->result();
        });
    }

    // Only the last answered dialog is kept here; each answer overwrites these fields.
    QString title, heading, note;
    Offer enabled{}, checked{};
};

// Offered boxes open both enabled and checked, so OK alone returns exactly the offered indices 0,
// 1 and 2.
TEST_F(PrintManagerTest, OnlyFetchedTabsAreOfferedAndAllOfThemStartChecked)
{
    answer([](dlgPrintMgr *mgr) { mgr->OKButton->click(); });
    const QList<int> chosen = PrintManager::choose(SomeFetched, false, false);
    EXPECT_EQ(title, QStringLiteral("Vellamor - Print Report"));
    EXPECT_EQ(heading, QStringLiteral("Print Manager"));
    EXPECT_EQ(note, QStringLiteral("Only Case Details that have been retrieved are available for printing. "));
    EXPECT_EQ(enabled, SomeFetched);
    EXPECT_EQ(checked, SomeFetched);
    EXPECT_EQ(chosen, (QList<int>{0, 1, 2}));
}

TEST_F(PrintManagerTest, CancelAndOkWithNothingCheckedChooseNothing)
{
    answer([](dlgPrintMgr *mgr) { mgr->CancelButton->click(); });
    EXPECT_TRUE(PrintManager::choose(SomeFetched, false, false).isEmpty());

    // After OK with every box cleared, the dialog's Tag reads "false", and choose still returns an
    // empty list.
    answer([](dlgPrintMgr *mgr) {
        mgr->cmdClearAll->click();
        mgr->OKButton->click();
        EXPECT_EQ(mgr->Tag, QStringLiteral("false"));
    });
    EXPECT_TRUE(PrintManager::choose(SomeFetched, false, false).isEmpty());
}

// The result follows sectionOrder, not box index. Checking 9, 7 and 1 gives {1, 9, 7}, because
// Names comes first and Finance (9) is ordered before Schedule (7).
TEST_F(PrintManagerTest, TheUsersChoiceComesBackInSectionOrder)
{
    const Offer all{true, true, true, true, true, true, true, true, true, true};
    answer([](dlgPrintMgr *mgr) {
        mgr->cmdClearAll->click();
        for (int box : {9, 7, 1})
            mgr->chkTab[box]->setChecked(true);
        mgr->OKButton->click();
    });
    // Finance (9) is printed before Schedule (7); Summary was cleared, so the report has no header.
    EXPECT_EQ(PrintManager::choose(all, false, false), (QList<int>{1, 9, 7}));
    // Cleared Documents is not reported either.
    answer([](dlgPrintMgr *mgr) {
        // A new dialog opens with every offered box checked again, so clearing box 8 alone leaves
        // the other nine chosen.
        mgr->chkTab[8]->setChecked(false);
        mgr->OKButton->click();
    });
    EXPECT_FALSE(PrintManager::choose(all, false, false).contains(8));
}

TEST_F(PrintManagerTest, SaveModeTitlesTheDialogForSaving)
{
    answer([](dlgPrintMgr *mgr) { mgr->OKButton->click(); });
    PrintManager::choose(SomeFetched, false, true);
    EXPECT_EQ(title, QStringLiteral("Vellamor - Save Report to File"));
    EXPECT_EQ(heading, QStringLiteral("Save Report To File"));
    EXPECT_EQ(note, QStringLiteral("Only Case Details that have been retrieved are available for Saving. "));
}

// With auto-print set, no dialog is shown, as the empty asked() list shows, and every offered box
// is returned.
TEST_F(PrintManagerTest, AutoPrintChoosesEveryOfferedTabWithoutADialog)
{
    EXPECT_EQ(PrintManager::choose(SomeFetched, true, false), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// A kept box that is not offered (box 0 here) is disabled but still checked. Clear All does not
// touch it, so it stays in the result. The okWithNothing flag is set only when OK is pressed with
// nothing at all to report; Cancel clears it.
TEST_F(PrintManagerTest, AKeptBoxIsReportedWhileCheckedEvenWhenItCannotBeChosen)
{
    const Offer namesOnly{false, true, false, false, false, false, false, false, false, false};
    // Auto-print with kept box 0 and offered box 1 gives {0, 1} in section order.
    EXPECT_EQ(PrintManager::choose(namesOnly, true, false, nullptr, {}, {0}), (QList<int>{0, 1}));

    bool okWithNothing = true;
    answer([](dlgPrintMgr *mgr) {
        mgr->cmdClearAll->click(); // clears only what can be chosen
        mgr->OKButton->click();
    });
    EXPECT_EQ(PrintManager::choose(namesOnly, false, false, nullptr, {}, {0}, &okWithNothing), QList<int>{0});
    EXPECT_FALSE(enabled[0]);
    EXPECT_TRUE(checked[0]);
    EXPECT_FALSE(okWithNothing);

    // OK with nothing checked is told apart from Cancel.
    answer([](dlgPrintMgr *mgr) {
        mgr->cmdClearAll->click();
        mgr->OKButton->click();
    });
    EXPECT_TRUE(PrintManager::choose(namesOnly, false, false, nullptr, {}, {}, &okWithNothing).isEmpty());
    EXPECT_TRUE(okWithNothing);
    answer([](dlgPrintMgr *mgr) { mgr->CancelButton->click(); });
    EXPECT_TRUE(PrintManager::choose(namesOnly, false, false, nullptr, {}, {}, &okWithNothing).isEmpty());
    EXPECT_FALSE(okWithNothing);
}

// Mapping each box of sectionOrder to its name yields the printing order of the sections.
TEST(PrintManagerNames, SectionNamesByBox)
{
    QStringList names;
    for (int box : PrintManager::sectionOrder())
        names << PrintManager::sectionName(box);
    EXPECT_EQ(names, (QStringList{"Summary", "Names", "Docket", "Judgments", "Charges", "Sentence", "Accounting",
                                  "Finance", "Schedule", "Documents"}));
}

} // namespace
