/*
 * Builds the district results tests on the name-results fixture. SetUp adds the district record
 * rules to the test server's script, and openDistrict loads a new results window with request
 * lines and labels, queues its key in the queue form's FIFO and starts its timer so it begins
 * working. Tests wait with runToEnd until done holds, and use expectTurnGivenBack to check that
 * the window let go of its turn. TearDown deletes the windows the helpers opened, plus any case
 * windows found among the top-level widgets, before the base tear-down runs.
 */
#pragma once

// The set-up of the district and municipal results windows' end-to-end tests: the name results
// set-up (test server, connection, logged-in session) with the made-up district records, and
// district windows opened as the search form opens them.

#include "ResultsE2EFixture.h"

#include "district/frmDiscisNCNameResults.h"
#include "district/frmDiscisNameResults.h"
#include "testserver/DistrictRecords.h"

#include <QApplication>
#include <QPointer>

namespace district_e2e {

using namespace results_e2e;

inline QString discisLine(const QString &last, const QString &court, bool civil,
                          const QString &list = QStringLiteral("CNCI"))
{
    // Fields are joined with Sep: service, SEARCH, last name, fixed first name JOHN and middle Q,
    // court, CV for civil or IN otherwise, list code, and an empty last field, so the line ends
    // with Sep.
    return QStringList{QStringLiteral("WADISCIS"),
                       QStringLiteral("SEARCH"),
                       last,
                       QStringLiteral("JOHN"),
                       QStringLiteral("Q"),
                       court,
                       civil ? QStringLiteral("CV") : QStringLiteral("IN"),
                       list,
                       QString()}
        .join(Sep);
}

inline QString tagged(QString line, const QString &code)
{
    // The tag goes before the last character, which for a discisLine line is its trailing
    // separator; code "X" inserts "^^CAC:X^^".
    line.insert(line.size() - 1, QStringLiteral("^^CAC:") + code + QStringLiteral("^^"));
    return line;
}

class DistrictE2ETest : public ResultsE2ETest
{
protected:
    void SetUp() override
    {
        ResultsE2ETest::SetUp();
        (*server)->script().add(DistrictRecords::rules());
        // DefendantAddressSearch starts off in every test; openDistrict sets it for each window.
        DefendantAddressSearch = false;
    }

    void TearDown() override
    {
        // QPointer is null for windows already destroyed, and deleting null does nothing, so
        // windows that closed themselves are skipped.
        for (const QPointer<QWidget> &w : district)
            delete w.data();
        district.clear();
        // Case windows opened from rows.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Case windows opened from rows are not kept in district, so they are found by class
            // name among the top-level widgets.
            if (w->inherits("DistrictWindow") || w->inherits("frmCaseDetails"))
                delete w;
        }
        ResultsE2ETest::TearDown();
    }

    template <class Window>
    Window *openDistrict(const QStringList &lines, const QString &clientMatter = QString(), bool addresses = false)
    {
        DefendantAddressSearch = addresses;
        auto *w = new Window;
        w->lboxQueue = lines;
        w->ClientMatter = clientMatter;
        w->lblNameVal->setText(QStringLiteral("SMITH, JOHN Q"));
        w->lblCourtCounty->setText(QStringLiteral("Snohomish"));
        w->txtCountyList->setText(QStringLiteral("Everett Municipal Court (M17)"));
        w->setWindowTitle(QStringLiteral("Name Search Results - SMITH, JOHN Q"));
        // A fresh key is appended to the FIFO so the window's turn comes in queue order, while
        // Timer1 at 10 ms drives its loop.
        w->txtMasterKey = MakeRequestKey();
        QueueForm().FIFO.append(w->txtMasterKey);
        w->Timer1.setInterval(10);
        w->Timer1.start();
        district.push_back(w);
        return w;
    }

    // The civil or the non-civil name list, loaded with lines.
    DistrictResultsWindow *openNameList(bool civil, const QStringList &lines)
    {
        if (civil)
            return openDistrict<frmDiscisNameResults>(lines);
        return openDistrict<frmDiscisNCNameResults>(lines);
    }

    static bool done(const DistrictResultsWindow *w)
    {
        // All three must hold: the window's loop has stopped, the third search-results button is
        // enabled, and no search is in progress anywhere.
        return !w->loopRunning() && w->cmdSearchResults[2]->isEnabled() && !SearchInProgress;
    }

    bool runToEnd(DistrictResultsWindow *w, int limitMs = 8000)
    {
        return Waits::waitUntil([w] { return done(w); }, limitMs);
    }

    void expectTurnGivenBack(const DistrictResultsWindow *w)
    {
        EXPECT_FALSE(RequestTurn::isQueued(w->txtMasterKey));
        EXPECT_FALSE(SearchInProgress);
        EXPECT_FALSE(w->IsSearching);
        EXPECT_FALSE(w->tmrBlink.isActive());
        EXPECT_FALSE(w->cmdStopSearching->isEnabled());
    }

    // Whether a window that asked to close is gone once its deferred deletion has run.
    static bool gone(const QPointer<QWidget> &window)
    {
        return Waits::waitUntil(
            [&window] {
                // Each poll flushes posted deferred deletions, so a window that called deleteLater
                // is destroyed and its QPointer turns null within the 3 s limit.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return window.isNull();
            },
            3000);
    }

    std::vector<QPointer<QWidget>> district;
};

} // namespace district_e2e
