// The options dialog against the running program: a search time-out saved with OK is the wait
// of the next search.

#include "e2e/ResultsE2EFixture.h"

#include "platform/Controls.h"
#include "prefs/frmOpts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

using namespace results_e2e;

namespace {

class OptionsE2ETest : public ResultsE2ETest
{
protected:
    // Opens the options dialog, picks the search time-out in minutes and presses OK.
    void saveSearchTimeout(int minutes)
    {
        QPointer<frmOpts> dialog = frmOpts::showDialog();
        ASSERT_FALSE(dialog.isNull());
        Controls::setListIndex(dialog->cboxSearchTimeout,
                               dialog->cboxSearchTimeout->findText(QString::number(minutes)));
        dialog->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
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
    folder.write(QStringLiteral("options.ini"),
                 "[Communications]\r\nVMServerIP1=127.0.0.1\r\n[Searching]\r\nSearchTimeout=1\r\n");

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
