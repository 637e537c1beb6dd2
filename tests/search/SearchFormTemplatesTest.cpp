// Search templates and recent entries on the search form, and the form's list buttons and years.

#include "search/SearchFormFixture.h"

#include "search/SearchFormLists.h"

#include <QDate>

using namespace SearchFormTesting;

namespace {

// Drives the search form's template list, recent-entry boxes, check-box list buttons, district
// court list and year boxes through its public handlers, then checks what the user would see. The
// template tests write kTemplates into the fixture folder after load(). They rely on the form
// reading that file when the template scope is chosen. The expected checks follow the same name
// rules that FollowTheTemplateFileRules pins down by calling TemplateNames directly. The year
// tests build their expectations from the current date, so their counts move with the calendar.
const QByteArray kTemplates = "[WaSup]\r\n"
                              "a=Puget Sound\r\n"
                              "c=Spokane probate\r\n"
                              "d=Two without end\r\n"
                              "e=Wrong case\r\n"
                              "[a]\r\nJuris=King,Pierce,Snohomish,\r\nCases=Civil,Domestic,\r\n"
                              "[c]\r\nJuris=Spokane\r\nCases=Probate\r\n"
                              "[d]\r\nJuris=King,Pierce\r\nCases=Civil,,Criminal,\r\n"
                              "[e]\r\nJuris=king,\r\nCases=Nothing,\r\n";

// Adds two helpers to the search form fixture: loading a form with the template file in place, and
// applying one template the way a user double-click would.
class SearchFormTemplateTest : public SearchFormTest
{
protected:
    // The file is written after load() returns, so a test that never switches to the template
    // scope runs exactly like a plain SearchFormTest.
    frmSearchWA &loadWithTemplates()
    {
        frmSearchWA &f = load();
        m_folder.write(QStringLiteral("templates.ini"), kTemplates);
        return f;
    }

