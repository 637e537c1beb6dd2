/*
 * Builds and drives a court-search entry widget: step lists for court system, search kind, entry,
 * counties or courts, case types and years, plus batch entry and bankruptcy panels. Option buttons
 * and lists run handlers that set the shared globals (CurrentCourtCode, CurrentStateKey,
 * CurrentSearchType, SearchScope, LastCourtOption). Those globals then choose which frames are in
 * place, which lists are loaded and which menu items are checked. The constructor must build the
 * controls, then connect handlers, then load, because the load selects options and rows whose
 * signals run those handlers. A file-scope pointer holds the one live form for instance().
 */
#include "search/frmSearchWA.h"

#include "core/Globals.h"
#include "core/Options.h"
#include "core/RecentEntries.h"
#include "core/SearchTemplates.h"
#include "courts/CourtSystems.h"
#include "courts/SearchYears.h"
#include "courts/WaDiscis.h"
#include "courts/WaSearch.h"
#include "courts/modIdaho.h"
#include "courts/modOregon.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "prefs/OptionRules.h"
#include "search/BatchSearch.h"
#include "search/SearchFormHelp.h"
#include "search/SearchFormLists.h"
#include "search/StartSearch.h"
#include "windowing/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The live form: set by the constructor, cleared by the destructor, by an accepted close and by
// Cancel, so instance() returns null once the form is going away.
frmSearchWA *g_instance{nullptr};

const QString IndividualName{QStringLiteral("Individual Name")};
const QString BusinessName{QStringLiteral("Business Name")};
const QString CaseNumber{QStringLiteral("Case Number")};

// Court systems as the search kinds tell them apart.
bool isWaSuperior()
{
    // True only for the Washington Superior court code; the district and municipal code "WADISCIS"
    // is not included.
    return CurrentCourtCode == QLatin1String("WASUP");
}

// Any court code other than the four listed counts as district and municipal, so "WADISCIS" and
// any other unlisted code both return true.
bool isDiscis()
{
    return CurrentCourtCode != QLatin1String("FED") && CurrentCourtCode != QLatin1String("WASUP") &&
           CurrentCourtCode != QLatin1String("OR") && CurrentCourtCode != QLatin1String("IDSUP");
}

// Tests the state key, not the court code, so it holds for every Oregon court option.
bool isOregon()
{
    return CurrentStateKey == QLatin1String("OR");
}

bool isIdaho()
{
    return CurrentStateKey == QLatin1String("ID");
}

// LastCourtOption is written by the state, court and Oregon-court handlers, each with its own
// numbering. Index 2 is U.S. Courts as a state and Federal Bankruptcy as a court, so either choice
// makes this true.
bool isBankruptcy()
{
    return LastCourtOption == 2;
}

// A recent-entry list's entry at a position, or the empty text past its end.
QString mruAt(const QStringList &list, int i)
{
    // Negative positions also give the empty text, so callers can walk a fixed number of slots in
    // a list of any length.
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

// Blocks the list's signals, so the itemChanged handlers (court counts, statewide lock) do not run
// once per row. lastToFirst only changes the order in which rows are set.
void setAllChecked(QListWidget *list, bool checked, bool lastToFirst)
{
    // Held for the whole loop and released on return, so no itemChanged signal is sent for any of
    // these rows.
    const QSignalBlocker blocker(list);
    const int count = list->count();
    for (int n = 0; n < count; ++n)
        Controls::setChecked(list, lastToFirst ? count - 1 - n : n, checked);
}

// Greys out the box and clears its check in one step, so a disabled box never stays checked into a
// search.
void disableAndUncheck(QCheckBox *box)
{
    box->setEnabled(false);
    Controls::setCheck(box, 0);
}

// Menu actions may be absent (null) in the menus handed in; those are skipped. Each item is made
// checkable before it is checked, so a plain action also shows the mark.
void setMenuChecked(QAction *item, bool checked)
{
    if (item == nullptr)
        return;
    item->setCheckable(true);
    item->setChecked(checked);
}

} // namespace

// Registers itself as the instance before building, so code reached from Form_Load can already
// find the form through instance().
frmSearchWA::frmSearchWA(const SearchFormMenus &menus, QWidget *parent) : QWidget(parent), m_menus(menus)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmSearchWA"));
    setWindowTitle(QStringLiteral("Vellamor - Search Entry Form"));
    g_instance = this;
    // Connecting after building and before Form_Load is required: Form_Load selects options and
    // rows, and their toggled and row signals must reach the handlers to set up the court system.
    buildControls();
    connectHandlers();
    Form_Load();
}

frmSearchWA::~frmSearchWA()
{
    // Only clears the pointer if it still names this form, in case a newer form has registered
    // since.
    if (g_instance == this)
        g_instance = nullptr;
}

frmSearchWA *frmSearchWA::instance()
{
    return g_instance;
}

void frmSearchWA::showAndActivate()
{
    // Inside an MDI area the sub-window is shown and made the active one; a top-level form is
    // shown directly. Both are then activated.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->show();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        show();
    }
    activateWindow();
}

void frmSearchWA::showForNewSearch()
{
    showAndActivate();
    // The first name box receives the cursor for a fresh entry.
    txtSearchName[0]->setFocus();
}

void frmSearchWA::hideTakingNoKeys()
{
    HideTakingNoKeys(this);
}

void frmSearchWA::selectCourtOption(int index)
{
    // Indices outside the button arrays are ignored. A valid index selects the option, and its
    // toggled handler runs if it was not selected yet.
    if (index >= 0 && index < static_cast<int>(optCourtSelection.size()))
        Controls::setOption(optCourtSelection[static_cast<std::size_t>(index)]);
}

void frmSearchWA::selectStateOption(int index)
{
    if (index >= 0 && index < static_cast<int>(optState.size()))
        Controls::setOption(optState[static_cast<std::size_t>(index)]);
}

void frmSearchWA::selectJurisdiction(int row)
{
    // Selecting a jurisdiction row runs lstJurisdictions_Click through currentRowChanged, which
    // sets the state and court options for that row.
    Controls::setListIndex(lstJurisdictions, row);
}

void frmSearchWA::setOptChangeEvent(const QString &text)
{
    // The hidden line edit acts as a signal: its textChanged runs txtOptChangeEventHandler_Change,
    // which shows the recent-entry list when the text is "True".
    Controls::setText(txtOptChangeEventHandler, text);
}

void frmSearchWA::enableAccountingCode(bool enabled)
{
    cmdEditAcctID->setEnabled(enabled);
}

void frmSearchWA::repaintForm()
{
    update();
}

void frmSearchWA::setMainMenus(const SearchFormMenus &menus)
{
    m_menus = menus;
}

// --- Building the form ----------------------------------------------------------------------------

