#include "district/DistrictWindow.h"

#include "app/Program.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Prompts.h"
#include "results/RequestLoopGuard.h"
#include "results/RequestTurn.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

DistrictWindow::DistrictWindow(const QString &title, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(title);
    auto *main = new QVBoxLayout(this);
    m_body = new QVBoxLayout;
    main->addLayout(m_body);
    main->addStretch(1);
    lblStatus = new QLabel(QStringLiteral("Pending .."), this);
    lblStatus->setTextFormat(Qt::PlainText);
    main->addWidget(lblStatus);
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] {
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
    if (!loopRunning())
        RequestTurn::withdraw(txtMasterKey);
}

void DistrictWindow::showWindow()
{
    if (MainForm != nullptr && MainForm->mdiArea() != nullptr && parentWidget() == nullptr) {
        QMdiSubWindow *sub = MainForm->mdiArea()->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose, true);
        sub->show();
    }
    show();
}

void DistrictWindow::Timer1_Timer()
{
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
        RequestTurn::take();
        IsSearching = true;
        ProcessSearchReqeusts();
        SearchInProgress = false;
        IsSearching = false;
        if (m_closeAfterLoop) {
            m_closeAfterLoop = false;
            QTimer::singleShot(0, this, [this] { requestClose(AppWindows); });
        }
        break;
    }
}

void DistrictWindow::ProcessSearchReqeusts()
{
    // The window's own retrieval runs here; until it does, the turn is given back at once.
    ++m_loopDepth;
    {
        RequestLoopGuard guard(txtMasterKey, IsSearching);
    }
    --m_loopDepth;
}

bool DistrictWindow::Form_QueryUnload(int unloadMode)
{
    if (lbl911 == QLatin1String("T")) {
        if (loopRunning()) {
            m_closeAfterLoop = true;
            return true;
        }
        return false;
    }
    if (loopRunning()) {
        if (unloadMode == FormControlMenu || unloadMode == FormCode) {
            Prompts::message(QStringLiteral("Stop Current Search .."),
                             QStringLiteral("This form cannot be closed until the current search completes."),
                             Prompts::Information | Prompts::OkOnly, this);
        } else {
            m_closeAfterLoop = true;
        }
        return true;
    }
    if ((unloadMode == FormControlMenu || unloadMode == FormCode) && ShowAlerts) {
        const int answer = Prompts::message(QStringLiteral("Close Search Form .."),
                                            QStringLiteral("Are you sure you want to close this form?\r\n\r\nAny data "
                                                           "that has not been printed or saved will be lost!"),
                                            Prompts::YesNo | Prompts::Question, this);
        if (answer != Prompts::Yes)
            return true;
    }
    return false;
}

bool DistrictWindow::requestClose(int unloadMode)
{
    if (m_closed)
        return true;
    if (Form_QueryUnload(unloadMode))
        return m_closeAfterLoop;
    m_closed = true;
    Timer1.stop();
    // A window closed while its key waits never blocks the windows behind it.
    RequestTurn::withdraw(txtMasterKey);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->deleteLater();
    else
        deleteLater();
    hide();
    return true;
}

void DistrictWindow::discardUnshown()
{
    lbl911 = QStringLiteral("T");
    requestClose(FormCode);
}

void DistrictWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    const bool fromOwner = MainForm != nullptr && MainForm->ExitPending;
    requestClose(fromOwner ? AppWindows : FormControlMenu);
}
