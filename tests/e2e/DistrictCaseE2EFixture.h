/*
 * Builds on the results fixture, adding the made-up district case records to the same server
 * script and resetting the globals the case windows read, so every tab starts out fetched during
 * the run. openCase fills a window the way a case-number search leaves it, queues its key in the
 * QueueForm FIFO and starts its Timer1 so the run begins on the window's turn. runCase then pumps
 * events until done() sees the loop, both timers, the queue entry and the print button all
 * settled. line and tagged rebuild the exact request frames the windows should send, for
 * comparison with frames(). answerCasesWith and delayedCaseReply swap in other replies for the
 * case requests. caseWindows tracks each opened window so TearDown removes whatever a test left
 * alive.
 */
#pragma once

// The set-up of the district case windows' end-to-end tests: the results fixture's server and
// session, the made-up district case details on the server, the tab options in options.ini, and
// case windows opened as the search form opens them.

#include "ResultsE2EFixture.h"

#include "casedetails/dlgPrintMgr.h"
#include "casedetails/frmOnDemand.h"
#include "support/RetryPromptAnswer.h"
#include "core/Options.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmNCCaseDetails.h"
#include "support/QtPrinters.h"
#include "testserver/DistrictCaseRecords.h"

#include "casedetails/CaseGrid.h"
#include <QCheckBox>
#include <QStackedWidget>
#include <QTabBar>

namespace district_e2e {

using results_e2e::Sep;

class DistrictCaseE2ETest : public results_e2e::ResultsE2ETest
{
protected:
    // The base SetUp runs first because it creates the server whose script receives the case
    // records.
    void SetUp() override
    {
        results_e2e::ResultsE2ETest::SetUp();
        (*server)->script().add(DistrictCaseRecords::rules());
        WaDisclaimerAccepted = true;
        // Twelve is the progress-line limit most tests run with; the progress test lowers it to 3.
        MaxSearchingMsgs = 12;
        // IsShowing is static, so a value left over from an earlier test is reset here before the
        // next one opens windows.
        frmOnDemand::IsShowing = false;
        // Both sections are set to "1" for all three tabs, so a test that does not call setTabs
        // sends the summary and all three tab requests.
        setTabs(QStringLiteral("CivilCaseTabs"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        setTabs(QStringLiteral("NonCivilCaseTabs"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    }

    void TearDown() override
    {
        // The pointers are QPointers, so a window a test already deleted reads as null here and is
        // not deleted a second time.
        for (auto &w : caseWindows) {
            if (w)
                delete w.data();
        }
        caseWindows.clear();
        results_e2e::ResultsE2ETest::TearDown();
    }

    // The fourth tab's key is "Judgments" for a section whose name starts with "Civil" and
    // "Violations" for any other section.
    static void setTabs(const QString &section, const QString &names, const QString &docket, const QString &fourth)
    {
        SaveOption(section, QStringLiteral("Names"), names);
        SaveOption(section, QStringLiteral("Docket"), docket);
        SaveOption(section,
                   section.startsWith(QLatin1String("Civil")) ? QStringLiteral("Judgments")
                                                              : QStringLiteral("Violations"),
                   fourth);
    }

    // A case window as the case-number search leaves it: filled, its key queued.
    template <class Window>
    Window *openCase(const QString &caseNo, const QString &matter = QString(),
                     const QString &court = QStringLiteral("K1C"))
    {
        // The raw number goes into txtCaseNumber, while the label shows it trimmed and the title
        // shows it trimmed and upper-cased. For example, " c00012345 " gives the title "C00012345
        // - Case Details". The key joins the FIFO so the window waits its turn. Timer1 at 10 ms
        // drives the run, while TmrSearchOnDemand only gets its interval and is left stopped.
        auto *w = new Window;
        // Any window type other than frmCivilCaseDetails gets the non-civil labels and case type
        // "IN".
        const bool civil = std::is_same_v<Window, frmCivilCaseDetails>;
        w->setWindowTitle(caseNo.trimmed().toUpper() + QStringLiteral(" - Case Details"));
        w->lblCaseType->setText(civil ? QStringLiteral("CIVIL  CV") : QStringLiteral("NON-CIVIL"));
        w->lblCourtName->setText(QStringLiteral("King Cty. - Seattle Municipal Court (K1C)"));
        w->txtCaseNumber = caseNo;
        w->lblCaseNo->setText(caseNo.trimmed());
        w->txtCourtCode = court;
        w->txtCaseType = civil ? QStringLiteral("CV") : QStringLiteral("IN");
        w->ClientMatter = matter;
        w->txtMasterKey = MakeRequestKey();
        QueueForm().FIFO.append(w->txtMasterKey);
        w->Timer1.setInterval(10);
        w->Timer1.start();
        w->TmrSearchOnDemand.setInterval(10);
        w->resize(800, 640);
        // The window is recorded so TearDown can delete it if the test does not.
        caseWindows.push_back(QPointer<DistrictCaseWindow>(w));
        return w;
    }

    static bool done(const DistrictCaseWindow *w)
    {
        // Every condition must hold at once: no run loop, neither timer active, the key gone from
        // the turn queue, and the print button enabled again, which the windows use as the final
        // sign that a run ended.
        return !w->loopRunning() && !w->TmrSearchOnDemand.isActive() && !w->Timer1.isActive() &&
               !RequestTurn::isQueued(w->txtMasterKey) && w->cmdPrintDetails->isEnabled();
    }

    bool runCase(DistrictCaseWindow *w, int limitMs = 8000)
    {
        // Returns false if the window is still busy after limitMs; tests with slow replies pass a
        // larger limit.
        return Waits::waitUntil([w] { return done(w); }, limitMs);
    }

    static QString line(const QString &caseNo, const QString &type, const QString &court, const QString &cls,
                        const QString &code)
    {
        // The fields are "WADISCIS", three empty fields, case number, type, court, class, code and
        // one empty field, each followed by Sep. This is the same layout as the demo records'
        // case-summary requests.
        return QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep + caseNo + Sep + type + Sep + court + Sep + cls +
               Sep + code + Sep + Sep;
    }

    static QString tagged(const QString &request, const QString &code)
    {
        // The trailing Sep is cut off and "^^CAC:code^^" takes the place of the last empty field
        // before a Sep closes the line. For example, tagged(request, "ABC") ends in "CIVI", Sep,
        // "^^CAC:ABC^^", Sep.
        return request.left(request.size() - 1) + QStringLiteral("^^CAC:") + code + QStringLiteral("^^") + Sep;
    }

    // These are the frames the server received since its last clearReceived, in arrival order.
    QStringList frames() const { return (*server)->receivedFrames(); }

    // From now on the district case requests are answered with reply (uses times; -1: every
    // time) instead of the plain made-up records.
    void answerCasesWith(const Reply &reply, int uses = -1)
    {
        ScriptRule rule;
        // The rule matches every district case request by its first field alone, whatever the case
        // number.
        rule.prefix = QStringLiteral("WADISCIS") + Sep;
        rule.reply = reply;
        rule.uses = uses;
        (*server)->script().add(rule);
    }

    // The made-up records, each reply sent after delayMs.
    static Reply delayedCaseReply(int delayMs)
    {
        Reply slow;
        // The replies are the same made-up records, only later. The extra delay keeps a run going
        // long enough for a when() callback to act in the middle of it.
        slow.handler = DistrictCaseRecords::reply;
        slow.delayMs = delayMs;
        return slow;
    }

    // QPointers, so a window that deletes itself or is deleted by a test clears its entry.
    std::vector<QPointer<DistrictCaseWindow>> caseWindows;
};

} // namespace district_e2e
