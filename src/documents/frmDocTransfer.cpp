#include "documents/frmDocTransfer.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/RequestKey.h"
#include "net/Connection.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "windowing/RequestTurn.h"
#include "windowing/StatusSignals.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The design width of the window's client area, in twips.
constexpr int ClientWidthTwips = 7050;

const QString StoppedByUser = QStringLiteral("Search Stopped By User.. ");

QLabel *plainLabel(const QString &text, QWidget *parent, bool bold = true)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void setRed(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, StatusSignals::red());
    label->setPalette(palette);
}

} // namespace

frmDocTransfer::frmDocTransfer(QWidget *parent) : QWidget(parent), m_transfer{this}
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildWindow();
    Form_Load();
}

frmDocTransfer::~frmDocTransfer()
{
    // The key never outlives the window, whichever way it went.
    RequestTurn::withdraw(txtMasterKey);
}

void frmDocTransfer::buildWindow()
{
    setWindowTitle(QStringLiteral("Vellamor - Retrieving Document"));
    Label1 = plainLabel(QStringLiteral("One Moment Please. Retrieving the requested document."), this);
    Label1->setWordWrap(true);
    cmdStop =
        new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Stop This Search Now .."), this);
    {
        QFont font = cmdStop->font();
        font.setBold(true);
        cmdStop->setFont(font);
    }
    connect(cmdStop, &QPushButton::clicked, this, [this] {
        try {
            cmdStop_Click();
        } catch (...) {
            LogAppInfo(QStringLiteral("Cannot Stop Document Retrieval"));
        }
    });
    lblCaseNo = plainLabel(QStringLiteral("Case #: "), this);
    lblCounty = plainLabel(QStringLiteral("County:"), this);
    lblDocDescription = plainLabel(QStringLiteral("Document: "), this);
    lblDocDescription->setWordWrap(true);
    lblPageCount = plainLabel(QStringLiteral("Page Count: 0000"), this);
    lblFileType = plainLabel(QStringLiteral("File Type: N/A"), this);
    lblProgress = plainLabel(QStringLiteral("Progress (0%):"), this);
    // Wide enough for the widest progress text, so that the bar does not move while it fills.
    lblProgress->setMinimumWidth(lblProgress->fontMetrics().horizontalAdvance(QStringLiteral("  Progress: (100%)")) +
                                 4);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    Label2 = plainLabel(
        QStringLiteral("Tip:  Documents are automatically saved in the 'Reports' folder on your PC. Typically, the "
                       "Report folder is located at: C:\\Program Files\\Vellamor\\Reports. To view or set the location "
                       "of the reports folder select Options / Preferences from the main menu. See the advanced tab."),
        this, false);
    Label2->setWordWrap(true);
    lblStatus = plainLabel(QStringLiteral("Status: Pending .."), this);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest waiting animation (150 characters) without the window moving.
    lblStatus->setMinimumHeight(lblStatus->fontMetrics().lineSpacing() * 3);
    // The status line blinks by hiding: its place stays.
    StatusSignals::keepPlace(lblStatus);

    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(cmdStop, 0, Qt::AlignTop);
    main->addLayout(top);
    auto *grid = new QGridLayout;
    grid->addWidget(lblCaseNo, 0, 0);
    grid->addWidget(lblCounty, 0, 1);
    grid->addWidget(lblDocDescription, 1, 0, 1, 2);
    grid->addWidget(lblPageCount, 2, 0);
    grid->addWidget(lblFileType, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    main->addLayout(grid);
    auto *progress = new QHBoxLayout;
    progress->addWidget(lblProgress);
    progress->addWidget(ProgressBar1, 1);
    main->addLayout(progress);
    main->addWidget(Label2);
    main->addWidget(lblStatus);

    Timer1.setInterval(1500);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        try {
            Timer1_Timer();
        } catch (...) {
            LogAppInfo(QStringLiteral("ERROR *** frmDocTransfer: Timer1() failed unexpectedly."));
        }
    });
    tmrBlink.setInterval(1000);
    connect(&tmrBlink, &QTimer::timeout, this, &frmDocTransfer::tmrBlink_Timer);
}

