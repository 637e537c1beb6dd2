/*
 * Base of the district and municipal windows. It builds a body layout above a status line and
 * polls the request FIFO with Timer1 until the window's key gets its turn. It then runs
 * ProcessSearchReqeusts as the turn, through runTurn, and sends every close through
 * WindowCloseRules. A close asked while the loop runs is kept in m_closeAfterLoop and carried out
 * when the loop ends.
 */
#include "district/DistrictWindow.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/WindowGrowth.h"
#include "windowing/RequestTurn.h"
#include "windowing/StatusSignals.h"
#include "windowing/WindowCloseRules.h"
#include "windowing/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

DistrictWindow::DistrictWindow(const QString &title, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(title);
    auto *main = new QVBoxLayout(this);
    m_body = new QVBoxLayout;
    // The window's own controls take every pixel the window grows by; the status line stays
    // right under them.
    main->addLayout(m_body, 1);
    // Plain text, so whatever status text is set later is shown literally and never read as
    // markup.
    lblStatus = new QLabel(QStringLiteral("Pending .."), this);
    lblStatus->setTextFormat(Qt::PlainText);
    StatusSignals::keepPlace(lblStatus);
    main->addWidget(lblStatus);
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        // No exception may leave the slot and unwind through Qt's event loop, so it is logged
        // under the window's title.
        try {
            Timer1_Timer();
        } catch (...) {
            LogAppInfo(QStringLiteral("Error in the turn timer of ") + windowTitle());
        }
    });
    Timer1.start();
}

DistrictWindow::~DistrictWindow()
{
    // The queued key is withdrawn here only while no request loop is running.
    if (!loopRunning())
        RequestTurn::withdraw(txtMasterKey);
}

void DistrictWindow::showWindow()
{
    // The window is shown first and widened after that. The move back inside the MDI area comes
    // last, so it works from the final width.
    WindowCloseRules::showInMainArea(this);
    widenToControls();
    widenForLists();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        KeepInsideMdiArea(sub);
}

void DistrictWindow::widenToControls()
{
    // A frame in the main window's area does not hold its window to the controls' minimum.
    WindowGrowth::widenBy(this, minimumSizeHint().width() - width());
}

void DistrictWindow::Timer1_Timer()
{
    // The timer is stopped before the check and restarted only while the window still waits, so
    // polling ends after StopAll or MyTurn.
    Timer1.stop();
    switch (RequestTurn::check(txtMasterKey)) {
    case RequestTurn::Tick::StopAll:
        lblStatus->setText(QStringLiteral("Search Stopped By User .. "));
        RequestTurn::withdraw(txtMasterKey);
        break;
    case RequestTurn::Tick::OtherSearching:
    case RequestTurn::Tick::Waiting:
        Timer1.start();
        break;
    case RequestTurn::Tick::MyTurn:
        runOwnTurn();
        break;
    }
}

void DistrictWindow::runOwnTurn()
{
    RequestTurn::take();
    // Once the loop ends, a close that was postponed during it runs as an AppWindows close.
    runTurn([this] { ProcessSearchReqeusts(); }, this, m_closeAfterLoop, [this] { requestClose(AppWindows); });
}

void DistrictWindow::ProcessSearchReqeusts()
{
    // The window's own retrieval runs here; until it does, the turn is given back at once.
    runLoop([] {}, {});
}

bool DistrictWindow::Form_QueryUnload(int unloadMode)
{
    // A window marked "T" closes without the question, subject only to the running loop.
    if (lbl911 == QLatin1String("T"))
        return WindowCloseRules::queryUnconditional(loopRunning(), m_closeAfterLoop);
    return WindowCloseRules::queryUnload(this, unloadMode, loopRunning(), m_closeAfterLoop);
}

bool DistrictWindow::requestClose(int unloadMode)
{
    return WindowCloseRules::requestClose(
        this, m_closed, m_closeAfterLoop, txtMasterKey, [this, unloadMode] { return Form_QueryUnload(unloadMode); },
        [this] { Timer1.stop(); });
}

void DistrictWindow::discardUnshown()
{
    lbl911 = QStringLiteral("T");
    requestClose(FormCode);
}

void DistrictWindow::closeEvent(QCloseEvent *event)
{
    // Qt's own close is refused so that requestClose decides, and a close during the loop can wait
    // for it.
    event->ignore();
    requestClose(WindowCloseRules::closeBoxMode());
}
