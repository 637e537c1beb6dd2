// The search form's load, its default state, the state and court set-ups and Clear Form.

#include "search/SearchFormFixture.h"

#include "search/SearchFormLists.h"

using namespace SearchFormTesting;

namespace {

struct DefaultViewCase
{
    const char *option; // nullptr: the option is absent
    const char *stateKey;
    const char *courtCode;
    int row;
    // Index of the optState button expected to be checked after the load.
    int stateOption;
    const char *caption;
    // Whether search types 3 and 4 are enabled; the cases expect this only for the federal
    // bankruptcy default.
    bool taxAndSsnEnabled;
    bool bankruptcyFrames;
    const char *menu; // the one court menu item checked afterwards
};

// Runs the same load test once for each DefaultViewCase listed below.
class SearchFormDefaultViewTest : public SearchFormTest, public ::testing::WithParamInterface<DefaultViewCase>
{
};

TEST_P(SearchFormDefaultViewTest, LoadSelectsTheDefaultStateWithoutACourtSetUp)
{
    const DefaultViewCase &c = GetParam();
    // A null option is loaded as an empty string, which the cases expect to behave like WA.
    frmSearchWA &f = load(c.option != nullptr ? QString::fromLatin1(c.option) : QString());

    EXPECT_EQ(CurrentStateKey, QString::fromLatin1(c.stateKey));
    EXPECT_EQ(CurrentCourtCode, QString::fromLatin1(c.courtCode));
    EXPECT_EQ(f.lstJurisdictions->currentRow(), c.row);
    EXPECT_EQ(frmSearchWA::selectedIndex(f.optState), c.stateOption);
    EXPECT_EQ(f.windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(f.optSearchType[3]->isEnabled(), c.taxAndSsnEnabled);
    EXPECT_EQ(f.optSearchType[4]->isEnabled(), c.taxAndSsnEnabled);
    EXPECT_EQ(Controls::inView(f.frameBK1), c.bankruptcyFrames);
    EXPECT_EQ(Controls::inView(f.frameBK2), c.bankruptcyFrames);
    // checkedMenus returns short names such as "superior", and the list must hold exactly the one
    // item named in the case.
    EXPECT_EQ(checkedMenus(), QStringList{QString::fromLatin1(c.menu)});
    EXPECT_TRUE(Controls::inView(f.Frame11));
    EXPECT_FALSE(Controls::inView(f.Frame12));
    EXPECT_FALSE(Controls::inView(f.Frame8));
    EXPECT_FALSE(Controls::inView(f.Frame9));
    // One row of the court-system list is checked: the current one.
    for (int row = 0; row < f.lstJurisdictions->count(); ++row)
        EXPECT_EQ(Controls::isChecked(f.lstJurisdictions, row), row == c.row) << row;
    // The court-system list always holds five rows, the same five that kCourtSystems describes.
    EXPECT_EQ(f.lstJurisdictions->count(), 5);
    // Each load resets the scope to 1 and the search type to Individual Name, whatever state
    // option it picked.
    EXPECT_EQ(SearchScope, 1);
    EXPECT_EQ(CurrentSearchType, QStringLiteral("Individual Name"));
}

INSTANTIATE_TEST_SUITE_P(
    Views, SearchFormDefaultViewTest,
    ::testing::Values(
        // Washington keeps the designed layout: no court set-up runs during the load.
        DefaultViewCase{nullptr, "WA", "WASUP", 0, 1, "Vellamor - Search Entry Form", false, false, "superior"},
        DefaultViewCase{"WA", "WA", "WASUP", 0, 1, "Vellamor - Search Entry Form", false, false, "superior"},
        // Oregon's set-up selects the Circuit Court option, whose handler sets its caption.
        DefaultViewCase{"OR", "OR", "OR", 2, 0, "Search Entry Form - OR. Circuit/District Courts", false, false,
                        "oregon"},
        DefaultViewCase{"FED", "FED", "FED", 4, 2, "Search Entry Form - Federal Bankruptcy Courts", true, true, "fed"},
        DefaultViewCase{"ID", "ID", "IDSUP", 3, 3, "Search Entry Form - Idaho District Courts", false, false, "idaho"},
        // A value that names no court exactly is read as the options dialog reads it: a code in
        // small letters names its court, any other text Washington.
        DefaultViewCase{"XX", "WA", "WASUP", 0, 1, "Vellamor - Search Entry Form", false, false, "superior"},
        DefaultViewCase{"fed", "FED", "FED", 4, 2, "Search Entry Form - Federal Bankruptcy Courts", true, true,
                        "fed"}));

TEST_F(SearchFormTest, WashingtonLoadFillsTheWashingtonLists)
{
    frmSearchWA &f = load();
    EXPECT_EQ(texts(f.lboxCountyOrProfile), WaCountyNames());
    // At load, the county list is shown in four columns.
    EXPECT_EQ(ListColumns(f.lboxCountyOrProfile), 4);
    EXPECT_EQ(texts(f.lboxMultiJurisdiction), WaCountyNames());
    // The case types are expected in sorted order with none of them checked.
    QStringList sortedTypes = waCaseTypes();
    sortedTypes.sort();
    EXPECT_EQ(texts(f.lboxCaseTypes), sortedTypes);
    EXPECT_EQ(Controls::checkedCount(f.lboxCaseTypes), 0);
    // County options are labelled from wactylst.txt.
    EXPECT_EQ(f.optCounties[0]->text(), QStringLiteral("Adams"));
    // Index 38 is the last of the 39 Washington counties that the statewide caption counts after
    // the Washington set-up.
    EXPECT_EQ(f.optCounties[38]->text(), QStringLiteral("Yakima"));
    // The batch combos hold the counties with the default county (King) chosen.
    EXPECT_EQ(f.cbCty1[9]->itemText(0), QStringLiteral("---- NO SELECTION ----"));
    // Item 0 is the no-selection entry, yet the default county is the one chosen.
    EXPECT_EQ(f.cbCty1[9]->currentText(), QStringLiteral("King"));
    // The district and municipal county combo starts on its first entry, with the court table loaded.
    EXPECT_EQ(f.cboxCountyList->currentIndex(), 0);
    // Recent person names, sorted.
    EXPECT_EQ(texts(f.cboxLastBizOrCase),
              (QStringList{QStringLiteral("JONES, MARY"), QStringLiteral("SMITH, JOHN, Q")}));
    // The recent-names combo is shown at load.
    EXPECT_FALSE(f.cboxLastBizOrCase->isHidden());
    EXPECT_TRUE(Controls::inView(f.Frame11));
    EXPECT_FALSE(Controls::inView(f.Frame12));
    EXPECT_FALSE(Controls::inView(f.Frame8));
    EXPECT_FALSE(Controls::inView(f.frameBulkSearch));
    // With the default options the client ID button is enabled; the accounting test turns it off.
    EXPECT_TRUE(f.cmdEditAcctID->isEnabled());
}

TEST_F(SearchFormTest, IdahoDefaultLoadsIdahoCountiesIntoBothListsWithFourColumns)
{
    frmSearchWA &f = load(QStringLiteral("ID"));
    EXPECT_EQ(texts(f.lboxCountyOrProfile), idahoCounties());
    EXPECT_EQ(texts(f.lboxMultiJurisdiction), idahoCounties());
    EXPECT_EQ(ListColumns(f.lboxCountyOrProfile), 4);
    EXPECT_EQ(ListColumns(f.lboxMultiJurisdiction), 4);
    // The statewide label carries Idaho's county count, and its "&" marks the shortcut letter.
    EXPECT_EQ(f.optSearchWhere[2]->text(), QStringLiteral("State&wide (44 Counties)"));
    EXPECT_EQ(texts(f.lboxCaseTypes),
              (QStringList{QStringLiteral("Civil"), QStringLiteral("Criminal"), QStringLiteral("Juvenile")}));
    EXPECT_EQ(checkedMenus(), QStringList{QStringLiteral("idaho")});
}

// A complete selection through the court-system list leaves the state the form's other parts
// rely on: the state option, the state key, the court code and the last court choice.
struct CourtSystemCase
{
    int row;
    int stateOption;
    const char *stateKey;
    const char *courtCode;
    // Expected LastCourtOption after the choice; for most rows it differs from both the row and
    // the state option index.
    int lastCourtOption;
    const char *caption;
    const char *menu;
    // Whether Frame11 is in view.
    bool frame11;
    // Whether Frame8 and Frame9 (the district frames) are in view.
    bool dmFrames;
    // Whether the bankruptcy frames are shown; the search types 3 and 4 are expected to be enabled
    // on exactly the same rows.
    bool bankruptcy;
    // Whether chkUseIndex is shown; only the Superior row expects it.
    bool useIndexVisible;
    // Whether optORjgmtsONLY is shown; only the Oregon row expects it.
    bool judgmentsOnlyVisible;
    int profileOptionVisible; // -1: depends on the court system chosen before
};

// The table is indexed by row, because the tour below reads kCourtSystems[row], so the entries
// must stay in row order 0 to 4.
const CourtSystemCase kCourtSystems[] = {
    {0, 1, "WA", "WASUP", 0, "Search Entry Form - WA. Superior Courts", "superior", true, false, false, true, false,
     true},
    {1, 1, "WA", "WADISCIS", 1, "Search Entry Form - WA. District & Municipal Courts", "discis", false, true, false,
     false, false, true},
    {2, 0, "OR", "OR", 0, "Search Entry Form - OR. Circuit/District Court", "oregon", true, false, false, false, true,
     false},
    {3, 3, "ID", "IDSUP", 4, "Search Entry Form - Idaho District Courts", "idaho", true, false, false, false, false,
     false},
    {4, 2, "FED", "FED", 2, "Search Entry Form - Federal Bankruptcy Courts", "fed", true, false, true, false, false,
     -1},
};

// Checks every piece of state a court-system choice must leave; the menus are passed in already
// read, and test is unused.
void expectCourtSystem(const SearchFormTest &test, frmSearchWA &f, const CourtSystemCase &c, const QStringList &menus)
{
    SCOPED_TRACE(c.row);
    Q_UNUSED(test)
    EXPECT_EQ(frmSearchWA::selectedIndex(f.optState), c.stateOption);
    EXPECT_EQ(CurrentStateKey, QString::fromLatin1(c.stateKey));
    EXPECT_EQ(CurrentCourtCode, QString::fromLatin1(c.courtCode));
    EXPECT_EQ(LastCourtOption, c.lastCourtOption);
    // Oregon's caption ends in "Court" or, when its Circuit Court option is selected anew, "Courts".
    EXPECT_TRUE(f.windowTitle().startsWith(QString::fromLatin1(c.caption))) << f.windowTitle().toStdString();
    EXPECT_EQ(menus, QStringList{QString::fromLatin1(c.menu)});
    EXPECT_EQ(Controls::inView(f.Frame11), c.frame11);
    EXPECT_EQ(Controls::inView(f.Frame8), c.dmFrames);
    EXPECT_EQ(Controls::inView(f.Frame9), c.dmFrames);
    EXPECT_FALSE(Controls::inView(f.Frame12));
    EXPECT_FALSE(Controls::inView(f.frameBulkSearch));
    EXPECT_EQ(Controls::inView(f.frameBK1), c.bankruptcy);
    // What the user sees: the bankruptcy frames lie above the frames of steps 4 to 6 and of the
    // district courts, which take no room while they are shown and come back as they were.
    EXPECT_EQ(!f.frameBK1->isHidden(), c.bankruptcy);
    EXPECT_EQ(!f.frameBK2->isHidden(), c.bankruptcy);
    // inView reports where a frame belongs, while isHidden reports what is drawn. A frame sharing
    // space with the bankruptcy frames must be hidden while they show and be shown again
    // afterwards exactly when it is in view.
    const std::pair<const QWidget *, const char *> sharing[] = {
        {f.Frame8, "Frame8"}, {f.Frame9, "Frame9"}, {f.Frame11, "Frame11"}, {f.Frame12, "Frame12"}};
    for (const auto &[frame, name] : sharing)
        EXPECT_EQ(!frame->isHidden(), Controls::inView(frame) && !c.bankruptcy) << name;
    EXPECT_EQ(f.optSearchType[3]->isEnabled(), c.bankruptcy);
    EXPECT_EQ(f.optSearchType[4]->isEnabled(), c.bankruptcy);
    EXPECT_EQ(!f.chkUseIndex->isHidden(), c.useIndexVisible);
    EXPECT_EQ(!f.optORjgmtsONLY->isHidden(), c.judgmentsOnlyVisible);
    // A -1 skips the template-option check, because the federal row keeps whatever the previous
    // court system left.
    if (c.profileOptionVisible >= 0)
        EXPECT_EQ(!f.optSearchWhere[1]->isHidden(), c.profileOptionVisible == 1);
    // The Superior court set-up offers Batch Entry again; every other set-up disables it.
    if (c.row != 0)
        EXPECT_FALSE(f.chkBulkSearch->isEnabled());
    // Every set-up leaves Batch Entry unchecked, search type 0 selected and the search type global
    // back at Individual Name.
    EXPECT_FALSE(f.chkBulkSearch->isChecked());
    EXPECT_TRUE(f.optSearchType[0]->isChecked());
    EXPECT_EQ(CurrentSearchType, QStringLiteral("Individual Name"));
}

TEST_F(SearchFormTest, EveryCourtSystemFromAFreshForm)
{
    // Row 0 is the loaded form's own row (choosing it again runs nothing): the tour below covers it.
    for (const CourtSystemCase &c : kCourtSystems) {
        // Row 0 is skipped because selecting the row already current runs no set-up.
        if (c.row == 0)
            continue;
        // Each case loads a new form, so every set-up starts from the Washington default.
        frmSearchWA &f = load();
        chooseCourtSystem(c.row);
        expectCourtSystem(*this, f, c, checkedMenus());
    }
}

TEST_F(SearchFormTest, TourThroughTheCourtSystemsInBothDirections)
{
    frmSearchWA &f = load();
    // The order moves up and down the list, reaches each row from several others and ends on 0
    // twice, so a set-up must undo whatever the previous one changed.
    const int order[] = {2, 3, 4, 1, 0, 4, 3, 2, 1, 2, 0, 3, 0};
    int previous = 0;
    for (int row : order) {
        // The trace is built before previous is updated, so it names both the row being left and
        // the row being chosen.
        SCOPED_TRACE(QStringLiteral("from %1 to %2").arg(previous).arg(row).toStdString());
        previous = row;
        chooseCourtSystem(row);
        expectCourtSystem(*this, f, kCourtSystems[row], checkedMenus());
    }
}

TEST_F(SearchFormTest, CourtSystemListsAndCaptions)
{
    frmSearchWA &f = load();
    chooseCourtSystem(2);
    EXPECT_EQ(texts(f.lboxCountyOrProfile), OrCountyNames());
    EXPECT_EQ(ListColumns(f.lboxCountyOrProfile), 4);
    EXPECT_EQ(texts(f.lboxMultiJurisdiction), OrCountyNames());
    // For Oregon the multi-jurisdiction list has five columns while the county list has four.
    EXPECT_EQ(ListColumns(f.lboxMultiJurisdiction), 5);
    EXPECT_EQ(f.optSearchWhere[2]->text(), QStringLiteral("State&wide (37 Counties)"));
    EXPECT_TRUE(f.optOrCDcourts[0]->isChecked());
    EXPECT_EQ(texts(f.lboxCaseTypes),
              (QStringList{QStringLiteral("Civil"), QStringLiteral("Domestic"), QStringLiteral("Juvenile Offender"),
                           QStringLiteral("Offense"), QStringLiteral("Probate"), QStringLiteral("Small Claims")}));

    chooseCourtSystem(0);
    EXPECT_EQ(texts(f.lboxCountyOrProfile), WaCountyNames());
    EXPECT_EQ(texts(f.lboxMultiJurisdiction), WaCountyNames());
    // After the Washington set-up the multi-jurisdiction list also has five columns.
    EXPECT_EQ(ListColumns(f.lboxMultiJurisdiction), 5);
    EXPECT_EQ(f.optSearchWhere[2]->text(), QStringLiteral("State&wide (39 Counties)"));
    EXPECT_EQ(f.chkUseIndex->text(), QStringLiteral("Use Index (Updated Weekly)"));

    chooseCourtSystem(1);
    // Civil: the county combo with the statewide entry first, its first county chosen and all of
    // that county's courts checked.
    EXPECT_EQ(SearchScope, 5);
    EXPECT_TRUE(f.optDiscisSearch[0]->isChecked());
    // Worked example: 40 entries are the statewide entry plus the 39 counties named in the
    // Washington statewide caption.
    EXPECT_EQ(f.cboxCountyList->count(), 40);
    EXPECT_EQ(f.cboxCountyList->currentText(), QStringLiteral("Adams"));
    EXPECT_EQ(texts(f.lboxDiscisCourtNames),
              (QStringList{QStringLiteral("Adams County District Court (D01)"),
                           QStringLiteral("Othello Municipal Court (Municipal) (M01)")}));
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 2);
    // The label counts the first county's courts and the checked ones, both 2 here.
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 2   Courts Selected: 2"));
}

// The template option optSearchWhere[1] is hidden by the Oregon and Idaho set-ups and must come
// back with the Washington one.
TEST_F(SearchFormTest, WashingtonSetUpShowsTheTemplateChoiceAgainAfterOregonOrIdaho)
{
    frmSearchWA &f = load();
    for (int other : {2, 3}) {
        chooseCourtSystem(other);
        EXPECT_TRUE(f.optSearchWhere[1]->isHidden());
        chooseCourtSystem(0);
        EXPECT_FALSE(f.optSearchWhere[1]->isHidden()) << other;
    }
}

TEST_F(SearchFormTest, ClearFormReturnsToWashingtonSuperior)
{
    // Clear Form is run from each court system other than the default one, each time on a newly
    // loaded form.
    for (int row : {2, 3, 4, 1}) {
        frmSearchWA &f = load();
        chooseCourtSystem(row);
        // The search type, a name and the year option are changed first so their reset by Clear
        // Form can be seen.
        Controls::setOption(f.optSearchType[1]);
        Controls::setText(f.txtSearchName[0], QStringLiteral("ACME"));
        Controls::setOption(f.optSearchYears[1]);
        f.cmdClearForm_Click();
        SCOPED_TRACE(row);
        EXPECT_EQ(CurrentStateKey, QStringLiteral("WA"));
        EXPECT_EQ(CurrentCourtCode, QStringLiteral("WASUP"));
        EXPECT_TRUE(f.optState[1]->isChecked());
        EXPECT_EQ(f.lstJurisdictions->currentRow(), 0);
        EXPECT_TRUE(f.optSearchType[0]->isChecked());
        EXPECT_EQ(CurrentSearchType, QStringLiteral("Individual Name"));
        EXPECT_TRUE(f.optSearchWhere[0]->isChecked());
        EXPECT_EQ(SearchScope, 1);
        EXPECT_TRUE(f.optSearchYears[0]->isChecked());
        // With year option 0 the start-year combo stays disabled.
        EXPECT_FALSE(f.cboxSearchStartYear->isEnabled());
        for (QLineEdit *box : f.txtSearchName)
            EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(Controls::inView(f.Frame11));
        EXPECT_FALSE(Controls::inView(f.Frame8));
        EXPECT_FALSE(Controls::inView(f.frameBK1));
        EXPECT_EQ(texts(f.lboxCountyOrProfile), WaCountyNames());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Search Entry Form - WA. Superior Courts"));
        EXPECT_EQ(checkedMenus(), QStringList{QStringLiteral("superior")});
    }
}

TEST_F(SearchFormTest, SuperiorCourtChoiceWhileOregonKeepsOregon)
{
    frmSearchWA &f = load(QStringLiteral("OR"));
    Controls::setOption(f.optSearchType[2]);
    // The scope is set away from 1 so that its reset by the court choice can be seen.
    SearchScope = 3;
    // Option 0 while Oregon is loaded keeps Oregon's state, court, menu and lists, but still
    // resets the search type and the scope.
    f.optCourtSelection_Click(0);
    EXPECT_EQ(CurrentStateKey, QStringLiteral("OR"));
    EXPECT_EQ(CurrentCourtCode, QStringLiteral("OR"));
    EXPECT_TRUE(f.optSearchType[0]->isChecked());
    EXPECT_EQ(CurrentSearchType, QStringLiteral("Individual Name"));
    EXPECT_EQ(SearchScope, 1);
    EXPECT_EQ(checkedMenus(), QStringList{QStringLiteral("oregon")});
    EXPECT_EQ(texts(f.lboxCountyOrProfile), OrCountyNames());
}

TEST_F(SearchFormTest, DistrictCourtChoiceFromTheMainWindow)
{
    frmSearchWA &f = load();
    // A non-default search type is set so that its reset by the district choice can be seen.
    Controls::setOption(f.optSearchType[2]);
    f.optCourtSelection_Click(1);
    EXPECT_TRUE(Controls::inView(f.Frame8));
    EXPECT_TRUE(Controls::inView(f.Frame9));
    // The district choice disables Batch Entry and clears its check.
    EXPECT_FALSE(f.chkBulkSearch->isEnabled());
    EXPECT_FALSE(f.chkBulkSearch->isChecked());
    EXPECT_TRUE(f.optDiscisSearch[0]->isChecked());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Search Entry Form - WA. District & Municipal Courts"));
    EXPECT_TRUE(f.optCourtSelection[1]->isChecked());
    EXPECT_TRUE(f.optSearchType[0]->isChecked());
}

// The text of txtOptChangeEventHandler works as the options dialog's signal. Only the exact text
// "True" shows the recent names, so "False" and the lowercase "true" both hide them.
TEST_F(SearchFormTest, OptionsDialogSignalShowsOrHidesTheRecentNames)
{
    frmSearchWA &f = load();
    Controls::setText(f.txtOptChangeEventHandler, QStringLiteral("False"));
    EXPECT_TRUE(f.cboxLastBizOrCase->isHidden());
    EXPECT_TRUE(f.lblMruList->isHidden());
    Controls::setText(f.txtOptChangeEventHandler, QStringLiteral("True"));
    EXPECT_FALSE(f.cboxLastBizOrCase->isHidden());
    EXPECT_TRUE(f.cboxLastBizOrCase->isEnabled());
    EXPECT_FALSE(f.lblMruList->isHidden());
    Controls::setText(f.txtOptChangeEventHandler, QStringLiteral("true"));
    EXPECT_TRUE(f.cboxLastBizOrCase->isHidden());
    EXPECT_FALSE(f.cboxLastBizOrCase->isEnabled());
}

TEST_F(SearchFormTest, AccountingOffAtLoadDisablesClientIdAndLaterOptionsDoNotEnableIt)
{
    load();
    // The options file is rewritten after the first load, and the form is rebuilt so that its new
    // load reads EnableAcctg=0.
    m_folder.write(QStringLiteral("options.ini"), "[Accounting]\r\nEnableAcctg=0\r\n");
    m_form.reset();
    resetSearchState();
    m_form = std::make_unique<frmSearchWA>();
    EXPECT_FALSE(m_form->cmdEditAcctID->isEnabled());
    // Turning the global on and re-reading the options does not enable the button again; only the
    // load decides it.
    AcctgEnabled = true;
    m_form->LoadAppOptions();
    EXPECT_FALSE(m_form->cmdEditAcctID->isEnabled());
}

// save is the fixture's Save action; the form disables it while it is active and enables it when
// it is deactivated.
TEST_F(SearchFormTest, SaveItemFollowsTheFormsActivation)
{
    frmSearchWA &f = load();
    f.Form_Activate();
    EXPECT_FALSE(save.isEnabled());
    f.Form_Deactivate();
    EXPECT_TRUE(save.isEnabled());
}

TEST_F(SearchFormTest, CancelUnloadsTheFormAndTheNextLoadStartsAfresh)
{
    frmSearchWA &f = load();
    EXPECT_EQ(frmSearchWA::instance(), &f);
    f.cmdCancel_Click();
    EXPECT_EQ(frmSearchWA::instance(), nullptr);
}

TEST_F(SearchFormTest, HelpLabelsOfStepOneAndTheBankruptcyCourtsShowTheirMessages)
{
    frmSearchWA &f = load();
    // Two OK answers are queued because each of the two help labels below raises one message box.
    Prompts::answerButton(Prompts::Ok);
    Prompts::answerButton(Prompts::Ok);
    f.lblHelp_Click(6);
    f.lblHelp_Click(8);
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor Help - Step 1"));
    EXPECT_EQ(Prompts::asked().at(0).text,
              QStringLiteral("Select the State and Court(s) to search. Currently, Oregon Circuit/District, Washington "
                             "Superior (live or index), District, and Municipal Courts are available."));
    // The style combines the OK-only buttons with the information icon.
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Information);
    EXPECT_EQ(Prompts::asked().at(1).title, QStringLiteral("Selecting a Bankruptcy Court"));
    EXPECT_EQ(Prompts::asked().at(1).text,
              QStringLiteral("Select the Court(s) to search by placing a check in the appropriate box."));
}

} // namespace