    // A fatal ASSERT here only leaves the helper, so the calling test goes on and its own checks
    // then fail visibly.
    void applyTemplate(frmSearchWA &f, const QString &name)
    {
        const QList<QListWidgetItem *> items = f.lboxSearchProfiles->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        // The item is made current before the signal is emitted.
        // DoubleClickWithNoTemplateCurrentKeepsTheChecks shows the handler works from the current
        // row, and with no current row nothing is applied.
        f.lboxSearchProfiles->setCurrentItem(items.first());
        emit f.lboxSearchProfiles->itemDoubleClicked(items.first());
    }
};

// Scope option 1 sets SearchScope to 2 and shows the template names in place of the county list.
// The label changes and the county check-all button is turned off while the list is hidden.
TEST_F(SearchFormTemplateTest, SearchProfileChoiceListsTheTemplatesOverTheCountyList)
{
    frmSearchWA &f = loadWithTemplates();
    Controls::setOption(f.optSearchWhere[1]);
    EXPECT_EQ(SearchScope, 2);
    EXPECT_EQ(texts(f.lboxSearchProfiles),
              (QStringList{QStringLiteral("Puget Sound"), QStringLiteral("Spokane probate"),
                           QStringLiteral("Two without end"), QStringLiteral("Wrong case")}));
    EXPECT_EQ(f.lblCountyOrProfile->text(), QStringLiteral("Select the Template to use by Double-Clicking:"));
    EXPECT_TRUE(Controls::inView(f.lboxSearchProfiles));
    EXPECT_TRUE(f.lboxCountyOrProfile->isHidden());
    EXPECT_FALSE(f.cmdCheckAll[0]->isEnabled());
}

// The counties and case types that should be checked after the named template is applied, listed
// in list order.
struct TemplateCase
{
    const char *name;
    QStringList counties;
    QStringList caseTypes;
};

// Case "Two without end" traced: Juris=King,Pierce keeps only King, because Pierce has no comma
// after it. Cases=Civil,,Criminal, keeps only Civil, because the empty name between the two commas
// ends the list before Criminal.
TEST_F(SearchFormTemplateTest, DoubleClickChecksExactlyTheTemplatesCountiesAndCaseTypes)
{
    const TemplateCase cases[] = {
        {"Puget Sound",
         {QStringLiteral("King"), QStringLiteral("Pierce"), QStringLiteral("Snohomish")},
         {QStringLiteral("Civil"), QStringLiteral("Domestic")}},
        // A value without a comma is one name.
        {"Spokane probate", {QStringLiteral("Spokane")}, {QStringLiteral("Probate")}},
        // Only names followed by a comma count; the first empty name ends the list.
        {"Two without end", {QStringLiteral("King")}, {QStringLiteral("Civil")}},
        // Names compare with their letter case; a name that matches nothing checks nothing.
        {"Wrong case", {}, {}},
    };
    frmSearchWA &f = loadWithTemplates();
    for (const TemplateCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Switching to scope 0 and back to 1 on every round shows the template list again, since
        // applying a template hides it.
        Controls::setOption(f.optSearchWhere[0]);
        Controls::setOption(f.optSearchWhere[1]);
        // Checks made before the template are replaced by the template's.
        f.cmdSelAll_Click();
        Controls::setChecked(f.lboxCountyOrProfile, 0, true);
        applyTemplate(f, QString::fromLatin1(c.name));
        // With select-all on the case types and the first county checked beforehand, these lists
        // can only match if the template's checks replaced the earlier ones.
        EXPECT_EQ(frmSearchWA::checkedTexts(f.lboxCountyOrProfile), c.counties);
        EXPECT_EQ(frmSearchWA::checkedTexts(f.lboxCaseTypes), c.caseTypes);
        // Applying a template only changes checks; the county list still holds every Washington
        // county.
        EXPECT_EQ(texts(f.lboxCountyOrProfile), WaCountyNames());
        EXPECT_FALSE(Controls::inView(f.lboxSearchProfiles));
        EXPECT_FALSE(f.lboxCountyOrProfile->isHidden());
        EXPECT_EQ(f.lblCountyOrProfile->text(),
                  QStringLiteral("Template Loaded. Double-click 'Templates' for the Template List."));
        EXPECT_EQ(SearchScope, 2);
    }
    // A double-click on a scope option brings the template list back.
    f.optSearchWhere_DblClick(1);
    EXPECT_TRUE(Controls::inView(f.lboxSearchProfiles));
}

// With the current row set to -1, the double-click handler leaves the checked case type alone and
// keeps the template list in view.
TEST_F(SearchFormTemplateTest, DoubleClickWithNoTemplateCurrentKeepsTheChecks)
{
    frmSearchWA &f = loadWithTemplates();
    Controls::setOption(f.optSearchWhere[1]);
    Controls::setChecked(f.lboxCaseTypes, 1, true);
    f.lboxSearchProfiles->setCurrentRow(-1);
    f.lboxSearchProfiles_DblClick();
    EXPECT_EQ(Controls::checkedCount(f.lboxCaseTypes), 1);
    EXPECT_TRUE(Controls::inView(f.lboxSearchProfiles));
}

// Each line traces one rule. " Spokane " has no comma, so the whole trimmed value is one name.
// "King,Pierce" loses Pierce, which has no comma after it. In "King, Pierce ," each name is
// trimmed. "King,,Pierce," stops at the empty name. "a,b,c," with a limit of 2 returns a and b. A
// blank value gives no names.
TEST(SearchFormTemplateNames, FollowTheTemplateFileRules)
{
    EXPECT_EQ(TemplateNames(QStringLiteral(" Spokane "), 512), QStringList{QStringLiteral("Spokane")});
    EXPECT_EQ(TemplateNames(QStringLiteral("King,Pierce"), 512), QStringList{QStringLiteral("King")});
    EXPECT_EQ(TemplateNames(QStringLiteral("King, Pierce ,"), 512),
              (QStringList{QStringLiteral("King"), QStringLiteral("Pierce")}));
    EXPECT_EQ(TemplateNames(QStringLiteral("King,,Pierce,"), 512), QStringList{QStringLiteral("King")});
    EXPECT_EQ(TemplateNames(QStringLiteral("a,b,c,"), 2), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(TemplateNames(QStringLiteral("  "), 512).isEmpty());
}

// A recent entry is split at ", " into last, first and middle. A two-part entry clears the middle
// field, while the suffix field keeps "JR".
TEST_F(SearchFormTest, PickingARecentNameFillsTheNameFields)
{
    frmSearchWA &f = load();
    f.txtSearchName[2]->setText(QStringLiteral("X"));
    f.txtSearchName[3]->setText(QStringLiteral("JR"));
    Controls::setListIndex(f.cboxLastBizOrCase, f.cboxLastBizOrCase->findText(QStringLiteral("JONES, MARY")));
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("JONES"));
    EXPECT_EQ(f.txtSearchName[1]->text(), QStringLiteral("MARY"));
    EXPECT_EQ(f.txtSearchName[2]->text(), QString());
    EXPECT_EQ(f.txtSearchName[3]->text(), QStringLiteral("JR"));
    // A three-part entry fills the middle field as well.
    Controls::setListIndex(f.cboxLastBizOrCase, f.cboxLastBizOrCase->findText(QStringLiteral("SMITH, JOHN, Q")));
    EXPECT_EQ(f.txtSearchName[2]->text(), QStringLiteral("Q"));

    // A business name: only the text before the first ", ".
    Controls::setOption(f.optSearchType[1]);
    // After the switch to the business type, the box holds business entries, and row 0 is expected
    // to put only ACME into the name field.
    Controls::setListIndex(f.cboxLastBizOrCase, 0);
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("ACME"));
}

