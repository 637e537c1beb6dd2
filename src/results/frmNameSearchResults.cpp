#include "results/frmNameSearchResults.h"

#include "casedetails/frmCaseDetails.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RequestKey.h"
#include "courts/NameReplyParser.h"
#include "courts/WaSearch.h"
#include "courts/modIdaho.h"
#include "courts/modOregon.h"
#include "net/Connection.h"
#include "platform/ColumnAlignmentDelegate.h"
#include "platform/Controls.h"
#include "platform/CutTextTips.h"
#include "platform/ListColumnFit.h"
#include "platform/Mail.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "platform/Twips.h"
#include "platform/Waits.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFileName.h"
#include "reports/ResultColumns.h"
#include "reports/ResultsPrintReport.h"
#include "reports/ResultsTextReport.h"
#include "results/IdNumberMask.h"
#include "results/ResultRowItem.h"
#include "results/ResultsWindowCore.h"
#include "results/SearchCriteria.h"
#include "results/frmNameSearchResultsHelp.h"
#include "windowing/ReplyDrain.h"
#include "windowing/RequestTurn.h"
#include "windowing/StatusSignals.h"
#include "windowing/WindowCloseRules.h"
#include "windowing/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

using ResultList::ListMouse;

QString afterMark(const QString &cell, const QString &mark)
{
    return cell.mid(mark.size()).trimmed();
}

// The county of a Washington location: between the first "Ct " and the next " County".
QString washingtonCounty(const QString &location)
{
    const qsizetype ct = location.indexOf(QLatin1String("Ct "));
    if (ct < 0)
        return {};
    const qsizetype start = ct + 3;
    const qsizetype end = location.indexOf(QLatin1String(" County"), start);
    if (end < 0)
        return {};
    return location.mid(start, end - start);
}

QString bankruptcyCourtName(const QString &state)
{
    if (state == QLatin1String("ORBK"))
        return QStringLiteral("Oregon Bankruptcy Court (Statewide)");
    if (state == QLatin1String("WAWBK"))
        return QStringLiteral("Washington Western Bankruptcy Courts");
    if (state == QLatin1String("WAEBK"))
        return QStringLiteral("Washington Eastern Bankruptcy Courts");
    return QStringLiteral("Idaho Bankruptcy Courts (Statewide)");
}

} // namespace

frmNameSearchResults::frmNameSearchResults(QWidget *parent, int indexSearch)
    : QWidget(parent),
      ResultsWindowCore(*this, *this,
                        QStringLiteral("SEARCH FAILED - COURT CONNECTION LOST - from ProcessSearchReqeusts."))
{
    chkIndexSearch = indexSearch;
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildWindow();
    Form_Load();
}

frmNameSearchResults::~frmNameSearchResults()
{
    // A window that goes away while its key still waits never blocks the windows behind it.
    if (!loopRunning())
        RequestTurn::withdraw(txtMasterKey);
}

// --- Window ----------------------------------------------------------------------------------

