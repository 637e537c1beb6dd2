/*
 * Shows the results of a district and municipal name search and lets the user act on them. The
 * constructor builds the widgets. A case list is always built, and the non-civil window adds a
 * persons list that takes turns with it in one stack. Timer1_Timer waits for this window's request
 * turn and then runs the request loop. In that loop readReply sorts each reply line into a case
 * row, a person row, a progress text or an error. Case rows are queued and shown at most ten times
 * a second, while person rows go straight into the persons list. From the lists the user opens
 * case windows, queues follow-up searches for checked persons, sorts by column, and prints, saves
 * or emails a report built by reportData.
 */
#include "district/DistrictResultsWindow.h"

#include "casedetails/frmCaseDetails.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RequestKey.h"
#include "courts/WaDiscis.h"
#include "courts/WaSearch.h"
#include "district/DistrictReplyRows.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmNCCaseDetails.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/ColumnAlignmentDelegate.h"
#include "platform/ListColumnFit.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/Twips.h"
#include "platform/Waits.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFileName.h"
#include "results/ResultRowItem.h"
#include "results/ResultSort.h"
#include "results/ResultsWindowCore.h"
#include "windowing/ReplyDrain.h"
#include "windowing/RequestTurn.h"
#include "windowing/StatusSignals.h"
#include "windowing/WindowHost.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ResultList::ListMouse;
using ResultList::widenToCells;

// Field separator used both to split queued request entries and to build every request and log
// string below.
const QChar Sep{Codepage::FieldSeparator};

// A column of a list: caption, width in twips, alignment, and whether users read it.
struct Column
{
    const char *caption;
    int width;
    Qt::Alignment alignment;
    bool reads;
};

// Short alignment names, used only by the column tables that follow.
constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment C = Qt::AlignHCenter | Qt::AlignVCenter;

// Each table has exactly eight columns because setColumns takes an array of eight. The opening
// code reads cells by position (1 case number, 2 court code, 4 type, 7 date, 0 name), so
// reordering a table changes what those methods read.
const Column CivilCases[] = {{"Name", 2300, L, true},        {"Case No.", 1100, R, false},
                             {"Court Code", 1000, C, false}, {"Court Location", 1800, C, true},
                             {"Type", 500, C, false},        {"Status", 700, C, false},
                             {"Party", 800, C, false},       {"Vio./File Date", 1500, L, false}};
// Non-civil case columns, used when lblDNDorSNCI is not "DND".
const Column SnciCases[] = {{"Name", 2400, L, true},  {"Case No.", 1100, R, false},      {"L.E.A.", 800, C, false},
                            {"Court", 1500, C, true}, {"Type", 700, C, false},           {"Status", 600, C, false},
                            {"Party", 600, C, false}, {"Vio./File Date", 1500, L, false}};
// Persons columns for the SNCI layout; reportData tells this layout from the DND one by its fourth
// caption, "Race".
const Column SnciPersons[] = {{"Name", 2300, L, true},           {"Sex", 700, C, false},    {"D.O.B.", 1200, C, false},
                              {"Race", 700, C, false},           {"Height", 800, C, false}, {"Weight", 800, C, false},
                              {"Physical Desc.", 2300, L, true}, {"Notes", 900, L, true}};
// Non-civil case columns when lblDNDorSNCI is "DND".
const Column DndCases[] = {{"Name", 2400, L, true},  {"Case No.", 1100, R, false},      {"Court", 1500, C, true},
                           {"LEA", 700, C, false},   {"Type", 700, C, false},           {"Status", 600, C, false},
                           {"Party", 600, C, false}, {"Vio./File Date", 1500, L, false}};
// Persons columns for the DND layout, whose fourth column is not "Race", so reportData picks the
// layout of the search with addresses.
const Column DndPersons[] = {{"Name", 2400, L, true},     {"Sex", 500, C, false},       {"D.O.B.", 1200, C, false},
                             {"Adddress", 2600, L, true}, {"Race", 500, C, false},      {"Ht.", 400, C, false},
                             {"Wt.", 400, C, false},      {"Phys. Desc.", 800, L, true}};

// The array-of-eight parameter makes the compiler reject a table of any other length. Each entry
// is copied into the shared column form before ResultList applies it.
void setColumns(QTreeWidget *list, const Column (&columns)[8])
{
    QVector<ResultList::Column> shared;
    for (const Column &c : columns)
        shared.append({QString::fromLatin1(c.caption), c.width, c.alignment, c.reads});
    ResultList::setColumns(list, shared);
}

// Whole-row focus, so the highlighted row reads as one selected case or person.
QTreeWidget *newList(QWidget *parent)
{
    QTreeWidget *list = ResultList::newList(parent);
    list->setAllColumnsShowFocus(true);
    return list;
}

// Runs a handler so that no failure leaves it: the failure is logged and the window stays usable.
template <class F> void trapped(const char *what, F &&handler)
{
    // Every exception type is caught. The exception itself is not inspected, and only the fixed
    // text in what is logged.
    try {
        handler();
    } catch (...) {
        LogAppInfo(QString::fromLatin1(what));
    }
}

// Role under which each person row keeps its parsed key on column 0; RetrieveCasesForCheckedNames
// reads it back to build the follow-up request.
constexpr int KeyRole = Qt::UserRole + 1;

} // namespace