// The file holds 31 numbers, C01 to C31. Only 30 reach the box: C30 is at row 0 and C01 at row 29,
// so C31 is never shown. No row is selected until the user picks one.
TEST_F(SearchFormTest, RecentCaseNumbersListOldestFirstAndFillTheNumberField)
{
    frmSearchWA &f = load();
    QStringList lines;
    for (int i = 1; i <= 31; ++i)
        lines << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
    m_folder.write(QStringLiteral("MruCases.txt"), crlfLines(lines));
    // The file is written after load(), and the box is filled when the case-number search type is
    // chosen.
    Controls::setOption(f.optSearchType[2]);
    ASSERT_EQ(f.cboxCaseMRUs->count(), 30);
    EXPECT_EQ(f.cboxCaseMRUs->itemText(0), QStringLiteral("C30"));
    EXPECT_EQ(f.cboxCaseMRUs->itemText(29), QStringLiteral("C01"));
    EXPECT_EQ(f.cboxCaseMRUs->currentIndex(), -1);
    Controls::setListIndex(f.cboxCaseMRUs, 29);
    EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("C01"));
}

// Checking row 5 after row 3 leaves only row 5 checked, so this list keeps at most one check.
// Unchecking that row leaves none.
TEST_F(SearchFormTest, SingleCountyListKeepsOneCheck)
{
    frmSearchWA &f = load();
    f.lboxMultiJurisdiction->item(3)->setCheckState(Qt::Checked);
    f.lboxMultiJurisdiction->item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(frmSearchWA::checkedTexts(f.lboxMultiJurisdiction), QStringList{WaCountyNames().at(5)});
    f.lboxMultiJurisdiction->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Controls::checkedCount(f.lboxMultiJurisdiction), 0);
}

// For a name search, King lists three courts, all checked. The stats label counts the available
// and the selected courts. After the clear button it adds " (zero)", while the number-search
// listing below shows a bare 0.
TEST_F(SearchFormTest, DistrictCourtListFollowsTheCountyAndTheButtons)
{
    frmSearchWA &f = load();
    chooseCourtSystem(1);
    const int king = f.cboxCountyList->findText(QStringLiteral("King"));
    Controls::setListIndex(f.cboxCountyList, king);
    EXPECT_EQ(texts(f.lboxDiscisCourtNames),
              (QStringList{QStringLiteral("Auburn Municipal Court (Municipal) (M18)"),
                           QStringLiteral("King County District Court (D17)"),
                           QStringLiteral("Seattle Municipal Court (Municipal) (M17)")}));
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 3);
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 3   Courts Selected: 3"));
    f.lboxDiscisCourtNames->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 3   Courts Selected: 2"));
    f.cmdClearCourtList_Click();
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 3   Courts Selected: 0 (zero)"));
    f.cmdSelectAllCourts_Click();
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 3);

    // A number search lists the courts with none checked.
    Controls::setOption(f.optSearchType[2]);
    Controls::setListIndex(f.cboxCountyList, f.cboxCountyList->findText(QStringLiteral("Adams")));
    // Adams lists two courts, and in a number search none of them starts checked.
    EXPECT_EQ(f.lboxDiscisCourtNames->count(), 2);
    EXPECT_EQ(Controls::checkedCount(f.lboxDiscisCourtNames), 0);
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 2   Courts Selected: 0"));

    // The statewide entry: one checked entry, both buttons off, the fixed count.
    Controls::setListIndex(f.cboxCountyList, 0);
    EXPECT_EQ(texts(f.lboxDiscisCourtNames), QStringList{QStringLiteral("Statewide (all counties/jurisdictions)")});
    EXPECT_TRUE(Controls::isChecked(f.lboxDiscisCourtNames, 0));
    EXPECT_FALSE(f.cmdSelectAllCourts->isEnabled());
    EXPECT_FALSE(f.cmdClearCourtList->isEnabled());
    // The statewide entry shows fixed counts of 173 and 173, although the list itself holds a
    // single entry.
    EXPECT_EQ(f.lblCourtNameStats->text(), QStringLiteral("Courts Available: 173   Courts Selected: 173"));

    // Turning the district controls off disables the template box and the stats label but keeps
    // the list's entry.
    f.EnableDiscisSearchControls(false);
    EXPECT_FALSE(f.cboxTemplates->isEnabled());
    EXPECT_FALSE(f.lblCourtNameStats->isEnabled());
    EXPECT_EQ(f.lboxDiscisCourtNames->count(), 1);
}