void frmNameSearchResults::buildWindow()
{
    setWindowTitle(QStringLiteral("Search Results"));
    auto *main = new QVBoxLayout(this);

    auto *criteria = new QGroupBox(QStringLiteral("Search Criteria"), this);
    auto *grid = new QGridLayout(criteria);
    lblName = new QLabel(QStringLiteral("Name:"), criteria);
    lblNameVal = new QLabel(criteria);
    lblCaseTypeVals = new QLabel(criteria);
    txtCountyList = new QLineEdit(criteria);
    txtCountyList->setReadOnly(true);
    Label2 = new QLabel(criteria);
    for (QLabel *label : {lblName, lblNameVal, lblCaseTypeVals, Label2})
        label->setTextFormat(Qt::PlainText);
    grid->addWidget(lblName, 0, 0);
    grid->addWidget(lblNameVal, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Case Type(s):"), criteria), 1, 0);
    grid->addWidget(lblCaseTypeVals, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Court(s):"), criteria), 2, 0);
    grid->addWidget(txtCountyList, 2, 1);
    grid->addWidget(Label2, 0, 2);
    for (int i = 0; i < 2; ++i) {
        lblHelp[static_cast<size_t>(i)] = new QLabel(QStringLiteral("?"), this);
        lblHelp[static_cast<size_t>(i)]->setToolTip(QStringLiteral("Click Here For Search Tips, Usage, and Examples"));
        lblHelp[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
        lblHelp[static_cast<size_t>(i)]->installEventFilter(this);
    }
    grid->addWidget(lblHelp[0], 0, 3);
    main->addWidget(criteria);

    // The room the window has to spare goes to the columns users read (set by InitListView); a
    // cut cell shows its text as a tip.
    listview1 = ResultList::newList(this);
    listview1->setAccessibleName(QStringLiteral("Case List"));
    CutTextTips::install(listview1);
    listview1->viewport()->installEventFilter(new ListMouse(listview1, [this] { listview1_DblClick(); }));
    connect(listview1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        try {
            listview1_ColumnClick(column);
        } catch (...) {
            LogAppInfo(QStringLiteral("Sorting the result list failed."));
        }
    });
    main->addWidget(listview1, 1);

    auto *status = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("Status:  "), this);
    lblStatus = new QLabel(QStringLiteral("Pending .."), this);
    lblSearchStatus = new QLabel(
        QStringLiteral(" Search Completed Successfully.   Double-Click on any Case to Retrieve Details."), this);
    Label3 = new QLabel(QStringLiteral("Retrieved: 0"), this);
    for (QLabel *label : {Label4, lblStatus, lblSearchStatus, Label3})
        label->setTextFormat(Qt::PlainText);
    StatusSignals::keepPlace(lblStatus);
    // A long status wraps onto a second line instead of being cut off.
    lblSearchStatus->setWordWrap(true);
    cmdStopSearching = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QString(), this);
    cmdStopSearching->setToolTip(QStringLiteral("Stop This Search Now"));
    cmdStopSearching->setAccessibleName(cmdStopSearching->toolTip());
    connect(cmdStopSearching, &QPushButton::clicked, this, [this] {
        try {
            cmdStopSearching_Click();
        } catch (...) {
            LogAppInfo(QStringLiteral("Cannot Stop Active Search"));
        }
    });
    status->addWidget(Label4);
    status->addWidget(lblStatus);
    status->addWidget(lblSearchStatus, 1);
    status->addWidget(Label3);
    status->addWidget(cmdStopSearching);
    status->addWidget(lblHelp[1]);
    main->addLayout(status);

    static const char *const captions[] = {"Retrieve Case &Details", "&Close Results",      "&Print Results",
                                           "Create New &Search",     "Get &Next 500 Cases", "&Email Results",
                                           "Save Results to File"};
    static const char *const tips[] = {"Starts Retrieving the Case Details for the Hightlighted Row",
                                       "Closes this Window",
                                       "Prints the Search Results Summary for this Search.",
                                       "Go to the Create Search Form. This Form Stays Open.",
                                       "Retrieves next block of cases ..",
                                       "E-mails the Search Results as a Text Report",
                                       "Saves the Search Results as a Text Report"};
    for (int i = 0; i < 7; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setToolTip(QString::fromLatin1(tips[i]));
        connect(button, &QPushButton::clicked, this, [this, i] {
            try {
                cmdSearchResults_Click(i);
            } catch (...) {
                LogAppInfo(QStringLiteral("A result command failed."));
            }
        });
        cmdSearchResults[static_cast<size_t>(i)] = button;
    }
    // Buttons 1 and 3 sit below the visible area; 4 is out of view until a further page waits.
    cmdSearchResults[1]->setEnabled(false);
    cmdSearchResults[1]->hide();
    cmdSearchResults[3]->setEnabled(false);
    cmdSearchResults[3]->hide();
    cmdSearchResults[2]->setEnabled(false);
    cmdSearchResults[4]->hide();
    auto *buttons = new QHBoxLayout;
    Label9 = new QLabel(QStringLiteral("'>>' =  Already Retrieved   ' * ' = Archived"), this);
    buttons->addWidget(Label9);
    buttons->addStretch(1);
    for (int i : {6, 4, 2, 5, 0, 1, 3})
        buttons->addWidget(cmdSearchResults[static_cast<size_t>(i)]);
    main->addLayout(buttons);

    Timer1.setInterval(1900);
    connect(&Timer1, &QTimer::timeout, this, &frmNameSearchResults::Timer1_Timer);
    tmrBlink.setInterval(500);
    connect(&tmrBlink, &QTimer::timeout, this, &frmNameSearchResults::tmrBlink_Timer);
    m_rowFlush.setSingleShot(true);
    m_rowFlush.setInterval(100);
    connect(&m_rowFlush, &QTimer::timeout, this, [this] {
        // In a pause of the reading of a reply that is already here, the reading goes on as soon
        // as this returns: the layout is left to its next pause, where the event loop runs on
        // both sides of it.
        if (loopRunning() && ReceiveBuffer.hasCompleteFrame()) {
            m_fillAtNextPause = true;
            return;
        }
        fillListWhenDue();
        showRowCount();
    });
}