// Widgets are built top to bottom. lblDNDorSNCI is set before Form_Load because InitListView reads
// it to choose the DND or SNCI tables.
DistrictResultsWindow::DistrictResultsWindow(bool nonCivil, const QString &countyListText, const QString &caseTypeText,
                                             QWidget *parent)
    : DistrictWindow(QStringLiteral("Name Search Results"), parent),
      ResultsWindowCore(*this, *this,
                        QStringLiteral("SEARCH FAILED - SCOMIS CONNECTION LOST - from ProcessSearchReqeusts.")),
      m_nonCivil{nonCivil}
{
    // Plain text format keeps reply and queue text from being read as rich text.
    auto plain = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    auto *info = new QFormLayout;
    lblNameVal = plain(QString());
    lblCourtCounty = plain(QString());
    // Read-only, with an event filter: a click on it gives the read-only message through
    // eventFilter.
    txtCountyList = new QLineEdit(countyListText, this);
    txtCountyList->setReadOnly(true);
    txtCountyList->installEventFilter(this);
    lblCaseTypeVals = plain(caseTypeText);
    info->addRow(QStringLiteral("Name:"), lblNameVal);
    info->addRow(QStringLiteral("County:"), lblCourtCounty);
    info->addRow(QStringLiteral("Courts:"), txtCountyList);
    info->addRow(QStringLiteral("Case Type:"), lblCaseTypeVals);
    body()->addLayout(info);

    // ShowCasesOrDuplicates replaces this text when the window switches lists.
    Label1_2 = plain(QStringLiteral("To retrieve case details, either double-click on a case from the list, or "
                                    "highlight it and click 'Retrieve Case Details'."));
    body()->addWidget(Label1_2);
    lblHelp = plain(QStringLiteral("Click Here For Search Tips, Usage, and Examples"));
    lblHelp->setCursor(Qt::PointingHandCursor);
    // Its release event goes through eventFilter to lblHelp_Click.
    lblHelp->installEventFilter(this);
    body()->addWidget(lblHelp);

    // The additional-details frame: the window neither fills nor shows it.
    Frame4 = new QGroupBox(QStringLiteral("Selected Item - Additional Details:"), this);
    auto *details = new QVBoxLayout(Frame4);
    tboxDetails = new QPlainTextEdit(Frame4);
    tboxDetails->setReadOnly(true);
    // Both buttons belong to the hidden frame; only the print button is given a handler here.
    cmdPrintMoreInfo = new QPushButton(QStringLiteral("Print &Add'l Details"), Frame4);
    cmdCloseMoreInfo = new QPushButton(QStringLiteral("&Hide Add'l Details"), Frame4);
    connect(cmdPrintMoreInfo, &QPushButton::clicked, this,
            [this] { trapped("A message failed.", [this] { cmdPrintMoreInfo_Click(); }); });
    details->addWidget(tboxDetails);
    details->addWidget(cmdPrintMoreInfo);
    details->addWidget(cmdCloseMoreInfo);
    Frame4->hide();

    // Both lists take turns at the same place.
    auto *lists = new QStackedWidget(this);
    listview1 = newList(lists);
    listview1->setAccessibleName(QStringLiteral("Case List"));
    // The ListMouse filter sits on the viewport, where the mouse events of the rows arrive, and
    // runs the case opening under trapped.
    listview1->viewport()->installEventFilter(
        new ListMouse(listview1, [this] { trapped("Opening a case failed.", [this] { listview1_DblClick(); }); }));
    connect(listview1->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { trapped("Sorting the case list failed.", [&] { listview1_ColumnClick(column); }); });
    lists->addWidget(listview1);
    // lvDupe exists only in the non-civil window. In the civil window it stays null, which is why
    // the methods below check it before use.
    if (m_nonCivil) {
        lvDupe = newList(lists);
        lvDupe->setAccessibleName(QStringLiteral("Duplicate Names"));
        connect(lvDupe->header(), &QHeaderView::sectionClicked, this, [this](int column) {
            trapped("Sorting the persons list failed.", [&] { lvDupe_ColumnClick(column); });
        });
        lists->addWidget(lvDupe);
    }
    // Sizes are given in twips and converted to pixels for this window.
    lists->setMinimumSize(TwipsToPixels(8655, this), TwipsToPixels(2940, this));
    body()->addWidget(lists, 1);

    auto *status = new QHBoxLayout;
    lblSearchStatus = plain(QString());
    Label3 = plain(m_nonCivil ? QStringLiteral("Retrieved: 0") : QStringLiteral("Cases Found: 0"));
    cmdStopSearching = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Stop"), this);
    cmdStopSearching->setToolTip(QStringLiteral("Stop This Search Now"));
    cmdStopSearching->setAccessibleName(cmdStopSearching->toolTip());
    connect(cmdStopSearching, &QPushButton::clicked, this,
            [this] { trapped("Cannot Stop Active Search", [this] { cmdStopSearching_Click(); }); });
    status->addWidget(lblSearchStatus, 1);
    status->addWidget(Label3);
    status->addWidget(cmdStopSearching);
    body()->addLayout(status);

    // The three caption arrays run in parallel by command number: 0 retrieve, 1 close, 2 print, 3
    // new search. These are the same numbers cmdSearchResults_Click switches on.
    static const char *const civilCaptions[] = {"Retrieve Case &Details", "&Close Results", "&Print Results",
                                                "Create New &Search"};
    static const char *const ncCaptions[] = {"Retrieve &Details", "&Close", "&Print", "New &Search"};
    static const char *const tips[] = {"Starts Retrieving the Case Details for the Hightlighted Row",
                                       "Closes this Window", "Prints the Search Results Summary for this Search.",
                                       "Go to the Create Search Form. This Form Stays Open."};
    auto *buttons = new QHBoxLayout;
    auto *legend = plain(QStringLiteral("'>>' =  Already Retrieved   ' * ' = Archived"));
    buttons->addWidget(legend);
    buttons->addStretch(1);
    cmdViewDupes = new QPushButton(QStringLiteral("&View Duplicates"), this);
    cmdViewDupes->setToolTip(QStringLiteral("Toggle between Duplicate Names and Results .."));
    cmdViewDupes->hide();
    connect(cmdViewDupes, &QPushButton::clicked, this,
            [this] { trapped("Switching the lists failed.", [this] { cmdViewDupes_Click(); }); });
    buttons->addWidget(cmdViewDupes);
    cmdSaveResultToFile = new QPushButton(QStringLiteral("&Save Results"), this);
    connect(cmdSaveResultToFile, &QPushButton::clicked, this,
            [this] { trapped("Saving the results failed.", [this] { SaveResultsToFile(); }); });
    buttons->addWidget(cmdSaveResultToFile);
    cmdEmail = new QPushButton(m_nonCivil ? QStringLiteral("&Email") : QStringLiteral("&Email Results"), this);
    connect(cmdEmail, &QPushButton::clicked, this,
            [this] { trapped("Error sending email.", [this] { cmdEmail_Click(); }); });
    buttons->addWidget(cmdEmail);
    // i is captured by value, so each button passes its own command number.
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(m_nonCivil ? ncCaptions[i] : civilCaptions[i]), this);
        button->setToolTip(QString::fromLatin1(tips[i]));
        connect(button, &QPushButton::clicked, this,
                [this, i] { trapped("A result command failed.", [&] { cmdSearchResults_Click(i); }); });
        cmdSearchResults[static_cast<size_t>(i)] = button;
    }
    // Buttons are laid out as print, retrieve, new search, close, while each array slot keeps its
    // command number.
    for (int i : {2, 0, 3, 1})
        buttons->addWidget(cmdSearchResults[static_cast<size_t>(i)]);
    // Print starts disabled. In this file StopCurrentSearch enables it when a waiting key is
    // withdrawn.
    cmdSearchResults[2]->setEnabled(false);
    if (!m_nonCivil) {
        // The civil window's close and new-search buttons stay disabled; the close box closes.
        cmdSearchResults[1]->setEnabled(false);
        cmdSearchResults[3]->setEnabled(false);
    }
    body()->addLayout(buttons);

    // Timer1 checks the request turn every 1.9 s. Timer1_Timer stops it on entry and restarts it
    // only while still waiting.
    Timer1.setInterval(1900);
    // The blink interval starts at 500 ms. Timer1_Timer sets it to 900 ms while another window
    // searches, and to 700 ms (non-civil) or 500 ms (civil) on this window's own turn.
    tmrBlink.setInterval(500);
    connect(&tmrBlink, &QTimer::timeout, this, [this] { trapped("Blink failed.", [this] { tmrBlink_Timer(); }); });
    TmrFlash.setInterval(500);
    connect(&TmrFlash, &QTimer::timeout, this, [this] { trapped("Flash failed.", [this] { TmrFlash_Timer(); }); });

    // The global search flag is read once and cleared, so a later window is SNCI unless the flag
    // is set again.
    if (m_nonCivil) {
        lblDNDorSNCI = DefendantAddressSearch ? QStringLiteral("DND") : QStringLiteral("SNCI");
        DefendantAddressSearch = false;
    }
    Form_Load();
    resize(TwipsToPixels(9400, this), TwipsToPixels(6400, this));
}

