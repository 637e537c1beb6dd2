// Start Search: the questions in their order (disclaimers, login, accounting code), the client
// accounting code of the windows, the recent entries, the fields each kind of window gets, and
// what happens to a window whose preparation fails.

#include "search/StartSearchFixture.h"

#include "app/Program.h"
#include "district/DistrictCaseWindow.h"

#include <QDialog>

#include <stdexcept>

using namespace SearchFormTesting;

namespace {

// Runs StartSearch on a prepared form and checks both what it asks and what it opens. Questions
// are answered from answers scripted in advance, in the order they come, and Prompts::asked() then
// lists every question asked. Its size therefore shows which questions were skipped. What it opens
// is checked through the returned windows, the master keys left in the queue form's FIFO, each
// window's client matter code and the recent entries passed to the fixture's recorder. Returned
// windows are deleted at teardown, while liveWindows shows whether a failed window was destroyed
// before StartSearch returned.
const QString WaDisclaimerText = QStringLiteral(
    "Neither the court nor clerk makes any representation as to the accuracy and completeness of the Washington "
    "Court data except for court purposes. \r\n\r\nDo you want to continue?");
const QString LoginText =
    QStringLiteral("This Search Cannot be Started!\r\n\r\nThis is because you are not currently Logged-In to the "
                   "Vellamor Server.\r\n\r\nDo you want to Login Now?");

// Adds a ready-made Washington name search, a scripted accounting answer and a reset of the
// program services.
class StartSearchFlowTest : public StartSearchTest
{
protected:
    // A Washington person search of King for SMITH, JOHN, Q.
    frmSearchWA &washingtonSearch()
    {
        frmSearchWA &f = ready(0);
        typeName(QStringLiteral("smith"), QStringLiteral("john"), QStringLiteral("q"));
        // checkOnly clears every other county and case type, so exactly one request is built per
        // search.
        checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King")});
        checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
        return f;
    }

    // The accounting prompt closes leaving code in ClientAcctCode.
    static void answerAccounting(const QString &code)
    {
        // The scripted dialog sets the global ClientAcctCode and accepts. StartSearch reads the
        // code from that global after the dialog closes, so any trimming or upper-casing seen
        // afterwards comes from StartSearch.
        Prompts::answerDialog([code](QDialog *) {
            ClientAcctCode = code;
            return int(QDialog::Accepted);
        });
    }

    void TearDown() override
    {
        // Undoes the window host and the login service replaced by the login tests before the base
        // teardown closes the windows.
        Program::resetServices();
        StartSearchTest::TearDown();
    }
};

// Order traced: the disclaimer comes first as a Yes/No question with an exclamation icon, then the
// accounting dialog. The code "  ab12 " reaches the window as "AB12", and the window's master key
// is the only key in the FIFO.
TEST_F(StartSearchFlowTest, DisclaimerThenAccountingCodeThenOneWindowWithTheCodeUpperCasedAndTrimmed)
{
    washingtonSearch();
    ShowAlerts = true;
    SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("1"));
    Prompts::answerButton(Prompts::Yes);
    answerAccounting(QStringLiteral("  ab12 "));
    QList<QWidget *> windows = start();

    ASSERT_EQ(Prompts::asked().size(), 2) << askedText();
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Washington State Courts"));
    EXPECT_EQ(Prompts::asked().at(0).text, WaDisclaimerText);
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::YesNo | Prompts::Exclamation);
    EXPECT_EQ(Prompts::asked().at(1).kind, QStringLiteral("dialog"));
    ASSERT_EQ(windows.size(), 1);
    auto *results = qobject_cast<frmNameSearchResults *>(windows.first());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->ClientMatter, QStringLiteral("AB12"));
    EXPECT_EQ(results->lblState, QStringLiteral("WA"));
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{results->txtMasterKey});
    EXPECT_TRUE(WaDisclaimerAccepted);

    // Accepted once, the disclaimer is not asked again in this run; a second press queues a
    // second window behind the first.
    answerAccounting(QString());
    windows = start();
    // The count grows from 2 to 3: only the accounting dialog was asked on the second press.
    EXPECT_EQ(Prompts::asked().size(), 3) << askedText();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(QueueForm().FIFO.count(), 2);
    EXPECT_EQ(QueueForm().FIFO.at(1), qobject_cast<frmNameSearchResults *>(windows.first())->txtMasterKey);
    // An empty answer leaves the second window with no client matter code.
    EXPECT_EQ(qobject_cast<frmNameSearchResults *>(windows.first())->ClientMatter, QString());
}