bool frmNameSearchResults::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            if (watched == lblHelp[static_cast<size_t>(i)]) {
                lblHelp_Click(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmNameSearchResults::Form_Load()
{
    StatusSignals::show(lblSearchStatus,
                        QStringLiteral(" Search In Progress. Select Stop Search Button to Cancel Current Search .."),
                        false);
    InitListView();
    ShowHeaderIcon(0, 0, -1);
    BlinkOn = false;
    IsSearching = false;
    Timer1.start();
    CriteriaShown = false;
    tmrBlink.start();
    SortColumn = QStringLiteral("Participant Name");
    StopRequested = false;
    SearchIncomplete = false;
}

void frmNameSearchResults::showWindow()
{
    WindowCloseRules::showInMainArea(this);
    // Wide enough for the list's names and places, as far as the main window allows.
    if (ListColumnFit *fit = ListColumnFit::of(listview1)) {
        fit->widenWindow();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            KeepInsideMdiArea(sub);
    }
}

// --- Columns, rows and criteria --------------------------------------------------------------

void frmNameSearchResults::InitListView()
{
    if (BankruptcySearchMode) {
        chkBK = 1;
        m_kind = ResultKind::Bankruptcy;
    } else if (chkIndexSearch == 1) {
        m_kind = ResultKind::Index;
    } else {
        m_kind = ResultKind::Live;
    }
    // The cells take their column's alignment (Date Filed centred).
    QVector<ResultList::Column> columns;
    for (const ResultColumn &column : ResultColumns::forKind(m_kind))
        columns.append({column.caption, column.widthTwips,
                        column.centred ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignLeft | Qt::AlignVCenter),
                        column.reads});
    ResultList::setColumns(listview1, columns);
    // The bankruptcy list's Search String column carries each row's retrieve command for the
    // requests; it is practically hidden on the screen, and screen readers pass over it too.
    QTreeWidgetItem *header = listview1->headerItem();
    for (int c = 0; c < columns.size(); ++c) {
        const bool silent = m_kind == ResultKind::Bankruptcy && c == columns.size() - 1;
        header->setData(c, ResultRowItem::SilentColumnRole, silent);
        header->setData(c, Qt::AccessibleTextRole, silent ? QVariant(QStringLiteral(" ")) : QVariant());
    }
}

void frmNameSearchResults::ShowHeaderIcon(int column, int image, int show)
{
    ResultList::headerIcon(listview1, column, image, show);
}

bool frmNameSearchResults::AddCaseRow(const QString &line)
{
    if (m_kind == ResultKind::Bankruptcy) {
        const std::optional<QStringList> cells = NameReplyParser::parseRow(line, m_kind);
        if (!cells) {
            log(QStringLiteral("Malformed Result Row Skipped: ") + LoggableText(line));
            return false;
        }
        queueRow(std::move(*cells));
    } else {
        const std::optional<NameReplyParser::RowSpans> spans = NameReplyParser::rowSpans(line, m_kind);
        if (!spans) {
            log(QStringLiteral("Malformed Result Row Skipped: ") + LoggableText(line));
            return false;
        }
        queueRow(line, *spans);
    }
    if (lblState == QLatin1String("ID") && !m_idahoWidthsSet) {
        m_idahoWidthsSet = true;
        if (ListColumnFit *fit = ListColumnFit::of(listview1)) {
            fit->setBaseWidth(ResultColumns::CaseNumber, TwipsToPixels(ResultColumns::IdahoCaseNumberWidth, this));
            if (m_kind == ResultKind::Live)
                fit->setBaseWidth(ResultColumns::location(m_kind),
                                  TwipsToPixels(ResultColumns::IdahoLocationWidth, this));
        }
    }
    // The list and its count are brought up to date at least ten times a second, and when the
    // loop waits for the server (the clock is read every 64 rows: rows come by the thousand).
    if (pendingRowCount() % 64 == 0 && Timer() - m_lastCountShown >= 0.1) {
        fillListWhenDue();
        showRowCount();
    }
    // Rows go into the list's model a few thousand at a time, where the cost of each addition
    // is small; the view hears of them at the list's next layout.
    if (pendingRowCount() >= StagedRows)
        stagePendingRows();
    return true;
}

void frmNameSearchResults::fillListWhenDue(bool inReading)
{
    m_fillAtNextPause = false;
    if (!rowsToShow())
        return;
    const qint64 wait = m_lastListFill.isValid() ? m_listFillSpacingMs - m_lastListFill.elapsed() : 0;
    if (wait > 0) {
        if (!m_rowFlush.isActive())
            m_rowFlush.start(static_cast<int>(wait));
        return;
    }
    // The layout of a long list is one long piece of the toolkit's own work. In the reading of a
    // reply, the event loop runs just before it and just after it, so that neither the stretch
    // of reading and log writing before it nor the one after it joins it into a longer stall.
    if (inReading) {
        Waits::pumpEvents();
        if (!rowsToShow())
            return;
    }
    // The view lays out all its rows again to show new ones. While rows are coming that is done
    // here, at once, so its cost is known: the next layout waits at least twenty times as long,
    // which keeps the layouts of a growing list to a small share of the reading time.
    QElapsedTimer cost;
    cost.start();
    layOutRows();
    m_listFillSpacingMs = std::max<qint64>(100, 20 * cost.elapsed());
    m_lastListFill.start();
    if (inReading)
        Waits::pumpEvents();
}

void frmNameSearchResults::showRowCount()
{
    m_lastCountShown = Timer();
    Label3->setText(QStringLiteral("Retrieved: %1").arg(rowCount()));
}

int frmNameSearchResults::rowCount() const
{
    return listview1->topLevelItemCount() + static_cast<int>(pendingRowCount());
}

QVector<QStringList> frmNameSearchResults::rows() const
{
    const_cast<frmNameSearchResults *>(this)->addPendingRows();
    return ResultList::rowsOf(listview1);
}

void frmNameSearchResults::ShowSearchCriteria(int index)
{
    SearchCriteriaInput in;
    in.requestLine = index >= 0 && index < lboxQueue.size() ? lboxQueue.at(index) : QString();
    in.kind = m_kind;
    in.state = lblState;
    in.countyList = txtCountyList->text();
    in.shownNameVal = lblNameVal->text();
    in.maskName = IdNumberMask::isNumberSearch(in.requestLine) || lblName->text() == QLatin1String("SSN#") ||
                  lblName->text() == QLatin1String("Tax ID#:");
    in.orCountyName = [](const QString &code) { return GetOrCountyName(code); };
    const SearchCriteria criteria = SearchCriteriaBuilder::build(in);
    if (criteria.indexResults)
        Label2->setText(QStringLiteral("Index Results"));
    if (criteria.nameVal)
        lblNameVal->setText(*criteria.nameVal);
    if (criteria.caseTypes)
        lblCaseTypeVals->setText(*criteria.caseTypes);
    if (criteria.caption)
        setWindowTitle(*criteria.caption);
}

// --- Turn --------------------------------------------------------------------------------------

void frmNameSearchResults::Timer1_Timer()
{
    Timer1.stop();
    try {
        if (!CriteriaShown) {
            CriteriaShown = true;
            // The opener may write the kind flags after the load; an empty list takes them over.
            const ResultKind wanted = chkBK == 1            ? ResultKind::Bankruptcy
                                      : chkIndexSearch == 1 ? ResultKind::Index
                                                            : ResultKind::Live;
            if (wanted != m_kind && rowCount() == 0) {
                const bool bankruptcyMode = BankruptcySearchMode;
                BankruptcySearchMode = wanted == ResultKind::Bankruptcy;
                InitListView();
                BankruptcySearchMode = bankruptcyMode;
                ShowHeaderIcon(0, 0, -1);
            }
            ShowSearchCriteria(0);
        }
    } catch (...) {
    }
    RequestTurn::tick(
        txtMasterKey, Timer1, tmrBlink, [this] { showStoppedAtTurn(rowCount()); },
        [this] {
            runTurn(
                [this] {
                    lblStatus->setText(QStringLiteral("Searching .."));
                    tmrBlink.setInterval(500);
                    ProcessSearchReqeusts();
                },
                this, m_closeAfterLoop, [this] { requestClose(FormCode); });
        });
}

void frmNameSearchResults::tmrBlink_Timer()
{
    StatusSignals::blink(tmrBlink, BlinkOn, lblStatus);
}

// --- Request loop ------------------------------------------------------------------------------

void frmNameSearchResults::ProcessSearchReqeusts()
{
    runRequestLoop(QStringLiteral("The name search request loop failed unexpectedly."));
}

void frmNameSearchResults::closeEmpty()
{
    lbl911 = QStringLiteral("T");
    m_closeAfterLoop = true;
}

void frmNameSearchResults::startRequests()
{
    m_namesLimit = false;
    m_county.clear();
    showRowCount();
}

QString frmNameSearchResults::logged(const QString &request) const
{
    return IdNumberMask::maskRequest(request);
}

void frmNameSearchResults::requestSent(const QString &line)
{
    if (const QStringList f = line.split(QChar(0x00A6)); f.size() >= 7)
        m_county = f.at(6).trimmed().remove(QLatin1Char(','));
}

bool frmNameSearchResults::replyEnded()
{
    if (IndexErrorFound || IndexWarningFound) {
        HandleIndexWarning();
        return true;
    }
    if (m_namesLimit) {
        finish(NameExit::NamesLimit);
        return true;
    }
    return false;
}

frmNameSearchResults::ReplyEnd frmNameSearchResults::readReply(qint64 &requestCount)
{
    // The time the log notes for the rows: the log shows seconds, so the clock is read again
    // only after a wait for the server and every 256 rows, which take a fraction of a
    // millisecond, and by every line logged with the time it is logged (such as a malformed
    // row's), which the rows after it then take.
    int rowsNoted = 0;
    while (true) {
        // About to let the event loop run (a wait for the server, or the end of a stretch of
        // reading): the log is written and the list brought up to date first.
        const bool waits = ReadResponsePauses();
        if (waits) {
            flushLog();
            // Showing new rows lays the whole list out again, so the list shows them at most ten
            // times a second, and less often while the list is so long that its layout takes
            // more than a twentieth of that time; rows that came just after a layout follow
            // within that time, also while the loop waits for the server. The count is shown
            // ten times a second throughout.
            if (Timer() - m_lastCountShown >= 0.1 || m_fillAtNextPause) {
                fillListWhenDue(true);
                showRowCount();
            } else if (rowsToShow() && !m_rowFlush.isActive()) {
                m_rowFlush.start(100);
            }
        }
        QString line;
        const int rc = ReadResponse(line);
        // A row's two lines are noted together, unless the row's addition brought the list up
        // to date in between.
        if (m_kind != ResultKind::Index && (waits || rowsNoted == 0)) {
            noteTime();
            rowsNoted = 256;
        }
        --rowsNoted;
        if (m_kind != ResultKind::Index)
            logNotedLine("Current Response: --> ", line);
        if (rc != 0)
            return readFailed();
        if (m_kind == ResultKind::Index) {
            const NameReplyParser::LineKind what = NameReplyParser::classifyIndexLine(line);
            if (what == NameReplyParser::LineKind::EndOfReply)
                break;
            switch (what) {
            case NameReplyParser::LineKind::Error:
                IndexErrorFound = true;
                IndexErrorText = line.trimmed();
                break;
            case NameReplyParser::LineKind::Warning:
                IndexWarningFound = true;
                IndexWarningText = line.trimmed();
                // The rest of the reply is read and dropped before the turn is given up.
                flushLog();
                ReplyDrain::drainToEndOfReply();
                HandleIndexWarning();
                return ReplyEnd::Exited;
            case NameReplyParser::LineKind::Data:
                AddCaseRow(line.trimmed());
                break;
            default:
                break;
            }
            continue;
        }
        const NameReplyParser::LineKind what = NameReplyParser::classifyLiveLine(line);
        if (what == NameReplyParser::LineKind::EndOfReply)
            break;
        switch (what) {
        case NameReplyParser::LineKind::Error:
            if (NameReplyParser::isNamesLimitError(line)) {
                m_namesLimit = true;
            } else {
                SearchIncomplete = true;
                log(QStringLiteral("Error Response Received in Task Processor.."));
            }
            break;
        case NameReplyParser::LineKind::Progress:
            if (line.size() >= 10)
                lblSearchStatus->setText(QString(line).replace(QLatin1Char('~'), QLatin1Char(' ')));
            break;
        case NameReplyParser::LineKind::ResultLimit:
            flushLog();
            ReplyDrain::drainToEndOfReply();
            finish(NameExit::ResultLimit);
            return ReplyEnd::Exited;
        case NameReplyParser::LineKind::Data: {
            const double listShown = m_lastCountShown;
            if (AddCaseRow(line)) {
                ++requestCount;
                if (m_lastCountShown == listShown)
                    logNotedLine("Sent response to caller: ", line);
                else
                    logLine("Sent response to caller: ", line);
            }
            break;
        }
        default:
            break;
        }
    }
    return ReplyEnd::EndOfReply;
}

int frmNameSearchResults::readBufferedReply()
{
    runAsLoop([this] {
        qint64 requestCount = 0;
        m_namesLimit = false;
        m_county.clear();
        readReply(requestCount);
        addPendingRows();
        flushLog();
    });
    return rowCount();
}

void frmNameSearchResults::HandleIndexWarning()
{
    log(QStringLiteral("Error or Warning Message Received During Index Search: "));
    tmrBlink.stop();
    const auto firstName = [this] {
        StatusSignals::show(lblStatus, QStringLiteral("Warning - Too Many Results For First Name!"), false);
        StatusSignals::show(
            lblSearchStatus,
            QStringLiteral("Too Many Results for First Name! Enter a More Specific Name and Retry the Search."), false);
    };
    if (IndexErrorFound) {
        if (IndexErrorText.contains(QLatin1String("First Name"), Qt::CaseInsensitive) &&
            IndexErrorText.contains(QLatin1String("More Than"), Qt::CaseInsensitive)) {
            firstName();
        } else if (IndexErrorText.contains(QLatin1String("Illegal Role"), Qt::CaseInsensitive)) {
            StatusSignals::show(lblStatus, QStringLiteral("Error - Invalid Role Assignment!"), false);
            StatusSignals::show(lblSearchStatus,
                                QStringLiteral("Error. Invalid Role! Enter a Valid Role and Retry the Search."), false);
        } else {
            StatusSignals::show(lblStatus, QStringLiteral("Error - Unexpected Search Results."), false);
            StatusSignals::show(lblSearchStatus, QStringLiteral("Error. Check Search Criteria Before Trying Again .."),
                                false);
        }
    } else if (IndexWarningText.contains(QLatin1String("Second Name"), Qt::CaseInsensitive) &&
               IndexWarningText.contains(QLatin1String("More Than"), Qt::CaseInsensitive)) {
        firstName();
    } else if (IndexWarningText.contains(QLatin1String("Reached Search Limit"), Qt::CaseInsensitive)) {
        Paging();
    }
    finish(NameExit::IndexWarning);
}

void frmNameSearchResults::Paging()
{
    const QStringList fields = IndexWarningText.split(QLatin1Char('~'));
    if (fields.size() < 4)
        return;
    // The last position sent and the count of further results, as the server wrote them. Both
    // are 16-bit numbers, and so are the positions of the next page: a count that is not above
    // 0, or a page that would reach beyond position 32,767, ends the paging without a next page.
    const QString moreText = fields.at(3);
    bool lastOk = false;
    bool moreOk = false;
    const int last = fields.at(2).trimmed().toShort(&lastOk);
    const int more = moreText.trimmed().toShort(&moreOk);
    const int page = std::min(more, std::max(1, MaxIndexResults));
    if (!lastOk || !moreOk || last < 0 || more < 1 || last + page > std::numeric_limits<qint16>::max()) {
        log(QStringLiteral("Index Paging Stopped. Result Position or Count Out of Range: ") +
            LoggableText(IndexWarningText));
        return;
    }
    IndexLowerLimit = last + 1;
    QPushButton *next = cmdSearchResults[4];
    if (more >= MaxIndexResults) {
        next->setText(QStringLiteral("Get Next %1 Cases").arg(MaxIndexResults));
    } else {
        next->setText(QStringLiteral("Get Next ") + moreText + QStringLiteral(" Cases"));
    }
    IndexUpperLimit = IndexLowerLimit + page - 1;
    next->setEnabled(true);
    StatusSignals::show(lblSearchStatus, moreText + QStringLiteral(" more results are available for retrieval."),
                        false);
    lblSearchStatus->setVisible(true);
    StatusSignals::show(lblStatus, QStringLiteral("Complete - ") + moreText + QStringLiteral(" More Results Available"),
                        false);
    lblStatus->setVisible(true);

    const QString first = lboxQueue.isEmpty() ? QString() : lboxQueue.constFirst().trimmed();
    const qsizetype ll = first.indexOf(QLatin1String("LL="), 0, Qt::CaseInsensitive);
    if (ll < 0)
        return;
    const QString rewritten = first.left(ll) + QStringLiteral("LL=%1~UL=%2~").arg(IndexLowerLimit).arg(IndexUpperLimit);
    lboxQueue = QStringList{rewritten};

    // The next-page button takes the save button's place.
    cmdSearchResults[6]->hide();
    next->show();
    addPendingRows();
    showRowCount();
}

void frmNameSearchResults::GetNextCases()
{
    // A further page is a new request: an earlier stop does not stop it.
    StopRequested = false;
    RequestTurn::join(txtMasterKey);
    cmdStopSearching->setEnabled(true);
    Timer1.start();
    tmrBlink.start();
}

void frmNameSearchResults::endLayout()
{
    cmdSearchResults[6]->show();
    cmdSearchResults[4]->hide();
}

void frmNameSearchResults::clearIndexState()
{
    IndexWarningFound = false;
    IndexWarningText.clear();
    IndexErrorFound = false;
    IndexErrorText.clear();
}

// The rows that came since the last time go into the list, which fits its cells and shows its
// count; returns the count. The refresh that waited for more rows is not needed any more: left
// running, it would write the count back after the end has set the label as it wants it.
int frmNameSearchResults::showRowsAtEnd()
{
    m_rowFlush.stop();
    addPendingRows();
    // Columns whose cells need more room than they have grow to their text (within reason).
    ResultList::widenToCells(listview1);
    showRowCount();
    return rowCount();
}

void frmNameSearchResults::finish(Exit exit)
{
    const int n = showRowsAtEnd();
    switch (exit) {
    case Exit::Normal:
        log(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
        StatusSignals::show(lblStatus, QStringLiteral("Search Complete: %1 Cases Retrieved.").arg(n), false);
        StatusSignals::show(
            lblSearchStatus,
            QStringLiteral("Search Completed Successfully. Double-Click on any Case to Retrieve Details."), false);
        cmdStopSearching->setEnabled(false);
        Label3->clear();
        endReply();
        break;
    case Exit::Incomplete:
        showExit(exit, n);
        endReply();
        break;
    case Exit::UserStop:
    case Exit::ConnectionLost:
        showExit(exit, n);
        break;
    }
    endSearch();
}

void frmNameSearchResults::finish(NameExit exit)
{
    const QString &county = m_county;
    const int n = showRowsAtEnd();
    switch (exit) {
    case NameExit::ResultLimit:
        log(QStringLiteral("NORMAL EXIT - Max Names Error Message in ProcessSearchReqeusts()."));
        StatusSignals::show(lblStatus,
                            QStringLiteral("Search Stopped - Max Results Reached: %1 Cases Retrieved.").arg(n), false);
        StatusSignals::show(lblSearchStatus,
                            QStringLiteral("Search Stopped on ") + county +
                                QStringLiteral(" Cty. Refine Search and Try Again."),
                            false);
        cmdStopSearching->setEnabled(false);
        Label3->clear();
        endReply();
        if (n == 0) {
            listview1->clear();
            listview1->setColumnCount(1);
            listview1->setHeaderLabels(
                {QStringLiteral("NOTE:    This Search Returned More Than The Maximum Number Allowed (200).")});
            listview1->setColumnWidth(0, std::max(50, listview1->width() - TwipsToPixels(100, this)));
            listview1->addTopLevelItem(new QTreeWidgetItem(QStringList{
                QStringLiteral("More than 200 results were found for this name search. Please retry your search.")}));
            listview1->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral(
                "Tip: Be sure to include a full first name and/or middle initial in the search criteria.")}));
        } else {
            QStringList cells{
                QStringLiteral("**Warning**"),   QStringLiteral("**Warning**"),
                QStringLiteral("**Warning**"),   QStringLiteral("Too many results. Refine criteria and search again."),
                county + QStringLiteral(" Cty"), QStringLiteral("**Warning**")};
            listview1->addTopLevelItem(new QTreeWidgetItem(cells));
        }
        break;
    case NameExit::NamesLimit:
        log(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
        StatusSignals::show(lblStatus, QStringLiteral("Search Complete: %1 Cases Retrieved.").arg(n), false);
        StatusSignals::show(
            lblSearchStatus,
            QStringLiteral("The Max. Number of Names were retrieved. More cases exist. Please refine search criteria."),
            false);
        cmdStopSearching->setEnabled(false);
        Label3->setText(QStringLiteral("Max. Names Found!"));
        endReply();
        break;
    case NameExit::IndexWarning:
        StatusSignals::setColour(lblStatus, false);
        StatusSignals::setColour(lblSearchStatus, false);
        cmdStopSearching->setEnabled(false);
        clearIndexState();
        ClearReceiveBuffer();
        Label3->setText(QStringLiteral("Retrieved: %1").arg(n));
        break;
    }
    endSearch();
}

