// Search kinds and scope: what each kind shows for each court system, batch entry, the district
// and municipal case kinds, the statewide scope and the scope double-click.

#include "search/SearchFormFixture.h"

#include <QApplication>
#include <QMouseEvent>

using namespace SearchFormTesting;

namespace {

// Any skips the judgments-only check; No and Yes state whether that option is shown.
enum Tri { No = 0, Yes = 1, Any = -1 };

// One row of the kind table: the court-system row and search kind to choose, then what the form
// must show afterwards. The frame flags are read through Controls::inView, which counts a parked
// frame as out of view even if the widget exists.
struct KindCase
{
    int row;  // court system
    int kind; // search kind
    const char *searchType;
    const char *lastLabel;
    const char *example; // nullptr: the example label is hidden
    bool frame11;
    bool frame12;
    bool dmFrames;
    bool useIndexVisible;
    bool bulkEnabled;
    Tri judgmentsOnly;
    const char *firstCaseType; // nullptr: not checked
    // True when the case-number recent-entry combo replaces the business/last-entry combo.
    bool numberRecentEntries;
};

// Alphabetical, as the list holds them after a double-click reload; the fixture writes them in
// file order, starting with Probate.
const QStringList kWaTypesSorted{
    QStringLiteral("Civil"),    QStringLiteral("Criminal"),          QStringLiteral("Domestic"),
    QStringLiteral("Judgment"), QStringLiteral("Juvenile Offender"), QStringLiteral("Probate")};

// Parameterised over KindCase; each case loads a fresh form and folder.
class SearchFormKindTest : public SearchFormTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(SearchFormKindTest, KindShowsItsEntryFieldsFramesAndLists)
{
    const KindCase &c = GetParam();
    frmSearchWA &f = load();
    // Row 0 is the system the form starts on, and setListIndex only runs the handler on a change,
    // so it is chosen only for other rows.
    if (c.row != 0)
        chooseCourtSystem(c.row);
    // Every name field is filled so the test can see which ones the kind's handler empties.
    for (QLineEdit *box : f.txtSearchName)
        box->setText(QStringLiteral("OLD"));
    // The person-name kind is selected after every set-up: choose another first so that its
    // handler runs.
    if (c.kind == 0)
        Controls::setOption(f.optSearchType[1]);
    Controls::setOption(f.optSearchType[static_cast<std::size_t>(c.kind)]);

    EXPECT_EQ(CurrentSearchType, QString::fromLatin1(c.searchType));
    EXPECT_EQ(f.lblNameSearchLastName->text(), QString::fromLatin1(c.lastLabel));
    const bool name = c.kind == 0;
    EXPECT_EQ(f.lblNameSearchFirstName->text(), name ? QStringLiteral("First Name:") : QString());
    EXPECT_EQ(f.lblNameSearchMI->text(), name ? QStringLiteral("M.I.:") : QString());
    EXPECT_EQ(f.txtSearchName[1]->isEnabled(), name);
    EXPECT_EQ(f.txtSearchName[2]->isEnabled(), name);
    EXPECT_FALSE(f.txtSearchName[3]->isEnabled());
    EXPECT_TRUE(f.txtSearchName[0]->text().isEmpty());
    // Name kinds empty all four fields, number kinds the first only.
    EXPECT_EQ(f.txtSearchName[1]->text().isEmpty(), c.kind <= 1);
    // Kinds 2 to 4 all share the number wording.
    EXPECT_EQ(f.Label1[3]->text(), c.kind == 0   ? QStringLiteral(" STEP 3:   Enter Name")
                                   : c.kind == 1 ? QStringLiteral(" STEP 3:   Enter Business Name")
                                                 : QStringLiteral(" STEP 3:   Enter Number"));
    // Visibility is compared as shown or not; the text is checked only when the case names an
    // example.
    EXPECT_EQ(!f.lblCaseNumEx->isHidden(), c.example != nullptr);
    if (c.example != nullptr)
        EXPECT_EQ(f.lblCaseNumEx->text(), QString::fromLatin1(c.example));

