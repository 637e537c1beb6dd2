// The client accounting code of a search, against the test server: Start Search asks for it when
// the option [Accounting] EnableAcctg is "1" or the server demands a code; the batch case-number
// search asks only when the option says so. The request lines the server receives carry the code
// exactly when it was asked.

#include "search/StartSearchFixture.h"

#include "net/Connection.h"
#include "platform/Waits.h"
#include "search/BatchSearch.h"
#include "support/LoopbackServer.h"

#include <QDialog>

#include <memory>

using namespace SearchFormTesting;

namespace {

struct AccountingCase
{
    const char *name;
    bool option; // [Accounting] EnableAcctg "1"
    bool demand; // the server answered the accounting question with TRUE~
    bool batch;  // the batch's retrieve button, else Start Search
    bool prompt; // the accounting prompt is shown
};

std::ostream &operator<<(std::ostream &os, const AccountingCase &c)
{
    return os << c.name;
}

const AccountingCase Cases[] = {
    {"StartSearchNeither", false, false, false, false}, {"StartSearchServerDemand", false, true, false, true},
    {"StartSearchOption", true, false, false, true},    {"StartSearchOptionAndDemand", true, true, false, true},
    {"BatchNeither", false, false, true, false},        {"BatchServerDemandAlone", false, true, true, false},
    {"BatchOption", true, false, true, true},           {"BatchOptionAndDemand", true, true, true, true},
};

class SearchAccountingTest : public StartSearchTest, public ::testing::WithParamInterface<AccountingCase>
{
protected:
    void TearDown() override
    {
        StartSearchTest::TearDown();
        CloseConnection();
        server.reset();
        ClearReceiveBuffer();
    }

    // The form's search (a Washington person search, or a batch of one Washington number) with
    // the test server connected.
    frmSearchWA &prepare(const AccountingCase &c)
    {
        frmSearchWA &f = ready(0);
        if (c.batch) {
            Controls::setOption(f.optSearchType[2]);
            Controls::setCheck(f.chkBulkSearch, 1);
            f.Text1[0]->setText(QStringLiteral("092020294"));
            f.cbCty1[0]->setCurrentIndex(f.cbCty1[0]->findText(QStringLiteral("King")));
        } else {
            typeName(QStringLiteral("SMITH"), QStringLiteral("JOHN"));
            checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King")});
            checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
        }
        server = std::make_unique<LoopbackServer>(m_folder, true);
        EXPECT_TRUE(server->started());
        EXPECT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        return f;
    }

    // Presses the button; the windows it opens take their turns at once.
    QList<QWidget *> press(frmSearchWA &f, bool batch)
    {
        QList<QWidget *> windows;
        if (batch) {
            f.cmdBatchSearch_Click(4);
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<frmCaseDetails *>(w) != nullptr)
                    windows << w;
            }
        } else {
            windows = start();
        }
        for (QWidget *w : windows) {
            keep(w);
            if (auto *results = qobject_cast<frmNameSearchResults *>(w))
                results->Timer1.setInterval(10);
            if (auto *details = qobject_cast<frmCaseDetails *>(w))
                details->Timer1.setInterval(10);
        }
        return windows;
    }

    std::unique_ptr<LoopbackServer> server;
};

TEST_P(SearchAccountingTest, PromptAndTagFollowTheRuleOfEachSearch)
{
    const AccountingCase &c = GetParam();
    frmSearchWA &f = prepare(c);
    SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"),
               c.option ? QStringLiteral("1") : QStringLiteral("0"));
    AcctCodeRequired = c.demand;
    ClientAcctCode = QStringLiteral("EARLIER"); // a code left by an earlier search
    if (c.prompt) {
        Prompts::answerDialog([](QDialog *) {
            ClientAcctCode = QStringLiteral(" abc ");
            return int(QDialog::Accepted);
        });
    }

    const QList<QWidget *> windows = press(f, c.batch);
    ASSERT_EQ(windows.size(), 1) << askedText();
    ASSERT_EQ(Prompts::asked().size(), c.prompt ? 1 : 0) << askedText();
    if (c.prompt)
        EXPECT_EQ(Prompts::asked().first().kind, QStringLiteral("dialog"));
    if (c.batch)
        EXPECT_EQ(ClientAcctCode, c.prompt ? QStringLiteral(" abc ") : QString()); // emptied first

    ASSERT_TRUE(Waits::waitUntil([] { return QueueForm().FIFO.isEmpty() && !SearchInProgress; }, 10000));
    const QStringList frames = (*server)->receivedFrames();
    ASSERT_FALSE(frames.isEmpty());
    // The search line (Start Search) or the case's summary (batch) goes first.
    const QString tag = QStringLiteral("^^CAC:ABC^^");
    EXPECT_EQ(frames.first().contains(tag), c.prompt) << frames.first().toStdString();
    const QString sep = QStringLiteral("\u00a6");
    const QString first = c.batch ? QStringLiteral("WASUP") + sep + QStringLiteral("SUMMARY") + sep
                                  : QStringLiteral("WASUP") + sep + QStringLiteral("SEARCH") + sep;
    EXPECT_TRUE(frames.first().startsWith(first)) << frames.first().toStdString();
    for (const QString &frame : frames)
        EXPECT_FALSE(frame.contains(QLatin1String("EARLIER"))) << frame.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rules, SearchAccountingTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<AccountingCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