#include "search/frmHelp.h"
#include "search/frmSearchHelp.h"

#include <QApplication>

namespace {

// Collects the visible top-level windows of one type; qobject_cast returns null for any other
// widget, so the type needs its meta-object.
template <typename Window> QList<Window *> openWindows()
{
    QList<Window *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window != nullptr && window->isVisible())
            windows << window;
    }
    return windows;
}

TEST_F(SearchFormTest, HelpLabelsOpenTheHelpWindowsAndClientIdTheAccountingPrompt)
{
    frmSearchWA &f = load();
    // Label 3 opens the search help window and stores 3 as the help topic.
    f.lblHelp_Click(3);
    EXPECT_EQ(HelpTopicIndex, 3);
    EXPECT_EQ(openWindows<frmSearchHelp>().size(), 1);
    f.lblHelp_Click(0);
    EXPECT_EQ(openWindows<frmHelp>().size(), 1);
    // A second click shows the same window.
    frmHelp *help = openWindows<frmHelp>().value(0);
    // A second click on label 0 must reuse the open help window, not create another one.
    f.lblHelp_Click(0);
    EXPECT_EQ(openWindows<frmHelp>(), QList<frmHelp *>{help});
    // Top-level help windows have no parent, so they are deleted here rather than left open for
    // later tests.
    qDeleteAll(openWindows<frmSearchHelp>());
    qDeleteAll(openWindows<frmHelp>());

    // The dialog answerer returns 0 at once, so the accounting dialog is recorded without waiting
    // for a user.
    Prompts::answerDialog([](QDialog *) { return 0; });
    f.cmdEditAcctID_Click();
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().kind, QStringLiteral("dialog"));
}

} // namespace