    // Frame11 and Frame12 swap between name and number kinds, while Frame8 and Frame9 appear
    // together only on the District and Municipal row.
    EXPECT_EQ(Controls::inView(f.Frame11), c.frame11);
    EXPECT_EQ(Controls::inView(f.Frame12), c.frame12);
    EXPECT_EQ(Controls::inView(f.Frame8), c.dmFrames);
    EXPECT_EQ(Controls::inView(f.Frame9), c.dmFrames);
    EXPECT_TRUE(Controls::inView(f.Frame2));
    // BatchSearchDefault is false after resetSearchState, so no case starts batch entry and the
    // batch frame stays out of view.
    EXPECT_FALSE(Controls::inView(f.frameBulkSearch));
    EXPECT_EQ(!f.chkUseIndex->isHidden(), c.useIndexVisible);
    // Out of view it may stay enabled (Oregon, Idaho and bankruptcy name kinds only hide it).
    if (c.useIndexVisible)
        EXPECT_TRUE(f.chkUseIndex->isEnabled());
    EXPECT_FALSE(f.chkUseIndex->isChecked());
    EXPECT_EQ(f.chkBulkSearch->isEnabled(), c.bulkEnabled);
    EXPECT_FALSE(f.chkBulkSearch->isChecked());
    // With Any, the row does not state the judgments-only visibility.
    if (c.judgmentsOnly != Any)
        EXPECT_EQ(!f.optORjgmtsONLY->isHidden(), c.judgmentsOnly == Yes);
    if (c.firstCaseType != nullptr) {
        ASSERT_GT(f.lboxCaseTypes->count(), 0);
        EXPECT_EQ(f.lboxCaseTypes->item(0)->text(), QString::fromLatin1(c.firstCaseType));
    }
    // Exactly one of the two recent-entry combos is shown: the case one for number kinds, the
    // other for name kinds.
    EXPECT_EQ(!f.cboxCaseMRUs->isHidden(), c.numberRecentEntries);
    EXPECT_EQ(!f.cboxLastBizOrCase->isHidden(), !c.numberRecentEntries);
    // The expected entries come from the fixture's MruCases.txt and MruBName.txt; the person-name
    // kind's list is not checked here.
    if (c.numberRecentEntries)
        EXPECT_EQ(texts(f.cboxCaseMRUs), QStringList{QStringLiteral("09-2-02029-9")});
    else if (c.kind == 1)
        EXPECT_EQ(texts(f.cboxLastBizOrCase), QStringList{QStringLiteral("ACME, INC")});
    // On the District and Municipal row, the scope is 5 with the Civil option checked, and the
    // name-code combo is hidden only for the number kind.
    if (c.dmFrames) {
        EXPECT_EQ(SearchScope, 5);
        EXPECT_TRUE(f.optDiscisSearch[0]->isChecked());
        EXPECT_TRUE(f.cboxCountyList->isEnabled());
        EXPECT_EQ(f.cboxNameCode->isHidden(), c.kind == 2);
    }
}

// Seventeen cases: three kinds for each of the four state rows, and five for bankruptcy, whose
// kinds 3 and 4 ask for a tax ID or SSN.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SearchFormKindTest,
    ::testing::Values(
        // Washington Superior
        KindCase{0, 0, "Individual Name", "Last Name:", nullptr, true, false, false, true, false, Any, "Civil", false},
        KindCase{0, 1, "Business Name", "Business Name:", nullptr, true, false, false, true, false, Any, "Civil",
                 false},
        KindCase{0, 2, "Case Number", "Number:", "(ex. 09-2-02029-9)", false, true, false, false, true, Any, nullptr,
                 true},
        // Washington District and Municipal
        KindCase{1, 1, "Business Name", "Business Name:", nullptr, false, false, true, false, false, Any, nullptr,
                 false},
        KindCase{1, 0, "Individual Name", "Last Name:", nullptr, false, false, true, false, false, Any, nullptr, false},
        KindCase{1, 2, "Case Number", "Number:", "(ex. 3YH809020)", false, false, true, false, false, Any, nullptr,
                 true},
        // Oregon
        KindCase{2, 0, "Individual Name", "Last Name:", nullptr, true, false, false, false, false, Yes, "Civil", false},
        KindCase{2, 1, "Business Name", "Business Name:", nullptr, true, false, false, false, false, Yes, "Civil",
                 false},
        KindCase{2, 2, "Case Number", "Number:", "(ex. CV08060677)", false, true, false, false, true, Any, nullptr,
                 true},
        // Idaho
        KindCase{3, 0, "Individual Name", "Last Name:", nullptr, true, false, false, false, false, No, "Civil", false},
        KindCase{3, 1, "Business Name", "Business Name:", nullptr, true, false, false, false, false, No, "Civil",
                 false},
        KindCase{3, 2, "Case Number", "Number:", "(ex. CR-1998-0002546-IN)", false, true, false, false, true, Any,
                 nullptr, true},
        // Federal bankruptcy: the name kinds end with the Idaho case types
        KindCase{4, 0, "Individual Name", "Last Name:", nullptr, true, false, false, false, false, No, "Civil", false},
        KindCase{4, 1, "Business Name", "Business Name:", nullptr, true, false, false, false, false, No, "Civil",
                 false},
        KindCase{4, 2, "Case Number", "Number:", "(ex. 99-20077)", false, false, false, false, false, Any, nullptr,
                 true},
        KindCase{4, 3, "Case Number", "Tax ID Number:", nullptr, false, false, false, false, false, Any, nullptr, true},
        KindCase{4, 4, "Case Number", "SSN Number:", nullptr, false, false, false, false, false, Any, nullptr, true}));

