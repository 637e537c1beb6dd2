/*
 * Shows one case's details as a strip of tabs, each backed by a grid on a stacked page, and
 * fetches them from the court server in turns. Form_Load starts Timer1; its first tick picks the
 * tab set for the state, builds the request queue and waits for this window's RequestTurn key.
 * Then runImmediate fetches the Summary and every tab not left on demand. Tabs left on demand show
 * a retrieval page of check boxes, and Search queues the key again so that runOnDemand fetches the
 * checked ones. Per-tab TabState flags, txtMasterKey, FetchErrorCode and the stop flags are shared
 * by all these paths, and closing goes through WindowCloseRules.
 */
#include "casedetails/frmCaseDetails.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/OnDemandChecks.h"
#include "casedetails/SummaryReply.h"
#include "casedetails/frmArbPrompt.h"
#include "casedetails/frmCaseDetailsHelp.h"
#include "casedetails/frmOnDemand.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "core/RequestKey.h"
#include "courts/WaSearch.h"
#include "courts/modOregon.h"
#include "net/Connection.h"
#include "platform/Prompts.h"
#include "windowing/ReplyDrain.h"
#include "windowing/RequestTurn.h"
#include "windowing/SearchGate.h"
#include "windowing/StatusSignals.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <exception>

using CaseTabs::Tab;

namespace {

// The page that shows no tab (a caption that names no tab).
constexpr int NoFrame = 11;

// Plain text keeps Qt from reading tags or entities in server-supplied text as rich text.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// what() gives a narrow string, so it is decoded with the local 8-bit codec before it is logged.
QString describe(const std::exception &e)
{
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// Form_Load starts Timer1, so the first retrieval tick comes 2000 ms after construction.
frmCaseDetails::frmCaseDetails(QWidget *parent) : QWidget(parent)
{
    buildWindow();
    Form_Load();
}

// When a loop is running, the loop gives the key back itself.
frmCaseDetails::~frmCaseDetails()
{
    // The window's key never outlives it, whatever closed it.
    if (!loopRunning())
        RequestTurn::withdraw(txtMasterKey);
}

// --- Window ----------------------------------------------------------------------------------

void frmCaseDetails::buildWindow()
{
    setWindowTitle(QStringLiteral("Case Details"));
    auto *main = new QVBoxLayout(this);

    lblCaseDetailsHdr = plainLabel(QStringLiteral("Case Details"), this);
    QFont hdr(QStringLiteral("Arial"));
    hdr.setPointSize(12);
    hdr.setBold(true);
    lblCaseDetailsHdr->setFont(hdr);
    main->addWidget(lblCaseDetailsHdr);

    auto *info = new QGroupBox(this);
    auto *grid = new QGridLayout(info);
    Label1[0] = plainLabel(QStringLiteral(" Case Information:"), info);
    grid->addWidget(Label1[0], 0, 0, 1, 2);
    const char *captions[] = {"Court:", "Case Title:", "Date Filed:", "Case Type/Cause:"};
    lblCourtName = plainLabel(QString(), info);
    lblCaseTitle = plainLabel(QStringLiteral("Pending .."), info);
    lblDateFiled = plainLabel(QString(), info);
    lblTopFrameCaseType = plainLabel(QString(), info);
    QLabel *values[] = {lblCourtName, lblCaseTitle, lblDateFiled, lblTopFrameCaseType};
    // Rows 1 to 4 hold the caption and value pairs; row 0 holds the heading and the help link.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(plainLabel(QString::fromLatin1(captions[i]), info), i + 1, 0);
        values[i]->setWordWrap(true);
        grid->addWidget(values[i], i + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    // Every help label sends its clicks through eventFilter, which passes its index on as the help
    // topic. Index 1 sits in the info box and index 0 sits beside the hint.
    for (size_t i = 0; i < lblHelp.size(); ++i) {
        lblHelp[i] = plainLabel(QStringLiteral("Click Here For Search Tips, Usage, and Examples"), this);
        lblHelp[i]->setCursor(Qt::PointingHandCursor);
        QPalette p = lblHelp[i]->palette();
        p.setColor(QPalette::WindowText, StatusSignals::blue());
        lblHelp[i]->setPalette(p);
        lblHelp[i]->installEventFilter(this);
    }
    grid->addWidget(lblHelp[1], 0, 1, Qt::AlignRight);
    main->addWidget(info);

    auto *hint = new QHBoxLayout;
    Label1[1] = plainLabel(QString(), this);
    Label1[1]->hide();
    Label1[2] = plainLabel(
        QStringLiteral(" Click tabs for details. If tab details have not been retrieved follow prompts."), this);
    // A longer hint (a case list's) wraps beside the help link instead of being cut; the
    // window keeps the width of the usual hint on one line.
    Label1[2]->setMinimumWidth(Label1[2]->sizeHint().width());
    Label1[2]->setWordWrap(true);
    hint->addWidget(Label1[2], 1);
    hint->addWidget(lblHelp[0]);
    main->addLayout(hint);

    TabStrip1 = new QTabBar(this);
    TabStrip1->setExpanding(false);
    // These nine captions are the default set. putTabSet later renames, adds or removes tabs for
    // the case's state.
    for (const char *name :
         {"Summary", "Names", "Docket", "Accounting", "Judgments", "Charges", "Sentence", "Schedule", "Documents"})
        TabStrip1->addTab(QString::fromLatin1(name));
    main->addWidget(TabStrip1);
    // Clicking the tab that is already current emits no currentChanged signal. So this handler
    // sets the index itself with SuppressTabClick held, which stops the second handler, and then
    // activates the tab once. That way a click on the current tab still re-runs ActivateTab, for
    // example to retry an incomplete tab.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        SuppressTabClick = true;
        TabStrip1->setCurrentIndex(index);
        SuppressTabClick = false;
        TabStrip1_Click();
    });
    // Keyboard and programmatic changes arrive here. Code that moves the strip itself sets
    // SuppressTabClick to skip this.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int) { TabStrip1_Click(); });

    frameTabArea = new QStackedWidget(this);
    GridSummary = new CaseGrid(this);
    GridNames = new CaseGrid(this);
    GridDocket = new CaseGrid(this);
    GridAcctg = new CaseGrid(this);
    GridJudgment = new CaseGrid(this);
    GridCharges = new CaseGrid(this);
    GridSentence = new CaseGrid(this);
    GridSched = new CaseGrid(this);
    GridDocuments = new CaseGrid(this);
    gridFinance = new CaseGrid(this);
    // The position of each entry here is its page index in frameTabArea. ActivateTab selects pages
    // by CaseTabs::info(t).frame and CaseTabs::OnDemandFrame, so those values must follow this
    // order. The nullptr entry is the retrieval page.
    const std::pair<const char *, CaseGrid *> pages[] = {
        {"Summary", GridSummary},         {"Names", GridNames},
        {"Docket", GridDocket},           {"Accounting", GridAcctg},
        {"Judgments", GridJudgment},      {"Charges", GridCharges},
        {"Sentence", GridSentence},       {"Schedule", GridSched},
        {"Retrieve on Demand:", nullptr}, {"Documents Available for Retrieval", GridDocuments},
        {"Finance", gridFinance}};
    for (size_t i = 0; i < frameTabs.size(); ++i) {
        if (pages[i].second == nullptr) {
            // Building this page also creates cmdSearchNow, cmdSelectAll and cmdClearAll, which
            // the connects further down need.
            frameTabs[i] = buildOnDemandPage();
        } else {
            auto *frame = new QGroupBox(QString::fromLatin1(pages[i].first), this);
            // Screen readers name the grid after its tab.
            pages[i].second->setAccessibleName(frame->title());
            auto *l = new QVBoxLayout(frame);
            l->addWidget(pages[i].second);
            frameTabs[i] = frame;
        }
        frameTabArea->addWidget(frameTabs[i]);
    }
    // The blank page is added after the other pages, so NoFrame must equal the number of pages
    // added before it.
    frameTabArea->addWidget(new QWidget(this)); // NoFrame
    main->addWidget(frameTabArea, 1);

    auto *status = new QHBoxLayout;
    lblStatus = plainLabel(QStringLiteral("Pending .."), this);
    StatusSignals::keepPlace(lblStatus);
    lblStatus->setMinimumWidth(220);
    lblWarning = plainLabel(QString(), this);
    StatusSignals::keepPlace(lblWarning);
    lblWarning->hide();
    status->addWidget(lblStatus);
    status->addWidget(lblWarning, 1);
    main->addLayout(status);
    StatusSignals::setColour(lblStatus, false);

    auto *buttons = new QHBoxLayout;
    chkAutoPrint = new QCheckBox(QStringLiteral("If checked, auto print "), this);
    // It stays hidden but is still read by finish, which prints once when it is checked.
    chkAutoPrint->hide();
    // The button shows only an icon, so its tooltip also serves as its accessible name.
    cmdStopSearching = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QString(), this);
    cmdStopSearching->setToolTip(QStringLiteral("Stop This Search Now .."));
    cmdStopSearching->setAccessibleName(cmdStopSearching->toolTip());
    cmdPrintDetails = new QPushButton(QStringLiteral("&Print"), this);
    cmdSaveResultToFile = new QPushButton(QStringLiteral("&Save Results"), this);
    cmdEmail = new QPushButton(QStringLiteral("&Email Results"), this);
    cmdCloseDetails = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addWidget(cmdStopSearching);
    buttons->addStretch(1);
    for (QPushButton *b : {cmdPrintDetails, cmdSaveResultToFile, cmdEmail, cmdCloseDetails})
        buttons->addWidget(b);
    main->addLayout(buttons);

