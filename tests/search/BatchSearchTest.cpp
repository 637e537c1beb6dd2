// Batch case-number search: the ten fields, the checks that name their field, the questions, and
// one case window per number in field order.

#include "search/StartSearchFixture.h"

#include "app/Program.h"
#include "search/BatchSearch.h"
#include "search/frmInfo.h"

#include <QDialog>

using namespace SearchFormTesting;

namespace {

// Drives the batch entry of the search form. TearDown deletes every frmInfo notice and resets
// Program services before the base teardown.
class BatchSearchTest : public StartSearchTest
{
protected:
    // Batch entry of a court system's number search.
    frmSearchWA &batch(int row)
    {
        frmSearchWA &f = ready(row);
        // Option 2 and the bulk-search box put the form into batch entry.
        Controls::setOption(f.optSearchType[2]);
        Controls::setCheck(f.chkBulkSearch, 1);
        return f;
    }

    // field is the 0-based index into the ten number/county pairs, but notices count from 1: index
    // 2 is reported as "field 3".
    void enter(int field, const QString &number, const QString &county)
    {
        form().Text1[static_cast<std::size_t>(field)]->setText(number);
        QComboBox *combo = form().cbCty1[static_cast<std::size_t>(field)];
        // A county not in the list gives findText -1, which leaves the combo with no current item.
        combo->setCurrentIndex(combo->findText(county));
    }

    // Validates before searching, as the form does. On a failed check it returns an empty list
    // without opening any window; each window opened is passed to keep.
    QList<frmCaseDetails *> run(bool printAll)
    {
        if (!ValidateBatchCaseNumbers(form()))
            return {};
        const QList<frmCaseDetails *> windows = DoBatchCaseNumberSearch(form(), printAll);
        for (frmCaseDetails *w : windows)
            keep(w);
        return windows;
    }

    // The notices shown since the test began, as "description|rule|suggestion".
    static QStringList notices()
    {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *info = qobject_cast<frmInfo *>(w); info != nullptr && info->isVisible())
                texts << info->Label1[0]->text() + QLatin1Char('|') + info->Label1[1]->text() + QLatin1Char('|') +
                             info->Label1[2]->text();
        }
        return texts;
    }

    // The notices are deleted so they do not show up in the next test's notices(); services are
    // reset because one test replaces showLoginDialog.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmInfo *>(w) != nullptr)
                delete w;
        }
        Program::resetServices();
        StartSearchTest::TearDown();
    }
};

// A field of blanks counts as empty: validation passes, and nothing is queued or opened.
TEST_F(BatchSearchTest, EmptyFieldsOpenNothing)
{
    frmSearchWA &f = batch(0);
    f.Text1[3]->setText(QStringLiteral("   "));
    EXPECT_TRUE(ValidateBatchCaseNumbers(f));
    EXPECT_TRUE(DoBatchCaseNumberSearch(f, true).isEmpty());
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(liveWindows<frmCaseDetails>(), 0);
}