// Answering No opens no window and queues no key. The flag stays false, so the disclaimer is asked
// again on the next press, which makes two questions in all.
TEST_F(StartSearchFlowTest, DeclinedDisclaimerOpensNothingAndIsAskedAgain)
{
    washingtonSearch();
    ShowAlerts = true;
    Prompts::answerButton(Prompts::No);
    EXPECT_TRUE(start().isEmpty());
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(WaDisclaimerAccepted);
    Prompts::answerButton(Prompts::No);
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(liveWindows<frmNameSearchResults>(), 0);
}

// Court system 2 asks its own disclaimer once. Systems 3 and 4 add no question, so the count stays
// 1, and Idaho's flag is still false afterwards.
TEST_F(StartSearchFlowTest, OregonAsksItsOwnDisclaimerIdahoAndBankruptcyNone)
{
    frmSearchWA &f = ready(2);
    ShowAlerts = true;
    typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
    checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Lane")});
    checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
    Prompts::answerButton(Prompts::Yes);
    EXPECT_EQ(start().size(), 1);
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Oregon State Courts"));
    EXPECT_TRUE(Prompts::asked().at(0).text.contains(QLatin1String("completeness of the Oregon Court data")));

    chooseCourtSystem(3);
    typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
    checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Ada")});
    checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
    EXPECT_EQ(start().size(), 1);
    chooseCourtSystem(4);
    typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
    // A bankruptcy name search needs at least one court checked to open a window.
    f.chkBKcourt[0]->setChecked(true);
    EXPECT_EQ(start().size(), 1);
    EXPECT_EQ(Prompts::asked().size(), 1) << askedText();
    EXPECT_FALSE(IdDisclaimerAccepted);
}

// With alerts off, which ready() sets, the Washington and Oregon flags are set without a question.
// Idaho's flag is not set.
TEST_F(StartSearchFlowTest, AlertsOffCountWashingtonAndOregonAsAcceptedButNotIdaho)
{
    washingtonSearch();
    EXPECT_EQ(start().size(), 1);
    EXPECT_TRUE(WaDisclaimerAccepted);
    EXPECT_TRUE(OrDisclaimerAccepted);
    EXPECT_FALSE(IdDisclaimerAccepted);
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// Answering No never calls the login service. Answering Yes calls it once, but LoggedIn is still
// false when it returns, so no window opens.
TEST_F(StartSearchFlowTest, NotLoggedInAsksToLoginAndOpensNoWindow)
{
    washingtonSearch();
    LoggedIn = false;
    int loginShown = 0;
    Program::installWindowHost();
    Program::services().showLoginDialog = [&loginShown] { ++loginShown; };

    Prompts::answerButton(Prompts::No);
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(loginShown, 0);
    Prompts::answerButton(Prompts::Yes);
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(loginShown, 1);
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_EQ(Prompts::asked().at(0).text, LoginText);
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());

    // Logged in by the time the dialog call returns: the search goes on.
    Program::services().showLoginDialog = [] { LoggedIn = true; };
    // This time the service sets LoggedIn, so the same Yes answer lets the search go on to open
    // its window.
    Prompts::answerButton(Prompts::Yes);
    EXPECT_EQ(start().size(), 1);
}