#include "support/AccessibleNames.h"

// Every control a user can reach on the search form has a name a screen reader can say, for
// every court system.
TEST_F(SearchFormTest, EveryReachableControlHasAnAccessibleName)
{
    frmSearchWA &f = load();
    for (int row : {0, 1, 2, 3, 4}) {
        chooseCourtSystem(row);
        // The list is computed a second time only to build the failure message.
        EXPECT_TRUE(unnamedControls(&f).isEmpty())
            << row << ": " << unnamedControls(&f).join(QStringLiteral("; ")).toStdString();
    }
    // The year boxes once a range is chosen, the template list, and batch entry.
    chooseCourtSystem(0);
    // A year range shows the year boxes, and template option 1 shows the template list, so both
    // become reachable for the check.
    Controls::setOption(f.optSearchYears[1]);
    Controls::setOption(f.optSearchWhere[1]);
    EXPECT_TRUE(unnamedControls(&f).isEmpty()) << unnamedControls(&f).join(QStringLiteral("; ")).toStdString();
    // Search type option 2 is chosen before Batch Entry is checked, and the batch controls are
    // then checked as well.
    Controls::setOption(f.optSearchType[2]);
    Controls::setCheck(f.chkBulkSearch, 1);
    EXPECT_TRUE(unnamedControls(&f).isEmpty()) << unnamedControls(&f).join(QStringLiteral("; ")).toStdString();
}