// Fields 1 and 4 give two windows in field order, and the queue holds their master keys in the
// same order; the blank field 7 is ignored.
TEST_F(BatchSearchTest, OneCaseWindowPerNumberInFieldOrderWithConsecutiveKeys)
{
    batch(0);
    enter(1, QStringLiteral("092020294"), QStringLiteral("King"));
    enter(4, QStringLiteral(" 05-1-00012-3 "), QStringLiteral("Pierce"));
    enter(7, QStringLiteral("   "), QStringLiteral("Spokane")); // blanks: an empty field
    const QList<frmCaseDetails *> windows = run(true);
    ASSERT_EQ(windows.size(), 2);
    ASSERT_EQ(QueueForm().FIFO.count(), 2);
    EXPECT_EQ(QueueForm().FIFO.at(0), windows.at(0)->txtMasterKey);
    EXPECT_EQ(QueueForm().FIFO.at(1), windows.at(1)->txtMasterKey);

    const frmCaseDetails *first = windows.at(0);
    EXPECT_EQ(first->lblState, QStringLiteral("WA"));
    EXPECT_EQ(first->txtCaseNumber, QStringLiteral("092020294")); // as typed, not laid out
    EXPECT_EQ(first->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (092020294)"));
    EXPECT_EQ(first->txtCountyName, QStringLiteral("King"));
    EXPECT_EQ(first->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
    EXPECT_TRUE(first->chkAutoPrint->isChecked());
    EXPECT_EQ(first->ClientMatter, QString());
    EXPECT_TRUE(first->isVisible());
    // Surrounding spaces are trimmed.
    EXPECT_EQ(windows.at(1)->txtCaseNumber, QStringLiteral("05-1-00012-3"));
    EXPECT_FALSE(StopAllSearches);
}

// On the Idaho row, printAll false leaves automatic printing off, and the number is upper-cased.
TEST_F(BatchSearchTest, SelectivePrintLeavesAutomaticPrintingOff)
{
    batch(3);
    enter(0, QStringLiteral("cv-2001-12"), QStringLiteral("Ada"));
    const QList<frmCaseDetails *> windows = run(false);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_FALSE(windows.first()->chkAutoPrint->isChecked());
    EXPECT_EQ(windows.first()->lblState, QStringLiteral("ID"));
    EXPECT_EQ(windows.first()->txtCaseNumber, QStringLiteral("CV-2001-12"));
    EXPECT_EQ(windows.first()->lblCourtName->text(), QStringLiteral("Ada County, Idaho District Courts"));
}

// One refused entry. The valid number in field 0 shows that the notice names only the bad field.
struct RefusalCase
{
    const char *name;
    int row;
    int field;
    const char *number;
    const char *county; // nullptr: "---- NO SELECTION ----"
    const char *notice; // nullptr: the notice of an entry that cannot go into a request
};

// Lets gtest print a case by its name.
std::ostream &operator<<(std::ostream &os, const RefusalCase &c)
{
    return os << c.name;
}

class BatchRefusalTest : public BatchSearchTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(BatchRefusalTest, NoticeNamesTheFieldAndNoWindowOpens)
{
    const RefusalCase &c = GetParam();
    batch(c.row);
    enter(0, QStringLiteral("092020294"), QStringLiteral("King"));
    enter(c.field, QString::fromLatin1(c.number),
          c.county == nullptr ? QStringLiteral("---- NO SELECTION ----") : QString::fromLatin1(c.county));
    if (c.row == 0 && c.field == 0)
        form().Text1[0]->setText(QString::fromLatin1(c.number));
    EXPECT_FALSE(ValidateBatchCaseNumbers(form()));
    QString expected;
    // The unsafe-entry notice is built from its parts in the same '|' layout that notices() uses.
    if (c.notice != nullptr) {
        expected = QString::fromUtf8(c.notice);
    } else {
        const ValidationNotice unsafe = UnsafeEntryNotice();
        expected = unsafe.description + QLatin1Char('|') + unsafe.rule + QLatin1Char('|') + unsafe.suggestion;
    }
    // Joining all the visible notices makes a second notice fail the comparison.
    EXPECT_EQ(notices().join(QLatin1Char('\n')).toStdString(), expected.toStdString());
    EXPECT_EQ(liveWindows<frmCaseDetails>(), 0);
}

// 096020294 differs from the accepted 092020294 only in its third digit, which the notice reports
// as case type 6. Index 5 is reported as FIELD 6.
INSTANTIATE_TEST_SUITE_P(
    Checks, BatchRefusalTest,
    ::testing::Values(
        RefusalCase{"NumberWithoutCounty", 0, 2, "092020294", nullptr,
                    "Invalid County Selection for field 3.|You must select a valid County for each number entered.|"
                    "Remove the number entered or select a county for that number."},
        RefusalCase{"RestrictedCaseType", 0, 5, "096020294", "King",
                    "The Case Type Entered (6) in FIELD 6 is Restricted and Cannot be Retrieved From This Court.|The "
                    "Case Type Entered Cannot be '5' (Adoption), '6' (Mental Illness), or '7' (Juvenile "
                    "Dependency).|Please Correct the Case Type and Try this Search Again."},
        RefusalCase{"UnsafeCharacter", 3, 1, "CV|12", "Ada", nullptr}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// The search is called without validation; the tab in field index 1 makes the window opening skip
// that number and log it as field 2, so only one window is opened and queued.
TEST_F(BatchSearchTest, ANumberThatCannotBeSentGetsNoWindowEvenUnchecked)
{
    batch(3);
    enter(0, QStringLiteral("CV-2001-12"), QStringLiteral("Ada"));
    enter(1, QStringLiteral("CV-20\t01-13"), QStringLiteral("Ada"));
    // The window opening refuses the number itself, whatever ran before it.
    const QList<frmCaseDetails *> windows = DoBatchCaseNumberSearch(form(), false);
    for (frmCaseDetails *w : windows)
        keep(w);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->txtCaseNumber, QStringLiteral("CV-2001-12"));
    EXPECT_EQ(QueueForm().FIFO.count(), 1);
    EXPECT_TRUE(m_folder.logLines().contains(
        QStringLiteral("Batch number in field 2 skipped: it holds a character that cannot be sent.")));
}

TEST_F(BatchSearchTest, CheckDigitOfTheCountyIsTested)
{
    // A county code entry for King makes the second number, which differs only in its last digit,
    // fail. The single notice shows that the first number passed.
    m_folder.write(QStringLiteral("waCtyCds.ini"), "[Cty2Code]\r\nKing=17\r\n");
    batch(0);
    enter(0, QStringLiteral("092020294"), QStringLiteral("King"));
    enter(1, QStringLiteral("092020295"), QStringLiteral("King"));
    EXPECT_FALSE(ValidateBatchCaseNumbers(form()));
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices().first().startsWith(
        QLatin1String("The case/judgment number in FIELD 2 is invalid for the county chosen.|")));
}

// "A7-XYZ" raises an OK/Cancel question. OK searches the number as typed without its other checks.
TEST_F(BatchSearchTest, NonScomisNumberAnsweredOkSkipsItsChecks)
{
    batch(0);
    enter(0, QStringLiteral("A7-XYZ"), QStringLiteral("King"));
    Prompts::answerButton(Prompts::Ok);
    const QList<frmCaseDetails *> windows = run(true);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor Form Field Validation"));
    EXPECT_EQ(Prompts::asked().at(0).text,
              QStringLiteral("The case/judgment number in FIELD 1 appears to be a non-SCOMIS number.\r\n\r\nTo "
                             "continue the search using this number click OK."));
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkCancel | Prompts::Exclamation);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->txtCaseNumber, QStringLiteral("A7-XYZ"));

    // Cancel turns the same question into a failed check with a notice for FIELD 1.
    Prompts::answerButton(Prompts::Cancel);
    EXPECT_FALSE(ValidateBatchCaseNumbers(form()));
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(
        notices().first().startsWith(QLatin1String("The number in FIELD 1 appears to be a non-SCOMIS number.|")));
}