// The disclaimer is answered Yes and the login question No. The order of the two titles shows the
// disclaimer is asked first, and no window opens.
TEST_F(StartSearchFlowTest, DisclaimerIsAskedBeforeTheLogin)
{
    washingtonSearch();
    ShowAlerts = true;
    LoggedIn = false;
    Program::services().showLoginDialog = [] {};
    Prompts::answerButton(Prompts::Yes);
    Prompts::answerButton(Prompts::No);
    EXPECT_TRUE(start().isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Washington State Courts"));
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
}

// With EnableAcctg at 0 and no code required, no dialog is shown. The window gets an empty code
// even though the global still holds "OLD".
TEST_F(StartSearchFlowTest, WithoutAccountingTheWindowsGetNoCodeWhateverClientAcctCodeHolds)
{
    washingtonSearch();
    ClientAcctCode = QStringLiteral("OLD");
    const QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(qobject_cast<frmNameSearchResults *>(windows.first())->ClientMatter, QString());
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// A required code is asked for even with EnableAcctg at 0. A blank answer is trimmed to empty and
// brings the "Required Field is Empty" notice, with no key queued and no window left alive.
TEST_F(StartSearchFlowTest, RequiredCodeLeftEmptyOpensNoWindow)
{
    washingtonSearch();
    AcctCodeRequired = true;
    answerAccounting(QStringLiteral("   "));
    Prompts::answerButton(Prompts::Ok);
    EXPECT_TRUE(start().isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 2) << askedText();
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Vellamor - Required Field is Empty"));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(liveWindows<frmNameSearchResults>(), 0);

    // With a code the required prompt is enough, whatever EnableAcctg says.
    answerAccounting(QStringLiteral("x9"));
    const QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(qobject_cast<frmNameSearchResults *>(windows.first())->ClientMatter, QStringLiteral("X9"));
}

// SMITH, JOHN, Q is already in the recent box, so nothing is recorded. DOE, JANE is not, so it is
// recorded upper-cased as an "Individual Name" entry.
TEST_F(StartSearchFlowTest, RecentEntryRecordedOnlyWhenTheBoxLacksIt)
{
    frmSearchWA &f = washingtonSearch();
    ASSERT_GE(f.cboxLastBizOrCase->findText(QStringLiteral("SMITH, JOHN, Q")), 0);
    EXPECT_EQ(start().size(), 1);
    EXPECT_TRUE(recorded.isEmpty());

    typeName(QStringLiteral("doe"), QStringLiteral("jane"));
    EXPECT_EQ(start().size(), 1);
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).searchType, QStringLiteral("Individual Name"));
    EXPECT_EQ(recorded.at(0).entry, QStringLiteral("DOE, JANE"));
}

TEST_F(StartSearchFlowTest, OregonSearchWithNothingLeftToSendReportsAndLeavesNoWindow)
{
    // The Oregon disclaimer is marked accepted, so with alerts on the first question is the
    // District Court warning.
    frmSearchWA &f = ready(2);
    ShowAlerts = true;
    OrDisclaimerAccepted = true;
    typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
    Controls::setOption(f.optOrCDcourts[1]);
    checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Baker")});
    checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
    Prompts::answerButton(Prompts::Yes); // the District Court warning
    Prompts::answerButton(Prompts::Ok);
    // After every request is skipped, StartSearch reports it in a critical OK-only notice, records
    // no recent entry and leaves no results window alive.
    EXPECT_TRUE(start().isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 2) << askedText();
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("No Valid Search Requests to Submit .."));
    EXPECT_EQ(Prompts::asked().at(1).text,
              QStringLiteral("Search Stopped. Unable to continue with this search.\r\n\r\nAfter Skipping all invalid "
                             "search requests there were ZERO requests left to submit.\r\n\r\nPlease review the "
                             "Search Criteria entered before trying again."));
    EXPECT_EQ(Prompts::asked().at(1).style, Prompts::OkOnly | Prompts::Critical);
    // Gone without its close question, although alerts are on, and never queued.
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(liveWindows<frmNameSearchResults>(), 0);
    EXPECT_EQ(recorded.size(), 0);
}

// An empty county file fails twice: first a load error, then the general request error with
// nothing after "Error Was: ". The log keeps the same text with the blank lines turned into one
// space.
TEST_F(StartSearchFlowTest, WashingtonStatewideWithAnEmptyCountyFileFailsInsteadOfQueuingAnEmptyWindow)
{
    frmSearchWA &f = washingtonSearch();
    Controls::setOption(f.optSearchWhere[2]);
    m_folder.write(QStringLiteral("wactylst.txt"), QByteArray());
    Prompts::answerButton(Prompts::Ok);
    Prompts::answerButton(Prompts::Ok);
    EXPECT_TRUE(start().isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 2) << askedText();
    EXPECT_EQ(Prompts::asked().at(0).text, QStringLiteral("Error Loading WA Counties From File."));
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Vellamor Search Request Error"));
    EXPECT_EQ(Prompts::asked().at(1).text,
              QStringLiteral("An error was encountered while attempting to search Vellamor! Please review the search "
                             "criteria and retry the search.\r\n\r\nError Was: "));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(liveWindows<frmNameSearchResults>(), 0);
    EXPECT_TRUE(m_folder.logLines().contains(QStringLiteral(
        "An error was encountered while attempting to search Vellamor! Please review the search criteria and retry "
        "the search. Error Was: ")));
}