void frmSearchWA::buildControls()
{
    // Two columns of equal stretch: entry steps on the left, scope panels on the right. Several
    // right-hand frames share the same area and are swapped in and out with parkFrame and
    // coverFrames.
    auto *page = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    page->addLayout(left, 1);
    page->addLayout(right, 1);

    auto makeLabel = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    // Each help button is stored at its index in lblHelp. Indices 0 to 9 are each used once below,
    // and connectHandlers connects all ten, so every slot must be filled before it runs.
    auto makeHelp = [this](int index) {
        auto *help = new QPushButton(QStringLiteral("Click Here For Search Tips, Usage, and Examples"), this);
        help->setFlat(true);
        help->setObjectName(QStringLiteral("lblHelp%1").arg(index));
        lblHelp[static_cast<std::size_t>(index)] = help;
        return help;
    };

    // Step 1: court system.
    Label1[0] = makeLabel(QStringLiteral(" STEP 1:   Select Jurisdiction"));
    left->addWidget(Label1[0]);
    lstJurisdictions = new QListWidget(this);
    lstJurisdictions->setSelectionMode(QAbstractItemView::SingleSelection);
    left->addWidget(lstJurisdictions);
    left->addWidget(makeHelp(6));

    // Selectors the user never sees.
    frameSelectors = new QWidget(this);
    auto *selectors = new QHBoxLayout(frameSelectors);
    m_stateGroup = new QButtonGroup(this);
    const QStringList states{QStringLiteral("Oregon"), QStringLiteral("Washington"), QStringLiteral("U.S. Courts"),
                             QStringLiteral("Idaho")};
    for (int i = 0; i < 4; ++i) {
        optState[static_cast<std::size_t>(i)] = new QRadioButton(states.at(i), frameSelectors);
        m_stateGroup->addButton(optState[static_cast<std::size_t>(i)], i);
        selectors->addWidget(optState[static_cast<std::size_t>(i)]);
    }
    m_courtGroup = new QButtonGroup(this);
    const QStringList courts{QStringLiteral("Superior Courts"), QStringLiteral("District and Municipal Courts"),
                             QStringLiteral("Federal Bankruptcy Courts"), QStringLiteral("Federal District Courts"),
                             QStringLiteral("Idaho Courts")};
    for (int i = 0; i < 5; ++i) {
        optCourtSelection[static_cast<std::size_t>(i)] = new QRadioButton(courts.at(i), frameSelectors);
        m_courtGroup->addButton(optCourtSelection[static_cast<std::size_t>(i)], i);
        selectors->addWidget(optCourtSelection[static_cast<std::size_t>(i)]);
    }
    m_orCourtGroup = new QButtonGroup(this);
    optOrCDcourts[0] = new QRadioButton(QStringLiteral("Circuit  Court"), frameSelectors);
    optOrCDcourts[1] = new QRadioButton(QStringLiteral("District Court"), frameSelectors);
    for (int i = 0; i < 2; ++i) {
        m_orCourtGroup->addButton(optOrCDcourts[static_cast<std::size_t>(i)], i);
        selectors->addWidget(optOrCDcourts[static_cast<std::size_t>(i)]);
    }
    frameSelectors->hide();
    // Washington and Superior Courts are selected at design.
    optState[1]->setChecked(true);
    optCourtSelection[0]->setChecked(true);

    // Step 2: search kind.
    Label1[1] = makeLabel(QStringLiteral(" STEP 2:   Select Search Type"));
    left->addWidget(Label1[1]);
    auto *kinds = new QGridLayout;
    auto *kindGroup = new QButtonGroup(this);
    const QStringList kindCaptions{QStringLiteral("By Person Name"), QStringLiteral("By Business Name"),
                                   QStringLiteral("By Number"), QStringLiteral("By Tax ID or UBI #"),
                                   QStringLiteral("By SSN #")};
    // Laid out three per row: indices 0 to 2 fill row 0 and 3 to 4 fill row 1, leaving row 2 for
    // the two check boxes.
    for (int i = 0; i < 5; ++i) {
        optSearchType[static_cast<std::size_t>(i)] = new QRadioButton(kindCaptions.at(i), this);
        kindGroup->addButton(optSearchType[static_cast<std::size_t>(i)], i);
        kinds->addWidget(optSearchType[static_cast<std::size_t>(i)], i / 3, i % 3);
    }
    optSearchType[0]->setChecked(true);
    chkUseIndex = new QCheckBox(QStringLiteral("Use Index (Updated Weekly)"), this);
    chkBulkSearch = new QCheckBox(QStringLiteral("Batch Entry"), this);
    // Batch entry starts disabled. It is enabled only by the Superior set-up or a number search
    // outside the bankruptcy courts.
    chkBulkSearch->setEnabled(false);
    kinds->addWidget(chkUseIndex, 2, 0);
    kinds->addWidget(chkBulkSearch, 2, 1);
    left->addLayout(kinds);
    left->addWidget(makeHelp(0));

    // Step 3: entry.
    Frame2 = new QGroupBox(this);
    auto *entry = new QGridLayout(Frame2);
    Label1[3] = makeLabel(QStringLiteral(" STEP 3:   Enter Name"));
    entry->addWidget(Label1[3], 0, 0, 1, 2);
    lblNameSearchLastName = makeLabel(QStringLiteral("Last Name:"));
    lblNameSearchFirstName = makeLabel(QStringLiteral("First Name:"));
    lblNameSearchMI = makeLabel(QStringLiteral("M.I.:"));
    lblNameSearchSuffix = makeLabel(QStringLiteral("Suffix (Jr. etc.):"));
    const std::array<QLabel *, 4> entryLabels{lblNameSearchLastName, lblNameSearchFirstName, lblNameSearchMI,
                                              lblNameSearchSuffix};
    for (int i = 0; i < 4; ++i) {
        txtSearchName[static_cast<std::size_t>(i)] = new QLineEdit(Frame2);
        entry->addWidget(entryLabels[static_cast<std::size_t>(i)], i + 1, 0);
        entry->addWidget(txtSearchName[static_cast<std::size_t>(i)], i + 1, 1);
    }
    // The suffix box is never enabled; setEntryArea and the case-number path keep it disabled too.
    txtSearchName[3]->setEnabled(false);
    lblCaseNumEx = makeLabel(QStringLiteral("(ex. 09-2-02029-9)"));
    lblCaseNumEx->hide();
    entry->addWidget(lblCaseNumEx, 5, 1);
    lblMruList = makeLabel(QStringLiteral("Most Recently Used List:"));
    cboxLastBizOrCase = new QComboBox(Frame2);
    // Case numbers have their own recent-entry box in the same slot. showNameMruBox and
    // showCaseMruBox show exactly one of the two.
    cboxCaseMRUs = new QComboBox(Frame2);
    cboxCaseMRUs->hide();
    entry->addWidget(lblMruList, 6, 0);
    entry->addWidget(cboxLastBizOrCase, 6, 1);
    entry->addWidget(cboxCaseMRUs, 7, 1);
    entry->addWidget(makeHelp(1), 8, 0, 1, 2);
    left->addWidget(Frame2);

    // Batch entry.
    frameBulkSearch = new QGroupBox(this);
    auto *batch = new QGridLayout(frameBulkSearch);
    batch->addWidget(makeLabel(QStringLiteral(" STEP 3:   Enter up to 10 Numbers and Counties to Search.")), 0, 0, 1,
                     3);
    batch->addWidget(makeLabel(QStringLiteral("Case or Judgment Number")), 1, 1);
    batch->addWidget(makeLabel(QStringLiteral("County Name")), 1, 2);
    // Ten rows of number and county, at grid rows 2 to 11, below the caption row and the heading
    // row.
    for (int i = 0; i < 10; ++i) {
        Text1[static_cast<std::size_t>(i)] = new QLineEdit(frameBulkSearch);
        cbCty1[static_cast<std::size_t>(i)] = new QComboBox(frameBulkSearch);
        batch->addWidget(makeLabel(QStringLiteral("%1:").arg(i + 1)), i + 2, 0);
        batch->addWidget(Text1[static_cast<std::size_t>(i)], i + 2, 1);
        batch->addWidget(cbCty1[static_cast<std::size_t>(i)], i + 2, 2);
    }
    const QStringList batchCaptions{QStringLiteral("Retrieve and Print All"),
                                    QStringLiteral("Set All Counties to Same as #1"), QStringLiteral("Reset/Clear"),
                                    QStringLiteral("Set Default County to Same as #1"),
                                    QStringLiteral("Retrieve (selective print)")};
    for (int i = 0; i < 5; ++i) {
        cmdBatchSearch[static_cast<std::size_t>(i)] = new QPushButton(batchCaptions.at(i), frameBulkSearch);
        // Rows 12 and 13 under the entries: the first three buttons on row 12, the last two on row
        // 13, at columns 0 and 1.
        batch->addWidget(cmdBatchSearch[static_cast<std::size_t>(i)], 12 + i / 3, i % 3);
    }
    left->addWidget(frameBulkSearch);
    // Hidden and parked at start; ShowOrHideBatchCaseSearchFrame brings it in when batch entry is
    // checked.
    Controls::setFrameVisible(frameBulkSearch, false);
    Controls::parkFrame(frameBulkSearch, true);

    // Bankruptcy courts and their years.
    frameBK1 = new QGroupBox(this);
    auto *bk1 = new QGridLayout(frameBK1);
    const QStringList bkCourts{QStringLiteral("Washington (Western)"), QStringLiteral("Washington (Eastern )"),
                               QStringLiteral("Oregon (Statewide)"), QStringLiteral("Idaho (Statewide)")};
    for (int i = 0; i < 4; ++i) {
        chkBKcourt[static_cast<std::size_t>(i)] = new QCheckBox(bkCourts.at(i), frameBK1);
        bk1->addWidget(chkBKcourt[static_cast<std::size_t>(i)], i / 2, i % 2);
    }
    cmdSelBk[0] = new QPushButton(QStringLiteral("Select All"), frameBK1);
    cmdSelBk[1] = new QPushButton(QStringLiteral("Clear All"), frameBK1);
    bk1->addWidget(cmdSelBk[0], 2, 0);
    bk1->addWidget(cmdSelBk[1], 2, 1);
    bk1->addWidget(makeHelp(8), 3, 0, 1, 2);
    frameBK2 = new QGroupBox(QStringLiteral(" STEP 5:   Search Years"), this);
    auto *bk2 = new QGridLayout(frameBK2);
    auto *bkYearGroup = new QButtonGroup(this);
    optSearchYears1[0] = new QRadioButton(QStringLiteral("All Available"), frameBK2);
    optSearchYears1[1] = new QRadioButton(QStringLiteral("Range"), frameBK2);
    bkYearGroup->addButton(optSearchYears1[0], 0);
    bkYearGroup->addButton(optSearchYears1[1], 1);
    Label10 = makeLabel(QStringLiteral("From:"));
    Label11 = makeLabel(QStringLiteral("To:"));
    cboxSearchStartYear1 = new QComboBox(frameBK2);
    cboxSearchEndYear1 = new QComboBox(frameBK2);
    cboxSearchStartYear1->setEditable(true);
    cboxSearchEndYear1->setEditable(true);
    bk2->addWidget(optSearchYears1[0], 0, 0);
    bk2->addWidget(optSearchYears1[1], 0, 1);
    bk2->addWidget(Label10, 1, 0);
    bk2->addWidget(cboxSearchStartYear1, 1, 1);
    bk2->addWidget(Label11, 2, 0);
    bk2->addWidget(cboxSearchEndYear1, 2, 1);
    bk2->addWidget(makeHelp(7), 3, 0, 1, 2);
    // "All Available" is chosen at design, with its year boxes greyed out.
    optSearchYears1[0]->setChecked(true);
    // Disabled together with their labels until "Range" is chosen; applyYearOption switches all
    // four.
    for (QWidget *w : std::initializer_list<QWidget *>{cboxSearchStartYear1, cboxSearchEndYear1, Label10, Label11})
        w->setEnabled(false);
    right->addWidget(frameBK1);
    right->addWidget(frameBK2);
    Controls::parkFrame(frameBK1, true);
    Controls::parkFrame(frameBK2, true);

    // District and municipal case kind and courts.
    Frame8 = new QGroupBox(this);
    auto *dm = new QHBoxLayout(Frame8);
    auto *dmGroup = new QButtonGroup(this);
    optDiscisSearch[0] = new QRadioButton(QStringLiteral("Civil "), Frame8);
    optDiscisSearch[1] = new QRadioButton(QStringLiteral("Non-Civil"), Frame8);
    dmGroup->addButton(optDiscisSearch[0], 0);
    dmGroup->addButton(optDiscisSearch[1], 1);
    dm->addWidget(optDiscisSearch[0]);
    dm->addWidget(optDiscisSearch[1]);
    right->addWidget(Frame8);
    Frame9 = new QGroupBox(this);
    auto *dmCourts = new QGridLayout(Frame9);
    Label2 = makeLabel(QStringLiteral("Select a County to use for this search:"));
    cboxCountyList = new QComboBox(Frame9);
    lblNameCode = makeLabel(QStringLiteral("Optionally, if you have a Name Code, select it from the list:"));
    cboxNameCode = new QComboBox(Frame9);
    Label3 = makeLabel(QStringLiteral("Select Jurisdiction(s) :"));
    lboxDiscisCourtNames = new QListWidget(Frame9);
    lboxDiscisCourtNames->setSortingEnabled(true);
    lblCourtNameStats = makeLabel(QString());
    cmdSelectAllCourts = new QPushButton(QStringLiteral("Check All"), Frame9);
    cmdClearCourtList = new QPushButton(QStringLiteral("Clear All"), Frame9);
    cboxTemplates = new QComboBox(Frame9);
    dmCourts->addWidget(Label2, 0, 0, 1, 2);
    dmCourts->addWidget(cboxCountyList, 1, 0, 1, 2);
    dmCourts->addWidget(lblNameCode, 2, 0, 1, 2);
    dmCourts->addWidget(cboxNameCode, 3, 0, 1, 2);
    dmCourts->addWidget(Label3, 4, 0, 1, 2);
    dmCourts->addWidget(lboxDiscisCourtNames, 5, 0, 1, 2);
    dmCourts->addWidget(lblCourtNameStats, 6, 0, 1, 2);
    dmCourts->addWidget(cmdSelectAllCourts, 7, 0);
    dmCourts->addWidget(cmdClearCourtList, 7, 1);
    dmCourts->addWidget(cboxTemplates, 8, 0, 1, 2);
    right->addWidget(Frame9);
    Controls::parkFrame(Frame8, true);
    Controls::parkFrame(Frame9, true);

    // Steps 4 to 6.
    Frame11 = new QGroupBox(this);
    auto *where = new QGridLayout(Frame11);
    Label1[4] = makeLabel(QStringLiteral(" STEP 4:   Select Counties"));
    where->addWidget(Label1[4], 0, 0, 1, 3);
    auto *whereGroup = new QButtonGroup(this);
    const QStringList whereCaptions{QStringLiteral("By &County(s)"), QStringLiteral("Use Search Profile"),
                                    QStringLiteral("State&wide (39 Counties)")};
    for (int i = 0; i < 3; ++i) {
        optSearchWhere[static_cast<std::size_t>(i)] = new QRadioButton(whereCaptions.at(i), Frame11);
        whereGroup->addButton(optSearchWhere[static_cast<std::size_t>(i)], i);
        where->addWidget(optSearchWhere[static_cast<std::size_t>(i)], 1, i);
        // The form filters these buttons' events so a double-click on any of them reaches
        // optSearchWhere_DblClick (see eventFilter).
        optSearchWhere[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    optSearchWhere[0]->setChecked(true);
    lblCountyOrProfile = makeLabel(QStringLiteral("Select County (multiple selections allowed):"));
    where->addWidget(lblCountyOrProfile, 2, 0, 1, 3);
    lboxCountyOrProfile = new QListWidget(Frame11);
    lboxCountyOrProfile->setFlow(QListView::TopToBottom);
    lboxCountyOrProfile->setWrapping(true);
    lboxSearchProfiles = new QListWidget(Frame11);
    lboxSearchProfiles->setSortingEnabled(true);
    where->addWidget(lboxCountyOrProfile, 3, 0, 1, 3);
    where->addWidget(lboxSearchProfiles, 4, 0, 1, 3);
    // The template list is parked until the template scope is chosen.
    Controls::parkFrame(lboxSearchProfiles, true);
    // The template list takes the county list's place and size, and so covers it, while it is in
    // place.
    Controls::coverFrames(lboxSearchProfiles, {lboxCountyOrProfile});
    cmdCheckAll[0] = new QPushButton(QStringLiteral("Select &All"), Frame11);
    cmdUnCheckAll[0] = new QPushButton(QStringLiteral("Clea&r All"), Frame11);
    cmdSelectJurisdiction = new QPushButton(QStringLiteral("Chang&e/Set Courts"), Frame11);
    cmdAddToProfiles = new QPushButton(QStringLiteral("Search &Template Mgr."), Frame11);
    where->addWidget(cmdCheckAll[0], 5, 0);
    where->addWidget(cmdUnCheckAll[0], 5, 1);
    where->addWidget(cmdSelectJurisdiction, 5, 2);
    where->addWidget(cmdAddToProfiles, 6, 2);
    where->addWidget(makeHelp(2), 6, 0, 1, 2);
    Label1[5] = makeLabel(QStringLiteral(" STEP 5:   Select Case Types"));
    where->addWidget(Label1[5], 7, 0, 1, 3);
    lboxCaseTypes = new QListWidget(Frame11);
    lboxCaseTypes->setSortingEnabled(true);
    where->addWidget(lboxCaseTypes, 8, 0, 1, 3);
    optORjgmtsONLY = new QCheckBox(QStringLiteral("Check here to Only retrieve cases with Judgments"), Frame11);
    optORjgmtsONLY->hide();
    cmdSelAll = new QPushButton(QStringLiteral("Select All"), Frame11);
    cmdClrAll = new QPushButton(QStringLiteral("Clear All"), Frame11);
    where->addWidget(optORjgmtsONLY, 9, 0, 1, 3);
    where->addWidget(cmdSelAll, 10, 0);
    where->addWidget(cmdClrAll, 10, 1);
    where->addWidget(makeHelp(3), 10, 2);
    Label1[6] = makeLabel(QStringLiteral(" STEP 6:    Search Years"));
    where->addWidget(Label1[6], 11, 0, 1, 3);
    auto *yearGroup = new QButtonGroup(this);
    optSearchYears[0] = new QRadioButton(QStringLiteral("All Available"), Frame11);
    optSearchYears[1] = new QRadioButton(QStringLiteral("Range"), Frame11);
    yearGroup->addButton(optSearchYears[0], 0);
    yearGroup->addButton(optSearchYears[1], 1);
    Label6 = makeLabel(QStringLiteral("From:"));
    Label7 = makeLabel(QStringLiteral("To:"));
    cboxSearchStartYear = new QComboBox(Frame11);
    cboxSearchEndYear = new QComboBox(Frame11);
    cboxSearchStartYear->setEditable(true);
    cboxSearchEndYear->setEditable(true);
    where->addWidget(optSearchYears[0], 12, 0);
    where->addWidget(optSearchYears[1], 12, 1);
    where->addWidget(Label6, 13, 0);
    where->addWidget(cboxSearchStartYear, 13, 1);
    where->addWidget(Label7, 14, 0);
    where->addWidget(cboxSearchEndYear, 14, 1);
    where->addWidget(makeHelp(4), 15, 0, 1, 3);
    optSearchYears[0]->setChecked(true);
    // As in the bankruptcy years frame, the year boxes stay disabled while "All Available" is
    // chosen.
    for (QWidget *w : std::initializer_list<QWidget *>{cboxSearchStartYear, cboxSearchEndYear, Label6, Label7})
        w->setEnabled(false);
    right->addWidget(Frame11);

    // Step 4 for number searches.
    Frame12 = new QGroupBox(this);
    auto *single = new QVBoxLayout(Frame12);
    Label1[2] = makeLabel(QStringLiteral(" STEP 4:   Select County"));
    single->addWidget(Label1[2]);
    lboxMultiJurisdiction = new QListWidget(Frame12);
    lboxMultiJurisdiction->setFlow(QListView::TopToBottom);
    lboxMultiJurisdiction->setWrapping(true);
    single->addWidget(lboxMultiJurisdiction);
    single->addWidget(makeHelp(9));
    right->addWidget(Frame12);
    // Only number searches use this single-county step; optSearchType_Click brings it in.
    Controls::setFrameVisible(Frame12, false);
    Controls::parkFrame(Frame12, true);

    // County options (never in view).
    Frame6 = new QGroupBox(this);
    auto *countyOptions = new QGridLayout(Frame6);
    m_countyGroup = new QButtonGroup(this);
    // Thirty-nine buttons, four per grid row, so they fill rows 0 to 9 and the help button goes on
    // row 10. InitCountyRadioBtns later replaces the placeholder captions with county names.
    for (int i = 0; i < 39; ++i) {
        optCounties[static_cast<std::size_t>(i)] = new QRadioButton(QStringLiteral("County %1").arg(i + 1), Frame6);
        m_countyGroup->addButton(optCounties[static_cast<std::size_t>(i)], i);
        countyOptions->addWidget(optCounties[static_cast<std::size_t>(i)], i / 4, i % 4);
    }
    countyOptions->addWidget(makeHelp(5), 10, 0, 1, 4);
    right->addWidget(Frame6);
    Controls::parkFrame(Frame6, true);

    // The bankruptcy frames lie above the frames of steps 4 to 6 and of the district and
    // municipal courts: while they are shown, those are out of view and take no room, and they
    // come back as they were when another court system is chosen.
    for (QGroupBox *bankruptcy : {frameBK1, frameBK2})
        Controls::coverFrames(bankruptcy, {Frame8, Frame9, Frame11, Frame12, Frame6});
    // The batch entry lies above the single-county step of a number search: each of its
    // numbers has a county of its own.
    Controls::coverFrames(frameBulkSearch, {Frame11, Frame12});

    // Buttons and the options dialog's signal.
    auto *buttons = new QHBoxLayout;
    cmdEditAcctID = new QPushButton(QStringLiteral("Enter/Change Client ID"), this);
    cmdBeginSearch = new QPushButton(QStringLiteral("Start &Search"), this);
    cmdClearForm = new QPushButton(QStringLiteral("Clea&r Form"), this);
    cmdCancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    buttons->addWidget(cmdEditAcctID);
    buttons->addWidget(cmdBeginSearch);
    buttons->addWidget(cmdClearForm);
    buttons->addWidget(cmdCancel);
    left->addLayout(buttons);
    left->addStretch();
    right->addStretch();
    // Hidden on purpose; setOptChangeEvent writes into it so that the options dialog can switch
    // the recent-entry list.
    txtOptChangeEventHandler = new QLineEdit(this);
    txtOptChangeEventHandler->hide();

    // Names for screen readers: a list or box is named by the label beside it, and where the
    // form shows none, by the caption its place on the form carries. Lists take the label's
    // text as their name as well (a list reads no buddy).
    const auto nameList = [](QLabel *label, QListWidget *list) {
        label->setBuddy(list);
        // The list's accessible name is the label text with the leading spaces of the step
        // captions trimmed.
        list->setAccessibleName(label->text().trimmed());
    };
    nameList(Label1[0], lstJurisdictions);
    for (std::size_t i = 0; i < entryLabels.size(); ++i)
        entryLabels[i]->setBuddy(txtSearchName[i]);
    lblMruList->setBuddy(cboxLastBizOrCase);
    // The case-number box shares the name box's slot and label, so it takes that label's text as
    // its name.
    cboxCaseMRUs->setAccessibleName(lblMruList->text());
    for (int i = 0; i < 10; ++i) {
        Text1[static_cast<std::size_t>(i)]->setAccessibleName(QStringLiteral("Case or Judgment Number %1").arg(i + 1));
        cbCty1[static_cast<std::size_t>(i)]->setAccessibleName(QStringLiteral("County Name %1").arg(i + 1));
    }
    nameList(lblCountyOrProfile, lboxCountyOrProfile);
    lboxSearchProfiles->setAccessibleName(QStringLiteral("Select the Template to use by Double-Clicking:"));
    nameList(Label1[5], lboxCaseTypes);
    // The year boxes take typing: their text field carries the label's name too.
    const auto nameYearBox = [](QLabel *label, QComboBox *box) {
        label->setBuddy(box);
        // The name goes on the editable text field inside the combo box, since that field is what
        // receives typing.
        box->lineEdit()->setAccessibleName(label->text());
    };
    nameYearBox(Label6, cboxSearchStartYear);
    nameYearBox(Label7, cboxSearchEndYear);
    nameYearBox(Label10, cboxSearchStartYear1);
    nameYearBox(Label11, cboxSearchEndYear1);
    nameList(Label1[2], lboxMultiJurisdiction);
    Label2->setBuddy(cboxCountyList);
    lblNameCode->setBuddy(cboxNameCode);
    nameList(Label3, lboxDiscisCourtNames);
    cboxTemplates->setAccessibleName(QStringLiteral("Templates"));
}

void frmSearchWA::connectHandlers()
{
    // Option buttons run their click handler when they become selected (by the user or by code).
    auto onSelected = [this](QRadioButton *option, auto handler) {
        // Only the change to checked runs the handler. Selecting an option that is already
        // selected emits nothing, so code that needs the set-up again calls the handler itself, as
        // cmdClearForm_Click and optState_Click do.
        connect(option, &QRadioButton::toggled, this, [handler](bool checked) {
            if (checked)
                handler();
        });
    };
    for (int i = 0; i < 4; ++i)
        onSelected(optState[static_cast<std::size_t>(i)], [this, i] { optState_Click(i); });
    for (int i = 0; i < 5; ++i)
        onSelected(optCourtSelection[static_cast<std::size_t>(i)], [this, i] { optCourtSelection_Click(i); });
    for (int i = 0; i < 2; ++i)
        onSelected(optOrCDcourts[static_cast<std::size_t>(i)], [this, i] { optOrCDcourts_Click(i); });
    for (int i = 0; i < 5; ++i)
        onSelected(optSearchType[static_cast<std::size_t>(i)], [this, i] { optSearchType_Click(i); });
    for (int i = 0; i < 3; ++i)
        onSelected(optSearchWhere[static_cast<std::size_t>(i)], [this, i] { optSearchWhere_Click(i); });
    for (int i = 0; i < 2; ++i) {
        onSelected(optDiscisSearch[static_cast<std::size_t>(i)], [this, i] { optDiscisSearch_Click(i); });
        onSelected(optSearchYears[static_cast<std::size_t>(i)], [this, i] { optSearchYears_Click(i); });
        onSelected(optSearchYears1[static_cast<std::size_t>(i)], [this, i] { optSearchYears1_Click(i); });
    }

    // toggled fires for both checking and unchecking, and chkBulkSearch_Click reads the new state
    // from the box.
    connect(chkBulkSearch, &QCheckBox::toggled, this, [this] { chkBulkSearch_Click(); });
    // currentRowChanged fires for code changes as well, so setListIndex on this list runs the
    // court set-up too.
    connect(lstJurisdictions, &QListWidget::currentRowChanged, this, [this] { lstJurisdictions_Click(); });
    connect(cboxCountyList, &QComboBox::currentIndexChanged, this, [this] { cboxCountyList_Click(); });
    connect(cboxSearchStartYear, &QComboBox::currentIndexChanged, this, [this] { cboxSearchStartYear_Click(); });
    connect(cboxSearchStartYear1, &QComboBox::currentIndexChanged, this, [this] { cboxSearchStartYear1_Click(); });
    connect(cboxLastBizOrCase, &QComboBox::currentIndexChanged, this, [this] { cboxLastBizOrCase_Click(); });
    connect(cboxCaseMRUs, &QComboBox::currentIndexChanged, this, [this] { cboxCaseMRUs_Click(); });
    connect(txtOptChangeEventHandler, &QLineEdit::textChanged, this, [this] { txtOptChangeEventHandler_Change(); });

    // Check-box lists: the user's checks (code sets checks with the list's signals blocked).
    connect(lboxDiscisCourtNames, &QListWidget::itemChanged, this, [this] { lboxDiscisCourtNames_Click(); });
    connect(lboxCountyOrProfile, &QListWidget::itemChanged, this, [this] { lboxCountyOrProfile_Click(); });
    connect(lboxMultiJurisdiction, &QListWidget::itemChanged, this,
            [this](QListWidgetItem *item) { lboxMultiJurisdiction_ItemCheck(lboxMultiJurisdiction->row(item)); });
    connect(lboxSearchProfiles, &QListWidget::itemDoubleClicked, this, [this] { lboxSearchProfiles_DblClick(); });

    connect(cmdSelectAllCourts, &QPushButton::clicked, this, [this] { cmdSelectAllCourts_Click(); });
    connect(cmdClearCourtList, &QPushButton::clicked, this, [this] { cmdClearCourtList_Click(); });
    connect(cmdCheckAll[0], &QPushButton::clicked, this, [this] { cmdCheckAll_Click(0); });
    connect(cmdUnCheckAll[0], &QPushButton::clicked, this, [this] { cmdUnCheckAll_Click(0); });
    connect(cmdSelAll, &QPushButton::clicked, this, [this] { cmdSelAll_Click(); });
    connect(cmdClrAll, &QPushButton::clicked, this, [this] { cmdClrAll_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdSelBk[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdSelBk_Click(i); });
    for (int i = 0; i < 5; ++i) {
        connect(cmdBatchSearch[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdBatchSearch_Click(i); });
    }
    for (int i = 0; i < 10; ++i)
        connect(lblHelp[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { lblHelp_Click(i); });
    connect(cmdEditAcctID, &QPushButton::clicked, this, [this] { cmdEditAcctID_Click(); });
    connect(cmdBeginSearch, &QPushButton::clicked, this, [this] { cmdBeginSearch_Click(); });
    // Start Search is the form's default button: Enter in a name box starts the search.
    cmdBeginSearch->setDefault(true);
    for (QLineEdit *box : txtSearchName) {
        // Enter in a name box starts the search only while Start Search is enabled and visible
        // within the form, the same conditions as clicking it.
        connect(box, &QLineEdit::returnPressed, this, [this] {
            if (cmdBeginSearch->isEnabled() && cmdBeginSearch->isVisibleTo(this))
                cmdBeginSearch->click();
        });
    }
    connect(cmdClearForm, &QPushButton::clicked, this, [this] { cmdClearForm_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool frmSearchWA::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on one of the three scope options is handled here and consumed: the option
    // sees the first press as a normal click, but never the double-click itself.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 3; ++i) {
            if (watched == optSearchWhere[static_cast<std::size_t>(i)]) {
                optSearchWhere_DblClick(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearchWA::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The instance pointer is cleared only when the close goes ahead; a refused close keeps the
    // form registered.
    if (event->isAccepted() && g_instance == this)
        g_instance = nullptr;
}

// --- Load and state set-up --------------------------------------------------------------------------

void frmSearchWA::Form_Load()
{
    // Washington lists load first: case types, county lists in four and five columns, and the
    // batch county boxes. The default court system then reloads what its state needs.
    LoadCaseTypes(QStringLiteral("WA"));
    LoadWaCountyList(lboxCountyOrProfile, 4, false);
    LoadWaCountyList(lboxMultiJurisdiction, 4, false);
    LoadAllWaCountyCombos();
    // Reads SearchScope and the selected search kind as they stand before this load sets the scope
    // to 1 below.
    LoadDiscisCountyCombo(cboxCountyList, SearchScope, selectedIndex(optSearchType));
    LoadSearchYears(QStringLiteral("WA"));
    // The recent-entry file has to be read before InitMruList copies its entries into the box.
    LoadMruFile(IndividualName);
    InitMruList(IndividualName);
    SearchScope = 1;
    CurrentSearchType = IndividualName;
    // Options are read before LoadAppOptions applies them to the recent-entry list, the index
    // check and the accounting button.
    LoadOptions();
    InitCountyRadioBtns();
    LoadAppOptions();

    // (The main window places the form's child window when it shows it: centred and a little
    // lower while the main window is maximised.)

    LoadDiscisCourtData();
    LoadJurisdictionList(lstJurisdictions);

    // The default court system: its codes, and its row selected without the court set-up. The
    // option is read as the options dialog reads it (each of the four codes as it is, " fed "
    // as FED, an empty or any other text as Washington), so that the form always opens on a
    // court, and on the one the options dialog shows.
    if (const int row = CourtSystems::rowOfState(OptionRules::readDefaultView(DefaultViewCode)); row >= 0) {
        const CourtSystems::CourtSystem &system = CourtSystems::Rows[static_cast<std::size_t>(row)];
        CurrentCourtCode = QString::fromLatin1(system.courtCode);
        CurrentStateKey = QString::fromLatin1(system.stateKey);
        // The skip flag lets lstJurisdictions_Click select the state option while leaving out the
        // court set-up. The handler clears the flag itself, and it is cleared again here in case
        // selecting the row emitted no change.
        SkipCourtSelection = true;
        Controls::setListIndex(lstJurisdictions, row);
        SkipCourtSelection = false;
    }

    // Tax ID and SSN searches are available only with U.S. Courts, so they start disabled for any
    // other state.
    if (!optState[2]->isChecked()) {
        optSearchType[3]->setEnabled(false);
        optSearchType[4]->setEnabled(false);
    }
    update();
}

void frmSearchWA::optState_Click(int Index)
{
    // Recorded before the set-up, so isBankruptcy() sees index 2 (U.S. Courts) during the calls
    // below.
    LastCourtOption = Index;
    if (Index != 2)
        HideBankruptcyFrames();

    switch (Index) {
    // The state key is set before the court option, so the court handler that this selection may
    // trigger takes its Oregon branch. optCourtSelection_Click(0) is then called outright, because
    // the option may already be selected and so send no signal.
    case 0: // Oregon
        CurrentStateKey = QStringLiteral("OR");
        CurrentCourtCode = QStringLiteral("OR");
        Controls::setOption(optCourtSelection[0]);
        optORjgmtsONLY->show();
        ShowOrHideBatchCaseSearchFrame(false);
        disableAndUncheck(chkBulkSearch);
        ShowOrHideDiscisFrames(false);
        LoadOrCountyList(lboxCountyOrProfile, false, 4);
        // Oregon offers no search templates, so the template scope option is hidden and county
        // scope chosen.
        optSearchWhere[1]->hide();
        Controls::setOption(optSearchWhere[0]);
        optSearchWhere[2]->setText(QStringLiteral("State&wide (37 Counties)"));
        LoadCaseTypes(QStringLiteral("OR"));
        setWindowTitle(QStringLiteral("Search Entry Form - OR. Circuit/District Court"));
        Controls::setListIndex(lstJurisdictions, CourtSystems::rowOfState(QStringLiteral("OR")));
        optCourtSelection_Click(0);
        chkUseIndex->hide();
        Controls::setCheck(chkUseIndex, 0);
        LoadOrCountyList(lboxMultiJurisdiction, false, 5);
        Controls::setOption(optOrCDcourts[0]);
        setCourtMenuChecks(m_menus.mnuOrCourts,
                           {m_menus.mnuCourtsWaSuperior, m_menus.mnuCourtsWaDiscis, m_menus.mnuIdahoSupremeCourt});
        break;
    case 1: // Washington
        // The court option is selected here before the court code is set, but the court handler
        // (when it runs) sets WASUP and runs the Superior set-up. The explicit assignment below
        // covers the case where it was already selected.
        CurrentStateKey = QStringLiteral("WA");
        optORjgmtsONLY->hide();
        Controls::setOption(optCourtSelection[0]);
        CurrentCourtCode = QStringLiteral("WASUP");
        // The search-profile choice is Washington's: show it again after Oregon or Idaho hid it.
        optSearchWhere[1]->show();
        Controls::setOption(optSearchWhere[0]);
        optSearchWhere[2]->setText(QStringLiteral("State&wide (39 Counties)"));
        LoadCaseTypes(QStringLiteral("WA"));
        LoadWaCountyList(lboxMultiJurisdiction, 5, false);
        setCourtMenuChecks(m_menus.mnuCourtsWaSuperior,
                           {m_menus.mnuCourtsWaDiscis, m_menus.mnuOrCourts, m_menus.mnuIdahoSupremeCourt});
        setWindowTitle(QStringLiteral("Search Entry Form - WA. Superior Courts"));
        ShowOrHideBatchCaseSearchFrame(false);
        Controls::setListIndex(lstJurisdictions, CourtSystems::rowOfState(QStringLiteral("WA")));
        disableAndUncheck(chkBulkSearch);
        chkUseIndex->setText(QStringLiteral("Use Index (Updated Weekly)"));
        // The index check follows the saved default: checked only when the option text is exactly
        // "1".
        Controls::setCheck(chkUseIndex, DefaultToWaIndexFlag == QLatin1String("1") ? 1 : 0);
        break;
    case 2: // U.S. Courts
        // Showing the bankruptcy frames first covers the steps 4 to 6 and district-court frames.
        // Selecting court option 2 may then run the bankruptcy court set-up again, which hides and
        // reshows the same frames.
        ShowBankruptcyFrames();
        optORjgmtsONLY->hide();
        CurrentStateKey = QStringLiteral("FED");
        CurrentCourtCode = QStringLiteral("FED");
        ShowOrHideBatchCaseSearchFrame(false);
        Controls::setOption(optCourtSelection[2]);
        ShowOrHideFrame11(true);
        Controls::setListIndex(lstJurisdictions, CourtSystems::rowOfState(QStringLiteral("FED")));
        break;
    case 3: // Idaho
        // The state key is set before the court option, so the Superior set-up that selecting
        // option 0 may trigger loads Idaho counties. The explicit optCourtSelection_Click(4) below
        // then sets the Idaho court code, title and menu.
        CurrentStateKey = QStringLiteral("ID");
        CurrentCourtCode = QStringLiteral("IDSUP");
        Controls::setOption(optCourtSelection[0]);
        optORjgmtsONLY->hide();
        ShowOrHideBatchCaseSearchFrame(false);
        disableAndUncheck(chkBulkSearch);
        ShowOrHideDiscisFrames(false);
        LoadIdCountyList(lboxCountyOrProfile, false, 4);
        LoadIdCountyList(lboxMultiJurisdiction, false, 4);
        optSearchWhere[1]->hide();
        Controls::setOption(optSearchWhere[0]);
        optSearchWhere[2]->setText(QStringLiteral("State&wide (44 Counties)"));
        LoadCaseTypes(QStringLiteral("ID"));
        setWindowTitle(QStringLiteral("Search Entry Form - ID. District Courts"));
        Controls::setListIndex(lstJurisdictions, CourtSystems::rowOfState(QStringLiteral("ID")));
        optCourtSelection_Click(4);
        chkUseIndex->hide();
        Controls::setCheck(chkUseIndex, 0);
        setCourtMenuChecks(m_menus.mnuIdahoSupremeCourt,
                           {m_menus.mnuCourtsWaSuperior, m_menus.mnuCourtsWaDiscis, m_menus.mnuOrCourts});
        break;
    default:
        break;
    }
    update();
}

void frmSearchWA::optCourtSelection_Click(int Index)
{
    // LastCourtOption is written three times with the same value, at the start, in the Oregon
    // branch and after the switch, so isBankruptcy() reads the new court index throughout.
    LastCourtOption = Index;
    HideBankruptcyFrames();

    // Any Oregon state, by option or by state key, takes this branch whatever the index. It sets
    // the OR code, checks only the Oregon menu and a person search, and returns before the
    // Washington, federal and Idaho cases.
    if (optState[0]->isChecked() || isOregon()) {
        CurrentCourtCode = QStringLiteral("OR");
        checkOnlyCourtMenu(m_menus.mnuOrCourts);
        LastCourtOption = Index;
        Controls::setOption(optSearchType[0]);
        SearchScope = 1;
        update();
        return;
    }

    switch (Index) {
    case 0:
        ShowOrHideDiscisFrames(false);
        CurrentCourtCode = QStringLiteral("WASUP");
        // Reruns the scope set-up so the county list and case types match the current state key.
        // It reads which scope option is checked, not the index passed.
        optSearchWhere_Click(0);
        setWindowTitle(QStringLiteral("Search Entry Form - WA. Superior Courts"));
        chkBulkSearch->setEnabled(true);
        ShowOrHideFrame11(true);
        txtSearchName[0]->setFocus();
        checkOnlyCourtMenu(m_menus.mnuCourtsWaSuperior);
        chkUseIndex->setEnabled(true);
        chkUseIndex->show();
        Controls::setCheck(chkUseIndex, DefaultToWaIndexFlag == QLatin1String("1") ? 1 : 0);
        break;
    case 1:
        ShowOrHideBatchCaseSearchFrame(false);
        ShowOrHideDiscisFrames(true);
        CurrentCourtCode = QStringLiteral("WADISCIS");
        // Called outright to start on civil cases: it reloads the county box, clears the court
        // list and, for name searches, checks all courts.
        optDiscisSearch_Click(0);
        setWindowTitle(QStringLiteral("Search Entry Form - WA. District & Municipal Courts"));
        Controls::setOption(optCourtSelection[1]);
        txtSearchName[0]->setFocus();
        checkOnlyCourtMenu(m_menus.mnuCourtsWaDiscis);
        disableAndUncheck(chkBulkSearch);
        break;
    case 2:
        setWindowTitle(QStringLiteral("Search Entry Form - Federal Bankruptcy Courts"));
        CurrentCourtCode = QStringLiteral("FED");
        ShowBankruptcyFrames();
        chkUseIndex->setEnabled(false);
        Controls::setCheck(chkUseIndex, 0);
        chkUseIndex->hide();
        disableAndUncheck(chkBulkSearch);
        checkOnlyCourtMenu(m_menus.mnuFedBK);
        break;
    // Index 3, Federal District Courts, has no case here: only the court option, a person search
    // and a repaint follow.
    case 4:
        setWindowTitle(QStringLiteral("Search Entry Form - Idaho District Courts"));
        CurrentCourtCode = QStringLiteral("IDSUP");
        chkUseIndex->setEnabled(false);
        Controls::setCheck(chkUseIndex, 0);
        chkUseIndex->hide();
        disableAndUncheck(chkBulkSearch);
        checkOnlyCourtMenu(m_menus.mnuIdahoSupremeCourt);
        break;
    default:
        break;
    }

    LastCourtOption = Index;
    // Every non-Oregon court change ends on a person search. The search-kind handler runs only if
    // another kind was selected.
    Controls::setOption(optSearchType[0]);
    update();
}

void frmSearchWA::cmdClearForm_Click()
{
    // The county options are cleared and then relabelled from the Washington county list.
    Controls::clearOptions(m_countyGroup);
    InitCountyRadioBtns();

    // Called outright, because selecting option 0 sends no signal when it is already the chosen
    // kind.
    optSearchType_Click(0);
    Controls::setOption(optSearchType[0]);
    Controls::setOption(optSearchWhere[0]);
    Controls::setOption(optSearchYears[0]);

    LoadCaseTypes(QStringLiteral("WA"));
    LoadWaCountyList(lboxCountyOrProfile, 4, false);
    LoadSearchYears(QStringLiteral("WA"));
    LoadMruFile(IndividualName);
    InitMruList(IndividualName);

    SearchScope = 1;
    CurrentSearchType = IndividualName;
    LoadAppOptions();
    txtSearchName[0]->setFocus();
    // Ends by running the Washington set-up outright, so the form returns to Washington Superior
    // even when Washington is already selected.
    optState_Click(1);
}

void frmSearchWA::LoadAppOptions()
{
    cboxLastBizOrCase->setVisible(MruEnabled);
    lblMruList->setVisible(MruEnabled);
    Controls::setCheck(chkUseIndex, DefaultToWaIndexFlag == QLatin1String("1") ? 1 : 0);
    // This only disables the button; enableAccountingCode is the way to turn it back on.
    if (!AcctgEnabled)
        cmdEditAcctID->setEnabled(false);
    update();
}

void frmSearchWA::InitCountyRadioBtns()
{
    // With no count (an empty optional), no caption changes. Otherwise the number relabelled is
    // the smallest of the count, the 39 buttons and the list length.
    const int count = LoadStateCounties(QStringLiteral("WA")).value_or(0);
    for (int i = 0; i < count && i < static_cast<int>(optCounties.size()) && i < WaCountyList.size(); ++i)
        optCounties[static_cast<std::size_t>(i)]->setText(WaCountyList.at(i));
}

void frmSearchWA::LoadDiscisCourtData()
{
    // A nonzero result selects the first county row; with zero the county box is left as it is.
    if (LoadDiscisCourts() != 0)
        Controls::setListIndex(cboxCountyList, 0);
}

void frmSearchWA::txtOptChangeEventHandler_Change()
{
    // Any text other than exactly "True", including empty, hides the recent-entry list.
    ShowMRU(txtOptChangeEventHandler->text() == QLatin1String("True"));
}

void frmSearchWA::Form_Activate()
{
    // The save menu item is disabled while this form is active and enabled again when it loses
    // activation; a missing menu item is skipped.
    if (m_menus.mnuFileSave)
        m_menus.mnuFileSave->setEnabled(false);
}

void frmSearchWA::Form_Deactivate()
{
    if (m_menus.mnuFileSave)
        m_menus.mnuFileSave->setEnabled(true);
}

void frmSearchWA::setCourtMenuChecks(QAction *checkedItem, std::initializer_list<QAction *> uncheckedItems)
{
    // Checks one item and unchecks the listed others; items not listed, such as the bankruptcy
    // menu, keep their state.
    setMenuChecked(checkedItem, true);
    for (QAction *item : uncheckedItems)
        setMenuChecked(item, false);
}

void frmSearchWA::checkOnlyCourtMenu(QAction *checkedItem)
{
    // Unlike setCourtMenuChecks this covers all five court menus, so exactly the given item ends
    // checked. With null or an item not listed, all five are unchecked.
    const std::array<QAction *, 5> items{m_menus.mnuCourtsWaDiscis, m_menus.mnuCourtsWaSuperior, m_menus.mnuOrCourts,
                                         m_menus.mnuFedBK, m_menus.mnuIdahoSupremeCourt};
    for (QAction *item : items)
        setMenuChecked(item, item == checkedItem);
}

// --- Search kinds and scope ------------------------------------------------------------------------

void frmSearchWA::setEntryArea(int Index)
{
    struct Area
    {
        const char *searchType;
        const char *lastLabel;
        bool nameLabels;
        const char *step;
    };
    // One row per search kind, indexed by the kind's position, so Index must be 0 to 4; the only
    // caller checks that range first. Kinds 2 to 4 all search as "Case Number" and differ only in
    // caption.
    static const Area areas[] = {
        {"Individual Name", "Last Name:", true, " STEP 3:   Enter Name"},
        {"Business Name", "Business Name:", false, " STEP 3:   Enter Business Name"},
        {"Case Number", "Number:", false, " STEP 3:   Enter Number"},
        {"Case Number", "Tax ID Number:", false, " STEP 3:   Enter Number"},
        {"Case Number", "SSN Number:", false, " STEP 3:   Enter Number"},
    };
    const Area &area = areas[Index];
    CurrentSearchType = QString::fromLatin1(area.searchType);
    lblNameSearchLastName->setText(QString::fromLatin1(area.lastLabel));
    lblNameSearchFirstName->setText(area.nameLabels ? QStringLiteral("First Name:") : QString());
    lblNameSearchMI->setText(area.nameLabels ? QStringLiteral("M.I.:") : QString());
    lblNameSearchSuffix->setText(area.nameLabels ? QStringLiteral("Suffix (Jr. etc.):") : QString());
    // First name and middle initial boxes are open only for a person search; the suffix box stays
    // closed for every kind.
    txtSearchName[1]->setEnabled(Index == 0);
    txtSearchName[2]->setEnabled(Index == 0);
    txtSearchName[3]->setEnabled(false);
    // Name kinds clear all four boxes, number kinds only the first. For example, Tax ID (Index 3)
    // clears box 0, blanks the three lower captions and disables boxes 1 and 2.
    const int cleared = Index <= 1 ? 4 : 1;
    for (int i = 0; i < cleared; ++i)
        Controls::setText(txtSearchName[static_cast<std::size_t>(i)], QString());
    // Only the plain number kind (Index 2) shows the court's example format; Tax ID and SSN hide
    // it.
    if (Index == 2)
        ShowCaseNumberExample();
    else
        lblCaseNumEx->hide();
    Label1[3]->setText(QString::fromLatin1(area.step));
}

void frmSearchWA::showNameMruBox()
{
    cboxLastBizOrCase->show();
    cboxCaseMRUs->hide();
}

void frmSearchWA::showCaseMruBox()
{
    cboxLastBizOrCase->hide();
    cboxCaseMRUs->show();
}

void frmSearchWA::optSearchType_Click(int Index)
{
    // Indices outside 0 to 4 only move the cursor to the first name box and change nothing else.
    if (Index > 4 || Index < 0) {
        txtSearchName[0]->setFocus();
        return;
    }

    // Person and business searches: batch entry and the single-county step go away and steps 4 to
    // 6 come back. The court system then adjusts the index check and the district-court frames.
    if (Index <= 1) {
        setEntryArea(Index);
        ShowOrHideBatchCaseSearchFrame(false);
        disableAndUncheck(chkBulkSearch);
        ShowOrHideFrame12(false);
        ShowOrHideFrame11(true);
        // The index check is offered only for Washington Superior outside the bankruptcy courts,
        // and then starts at the saved default.
        if (isWaSuperior() && !isBankruptcy()) {
            chkUseIndex->setEnabled(true);
            chkUseIndex->show();
            Controls::setCheck(chkUseIndex, DefaultToWaIndexFlag == QLatin1String("1") ? 1 : 0);
        }
        if (isDiscis()) {
            chkUseIndex->setEnabled(false);
            Controls::setCheck(chkUseIndex, 0);
            chkUseIndex->hide();
            ShowOrHideDiscisFrames(true);
            EnableDiscisSearchControls(true);
        } else if (Index == 0) {
            ShowOrHideDiscisFrames(false);
        }
        showNameMruBox();
        // The recent entries are read for the search type setEntryArea just set, then loaded into
        // the name box.
        LoadMruFile(CurrentSearchType);
        InitMruList(CurrentSearchType);
        if (CurrentStateKey == QLatin1String("WA")) {
            LoadCaseTypes(QStringLiteral("WA"));
            LoadSearchYears(QStringLiteral("WA"));
        }
        // Shared set-up for Oregon, Idaho and the bankruptcy courts: their case types, steps 4 to
        // 6 in place, and no index or batch entry. The judgments-only check is shown for Oregon
        // only.
        auto otherStateSetUp = [this, Index](const QString &stateKey, bool judgmentsOption) {
            LoadCaseTypes(stateKey);
            if (Index == 1)
                ShowOrHideDiscisFrames(false);
            ShowOrHideFrame11(true);
            optORjgmtsONLY->setVisible(judgmentsOption);
            chkUseIndex->hide();
            Controls::setCheck(chkUseIndex, 0);
            disableAndUncheck(chkBulkSearch);
            if (isBankruptcy()) {
                ShowOrHideFrame12(false);
                ShowOrHideFrame11(true);
            }
        };
        // In the bankruptcy courts both calls run and Idaho runs last. The case-type list ends
        // with Idaho's three types (Civil, Criminal, Juvenile) and the judgments check is hidden.
        if (isOregon() || isBankruptcy())
            otherStateSetUp(QStringLiteral("OR"), true);
        if (isIdaho() || isBankruptcy())
            otherStateSetUp(QStringLiteral("ID"), false);
        update();
        txtSearchName[0]->setFocus();
        return;
    }

    // Number searches in district and municipal courts keep the court frames. All three number
    // kinds take the "Case Number" entry and the district-court example, and the court checks are
    // cleared so that a court is chosen for the number.
    if (isDiscis()) {
        chkUseIndex->setEnabled(false);
        Controls::setCheck(chkUseIndex, 0);
        chkUseIndex->hide();
        CurrentSearchType = CaseNumber;
        ShowOrHideBatchCaseSearchFrame(false);
        disableAndUncheck(chkBulkSearch);
        lblNameSearchLastName->setText(QStringLiteral("Number:"));
        lblNameSearchFirstName->clear();
        lblNameSearchMI->clear();
        lblNameSearchSuffix->clear();
        Label1[3]->setText(QStringLiteral(" STEP 3:   Enter Number"));
        Controls::setText(txtSearchName[0], QString());
        for (int i = 1; i < 4; ++i)
            txtSearchName[static_cast<std::size_t>(i)]->setEnabled(false);
        ShowCaseNumberExample();
        ShowOrHideDiscisFrames(true);
        EnableDiscisSearchControls(true);
        cmdClearCourtList_Click();
        optDiscisSearch[1]->setText(QStringLiteral("Non-Civil"));
        showCaseMruBox();
        LoadMruFile(CaseNumber);
        InitMruList(CaseNumber);
        txtSearchName[0]->setFocus();
        update();
        return;
    }

    // Number searches elsewhere: steps 4 to 6 give way to the single-county step. Outside the
    // bankruptcy courts, the batch entry starts checked or unchecked by the saved batch default.
    setEntryArea(Index);
    if (!isBankruptcy())
        chkBulkSearch->setEnabled(true);
    ShowOrHideDiscisFrames(false);
    ShowOrHideFrame11(false);
    if (!isBankruptcy())
        ShowOrHideFrame12(true);
    showCaseMruBox();
    LoadMruFile(CaseNumber);
    InitMruList(CaseNumber);
    Controls::setCheck(chkUseIndex, 0);
    chkUseIndex->setEnabled(false);
    chkUseIndex->hide();
    if (!isBankruptcy()) {
        chkBulkSearch->setEnabled(true);
        if (BatchSearchDefault) {
            Controls::setCheck(chkBulkSearch, 1);
            ShowOrHideBatchCaseSearchFrame(true);
        } else {
            Controls::setCheck(chkBulkSearch, 0);
            ShowOrHideBatchCaseSearchFrame(false);
        }
    }
    txtSearchName[0]->setFocus();
    update();
}

void frmSearchWA::optSearchWhere_Click(int Index)
{
    // The index is not used: each branch tests which scope option is checked now. This is why the
    // double-click and court handlers can call it with any index.
    Q_UNUSED(Index)
    auto setButtons = [this](bool enabled) {
        cmdCheckAll[0]->setEnabled(enabled);
        cmdUnCheckAll[0]->setEnabled(enabled);
        cmdSelectJurisdiction->setEnabled(enabled);
    };

    // County scope (SearchScope 1): reloads the county list for the current state with the state's
    // case types. For a state key other than OR, WA and ID (such as FED) the lists stay as they
    // are.
    if (optSearchWhere[0]->isChecked()) {
        Controls::parkFrame(lboxSearchProfiles, true);
        if (CurrentStateKey == QLatin1String("OR"))
            LoadOrCountyList(lboxCountyOrProfile, false, 4);
        else if (CurrentStateKey == QLatin1String("WA"))
            LoadWaCountyList(lboxCountyOrProfile, 4, false);
        else if (CurrentStateKey == QLatin1String("ID"))
            LoadIdCountyList(lboxCountyOrProfile, false, 4);
        if (CurrentStateKey == QLatin1String("OR") || CurrentStateKey == QLatin1String("WA") ||
            CurrentStateKey == QLatin1String("ID"))
            LoadCaseTypes(CurrentStateKey);
        lblCountyOrProfile->setText(QStringLiteral("Select County (multiple selections allowed):"));
        setButtons(true);
        SearchScope = 1;
    }
    // The template scope counts only while its option is visible, since it is hidden for Oregon
    // and Idaho.
    if (optSearchWhere[1]->isChecked() && !optSearchWhere[1]->isHidden()) {
        LoadSearchProfileList();
        Controls::parkFrame(lboxSearchProfiles, false);
        lblCountyOrProfile->setText(QStringLiteral("Select the Template to use by Double-Clicking:"));
        setButtons(false);
        SearchScope = 2;
    }
    if (optSearchWhere[2]->isChecked()) {
        Controls::parkFrame(lboxSearchProfiles, true);
        lblCountyOrProfile->setText(QStringLiteral("Select County (Statewide Selected):"));
        // Statewide scope (SearchScope 3) replaces the county list with one entry, checked and
        // current, with signals blocked. lboxCountyOrProfile_Click keeps it checked if the user
        // unchecks it.
        FillCheckList(lboxCountyOrProfile, {StatewideEntry}, ListColumns(lboxCountyOrProfile));
        {
            const QSignalBlocker blocker(lboxCountyOrProfile);
            Controls::setChecked(lboxCountyOrProfile, 0, true);
            lboxCountyOrProfile->setCurrentRow(0);
        }
        // The select, clear and change-courts buttons work on single counties, so they are off for
        // template and statewide scope.
        setButtons(false);
        SearchScope = 3;
    }
}

void frmSearchWA::optSearchWhere_DblClick(int Index)
{
    // Whichever option was double-clicked, the scope set-up reruns for the option that is checked,
    // and the template list loads only when that is the template option.
    Q_UNUSED(Index)
    optSearchWhere_Click(1);
    // The case types of the state on the form: a double-click must not put Washington's case
    // types into an Oregon or Idaho search (the bankruptcy courts keep theirs).
    if (CurrentStateKey == QLatin1String("WA") || CurrentStateKey == QLatin1String("OR") ||
        CurrentStateKey == QLatin1String("ID"))
        LoadCaseTypes(CurrentStateKey);
}

void frmSearchWA::optDiscisSearch_Click(int Index)
{
    const bool nonCivil = Index == 1;
    // Civil searches use scope 5 and non-civil scope 6; the county box is reloaded for that scope
    // and search kind.
    SearchScope = nonCivil ? 6 : 5;
    Controls::parkFrame(Frame9, false);
    EnableDiscisSearchControls(true);
    LoadDiscisCountyCombo(cboxCountyList, SearchScope, selectedIndex(optSearchType));
    // Non-civil name searches start on county row 2 and every other case on row 1. Row 1 with
    // scope 6 is the statewide defendant row in cboxCountyList_Click.
    Controls::setListIndex(cboxCountyList, nonCivil && !optSearchType[2]->isChecked() ? 2 : 1);
    cmdClearCourtList_Click();
    cmdSelectAllCourts->setEnabled(true);
    // A name search starts with every court of the county checked; a number search starts with
    // none, so the user picks the court for the number.
    if (CurrentSearchType != CaseNumber)
        cmdSelectAllCourts_Click();
}

void frmSearchWA::optOrCDcourts_Click(int Index)
{
    // Stores the Oregon court index (0 circuit, 1 district) in LastCourtOption, the field
    // isBankruptcy() reads.
    LastCourtOption = Index;
    setWindowTitle(QStringLiteral("Search Entry Form - OR. Circuit/District Courts"));
    HideBankruptcyFrames();
}

void frmSearchWA::ShowOrHideFrame11(bool show)
{
    // Visibility and parking always change together here, so a frame is never shown while parked
    // or parked while shown.
    Controls::setFrameVisible(Frame11, show);
    Controls::parkFrame(Frame11, !show);
}

void frmSearchWA::ShowOrHideFrame12(bool show)
{
    Controls::setFrameVisible(Frame12, show);
    Controls::parkFrame(Frame12, !show);
}

void frmSearchWA::ShowOrHideBatchCaseSearchFrame(bool show)
{
    // With batch entry the single-name frame and steps 4 to 6 are parked. Turning it off puts both
    // back in place, so callers that do not want steps 4 to 6 must park them again after this
    // call.
    if (show) {
        Controls::parkFrame(Frame2, true);
        Controls::parkFrame(Frame11, true);
        Controls::setFrameVisible(frameBulkSearch, true);
        Controls::parkFrame(frameBulkSearch, false);
    } else {
        Controls::parkFrame(Frame11, false);
        Controls::setFrameVisible(frameBulkSearch, false);
        Controls::parkFrame(frameBulkSearch, true);
        Controls::parkFrame(Frame2, false);
    }
}

void frmSearchWA::ShowOrHideDiscisFrames(bool show)
{
    // Showing the district-court frames parks steps 4 to 6 and the county options. It always
    // resets to civil cases (SearchScope 5) and turns the index check off.
    if (show) {
        Controls::parkFrame(Frame8, false);
        Controls::parkFrame(Frame9, false);
        Controls::parkFrame(Frame11, true);
        Controls::parkFrame(Frame6, true);
        Controls::setOption(optDiscisSearch[0]);
        SearchScope = 5;
        chkUseIndex->setEnabled(false);
        chkUseIndex->hide();
    } else {
        // Hiding them brings back and enables the index check; callers for Oregon, Idaho and
        // bankruptcy hide it again after.
        Controls::parkFrame(Frame8, true);
        Controls::parkFrame(Frame9, true);
        chkUseIndex->setEnabled(true);
        chkUseIndex->show();
    }
    // Name codes apply only to name searches, so the code box and its label are hidden while the
    // number kind is selected.
    const bool number = optSearchType[2]->isChecked();
    cboxNameCode->setVisible(!number);
    lblNameCode->setVisible(!number);
    update();
}

void frmSearchWA::lblHelp_Click(int Index)
{
    // Help button indices: 0 opens the step-two help, 6 and 8 show fixed messages, and the other
    // indices (1 to 5, 7, 9) are passed on to the general search help.
    switch (Index) {
    case 0:
        ShowStepTwoHelp();
        break;
    case 6:
        Prompts::message(QStringLiteral("Vellamor Help - Step 1"),
                         QStringLiteral("Select the State and Court(s) to search. Currently, Oregon Circuit/District, "
                                        "Washington Superior (live or index), District, and Municipal Courts are "
                                        "available."),
                         Prompts::OkOnly | Prompts::Information, this);
        break;
    case 8:
        Prompts::message(QStringLiteral("Selecting a Bankruptcy Court"),
                         QStringLiteral("Select the Court(s) to search by placing a check in the appropriate box."),
                         Prompts::OkOnly | Prompts::Information, this);
        break;
    default:
        ShowSearchHelp(Index);
        break;
    }
}

// --- Lists ------------------------------------------------------------------------------------------

void frmSearchWA::LoadCaseTypes(const QString &StateKey)
{
    QStringList entries;
    if (StateKey == QLatin1String("WA")) {
        // Washington types come from a file: only the number of entries the load reports is taken,
        // even if the list holds more.
        const int count = LoadWaCaseTypesFromFile();
        entries = WaCaseTypeList.mid(0, count);
    } else if (StateKey == QLatin1String("OR")) {
        entries = {QStringLiteral("Offense"),           QStringLiteral("Civil"),   QStringLiteral("Domestic"),
                   QStringLiteral("Juvenile Offender"), QStringLiteral("Probate"), QStringLiteral("Small Claims")};
    } else if (StateKey == QLatin1String("ID")) {
        entries = {QStringLiteral("Civil"), QStringLiteral("Criminal"), QStringLiteral("Juvenile")};
    }
    // An unknown state key leaves the entries empty, which empties the case-type list. Entries are
    // laid out in three columns.
    FillCheckList(lboxCaseTypes, entries, 3);
}

void frmSearchWA::lstJurisdictions_Click()
{
    const int row = lstJurisdictions->currentRow();
    // A cleared selection (row -1) changes nothing.
    if (row < 0)
        return;
    {
        // The chosen row is the only checked row, set with signals blocked so the check changes
        // run no handler.
        const QSignalBlocker blocker(lstJurisdictions);
        for (int i = 0; i < lstJurisdictions->count(); ++i)
            Controls::setChecked(lstJurisdictions, i, i == row);
    }
    // Rows beyond the court-system table only move the check mark and set up no court.
    if (row >= static_cast<int>(CourtSystems::Rows.size()))
        return;
    const CourtSystems::CourtSystem &system = CourtSystems::Rows[static_cast<std::size_t>(row)];
    Controls::setOption(optState[static_cast<std::size_t>(system.stateOption)]);
    // The skip flag holds for one call only and is cleared here. A negative court option in the
    // table also means no court set-up.
    if (SkipCourtSelection) {
        SkipCourtSelection = false;
    } else if (system.courtOption >= 0) {
        optCourtSelection_Click(system.courtOption);
    }
    // The Washington set-up selects the Superior row on its way; the row the user chose stays
    // the current and checked one, so that choosing Superior next runs its set-up.
    if (lstJurisdictions->currentRow() != row) {
        const QSignalBlocker blocker(lstJurisdictions);
        lstJurisdictions->setCurrentRow(row);
        for (int i = 0; i < lstJurisdictions->count(); ++i)
            Controls::setChecked(lstJurisdictions, i, i == row);
    }
}

void frmSearchWA::setCourtStats(int available, int selected)
{
    lblCourtNameStats->setText(
        QStringLiteral("Courts Available: %1   Courts Selected: %2").arg(available).arg(selected));
}

void frmSearchWA::cboxCountyList_Click()
{
    QStringList entries;
    // Lists the courts whose county matches the county box text exactly. Name searches then check
    // them all.
    for (const clsDiscisCourts &court : DiscisCourts) {
        if (court.CourtCounty() == cboxCountyList->currentText())
            entries.append(DiscisCourtEntry(court));
    }
    FillCheckList(lboxDiscisCourtNames, entries, 2);
    if (CurrentSearchType != CaseNumber)
        cmdSelectAllCourts_Click();

    const int position = cboxCountyList->currentIndex();
    // A fixed count is shown for the two statewide choices in place of the list's own count.
    const QString fixedStats = QStringLiteral("Courts Available: 173   Courts Selected: 173");
    // Row 0 replaces the county's courts with one statewide entry, checked. Its select and clear
    // buttons are disabled so it cannot be changed.
    if (position == 0) {
        lblCourtNameStats->setText(fixedStats);
        FillCheckList(lboxDiscisCourtNames, {QStringLiteral("Statewide (all counties/jurisdictions)")}, 2);
        setAllChecked(lboxDiscisCourtNames, true, false);
        cmdSelectAllCourts->setEnabled(false);
        cmdClearCourtList->setEnabled(false);
    } else if (position == 1 && SearchScope == 6) {
        if (!optSearchType[2]->isChecked()) {
            FillCheckList(lboxDiscisCourtNames, {QStringLiteral("Statewide Defendant Name Search with Addresses")}, 2);
            lblCourtNameStats->setText(fixedStats);
        }
        {
            const QSignalBlocker blocker(lboxDiscisCourtNames);
            Controls::setChecked(lboxDiscisCourtNames, 0, true);
        }
        cmdSelectAllCourts->setEnabled(false);
        cmdClearCourtList->setEnabled(false);
    } else {
        // Any other county shows the list's real count of courts available and checked, and both
        // buttons stay enabled.
        setCourtStats(lboxDiscisCourtNames->count(), Controls::checkedCount(lboxDiscisCourtNames));
        cmdSelectAllCourts->setEnabled(true);
        cmdClearCourtList->setEnabled(true);
    }
}

void frmSearchWA::lboxDiscisCourtNames_Click()
{
    const int position = cboxCountyList->currentIndex();
    // Uses the same rule as cboxCountyList_Click for when the fixed statewide count is shown in
    // place of the live count.
    if (position == 0 || (position == 1 && SearchScope == 6))
        lblCourtNameStats->setText(QStringLiteral("Courts Available: 173   Courts Selected: 173"));
    else
        setCourtStats(lboxDiscisCourtNames->count(), Controls::checkedCount(lboxDiscisCourtNames));
    lboxDiscisCourtNames->update();
}

void frmSearchWA::cmdSelectAllCourts_Click()
{
    setAllChecked(lboxDiscisCourtNames, true, true);
    // All rows are checked, so the selected count is the same as the row count.
    setCourtStats(lboxDiscisCourtNames->count(), lboxDiscisCourtNames->count());
}

void frmSearchWA::cmdClearCourtList_Click()
{
    setAllChecked(lboxDiscisCourtNames, false, false);
    lblCourtNameStats->setText(
        QStringLiteral("Courts Available: %1   Courts Selected: 0 (zero)").arg(lboxDiscisCourtNames->count()));
}

void frmSearchWA::cmdCheckAll_Click(int Index)
{
    Q_UNUSED(Index)
    setAllChecked(lboxCountyOrProfile, true, true);
    // Checking counties only makes sense for county scope, so that option is selected, which runs
    // its set-up if it was not the one selected.
    Controls::setOption(optSearchWhere[0]);
    lboxCountyOrProfile->scrollToTop();
    lboxCountyOrProfile->update();
}

void frmSearchWA::cmdUnCheckAll_Click(int Index)
{
    Q_UNUSED(Index)
    setAllChecked(lboxCountyOrProfile, false, false);
    lboxCountyOrProfile->scrollToTop();
}

void frmSearchWA::lboxCountyOrProfile_Click()
{
    // With statewide scope the single entry stays checked: a user uncheck is undone at once, with
    // signals blocked.
    if (SearchScope == 3) {
        const QSignalBlocker blocker(lboxCountyOrProfile);
        Controls::setChecked(lboxCountyOrProfile, 0, true);
    }
    lboxCountyOrProfile->update();
}

void frmSearchWA::lboxMultiJurisdiction_ItemCheck(int Item)
{
    // Unchecking is let through, so the list can end with nothing checked; a check unchecks every
    // other row.
    if (!Controls::isChecked(lboxMultiJurisdiction, Item))
        return;
    const QSignalBlocker blocker(lboxMultiJurisdiction);
    for (int i = 0; i < lboxMultiJurisdiction->count(); ++i) {
        if (i != Item)
            Controls::setChecked(lboxMultiJurisdiction, i, false);
    }
}

void frmSearchWA::cmdSelAll_Click()
{
    setAllChecked(lboxCaseTypes, true, false);
}

void frmSearchWA::cmdClrAll_Click()
{
    setAllChecked(lboxCaseTypes, false, false);
}

void frmSearchWA::cmdSelBk_Click(int Index)
{
    // Index 0 (Select All) checks every bankruptcy court and index 1 (Clear All) clears them.
    for (QCheckBox *court : chkBKcourt)
        Controls::setCheck(court, Index == 0 ? 1 : 0);
}

void frmSearchWA::cmdEditAcctID_Click()
{
    ShowAccountingDialog(cmdEditAcctID, this);
}

void frmSearchWA::cmdCancel_Click()
{
    // The pointer is cleared before closing, so nothing finds the form through instance() while it
    // is closing.
    if (g_instance == this)
        g_instance = nullptr;
    // In an MDI area the sub-window is closed and set to delete itself, which also removes this
    // form; a top-level form closes on its own and deletes itself.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->close();
    } else {
        close();
    }
}

// --- Search years ---------------------------------------------------------------------------------

void frmSearchWA::LoadSearchYears(const QString &StateKey)
{
    // The state key is not used: every state shares one list of years.
    Q_UNUSED(StateKey)
    const QStringList years = SearchYearEntries();
    // The four year boxes, range and bankruptcy, all get the same entries.
    for (QComboBox *box : {cboxSearchStartYear, cboxSearchStartYear1, cboxSearchEndYear, cboxSearchEndYear1})
        FillCombo(box, years);
    auto show = [](QComboBox *box, const QString &year) {
        // Signals are blocked so setting the start year does not refill the end-year box. findText
        // gives -1 for a year not listed, which leaves the box with no selection.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(box->findText(year));
    };
    // The end years default to the last entry; an empty list gives empty text and so no selection.
    const QString thisYear = years.isEmpty() ? QString() : years.last();
    show(cboxSearchStartYear, StateFromYearDefault);
    show(cboxSearchEndYear, thisYear);
    show(cboxSearchStartYear1, BkFromYearDefault);
    show(cboxSearchEndYear1, thisYear);
    // Both year choices return to "All Available", which disables the year boxes through their
    // handlers when the option changes.
    Controls::setOption(optSearchYears[0]);
    Controls::setOption(optSearchYears1[0]);
}

void frmSearchWA::refillYearTo(QComboBox *from, QComboBox *to)
{
    QStringList fromEntries;
    for (int i = 0; i < from->count(); ++i)
        fromEntries.append(from->itemText(i));
    // The end box is refilled with the years that ToYearEntriesAfter gives for the chosen start.
    // The last of them is then selected with signals blocked, so no start-year handler runs from
    // it.
    FillCombo(to, ToYearEntriesAfter(fromEntries, from->currentIndex()));
    const QSignalBlocker blocker(to);
    to->setCurrentIndex(to->count() - 1);
}

void frmSearchWA::cboxSearchStartYear_Click()
{
    refillYearTo(cboxSearchStartYear, cboxSearchEndYear);
}

void frmSearchWA::cboxSearchStartYear1_Click()
{
    refillYearTo(cboxSearchStartYear1, cboxSearchEndYear1);
}

void frmSearchWA::applyYearOption(bool allYears, QComboBox *from, QComboBox *to, QLabel *fromLabel, QLabel *toLabel)
{
    // "All Available" puts the start box on its first entry and greys out both boxes and their
    // labels.
    if (allYears) {
        Controls::setListIndex(from, 0);
        for (QWidget *w : std::initializer_list<QWidget *>{from, to, fromLabel, toLabel})
            w->setEnabled(false);
    } else {
        // "Range" enables them and selects the full span, the first start year to the last end
        // year.
        for (QWidget *w : std::initializer_list<QWidget *>{from, to, fromLabel, toLabel})
            w->setEnabled(true);
        Controls::setListIndex(from, 0);
        Controls::setListIndex(to, to->count() - 1);
    }
    from->update();
    to->update();
}

void frmSearchWA::optSearchYears_Click(int Index)
{
    applyYearOption(Index == 0, cboxSearchStartYear, cboxSearchEndYear, Label6, Label7);
}

void frmSearchWA::optSearchYears1_Click(int Index)
{
    applyYearOption(Index == 0, cboxSearchStartYear1, cboxSearchEndYear1, Label10, Label11);
}

// --- Templates and recent entries -----------------------------------------------------------------

void frmSearchWA::LoadSearchProfileList()
{
    // Blocked while filling, so adding rows sends no signals.
    const QSignalBlocker blocker(lboxSearchProfiles);
    lboxSearchProfiles->clear();
    // The load's result is used as the index of the last template, so rows 0 to that index are
    // added, limited by the list's size.
    const int last = LoadWaSupTemplates();
    for (int i = 0; i <= last && i < WaSupTemplates.size(); ++i)
        lboxSearchProfiles->addItem(WaSupTemplates.at(i).name);
    // No row starts current, so a double-click has to fall on a template.
    lboxSearchProfiles->setCurrentRow(-1);
}

void frmSearchWA::lboxSearchProfiles_DblClick()
{
    const QListWidgetItem *current = lboxSearchProfiles->currentItem();
    if (current == nullptr)
        return;
    const WaSupTemplate *found = nullptr;
    // Only the first 26 templates are searched, and the first with the shown name is used.
    for (int i = 0; i < WaSupTemplates.size() && i < 26; ++i) {
        if (WaSupTemplates.at(i).name == current->text()) {
            found = &WaSupTemplates.at(i);
            break;
        }
    }
    // No template of that name: the checks stay as they are.
    if (found == nullptr)
        return;
    const WaSupTemplate chosen = *found;

    // The county list is reloaded for Washington before the template's counties are checked, so
    // checks from before do not carry over.
    LoadWaCountyList(lboxCountyOrProfile, 4, false);
    // Each name checks the first row with exactly that text; names with no matching row are
    // skipped. Signals are blocked, so the county and case handlers do not run.
    auto checkNames = [](QListWidget *list, const QStringList &names) {
        const QSignalBlocker blocker(list);
        for (const QString &name : names) {
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->text() == name) {
                    Controls::setChecked(list, row, true);
                    break;
                }
            }
        }
    };
    checkNames(lboxCountyOrProfile, TemplateNames(chosen.Juris, 512));
    // Case types are cleared first, so only the template's case types end checked.
    setAllChecked(lboxCaseTypes, false, false);
    checkNames(lboxCaseTypes, TemplateNames(chosen.Cases, 64));

    // The template list is parked again so that the county list, now showing the template's
    // counties, is in view.
    Controls::parkFrame(lboxSearchProfiles, true);
    lblCountyOrProfile->setText(QStringLiteral("Template Loaded. Double-click 'Templates' for the Template List."));
}

void frmSearchWA::InitMruList(const QString &SearchType)
{
    QComboBox *box = nullptr;
    const QStringList *list = nullptr;
    // Each search type has its own recent list. Other types leave every box as it is.
    if (SearchType == IndividualName) {
        box = cboxLastBizOrCase;
        list = &MruINameList;
    } else if (SearchType == BusinessName) {
        box = cboxLastBizOrCase;
        list = &MruBNameList;
    } else if (SearchType == CaseNumber) {
        box = cboxCaseMRUs;
        list = &MruCaseList;
    } else {
        return;
    }
    QStringList entries;
    // Reads up to 30 slots, from slot 29 down to slot 0. Slots past the list's end and blank
    // entries are skipped.
    for (int i = 29; i >= 0; --i) {
        const QString entry = mruAt(*list, i).trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
    }
    // The names box is kept sorted; the case numbers stay oldest first, newest last.
    if (box == cboxLastBizOrCase)
        entries.sort();
    FillCombo(box, entries);
}

void frmSearchWA::cboxLastBizOrCase_Click()
{
    // No selection (index -1) leaves the name boxes as they are.
    if (cboxLastBizOrCase->currentIndex() < 0)
        return;
    // Entries are split on a comma and space. For a person search "Smith, John, Q" fills last
    // Smith, first John, initial Q; missing parts clear their box. Other types take only the text
    // before the first ", ".
    const QStringList parts = cboxLastBizOrCase->currentText().trimmed().split(QStringLiteral(", "));
    // Updates are paused while the boxes are filled and resumed with one repaint.
    cboxLastBizOrCase->setUpdatesEnabled(false);
    if (CurrentSearchType == IndividualName) {
        Controls::setText(txtSearchName[0], parts.value(0));
        Controls::setText(txtSearchName[1], parts.size() >= 2 ? parts.at(1) : QString());
        Controls::setText(txtSearchName[2], parts.size() >= 3 ? parts.at(2) : QString());
    } else {
        Controls::setText(txtSearchName[0], parts.value(0));
    }
    cboxLastBizOrCase->setUpdatesEnabled(true);
    cboxLastBizOrCase->update();
}

void frmSearchWA::cboxCaseMRUs_Click()
{
    // No selection leaves the number box as it is; otherwise the whole entry goes into the first
    // box.
    if (cboxCaseMRUs->currentIndex() < 0)
        return;
    Controls::setText(txtSearchName[0], cboxCaseMRUs->currentText());
}

void frmSearchWA::ShowMRU(bool show)
{
    // Visibility and enabled state change together, so a hidden list cannot be used.
    cboxLastBizOrCase->setVisible(show);
    cboxLastBizOrCase->setEnabled(show);
    lblMruList->setVisible(show);
    update();
}

// --- Court-system frames and batch county lists -----------------------------------------------------

void frmSearchWA::EnableDiscisSearchControls(bool enable)
{
    // Exactly the ten controls of the court frame; the frames themselves are shown or parked
    // elsewhere.
    const std::array<QWidget *, 10> controls{
        cboxCountyList, cboxNameCode, cmdSelectAllCourts, cmdClearCourtList, lboxDiscisCourtNames,
        Label2,         Label3,       lblNameCode,        lblCourtNameStats, cboxTemplates};
    for (QWidget *control : controls)
        control->setEnabled(enable);
}

void frmSearchWA::HideBankruptcyFrames()
{
    Controls::parkFrame(frameBK1, true);
    Controls::parkFrame(frameBK2, true);
    // Outside the bankruptcy courts plain number searches stay open, while Tax ID and SSN searches
    // are closed.
    optSearchType[2]->setEnabled(true);
    optSearchType[3]->setEnabled(false);
    optSearchType[4]->setEnabled(false);
}

void frmSearchWA::ShowBankruptcyFrames()
{
    // Hiding the district-court frames first also brings back the index check, which is then
    // turned off again below.
    ShowOrHideDiscisFrames(false);
    Controls::parkFrame(frameBK1, false);
    Controls::parkFrame(frameBK2, false);
    // Bankruptcy courts open all three number kinds: plain number, Tax ID and SSN.
    for (int i = 2; i <= 4; ++i)
        optSearchType[static_cast<std::size_t>(i)]->setEnabled(true);
    disableAndUncheck(chkBulkSearch);
    chkUseIndex->setEnabled(false);
    chkUseIndex->hide();
    for (QCheckBox *court : chkBKcourt)
        Controls::setCheck(court, 0);
    // The four state court menus are unchecked and the bankruptcy menu is left as it is; the court
    // handler checks it.
    for (QAction *item : {m_menus.mnuCourtsWaDiscis.data(), m_menus.mnuCourtsWaSuperior.data(),
                          m_menus.mnuOrCourts.data(), m_menus.mnuIdahoSupremeCourt.data()})
        setMenuChecked(item, false);
}

namespace {

void loadAllCountyCombos(const std::array<QComboBox *, 10> &combos, const QStringList &entries,
                         const QString &defaultCounty)
{
    // Each box starts on its first entry and moves to the default county only on an exact,
    // case-sensitive match. With no match it stays on the first entry.
    for (QComboBox *combo : combos) {
        FillCombo(combo, entries);
        combo->setCurrentIndex(0);
        const int match = combo->findText(defaultCounty, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match >= 0)
            combo->setCurrentIndex(match);
    }
}

} // namespace

void frmSearchWA::LoadAllWaCountyCombos()
{
    loadAllCountyCombos(cbCty1, WaCountyComboEntries(), DefaultWaCountyName);
}

void frmSearchWA::LoadAllOrCountyCombos()
{
    loadAllCountyCombos(cbCty1, OrCountyComboEntries(), DefaultOrCountyName);
}

void frmSearchWA::LoadAllIdCountyCombos()
{
    loadAllCountyCombos(cbCty1, IdCountyComboEntries(), DefaultIdCountyName);
}

void frmSearchWA::ShowCaseNumberExample()
{
    lblCaseNumEx->show();
    // Examples are chosen by jurisdiction row, rows 0 to 4. Any other row keeps the label's
    // current text, which starts as the first example.
    static const char *examples[] = {"(ex. 09-2-02029-9)", "(ex. 3YH809020)", "(ex. CV08060677)",
                                     "(ex. CR-1998-0002546-IN)", "(ex. 99-20077)"};
    const int row = lstJurisdictions->currentRow();
    if (row >= 0 && row < static_cast<int>(std::size(examples)))
        lblCaseNumEx->setText(QString::fromLatin1(examples[row]));
}

bool frmSearchWA::HasOrCountyWithoutDistrictCourt() const
{
    QStringList counties;
    // With batch entry every one of the ten county boxes is checked, used or not. Otherwise only
    // the counties checked in the list are.
    if (chkBulkSearch->isChecked()) {
        for (const QComboBox *combo : cbCty1)
            counties.append(combo->currentText());
    } else {
        counties = checkedTexts(lboxCountyOrProfile);
    }
    return ::HasOrCountyWithoutDistrictCourt(counties);
}

bool frmSearchWA::HasOrCountyWithoutJuvenileSupport() const
{
    return ::HasOrCountyWithoutJuvenileSupport(checkedTexts(lboxCountyOrProfile));
}

QStringList frmSearchWA::checkedTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (Controls::isChecked(list, row))
            texts.append(list->item(row)->text());
    }
    return texts;
}

// --- Batch entry and Start Search -----------------------------------------------------------------

void frmSearchWA::chkBulkSearch_Click()
{
    if (chkBulkSearch->isChecked()) {
        ShowOrHideBatchCaseSearchFrame(true);
        // Fills the batch county boxes by jurisdiction row: 0 Washington, 2 Oregon, 3 Idaho. Other
        // rows keep whatever the boxes hold.
        switch (lstJurisdictions->currentRow()) {
        case 0:
            LoadAllWaCountyCombos();
            break;
        case 2:
            LoadAllOrCountyCombos();
            break;
        case 3:
            LoadAllIdCountyCombos();
            break;
        default:
            break;
        }
        Text1[0]->setFocus();
        return;
    }
    // Turning off batch entry puts steps 4 to 6 back in place, so they are parked again after the
    // single-county step is set.
    ShowOrHideBatchCaseSearchFrame(false);
    // A number search takes its county from the single-county list: bring it back when batch
    // entry is left, so that the search can be made without batch entry.
    const bool numberSearch = selectedIndex(optSearchType) >= 2 && CurrentSearchType == CaseNumber;
    // The single-county step returns only for a number search outside the bankruptcy and district
    // courts.
    ShowOrHideFrame12(numberSearch && !isBankruptcy() && !isDiscis());
    ShowOrHideFrame11(false);
}

void frmSearchWA::cmdBatchSearch_Click(int Index)
{
    // All five batch buttons go through one routine, which receives this form and the index of the
    // button pressed.
    BatchSearchButton(*this, Index);
}

void frmSearchWA::cmdBeginSearch_Click()
{
    // The search reads its inputs from this form's controls and the shared globals set by the
    // handlers above.
    StartSearch(*this);
}