// On the Oregon row with district courts chosen, the warning is answered No and nothing opens.
// Answered Yes, only the Lane number is searched, with court type "D".
TEST_F(BatchSearchTest, OregonDistrictSkipsTheCountiesWithoutOneAsTheWarningPromises)
{
    frmSearchWA &f = batch(2);
    Controls::setOption(f.optOrCDcourts[1]);
    enter(0, QStringLiteral("CV08060677"), QStringLiteral("Wheeler"));
    enter(1, QStringLiteral("CV08060678"), QStringLiteral("Lane"));
    Prompts::answerButton(Prompts::No);
    EXPECT_TRUE(run(true).isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Warning - No District Court Support .."));
    EXPECT_EQ(liveWindows<frmCaseDetails>(), 0);

    Prompts::answerButton(Prompts::Yes);
    const QList<frmCaseDetails *> windows = run(true);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->txtCountyName, QStringLiteral("Lane"));
    EXPECT_EQ(windows.first()->lblOrCourtType, QStringLiteral("D"));
    EXPECT_EQ(windows.first()->lblCourtName->text(), QStringLiteral("Lane County, Oregon District Courts"));
    EXPECT_EQ(QueueForm().FIFO.count(), 1);
}

TEST_F(BatchSearchTest, OregonWarningLooksOnlyAtCountiesThatHoldANumber)
{
    frmSearchWA &f = batch(2);
    Controls::setOption(f.optOrCDcourts[1]);
    enter(0, QStringLiteral("CV08060678"), QStringLiteral("Lane"));
    // A county chosen in a field with no number does not raise the warning.
    f.cbCty1[5]->setCurrentIndex(f.cbCty1[5]->findText(QStringLiteral("Baker"))); // no number
    EXPECT_EQ(run(false).size(), 1);
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(BatchSearchTest, LoginDisclaimerAndAccountingInTheirOrder)
{
    batch(3);
    enter(0, QStringLiteral("CV-2001-12"), QStringLiteral("Ada"));
    // Not logged in: the message answered Yes runs the login hook once and no window opens.
    LoggedIn = false;
    ShowAlerts = true;
    int loginShown = 0;
    Program::installWindowHost();
    Program::services().showLoginDialog = [&loginShown] { ++loginShown; };
    Prompts::answerButton(Prompts::Yes);
    EXPECT_TRUE(run(true).isEmpty());
    EXPECT_EQ(loginShown, 1);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));

    // Logged in with accounting on: the Idaho disclaimer is answered Yes, then the accounting
    // prompt is shown.
    LoggedIn = true;
    SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("1"));
    ClientAcctCode = QStringLiteral("EARLIER");
    QString codeSeen = QStringLiteral("unset");
    Prompts::answerButton(Prompts::Yes);
    Prompts::answerDialog([&codeSeen](QDialog *) {
        codeSeen = ClientAcctCode;
        // The scripted prompt leaves " b7 ", which reaches the window trimmed and upper-cased as
        // "B7".
        ClientAcctCode = QStringLiteral(" b7 ");
        return int(QDialog::Accepted);
    });
    const QList<frmCaseDetails *> windows = run(true);
    ASSERT_EQ(Prompts::asked().size(), 3) << askedText();
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Idaho State Courts"));
    EXPECT_EQ(Prompts::asked().at(2).kind, QStringLiteral("dialog"));
    EXPECT_EQ(codeSeen, QString()); // the code is emptied before the prompt
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->ClientMatter, QStringLiteral("B7"));
    EXPECT_TRUE(IdDisclaimerAccepted);
}