// The recorder throws, which happens after the key was queued. Its message ends the error notice,
// and the key and the window are both gone. With alerts on, the count of 1 shows that no close
// question was asked.
TEST_F(StartSearchFlowTest, FailureAfterTheKeyWasQueuedRemovesTheKeyAndTheWindow)
{
    washingtonSearch();
    ShowAlerts = true;
    WaDisclaimerAccepted = true;
    typeName(QStringLiteral("DOE"), QStringLiteral("JANE"));
    setRecentEntryWriter([](const QString &, const QString &) -> bool { throw std::runtime_error("disk gone"); });
    Prompts::answerButton(Prompts::Ok);
    EXPECT_TRUE(start().isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 1) << askedText();
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor Search Request Error"));
    EXPECT_TRUE(Prompts::asked().at(0).text.endsWith(QLatin1String("Error Was: disk gone")));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(liveWindows<frmNameSearchResults>(), 0);
}

// A Washington case-number window and a district name window both fail the same way. That gives
// two error notices and nothing else, and neither kind of window is left alive.
TEST_F(StartSearchFlowTest, CaseAndDistrictWindowsFailingAfterTheirKeyGoAwayWithoutAQuestion)
{
    frmSearchWA &f = ready(0);
    ShowAlerts = true; // the close question would be asked of a window the user closes
    WaDisclaimerAccepted = true;
    setRecentEntryWriter([](const QString &, const QString &) -> bool { throw std::runtime_error("no space"); });

    Controls::setOption(f.optSearchType[2]);
    f.txtSearchName[0]->setText(QStringLiteral("092020294"));
    checkOnly(f.lboxMultiJurisdiction, {QStringLiteral("King")});
    Prompts::answerButton(Prompts::Ok);
    EXPECT_TRUE(start().isEmpty());

    chooseCourtSystem(1);
    typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
    Controls::setOption(f.optDiscisSearch[1]);
    Controls::setListIndex(f.cboxCountyList, 0);
    Prompts::answerButton(Prompts::Ok);
    EXPECT_TRUE(start().isEmpty());

    ASSERT_EQ(Prompts::asked().size(), 2) << askedText();
    for (const Prompts::Asked &asked : Prompts::asked())
        EXPECT_EQ(asked.title, QStringLiteral("Vellamor Search Request Error"));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(liveWindows<frmCaseDetails>(), 0);
    EXPECT_EQ(liveWindows<frmDiscisNCNameResults>(), 0);
}

