/*
 * Runs a case details window for either kind of district case: case labels, a tab strip over a
 * stack of four grid pages, a Retrieve-on-Demand page and a blank page. The first retrieval starts
 * from Timer1 once the window's request key gets its turn. The tab options prune the strip,
 * BuildTabRequests stores every tab's request, and runFirstRetrieval calls fetchTab for the
 * summary and each tab not left pending. Pending tabs are fetched later from the on-demand page
 * through TmrSearchOnDemand and runOnDemand. fetchTab reads reply lines into lboxResponses, which
 * parseReply turns into labels and grids. Each tab's TabState flags Pending, Complete and
 * Incomplete steer activation, the on-demand boxes, the status text and which tabs can be printed.
 */
#include "district/DistrictCaseWindow.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/FetchFailures.h"
#include "casedetails/OnDemandChecks.h"
#include "casedetails/dlgPrintMgr.h"
#include "casedetails/frmOnDemand.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "core/RequestKey.h"
#include "courts/WaSearch.h"
#include "district/DistrictCaseReplies.h"
#include "district/DistrictCaseReport.h"
#include "net/Connection.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFileName.h"
#include "reports/ResultsReportData.h"
#include "windowing/ReplyDrain.h"
#include "windowing/RequestTurn.h"
#include "windowing/StatusSignals.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringBuilder>
#include <QTabBar>
#include <QVBoxLayout>
#include <QVariant>

using DistrictCase::Tab;

