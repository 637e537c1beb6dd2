// Start Search as far as the search form takes it now: batch entry only moves the focus; the
// names are trimmed and upper-cased; a refused entry is explained in the notice window.

#include "search/SearchFormFixture.h"

#include "search/frmInfo.h"

#include <QApplication>
#include <QKeyEvent>

using namespace SearchFormTesting;

namespace {

TEST_F(SearchFormTest, StartSearchNormalisesTheNamesAndShowsTheValidationNotice)
{
    frmSearchWA &f = load();
    f.txtSearchName[1]->setText(QStringLiteral("  mary "));
    f.txtSearchName[2]->setText(QStringLiteral(" q"));
    f.cmdBeginSearch_Click();
    EXPECT_EQ(f.txtSearchName[1]->text(), QStringLiteral("MARY"));
    EXPECT_EQ(f.txtSearchName[2]->text(), QStringLiteral("Q"));
    frmInfo *notice = frmInfo::shared();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->Label1[0]->text(), QStringLiteral("The LAST NAME Field Is Empty!"));
    delete notice;

    // A named search with no county chosen is refused for the county.
    f.txtSearchName[0]->setText(QStringLiteral(" smith "));
    f.cmdBeginSearch_Click();
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("SMITH"));
    notice = frmInfo::shared();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Label1[0]->text(), QStringLiteral("You Have Not Selected a County!"));
    delete notice;
}

TEST_F(SearchFormTest, EnterInANameBoxStartsTheSearch)
{
    frmSearchWA &f = load();
    EXPECT_TRUE(f.cmdBeginSearch->isDefault());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        f.txtSearchName[0]->setText(QStringLiteral(" smith "));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(f.txtSearchName[0], &press);
        EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("SMITH"));
        frmInfo *notice = frmInfo::shared();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->Label1[0]->text(), QStringLiteral("You Have Not Selected a County!"));
        delete notice;
    }
}

TEST_F(SearchFormTest, StartSearchWithBatchEntryOnlyMovesTheFocus)
{
    frmSearchWA &f = load();
    BatchSearchDefault = true;
    Controls::setOption(f.optSearchType[2]);
    ASSERT_TRUE(f.chkBulkSearch->isChecked());
    f.txtSearchName[1]->setText(QStringLiteral(" keep "));
    f.cmdBeginSearch_Click();
    EXPECT_EQ(f.txtSearchName[1]->text(), QStringLiteral(" keep "));
    EXPECT_EQ(frmInfo::shared(), nullptr);
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(SearchFormTest, BankruptcyCaseNumberIsLaidOutInTheEntryField)
{
    frmSearchWA &f = load();
    chooseCourtSystem(4);
    Controls::setOption(f.optSearchType[2]);
    f.txtSearchName[0]->setText(QStringLiteral("0512345"));
    Prompts::answerButton(Prompts::Ok);
    f.cmdBeginSearch_Click();
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("05-12345"));
    // No court checked: the bankruptcy validation's own message.
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().text,
              QStringLiteral("No Court Selected! Please select a U.S. Court to continue."));
}

// The number box is trimmed before the bankruptcy validation: a number pasted with blanks
// around it is laid out. A blank left inside it, here before a closing dash, counts as a
// character: the number does not read as a case number and the user is asked.
TEST_F(SearchFormTest, ABankruptcyCaseNumberIsTrimmedByTheFormAndABlankInsideItCounts)
{
    frmSearchWA &f = load();
    chooseCourtSystem(4);
    Controls::setOption(f.optSearchType[2]);
    const struct
    {
        const char *typed;
        const char *shown;
        int answer;
        const char *askedTitle;
    } cases[] = {
        {"  0512345 ", "05-12345", Prompts::Ok, "Vellamor - Search Entry Form Field Error.."},
        {" 05-12345 - ", "05-12345 -", Prompts::Cancel, "Vellamor - Invalid Number Entered. Please Verify Number.."}};
    for (const auto &c : cases) {
        Prompts::beginScript();
        Prompts::answerButton(c.answer);
        f.txtSearchName[0]->setText(QString::fromLatin1(c.typed));
        f.cmdBeginSearch_Click();
        EXPECT_EQ(f.txtSearchName[0]->text(), QString::fromLatin1(c.shown)) << c.typed;
        ASSERT_EQ(Prompts::asked().size(), 1) << c.typed;
        EXPECT_EQ(Prompts::asked().first().title, QString::fromLatin1(c.askedTitle)) << c.typed;
    }
}

} // namespace