// SelAll and ClrAll act on the case types. CheckAll(0) and UnCheckAll(0) act on the 39-entry
// county list. SelBk takes 0 to check every bankruptcy court and 1 to clear them all.
TEST_F(SearchFormTest, ListButtons)
{
    frmSearchWA &f = load();
    f.cmdSelAll_Click();
    EXPECT_EQ(Controls::checkedCount(f.lboxCaseTypes), f.lboxCaseTypes->count());
    f.cmdClrAll_Click();
    EXPECT_EQ(Controls::checkedCount(f.lboxCaseTypes), 0);
    f.cmdCheckAll_Click(0);
    EXPECT_EQ(Controls::checkedCount(f.lboxCountyOrProfile), 39);
    f.cmdUnCheckAll_Click(0);
    EXPECT_EQ(Controls::checkedCount(f.lboxCountyOrProfile), 0);
    f.cmdSelBk_Click(0);
    for (QCheckBox *court : f.chkBKcourt)
        EXPECT_TRUE(court->isChecked());
    f.cmdSelBk_Click(1);
    for (QCheckBox *court : f.chkBKcourt)
        EXPECT_FALSE(court->isChecked());
}

TEST_F(SearchFormTest, SearchYearsOfBothFrames)
{
    frmSearchWA &f = load();
    const int thisYear = QDate::currentDate().year();
    const QString now = QString::number(thisYear);
    // Each start box holds 1970 through the current year inclusive, hence the count of thisYear -
    // 1970 + 1.
    EXPECT_EQ(f.cboxSearchStartYear->count(), thisYear - 1970 + 1);
    EXPECT_EQ(f.cboxSearchStartYear->currentText(), QStringLiteral("1970"));
    EXPECT_EQ(f.cboxSearchEndYear->currentText(), now);
    // The bankruptcy frame's start box lists from 1970 but shows 1980 at load.
    EXPECT_EQ(f.cboxSearchStartYear1->currentText(), QStringLiteral("1980"));
    EXPECT_EQ(f.cboxSearchStartYear1->itemText(0), QStringLiteral("1970"));
    // Option 0 is checked at load and leaves the range boxes and their labels disabled. Option 1
    // enables the main frame's boxes only.
    EXPECT_TRUE(f.optSearchYears[0]->isChecked());
    EXPECT_FALSE(f.cboxSearchStartYear->isEnabled());
    EXPECT_FALSE(f.Label6->isEnabled());

    Controls::setOption(f.optSearchYears[1]);
    EXPECT_TRUE(f.cboxSearchStartYear->isEnabled());
    EXPECT_TRUE(f.Label7->isEnabled());
    EXPECT_FALSE(f.cboxSearchStartYear1->isEnabled()) << "the bankruptcy frame keeps its own choice";
    // Picking 2005 as the start year rebuilds the end box from 2006 on, and the last entry is
    // selected.
    Controls::setListIndex(f.cboxSearchStartYear, f.cboxSearchStartYear->findText(QStringLiteral("2005")));
    QStringList expected;
    for (int y = 2006; y <= thisYear; ++y)
        expected << QString::number(y);
    expected << now;
    EXPECT_EQ(texts(f.cboxSearchEndYear), expected);
    EXPECT_EQ(f.cboxSearchEndYear->currentIndex(), f.cboxSearchEndYear->count() - 1);

    // Loading again leaves one run of years in every box.
    f.LoadSearchYears(QStringLiteral("WA"));
    // Loading again leaves the full run of years in both end boxes rather than adding a second
    // run, and resets the choice to option 0.
    EXPECT_EQ(f.cboxSearchEndYear->count(), thisYear - 1970 + 1);
    EXPECT_EQ(f.cboxSearchEndYear1->count(), thisYear - 1970 + 1);
    EXPECT_TRUE(f.optSearchYears[0]->isChecked());
}

} // namespace