// The list is laid out, the paging state is cleared and nothing of the reply stays buffered.
void frmNameSearchResults::endReply()
{
    endLayout();
    clearIndexState();
    ClearReceiveBuffer();
}

// --- Stopping ----------------------------------------------------------------------------------

void frmNameSearchResults::cmdStopSearching_Click()
{
    if (!confirmStop())
        return;
    StopRequested = true;
    if (!loopRunning() && RequestTurn::isQueued(txtMasterKey) &&
        lblStatus->text().trimmed() != QLatin1String("Pending ..")) {
        // Waiting for a further page: only the key leaves; the connection belongs to another.
        stopWaitingPage();
        return;
    }
    stopPendingOrActive();
}

void frmNameSearchResults::stopWaitingPage()
{
    showStoppedByUser(QStringLiteral("Search Stopped By User. Some Results May Not Have Been Retrieved."));
    RequestTurn::withdraw(txtMasterKey);
    cmdSearchResults[2]->setEnabled(true);
}

bool frmNameSearchResults::StopActiveSearch()
{
    showStoppedByUser(QStringLiteral("Search Stopped By User. Some Results May Not Have Been Retrieved."));
    StopCurrentSearch();
    return true;
}

void frmNameSearchResults::StopCurrentSearch()
{
    if (!loopRunning()) {
        // Only the window whose request loop owns the connection asks the server to stop.
        RequestTurn::withdraw(txtMasterKey);
        return;
    }
    const bool bankruptcy = SearchCriteriaBuilder::isBankruptcyState(lblState);
    const QString stop = bankruptcy ? QStringLiteral("BKRPT~STOP~") : QStringLiteral("STOP") + QChar(0x00A6);
    flushLog();
    if (SendReq(stop) != 0) {
        // The loop gives its key back when its next read fails.
        LogAppInfo(QStringLiteral("Exiting Via StopCurrentSearch in PROCERR. Error: "));
    }
}