TEST_F(BatchSearchTest, ButtonsSetCountiesClearAndSetTheDefault)
{
    // Button 1 copies field 0's county to all ten combos. Button 3 saves it as the default, both
    // in the global and as the Searching option. Button 2 clears the numbers and sets every combo
    // to the default.
    frmSearchWA &f = batch(0);
    enter(0, QStringLiteral("092020294"), QStringLiteral("Spokane"));
    f.cmdBatchSearch_Click(1);
    for (QComboBox *combo : f.cbCty1)
        EXPECT_EQ(combo->currentText(), QStringLiteral("Spokane"));

    f.cmdBatchSearch_Click(3);
    EXPECT_EQ(DefaultWaCountyName, QStringLiteral("Spokane"));
    EXPECT_EQ(GetOption(QStringLiteral("Searching"), QStringLiteral("DefaultWaCounty")), QStringLiteral("Spokane"));

    f.cmdBatchSearch_Click(2);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(f.Text1[static_cast<std::size_t>(i)]->text().isEmpty());
        EXPECT_EQ(f.cbCty1[static_cast<std::size_t>(i)]->currentText(), QStringLiteral("Spokane"));
    }

    // Index 0 is no selection, so button 3 refuses with a critical message and the default stays
    // Spokane.
    f.cbCty1[0]->setCurrentIndex(0);
    Prompts::answerButton(Prompts::Ok);
    f.cmdBatchSearch_Click(3);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Invalid County Selected .."));
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("You must select a valid county!"));
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Critical);
    EXPECT_EQ(DefaultWaCountyName, QStringLiteral("Spokane"));
    // Leaves the global as King for later tests.
    DefaultWaCountyName = QStringLiteral("King");
}

TEST_F(BatchSearchTest, RetrieveButtonOpensTheWindows)
{
    frmSearchWA &f = batch(0);
    enter(0, QStringLiteral("092020294"), QStringLiteral("King"));
    // Button 4 runs the retrieval and opens one window with one queue entry. The button returns no
    // list, so the windows are found among the top-level widgets and passed to keep.
    f.cmdBatchSearch_Click(4);
    EXPECT_EQ(QueueForm().FIFO.count(), 1);
    EXPECT_EQ(liveWindows<frmCaseDetails>(), 1);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmCaseDetails *>(w) != nullptr)
            keep(w);
    }
}

} // namespace