DistrictResultsWindow::~DistrictResultsWindow() = default;

// Puts the window in its waiting state: both timers run, the flags are cleared and the sort column
// is "Name". Timer1 then decides when the search itself starts.
void DistrictResultsWindow::Form_Load()
{
    // The fixed text is shown through StatusSignals with false as its last argument.
    StatusSignals::show(lblSearchStatus,
                        QStringLiteral(" Search In Progress. Select Stop Search Button to Cancel Current Search .."),
                        false);
    InitListView();
    // The persons list gets the same header icon call only when it exists.
    ShowHeaderIcon(0, 0, -1);
    if (m_nonCivil)
        ShowHeaderIconNC(0, 0, -1);
    BlinkVisible = false;
    IsSearching = false;
    Timer1.start();
    tmrBlink.start();
    SortedByColumn = QStringLiteral("Name");
    StopRequested = false;
    SearchIncomplete = false;
}

// --- Lists -----------------------------------------------------------------------------------------

void DistrictResultsWindow::widenForLists()
{
    // Does nothing when no ListColumnFit is attached to the case list.
    if (ListColumnFit *fit = ListColumnFit::of(listview1))
        fit->widenWindow();
}

// The civil window fills only the case list. The non-civil one fills both lists from the same DND
// or SNCI choice, so the two always match.
void DistrictResultsWindow::InitListView()
{
    if (!m_nonCivil) {
        setColumns(listview1, CivilCases);
        return;
    }
    const bool dnd = lblDNDorSNCI == QLatin1String("DND");
    setColumns(listview1, dnd ? DndCases : SnciCases);
    setColumns(lvDupe, dnd ? DndPersons : SnciPersons);
}

void DistrictResultsWindow::ShowHeaderIcon(int column, int image, int show)
{
    ResultList::headerIcon(listview1, column, image, show);
}

void DistrictResultsWindow::ShowHeaderIconNC(int column, int image, int show)
{
    ResultList::headerIcon(lvDupe, column, image, show);
}

// Returns false for a skipped row so readReply does not count it. Rows are queued, not inserted,
// and flushRows moves them into the list. For example, if the last flush was at 12.00 s, a row at
// 12.05 s only waits in the queue, and a row at 12.11 s flushes everything pending.
bool DistrictResultsWindow::AddCaseRow(const QString &line)
{
    // Its lines join those the reading holds, after the reply line itself.
    if (DistrictReplyRows::isMalformedCaseRow(line)) {
        log(QStringLiteral("Malformed Result Row Skipped: ") + LoggableText(line));
        return false;
    }
    // With spans the row is queued from the reply line itself. Otherwise the cells come from
    // caseRowCells, which reports how many of the 8 fields were found, and the rest show empty.
    if (const std::optional<NameReplyParser::RowSpans> spans = DistrictReplyRows::caseRowSpans(line)) {
        queueRow(line, *spans);
    } else {
        int fields = 0;
        const QStringList cells = DistrictReplyRows::caseRowCells(line, &fields);
        log(QStringLiteral("Short Result Row Shown With Empty Cells (%1 of 8 fields): ").arg(fields) +
            LoggableText(line));
        queueRow(cells);
    }
    // The list is brought up to date at least ten times a second and before every wait.
    if (Timer() - m_lastCountShown >= 0.1)
        flushRows();
    return true;
}

void DistrictResultsWindow::flushRows()
{
    // The time is taken before the rows are added, so the 0.1 s throttle in AddCaseRow and
    // readReply counts from this flush.
    m_lastCountShown = Timer();
    addPendingRows();
}