// On the bankruptcy row, a name kind fills the case types with the three Idaho ones in this order,
// and the Oregon judgments-only option stays hidden.
TEST_F(SearchFormTest, BankruptcyNameKindsHoldTheIdahoCaseTypes)
{
    frmSearchWA &f = load();
    chooseCourtSystem(4);
    Controls::setOption(f.optSearchType[1]);
    EXPECT_EQ(texts(f.lboxCaseTypes),
              (QStringList{QStringLiteral("Civil"), QStringLiteral("Criminal"), QStringLiteral("Juvenile")}));
    EXPECT_TRUE(f.optORjgmtsONLY->isHidden());
}

// The flag is read when the kind changes, not at load. Set to 1 before choosing the business kind,
// it ticks the weekly index box; set to 0 before choosing the person kind, it unticks the box but
// leaves it shown.
TEST_F(SearchFormTest, WeeklyIndexFollowsTheDefaultOption)
{
    frmSearchWA &f = load();
    DefaultToWaIndexFlag = QStringLiteral("1");
    Controls::setOption(f.optSearchType[1]);
    EXPECT_TRUE(f.chkUseIndex->isChecked());
    EXPECT_TRUE(f.chkUseIndex->isEnabled());
    DefaultToWaIndexFlag = QStringLiteral("0");
    Controls::setOption(f.optSearchType[0]);
    EXPECT_FALSE(f.chkUseIndex->isChecked());
    EXPECT_FALSE(f.chkUseIndex->isHidden());
}

// With BatchSearchDefault set, choosing the number kind ticks batch entry on its own.
TEST_F(SearchFormTest, NumberKindWithBatchDefaultShowsTheBatchFrameInPlaceOfTheEntry)
{
    frmSearchWA &f = load();
    BatchSearchDefault = true;
    Controls::setOption(f.optSearchType[2]);
    EXPECT_TRUE(f.chkBulkSearch->isChecked());
    EXPECT_TRUE(Controls::inView(f.frameBulkSearch));
    EXPECT_FALSE(Controls::inView(f.Frame2));
    EXPECT_FALSE(Controls::inView(f.Frame11));
    // The batch entry lies above the single-county step: each number has a county of its own,
    // so the form shows one county choice, not two.
    EXPECT_TRUE(Controls::inView(f.Frame12));
    // Frame12 keeps its in-view state while the widget itself is hidden, the way a frame covered
    // by another frame behaves in the control helpers.
    EXPECT_TRUE(f.Frame12->isHidden());
    EXPECT_FALSE(f.frameBulkSearch->isHidden());
    // The batch combos hold the Washington counties, on the default county.
    EXPECT_EQ(f.cbCty1[0]->count(), 40);
    EXPECT_EQ(f.cbCty1[0]->currentText(), QStringLiteral("King"));
}

