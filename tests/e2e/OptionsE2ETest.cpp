// The options dialog against the running program: a search time-out saved with OK is the wait
// of the next search, and the district case tabs saved with OK make the next case window's tab
// strip and requests.

#include "e2e/DistrictCaseE2EFixture.h"

#include "platform/Controls.h"
#include "prefs/frmOpts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

using namespace results_e2e;

namespace {

// Opens the options dialog as the Options command does, lets change() set its controls and
// presses OK.
void changeOptions(const std::function<void(frmOpts &)> &change)
{
    SaveOption(QStringLiteral("Communications"), QStringLiteral("VMServerIP1"), QStringLiteral("127.0.0.1"));
    QPointer<frmOpts> dialog = frmOpts::showDialog();
    ASSERT_FALSE(dialog.isNull());
    change(*dialog);
    dialog->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

class OptionsE2ETest : public ResultsE2ETest
{
protected:
    void saveSearchTimeout(int minutes)
    {
        changeOptions([minutes](frmOpts &d) {
            Controls::setListIndex(d.cboxSearchTimeout, d.cboxSearchTimeout->findText(QString::number(minutes)));
        });
    }
};

class OptionsDistrictE2ETest : public district_e2e::DistrictCaseE2ETest
{
};

} // namespace

TEST_F(OptionsE2ETest, TheSavedSearchTimeOutIsTheWaitOfTheNextSearch)
{
    // One minute waits 1.2 s, three minutes 3.6 s; the server answers LATE after 2.4 s.
    SetConnectionTimeScale(0.02);
    ScriptRule late;
    late.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("LATE") + Sep;
    late.reply.handler = [](const QString &request) { return NameSearchRecords::reply(request); };
    late.reply.delayMs = 2400;
    (*server)->script().add(late);
    folder.write(QStringLiteral("options.ini"), "[Searching]\r\nSearchTimeout=1\r\n");

    saveSearchTimeout(3);
    EXPECT_EQ(SearchTimeoutMins, 3);
    frmNameSearchResults *patient = open({waLine(QStringLiteral("LATE"), QStringLiteral("King"))});
    ASSERT_TRUE(runToEnd(patient, 10000));
    EXPECT_EQ(patient->lblSearchStatus->text(),
              QStringLiteral("Search Completed Successfully. Double-Click on any Case to Retrieve Details."));
    EXPECT_GT(patient->rowCount(), 0);

    saveSearchTimeout(1);
    EXPECT_EQ(SearchTimeoutMins, 1);
    frmNameSearchResults *hasty = open({waLine(QStringLiteral("LATE"), QStringLiteral("Pierce"))});
    ASSERT_TRUE(runToEnd(hasty, 10000));
    EXPECT_EQ(hasty->lblStatus->text(), QStringLiteral("Search Stopped - Court Connection Lost!"));
    EXPECT_EQ(hasty->rowCount(), 0);
    EXPECT_TRUE(folder.logLines().contains(
        QStringLiteral("Search Error! Reason: Timed Out Waiting For Response from Server.")));
}

TEST_F(OptionsDistrictE2ETest, TheSavedDistrictTabsMakeTheNextCaseWindowsStripAndRequests)
{
    // Every tab is on; the user keeps civil Names and Judgments and non-civil Docket only.
    changeOptions([](frmOpts &d) {
        EXPECT_TRUE(d.chkSearchCaseTabs[7]->isChecked());
        EXPECT_TRUE(d.chkSearchCaseTabs[12]->isChecked());
        Controls::setCheck(d.chkSearchCaseTabs[8], 0);
        Controls::setCheck(d.chkSearchCaseTabs[10], 0);
        Controls::setCheck(d.chkSearchCaseTabs[12], 0);
    });

    const QString caseNo = QStringLiteral("C00012345");
    DistrictCaseWindow *civil = openCase<frmCivilCaseDetails>(caseNo);
    ASSERT_TRUE(runCase(civil));
    EXPECT_EQ(civil->tabNames(), QStringList({"SUMMARY", "NAMES", "JUDGMENTS"}));
    const QString cv = QStringLiteral("CV");
    const QString court = QStringLiteral("K1C");
    EXPECT_EQ(frames(), QStringList({line(caseNo, cv, court, cv, QStringLiteral("CIVI")),
                                     line(caseNo, cv, court, cv, QStringLiteral("CVPAR")),
                                     line(caseNo, cv, court, cv, QStringLiteral("CVJI"))}));

    (*server)->clearReceived();
    DistrictCaseWindow *nonCivil = openCase<frmNCCaseDetails>(caseNo);
    ASSERT_TRUE(runCase(nonCivil));
    EXPECT_EQ(nonCivil->tabNames(), QStringList({"SUMMARY", "DOCKET"}));
    const QString in = QStringLiteral("IN");
    EXPECT_EQ(frames(), QStringList({line(caseNo, in, court, in, QStringLiteral("NCNCC")),
                                     line(caseNo, in, court, in, QStringLiteral("NCCDK"))}));
}