// Does nothing in the civil window, which has no persons list.
void DistrictResultsWindow::AddDuplicateNameRow(const QString &line)
{
    if (lvDupe == nullptr)
        return;
    // The 1-based position the new row will take is passed to the parser along with the line.
    const DistrictReplyRows::PersonRow person =
        DistrictReplyRows::parsePersonRow(line, lvDupe->topLevelItemCount() + 1);
    if (person.shortRow)
        log(QStringLiteral("Short Person Row Shown With Empty Cells (%1 of 9 fields): ").arg(person.fields) +
            LoggableText(line));
    // Person rows skip the queue and go straight into the list. Each one is checkable and starts
    // unchecked, so the user must tick the persons to search further.
    auto *item = new ResultRowItem(person.cells);
    item->setData(0, KeyRole, person.key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    lvDupe->addTopLevelItem(item);
}

// view 0 shows the cases and any other value shows the persons. The toggle button is shown only
// when the list being left has rows, and its caption names that list.
void DistrictResultsWindow::ShowCasesOrDuplicates(int view)
{
    auto *stack = qobject_cast<QStackedWidget *>(listview1->parentWidget());
    if (view == 0) {
        if (stack != nullptr)
            stack->setCurrentWidget(listview1);
        Label1_2->setText(QStringLiteral("To retrieve case details, either double-click on a case from the list, or "
                                         "highlight it and click 'Retrieve Case Details'."));
        lblSearchStatus->setText(
            QStringLiteral(" Search Completed Successfully.   Double-Click on any Case to Retrieve Details."));
        cmdSearchResults[0]->setText(QStringLiteral("Retrieve Case Details"));
        DuplicatesShown = false;
        const bool others = lvDupe != nullptr && lvDupe->topLevelItemCount() > 0;
        if (others)
            cmdViewDupes->setText(QStringLiteral("&View Duplicates"));
        cmdViewDupes->setVisible(others);
    } else {
        if (stack != nullptr && lvDupe != nullptr)
            stack->setCurrentWidget(lvDupe);
        Label1_2->setText(QStringLiteral("Mulitple Names Match Search Criteria. Check Name(s) to retrieve cases for "
                                         "and click 'Retrieve Case(s)'"));
        lblSearchStatus->setText(QStringLiteral("Multiple Names Match. Please Select Name(s) to retrieve."));
        cmdSearchResults[0]->setText(QStringLiteral("Retrieve Case(s)"));
        DuplicatesShown = true;
        // Pending case rows are flushed so the count checked just below includes them.
        flushRows();
        const bool others = listview1->topLevelItemCount() > 0;
        if (others)
            cmdViewDupes->setText(QStringLiteral("&View Cases"));
        cmdViewDupes->setVisible(others);
    }
    // Window widening is left until the window is on screen.
    if (isVisible())
        widenToControls();
}

// The direction comes from the button's caption, so the captions set elsewhere must match these
// literals exactly. Each branch goes ahead only when the list it checks has rows.
void DistrictResultsWindow::cmdViewDupes_Click()
{
    flushRows();
    if (cmdViewDupes->text() == QLatin1String("&View Duplicates")) {
        if (listview1->topLevelItemCount() > 0) {
            ShowCasesOrDuplicates(1);
            cmdViewDupes->setText(QStringLiteral("&View Cases"));
        }
    } else if (lvDupe != nullptr && lvDupe->topLevelItemCount() > 0) {
        ShowCasesOrDuplicates(0);
        cmdViewDupes->setText(QStringLiteral("&View Duplicates"));
    }
}

QVector<QStringList> DistrictResultsWindow::caseRows() const
{
    // Queued rows are flushed first so reports and sends see every row received; const_cast allows
    // that from a const method.
    const_cast<DistrictResultsWindow *>(this)->flushRows();
    return ResultList::rowsOf(listview1);
}

QVector<QStringList> DistrictResultsWindow::personRows() const
{
    // Person rows are never queued, so no flush is needed here.
    return ResultList::rowsOf(lvDupe);
}

// --- Sorting -----------------------------------------------------------------------------------------

void DistrictResultsWindow::sortList(QTreeWidget *list, int column, bool persons)
{
    // Does nothing for a missing list or a column outside its range.
    if (list == nullptr || column < 0 || column >= list->columnCount())
        return;
    // Queued rows are flushed first so they are sorted with the rest.
    flushRows();
    // The kind comes from the column caption. "Case No." is a case number only in a case list;
    // "Vio./File Date" (cases) and "D.O.B." (persons) are dates; everything else, including "Case
    // No." in a persons list, sorts as text.
    const auto kindOf = [persons](const QString &caption) {
        if (!persons && caption == QLatin1String("Case No."))
            return ResultSort::KeyKind::CaseNumber;
        if ((!persons && caption == QLatin1String("Vio./File Date")) || (persons && caption == QLatin1String("D.O.B.")))
            return ResultSort::KeyKind::Date;
        return ResultSort::KeyKind::Text;
    };
    // Case numbers use the district-specific key. Every other kind uses the shared ResultSort key.
    const auto keysOf = [](const QVector<QString> &cells, ResultSort::KeyKind kind) {
        QVector<QString> keys(cells.size());
        for (qsizetype i = 0; i < cells.size(); ++i)
            keys[i] = kind == ResultSort::KeyKind::CaseNumber ? DistrictReplyRows::caseNumberSortKey(cells[i])
                                                              : ResultSort::keyOf(cells[i], kind);
        return keys;
    };
    // Each list keeps its own sort state. The returned column name becomes SortedByColumn, which
    // goes into the report header.
    SortedByColumn =
        sortByColumn(list, column, persons ? m_personSort : m_caseSort, kindOf, keysOf, list->currentItem());
}

void DistrictResultsWindow::listview1_ColumnClick(int column)
{
    sortList(listview1, column, false);
}

void DistrictResultsWindow::lvDupe_ColumnClick(int column)
{
    sortList(lvDupe, column, true);
}

// --- Turn, blink and flash -----------------------------------------------------------------------

void DistrictResultsWindow::Timer1_Timer()
{
    // Stopped first so a long own turn cannot be entered again by the next tick. Every path that
    // keeps waiting restarts it.
    Timer1.stop();
    switch (RequestTurn::check(txtMasterKey)) {
    case RequestTurn::Tick::StopAll:
        flushRows();
        // On a stop of all searches the rows are flushed and the stopped state shows the case
        // count. The timer is not restarted, so the window stops waiting.
        showStoppedAtTurn(listview1->topLevelItemCount());
        cmdStopSearching->setEnabled(false);
        return;
    case RequestTurn::Tick::OtherSearching:
        if (m_nonCivil)
            cmdStopSearching->setEnabled(true);
        Timer1.start();
        tmrBlink.setInterval(900);
        return;
    case RequestTurn::Tick::Waiting:
        if (m_nonCivil)
            cmdStopSearching->setEnabled(true);
        Timer1.start();
        return;
    case RequestTurn::Tick::MyTurn:
        break;
    }
    if (m_nonCivil)
        cmdStopSearching->setEnabled(true);
    lblStatus->setText(m_nonCivil ? QStringLiteral("Searching ..") : QStringLiteral("S e a r c h i n g .."));
    tmrBlink.setInterval(m_nonCivil ? 700 : 500);
    // The reply is read inside this call. Timer1 is not restarted afterwards, so each turn runs
    // once.
    runOwnTurn();
    if (m_nonCivil) {
        // After every search the persons list is ordered by name: two clicks on its first header.
        lvDupe_ColumnClick(0);
        lvDupe_ColumnClick(0);
    }
}

void DistrictResultsWindow::tmrBlink_Timer()
{
    // Toggles lblStatus on each tick to make it blink.
    BlinkVisible = !BlinkVisible;
    lblStatus->setVisible(BlinkVisible);
}

void DistrictResultsWindow::TmrFlash_Timer()
{
    StatusSignals::flash(this, TmrFlash, FlashTicks);
}

// --- Request loop ----------------------------------------------------------------------------------

void DistrictResultsWindow::ProcessSearchReqeusts()
{
    // The text is what gets logged if the loop fails unexpectedly.
    runRequestLoop(QStringLiteral("The district name search request loop failed unexpectedly."));
}

void DistrictResultsWindow::closeEmpty()
{
    // The window closes once the turn timer has returned.
    QTimer::singleShot(0, this, [this] {
        lbl911 = QStringLiteral("T");
        requestClose(FormCode);
    });
}

void DistrictResultsWindow::startRequests()
{
    // Logs how many entries lboxQueue holds before the shared start runs.
    log(QStringLiteral("Items In this Queue: %1").arg(lboxQueue.size()));
    ResultsWindowCore::startRequests();
}

// requestCount is raised only for person rows and accepted case rows. For example, three case
// rows, one progress line, one error and the end line add 3. Error and progress lines continue
// without counting, and a failed read returns through readFailed.
DistrictResultsWindow::ReplyEnd DistrictResultsWindow::readReply(qint64 &requestCount)
{
    while (true) {
        if (ReadResponsePauses()) {
            // About to let the event loop run: the log is written first. The lists and the count
            // are brought up to date before a wait for the server; between two stretches of a
            // reply that is already here, at most ten times a second, as while rows come, since
            // each showing lays the whole list out.
            if (!ReceiveBuffer.hasCompleteFrame() || Timer() - m_lastCountShown >= 0.1) {
                flushRows();
                showRetrieved(DuplicatesShown && lvDupe != nullptr ? lvDupe->topLevelItemCount()
                                                                   : listview1->topLevelItemCount());
            }
            flushLog();
        }
        QString line;
        const int rc = ReadResponse(line);
        logLine("Current Response: --> ", line + QString::number(rc));
        if (rc != 0)
            return readFailed();
        switch (DistrictReplyRows::classify(line, m_nonCivil)) {
        case DistrictReplyRows::LineKind::EndOfReply:
            flushLog();
            return ReplyEnd::EndOfReply;
        case DistrictReplyRows::LineKind::Error:
            SearchIncomplete = true;
            log(QStringLiteral("Error Response Received in Task Processor.."));
            continue;
        case DistrictReplyRows::LineKind::Progress:
            // Progress lines shorter than 10 characters are not shown.
            if (line.size() >= 10)
                lblSearchStatus->setText(line);
            continue;
        case DistrictReplyRows::LineKind::PersonRow:
            flushLog();
            // The first person row switches the window to the persons list, and later ones keep
            // the persons count current.
            DupesFound = true;
            AddDuplicateNameRow(line);
            if (!DuplicatesShown)
                ShowCasesOrDuplicates(1);
            showRetrieved(lvDupe->topLevelItemCount());
            break;
        case DistrictReplyRows::LineKind::CaseRow:
            if (!AddCaseRow(line))
                continue;
            // A case row arriving while persons are shown switches back to the cases.
            if (DuplicatesShown) {
                ShowCasesOrDuplicates(0);
                showRetrieved(listview1->topLevelItemCount());
            }
            break;
        }
        ++requestCount;
        logLine("Sent response to caller: ", line);
    }
}

void DistrictResultsWindow::showRetrieved(qint64 count)
{
    Label3->setText(QStringLiteral("Retrieved: %1").arg(count));
}

int DistrictResultsWindow::readBufferedReply()
{
    // The reply already buffered is read under runAsLoop. Its row count is not kept, and the case
    // list's count is returned instead.
    runAsLoop([this] {
        qint64 count = 0;
        readReply(count);
        flushRows();
        flushLog();
    });
    return listview1->topLevelItemCount();
}

void DistrictResultsWindow::finish(Exit exit)
{
    // Flushes first so every count below includes rows still queued.
    flushRows();
    const int cases = listview1->topLevelItemCount();
    // The count reported on an exit is that of the list on show.
    const int shown = DuplicatesShown && lvDupe != nullptr ? lvDupe->topLevelItemCount() : cases;
    switch (exit) {
    case Exit::Normal:
        log(QStringLiteral("NORMAL EXIT - from ProcessSearchReqeusts."));
        cmdStopSearching->setEnabled(false);
        Label3->clear();
        if (DuplicatesShown && lvDupe != nullptr) {
            StatusSignals::show(
                lblStatus,
                QStringLiteral("Search Complete:    %1 Duplicate Names Found.").arg(lvDupe->topLevelItemCount()),
                false);
            cmdViewDupes->setText(QStringLiteral("&View Cases"));
            // With duplicates shown, the button to return to the cases appears only when more than
            // one case row exists.
            cmdViewDupes->setVisible(cases > 1);
            lblSearchStatus->setText(
                QStringLiteral("Duplicate Names Found. Check Name(s) to Retrieve Associated Cases."));
        } else {
            // The civil window says "Cases" whatever the count; the non-civil one has its own form.
            StatusSignals::show(
                lblStatus,
                m_nonCivil ? QStringLiteral("Search Complete:    %1").arg(cases) +
                                 (cases > 1 ? QStringLiteral(" Cases Retrieved.") : QStringLiteral(" Case Retrieved."))
                           : QStringLiteral("Search Complete: %1 Cases Retrieved.").arg(cases),
                false);
            if (DupesFound) {
                cmdViewDupes->setText(QStringLiteral("&View Duplicates"));
                cmdViewDupes->show();
            } else {
                cmdViewDupes->hide();
                cmdViewDupes->setText(QStringLiteral("&View Cases"));
            }
            lblSearchStatus->setText(
                QStringLiteral("Search Completed Successfully. Double-Click on any Case to Retrieve Details."));
        }
        // The text just set is shown again through StatusSignals, as Form_Load does with its own
        // text.
        StatusSignals::show(lblSearchStatus, lblSearchStatus->text(), false);
        // Only the first completed search flashes: the tick count is never set back.
        TmrFlash.setInterval(500);
        TmrFlash.start();
        break;
    case Exit::UserStop:
        cmdStopSearching->setEnabled(false);
        showExit(exit, shown);
        Label3->clear();
        break;
    default:
        showExit(exit, shown);
        break;
    }
    // After the shared end of the search, both lists are widened to fit their cells.
    endSearch();
    widenToCells(listview1);
    if (lvDupe != nullptr)
        widenToCells(lvDupe);
    if (isVisible())
        widenToControls();
}

// Works only in the civil window, and only for an index inside the queue. Fields 2 and 3 of the
// entry give the name, so "SMITH" and "JOHN" show as "SMITH, JOHN". A missing field reads as
// empty, in which case no comma is added.
void DistrictResultsWindow::ShowSearchCriteria(int index)
{
    if (m_nonCivil || index < 0 || index >= lboxQueue.size())
        return;
    const QStringList parts = lboxQueue.at(index).trimmed().split(Sep);
    QString name = parts.value(2);
    if (!parts.value(3).isEmpty())
        name += QStringLiteral(", ") + parts.value(3);
    lblNameVal->setText(name);
    lblCaseTypeVals->setText(QStringLiteral("CIVIL  CV"));
    setWindowTitle(lblNameVal->text() + QStringLiteral(" in ") + lblCourtCounty->text() +
                   QStringLiteral(" County, Washington District/Municipal Courts"));
}

// --- Stopping ------------------------------------------------------------------------------------------

void DistrictResultsWindow::cmdStopSearching_Click()
{
    // Nothing changes if the user declines.
    if (!confirmStop())
        return;
    StopRequested = true;
    stopPendingOrActive();
    // SearchInProgress belongs to the window whose loop runs; that loop clears it when it returns.
}

// Always returns true. The civil window shows the stopped message at once; both windows then stop
// through StopCurrentSearch.
bool DistrictResultsWindow::StopActiveSearch()
{
    if (m_nonCivil) {
        // The non-civil window keeps its statuses until its loop ends.
        cmdStopSearching->setEnabled(false);
        Timer1.stop();
        tmrBlink.stop();
        Label3->clear();
    } else {
        showStoppedByUser(QStringLiteral("Search Stopped By User. Some Results May Not Have Been Retrieved."));
    }
    StopCurrentSearch();
    return true;
}

void DistrictResultsWindow::StopCurrentSearch()
{
    // When this window's loop is not running, its key is only withdrawn from the turn queue. If
    // that succeeds, the status is made visible again (blinking may have left it hidden) and
    // printing is enabled.
    if (!loopRunning()) {
        // Not this window's turn: only its own waiting key leaves, the connection is another's.
        if (RequestTurn::withdraw(txtMasterKey)) {
            lblStatus->setVisible(true);
            cmdSearchResults[2]->setEnabled(true);
        }
        return;
    }
    // A running loop is asked to stop by a STOP request. A non-zero result means the send failed,
    // and only that is logged.
    if (SendReq(QStringLiteral("STOP") + Sep) != 0) {
        // The loop gives its key back when its next read fails.
        LogAppInfo(QStringLiteral("Exiting Via StopCurrentSearch in PROCERR. Error: "));
    }
}

// --- Buttons ---------------------------------------------------------------------------------------------

QTreeWidgetItem *DistrictResultsWindow::selectedCase() const
{
    // Returns the first selected row, or null when nothing is selected.
    const QList<QTreeWidgetItem *> selected = listview1->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

void DistrictResultsWindow::showSearchForm()
{
    // The main window builds the form again when the user has closed it.
    if (WindowHost::SearchForm *form = WindowHost::searchForm())
        form->showForNewSearch();
}

// Command 0 retrieves the checked persons' cases when persons are shown, and otherwise opens the
// highlighted case. Commands 1 and 3 act only in the non-civil window. Command 2 prints the list
// on show.
void DistrictResultsWindow::cmdSearchResults_Click(int Index)
{
    switch (Index) {
    case 0:
        if (DuplicatesShown)
            RetrieveCasesForCheckedNames();
        else
            listview1_DblClick();
        break;
    case 1:
        if (m_nonCivil)
            requestClose(FormCode);
        break;
    case 2:
        printReport(DuplicatesShown);
        break;
    case 3:
        if (m_nonCivil)
            showSearchForm();
        break;
    default:
        break;
    }
}

bool DistrictResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Release events on the county box and help label are consumed (true is returned), so the
    // widgets do not handle them further.
    if (watched == txtCountyList && event->type() == QEvent::MouseButtonRelease) {
        trapped("A message failed.", [this] { txtCountyList_Click(); });
        return true;
    }
    if (watched == lblHelp && event->type() == QEvent::MouseButtonRelease) {
        trapped("A message failed.", [this] { lblHelp_Click(); });
        return true;
    }
    return DistrictWindow::eventFilter(watched, event);
}

void DistrictResultsWindow::lblHelp_Click()
{
    // Only the non-civil window answers its help label.
    if (m_nonCivil)
        Prompts::message(AppTitle, QStringLiteral("Not Implemented Yet."), Prompts::Information | Prompts::OkOnly,
                         this);
}

void DistrictResultsWindow::cmdPrintMoreInfo_Click()
{
    Prompts::message(AppTitle, QStringLiteral("Coming Soon .."), Prompts::Information | Prompts::OkOnly, this);
}

void DistrictResultsWindow::txtCountyList_Click()
{
    Prompts::message(QStringLiteral("Vellamor - Information .."),
                     QStringLiteral("This field is Read-Only. Editing not allowed."),
                     Prompts::Information | Prompts::OkOnly, this);
}

// --- Opening case windows -----------------------------------------------------------------------------

bool DistrictResultsWindow::loginPrompt()
{
    return ReportCommands::loggedInOrOfferLogin(this);
}

// Queued rows are flushed so a row just received can be selected. The civil window always opens
// civil details. The non-civil one first tries to map the court cell to a county and opens a
// superior summary if it maps; otherwise type "CV" opens civil details and any other type opens
// non-civil ones.
void DistrictResultsWindow::listview1_DblClick()
{
    flushRows();
    QTreeWidgetItem *row = selectedCase();
    if (!m_nonCivil) {
        if (row != nullptr)
            RetrieveCivilCaseDetails(row);
        return;
    }
    if (!loginPrompt() || row == nullptr)
        return;
    const QString county = GetWaCountyFromCode(row->text(2).trimmed());
    if (!county.isEmpty())
        RetrieveSuperiorCaseSummary(row, county);
    else if (row->text(4).trimmed().toUpper() == QLatin1String("CV"))
        RetrieveCivilCaseDetails(row);
    else
        RetrieveNonCivilCaseDetails(row);
}

// Case number and county are checked with isSafeField before they go into the request. A refused
// row is logged and null is returned.
QWidget *DistrictResultsWindow::RetrieveSuperiorCaseSummary(QTreeWidgetItem *row, const QString &county)
{
    if (row == nullptr)
        return nullptr;
    if (StopAllSearches)
        StopAllSearches = false;
    if (!loginPrompt())
        return nullptr;
    const QString shown = row->text(1);
    const QString caseNumber = DistrictReplyRows::caseNumberOf(shown);
    if (!DistrictReplyRows::isSafeField(caseNumber) || !DistrictReplyRows::isSafeField(county)) {
        LogAppInfo(QStringLiteral("Refused To Open a Case. Its Fields Cannot Go Into a Request: ") +
                   LoggableText(shown));
        return nullptr;
    }
    const QString trimmed = shown.trimmed();
    // The header drops a leading ">>" mark from the shown number.
    const QString header = trimmed.startsWith(QLatin1String(">>")) ? trimmed.mid(2).trimmed() : shown;
    auto *w = new frmCaseDetails();
    w->txtCaseNumber = caseNumber;
    w->txtCountyName = county;
    LogAppInfo(QStringLiteral("Summary Request: ") + QStringLiteral("WASUP") + Sep + QStringLiteral("SUMMARY") + Sep +
               caseNumber + Sep + county + Sep + Sep);
    // The new window gets its own key and joins the request turn queue, so it waits for its turn
    // like this window does.
    const QString key = MakeRequestKey();
    w->txtMasterKey = key;
    RequestTurn::join(key.trimmed());
    w->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + header + QLatin1Char(')'));
    w->lblCaseTitle->setText(QStringLiteral("Pending .."));
    w->lblCourtName->setText(county + QStringLiteral(" County, Washington Superior Courts"));
    w->setWindowTitle(shown + QStringLiteral(" - ") + county + QStringLiteral(" County Superior Courts"));
    // The row is marked as opened and the column widened to fit the mark.
    row->setText(1, DistrictReplyRows::withOpenedMark(shown));
    widenToCells(listview1);
    w->ClientMatter = ClientMatter;
    w->showWindow();
    return w;
}