TEST_F(SearchFormTest, UntickingBatchEntryForANumberSearchBringsTheCountyListBack)
{
    // Rows 0, 2 and 3 are Washington Superior, Oregon and Idaho. Each round calls load, so it
    // starts from a freshly written folder and a new form.
    for (int row : {0, 2, 3}) {
        SCOPED_TRACE(row);
        frmSearchWA &f = load();
        if (row != 0)
            chooseCourtSystem(row);
        BatchSearchDefault = true;
        Controls::setOption(f.optSearchType[2]);
        ASSERT_TRUE(f.chkBulkSearch->isChecked());
        // setCheck fires the handler because the value changes: the entry frame and single-county
        // step return and the county list is refilled.
        Controls::setCheck(f.chkBulkSearch, 0);
        EXPECT_FALSE(Controls::inView(f.frameBulkSearch));
        EXPECT_TRUE(Controls::inView(f.Frame2));
        EXPECT_TRUE(Controls::inView(f.Frame12));
        EXPECT_FALSE(f.Frame12->isHidden());
        EXPECT_FALSE(Controls::inView(f.Frame11));
        EXPECT_GT(f.lboxMultiJurisdiction->count(), 0);
    }
}

TEST_F(SearchFormTest, BatchCombosTakeTheStatesCountiesAndDefault)
{
    frmSearchWA &f = load();
    chooseCourtSystem(2);
    // On the Oregon row, the default is set before batch entry is ticked, so the combos start on
    // it.
    DefaultOrCountyName = QStringLiteral("Wasco");
    Controls::setOption(f.optSearchType[2]);
    Controls::setCheck(f.chkBulkSearch, 1);
    EXPECT_EQ(f.cbCty1[6]->count(), 38);
    EXPECT_EQ(f.cbCty1[6]->currentText(), QStringLiteral("Wasco"));
    // A default that is no entry of the state leaves every combo on "---- NO SELECTION ----".
    DefaultOrCountyName = QStringLiteral("Adams");
    f.LoadAllOrCountyCombos();
    for (QComboBox *combo : f.cbCty1)
        EXPECT_EQ(combo->currentText(), QStringLiteral("---- NO SELECTION ----"));
    // Batch counties are what the District Court check looks at while batch entry is on.
    EXPECT_FALSE(f.HasOrCountyWithoutDistrictCourt());
    // One combo set to Sherman is enough to turn the check true.
    f.cbCty1[6]->setCurrentIndex(f.cbCty1[6]->findText(QStringLiteral("Sherman")));
    EXPECT_TRUE(f.HasOrCountyWithoutDistrictCourt());
}