    // The wrapped handler catches any exception escaping a button handler and logs it as the given
    // prefix followed by the exception text. A non-standard exception is logged with the prefix
    // alone.
    const auto trapped = [this](const char *what, void (frmCaseDetails::*handler)()) {
        return [this, what, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception &e) {
                LogAppInfo(QString::fromLatin1(what) + describe(e));
            } catch (...) {
                LogAppInfo(QString::fromLatin1(what));
            }
        };
    };
    connect(cmdStopSearching, &QPushButton::clicked, this,
            trapped("Cannot Stop Active Search ", &frmCaseDetails::cmdStopSearching_Click));
    connect(cmdCloseDetails, &QPushButton::clicked, this, &frmCaseDetails::cmdCloseDetails_Click);
    connect(cmdPrintDetails, &QPushButton::clicked, this,
            trapped("ERROR *** in cmdPrintDetails_Click(). Err is: ", &frmCaseDetails::cmdPrintDetails_Click));
    connect(cmdSearchNow, &QPushButton::clicked, this,
            trapped("ERROR *** in cmdSearchNow_Click(). Err is: ", &frmCaseDetails::cmdSearchNow_Click));
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmCaseDetails::cmdSelectAll_Click);
    connect(cmdClearAll, &QPushButton::clicked, this, &frmCaseDetails::cmdClearAll_Click);
    connectReportsAndLinks();

    // Timer1's first tick comes after 2 s, the on-demand tick after 0.9 s, and the blink every 0.5
    // s. TmrFlash gets its interval when it is started.
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &frmCaseDetails::Timer1_Timer);
    TmrSearchOnDemand.setInterval(900);
    connect(&TmrSearchOnDemand, &QTimer::timeout, this, &frmCaseDetails::TmrSearchOnDemand_Timer);
    tmrBlink.setInterval(500);
    connect(&tmrBlink, &QTimer::timeout, this, &frmCaseDetails::tmrBlink_Timer);
    connect(&TmrFlash, &QTimer::timeout, this, &frmCaseDetails::TmrFlash_Timer);
    resize(820, 600);
}