// --- Closing -----------------------------------------------------------------------------------

bool frmNameSearchResults::Form_QueryUnload(int unloadMode)
{
    if (lbl911 == QLatin1String("T")) {
        LogAppInfo(QStringLiteral("Unconditional Form Close Called. Closing Name Search form."));
        return WindowCloseRules::queryUnconditional(loopRunning(), m_closeAfterLoop);
    }
    // Closed from outside while the loop runs, the search stops as well.
    return WindowCloseRules::queryUnload(this, unloadMode, loopRunning(), m_closeAfterLoop, [this] {
        StopRequested = true;
        lbl911 = QStringLiteral("T");
    });
}

bool frmNameSearchResults::requestClose(int unloadMode)
{
    return WindowCloseRules::requestClose(
        this, m_closed, m_closeAfterLoop, txtMasterKey, [this, unloadMode] { return Form_QueryUnload(unloadMode); },
        [this] {
            Timer1.stop();
            tmrBlink.stop();
        });
}

void frmNameSearchResults::closeEvent(QCloseEvent *event)
{
    event->ignore();
    requestClose(WindowCloseRules::closeBoxMode());
}

void frmNameSearchResults::lblHelp_Click(int)
{
    auto *help = new frmNameSearchResultsHelp(this);
    help->show();
}