// The Washington case window takes the trimmed number, a header built from it, the county and its
// court name. Its code " cm1 " becomes "CM1", and the entry is recorded as a "Case Number".
TEST_F(StartSearchFlowTest, CaseWindowsOfEachCourtGetTheirFields)
{
    frmSearchWA &f = ready(0);
    Controls::setOption(f.optSearchType[2]);
    f.txtSearchName[0]->setText(QStringLiteral("092020294"));
    checkOnly(f.lboxMultiJurisdiction, {QStringLiteral("King")});
    SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("1"));
    answerAccounting(QStringLiteral(" cm1 "));
    QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *wa = qobject_cast<frmCaseDetails *>(windows.first());
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(wa->lblState, QStringLiteral("WA"));
    EXPECT_EQ(wa->txtCaseNumber, f.txtSearchName[0]->text().trimmed());
    EXPECT_EQ(wa->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (") + wa->txtCaseNumber + QLatin1Char(')'));
    EXPECT_EQ(wa->txtCountyName, QStringLiteral("King"));
    EXPECT_EQ(wa->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
    EXPECT_EQ(wa->ClientMatter, QStringLiteral("CM1"));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).searchType, QStringLiteral("Case Number"));
    SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("0"));

    // Bankruptcy case numbers: one case window per court, captioned with the court.
    chooseCourtSystem(4);
    Controls::setOption(f.optSearchType[2]);
    f.txtSearchName[0]->setText(QStringLiteral("0512345"));
    f.chkBKcourt[1]->setChecked(true);
    f.chkBKcourt[3]->setChecked(true);
    // EnableAcctg was set back to 0, so no dialog comes. Checking courts 1 and 3 opens two windows
    // in court order: WAEBK, then IDBK. Each shows 0512345 laid out as 05-12345.
    windows = start();
    ASSERT_EQ(windows.size(), 2) << askedText();
    auto *eastern = qobject_cast<frmCaseDetails *>(windows.at(0));
    ASSERT_NE(eastern, nullptr);
    EXPECT_EQ(eastern->lblState, QStringLiteral("WAEBK"));
    EXPECT_EQ(eastern->chkBK, 1);
    EXPECT_EQ(eastern->windowTitle(), QStringLiteral("05-12345 / Washington Bankruptcy Courts (Eastern)"));
    EXPECT_EQ(eastern->txtCountyName, QStringLiteral("Bankruptcy"));
    EXPECT_EQ(eastern->lblCourtName->text(), QStringLiteral("Washington Bankruptcy Courts (Eastern)"));
    EXPECT_EQ(eastern->txtCaseNumber, QStringLiteral("05-12345"));
    EXPECT_EQ(qobject_cast<frmCaseDetails *>(windows.at(1))->lblState, QStringLiteral("IDBK"));
    // The keys of one press are queued in court order, behind the earlier window.
    EXPECT_EQ(QueueForm().FIFO.count(), 3);
    EXPECT_EQ(QueueForm().FIFO.at(1), eastern->txtMasterKey);
}