// The boxes are indexed in the order Summary, Names, Docket, Judgments, Charges, Sentence,
// Accounting, Schedule, Documents, Finance, which differs from the strip's order. runOnDemand and
// RefreshOnDemandChecks cast the box index to Tab, so the Tab values must follow this caption
// order.
QWidget *frmCaseDetails::buildOnDemandPage()
{
    auto *page = new QGroupBox(QStringLiteral("Retrieve on Demand:"), this);
    auto *l = new QVBoxLayout(page);
    l->addWidget(plainLabel(QStringLiteral("The details for this tab have not been retrieved yet."), page));
    l->addWidget(plainLabel(QStringLiteral("To Continue, choose the details to retrieve and select Search. "), page));
    auto *box = new QGroupBox(QStringLiteral("Details Available for Retrieval:"), page);
    auto *checks = new QGridLayout(box);
    const char *captions[] = {"Summary",  "Names",      "Docket",   "Judgments",           "Charges",
                              "Sentence", "Accounting", "Schedule", "Documents Available", "Finance"};
    for (int i = 0; i < CaseTabs::TabCount; ++i) {
        chkTab[static_cast<size_t>(i)] = new QCheckBox(QString::fromLatin1(captions[i]), box);
        // The boxes fill columns of five from top to bottom: box 7 (Schedule) goes to row 7 % 5 =
        // 2, column 7 / 5 = 1. The buttons take column 2.
        checks->addWidget(chkTab[static_cast<size_t>(i)], i % 5, i / 5);
    }
    cmdSearchNow = new QPushButton(QStringLiteral("&Search"), box);
    cmdSelectAll = new QPushButton(QStringLiteral("Select &All"), box);
    cmdClearAll = new QPushButton(QStringLiteral("Clea&r All"), box);
    checks->addWidget(cmdSearchNow, 0, 2);
    checks->addWidget(cmdSelectAll, 1, 2);
    checks->addWidget(cmdClearAll, 2, 2);
    l->addWidget(box);
    l->addWidget(plainLabel(
        QStringLiteral("Note: Only Case Details that have NOT been retrieved are available for this search."), page));
    l->addWidget(plainLabel(
        QStringLiteral("TIP: You can also select other Case Details to include as part of this search."), page));
    l->addStretch(1);
    return page;
}

