#include "casedetails/frmCaseDetails.h"

#include "app/Program.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "net/Connection.h"
#include "platform/Prompts.h"
#include "results/RequestLoopGuard.h"
#include "results/RequestTurn.h"
#include "results/WindowCloseRules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

bool isBankruptcyState(const QString &state)
{
    return state == QLatin1String("WAWBK") || state == QLatin1String("WAEBK") || state == QLatin1String("ORBK") ||
           state == QLatin1String("IDBK");
}

} // namespace

frmCaseDetails::frmCaseDetails(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Case Details"));
    auto *main = new QVBoxLayout(this);
    lblCaseDetailsHdr = plainLabel(QStringLiteral("Case Details"), this);
    main->addWidget(lblCaseDetailsHdr);
    auto *info = new QFormLayout;
    lblCourtName = plainLabel(QString(), this);
    lblCaseTitle = plainLabel(QStringLiteral("Pending .."), this);
    lblDateFiled = plainLabel(QString(), this);
    lblTopFrameCaseType = plainLabel(QString(), this);
    info->addRow(QStringLiteral("Court:"), lblCourtName);
    info->addRow(QStringLiteral("Case Title:"), lblCaseTitle);
    info->addRow(QStringLiteral("Date Filed:"), lblDateFiled);
    info->addRow(QStringLiteral("Case Type/Cause:"), lblTopFrameCaseType);
    main->addLayout(info);
    main->addStretch(1);
    auto *bottom = new QHBoxLayout;
    lblStatus = plainLabel(QStringLiteral("Pending .."), this);
    lblWarning = plainLabel(QString(), this);
    chkAutoPrint = new QCheckBox(this);
    chkAutoPrint->hide();
    cmdStopSearching = new QPushButton(QStringLiteral("Stop This Search Now .."), this);
    cmdCloseDetails = new QPushButton(QStringLiteral("&Close"), this);
    bottom->addWidget(lblStatus);
    bottom->addWidget(lblWarning, 1);
    bottom->addWidget(cmdStopSearching);
    bottom->addWidget(cmdCloseDetails);
    main->addLayout(bottom);
    connect(cmdStopSearching, &QPushButton::clicked, this, [this] {
        try {
            cmdStopSearching_Click();
        } catch (...) {
            LogAppInfo(QStringLiteral("Cannot Stop Active Search"));
        }
    });
    connect(cmdCloseDetails, &QPushButton::clicked, this, &frmCaseDetails::cmdCloseDetails_Click);

    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &frmCaseDetails::Timer1_Timer);
    tmrBlink.setInterval(500);
    connect(&tmrBlink, &QTimer::timeout, this, &frmCaseDetails::tmrBlink_Timer);
    Form_Load();
}

frmCaseDetails::~frmCaseDetails()
{
    if (!loopRunning())
        RequestTurn::withdraw(txtMasterKey);
}

void frmCaseDetails::Form_Load()
{
    lboxResponses.clear();
    Timer1.start();
    tmrBlink.start();
}

void frmCaseDetails::showWindow()
{
    WindowCloseRules::showInMainArea(this);
}

void frmCaseDetails::setStatus(QLabel *label, const QString &text, bool red)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 192));
    label->setPalette(palette);
    label->setVisible(true);
    label->setText(text);
}

void frmCaseDetails::Timer1_Timer()
{
    Timer1.stop();
    if (isBankruptcyState(lblState))
        chkBK = 1;
    switch (RequestTurn::check(txtMasterKey)) {
    case RequestTurn::Tick::StopAll:
        LogAppInfo(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details."));
        tmrBlink.stop();
        setStatus(lblStatus, QStringLiteral("Search Stopped By User .. "), true);
        setStatus(lblWarning, QStringLiteral("Search Stopped .."), true);
        RequestTurn::withdraw(txtMasterKey);
        break;
    case RequestTurn::Tick::OtherSearching:
        tmrBlink.setInterval(900);
        Timer1.start();
        break;
    case RequestTurn::Tick::MyTurn:
        RequestTurn::take();
        IsSearching = true;
        setStatus(lblStatus, QStringLiteral("Searching .."), false);
        tmrBlink.setInterval(700);
        lboxResponses.clear();
        ProcessSearchReqeusts();
        SearchInProgress = false;
        IsSearching = false;
        WindowCloseRules::closeOnceLoopReturned(this, m_closeAfterLoop, [this] { requestClose(AppWindows); });
        break;
    case RequestTurn::Tick::Waiting:
        Timer1.start();
        break;
    }
}

void frmCaseDetails::ProcessSearchReqeusts()
{
    // The summary and tab retrieval runs here; until it does, the window gives its turn back at
    // once so that the windows behind it are never held up.
    ++m_loopDepth;
    {
        RequestLoopGuard guard(txtMasterKey, IsSearching);
    }
    tmrBlink.stop();
    lblStatus->setVisible(true);
    --m_loopDepth;
}

void frmCaseDetails::tmrBlink_Timer()
{
    tmrBlink.stop();
    BlinkOn = !BlinkOn;
    lblStatus->setVisible(BlinkOn);
    tmrBlink.start();
}

void frmCaseDetails::cmdStopSearching_Click()
{
    tmrBlink.stop();
    if (ShowAlerts && Prompts::message(QStringLiteral("Stop Search Verification"), QStringLiteral("Stop This Search?"),
                                       Prompts::YesNo | Prompts::Question, this) != Prompts::Yes)
        return;
    StopRequested = true;
    if (!loopRunning()) {
        // A window that waits withdraws its own key; only the running window asks the server to stop.
        Timer1.stop();
        setStatus(lblStatus, QStringLiteral("Search Stopped By User .. "), true);
        if (!RequestTurn::withdraw(txtMasterKey))
            LogAppInfo(QStringLiteral("Cannot Stop Pending Search"));
        return;
    }
    StopActiveSearch();
}

void frmCaseDetails::StopActiveSearch()
{
    Timer1.stop();
    tmrBlink.stop();
    setStatus(lblStatus, QStringLiteral("Search Stopped By User .. "), true);
    if (!loopRunning())
        return;
    const QString stop =
        isBankruptcyState(lblState) ? QStringLiteral("BKRPT~STOP~") : QStringLiteral("STOP") + QChar(0x00A6);
    if (SendReq(stop) != 0)
        LogAppInfo(QStringLiteral("Cannot Stop Active Search"));
}

void frmCaseDetails::cmdCloseDetails_Click()
{
    requestClose(FormCode);
}

bool frmCaseDetails::Form_QueryUnload(int unloadMode)
{
    return WindowCloseRules::queryUnload(this, unloadMode, loopRunning(), m_closeAfterLoop,
                                         [this] { StopRequested = true; });
}

bool frmCaseDetails::requestClose(int unloadMode)
{
    return WindowCloseRules::requestClose(
        this, m_closed, m_closeAfterLoop, txtMasterKey, [this, unloadMode] { return Form_QueryUnload(unloadMode); },
        [this] {
            Timer1.stop();
            tmrBlink.stop();
        });
}

void frmCaseDetails::closeEvent(QCloseEvent *event)
{
    event->ignore();
    requestClose(WindowCloseRules::closeBoxMode());
}