// Oregon's second court option marks the window with court type "D". The number is upper-cased and
// the court name left empty. Idaho keeps its number exactly as typed.
TEST_F(StartSearchFlowTest, OregonAndIdahoCaseWindowsGetTheirCourtFields)
{
    frmSearchWA &f = ready(2);
    Controls::setOption(f.optSearchType[2]);
    Controls::setOption(f.optOrCDcourts[1]);
    f.txtSearchName[0]->setText(QStringLiteral("cv08060677"));
    checkOnly(f.lboxMultiJurisdiction, {QStringLiteral("Lane")});
    Prompts::answerButton(Prompts::Ok); // not a Superior Court number: go on
    QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *oregon = qobject_cast<frmCaseDetails *>(windows.first());
    ASSERT_NE(oregon, nullptr);
    EXPECT_EQ(oregon->lblState, QStringLiteral("OR"));
    EXPECT_EQ(oregon->lblOrCourtType, QStringLiteral("D"));
    EXPECT_EQ(oregon->txtCaseNumber, QStringLiteral("CV08060677"));
    EXPECT_EQ(oregon->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (CV08060677)"));
    EXPECT_EQ(oregon->txtCountyName, QStringLiteral("Lane"));
    EXPECT_EQ(oregon->lblCourtName->text(), QString()); // the window names its Oregon court itself

    chooseCourtSystem(3);
    Controls::setOption(f.optSearchType[2]);
    f.txtSearchName[0]->setText(QStringLiteral("CR-1998-0002546-IN"));
    checkOnly(f.lboxMultiJurisdiction, {QStringLiteral("Canyon")});
    windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *idaho = qobject_cast<frmCaseDetails *>(windows.first());
    ASSERT_NE(idaho, nullptr);
    EXPECT_EQ(idaho->lblState, QStringLiteral("ID"));
    EXPECT_EQ(idaho->txtCountyName, QStringLiteral("Canyon"));
    EXPECT_EQ(idaho->lblCourtName->text(), QStringLiteral("Canyon County, Idaho District Courts"));
    EXPECT_EQ(idaho->txtCaseNumber, f.txtSearchName[0]->text());
    // One key from each press: the Oregon window's key is still queued when the Idaho window's is
    // added.
    EXPECT_EQ(QueueForm().FIFO.count(), 2);
}

// A statewide Washington search queues one line per county, all 39 of them, from Adams to Yakima.
// Each line carries the same name parts and case type, but only its own county.
TEST_F(StartSearchFlowTest, WashingtonStatewideLiveSendsOneLinePerLineOfTheCountyFile)
{
    frmSearchWA &f = washingtonSearch();
    Controls::setOption(f.optSearchWhere[2]);
    const QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *results = qobject_cast<frmNameSearchResults *>(windows.first());
    ASSERT_EQ(results->lboxQueue.size(), 39);
    EXPECT_EQ(results->lboxQueue.first(), QStringLiteral("WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦Adams,¦Civil,¦¦¦"));
    EXPECT_EQ(results->lboxQueue.last(), QStringLiteral("WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦Yakima,¦Civil,¦¦¦"));
    EXPECT_EQ(results->txtCountyList->text(), QStringLiteral("Statewide (All Counties) - Washington Superior Courts"));
}

// A tax ID search on court 2 opens one bankruptcy results window for ORBK, labelled "Tax ID#:".
// Its first queue line starts with BKRPT~SEARCHTID~. The entry is recorded as a "Business Name",
// and BankruptcySearchMode is false again afterwards.
TEST_F(StartSearchFlowTest, BankruptcyNumberKindsLabelTheirWindows)
{
    frmSearchWA &f = ready(4);
    Controls::setOption(f.optSearchType[3]);
    f.txtSearchName[0]->setText(QStringLiteral("91-1234567"));
    f.chkBKcourt[2]->setChecked(true);
    QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *tax = qobject_cast<frmNameSearchResults *>(windows.first());
    ASSERT_NE(tax, nullptr);
    EXPECT_EQ(tax->chkBK, 1);
    EXPECT_EQ(tax->kind(), ResultKind::Bankruptcy);
    EXPECT_EQ(tax->lblName->text(), QStringLiteral("Tax ID#:"));
    EXPECT_EQ(tax->lblState, QStringLiteral("ORBK"));
    EXPECT_EQ(tax->txtCountyList->text(), QStringLiteral("Oregon Bankruptcy"));
    EXPECT_EQ(tax->lblCaseTypeVals->text(), QStringLiteral("Bankruptcy"));
    EXPECT_EQ(tax->lblNameVal->text(), f.txtSearchName[0]->text());
    EXPECT_TRUE(tax->lboxQueue.value(0).startsWith(QLatin1String("BKRPT~SEARCHTID~")));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).searchType, QStringLiteral("Business Name"));
    EXPECT_FALSE(BankruptcySearchMode);

    // A social security number is searched but never kept among the recent entries.
    Controls::setOption(f.optSearchType[4]);
    f.txtSearchName[0]->setText(QStringLiteral("123-45-6789"));
    windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *ssn = qobject_cast<frmNameSearchResults *>(windows.first());
    EXPECT_EQ(ssn->lblName->text(), QStringLiteral("SSN#"));
    // The single queue line holds the number, OR, *ALL, then the years from 1980, the bankruptcy
    // frame's default start, to the current year.
    EXPECT_EQ(ssn->lboxQueue,
              QStringList{QStringLiteral("BKRPT~SEARCHSSN~123-45-6789~OR~*ALL~1980~") + thisYear() + QLatin1Char('~')});
    EXPECT_EQ(recorded.size(), 1);
}