QWidget *DistrictResultsWindow::RetrieveCivilCaseDetails(QTreeWidgetItem *row)
{
    return openDistrictCase(row, true);
}

QWidget *DistrictResultsWindow::RetrieveNonCivilCaseDetails(QTreeWidgetItem *row)
{
    return openDistrictCase(row, false);
}

// Returns null when there is no row, no login, or a field that isSafeField refuses. Otherwise it
// creates, fills and shows the civil or non-civil window and returns it.
QWidget *DistrictResultsWindow::openDistrictCase(QTreeWidgetItem *row, bool civil)
{
    // Every way of opening checks the login (the non-civil opening too).
    if (row == nullptr || !loginPrompt())
        return nullptr;
    if (StopAllSearches)
        StopAllSearches = false;
    const QString shown = row->text(1);
    const QString caseNumber = DistrictReplyRows::caseNumberOf(shown);
    const QString type = row->text(4);
    const QString court = row->text(2).trimmed();
    if (!DistrictReplyRows::isSafeField(caseNumber) || !DistrictReplyRows::isSafeField(type) ||
        !DistrictReplyRows::isSafeField(court)) {
        LogAppInfo(QStringLiteral("Refused To Open a Case. Its Fields Cannot Go Into a Request: ") +
                   LoggableText(shown));
        return nullptr;
    }
    DistrictCaseWindow *w = civil ? static_cast<DistrictCaseWindow *>(new frmCivilCaseDetails())
                                  : static_cast<DistrictCaseWindow *>(new frmNCCaseDetails());
    w->txtCaseNumber = caseNumber;
    w->txtCaseType = type;
    w->txtCourtCode = court;
    // Ten fields, differing by kind only at positions 7 and 8 (CV/CIVI for civil, IN/NCC
    // otherwise).
    const QStringList fields = civil ? QStringList{QStringLiteral("WADISCIS"),
                                                   QString(),
                                                   QString(),
                                                   QString(),
                                                   caseNumber,
                                                   type.trimmed(),
                                                   court,
                                                   QStringLiteral("CV"),
                                                   QStringLiteral("CIVI"),
                                                   QString()}
                                     : QStringList{QStringLiteral("WADISCIS"),
                                                   QString(),
                                                   QString(),
                                                   QString(),
                                                   caseNumber,
                                                   type.trimmed(),
                                                   court,
                                                   QStringLiteral("IN"),
                                                   QStringLiteral("NCC"),
                                                   QString()};
    QString logged;
    // A separator follows every field, the last included, so ten fields give ten separators.
    for (const QString &f : fields)
        logged += f + Sep;
    w->tboxCaseNumberQueue = logged;
    LogAppInfo(
        (civil ? QStringLiteral("Discis CIVI Search Request: ") : QStringLiteral("Discis NCC Search Request: ")) +
        logged);
    const QString key = MakeRequestKey();
    w->txtMasterKey = key;
    RequestTurn::join(key.trimmed());
    QString courtName;
    QString courtCounty;
    // The register is matched against the untrimmed court cell. With no match the name falls back
    // to the trimmed code and the county stays empty.
    for (const clsDiscisCourts &entry : DiscisCourts) {
        if (entry.CourtCode() == row->text(2)) {
            courtName = entry.CourtName();
            courtCounty = entry.CourtCounty();
            break;
        }
    }
    if (courtName.isEmpty()) {
        // A court the register does not know shows its code.
        courtName = court;
    }
    w->lblCaseNo->setText(caseNumber);
    w->lblDateFiled->setText(row->text(7));
    if (civil) {
        w->lblCourtName->setText(courtCounty + QStringLiteral(" Cty. / ") + courtName);
        w->lblCaseTitle->setText(QStringLiteral("Pending .."));
    } else {
        w->lblName->setText(row->text(0).trimmed());
        w->lblCourtName->setText(courtName);
    }
    w->setWindowTitle(shown + QStringLiteral(" - ") + courtCounty + QStringLiteral(" County - ") + courtName);
    row->setText(1, DistrictReplyRows::withOpenedMark(shown));
    widenToCells(listview1);
    w->ClientMatter = ClientMatter;
    w->showWindow();
    return w;
}