// --- Result commands ---------------------------------------------------------------------------

QTreeWidgetItem *frmNameSearchResults::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = listview1->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

void frmNameSearchResults::cmdSearchResults_Click(int Index)
{
    switch (Index) {
    case 0:
        if (QTreeWidgetItem *row = selectedRow()) {
            if (!LoggedIn) {
                listview1_DblClick();
                return;
            }
            RetrieveCaseSummary(row);
        }
        break;
    case 2:
        PrintSearchResultsReport();
        break;
    case 4:
        cmdSearchResults[4]->setEnabled(false);
        GetNextCases();
        break;
    case 5:
        emailResults();
        break;
    case 6:
        SaveResultsToFile();
        break;
    default:
        break;
    }
}

void frmNameSearchResults::listview1_ColumnClick(int column)
{
    if (column < 0 || column >= listview1->columnCount())
        return;
    addPendingRows();
    SortColumn = sortByColumn(listview1, column, m_sort, ResultSort::kindOfColumn, ResultSort::keysOf, selectedRow());
}

void frmNameSearchResults::listview1_DblClick()
{
    if (!ReportCommands::loggedInOrOfferLogin(this))
        return;
    if (QTreeWidgetItem *row = selectedRow())
        RetrieveCaseSummary(row);
}

frmCaseDetails *frmNameSearchResults::RetrieveCaseSummary(QTreeWidgetItem *row)
{
    if (row == nullptr || listview1->columnCount() < 4)
        return nullptr;
    const QString cell = row->text(ResultColumns::CaseNumber);
    const QString trimmedCell = cell.trimmed();
    QString caseNumber = trimmedCell;
    if (trimmedCell.startsWith(QLatin1Char('*')))
        caseNumber = afterMark(trimmedCell, QStringLiteral("*"));
    else if (trimmedCell.startsWith(QLatin1String(">>*")))
        caseNumber = afterMark(trimmedCell, QStringLiteral(">>*"));
    else if (trimmedCell.startsWith(QLatin1String(">>")))
        caseNumber = afterMark(trimmedCell, QStringLiteral(">>"));
    const QString shownNumber =
        trimmedCell.startsWith(QLatin1String(">>")) ? afterMark(trimmedCell, QStringLiteral(">>")) : trimmedCell;
    const QString location = row->text(ResultColumns::location(m_kind));
    const QString dateFiled = row->text(ResultColumns::DateFiled);
    const QString description = row->text(ResultColumns::Description);
    const QString role = row->text(ResultColumns::role(m_kind));
    const bool bankruptcy = chkBK == 1;

    // What goes back to the server or into a request is checked before any window opens.
    QString command;
    QString county;
    if (bankruptcy) {
        command = row->text(ResultColumns::BankruptcySearchString).trimmed();
        if (!NameReplyParser::isSafeRetrieveCommand(command)) {
            LogAppInfo(QStringLiteral("Refused To Open a Bankruptcy Case. Retrieve Command Not Accepted: ") +
                       LoggableText(command));
            Prompts::message(QStringLiteral("Vellamor"),
                             QStringLiteral("The details of this case cannot be retrieved: the server sent no usable "
                                            "retrieve command for it."),
                             Prompts::Exclamation | Prompts::OkOnly, this);
            return nullptr;
        }
    } else if (lblState == QLatin1String("WA")) {
        county = washingtonCounty(location);
        if (county.trimmed().isEmpty()) {
            LogAppInfo(QStringLiteral("Refused To Open a Case. No County In Location: ") + LoggableText(location));
            Prompts::message(QStringLiteral("Vellamor"),
                             QStringLiteral("The county of this case cannot be read from its location: ") + location,
                             Prompts::Exclamation | Prompts::OkOnly, this);
            return nullptr;
        }
    }

    if (StopAllSearches)
        StopAllSearches = false;
    auto *w = new frmCaseDetails();
    w->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + shownNumber + QLatin1Char(')'));
    w->txtCaseNumber = caseNumber;
    const QChar sep(0x00A6);
    if (bankruptcy) {
        const QString courtName = bankruptcyCourtName(lblState);
        w->txtCountyName = QStringLiteral("U.S. Courts");
        w->lblDateFiled->setText(dateFiled.trimmed());
        w->lblState = lblState;
        w->setWindowTitle(cell + QStringLiteral(" / ") + courtName);
        w->lblCourtName->setText(courtName);
        w->lboxTabReqQueue = QStringList{command};
        LogAppInfo(QStringLiteral("Bankruptcy Request: ") + command);
    } else if (lblState == QLatin1String("WA")) {
        w->txtCountyName = county;
        LogAppInfo(QStringLiteral("Washington Summary Request: ") + QStringLiteral("WASUP") + sep +
                   QStringLiteral("SUMMARY") + sep + caseNumber + sep + county + sep + sep);
        w->setWindowTitle(cell + QStringLiteral(" - ") + county + QStringLiteral(" County Superior Courts"));
        w->lblState = QStringLiteral("WA");
    }
    const QString key = MakeRequestKey();
    w->txtMasterKey = key;
    RequestTurn::join(key.trimmed());
    w->lblCaseTitle->setText(QStringLiteral("Pending .."));
    if (!bankruptcy && lblState == QLatin1String("WA")) {
        w->lblDateFiled->setText(dateFiled);
        w->lblCourtName->setText(w->txtCountyName + QStringLiteral(" County, Washington Superior Courts"));
    } else if (!bankruptcy && lblState == QLatin1String("OR")) {
        county = FindOrCountyInText(location);
        const QString code = GetOrCountyCode(county);
        w->txtCountyName = county;
        w->setWindowTitle(cell + QStringLiteral(" - ") + code + QStringLiteral(" Oregon Circuit Courts"));
        w->lblState = QStringLiteral("OR");
        w->lblCaseTitle->setText(QStringLiteral("Pending .."));
        w->lblOrCourtTypeParked = true;
        w->lblOrCourtType =
            location.toLower().contains(QLatin1String("co cir ct")) ? QStringLiteral("C") : QStringLiteral("D");
        LogAppInfo(QStringLiteral("Oregon Summary Request: ") + QStringLiteral("OREGON@SUMMARY,NAMES,DOCKET,@") +
                   caseNumber + QLatin1Char('@') + code + QLatin1Char(' ') + w->lblOrCourtType + QLatin1Char('@'));
        w->lblDateFiled->setText(dateFiled);
        w->lblCourtName->setText(county + (w->lblOrCourtType == QLatin1String("D")
                                               ? QStringLiteral(" County, Oregon District Courts")
                                               : QStringLiteral(" County, Oregon Circuit Courts")));
    } else if (!bankruptcy && lblState == QLatin1String("ID")) {
        QString courtText = location;
        county = GetIdCountyFromCourtName(courtText);
        w->txtCountyName = county;
        w->setWindowTitle(cell + QStringLiteral(" - ") + county + QStringLiteral(" County, Idaho District Courts"));
        w->lblState = QStringLiteral("ID");
        w->lblCaseTitle->setText(description);
        w->lblOrCourtTypeParked = true;
        LogAppInfo(QStringLiteral("Idaho Summary Request: ") + QStringLiteral("IDSUP") + sep +
                   QStringLiteral("SUMMARY,NAMES,DOCKET,") + sep + caseNumber + sep + county + sep);
        w->lblDateFiled->setText(dateFiled);
        w->lblCourtName->setText(county + QStringLiteral(" County, Idaho District Courts"));
        const QString prefix = caseNumber.left(3);
        if (prefix == QLatin1String("CV-"))
            w->lblTopFrameCaseType->setText(QStringLiteral("Civil/") + role);
        else if (prefix == QLatin1String("CR-"))
            w->lblTopFrameCaseType->setText(QStringLiteral("Criminal/") + role);
        else if (prefix == QLatin1String("JV-"))
            w->lblTopFrameCaseType->setText(QStringLiteral("Juvenile/") + role);
    }
    if (!cell.startsWith(QLatin1String(">>")))
        row->setText(ResultColumns::CaseNumber, QStringLiteral(">>") + cell);
    w->ClientMatter = ClientMatter;
    w->showWindow();
    return w;
}

// --- Reports -----------------------------------------------------------------------------------

ResultsReportData frmNameSearchResults::reportData() const
{
    ResultsReportData data;
    data.kind = m_kind;
    data.state = lblState;
    fillReportHeader(data, SortColumn);
    data.rows = rows();
    return data;
}

void frmNameSearchResults::PrintDirect()
{
    PrintSearchResultsReport();
}

void frmNameSearchResults::PrintSearchResultsReport()
{
    ReportCommands::preview([this](ReportDocument &document) { ResultsPrintReport::build(document, reportData()); },
                            this);
}

bool frmNameSearchResults::writeTextReport(const QString &path)
{
    return ReportCommands::writeTextReport(
        path, [this] { return ResultsTextReport::lines(reportData()); }, this,
        QStringLiteral(" - This may be because there are no results to save or print."));
}