TEST_F(SearchFormTest, DistrictAndMunicipalNonCivilKinds)
{
    frmSearchWA &f = load();
    chooseCourtSystem(1);
    // On the District and Municipal row, Non-Civil switches the scope to 6 and puts two special
    // rows at the top of the county combo, so the first county, Adams, sits at index 2 of 41.
    Controls::setOption(f.optDiscisSearch[1]);
    EXPECT_EQ(SearchScope, 6);
    EXPECT_EQ(f.cboxCountyList->itemText(0), QStringLiteral("-- ALL COUNTIES/STATEWIDE --"));
    EXPECT_EQ(f.cboxCountyList->itemText(1), QStringLiteral("-- SHOW ADDRESS/DEFS ONLY --"));
    EXPECT_EQ(f.cboxCountyList->count(), 41);
    EXPECT_EQ(f.cboxCountyList->currentIndex(), 2);
    EXPECT_EQ(f.cboxCountyList->currentText(), QStringLiteral("Adams"));
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 2);

    // The number kind: Civil again, no court checked, the name code hidden.
    Controls::setOption(f.optSearchType[2]);
    EXPECT_TRUE(f.optDiscisSearch[0]->isChecked());
    EXPECT_EQ(SearchScope, 5);
    EXPECT_EQ(f.cboxCountyList->currentText(), QStringLiteral("Adams"));
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 0);
    EXPECT_TRUE(f.cboxNameCode->isHidden());
    EXPECT_TRUE(f.lblNameCode->isHidden());
    EXPECT_EQ(f.optDiscisSearch[1]->text(), QStringLiteral("Non-Civil"));
    // Non-civil for numbers: no address entry; the first county chosen.
    Controls::setOption(f.optDiscisSearch[1]);
    EXPECT_EQ(f.cboxCountyList->count(), 40);
    EXPECT_EQ(f.cboxCountyList->currentIndex(), 1);
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 0);
    // The statewide defendants entry of a non-civil name search.
    Controls::setOption(f.optSearchType[0]);
    Controls::setOption(f.optDiscisSearch[1]);
    // Index 1 is the address/defendants row of the non-civil name list.
    Controls::setListIndex(f.cboxCountyList, 1);
    EXPECT_EQ(texts(f.lboxDiscisCourtNames),
              QStringList{QStringLiteral("Statewide Defendant Name Search with Addresses")});
    EXPECT_TRUE(Controls::isChecked(f.lboxDiscisCourtNames, 0));
    // Select-all is disabled because the single statewide entry is already checked.
    EXPECT_FALSE(f.cmdSelectAllCourts->isEnabled());
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 173   Courts Selected: 173"));
}

TEST_F(SearchFormTest, StatewideScopeKeepsItsOneEntryChecked)
{
    frmSearchWA &f = load();
    // The third scope option means statewide: scope 3, a list reduced to one checked entry, and
    // the check-all, uncheck-all and jurisdiction buttons disabled.
    Controls::setOption(f.optSearchWhere[2]);
    EXPECT_EQ(SearchScope, 3);
    EXPECT_EQ(texts(f.lboxCountyOrProfile), QStringList{QStringLiteral("(Statewide)")});
    EXPECT_TRUE(Controls::isChecked(f.lboxCountyOrProfile, 0));
    EXPECT_EQ(f.lblCountyOrProfile->text(), QStringLiteral("Select County (Statewide Selected):"));
    EXPECT_FALSE(f.cmdCheckAll[0]->isEnabled());
    EXPECT_FALSE(f.cmdUnCheckAll[0]->isEnabled());
    EXPECT_FALSE(f.cmdSelectJurisdiction->isEnabled());
    // The user's click on the entry leaves it checked.
    f.lboxCountyOrProfile->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Controls::isChecked(f.lboxCountyOrProfile, 0));

    // Back on the first scope option, the full Washington county list returns and check-all is
    // enabled again.
    Controls::setOption(f.optSearchWhere[0]);
    EXPECT_EQ(SearchScope, 1);
    EXPECT_EQ(texts(f.lboxCountyOrProfile), WaCountyNames());
    EXPECT_TRUE(f.cmdCheckAll[0]->isEnabled());
}

TEST_F(SearchFormTest, DoubleClickOnAScopeOptionLoadsTheCaseTypesOfTheFormsState)
{
    frmSearchWA &f = load();
    chooseCourtSystem(2);
    // An entry is checked before the reload, so the test can see that the reload clears checks.
    Controls::setChecked(f.lboxCaseTypes, 0, true);
    // sendEvent delivers the event synchronously, so the double-click handler has run before the
    // next line, with no window shown.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(f.optSearchWhere[0], &doubleClick);
    EXPECT_EQ(texts(f.lboxCaseTypes),
              (QStringList{QStringLiteral("Civil"), QStringLiteral("Domestic"), QStringLiteral("Juvenile Offender"),
                           QStringLiteral("Offense"), QStringLiteral("Probate"), QStringLiteral("Small Claims")}));
    EXPECT_EQ(Controls::checkedCount(f.lboxCaseTypes), 0);

    chooseCourtSystem(3);
    // Called directly with an option index: the list follows the chosen court system, not the
    // index, since index 2 gives Idaho's types here and index 0 gave Oregon's above.
    f.optSearchWhere_DblClick(2);
    EXPECT_EQ(texts(f.lboxCaseTypes),
              (QStringList{QStringLiteral("Civil"), QStringLiteral("Criminal"), QStringLiteral("Juvenile")}));

    chooseCourtSystem(0);
    f.optSearchWhere_DblClick(0);
    // Washington types come back sorted, unlike the fixture's file order.
    EXPECT_EQ(texts(f.lboxCaseTypes), kWaTypesSorted);
}