// --- Searching the cases of checked persons ---------------------------------------------------------------

void DistrictResultsWindow::RetrieveCasesForCheckedNames()
{
    // Does nothing in the civil window, which has no persons list.
    if (lvDupe == nullptr)
        return;
    // The window's key is queued once: not while it waits for its turn or its loop runs.
    if (loopRunning() || RequestTurn::isQueued(txtMasterKey)) {
        LogAppInfo(QStringLiteral("Cases Of Checked Names Not Requested: This Search Is Still Running."));
        return;
    }
    // Only checked rows count; zero gives a message and no request.
    int checked = 0;
    for (int i = 0; i < lvDupe->topLevelItemCount(); ++i)
        checked += lvDupe->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
    if (checked == 0) {
        Prompts::message(
            QStringLiteral("Vellamor - Invalid Request .."),
            QStringLiteral("No Name(s) Selected. Please place a checkmark next to the name(s) to retrieve."),
            Prompts::Information | Prompts::OkOnly, this);
        return;
    }
    if (!loginPrompt())
        return;
    if (StopAllSearches)
        StopAllSearches = false;
    const bool dnd = lblDNDorSNCI == QLatin1String("DND");
    QStringList lines;
    for (int i = 0; i < lvDupe->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = lvDupe->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        QStringList cells;
        // The first eight cells and the stored key go into followUpLine. A row that cannot go into
        // a request is logged and skipped, while the other rows still go ahead.
        for (int c = 0; c < 8; ++c)
            cells << row->text(c);
        const std::optional<QString> line =
            DistrictReplyRows::followUpLine(lblNameVal->text(), cells, row->data(0, KeyRole).toString(), dnd);
        if (!line) {
            LogAppInfo(QStringLiteral("Refused To Search The Cases Of a Person. Its Fields Cannot Go Into a "
                                      "Request: ") +
                       LoggableText(cells.join(QLatin1Char('~'))));
            continue;
        }
        lines << *line;
        const QString name = row->text(0).trimmed();
        // The ">>" mark is added only once, however often the row is searched.
        if (!name.startsWith(QLatin1String(">>")))
            row->setText(0, QStringLiteral(">>") + name);
    }
    // With no usable line the queue is left unchanged.
    if (lines.isEmpty())
        return;
    // The queue is replaced, not extended. The window's own key then rejoins the turn queue, and
    // the state is reset as in Form_Load before Timer1 restarts to wait for the turn.
    lboxQueue = lines;
    RequestTurn::join(txtMasterKey.trimmed());
    BlinkVisible = false;
    IsSearching = false;
    tmrBlink.start();
    SortedByColumn = QStringLiteral("Name");
    StopRequested = false;
    SearchIncomplete = false;
    lblStatus->setText(QStringLiteral("Pending .."));
    cmdStopSearching->setEnabled(true);
    Timer1.start();
}