// County entry 1 opens a non-civil name window whose own flag marks the defendants-and-addresses
// search, while the global DefendantAddressSearch stays false. The window shows the middle
// initial, but the recorded entry leaves it out.
TEST_F(StartSearchFlowTest, DistrictWindowsGetTheirFieldsAndTheDefendantsFlag)
{
    frmSearchWA &f = ready(1);
    typeName(QStringLiteral("smith"), QStringLiteral("john"), QStringLiteral("q"));
    Controls::setOption(f.optDiscisSearch[1]);
    Controls::setListIndex(f.cboxCountyList, 1);
    QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *nc = qobject_cast<frmDiscisNCNameResults *>(windows.first());
    ASSERT_NE(nc, nullptr);
    EXPECT_TRUE(nc->defendantAddressSearch());
    EXPECT_FALSE(DefendantAddressSearch);
    EXPECT_EQ(nc->lblNameVal->text(), QStringLiteral("SMITH, JOHN Q"));
    EXPECT_EQ(nc->windowTitle(), QStringLiteral("Name Search Results - SMITH, JOHN Q"));
    EXPECT_EQ(nc->lblCourtCounty->text(), QStringLiteral("Statewide - All Counties - Defendants and Addresses"));
    EXPECT_EQ(nc->lblCaseTypeVals->text(), QStringLiteral("Non-Civil    IN"));
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).entry, QStringLiteral("SMITH, JOHN")); // no middle name

    // A non-civil case number of a chosen court.
    Controls::setOption(f.optSearchType[2]);
    Controls::setOption(f.optDiscisSearch[1]);
    f.cboxCountyList->setCurrentText(QStringLiteral("King"));
    f.txtSearchName[0]->setText(QStringLiteral("c00012345"));
    const QList<QListWidgetItem *> seattle =
        f.lboxDiscisCourtNames->findItems(QStringLiteral("(M17)"), Qt::MatchEndsWith);
    ASSERT_EQ(seattle.size(), 1);
    const int row = f.lboxDiscisCourtNames->row(seattle.first());
    ASSERT_GE(row, 0);
    Controls::setChecked(f.lboxDiscisCourtNames, row, true);
    // The list's current entry is another court: the window names the ticked one.
    f.lboxDiscisCourtNames->selectionModel()->setCurrentIndex(
        f.lboxDiscisCourtNames->model()->index(row == 0 ? 1 : 0, 0), QItemSelectionModel::NoUpdate);
    windows = start();
    ASSERT_EQ(windows.size(), 1) << askedText();
    auto *caseWindow = qobject_cast<frmNCCaseDetails *>(windows.first());
    ASSERT_NE(caseWindow, nullptr);
    // The court name is built as the county, " Cty. - " and the checked court's text. The case
    // number is upper-cased, and the court code M17 is taken from the court's text.
    EXPECT_EQ(caseWindow->lblCourtName->text(), f.cboxCountyList->currentText().trimmed() + QStringLiteral(" Cty. - ") +
                                                    seattle.first()->text().trimmed());
    EXPECT_EQ(caseWindow->txtCourtCode, QStringLiteral("M17"));
    EXPECT_EQ(caseWindow->txtCaseType, QStringLiteral("IN"));
    EXPECT_EQ(caseWindow->lblCaseType->text(), QStringLiteral("NON-CIVIL"));
    EXPECT_EQ(caseWindow->txtCaseNumber, QStringLiteral("C00012345"));
    EXPECT_EQ(caseWindow->windowTitle(), QStringLiteral("C00012345 - Case Details"));
    EXPECT_EQ(QueueForm().FIFO.count(), 2);
}

// A district window still waiting has its key in the FIFO. With alerts on, closing it from the
// control menu asks "Close Search Form ..". After a Yes, requestClose returns true and the key is
// removed.
TEST_F(StartSearchFlowTest, DistrictWindowClosedWhileWaitingReleasesItsKey)
{
    frmSearchWA &f = ready(1);
    typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
    Controls::setOption(f.optDiscisSearch[1]);
    Controls::setListIndex(f.cboxCountyList, 0);
    const QList<QWidget *> windows = start();
    ASSERT_EQ(windows.size(), 1);
    auto *w = qobject_cast<DistrictWindow *>(windows.first());
    ASSERT_TRUE(QueueForm().FIFO.contains(w->txtMasterKey));
    ShowAlerts = true;
    Prompts::answerButton(Prompts::Yes);
    EXPECT_TRUE(w->requestClose(DistrictWindow::FormControlMenu));
    EXPECT_EQ(Prompts::asked().value(0).title, QStringLiteral("Close Search Form .."));
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
}

// With batch entry checked, StartSearch opens nothing and asks nothing. The number keeps its
// blanks and lower case because no trimming or upper-casing is done.
TEST_F(StartSearchFlowTest, BatchEntryOnlyMovesTheFocus)
{
    frmSearchWA &f = ready(0);
    Controls::setOption(f.optSearchType[2]);
    Controls::setCheck(f.chkBulkSearch, 1);
    f.txtSearchName[0]->setText(QStringLiteral(" lower "));
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral(" lower "));
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
}

} // namespace