TEST_F(SearchFormTest, KindIndexBeyondTheFiveChangesNothing)
{
    frmSearchWA &f = load();
    f.txtSearchName[0]->setText(QStringLiteral("SMITH"));
    // Index 5 is past the five kinds, so the handler leaves the entry, the search type and the
    // labels as they were.
    f.optSearchType_Click(5);
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("SMITH"));
    EXPECT_EQ(CurrentSearchType, QStringLiteral("Individual Name"));
    EXPECT_EQ(f.lblNameSearchLastName->text(), QStringLiteral("Last Name:"));
}

TEST_F(SearchFormTest, BankruptcyFramesComeAndGoWithTheirSearchTypes)
{
    frmSearchWA &f = load();
    // Batch entry is ticked first so the test can see ShowBankruptcyFrames untick and disable it.
    BatchSearchDefault = true;
    Controls::setOption(f.optSearchType[2]);
    ASSERT_TRUE(f.chkBulkSearch->isChecked());
    for (QCheckBox *court : f.chkBKcourt)
        court->setChecked(true);
    // Clears every bankruptcy court box, enables kinds 3 and 4, hides the weekly index box and
    // brings frameBK1 into view.
    f.ShowBankruptcyFrames();
    EXPECT_FALSE(f.chkBulkSearch->isChecked());
    EXPECT_FALSE(f.chkBulkSearch->isEnabled());
    EXPECT_FALSE(Controls::inView(f.frameBulkSearch));
    EXPECT_TRUE(f.chkUseIndex->isHidden());
    for (QCheckBox *court : f.chkBKcourt)
        EXPECT_FALSE(court->isChecked());
    EXPECT_TRUE(f.optSearchType[3]->isEnabled());
    EXPECT_TRUE(f.optSearchType[4]->isEnabled());
    EXPECT_TRUE(Controls::inView(f.frameBK1));
    // Either outcome passes: no checked menu, or only the bankruptcy item; a state court's check
    // fails it.
    EXPECT_TRUE(checkedMenus().isEmpty() || checkedMenus() == QStringList{QStringLiteral("fed")});

    // Removes both bankruptcy frames from view and disables kinds 3 and 4, while kind 2 stays
    // enabled.
    f.HideBankruptcyFrames();
    EXPECT_FALSE(Controls::inView(f.frameBK1));
    EXPECT_FALSE(Controls::inView(f.frameBK2));
    EXPECT_TRUE(f.optSearchType[2]->isEnabled());
    EXPECT_FALSE(f.optSearchType[3]->isEnabled());
    EXPECT_FALSE(f.optSearchType[4]->isEnabled());
}

} // namespace

namespace {

TEST_F(SearchFormTest, BatchButtonsActOnTheBatchFrame)
{
    frmSearchWA &f = load();
    BatchSearchDefault = true;
    Controls::setOption(f.optSearchType[2]);
    // Only the first combo is set; the copy button spreads its value to the rest.
    f.cbCty1[0]->setCurrentIndex(f.cbCty1[0]->findText(QStringLiteral("Pierce")));
    f.cmdBatchSearch[1]->click(); // "Set All Counties to Same as #1"
    for (QComboBox *combo : f.cbCty1)
        EXPECT_EQ(combo->currentText(), QStringLiteral("Pierce"));
    f.Text1[4]->setText(QStringLiteral("09-2-02029-9"));
    // Reset empties the numbers and puts the counties back on the default, King, as the fourth
    // combo shows.
    f.cmdBatchSearch[2]->click(); // "Reset/Clear"
    EXPECT_TRUE(f.Text1[4]->text().isEmpty());
    EXPECT_EQ(f.cbCty1[3]->currentText(), QStringLiteral("King"));
}

} // namespace