// --- Reports ---------------------------------------------------------------------------------------------

DistrictReportData DistrictResultsWindow::reportData(bool persons) const
{
    // The header takes SortedByColumn so the report shows the list's current order.
    DistrictReportData data;
    fillReportHeader(data, SortedByColumn);
    // A persons report is built only when the persons list exists; otherwise the case list of this
    // window's kind is used.
    if (persons && lvDupe != nullptr) {
        data.table = DistrictReportData::Table::Persons;
        // The layout is told by the caption of the list's fourth column.
        data.dndLayout = lvDupe->headerItem()->text(3) != QLatin1String("Race");
        // caseRows flushes queued rows first, while personRows reads the list as it stands.
        data.rows = personRows();
    } else {
        data.table = m_nonCivil ? DistrictReportData::Table::NonCivilCases : DistrictReportData::Table::CivilCases;
        data.rows = caseRows();
    }
    return data;
}

void DistrictResultsWindow::PrintDirect()
{
    // Always prints the case list, whichever list is shown.
    printReport(false);
}

void DistrictResultsWindow::printReport(bool persons)
{
    if (m_nonCivil && !persons)
        LogAppInfo(QStringLiteral("Paper Size: 1 Orientation: 2"));
    // The report data is collected when the builder runs, so it holds the rows of that moment.
    ReportCommands::preview(
        [this, persons](ReportDocument &document) { DistrictReports::buildPrinted(document, reportData(persons)); },
        this);
}

bool DistrictResultsWindow::writeTextReport(const QString &path)
{
    // The text report covers whichever list is on show.
    return ReportCommands::writeTextReport(
        path, [this] { return DistrictReports::textLines(reportData(DuplicatesShown)); }, this);
}

void DistrictResultsWindow::cmdEmail_Click()
{
    emailResults();
}