namespace {

// Stacked pages of frameTabs: the four tab frames, the Retrieve-on-Demand frame, and an empty
// page for a name that matches no tab.
constexpr int kOnDemandPage = 4;
// Page indices follow the order of the addWidget calls in buildWindow: tab frames 0..3 by Tab
// value, then the on-demand group, then the blank widget. showFrame and shownFrame depend on that
// order.
constexpr int kNoPage = 5;
// The property of a tab grid that keeps its column widths in percent.
constexpr char kPercents[] = "districtColumnPercents";

// Plain text format shows reply text literally instead of parsing it as rich text.
QLabel *plainLabel(QWidget *parent, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Only the WindowText role changes and there is no reset. A label turned red stays red until
// another setColour call.
void setColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Lays a grid out as a reply describes it: captions, widths in percent of the grid's width,
// rows of plain text and the alignments by column.
void applyGrid(CaseGrid *grid, const DistrictCaseReplies::GridFill &fill)
{
    // The widths are shares of the grid's width; they are laid out again when it changes.
    grid->setProperty(kPercents, QVariant::fromValue(fill.message ? QList<int>{100} : fill.percents));
    // Repaints stay off during the rebuild. The early return re-enables them first; otherwise the
    // grid would stop repainting.
    grid->setUpdatesEnabled(false);
    grid->clearGrid();
    // A message fill shows only that text. The 100 percent stored above makes its single column
    // span the grid when eventFilter relays it on resize.
    if (fill.message) {
        grid->showMessage({*fill.message});
        grid->setUpdatesEnabled(true);
        return;
    }
    grid->startFromHeader();
    grid->applyColumns(GridLayoutLines::GridColumns{fill.captions, fill.percents});
    grid->setWordWrapRequested(fill.wordWrap);
    // Row 0 is the header set up by startFromHeader, so reply row r goes to grid row r + 1. For
    // example, three reply rows make a four-row grid.
    grid->setRows(static_cast<int>(fill.rows.size()) + 1);
    for (int r = 0; r < fill.rows.size(); ++r) {
        grid->setRowTexts(r + 1, fill.rows.at(r));
        // Alignments beyond the grid's column count are ignored. Columns without an alignment keep
        // the grid's default.
        for (int c = 0; c < fill.alignments.size() && c < grid->cols(); ++c)
            grid->setCellAlignment(r + 1, c, fill.alignments.at(c));
    }
    if (fill.autoSizeRows)
        grid->fitRowHeights();
    grid->setUpdatesEnabled(true);
}

// The one-cell text a summary stop or a reply without summary leaves in cell (1, 0), over the
// whole width; the grid's other cells keep their texts.
void showStopText(CaseGrid *grid, const QString &text)
{
    // A grid with only its header grows to two rows so cell (1, 0) exists. Larger grids keep their
    // row count.
    if (grid->rows() < 2)
        grid->setRows(2);
    grid->setTextMatrix(1, 0, text);
    // Column 0 takes the whole grid width, which moves any other columns past the visible area.
    grid->setColWidth(0, static_cast<int>(grid->gridWidth()));
}

} // namespace

// buildWindow must run before Form_Load, which activates the Summary tab and starts tmrBlink on
// the widgets built here.
DistrictCaseWindow::DistrictCaseWindow(DistrictCase::Kind kind, QWidget *parent)
    : DistrictWindow(QStringLiteral("Case Details"), parent), m_variant(DistrictCase::variant(kind))
{
    buildWindow();
    Form_Load();
}

DistrictCaseWindow::~DistrictCaseWindow() = default;

// Two kinds of object are filtered: the four tab grids, installed in tabFrame, and the two help
// labels.
bool DistrictCaseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Resize events are never consumed, so the grid still handles its own resize after its columns
    // are reset.
    if (event->type() == QEvent::Resize) {
        auto *g = qobject_cast<CaseGrid *>(watched);
        // Only grids that applyGrid has given percents are relaid. A grid never filled has no such
        // property and is skipped.
        if (g != nullptr && g->property(kPercents).isValid()) {
            const QList<int> percents = g->property(kPercents).value<QList<int>>();
            bool changed = false;
            for (int c = 0; c < percents.size() && c < g->cols(); ++c) {
                // A negative percent leaves that column's width unchanged.
                if (percents.at(c) < 0)
                    continue;
                // Each width is recomputed from the column's share and the grid's current width,
                // and changed records whether any width moved.
                const int width = GridLayoutLines::columnWidth(percents.at(c), g->gridWidth());
                changed = changed || width != g->colWidth(c);
                g->setColWidth(c, width);
            }
            // A grid filled while hidden was laid out at a width of its own: its rows are fitted
            // again from one line, not only grown.
            if (changed)
                g->refitRowHeights();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A release on a help label opens help with that label's index and is consumed. Index 0 is
        // the label under the tab strip; index 1 is the one in the case information box.
        for (int i = 0; i < 2; ++i) {
            if (watched == lblHelp[static_cast<size_t>(i)]) {
                lblHelp_Click(i);
                return true;
            }
        }
    }
    // All other events go to the base window's filter.
    return DistrictWindow::eventFilter(watched, event);
}

// --- Layout ------------------------------------------------------------------------------------

void DistrictCaseWindow::buildWindow()
{
    const bool civil = m_variant.kind == DistrictCase::Kind::Civil;
    setMinimumSize(780, 620);

    auto *info = new QGroupBox(QStringLiteral(" Case Information:"), this);
    auto *form = new QGridLayout(info);
    lblCourtName = plainLabel(this);
    lblCaseTitle = plainLabel(this);
    lblName = plainLabel(this);
    lblDateFiled = plainLabel(this);
    // Only the civil Case Type label starts with text. The non-civil one is filled from the
    // summary reply in parseReply.
    lblCaseType = plainLabel(this, civil ? QStringLiteral("Civil") : QString());
    lblCaseNo = plainLabel(this);
    lblCause = plainLabel(this);
    lblSuitAmt = plainLabel(this);
    lblSex = plainLabel(this);
    // The Non-Civil label is laid out and shown only for the non-civil kind.
    lblCourtType = plainLabel(this, QStringLiteral("Non-Civil"));
    // Each kind lists only the labels it shows. Every label is still created for both kinds, so
    // every label pointer is non-null whichever kind the window is.
    const QList<QPair<QString, QLabel *>> rows =
        civil ? QList<QPair<QString, QLabel *>>{{QStringLiteral("Court:"), lblCourtName},
                                                {QStringLiteral("Case Title:"), lblCaseTitle},
                                                {QStringLiteral("File Date:"), lblDateFiled},
                                                {QStringLiteral("Case Type:"), lblCaseType},
                                                {QStringLiteral("Case No:"), lblCaseNo},
                                                {QStringLiteral("Cause:"), lblCause},
                                                {QStringLiteral("Suit Amt.:"), lblSuitAmt}}
              : QList<QPair<QString, QLabel *>>{
                    {QStringLiteral("Court:"), lblCourtName},     {QStringLiteral("Name:"), lblName},
                    {QStringLiteral("File Date:"), lblDateFiled}, {QStringLiteral("Sex:"), lblSex},
                    {QStringLiteral("Case No:"), lblCaseNo},      {QStringLiteral("Case Type:"), lblCaseType}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = plainLabel(info, rows.at(i).first);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // An empty value is read by its caption, not by the frame's title.
        caption->setBuddy(rows.at(i).second);
        // Pairs fill two per grid row: item i goes to row i / 2, with its caption in column (i %
        // 2) * 2 and its value one column to the right. For example, item 5 lands in row 2,
        // columns 2 and 3.
        form->addWidget(caption, i / 2, (i % 2) * 2);
        rows.at(i).second->setWordWrap(true);
        form->addWidget(rows.at(i).second, i / 2, (i % 2) * 2 + 1);
    }
    // Only the two value columns stretch, so the captions keep their natural width.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    // Labels the kind does not lay out are hidden. They are parented to the window but never added
    // to the layout.
    if (civil) {
        lblName->hide();
        lblSex->hide();
        lblCourtType->hide();
    } else {
        lblCaseTitle->hide();
        lblCause->hide();
        lblSuitAmt->hide();
        // The six non-civil pairs fill rows 0 to 2, and 6 / 2 + 1 places the Non-Civil label in
        // row 4.
        form->addWidget(lblCourtType, static_cast<int>(rows.size()) / 2 + 1, 0);
    }
    for (int i = 0; i < 2; ++i) {
        lblHelp[static_cast<size_t>(i)] =
            plainLabel(this, QStringLiteral("Click Here For Search Tips, Usage, and Examples"));
        lblHelp[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
        lblHelp[static_cast<size_t>(i)]->installEventFilter(this);
    }
    // The help label spans all four columns, two rows past rows.size() / 2. For example, both
    // kinds put it in row 5.
    form->addWidget(lblHelp[1], static_cast<int>(rows.size()) / 2 + 2, 0, 1, 4);
    body()->addWidget(info);

    auto *tabBlock = new QGroupBox(this);
    auto *tabLayout = new QVBoxLayout(tabBlock);
    tabLayout->addWidget(plainLabel(tabBlock, civil ? QStringLiteral("  Click tabs for details. If tab details have "
                                                                     "not been retrieved follow prompts")
                                                    : QStringLiteral(" Click tabs for details. If tab details have "
                                                                     "not been retrieved follow prompts")));
    // Captions are added in Tab order, so the strip index equals the Tab only until
    // ApplyCaseTabOptions removes tabs. After that, code maps tabs by name through tabOfName and
    // TabExists, never by index.
    TabStrip1 = new QTabBar(tabBlock);
    for (const QString &caption : m_variant.captions)
        TabStrip1->addTab(caption);
    tabLayout->addWidget(TabStrip1);
    frameTabs = new QStackedWidget(tabBlock);
    tabLayout->addWidget(frameTabs, 1);

    // Each call adds one page to frameTabs, notes above a stretching grid. The order of the four
    // calls below fixes each Tab's page index, which showFrame(t) relies on.
    const auto tabFrame = [this](CaseGrid *&grid, std::initializer_list<QLabel **> notes) {
        auto *frame = new QWidget(frameTabs);
        auto *v = new QVBoxLayout(frame);
        v->setContentsMargins(0, 0, 0, 0);
        for (QLabel **note : notes) {
            *note = plainLabel(frame);
            (*note)->setWordWrap(true);
            v->addWidget(*note);
        }
        grid = new CaseGrid(frame);
        // The window filters each grid's resize events to relay its percent column widths.
        grid->installEventFilter(this);
        v->addWidget(grid, 1);
        frameTabs->addWidget(frame);
    };
    tabFrame(GridSummary, {&lblNote, &lblSumNote2});
    tabFrame(GridNames, {&lblNameNote1, &lblNameNote2});
    tabFrame(GridDocket, {&lblNoteCDK1, &lblNoteCDK2});
    // The fourth page gets the kind's own note labels. The other kind's pair is created and
    // hidden, so both pairs are non-null for either kind.
    if (civil) {
        tabFrame(GridJudgment, {&lblCvjiNote1, &lblCvjiNote2});
        lblNCVIONote1 = plainLabel(this);
        lblNCVIONote2 = plainLabel(this);
        lblNCVIONote1->hide();
        lblNCVIONote2->hide();
    } else {
        tabFrame(GridJudgment, {&lblNCVIONote1, &lblNCVIONote2});
        lblCvjiNote1 = plainLabel(this);
        lblCvjiNote2 = plainLabel(this);
        lblCvjiNote1->hide();
        lblCvjiNote2->hide();
    }
    // The second summary note is used only by the non-civil kind.
    if (civil)
        lblSumNote2->hide();
    // Screen readers name each grid after its tab.
    const std::array<CaseGrid *, 4> named{GridSummary, GridNames, GridDocket, GridJudgment};
    for (std::size_t i = 0; i < named.size(); ++i)
        named[i]->setAccessibleName(m_variant.titles[i]);

    // The Retrieve-on-Demand frame.
    auto *onDemand = new QGroupBox(QStringLiteral("Retrieve on Demand:"), frameTabs);
    auto *od = new QVBoxLayout(onDemand);
    od->addWidget(plainLabel(onDemand, QStringLiteral("The details for this tab have not been retrieved yet.")));
    auto *available = new QGroupBox(QStringLiteral("Details Available for Retrieval:"), onDemand);
    auto *boxes = new QHBoxLayout(available);
    // Only the first four boxes, indexed by Tab, are laid out. Boxes 4..7 exist hidden and
    // disabled, and runOnDemand looks only at 0..3.
    const QStringList boxCaptions{m_variant.titles[0],          m_variant.titles[1],       m_variant.titles[2],
                                  m_variant.titles[3],          QStringLiteral("Charges"), QStringLiteral("Sentence"),
                                  QStringLiteral("Accounting"), QStringLiteral("Schedule")};
    // Every box starts disabled; the Retrieve-on-Demand refresh enables those it offers.
    for (int i = 0; i < 8; ++i) {
        chkTab[static_cast<size_t>(i)] = new QCheckBox(boxCaptions.at(i), available);
        chkTab[static_cast<size_t>(i)]->setEnabled(false);
        if (i < 4)
            boxes->addWidget(chkTab[static_cast<size_t>(i)]);
        else
            chkTab[static_cast<size_t>(i)]->hide();
    }
    od->addWidget(available);
    auto *odButtons = new QHBoxLayout;
    cmdSearchNow = new QPushButton(QStringLiteral("&Search"), onDemand);
    cmdSelectAll = new QPushButton(QStringLiteral("Select &All"), onDemand);
    cmdClearAll = new QPushButton(QStringLiteral("Clea&r All"), onDemand);
    odButtons->addWidget(cmdSearchNow);
    odButtons->addWidget(cmdSelectAll);
    odButtons->addWidget(cmdClearAll);
    odButtons->addStretch(1);
    od->addLayout(odButtons);
    auto *note = new QHBoxLayout;
    note->addWidget(plainLabel(onDemand, QStringLiteral("Note:")));
    note->addWidget(
        plainLabel(onDemand,
                   QStringLiteral("Only Case Details that have NOT been retrieved are available for this search.")),
        1);
    od->addLayout(note);
    auto *tip = new QHBoxLayout;
    tip->addWidget(plainLabel(onDemand, QStringLiteral("TIP:")));
    tip->addWidget(
        plainLabel(onDemand,
                   QStringLiteral("You can also select other Case Details to include as part of this search.")),
        1);
    od->addLayout(tip);
    od->addWidget(
        plainLabel(onDemand, QStringLiteral("To Continue, choose the details to retrieve and select Search. ")));
    od->addStretch(1);
    // The on-demand group is added after the four tab frames, so it becomes page kOnDemandPage
    // (4). The blank widget added next becomes kNoPage (5).
    frameTabs->addWidget(onDemand);
    frameTabs->addWidget(new QWidget(frameTabs));
    tabLayout->addWidget(lblHelp[0]);
    body()->addWidget(tabBlock, 1);

    // The warning line stays hidden until showWarning, and it starts red.
    lblWarning = plainLabel(this);
    setColour(lblWarning, StatusSignals::red());
    lblWarning->hide();
    body()->addWidget(lblWarning);

    auto *buttons = new QHBoxLayout;
    cmdPrintDetails = new QPushButton(QStringLiteral("&Print"), this);
    cmdSaveResultToFile = new QPushButton(QStringLiteral("&Save Results"), this);
    cmdEmail = new QPushButton(QStringLiteral("&Email Results"), this);
    cmdCloseDetails = new QPushButton(QStringLiteral("&Close"), this);
    cmdStopSearching = new QPushButton(QStringLiteral("Stop"), this);
    cmdStopSearching->setToolTip(QStringLiteral("Stop This Search Now .."));
    // Print stays disabled until a retrieval run ends through finishFirstRetrieval or
    // finishOnDemand.
    cmdPrintDetails->setEnabled(false);
    cmdStopSearching->setEnabled(false);
    setColour(lblStatus, StatusSignals::blue()); // "Pending .." is dark blue from the start
    for (QPushButton *b : {cmdPrintDetails, cmdSaveResultToFile, cmdEmail, cmdCloseDetails, cmdStopSearching})
        buttons->addWidget(b);
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // TmrSearchOnDemand polls for the on-demand turn every 900 ms, and tmrBlink toggles the status
    // every 500 ms. TmrFlash starts at 0 and gets its 500 ms from startFlash.
    TmrSearchOnDemand.setInterval(900);
    tmrBlink.setInterval(500);
    TmrFlash.setInterval(0);
    // Wraps the handlers reached from timers and clicks. Any exception is logged with the
    // handler's name and the window title, then swallowed, so it never reaches the Qt event loop.
    // Status and buttons stay as the handler left them.
    const auto trap = [this](const char *what, const std::function<void()> &handler) {
        try {
            handler();
        } catch (...) {
            LogAppInfo(QStringLiteral("Error in ") + QLatin1String(what) + QStringLiteral(" of ") + windowTitle());
        }
    };
    connect(&TmrSearchOnDemand, &QTimer::timeout, this,
            [this, trap] { trap("the on-demand turn timer", [this] { TmrSearchOnDemand_Timer(); }); });
    // The blink, flash, select, clear, stop and close handlers are connected without the trap.
    connect(&tmrBlink, &QTimer::timeout, this, [this] { tmrBlink_Timer(); });
    connect(&TmrFlash, &QTimer::timeout, this, [this] { TmrFlash_Timer(); });
    // currentChanged also fires on setCurrentIndex and on tab removal. TabStrip1_Click drops those
    // through SuppressTabClick.
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this, trap] { trap("a tab click", [this] { TabStrip1_Click(); }); });
    connect(cmdSearchNow, &QPushButton::clicked, this,
            [this, trap] { trap("the Search button", [this] { cmdSearchNow_Click(); }); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { cmdClearAll_Click(); });
    connect(cmdStopSearching, &QPushButton::clicked, this, [this] { cmdStopSearching_Click(); });
    connect(cmdCloseDetails, &QPushButton::clicked, this, [this] { cmdCloseDetails_Click(); });
    connect(cmdPrintDetails, &QPushButton::clicked, this,
            [this, trap] { trap("the Print button", [this] { PrintDirect(); }); });
    connect(cmdSaveResultToFile, &QPushButton::clicked, this,
            [this, trap] { trap("the Save button", [this] { cmdSaveResultToFile_Click(); }); });
    connect(cmdEmail, &QPushButton::clicked, this,
            [this, trap] { trap("the Email button", [this] { cmdEmail_Click(); }); });
}

void DistrictCaseWindow::Form_Load()
{
    // The Summary tab is activated before the flags below are reset, so this activation works from
    // the TabState values the window was built with.
    ActivateTab(QStringLiteral("SUMMARY"));
    IsSearching = false;
    lblStatus->setText(QStringLiteral("Pending .."));
    StatusBlinkOn = false;
    // With TabRequestsBuilt false and TabOptionsPending true, Timer1_Timer prunes the strip and
    // builds the requests on its first tick, and only once.
    TabRequestsBuilt = false;
    lboxResponses.clear();
    FetchErrorCode = 0;
    TabOptionsPending = true;
    // The base window's load has started Timer1 (2000 ms).
    tmrBlink.start();
    // OnDemandPromptOn lets ActivateTab ask through frmOnDemand when an incomplete tab is opened.
    // OnDemandRetry makes such a tab pending again.
    OnDemandPromptOn = true;
    OnDemandRetry = true;
    SelectTab(QStringLiteral("Summary"));
}

// --- Small helpers ---------------------------------------------------------------------------

void DistrictCaseWindow::showStatus(const QString &text, bool red)
{
    // Only red sets a colour. With red false the label keeps its last colour, blue or red.
    lblStatus->setText(text);
    if (red)
        setColour(lblStatus, StatusSignals::red());
    lblStatus->setVisible(true);
}

void DistrictCaseWindow::showWarning(const QString &text, bool red)
{
    lblWarning->setText(text);
    if (red)
        setColour(lblWarning, StatusSignals::red());
    lblWarning->setVisible(true);
}

void DistrictCaseWindow::setSearchButtonsEnabled(bool enabled)
{
    // The three on-demand buttons switch together. They are off while an on-demand request waits
    // or runs, and finishOnDemand or the on-demand stop callback turns them back on.
    cmdSearchNow->setEnabled(enabled);
    cmdClearAll->setEnabled(enabled);
    cmdSelectAll->setEnabled(enabled);
}

void DistrictCaseWindow::startFlash()
{
    // Each call restarts TmrFlash at 500 ms. TmrFlash_Timer then hands the timer and FlashCount to
    // StatusSignals::flash.
    TmrFlash.setInterval(500);
    TmrFlash.start();
}

CaseGrid *DistrictCaseWindow::grid(Tab tab) const
{
    // The fourth tab always maps to GridJudgment, which holds Violations for the non-civil kind.
    // nullptr comes back only for a value outside the four enumerators.
    switch (tab) {
    case Tab::Summary:
        return GridSummary;
    case Tab::Names:
        return GridNames;
    case Tab::Docket:
        return GridDocket;
    case Tab::Fourth:
        return GridJudgment;
    }
    return nullptr;
}

QStringList DistrictCaseWindow::tabNames() const
{
    QStringList names;
    // Drops each caption's first character, the & mark, and upper-cases the rest, giving the
    // Variant::names form. For example, "&Docket" gives "DOCKET".
    for (int i = 0; i < TabStrip1->count(); ++i)
        names << TabStrip1->tabText(i).mid(1).toUpper();
    return names;
}

int DistrictCaseWindow::shownFrame() const
{
    // A tab frame is reported by its Tab index 0..3, the on-demand page as 8, and the blank page
    // as -1.
    const int page = frameTabs->currentIndex();
    if (page == kOnDemandPage)
        return 8;
    return page < kOnDemandPage ? page : -1;
}

void DistrictCaseWindow::showFrame(int page)
{
    frameTabs->setCurrentIndex(page);
}

// --- Tab plan ----------------------------------------------------------------------------------

void DistrictCaseWindow::ApplyCaseTabOptions()
{
    // Suppressing clicks keeps the removal of the current tab from running ActivateTab through
    // currentChanged.
    SuppressTabClick = true;
    // Walks from the fourth tab down to Names; Summary has no key and is never removed. Only the
    // option value "0" removes a tab; any other value, including an empty one, keeps it.
    for (int t = DistrictCase::TabCount - 1; t >= 1; --t) {
        if (GetOption(m_variant.optionSection, m_variant.optionKeys[static_cast<size_t>(t)]) != QLatin1String("0"))
            continue;
        // Indices run from the end so a removal does not shift tabs still to be checked. Index 0,
        // the Summary, is never compared.
        for (int i = TabStrip1->count() - 1; i >= 1; --i) {
            if (TabStrip1->tabText(i).mid(1).toUpper() == m_variant.names[static_cast<size_t>(t)])
                TabStrip1->removeTab(i);
        }
    }
    SuppressTabClick = false;
    // Removals can move the current index, so Summary is selected again without a click.
    SelectTab(QStringLiteral("Summary"));
}

void DistrictCaseWindow::BuildTabRequests()
{
    // The queue is rebuilt from scratch. The summary line always goes first, even when empty,
    // since runFirstRetrieval reads index 0 as the summary request.
    lboxTabReqQueue.clear();
    const auto line = [this](Tab tab) {
        // A line that cannot be built becomes an empty string. fetchTab then marks the tab
        // incomplete without sending anything.
        return DistrictCase::requestLine(m_variant.kind, tab, txtCaseNumber, txtCaseType, txtCourtCode)
            .value_or(QString());
    };
    // The summary line is kept with the plan, so that a summary fetched on demand always has it.
    Tabs[Tab::Summary].Request = line(Tab::Summary);
    if (Tabs[Tab::Summary].Request.isEmpty())
        LogAppInfo(QStringLiteral("Case Request Not Built. Case Number, Case Type or Court Code Missing or Not "
                                  "Allowed in a Request: ") +
                   txtCaseNumber + QLatin1Char('~') + txtCaseType + QLatin1Char('~') + txtCourtCode);
    lboxTabReqQueue << Tabs[Tab::Summary].Request;
    // For each later tab still on the strip, the request is stored either way, so an on-demand
    // fetch can reuse it. Option "1" queues it and clears Pending; any other value leaves it
    // pending for Retrieve on Demand. Removed tabs are skipped and keep their previous state.
    for (int t = Tab::Names; t < DistrictCase::TabCount; ++t) {
        const auto tab = static_cast<Tab>(t);
        if (!TabExists(m_variant.names[static_cast<size_t>(t)]))
            continue;
        TabState &s = Tabs[static_cast<size_t>(t)];
        s.Request = line(tab);
        if (GetOption(m_variant.optionSection, m_variant.optionKeys[static_cast<size_t>(t)]) == QLatin1String("1")) {
            lboxTabReqQueue << s.Request;
            s.Pending = false;
        } else {
            s.Pending = true;
        }
    }
}

// --- Tab activation and state ------------------------------------------------------------------

int DistrictCaseWindow::tabOfName(const QString &name) const
{
    // Accepts a name with or without its leading &, in any case: "&Names", "names" and "NAMES" all
    // give 1. Anything else gives -1, including "Judgments" with the non-civil kind.
    const QString upper = name.toUpper();
    for (int t = 0; t < DistrictCase::TabCount; ++t) {
        const QString &n = m_variant.names[static_cast<size_t>(t)];
        if (upper == n || upper == QLatin1Char('&') + n)
            return t;
    }
    return -1;
}

void DistrictCaseWindow::ActivateTab(const QString &name)
{
    // The blank page shows first, so an unknown name leaves no stale frame in view.
    showFrame(kNoPage);
    const int t = tabOfName(name);
    if (t < 0) {
        update();
        return;
    }
    TabState &s = Tabs[static_cast<size_t>(t)];
    // frmOnDemand::IsShowing keeps a second prompt from opening while one is up. For an incomplete
    // tab, OnDemandRetry, read next, decides whether it goes back to pending.
    if (s.Incomplete && OnDemandPromptOn && !frmOnDemand::IsShowing)
        frmOnDemand::ask(this);
    if (s.Incomplete)
        s.Pending = OnDemandRetry;
    // A pending tab shows the on-demand page with its boxes refreshed, not its grid.
    if (!s.Pending) {
        showFrame(t);
    } else {
        SetRetrieveOnDemandChecks();
        showFrame(kOnDemandPage);
    }
    if (s.Incomplete)
        showWarning(m_variant.titles[static_cast<size_t>(t)] +
                    QStringLiteral(" Information Incomplete! Click Tab to Review."));
    // The strip follows without a click, since SelectTab suppresses currentChanged.
    SelectTab(m_variant.names[static_cast<size_t>(t)]);
    update();
}

void DistrictCaseWindow::TabStrip1_Click()
{
    // currentIndex is -1 only when the strip has no tabs.
    if (SuppressTabClick || TabStrip1->currentIndex() < 0)
        return;
    ActivateTab(TabStrip1->tabText(TabStrip1->currentIndex()));
}

void DistrictCaseWindow::SelectTab(const QString &name)
{
    for (int i = 0; i < TabStrip1->count(); ++i) {
        // The caption's first character is dropped and case is ignored, so "Summary" and "SUMMARY"
        // both select "&Summary". A name without a tab does nothing.
        if (TabStrip1->tabText(i).mid(1).toUpper() == name.toUpper()) {
            // Without the suppression, setCurrentIndex would fire currentChanged and call
            // ActivateTab again from inside it.
            SuppressTabClick = true;
            TabStrip1->setCurrentIndex(i);
            SuppressTabClick = false;
            return;
        }
    }
}

bool DistrictCaseWindow::TabExists(const QString &name) const
{
    for (int i = 0; i < TabStrip1->count(); ++i) {
        // Unlike SelectTab, name is not upper-cased here, so callers must pass the upper-case
        // Variant::names form.
        if (TabStrip1->tabText(i).mid(1).toUpper() == name)
            return true;
    }
    return false;
}

bool DistrictCaseWindow::AnyTabIncomplete() const
{
    bool any = false;
    for (int t = 0; t < DistrictCase::TabCount; ++t) {
        // A tab removed from the strip is ignored even if its Incomplete flag is set.
        if (TabExists(m_variant.names[static_cast<size_t>(t)]) && Tabs[static_cast<size_t>(t)].Incomplete)
            any = true;
    }
    return any;
}

void DistrictCaseWindow::SetRetrieveOnDemandChecks()
{
    // Summary is offered whenever it is not complete, even without a request. Enabling a box also
    // checks it, so each refresh re-checks boxes the user cleared. A disabled box keeps its check,
    // but runOnDemand needs it both checked and enabled.
    if (Tabs[Tab::Summary].Complete) {
        chkTab[0]->setEnabled(false);
    } else {
        chkTab[0]->setEnabled(true);
        chkTab[0]->setChecked(true);
    }
    for (int t = Tab::Names; t < DistrictCase::TabCount; ++t) {
        QCheckBox *box = chkTab[static_cast<size_t>(t)];
        if (TabExists(m_variant.names[static_cast<size_t>(t)]) && !Tabs[static_cast<size_t>(t)].Complete) {
            box->setEnabled(true);
            box->setChecked(true);
        } else {
            box->setEnabled(false);
        }
    }
}

void DistrictCaseWindow::TmrFlash_Timer()
{
    StatusSignals::flash(this, TmrFlash, FlashCount);
}

void DistrictCaseWindow::markUnfinishedPending()
{
    // Any tab on the strip that is neither complete nor pending becomes pending, so the on-demand
    // page offers it. Complete tabs are untouched.
    for (int t = 0; t < DistrictCase::TabCount; ++t) {
        TabState &s = Tabs[static_cast<size_t>(t)];
        if (TabExists(m_variant.names[static_cast<size_t>(t)]) && !s.Pending && !s.Complete)
            s.Pending = true;
    }
}

void DistrictCaseWindow::removeTabsAfterSummary()
{
    SuppressTabClick = true;
    // Only index 0 remains. After a failed summary, TabExists is false for the other tabs, so the
    // on-demand boxes, printing and the incomplete check skip them.
    while (TabStrip1->count() > 1)
        TabStrip1->removeTab(TabStrip1->count() - 1);
    SuppressTabClick = false;
}

// --- Turn timers -------------------------------------------------------------------------------

void DistrictCaseWindow::Timer1_Timer()
{
    // The timer stops itself first; whether it ticks again is left to RequestTurn::tick, which is
    // given it.
    Timer1.stop();
    // Pruning must come before building the requests, since BuildTabRequests skips tabs no longer
    // on the strip.
    if (TabOptionsPending) {
        ApplyCaseTabOptions();
        TabOptionsPending = false;
    }
    if (!TabRequestsBuilt) {
        BuildTabRequests();
        TabRequestsBuilt = true;
    }
    // tick gets two callbacks. The first drops the turn with a log line. The second runs the
    // retrieval through runTurn, with m_closeAfterLoop and a requestClose callback for a close
    // asked for during the loop.
    RequestTurn::tick(
        txtMasterKey, Timer1, tmrBlink,
        [this] { dropTurn(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details.")); },
        [this] {
            runTurn(
                [this] {
                    // "Searching .." is set before ProcessSearchReqeusts, whose fetches read
                    // replies in a loop until each ends.
                    lblStatus->setText(QStringLiteral("Searching .."));
                    tmrBlink.setInterval(500);
                    ProcessSearchReqeusts();
                },
                this, m_closeAfterLoop, [this] { requestClose(AppWindows); });
        });
}

void DistrictCaseWindow::TmrSearchOnDemand_Timer()
{
    // Same turn pattern as Timer1_Timer. The stopped callback drops the turn and re-enables the
    // search buttons, and it also runs after the loop when StopAllSearches was set during it.
    TmrSearchOnDemand.stop();
    const auto stopped = [this] {
        dropTurn(QStringLiteral("INCOMPLETE EXIT - from OnDemandTimer1 - Case Details."));
        setSearchButtonsEnabled(true);
    };
    RequestTurn::tick(txtMasterKey, TmrSearchOnDemand, tmrBlink, stopped, [this, stopped] {
        runTurn(
            [this, stopped] {
                lblStatus->setText(QStringLiteral("S e a r c h i n g .."));
                tmrBlink.setInterval(500);
                // Print stays off for the run; finishOnDemand enables it again on every exit.
                cmdPrintDetails->setEnabled(false);
                ProcessOnDemandSearchReqeusts();
                if (StopAllSearches)
                    stopped();
            },
            this, m_closeAfterLoop, [this] { requestClose(AppWindows); });
    });
}

void DistrictCaseWindow::dropTurn(const QString &logLine)
{
    // Ends a turn that will not run. The key is withdrawn from the turn queue and unfinished tabs
    // become pending, so the on-demand page offers them afterwards.
    LogAppInfo(logLine);
    tmrBlink.stop();
    showStatus(QStringLiteral("Search Stopped By User .. "), true);
    showWarning(QStringLiteral("Search Stopped .."), true);
    RequestTurn::withdraw(txtMasterKey);
    markUnfinishedPending();
}

void DistrictCaseWindow::tmrBlink_Timer()
{
    // StatusSignals::blink toggles the status label on each 500 ms tick, using StatusBlinkOn as
    // the phase.
    StatusSignals::blink(tmrBlink, StatusBlinkOn, lblStatus);
}

// --- Buttons -----------------------------------------------------------------------------------

void DistrictCaseWindow::cmdSearchNow_Click()
{
    // While the window runs or its key still waits for a turn, a second key would be left in the
    // queue with nobody to remove it.
    if (IsSearching || RequestTurn::isQueued(txtMasterKey))
        return;
    // StopAllSearches is cleared before the disclaimer and login checks, so a refused click still
    // clears it.
    StopAllSearches = false;
    // Without an accepted disclaimer the click does nothing, and nothing is shown.
    if (!WaDisclaimerAccepted)
        return;
    // On Yes the warning line is emptied before the login dialog shows.
    if (!ReportCommands::loggedInOrOfferLogin(this, [this] {
            lblWarning->clear();
            lblWarning->setVisible(true);
        }))
        return;
    StatusBlinkOn = false;
    tmrBlink.start();
    setSearchButtonsEnabled(false);
    // Each click makes a fresh key, which joins the turn queue and becomes txtMasterKey.
    // TmrSearchOnDemand then polls for its turn every 900 ms.
    const QString key = MakeRequestKey();
    RequestTurn::join(key);
    txtMasterKey = key;
    lblStatus->setText(QStringLiteral("Pending .."));
    setColour(lblStatus, StatusSignals::blue());
    lblStatus->setVisible(true);
    TmrSearchOnDemand.start();
    // This line is logged when the request is queued, before the on-demand search itself runs.
    LogAppInfo(QStringLiteral("Search On Demand Complete"));
}

void DistrictCaseWindow::cmdSelectAll_Click()
{
    setOfferedChecks(chkTab, true);
}

void DistrictCaseWindow::cmdClearAll_Click()
{
    setOfferedChecks(chkTab, false);
}

void DistrictCaseWindow::cmdStopSearching_Click()
{
    // Stops Timer1 and the blink only: a fetch already reading is not interrupted, and
    // TmrSearchOnDemand keeps running. The status names a disconnect when the last send failed and
    // left FetchErrorCode at 911.
    Timer1.stop();
    tmrBlink.stop();
    lblStatus->setText(FetchErrorCode == 911 ? QStringLiteral("Disconnected From Vellamor Server!")
                                             : QStringLiteral("Search Stopped!"));
    lblStatus->setVisible(true);
    cmdPrintDetails->setEnabled(true);
    cmdStopSearching->setEnabled(false);
}

void DistrictCaseWindow::cmdCloseDetails_Click()
{
    requestClose(FormCode);
}

void DistrictCaseWindow::lblHelp_Click(int Index)
{
    // Stores which help label was clicked before the placeholder message shows.
    HelpTopicIndex = Index;
    Prompts::message(QStringLiteral("Vellamor Help"), QStringLiteral("Coming Soon"), Prompts::OkOnly, this);
}

bool DistrictCaseWindow::Form_QueryUnload(int unloadMode)
{
    // With lbl911 at "T", the base window alone decides the close, and the search check below is
    // skipped.
    if (lbl911 == QLatin1String("T"))
        return DistrictWindow::Form_QueryUnload(unloadMode);
    // Returning true refuses the close. A close from the control menu or from code is refused
    // while a loop runs; other modes go to WindowCloseRules, which may also refuse.
    const bool byUserOrCode = unloadMode == FormControlMenu || unloadMode == FormCode;
    if (loopRunning() && byUserOrCode) {
        Prompts::message(QStringLiteral("Stop Current Search .."), m_variant.closeRefusedText,
                         Prompts::Information | Prompts::OkOnly, this);
        return true;
    }
    if (WindowCloseRules::queryUnload(this, unloadMode, loopRunning(), m_closeAfterLoop))
        return true;
    // Timers stop only once the close has been accepted.
    TmrSearchOnDemand.stop();
    tmrBlink.stop();
    TmrFlash.stop();
    return false;
}

// --- Request loops -----------------------------------------------------------------------------

void DistrictCaseWindow::ProcessSearchReqeusts()
{
    // Any failure runLoop reports ends the run through finishFirstRetrieval's error exit, the same
    // exit a failed send takes. The failure text ignores the reason it is given.
    runLoop([this] { runFirstRetrieval(); },
            [](const std::optional<QString> &) {
                return QStringLiteral("The case retrieval ended on an unexpected failure.");
            },
            [this] { finishFirstRetrieval(LoopExit::Error); });
}

void DistrictCaseWindow::runFirstRetrieval()
{
    // Each run starts with an empty reply list and cleared failure flags.
    lboxResponses.clear();
    SummaryFailed = false;
    ConnectionLost = false;
    // A failed send of an earlier run does not cut this run short.
    FetchErrorCode = 0;
    // Index 0 is the summary line BuildTabRequests put first. An empty queue gives an empty
    // request, which fetchTab marks incomplete.
    Tabs[Tab::Summary].Request = lboxTabReqQueue.value(0).trimmed();
    fetchTab(Tab::Summary, Tabs[Tab::Summary].Request);
    // A failed summary or a failed send ends the run before any other tab is fetched.
    if (SummaryFailed || FetchErrorCode == 911) {
        finishFirstRetrieval(LoopExit::Error);
        return;
    }
    // Only the summary line is removed; the loop below fetches from each tab's stored Request, not
    // from the queue.
    if (!lboxTabReqQueue.isEmpty())
        lboxTabReqQueue.removeFirst();
    const auto stopped = [] {
        if (!StopAllSearches)
            return false;
        LogAppInfo(QStringLiteral("Searching Stopped - Yielding to Logout Process."));
        return true;
    };
    // StopAllSearches is tested after the summary and after each tab, so a stop takes effect only
    // between fetches.
    if (stopped()) {
        finishFirstRetrieval(LoopExit::Logout);
        return;
    }
    // Tabs are walked in strip order by caption name; index 0 is the Summary, already fetched. A
    // pending tab is skipped and left for Retrieve on Demand.
    const QStringList names = tabNames();
    for (int i = 1; i < names.size(); ++i) {
        const int t = tabOfName(names.at(i));
        if (t >= Tab::Names) {
            TabState &s = Tabs[static_cast<size_t>(t)];
            if (!s.Pending)
                fetchTab(static_cast<Tab>(t), s.Request);
            // Only a failed send ends the run early. A tab that ends incomplete lets the remaining
            // tabs still be fetched.
            if (FetchErrorCode == 911) {
                finishFirstRetrieval(LoopExit::Error);
                return;
            }
        }
        if (stopped()) {
            finishFirstRetrieval(LoopExit::Logout);
            return;
        }
    }
    finishFirstRetrieval(LoopExit::Normal);
}

void DistrictCaseWindow::endNormally()
{
    // The status goes by priority: a lost connection, then any incomplete tab, else complete. Only
    // the complete case clears and hides the warning line.
    giveTurnBack();
    tmrBlink.stop();
    if (ConnectionLost) {
        showStatus(QStringLiteral("Disconnected From Vellamor Server!"), true);
    } else if (AnyTabIncomplete()) {
        showStatus(QStringLiteral("Search Incomplete!"), true);
    } else {
        showStatus(QStringLiteral("Search Complete"));
        lblWarning->clear();
        lblWarning->hide();
    }
}

void DistrictCaseWindow::finishFirstRetrieval(LoopExit exit)
{
    switch (exit) {
    case LoopExit::Normal:
        LogAppInfo(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
        endNormally();
        break;
    case LoopExit::Error:
        LogAppInfo(QStringLiteral("SEARCH ERROR EXIT - from ProcessSearchReqeusts."));
        tmrBlink.stop();
        giveTurnBack();
        // The status stays as the fetch left it, in view, unless a request could not go out.
        endAfterFailedSend();
        lblStatus->setVisible(true);
        break;
    case LoopExit::Logout:
        LogAppInfo(QStringLiteral("SEARCHING STOPPED DUE TO LOGOUT - from ProcessSearchReqeusts in Case Details."));
        giveTurnBack();
        tmrBlink.stop();
        // The Logout exit sets SearchStopped, which both the printed and the text report carry.
        showStatus(QStringLiteral("Search Stopped by User .."), true);
        showWarning(QStringLiteral("Warning: Some results may NOT have been retrieved .."));
        SearchStopped = true;
        markUnfinishedPending();
        break;
    }
    // Every exit enables Print and starts the flash. The search buttons are left alone here,
    // unlike in finishOnDemand.
    cmdStopSearching->setEnabled(false);
    cmdPrintDetails->setEnabled(true);
    startFlash();
}

void DistrictCaseWindow::endAfterFailedSend()
{
    // Acts only after a failed send or a lost connection; any other error exit leaves the status
    // and the tabs as they are.
    if (FetchErrorCode != 911 && !ConnectionLost)
        return;
    // The tabs not fetched are offered for a later retrieval, and the status line no longer
    // names the tab that was about to be fetched.
    markUnfinishedPending();
    // A lost connection takes precedence over a plain failed send in the status text.
    showStatus(ConnectionLost ? QStringLiteral("Disconnected From Vellamor Server!")
                              : QStringLiteral("Search Incomplete!"),
               true);
}

void DistrictCaseWindow::ProcessOnDemandSearchReqeusts()
{
    // Unlike the first retrieval, the failure text carries the reason runLoop gives, or
    // "unexpected failure" without one.
    runLoop([this] { runOnDemand(); },
            [](const std::optional<QString> &what) {
                return QStringLiteral("ERROR EXIT - from ProcessOnDemandSearchReqeusts. Error: ") +
                       what.value_or(QStringLiteral("unexpected failure"));
            },
            [this] { finishOnDemand(LoopExit::Error); });
}

void DistrictCaseWindow::runOnDemand()
{
    lboxResponses.clear();
    SummaryFailed = false;
    ConnectionLost = false;
    FetchErrorCode = 0;
    LogAppInfo(QStringLiteral("On Demand Search Started.."));
    // Boxes 0..3 map to Tab values. A box must be both checked and enabled, so tabs
    // SetRetrieveOnDemandChecks disabled (complete or off the strip) are skipped even if checked.
    for (int t = 0; t < DistrictCase::TabCount; ++t) {
        QCheckBox *box = chkTab[static_cast<size_t>(t)];
        if (box->isChecked() && box->isEnabled()) {
            TabState &s = Tabs[static_cast<size_t>(t)];
            // Pending is cleared before the fetch, so ActivateTab afterwards shows the grid unless
            // the fetch ended incomplete. ActivateTab also brings each fetched tab forward, so the
            // run ends on the last tab fetched.
            s.Pending = false;
            fetchTab(static_cast<Tab>(t), s.Request);
            ActivateTab(m_variant.names[static_cast<size_t>(t)]);
            if (FetchErrorCode == 911) {
                // A request that could not be sent ends the run through its error exit.
                finishOnDemand(LoopExit::Error);
                return;
            }
        }
        // The stop flag is tested after every box, fetched or not.
        if (StopAllSearches) {
            LogAppInfo(QStringLiteral("Searching Stopped - Yielding to Logout Process."));
            finishOnDemand(LoopExit::Logout);
            return;
        }
    }
    finishOnDemand(LoopExit::Normal);
}

void DistrictCaseWindow::finishOnDemand(LoopExit exit)
{
    switch (exit) {
    case LoopExit::Normal:
        LogAppInfo(QStringLiteral("NORMAL EXIT - from Process On Demand Search Reqeusts."));
        endNormally();
        break;
    case LoopExit::Error:
        giveTurnBack();
        tmrBlink.stop();
        cmdStopSearching->setEnabled(false);
        endAfterFailedSend();
        lblStatus->setVisible(true);
        break;
    case LoopExit::Logout:
        LogAppInfo(QStringLiteral("SEARCHING STOPPED DUE TO LOGOUT - from ProcessSearchReqeusts in Case Details."));
        giveTurnBack();
        tmrBlink.stop();
        // Unlike the first retrieval's logout, showStatus is called without red here, so the
        // status keeps its last colour.
        showStatus(QStringLiteral("Search Stopped by User .."));
        showWarning(QStringLiteral("Warning: Some results may NOT have been retrieved .."));
        cmdStopSearching->setEnabled(false);
        SearchStopped = true;
        markUnfinishedPending();
        break;
    }
    // Every way out leaves the window able to retrieve again and to print.
    setSearchButtonsEnabled(true);
    cmdPrintDetails->setEnabled(true);
    startFlash();
}

// --- Tab fetches -------------------------------------------------------------------------------

void DistrictCaseWindow::fetchTab(Tab tab, const QString &requestArg)
{
    TabState &s = Tabs[static_cast<size_t>(tab)];
    const QString &title = m_variant.titles[static_cast<size_t>(tab)];
    const bool summary = tab == Tab::Summary;
    const QString request = requestArg.trimmed();

    // A new fetch clears Incomplete here and Complete below. After any later failure only the
    // flags set by the exit remain.
    if (s.Incomplete)
        s.Incomplete = false;
    // The warning line is hidden only for a tab that is still pending; runOnDemand clears Pending
    // first, so its fetches leave the warning in view.
    if (s.Pending)
        lblWarning->hide();
    // Only non-summary fetches clear the reply list here; the run methods clear it before the
    // summary.
    if (!summary)
        lboxResponses.clear();
    LogAppInfo(tab == Tab::Docket ? QStringLiteral("Retrieving Docket")
                                  : QStringLiteral("Retrieving %1 ..").arg(title));
    s.Complete = false;
    bool warning = false;
    QString resultText;
    lblStatus->setText(QStringLiteral("Retrieving %1 ..").arg(title));

    if (request.isEmpty()) {
        // No line was built (a missing or unsafe case number, case type or court code): nothing
        // is sent, and the tab ends incomplete; the connection itself is fine.
        fetchIncompleteExit(tab, request,
                            QStringLiteral("Search Error! Reason: No request could be built for this case."));
        return;
    }
    // Only the summary and names requests carry the client accounting code.
    const std::optional<QString> toSend =
        RequestWithClientCode(request, summary || tab == Tab::Names ? ClientMatter : QString());
    // No sendable line with the client code counts as a failed send, so fetchErrorExit sets
    // FetchErrorCode to 911.
    if (!toSend) {
        fetchErrorExit(tab, request, QStringLiteral("the client code cannot be sent"));
        return;
    }
    // The buffer is emptied before sending so leftover lines are not read as this reply.
    ClearReceiveBuffer();
    // Any non-zero send result ends the fetch. A result of -1, or a lost connection reported by
    // FetchFailures, also sets ConnectionLost, which the ending methods show as a disconnect.
    if (const int sent = SendReq(*toSend); sent != 0) {
        if (sent == -1 || FetchFailures::connectionLost())
            ConnectionLost = true;
        fetchErrorExit(tab, request, FetchFailures::sendFailure(sent));
        return;
    }

    // A server that only reports progress cannot hold the connection: past MaxSearchingMsgs
    // progress lines in a row, or SearchTimeout minutes without a data line, the fetch ends.
    const qint64 dataLimitMs =
        static_cast<qint64>(std::max(1, SearchTimeoutMins) * 60.0 * ConnectionTimeScale() * 1000.0);
    // A MaxSearchingMsgs of zero or less falls back to 12, so the 13th progress line in a row ends
    // the fetch.
    const int progressLimit = MaxSearchingMsgs > 0 ? MaxSearchingMsgs : 12;
    QElapsedTimer sinceData;
    sinceData.start();
    int progressRun = 0;
    bool capped = false;
    const QString dataLog = tab == Tab::Names ? QStringLiteral("Client got: response to caller: ")
                                              : QStringLiteral("Sent response to caller: ");
    while (true) {
        QString line;
        const int rc = ReadResponse(line);
        LogAppInfo(QStringLiteral("Current Response: --> ") % LoggableText(line) % QString::number(rc));
        // Any non-zero read result is reported as a timeout. The rest of the reply is drained to
        // its end marker so the next fetch cannot read it, and the tab ends incomplete.
        if (rc != 0) {
            resultText = QStringLiteral("Search Error! Reason: ") +
                         QStringLiteral("Timed Out Waiting For Response from Server.");
            if (FetchFailures::connectionLost()) {
                ConnectionLost = true;
                LogAppInfo(FetchFailures::connectionLostLine(title, request));
            }
            ReplyDrain::drainToEndOfReply();
            fetchIncompleteExit(tab, request, resultText);
            return;
        }
        const DistrictCase::LineKind kind = DistrictCase::classify(line);
        // The end-of-reply line ends the loop and is never stored.
        if (kind == DistrictCase::LineKind::EndOfReply)
            break;
        if (kind == DistrictCase::LineKind::Progress) {
            ++progressRun;
            // The elapsed time is checked only when a progress line arrives; a silent server is
            // left to ReadResponse's own result.
            if (progressRun > progressLimit || sinceData.elapsed() > dataLimitMs) {
                resultText = QStringLiteral("Search Error! Reason: ") +
                             QStringLiteral("Only Progress Messages Received from Server.");
                LogAppInfo(QStringLiteral("No data from the server after %1 progress messages; the %2 request ends.")
                               .arg(progressRun)
                               .arg(title));
                ReplyDrain::drainToEndOfReply();
                fetchIncompleteExit(tab, request, resultText);
                return;
            }
            continue;
        }
        // Any non-progress line, errors included, resets the progress run and the data clock.
        progressRun = 0;
        sinceData.restart();
        if (kind == DistrictCase::LineKind::Error) {
            warning = true;
            // In the summary, every ERROR line is stored as grid text and sets SummaryFailed, but
            // resultText takes the standard sentence only for a known phrase. In other tabs, the
            // last ERROR line becomes resultText and is not stored.
            if (summary) {
                bool standard = false;
                const QString text = DistrictCase::summaryErrorText(line, &standard);
                if (standard)
                    resultText = text;
                lboxResponses << text;
                LogAppInfo(QStringLiteral("Invalid Case Details Response Sent to Client: ") + LoggableText(line));
                SummaryFailed = true;
            } else {
                resultText = line;
            }
            continue;
        }
        // INVALID CASE lines are dropped from the summary only; other tabs keep them as data.
        if (kind == DistrictCase::LineKind::InvalidCase && summary)
            continue;
        // The list holds at most MaxGridRows + 2 lines. Later lines are read and dropped until the
        // end marker, with the cap logged once.
        if (lboxResponses.size() >= DistrictCaseReplies::MaxGridRows + 2) {
            if (!capped)
                LogAppInfo(
                    QStringLiteral("More reply lines than a case grid holds; the rest of the %1 reply is left out.")
                        .arg(title));
            capped = true;
            continue;
        }
        lboxResponses << line.trimmed();
        if (!summary)
            LogAppInfo(dataLog + LoggableText(line));
    }

    lblStatus->setVisible(true);
    // An ERROR line or the cap makes the tab incomplete without parseReply here, so a summary with
    // an ERROR line never reaches the parse below.
    if (warning || capped) {
        if (summary)
            lblStatus->setText(QStringLiteral("Search Warnings - See Summary"));
        // A cap with no ERROR line still needs a reason for the log.
        if (capped && resultText.isEmpty())
            resultText = QStringLiteral("Reply too long; only part of it was kept.");
        fetchIncompleteExit(tab, request, resultText);
        return;
    }

    // Normal exit.
    if (summary) {
        // False from parseReply means an unreadable reply, which makes the tab incomplete. A
        // not-located summary returns true but has set SummaryFailed, which keeps its stop status
        // in place of the message below.
        if (!parseReply(tab)) {
            fetchIncompleteExit(tab, request, QStringLiteral("Unreadable reply from the server."));
            return;
        }
        // A summary that reported the case as not located keeps its stop text in view.
        if (!SummaryFailed)
            lblStatus->setText(QStringLiteral("Summary Complete .."));
        LogAppInfo(QStringLiteral("All Responses For SUMMARY were Received: ") + request);
        LogAppInfo(QStringLiteral("NORMAL EXIT - from DoSummarySearch()."));
    } else {
        LogAppInfo(QStringLiteral("All Responses For %1 were Received: ").arg(title) + request);
        lblStatus->setVisible(true);
        if (!parseReply(tab)) {
            fetchIncompleteExit(tab, request, QStringLiteral("Unreadable reply from the server."));
            return;
        }
        lblStatus->setText(QStringLiteral("%1 Complete ..").arg(title));
        LogAppInfo(QStringLiteral("NORMAL EXIT - from %1().").arg(m_variant.fetchNames[static_cast<size_t>(tab)]));
    }
    s.Complete = true;
    s.Incomplete = false;
}

void DistrictCaseWindow::fetchIncompleteExit(Tab tab, const QString &request, const QString &resultText, bool received)
{
    TabState &s = Tabs[static_cast<size_t>(tab)];
    const QString &title = m_variant.titles[static_cast<size_t>(tab)];
    LogAppInfo(QStringLiteral("%1 Search Incomplete. Request: ").arg(title) + request);
    LogAppInfo(QStringLiteral("%1 Search Result Was: ").arg(title) + LoggableText(resultText));
    // Docket and the fourth tab show a partial reply when something was received. Summary and
    // Names keep what their grids already showed.
    if (received && (tab == Tab::Docket || tab == Tab::Fourth))
        parseReply(tab); // what arrived is shown
    // A failed summary removes every other tab and is not made pending itself. Any other tab
    // becomes pending, so opening it brings up the on-demand page.
    if (tab == Tab::Summary) {
        showStatus(QStringLiteral("Search Warnings - See Summary"), true);
        showWarning(QStringLiteral("Summary Information Incomplete! Please Retry Search."), true);
        // For the civil kind, the case title label shows the case number in place of a title.
        if (m_variant.kind == DistrictCase::Kind::Civil)
            lblCaseTitle->setText(txtCaseNumber);
        removeTabsAfterSummary();
        s.Pending = false;
    } else {
        showStatus(QStringLiteral("%1 Incomplete ..").arg(title));
        showWarning(QStringLiteral("%1 Information Incomplete! Click Tab to Retry.").arg(title));
        s.Pending = true;
    }
    s.Incomplete = true;
    s.Complete = false;
}

void DistrictCaseWindow::fetchErrorExit(Tab tab, const QString &request, const QString &error)
{
    LogAppInfo(QStringLiteral("Exiting %1() via PROCERR in Case Details. Error: ")
                   .arg(m_variant.fetchNames[static_cast<size_t>(tab)]) +
               error);
    // runFirstRetrieval, runOnDemand, finishOnDemand's error path and cmdStopSearching_Click test
    // for 911 as the mark of a failed send.
    FetchErrorCode = 911;
    // Every tab whose request could not go out is left for a later retrieval, as after a reply
    // that did not come; nothing was received, so its grid keeps what it showed. The summary
    // keeps the window's tabs: the run ends here and offers them all.
    if (tab != Tab::Summary)
        fetchIncompleteExit(tab, request, QString(), false);
}

// --- Reply parsers -----------------------------------------------------------------------------

bool DistrictCaseWindow::parseReply(Tab tab)
{
    using namespace DistrictCaseReplies;
    // Ends the search for a summary the server rejected: the timers stop, the title gains a suffix
    // and the stop text fills the summary grid. The non-civil kind shows the not-located text even
    // for the court-mismatch reason.
    const auto stop = [this](SummaryStop why) {
        const bool notLocated = why == SummaryStop::NotLocated;
        Timer1.stop();
        tmrBlink.stop();
        showStatus(notLocated ? QStringLiteral("Search Stopped. Case Was Not Located.")
                              : QStringLiteral("Search Stopped. Case Number not associated with this court."));
        cmdStopSearching->setEnabled(false);
        startFlash();
        setWindowTitle(windowTitle() + (notLocated ? QStringLiteral(" - This Case Was Not Located!")
                                                   : QStringLiteral(" - Case Number not associated with this court!")));
        const QString text = notLocated || m_variant.kind == DistrictCase::Kind::NonCivil
                                 ? QStringLiteral("This Case Was Not Located. No Summary Details Retrieved.")
                                 : QStringLiteral("Case Number not associated with this court! No Summary Details "
                                                  "Retrieved.");
        showStopText(GridSummary, text);
        SummaryFailed = true;
    };
    const auto logError = [this, tab](const QString &error) {
        LogAppInfo(QStringLiteral("Unreadable %1 reply: ").arg(m_variant.titles[static_cast<size_t>(tab)]) + error);
    };

    if (tab == Tab::Summary) {
        if (m_variant.kind == DistrictCase::Kind::Civil) {
            // The civil parser is given the court label's current text along with the reply lines.
            const CivilSummary s = parseCivilSummary(lboxResponses, lblCourtName->text());
            if (s.stop != SummaryStop::None) {
                stop(s.stop);
                // A stop returns true: the reply was read, and the case was simply not found.
                return true;
            }
            if (s.note)
                lblNote->setText(*s.note);
            lblDateFiled->setText(s.dateFiled);
            lblCause->setText(s.cause);
            lblCaseTitle->setText(s.caseTitle);
            lblSuitAmt->setText(s.suitAmt);
            // The grid is applied even when the parser also reports an error, so what was read
            // stays in view before false is returned.
            applyGrid(GridSummary, s.grid);
            if (!s.error.isEmpty()) {
                logError(s.error);
                return false;
            }
        } else {
            const NonCivilSummary s = parseNonCivilSummary(lboxResponses);
            if (s.stop != SummaryStop::None) {
                // Unlike the civil window, the non-civil window brings its Summary tab forward
                // to show the not-located text.
                stop(s.stop);
                ActivateTab(QStringLiteral("Summary"));
                return true;
            }
            // A non-civil reply without a summary shows its text in the summary grid and sets the
            // note. s.note is dereferenced here, so the parser must fill it whenever it fills
            // noSummaryText.
            if (s.noSummaryText) {
                showStopText(GridSummary, *s.noSummaryText);
                lblNote->setText(*s.note);
            } else {
                if (s.caseNo)
                    lblCaseNo->setText(*s.caseNo);
                lblDateFiled->setText(s.dateFiled);
                lblName->setText(s.name);
                lblSex->setText(s.sex);
                lblCaseType->setText(s.caseType);
                applyGrid(GridSummary, s.grid);
            }
            if (!s.error.isEmpty()) {
                logError(s.error);
                return false;
            }
        }
        // Both kinds bring the Summary tab forward after a readable summary.
        ActivateTab(QStringLiteral("Summary"));
        return true;
    }

    const bool civil = m_variant.kind == DistrictCase::Kind::Civil;
    // Names and Docket map directly; the fourth tab becomes Judgments or Violations by kind.
    const GridTab which = tab == Tab::Names    ? GridTab::Names
                          : tab == Tab::Docket ? GridTab::Docket
                          : civil              ? GridTab::Judgments
                                               : GridTab::Violations;
    const TabGrid g = parseTabGrid(which, lboxResponses, Tabs[static_cast<size_t>(tab)].Incomplete);
    QLabel *note1 = tab == Tab::Names    ? lblNameNote1
                    : tab == Tab::Docket ? lblNoteCDK1
                    : civil              ? lblCvjiNote1
                                         : lblNCVIONote1;
    // Only Names and Docket have a second note label. The fourth tab's second note is never
    // written by this method.
    QLabel *note2 = tab == Tab::Names ? lblNameNote2 : tab == Tab::Docket ? lblNoteCDK2 : nullptr;
    if (g.note1)
        note1->setText(*g.note1);
    if (g.note2 && note2 != nullptr)
        note2->setText(*g.note2);
    // On a parser error the grid is cleared rather than left half filled.
    if (!g.error.isEmpty()) {
        grid(tab)->clearGrid();
        logError(g.error);
        return false;
    }
    if (!g.logLine.isEmpty())
        LogAppInfo(g.logLine);
    if (g.grid.leaveCleared)
        grid(tab)->clearGrid();
    else
        applyGrid(grid(tab), g.grid);
    // Each non-civil fourth-tab parse brings the Violations tab forward.
    if (which == GridTab::Violations)
        ActivateTab(QStringLiteral("Violations"));
    // A capped grid stays in view, but the parse counts as unreadable, so fetchTab marks the tab
    // incomplete.
    if (g.grid.capped) {
        logError(QStringLiteral("more rows than a grid holds"));
        return false;
    }
    return true;
}

// --- Reports -----------------------------------------------------------------------------------

QList<QStringList> DistrictCaseWindow::reportRows(Tab tab) const
{
    // Copies every cell in grid order, header row 0 included, so reports receive the grid exactly
    // as shown.
    const CaseGrid *g = grid(tab);
    QList<QStringList> rows;
    for (int r = 0; r < g->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->cols(); ++c)
            cells << g->textMatrix(r, c);
        rows << cells;
    }
    return rows;
}

void DistrictCaseWindow::cmdPrintDetails_Click()
{
    // Every way out leaves print mode and the print manager behind.
    struct EndOfRun
    {
        bool &printingToFile;
        ~EndOfRun() { printingToFile = false; }
    } endOfRun{PrintingToFile};

    // A tab is offered when it is still on the strip and has been fetched, completely or not;
    // pending and never-fetched tabs are not offered.
    std::array<bool, dlgPrintMgr::BoxCount> offered{};
    for (int t = 0; t < DistrictCase::TabCount; ++t) {
        const TabState &s = Tabs[static_cast<size_t>(t)];
        offered[static_cast<size_t>(t)] =
            TabExists(m_variant.names[static_cast<size_t>(t)]) && (s.Complete || s.Incomplete);
    }
    // With alerts off every retrieved tab is reported without asking. The Summary, which carries
    // the report's title and case particulars, is reported whenever its box is checked, retrieved
    // or not: with alerts off always.
    bool nothingChecked = false;
    const QList<int> boxes = PrintManager::choose(offered, !ShowAlerts, PrintingToFile, this,
                                                  {{3, m_variant.titles[3]}}, {Tab::Summary}, &nothingChecked);
    if (boxes.isEmpty()) {
        // OK with no box checked: say so rather than leave the Print command without a result.
        if (nothingChecked && !PrintingToFile)
            Prompts::message(QStringLiteral("Vellamor - Print Report"),
                             QStringLiteral("No Case Details were selected, so there is nothing to print."),
                             Prompts::Information | Prompts::OkOnly, this);
        return;
    }
    // The returned box numbers are used directly as Tab values.
    QList<Tab> chosen;
    for (const int box : boxes)
        chosen << static_cast<Tab>(box);
    // In file mode nothing prints. Each chosen tab's text lines go into SectionReportLines, and
    // the widths and captions kept are those of the last tab in the loop.
    if (PrintingToFile) {
        for (const Tab tab : chosen) {
            const DistrictCaseReport::TextSection section =
                DistrictCaseReport::textSection(reportRows(tab), m_variant.kind, *ReportDocument::defaultMetrics());
            SectionReportLines[static_cast<size_t>(tab)] = section.lines;
            tGridWidths = section.widths;
            tGridCaptions = section.captions;
        }
        return;
    }

    const bool civil = m_variant.kind == DistrictCase::Kind::Civil;
    DistrictCaseReport::PrintData data;
    data.kind = m_variant.kind;
    data.titleWord = AppTitle;
    data.caseNumber = txtCaseNumber;
    data.searchStopped = SearchStopped;
    data.summaryIncomplete = Tabs[Tab::Summary].Incomplete;
    const QString trimmedNumber = txtCaseNumber.trimmed();
    // After trimming, a case number starting with * or >>* marks the report as archived.
    data.archived = trimmedNumber.startsWith(QLatin1Char('*')) || trimmedNumber.startsWith(QLatin1String(">>*"));
    // The header block of case particulars goes in only when Summary is among the chosen boxes.
    data.withHeader = chosen.contains(Tab::Summary);
    if (civil) {
        data.header = {{QStringLiteral("Case Title:"), lblCaseTitle->text()},
                       {QStringLiteral("Court:"), lblCourtName->text()},
                       {QStringLiteral("Date Filed:"), lblDateFiled->text()},
                       {QStringLiteral("Cause:"), lblCause->text()},
                       {QStringLiteral("Suit Amount:"), lblSuitAmt->text()},
                       {QStringLiteral("Case Type:"), lblCaseType->text()},
                       {QStringLiteral("Note:"), lblNote->text()}};
    } else {
        data.header = {{QStringLiteral("Case Number:"), lblCaseNo->text()},
                       {QStringLiteral("Name:"), lblName->text().trimmed()},
                       {QStringLiteral("Sex:"), lblSex->text().trimmed()},
                       {QStringLiteral("Court:"), lblCourtName->text()},
                       {QStringLiteral("Date Filed:"), lblDateFiled->text()},
                       {QStringLiteral("Case Type:"), QStringLiteral("Non-Civil - ") + lblCaseType->text()},
                       {QStringLiteral("Note:"), lblNote->text()}};
    }
    data.header.append({QStringLiteral("Date Printed:"), GeneralDateText(QDateTime::currentDateTime())});
    if (!ClientMatter.isEmpty())
        data.header.append({QStringLiteral("Client Matter:"), ClientMatter.toUpper()});
    // Reported By is added only with PrintHdrFlag "1" and a non-blank text.
    if (PrintHdrFlag == QLatin1String("1") && !PrintHdrText.trimmed().isEmpty())
        data.header.append({QStringLiteral("Reported By:"), PrintHdrText});
    for (const Tab tab : chosen) {
        QString name = m_variant.titles[static_cast<size_t>(tab)];
        // The non-civil fourth heading is upper case: VIOLATIONS. Summary is never flagged
        // incomplete in its section; data.summaryIncomplete carries that instead.
        if (!civil && tab == Tab::Fourth)
            name = name.toUpper();
        data.sections.append({name, reportRows(tab), tab != Tab::Summary && Tabs[static_cast<size_t>(tab)].Incomplete});
    }
    ReportDocument document;
    DistrictCaseReport::buildPrinted(document, data);
    // The document goes to a preview rather than straight to a printer.
    ReportPrinter::showPreview(document, this);
}

void DistrictCaseWindow::PrintDirect()
{
    // An exception from the print command is logged and reported in a message box here, before the
    // button's trap would catch it.
    try {
        cmdPrintDetails_Click();
    } catch (...) {
        LogAppInfo(QStringLiteral("The case report could not be printed: ") + windowTitle());
        Prompts::message(QStringLiteral("Vellamor - Print Error"), QStringLiteral("Unable to print this report."),
                         Prompts::Critical | Prompts::OkOnly, this);
    }
}

void DistrictCaseWindow::PrintToFile(const QString &path)
{
    // The result of writeTextReport is not used here.
    writeTextReport(path);
}

bool DistrictCaseWindow::writeTextReport(const QString &path)
{
    const bool civil = m_variant.kind == DistrictCase::Kind::Civil;
    DistrictCaseReport::TextReportData data;
    data.kind = m_variant.kind;
    data.titleWord = AppTitle;
    data.caseNumber = txtCaseNumber;
    // Seven values in a fixed order per kind. The non-civil list starts with txtCaseNumber, the
    // civil list with the title and the Case No label.
    data.labelValues =
        civil ? QStringList{lblCaseTitle->text(), lblCaseNo->text(),    lblCourtName->text(), lblCause->text(),
                            lblSuitAmt->text(),   lblDateFiled->text(), lblNote->text()}
              : QStringList{txtCaseNumber,        lblName->text(),     lblSex->text(), lblCourtName->text(),
                            lblDateFiled->text(), lblCaseType->text(), lblNote->text()};
    data.printed = QDateTime::currentDateTime();
    data.clientMatter = ClientMatter;
    data.printHdrFlag = PrintHdrFlag;
    data.printHdrText = PrintHdrText;
    data.searchStopped = SearchStopped;

    // Each run starts from empty sections: a tab left out this time is never written. The print
    // command in file mode leaves the sections, which are emptied again however the run ends.
    const auto clearSections = [this] {
        PrintingToFile = false;
        for (QStringList &lines : SectionReportLines)
            lines.clear();
    };
    clearSections();
    // The lambda runs the print command in file mode to collect the chosen tabs' sections. The
    // Cleared guard resets file mode and empties the sections even if that command or textReport
    // throws.
    const auto lines = [this, &data, &clearSections] {
        struct Cleared
        {
            const std::function<void()> clear;
            ~Cleared() { clear(); }
        } cleared{clearSections};
        PrintingToFile = true;
        cmdPrintDetails_Click();
        data.sections = SectionReportLines;
        data.lastWidths = tGridWidths;
        data.lastCaptions = tGridCaptions;
        return DistrictCaseReport::textReport(data);
    };
    // Returns what ReportCommands::writeTextReport returns; the email command's callback passes it
    // on.
    return ReportCommands::writeTextReport(path, lines, this);
}

QString DistrictCaseWindow::reportFileName() const
{
    // The file name comes from the window title, including any not-located suffix that parseReply
    // appended.
    return ReportFileName::fromCaption(windowTitle());
}

void DistrictCaseWindow::cmdSaveResultToFile_Click()
{
    SaveResultsToFile();
}

void DistrictCaseWindow::SaveResultsToFile()
{
    const QString path = ReportCommands::askSavePath(reportFileName(), this);
    // An empty path writes nothing.
    if (!path.isEmpty())
        writeTextReport(path);
}

void DistrictCaseWindow::cmdEmail_Click()
{
    // The email command gets a callback that writes the text report to a path it supplies and
    // returns whether that succeeded.
    ReportCommands::emailReport(reportFileName(), [this](const QString &path) { return writeTextReport(path); });
}
