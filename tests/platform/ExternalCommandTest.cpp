/*
 * Checks ExternalCommand::launch against real processes. The fixture routes every failure report
 * into a list, and each case says whether launch reports a start and which reason, if any, one
 * report must contain. Failures of programs that did start arrive later, so the test waits on the
 * event loop before counting.
 */
#include "platform/ExternalCommand.h"
#include "platform/Waits.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Collects what the failure reporter is told.
class ReportedFailures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Joins what was being opened and why it failed with " | ", which the assertions split on
        // by prefix.
        ExternalCommand::setFailureReporter([this](const QString &what, const QString &why, QWidget *) {
            failures << what + QStringLiteral(" | ") + why;
        });
    }
    // The reporter's lambda captures this fixture, so it is cleared before the fixture goes away.
    void TearDown() override { ExternalCommand::setFailureReporter({}); }

    QStringList failures;
};

} // namespace

TEST_F(ReportedFailures, AnOpenerThatIsMissingOrEndsWithAnErrorIsReportedOnceAndOneThatSucceedsIsNot)
{
    struct Case
    {
        QString program;
        QStringList arguments;
        bool started;
        const char *reason; // empty: no failure
    };
    // A missing program makes launch return false; exit code 3 is reported as nothing to open it
    // with, and any other nonzero code by its number.
    const Case cases[] = {
        {QStringLiteral("/nonexistent/vellamor-opener"), {}, false, "is not installed or could not be started"},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, true, "No program to open it with"},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")}, true, "ended with error code 4"},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        failures.clear();
        EXPECT_EQ(ExternalCommand::launch({c.program, c.arguments, QStringLiteral("the web page https://x.example")}),
                  c.started);
        if (QByteArray(c.reason).isEmpty()) {
            // No report is expected; events are pumped for a while so a late one would still be
            // caught.
            Waits::pumpFor(300);
            EXPECT_TRUE(failures.isEmpty());
            continue;
        }
        ASSERT_TRUE(Waits::waitUntil([this] { return !failures.isEmpty(); }, 5000));
        // Pumping a little more after the first report would catch a second one.
        Waits::pumpFor(20);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.at(0).startsWith(QStringLiteral("the web page https://x.example | ")));
        EXPECT_TRUE(failures.at(0).contains(QLatin1String(c.reason))) << failures.at(0).toStdString();
    }
}

TEST_F(ReportedFailures, ARecorderThatRefusesIsReportedAsAFailure)
{
    // A recorder that returns false makes launch fail, and the report is already there without
    // pumping events.
    ExternalCommand::setRecorder([](const ExternalCommand &) { return false; });
    EXPECT_FALSE(ExternalCommand::launch(
        {QStringLiteral("xdg-open"), {QStringLiteral("/r/a.pdf")}, QStringLiteral("the document /r/a.pdf")}));
    ExternalCommand::setRecorder({});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).startsWith(QStringLiteral("the document /r/a.pdf | ")));
}