void frmDocTransfer::Form_Load()
{
    InitProgressBar();
    Timer1.start();
    tmrBlink.start();
}

void frmDocTransfer::InitProgressBar()
{
    ProgressBar1->setMinimum(1);
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(1);
}

void frmDocTransfer::showWindow()
{
    const int width = std::max(TwipsToPixels(ClientWidthTwips), sizeHint().width());
    setFixedWidth(width);
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height());
    WindowCloseRules::showInMainArea(this);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // A fixed single border: no maximising, no resizing.
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        sub->adjustSize();
        sub->setFixedSize(sub->size());
        sub->show();
    }
}

// --- Turn --------------------------------------------------------------------------------------

void frmDocTransfer::Timer1_Timer()
{
    Timer1.stop();
    switch (RequestTurn::check(txtMasterKey)) {
    case RequestTurn::Tick::StopAll:
        LogAppInfo(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details."));
        setStatusText(QStringLiteral("Search Stopped By User .. "));
        RequestTurn::withdraw(txtMasterKey);
        break;
    case RequestTurn::Tick::OtherSearching:
        setStatusText(QStringLiteral("Status: Pending.."));
        Timer1.start();
        tmrBlink.start();
        break;
    case RequestTurn::Tick::Waiting:
        Timer1.start();
        break;
    case RequestTurn::Tick::MyTurn:
        // The key stays at the head of the queue, and SearchInProgress set, until the transfer has
        // returned and its outcome was reported: then both go, on every way out.
        RequestTurn::take();
        runTurn([this] {
            runLoop([this] { retrieveDocument(); },
                    [](const std::optional<QString> &) {
                        return QStringLiteral("ERROR *** frmDocTransfer: Timer1() failed unexpectedly.");
                    });
        });
        break;
    }
}

void frmDocTransfer::retrieveDocument()
{
    setStatusText(QStringLiteral("Retrieving Document.."));
    const bool failed = m_transfer.GetDocument(txtDocRetrievalString, txtPageQty);
    if (failed) {
        LogAppInfo(QStringLiteral("ERROR *** frmDocTransfer: Timer1(). Requested Document Not Retrieved: "));
        LogAppInfo(QStringLiteral("ERROR *** Requested Doc Command Was: ") + txtDocRetrievalString);
        // A window closed during its transfer goes without a box: its user has left it.
        if (!m_transfer.cancelled())
            Prompts::message(QStringLiteral("Vellamor Document Retrieval Error.."),
                             QStringLiteral("An error was encountered while retrieving this document. Please "
                                            "retry this search at a later time."),
                             Prompts::OkOnly | Prompts::Critical, this);
    } else {
        LogAppInfo(QStringLiteral("Document Retrieval Successful. ") + txtDocRetrievalString);
        LogAppInfo(QStringLiteral("Opening Document.."));
    }
    ClearReceiveBuffer();
    giveTurnBack();
    m_closeAfterTransfer = false;
    // The window goes once this handler has returned.
    requestClose(WindowCloseRules::FormCode);
}

void frmDocTransfer::tmrBlink_Timer()
{
    tmrBlink.stop();
    lblStatus->setVisible(!lblStatus->isVisible());
    tmrBlink.start();
}

// --- Stopping ----------------------------------------------------------------------------------

void frmDocTransfer::cmdStop_Click()
{
    if (ShowAlerts && Prompts::message(QStringLiteral("Stop Search Verification"), QStringLiteral("Stop This Search?"),
                                       Prompts::YesNo | Prompts::Question, this) != Prompts::Yes)
        return;
    if (lblStatus->text().trimmed().contains(QLatin1String("Pending"), Qt::CaseInsensitive)) {
        if (!StopPendingSearch())
            StopActiveSearch();
    } else {
        StopActiveSearch();
    }
}

void frmDocTransfer::showStopped(const QString &text)
{
    cmdStop->setEnabled(false);
    Timer1.stop();
    tmrBlink.stop();
    lblStatus->setVisible(true);
    setRed(lblStatus);
    setStatusText(text);
}

void frmDocTransfer::setStatusText(const QString &text)
{
    lblStatus->setText(text);
    emit statusShown(text);
}

bool frmDocTransfer::StopPendingSearch()
{
    if (!lblStatus->text().trimmed().contains(QLatin1String("Pending"), Qt::CaseInsensitive) || IsSearching)
        return false;
    showStopped(StoppedByUser);
    RequestTurn::withdraw(txtMasterKey);
    return true;
}

bool frmDocTransfer::StopActiveSearch()
{
    showStopped(StoppedByUser);
    StopCurrentSearch();
    return true;
}

void frmDocTransfer::StopCurrentSearch()
{
    if (m_transfer.running()) {
        // The transfer sends "STOP¦" at its next pass and reads on to the end of the reply; the
        // key and SearchInProgress go when it has returned.
        m_transfer.requestStop();
        return;
    }
    // Nothing of this window runs on the connection: only its own key leaves the queue.
    RequestTurn::withdraw(txtMasterKey);
}

// --- Closing -----------------------------------------------------------------------------------

bool frmDocTransfer::Form_QueryUnload()
{
    if (!IsSearching)
        return false;
    // The transfer is on the stack: it is cancelled (the stop request sent, the rest of the reply
    // read and dropped) and the window goes when the transfer has returned.
    m_closeAfterTransfer = true;
    if (m_transfer.running() && !m_transfer.cancelled()) {
        m_transfer.cancel();
        showStopped(StoppedByUser);
    }
    return true;
}

bool frmDocTransfer::requestClose(int /*unloadMode*/)
{
    return WindowCloseRules::requestClose(
        this, m_closed, m_closeAfterTransfer, txtMasterKey, [this] { return Form_QueryUnload(); },
        [this] {
            Timer1.stop();
            tmrBlink.stop();
        });
}

void frmDocTransfer::closeEvent(QCloseEvent *event)
{
    event->ignore();
    requestClose(WindowCloseRules::closeBoxMode());
}

// --- What the transfer shows -------------------------------------------------------------------

void frmDocTransfer::showStatus(const QString &text)
{
    lblStatus->setVisible(true);
    setStatusText(text);
}

QString frmDocTransfer::statusText() const
{
    return lblStatus->text();
}

void frmDocTransfer::showFileType(const QString &text)
{
    lblFileType->setText(text);
}

void frmDocTransfer::showProgress(int percent)
{
    ProgressBar1->setValue(percent);
    lblProgress->setText(QStringLiteral("  Progress: (%1%)").arg(percent));
    emit progressShown(percent);
}

void frmDocTransfer::showLargeDocumentNote()
{
    Label1->setText(QStringLiteral("Note: This is a very large document and may take a few minutes to retrieve."));
}

void frmDocTransfer::stopBlinking()
{
    tmrBlink.stop();
    lblStatus->setVisible(true);
}

// --- Opening -----------------------------------------------------------------------------------

frmDocTransfer *OpenDocumentDownload(const QString &retrievalString, const QString &caseNumber,
                                     const QString &countyName, const QString &description, const QString &pageCount)
{
    auto *window = new frmDocTransfer;
    window->txtDocRetrievalString = retrievalString;
    window->lblCaseNo->setText(QStringLiteral("Case #: ") + caseNumber);
    window->lblCounty->setText(QStringLiteral("County: ") + countyName);
    window->setWindowTitle(QStringLiteral("Vellamor - Case ") + caseNumber + QStringLiteral(" Retrieving Documents.."));
    window->lblDocDescription->setText(QStringLiteral("Description: ") + description);
    window->txtPageQty = pageCount.trimmed();
    window->lblPageCount->setText(QStringLiteral("Page Count: ") + window->txtPageQty.trimmed());
    window->txtMasterKey = MakeRequestKey();
    RequestTurn::join(window->txtMasterKey);
    // A new request undoes an earlier stop of all searches (a deferred inactivity logout leaves
    // it set), as every other window opened for a search does: else this window would drop its
    // key at its first tick.
    StopAllSearches = false;
    window->showWindow();
    return window;
}