// A mouse release on a help label opens help for that label's index and is consumed. Every other
// event goes on unchanged.
bool frmCaseDetails::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < lblHelp.size(); ++i) {
            if (watched == lblHelp[i]) {
                lblHelp_Click(static_cast<int>(i));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// TabsPending and QueueBuilt left in this state make the first Timer1 tick choose the tab set and
// build the request queue. The retry flags start on, so an incomplete tab is offered again when it
// is clicked.
void frmCaseDetails::Form_Load()
{
    ActivateTab(QStringLiteral("SUMMARY"));
    IsSearching = false;
    showStatus(QStringLiteral("Pending .."));
    BlinkOn = false;
    QueueBuilt = false;
    StopRequested = false;
    lboxResponses.clear();
    FetchErrorCode = 0;
    ArbitrationAnswer = 0;
    TabsPending = true;
    OnDemandPromptOn = true;
    OnDemandRetry = true;
    NameSearchFlag = false;
    Timer1.start();
    tmrBlink.start();
}

void frmCaseDetails::showWindow()
{
    WindowCloseRules::showInMainArea(this);
}

void frmCaseDetails::lblHelp_Click(int Index)
{
    HelpTopicIndex = Index;
    frmCaseDetailsHelp::showHelp(this);
}

// --- Status lines --------------------------------------------------------------------------------

void frmCaseDetails::showStatus(const QString &text)
{
    lblStatus->setText(text);
}

// --- Tab sets --------------------------------------------------------------------------------------

void frmCaseDetails::putTabSet(const QStringList &names)
{
    TabNames = names;
    SuppressTabClick = true;
    for (int i = 0; i < names.size(); ++i) {
        if (i < TabStrip1->count())
            TabStrip1->setTabText(i, names.at(i));
        else
            TabStrip1->addTab(names.at(i));
    }
    while (TabStrip1->count() > std::max<qsizetype>(1, names.size()))
        TabStrip1->removeTab(TabStrip1->count() - 1);
    SuppressTabClick = false;
}

void frmCaseDetails::SetWashingtonTabs(const QString &caseNumber)
{
    bool archived = false;
    // The case number is stripped of its Washington mark, and the mark's presence (archived)
    // selects which tab set is used.
    const QString number = CaseTabs::stripWashingtonMark(caseNumber, &archived);
    putTabSet(CaseTabs::GetWashingtonTabSet(number, archived));
}

void frmCaseDetails::SetOregonTabs()
{
    putTabSet(CaseTabs::OregonTabSet());
}

void frmCaseDetails::SetIdahoTabs()
{
    putTabSet(CaseTabs::IdahoTabSet());
}

// A bankruptcy case keeps only the first tab. Resetting TabNames to that caption leaves
// runImmediate's tab loop with nothing to do after the Summary.
void frmCaseDetails::cutStripToSummary()
{
    SuppressTabClick = true;
    while (TabStrip1->count() > 1)
        TabStrip1->removeTab(TabStrip1->count() - 1);
    SuppressTabClick = false;
    TabNames = QStringList{TabStrip1->tabText(0)};
}

// For a bankruptcy case the queue is kept as filled elsewhere, and only the Summary request is
// taken from its first line. Otherwise the queue is rebuilt with the Summary line first. Each tab
// on the strip stores its request line. It is queued and fetched at once only when its option is
// "1"; otherwise it is marked OnDemand. A state with no options section leaves everything as it
// was.
void frmCaseDetails::BuildTabRequestQueue()
{
    if (SummaryReply::isBankruptcyState(lblState)) {
        if (!lboxTabReqQueue.isEmpty())
            tab(CaseTabs::Summary).Request = lboxTabReqQueue.constFirst().trimmed();
        return;
    }
    const QString section = CaseTabs::optionsSection(lblState);
    if (section.isEmpty())
        return;
    lboxTabReqQueue.clear();
    CaseTabs::CaseInput in;
    in.state = lblState;
    in.caseNumber = txtCaseNumber;
    in.county = txtCountyName;
    in.courtType = lblOrCourtType;
    // Only Oregon lines carry a county code, looked up from the county name.
    if (lblState == QLatin1String("OR"))
        in.countyCode = GetOrCountyCode(txtCountyName);
    const QString summary = CaseTabs::summaryLine(in);
    lboxTabReqQueue.append(summary);
    tab(CaseTabs::Summary).Request = summary;
    for (const Tab t : CaseTabs::requestOrder(lblState)) {
        if (!TabExists(QString::fromLatin1(CaseTabs::info(t).word)))
            continue;
        const QString line = CaseTabs::tabLine(in, t);
        const bool immediate = GetOption(section, QString::fromLatin1(CaseTabs::info(t).option)) == QLatin1String("1");
        if (immediate)
            lboxTabReqQueue.append(line);
        tab(t).OnDemand = !immediate;
        tab(t).Request = line;
    }
}

// --- Tabs ------------------------------------------------------------------------------------------

bool frmCaseDetails::TabExists(const QString &name) const
{
    const QString key = name.toUpper();
    if (key.isEmpty())
        return false;
    for (int i = 0; i < TabStrip1->count(); ++i) {
        if (TabStrip1->tabText(i).toUpper() == key)
            return true;
    }
    return false;
}

// A Documents tab never makes the run incomplete, and a tab that is not on the strip is never
// counted.
bool frmCaseDetails::IsAnyTabIncomplete() const
{
    for (int i = 0; i < CaseTabs::TabCount; ++i) {
        const auto t = static_cast<Tab>(i);
        if (t != CaseTabs::Documents && tab(t).Incomplete && TabExists(QString::fromLatin1(CaseTabs::info(t).word)))
            return true;
    }
    return false;
}

void frmCaseDetails::clearWarningOfCompleteRun()
{
    // An incomplete Documents tab does not make the run incomplete, but its list was not read
    // whole (a lost connection, a time-out): its warning stays so the window does not report a
    // lost list as a success.
    if (tab(CaseTabs::Documents).Incomplete &&
        TabExists(QString::fromLatin1(CaseTabs::info(CaseTabs::Documents).word))) {
        lblWarning->setText(QStringLiteral("Document Info Incomplete! Click Tab to Retry."));
        lblWarning->setVisible(true);
        lblWarning->repaint();
        return;
    }
    lblWarning->clear();
    lblWarning->hide();
}

// Only the first caption that matches is selected, and without re-activating it. A caption with no
// matching tab leaves the selection as it was.
void frmCaseDetails::SelectTabByCaption(const QString &name)
{
    const QString key = name.toUpper();
    for (int i = 0; i < TabStrip1->count(); ++i) {
        if (TabStrip1->tabText(i).toUpper() == key) {
            SuppressTabClick = true;
            TabStrip1->setCurrentIndex(i);
            SuppressTabClick = false;
            return;
        }
    }
}

void frmCaseDetails::TabStrip1_Click()
{
    if (SuppressTabClick || TabStrip1->currentIndex() < 0)
        return;
    ActivateTab(TabStrip1->tabText(TabStrip1->currentIndex()));
}

int frmCaseDetails::shownFrame() const
{
    return frameTabArea->currentIndex();
}

// A caption that names no tab shows the blank page. An incomplete tab may first raise the
// on-demand prompt (never two at once) and then takes OnDemand from OnDemandRetry. An on-demand
// tab shows the retrieval page with fresh checks; any other tab shows its grid. The final
// selection keeps the strip in step when this is called from code rather than from a click.
void frmCaseDetails::ActivateTab(const QString &caption)
{
    const std::optional<Tab> found = CaseTabs::fromName(caption);
    if (!found) {
        frameTabArea->setCurrentIndex(NoFrame);
        return;
    }
    const Tab t = *found;
    if (tab(t).Incomplete && OnDemandPromptOn && !frmOnDemand::IsShowing)
        frmOnDemand::ask(this);
    if (tab(t).Incomplete)
        tab(t).OnDemand = OnDemandRetry;
    if (tab(t).OnDemand) {
        RefreshOnDemandChecks();
        frameTabArea->setCurrentIndex(CaseTabs::OnDemandFrame);
    } else {
        frameTabArea->setCurrentIndex(CaseTabs::info(t).frame);
    }
    if (tab(t).Incomplete) {
        lblWarning->setVisible(true);
        lblWarning->setText(CaseTabs::incompleteWarning(t));
    }
    SelectTabByCaption(QString::fromLatin1(CaseTabs::info(t).word));
}

// A box is offered when its tab is not complete and is either the Summary or present on the strip.
// Offered boxes are enabled and checked. Other boxes are disabled with their check left as it was,
// which does no harm because runOnDemand reads only boxes that are both checked and enabled.
void frmCaseDetails::RefreshOnDemandChecks()
{
    for (int i = 0; i < CaseTabs::TabCount; ++i) {
        const auto t = static_cast<Tab>(i);
        QCheckBox *box = chkTab[static_cast<size_t>(i)];
        const bool offered =
            !tab(t).Complete && (t == CaseTabs::Summary || TabExists(QString::fromLatin1(CaseTabs::info(t).word)));
        box->setEnabled(offered);
        if (offered)
            box->setChecked(true);
    }
}

void frmCaseDetails::cmdSelectAll_Click()
{
    setOfferedChecks(chkTab, true);
}

void frmCaseDetails::cmdClearAll_Click()
{
    setOfferedChecks(chkTab, false);
}

// --- Turn ------------------------------------------------------------------------------------------

void frmCaseDetails::Timer1_Timer()
{
    // The timer stops itself first. RequestTurn::tick is given Timer1 and tmrBlink, and it decides
    // whether the wait goes on.
    Timer1.stop();
    setWindowTitle(QStringLiteral("Case Details (") + txtCaseNumber + QLatin1Char(')'));
    // A bankruptcy case marks its queue as built (chkBK = 1 makes requestFor look lines up in the
    // queue) and cuts the strip to the Summary. Any other case chooses its tab set only once, by
    // state.
    if (SummaryReply::isBankruptcyState(lblState)) {
        QueueBuilt = true;
        chkBK = 1;
        cutStripToSummary();
        if (!lboxTabReqQueue.isEmpty() && tab(CaseTabs::Summary).Request.isEmpty())
            tab(CaseTabs::Summary).Request = lboxTabReqQueue.constFirst().trimmed();
    } else if (TabsPending) {
        if (lblState == QLatin1String("WA"))
            SetWashingtonTabs(txtCaseNumber);
        else if (lblState == QLatin1String("OR"))
            SetOregonTabs();
        else if (lblState == QLatin1String("ID"))
            SetIdahoTabs();
        TabsPending = false;
    }
    if (!QueueBuilt) {
        BuildTabRequestQueue();
        QueueBuilt = true;
    }
    // The first lambda is the exit taken for a stop or logout, which also puts Documents back on
    // offer. The second lambda runs the retrieval once this window has the turn. A close asked for
    // during the loop is held in m_closeAfterLoop and carried out as AppWindows afterwards.
    RequestTurn::tick(
        txtMasterKey, Timer1, tmrBlink,
        [this] { stopPath(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details."), true); },
        [this] {
            runTurn(
                [this] {
                    showStatus(QStringLiteral("Searching .."));
                    tmrBlink.setInterval(700);
                    lboxResponses.clear();
                    ProcessSearchReqeusts();
                },
                this, m_closeAfterLoop, [this] { requestClose(AppWindows); });
        });
}

void frmCaseDetails::TmrSearchOnDemand_Timer()
{
    // This follows the same turn pattern as Timer1_Timer, but Print stays disabled while the
    // chosen tabs are fetched, and a logout noticed after the loop takes the stop exit without
    // Documents.
    TmrSearchOnDemand.stop();
    const QString exitLine = QStringLiteral("INCOMPLETE EXIT - from OnDemandTimer1 - Case Details.");
    RequestTurn::tick(
        txtMasterKey, TmrSearchOnDemand, tmrBlink, [this, exitLine] { stopPath(exitLine, false); },
        [this, exitLine] {
            runTurn(
                [this, exitLine] {
                    showStatus(QStringLiteral("Searching .."));
                    tmrBlink.setInterval(500);
                    cmdPrintDetails->setEnabled(false);
                    ProcessOnDemandSearchReqeusts();
                    if (StopAllSearches)
                        stopPath(exitLine, false);
                },
                this, m_closeAfterLoop, [this] { requestClose(AppWindows); });
        });
}

// The key is withdrawn and the tabs not yet fetched become on demand. With withDocuments false,
// the Documents tab is left as it was.
void frmCaseDetails::stopPath(const QString &logText, bool withDocuments)
{
    LogAppInfo(logText);
    tmrBlink.stop();
    StatusSignals::show(lblStatus, QStringLiteral("Search Stopped By User .. "), true);
    StatusSignals::show(lblWarning, QStringLiteral("Search Stopped .."), true);
    RequestTurn::withdraw(txtMasterKey);
    markUnretrievedOnDemand(withDocuments);
    // The tabs left on demand can be fetched again once the logout or exit is over.
    for (QPushButton *b : {cmdSearchNow, cmdSelectAll, cmdClearAll})
        b->setEnabled(true);
}

// Only tabs on the strip that are neither complete nor already on demand change, and their
// Incomplete flag is left as it was. For example, a fetched Docket tab stays as it is, while a
// Charges tab that was never reached becomes on demand, so clicking it shows the retrieval page.
void frmCaseDetails::markUnretrievedOnDemand(bool withDocuments)
{
    for (const Tab t :
         {CaseTabs::Summary, CaseTabs::Names, CaseTabs::Docket, CaseTabs::Judgments, CaseTabs::Charges,
          CaseTabs::Sentence, CaseTabs::Accounting, CaseTabs::Finance, CaseTabs::Schedule, CaseTabs::Documents}) {
        if (t == CaseTabs::Documents && !withDocuments)
            continue;
        TabState &s = tab(t);
        if (TabExists(QString::fromLatin1(CaseTabs::info(t).word)) && !s.OnDemand && !s.Complete)
            s.OnDemand = true;
    }
}

void frmCaseDetails::tmrBlink_Timer()
{
    StatusSignals::blink(tmrBlink, BlinkOn, lblStatus);
}

void frmCaseDetails::TmrFlash_Timer()
{
    StatusSignals::flash(this, TmrFlash, FlashCount);
}

// --- Retrieval loops ---------------------------------------------------------------------------------

void frmCaseDetails::ProcessSearchReqeusts()
{
    // runLoop runs the body. On failure, the log line is built from the error text, which is empty
    // when there is none, and the run ends as an error.
    runLoop([this] { runImmediate(); },
            [](const std::optional<QString> &what) {
                return QStringLiteral("Exiting ProcessSearchRequests via PROCERR in Case Details. Error: ") +
                       what.value_or(QString());
            },
            [this] { finish(Exit::Error); });
}

// Either flag ends the run. A logout is named in the log ahead of a user's stop.
bool frmCaseDetails::stopCheck()
{
    if (StopAllSearches)
        LogAppInfo(QStringLiteral("Searching Stopped - Yielding to Logout Process."));
    else if (StopRequested)
        LogAppInfo(QStringLiteral("Searching Stopped - Yielding to Stop Command from User."));
    return StopAllSearches || StopRequested;
}

void frmCaseDetails::runImmediate()
{
    SummaryFailed = false;
    // Each retrieval starts afresh: an earlier request that could not be sent stops only its own run.
    FetchErrorCode = 0;
    // With nothing to send, the window asks to be closed unconditionally, but only once the loop
    // is over.
    if (lboxTabReqQueue.isEmpty()) {
        // The turn goes back first; the window closes once its timer handler has returned.
        giveTurnBack();
        tmrBlink.stop();
        lblStatus->setVisible(true);
        Prompts::message(QStringLiteral("Search Queue Empty .."),
                         QStringLiteral("No Search Requests For Case Details Can Be Located! This Form will be closed "
                                        "when you select OK. The Request Queue Appears to be Empty."),
                         Prompts::Exclamation | Prompts::OkOnly, this);
        m_closeUnconditional = true;
        m_closeAfterLoop = true;
        return;
    }
    // The receive buffer is emptied before the Summary request is sent.
    ClearReceiveBuffer();
    tab(CaseTabs::Summary).Request = lboxTabReqQueue.constFirst().trimmed();
    DoSummarySearch(tab(CaseTabs::Summary).Request);
    // The invalid-case text in the Summary grid's first cell ends the run as InvalidCase, which
    // still allows auto print.
    if (GridSummary->textMatrix(0, 0).toLower().contains(QLatin1String("not a valid case number"))) {
        finish(Exit::InvalidCase);
        return;
    }
    // When the Summary reply raised the arbitration question, the flags are reset and the Summary
    // is asked for again through requestFor, which adds the arbitration word from
    // ArbitrationAnswer.
    if (ArbitrationAsked) {
        ArbitrationAsked = false;
        ArbitrationChosen = false;
        ArbitrationChoice = false;
        DoSummarySearch(requestFor(CaseTabs::Summary));
    }
    // A Summary failure, or FetchErrorCode 911, ends the run before any tab is fetched.
    if (SummaryFailed || FetchErrorCode == 911) {
        LogAppInfo(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts."));
        finish(Exit::Error);
        return;
    }
    // The Summary line is dropped, so a bankruptcy case's tab lines are what remain for
    // FindBankruptcyTabRequest.
    if (!lboxTabReqQueue.isEmpty())
        lboxTabReqQueue.removeFirst();
    if (lblCaseDetailsHdr->text().contains(QLatin1Char('*')))
        ArchivedCase = true;
    if (stopCheck()) {
        finish(Exit::Stop);
        return;
    }
    const int count = TabStrip1->count();
    // Positions 2 to count map to TabNames[1] through TabNames[count - 1], which skips the first
    // tab. For example, six tabs visit TabNames[1] to TabNames[5]. A caption that names no tab, or
    // the Summary, is skipped.
    for (int i = 2; i <= count; ++i) {
        WaitSeconds(0.15);
        const std::optional<Tab> t = CaseTabs::fromName(TabNames.value(i - 1));
        if (t && *t != CaseTabs::Summary) {
            // A bankruptcy tab with no line is marked incomplete. Other tabs are fetched only when
            // they have a request and are not on demand. A non-bankruptcy tab with an empty
            // request is passed over.
            const QString request = requestFor(*t);
            if (request.isEmpty() && chkBK == 1)
                fetchMissing(*t);
            else if (!request.isEmpty() && !tab(*t).OnDemand)
                fetch(*t, request);
            if (FetchErrorCode == 911) {
                LogAppInfo(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts."));
                finish(Exit::Error);
                return;
            }
        }
        // The stop flags are checked after every position, even one that fetched nothing.
        if (stopCheck()) {
            finish(Exit::Stop);
            return;
        }
    }
    finish(Exit::Normal);
}

// The stored request is used first. The Summary falls back to the queue head, and a bankruptcy tab
// is looked up in the queue by its caption. A blank line gives an empty result, which callers read
// as "no request".
QString frmCaseDetails::requestFor(Tab t) const
{
    const bool bankruptcy = chkBK == 1;
    QString line = tab(t).Request;
    if (t == CaseTabs::Summary && line.isEmpty() && !lboxTabReqQueue.isEmpty())
        line = lboxTabReqQueue.constFirst().trimmed();
    if (bankruptcy && t != CaseTabs::Summary)
        line = CaseTabs::FindBankruptcyTabRequest(lboxTabReqQueue, QString::fromLatin1(CaseTabs::info(t).caption));
    if (line.trimmed().isEmpty())
        return {};
    // The arbitration word goes into the line as it is sent, never into the stored line.
    if (bankruptcy || t == CaseTabs::Documents)
        return line;
    return CaseTabs::withArbitration(line, ArbitrationAnswer);
}

// Summary and Documents replies each have their own handler; every other tab goes through the
// shared tab search.
void frmCaseDetails::fetch(Tab t, const QString &request)
{
    if (t == CaseTabs::Summary)
        DoSummarySearch(request);
    else if (t == CaseTabs::Documents)
        DoDocumentSearch(request);
    else
        DoTabSearch(t, request);
}

// Setting Incomplete makes IsAnyTabIncomplete report the run and ActivateTab show the tab's
// warning.
void frmCaseDetails::fetchMissing(Tab t)
{
    const QString word = QString::fromLatin1(CaseTabs::info(t).textWord);
    LogAppInfo(word + QStringLiteral(" Search Incomplete. No Request Found For This Tab."));
    tab(t).Complete = false;
    tab(t).Incomplete = true;
}

void frmCaseDetails::finish(Exit exit)
{
    // The turn is given back before any status or printing work, so other windows do not wait on
    // it.
    giveTurnBack();
    tmrBlink.stop();
    lblStatus->setVisible(true);
    bool autoPrint = false;
    // Normal and InvalidCase allow auto print, and Error and Stop do not. Normal offers every
    // unfetched tab again, Documents included, while Stop leaves Documents as it was.
    switch (exit) {
    case Exit::Normal:
        LogAppInfo(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
        markUnretrievedOnDemand(true);
        if (IsAnyTabIncomplete()) {
            StatusSignals::show(lblStatus, QStringLiteral("Search Incomplete!"), true);
        } else {
            lblStatus->setText(QStringLiteral("Search Complete"));
            clearWarningOfCompleteRun();
        }
        TmrFlash.start(500);
        autoPrint = true;
        break;
    case Exit::Error:
        if (FetchErrorCode == 911)
            endAfterFailedSend();
        TmrFlash.start(500);
        break;
    case Exit::InvalidCase:
        LogAppInfo(QStringLiteral("NORMAL EXIT - INVALID CASE NUMBER in ProcessSearchReqeusts."));
        lblStatus->setText(QStringLiteral("Search Complete - Case Number Invalid"));
        lblWarning->clear();
        lblWarning->hide();
        autoPrint = true;
        break;
    case Exit::Stop:
        LogAppInfo(
            QStringLiteral("SEARCHING STOPPED DUE TO LOGOUT or STOP - from ProcessSearchReqeusts in Case Details."));
        StatusSignals::show(lblStatus, QStringLiteral("Search Stopped by User .."), true);
        StatusSignals::show(lblWarning, QStringLiteral("Warning: Some results may NOT have been retrieved .."), true);
        StoppedByUser = true;
        markUnretrievedOnDemand(false);
        break;
    }
    cmdStopSearching->setEnabled(false);
    for (QPushButton *b : {cmdPrintDetails, cmdSearchNow, cmdClearAll, cmdSelectAll})
        b->setEnabled(true);
    // The box is cleared after printing, so a later run does not print again unless it is checked
    // again.
    if (autoPrint && chkAutoPrint->isChecked()) {
        cmdPrintDetails_Click();
        chkAutoPrint->setChecked(false);
    }
}

void frmCaseDetails::ProcessOnDemandSearchReqeusts()
{
    // This works like ProcessSearchReqeusts, but any failure ends through finishOnDemand.
    runLoop([this] { runOnDemand(); },
            [](const std::optional<QString> &what) {
                return QStringLiteral("ERROR EXIT - from ProcessOnDemandSearchReqeusts. Error: ") +
                       what.value_or(QString());
            },
            [this] { finishOnDemand(OnDemandExit::Error); });
}

// The chosen boxes run in box index order. OnDemand is cleared before the fetch, so the
// ActivateTab that follows shows the tab's grid, unless the fetch left it incomplete, in which
// case OnDemandRetry decides.
void frmCaseDetails::runOnDemand()
{
    lboxResponses.clear();
    SummaryFailed = false;
    FetchErrorCode = 0;
    LogAppInfo(QStringLiteral("On Demand Search Started.."));
    for (int i = 0; i < CaseTabs::TabCount; ++i) {
        QCheckBox *box = chkTab[static_cast<size_t>(i)];
        if (box->isChecked() && box->isEnabled()) {
            const auto t = static_cast<Tab>(i);
            tab(t).OnDemand = false;
            const QString request = requestFor(t);
            if (request.isEmpty())
                fetchMissing(t);
            else
                fetch(t, request);
            ActivateTab(QString::fromLatin1(CaseTabs::info(t).word));
            if (FetchErrorCode == 911) {
                finishOnDemand(OnDemandExit::Error);
                return;
            }
        }
        // The stop flags are checked after each box up to Accounting's index. Boxes after it run
        // without that check.
        if (i <= CaseTabs::Accounting && stopCheck()) {
            finishOnDemand(OnDemandExit::Stop);
            return;
        }
    }
    finishOnDemand(OnDemandExit::Normal);
}

void frmCaseDetails::finishOnDemand(OnDemandExit exit)
{
    // Unlike finish, no exit here prints automatically. Stop leaves Documents as it was, as finish
    // does.
    giveTurnBack();
    tmrBlink.stop();
    lblStatus->setVisible(true);
    switch (exit) {
    case OnDemandExit::Normal:
        LogAppInfo(QStringLiteral("NORMAL EXIT - from Process On Demand Search Reqeusts."));
        markUnretrievedOnDemand(true);
        if (IsAnyTabIncomplete()) {
            StatusSignals::show(lblStatus, QStringLiteral("Search Incomplete!"), true);
        } else {
            StatusSignals::show(lblStatus, QStringLiteral("Search Complete"), false);
            clearWarningOfCompleteRun();
        }
        TmrFlash.start(500);
        break;
    case OnDemandExit::Error:
        if (FetchErrorCode == 911)
            endAfterFailedSend();
        TmrFlash.start(500);
        break;
    case OnDemandExit::Stop:
        LogAppInfo(QStringLiteral("SEARCHING STOPPED DUE TO LOGOUT - from ProcessSearchReqeusts in Case Details."));
        lblStatus->setText(QStringLiteral("Search Stopped by User .."));
        lblWarning->setVisible(true);
        lblWarning->setText(QStringLiteral("Warning: Some results may NOT have been retrieved .."));
        StoppedByUser = true;
        markUnretrievedOnDemand(false);
        break;
    }
    cmdStopSearching->setEnabled(false);
    // Every way out leaves the window ready for the next on-demand search.
    for (QPushButton *b : {cmdPrintDetails, cmdSearchNow, cmdClearAll, cmdSelectAll})
        b->setEnabled(true);
}

void frmCaseDetails::endAfterFailedSend()
{
    // A request that could not go out (the connection is gone, or the socket would not take it)
    // ends the run: every tab not fetched is offered for a later retrieval, and the status line
    // no longer names the tab that was about to be fetched.
    markUnretrievedOnDemand(true);
    StatusSignals::show(lblStatus, QStringLiteral("Search Incomplete!"), true);
}

// --- Search Now ------------------------------------------------------------------------------------

void frmCaseDetails::cmdSearchNow_Click()
{
    // A running search, or a key already waiting in the queue, makes a second click do nothing.
    if (IsSearching || loopRunning())
        return;
    // One key per window: while it waits for its turn the chosen tabs wait with it.
    if (RequestTurn::isQueued(txtMasterKey))
        return;
    // A logout flag left from before would otherwise end the new run at its first check.
    StopAllSearches = false;
    if (!WaDisclaimerAccepted && !DisplayWaCourtDisclaimer(this))
        return;
    // Without a login the search does not start. The user is offered a login, and the click must
    // be repeated afterwards.
    if (!LoggedIn) {
        // Only a Yes clears the warning line; a No leaves a tab warning where it was.
        OfferLoginForSearch(this, [this] {
            lblWarning->clear();
            lblWarning->setVisible(true);
            lblWarning->repaint();
        });
        return;
    }
    BlinkOn = false;
    tmrBlink.start();
    for (QPushButton *b : {cmdSearchNow, cmdSelectAll, cmdClearAll})
        b->setEnabled(false);
    // A fresh key replaces txtMasterKey. TmrSearchOnDemand then ticks until the turn reaches this
    // key.
    const QString key = MakeRequestKey();
    RequestTurn::join(key);
    txtMasterKey = key;
    StatusSignals::show(lblStatus, QStringLiteral("Pending .."), false);
    StopRequested = false;
    cmdStopSearching->setEnabled(true);
    TmrSearchOnDemand.start();
    LogAppInfo(QStringLiteral("Search On Demand Complete"));
}

// --- Stopping --------------------------------------------------------------------------------------

void frmCaseDetails::cmdStopSearching_Click()
{
    // A confirmation is asked only when ShowAlerts is on. Stopping the timers and setting
    // StopRequested makes a running loop end at its next stopCheck.
    if (ShowAlerts && Prompts::message(QStringLiteral("Stop Search Verification"), QStringLiteral("Stop This Search?"),
                                       Prompts::YesNo | Prompts::Question, this) != Prompts::Yes)
        return;
    Timer1.stop();
    tmrBlink.stop();
    TmrSearchOnDemand.stop();
    StopRequested = true;
    // A status that still reads Pending means the turn may not have been reached yet. If the
    // pending stop cannot take effect, the active search is stopped instead.
    if (lblStatus->text().trimmed().contains(QLatin1String("Pending"), Qt::CaseInsensitive)) {
        bool stopped = false;
        StopPendingSearch(&stopped);
        if (!stopped) {
            LogAppInfo(QStringLiteral("Cannot Stop Pending Search"));
            StopActiveSearch();
        }
    } else {
        StopActiveSearch();
    }
}

void frmCaseDetails::StopPendingSearch(bool *stopped)
{
    *stopped = false;
    // Only the exact text "Pending .." with no loop running counts as pending. Anything else
    // leaves stopped false for the caller to handle.
    if (lblStatus->text() != QLatin1String("Pending ..") || loopRunning())
        return;
    cmdStopSearching->setEnabled(false);
    Timer1.stop();
    tmrBlink.stop();
    TmrSearchOnDemand.stop();
    StatusSignals::show(lblStatus, QStringLiteral("Search Stopped By User .. "), true);
    RequestTurn::withdraw(txtMasterKey);
    // What was not fetched stays on offer; the on-demand search can be started again.
    StoppedByUser = true;
    markUnretrievedOnDemand(false);
    for (QPushButton *b : {cmdSearchNow, cmdSelectAll, cmdClearAll})
        b->setEnabled(true);
    *stopped = true;
}

// It always reports true; the real work is done by StopCurrentSearch.
bool frmCaseDetails::StopActiveSearch()
{
    cmdStopSearching->setEnabled(false);
    Timer1.stop();
    tmrBlink.stop();
    TmrSearchOnDemand.stop();
    StatusSignals::show(lblStatus, QStringLiteral("Search Stopped By User .. "), true);
    StopCurrentSearch();
    return true;
}

void frmCaseDetails::StopCurrentSearch()
{
    if (!loopRunning()) {
        // Only the window whose loop owns the connection asks the server to stop.
        RequestTurn::withdraw(txtMasterKey);
        return;
    }
    // The loop sees the stop at its next check and gives its key back itself.
    if (SendReq(CaseTabs::stopRequest(lblState)) != 0)
        LogAppInfo(QStringLiteral("Exiting Via StopCurrentSearch in PROCERR. Error: "));
}

// --- Closing ---------------------------------------------------------------------------------------

void frmCaseDetails::cmdCloseDetails_Click()
{
    // FormCode is the close mode passed on to Form_QueryUnload.
    requestClose(FormCode);
}

bool frmCaseDetails::Form_QueryUnload(int unloadMode)
{
    // After the empty-queue prompt, the close no longer asks the user; it only waits for the loop
    // to end.
    if (m_closeUnconditional)
        return WindowCloseRules::queryUnconditional(loopRunning(), m_closeAfterLoop);
    // When the close has to wait for a running loop, the callback sets StopRequested so the loop
    // ends at its next check.
    return WindowCloseRules::queryUnload(this, unloadMode, loopRunning(), m_closeAfterLoop,
                                         [this] { StopRequested = true; });
}

bool frmCaseDetails::requestClose(int unloadMode)
{
    // WindowCloseRules decides from the query whether the window closes now, later or not at all.
    // The last lambda stops all four timers when the window does close.
    return WindowCloseRules::requestClose(
        this, m_closed, m_closeAfterLoop, txtMasterKey, [this, unloadMode] { return Form_QueryUnload(unloadMode); },
        [this] {
            Timer1.stop();
            TmrSearchOnDemand.stop();
            tmrBlink.stop();
            TmrFlash.stop();
        });
}

void frmCaseDetails::closeEvent(QCloseEvent *event)
{
    // The event is always ignored, so the close box follows the same rules as the Close button.
    // The window closes only if requestClose closes it.
    event->ignore();
    requestClose(WindowCloseRules::closeBoxMode());
}
