/*
 * Exercises the two entry validators, ValidateAllFormFields for state-court searches and
 * ValidateBkFormFields for bankruptcy searches, by building SearchEntry values from small factory
 * helpers and checking what each run reports. A refusal arrives in one of two ways: as a
 * ValidationNotice handed to a NoticeSink, which Notices collects here, or as a scripted message
 * box that Prompts records. Each test starts with a temporary program folder holding the shipped
 * county-code file and an empty prompt script. TearDown fails the test if any prompt was raised
 * that the script had no answer for. A test that expects a question queues its answer with
 * answerButton before it validates, then inspects Prompts::asked().
 */
#include "search/EntryValidation.h"

#include "platform/Prompts.h"
#include "support/TempProgramFolder.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// These notice texts are shared by several refusal cases. kCrLf joins the parts of multi-line
// prompt texts, so a comparison fails if the validator joins them with a bare line feed instead.
const QString kRequired{QStringLiteral("This is a required field and Has a Minimum Length of 1 Character.")};
const QString kNoCounty{QStringLiteral("You Have Not Selected a County!")};
const QString kCountyRule{QStringLiteral("A County selection is required for this type of search.")};
const QString kCountySuggestion{QStringLiteral("Please Select a County or Change Jurisidiction to Continue.")};
const QString kCountiesRule{QStringLiteral("At least one selection is required when searching County Jurisdictions.")};
const QString kCountiesSuggestion{QStringLiteral("Please Select a County(s) or Change Jurisidiction to Continue.")};
const QString kCrLf{QStringLiteral("\r\n")};

// Collects the notices a validation shows.
struct Notices
{
    // Holds every notice passed to the sink, in order. Most tests require exactly one notice per
    // refusal.
    QList<ValidationNotice> shown;
    NoticeSink sink()
    {
        // The lambda captures this, so the returned sink must not outlive its Notices object.
        // Every test here calls the validator within the same scope that owns the Notices.
        return [this](const ValidationNotice &n) { shown << n; };
    }
};

// A Washington Superior person-name search by county with King and Civil chosen: valid.
SearchEntry personSearch()
{
    // Only the last name, the county list and the first case-type row are set. Every other setting
    // comes from the SearchEntry defaults, which the refusal cases below then change one at a
    // time.
    SearchEntry e;
    e.txtSearchName[0] = QStringLiteral("SMITH");
    e.selectedCounties = {QStringLiteral("King")};
    e.selectedCaseTypeRows = {0};
    return e;
}

// A Washington Superior case-number search in King.
SearchEntry numberSearch(const QString &number)
{
    SearchEntry e;
    e.CurrentSearchType = QStringLiteral("Case Number");
    e.optSearchType = 2;
    e.txtSearchName[0] = number;
    // A number search takes its county from the single-county selection, not from the county list.
    // Refusal cases clear this selection to reach the county rule.
    e.selectedSingleCounty = {QStringLiteral("King")};
    return e;
}

// Kind 0 is an individual name and kind 1 a business name, and both get the name type text. Kinds
// 2, 3 and 4 are the number, Tax ID and SSN searches used below, and they get the number type
// text. optSearchType keeps the exact kind.
SearchEntry bkSearch(int kind, const QString &entry)
{
    SearchEntry e;
    e.CurrentStateKey = QStringLiteral("FED");
    e.optState = 2;
    e.optCourtSelection = 2;
    e.optSearchType = kind;
    e.CurrentSearchType = kind <= 1 ? QStringLiteral("Individual Name") : QStringLiteral("Case Number");
    e.txtSearchName[0] = entry;
    // The first bankruptcy court box is ticked, so that every refusal other than the missing-court
    // case gets past the court check.
    e.chkBKcourt[0] = true;
    // These state, court and jurisdiction values stay the same for every bankruptcy case. Only the
    // kind and the entries vary between cases.
    e.lstJurisdictionsRow = 4;
    return e;
}

// Describes one expected refusal: a label for failure output, the entry to validate, and the three
// notice texts that entry must produce.
struct Refusal
{
    const char *what;
    SearchEntry entry;
    QString description;
    QString rule;
    QString suggestion;
};

class EntryValidation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Validation reads county codes from waCtyCds.ini in the program folder. Copying the
        // shipped file gives the check-digit tests real codes, and a test may overwrite the file
        // through m_folder.
        m_folder.copyShipped(QStringLiteral("waCtyCds.ini"));
        // Starts an empty script, so that a test expecting no question still has any prompt it
        // raises recorded as unanswered.
        Prompts::beginScript();
    }
    void TearDown() override
    {
        // A prompt with no scripted answer counts as a failure of the test that raised it, even
        // when the test's own checks passed.
        EXPECT_TRUE(Prompts::unexpected().isEmpty());
        Prompts::endScript();
    }
    // Owns the temporary folder for a single test. The fixture destroys it after TearDown has run.
    TempProgramFolder m_folder;
};

} // namespace

// Each case must fail validation with exactly one notice, an empty heading, no message box and
// unchanged name fields.
TEST_F(EntryValidation, EveryRefusalOfTheStateCourtsWithItsNotice)
{
    QList<Refusal> cases;
    {
        SearchEntry e = numberSearch(QString());
        cases.append({"empty number", e, "The NUMBER Field Is Empty!", kRequired,
                      "Please enter a NUMBER or Select Cancel to Continue."});
    }
    {
        SearchEntry e = numberSearch(QStringLiteral("09-2-02029-4"));
        // This number has a valid layout and a correct check digit, so clearing the county is the
        // only fault left to report.
        e.selectedSingleCounty.clear();
        cases.append({"number without county", e, kNoCounty, kCountyRule, kCountySuggestion});
    }
    // The case-type digit is the third digit, whether or not the number is dashed. Both
    // 12-5-00001-3 and 125000013 split into 12, then 5, then 00001, then 3, so each is refused as
    // type 5.
    const struct
    {
        const char *number;
        const char *digit;
    } restricted[] = {{"12-5-00001-3", "5"}, {"125000013", "5"}, {"12-6-00001-3", "6"}, {"12-7-00001-3", "7"}};
    for (const auto &r : restricted) {
        cases.append({r.number, numberSearch(QString::fromLatin1(r.number)),
                      QStringLiteral("The Case Type Entered (") + QLatin1String(r.digit) +
                          QStringLiteral(") is Restricted and Cannot be Retrieved From This Court."),
                      "The Case Type Entered Cannot be '5' (Adoption), '6' (Mental Illness), or '7' (Juvenile "
                      "Dependency).",
                      "Please Correct the Case Type and Select Start Search to Continue."});
    }
    {
        SearchEntry e = numberSearch(QStringLiteral("09-1-00001-1"));
        // optCourtSelection 1 switches to the district courts, whose choice comes from
        // selectedDiscisCourtRows. Clearing both lists leaves no court at all, and the county
        // notice is still the one expected.
        e.optCourtSelection = 1;
        e.selectedSingleCounty.clear();
        e.selectedDiscisCourtRows.clear();
        cases.append({"district number without court", e, kNoCounty, kCountyRule, kCountySuggestion});
    }
    {
        SearchEntry e = personSearch();
        e.txtSearchName[0].clear();
        cases.append({"empty last name", e, "The LAST NAME Field Is Empty!", kRequired,
                      "Please enter a Last Name or Select Cancel to Continue."});
        // The same empty field is reported under the name of the search type, so the notice text
        // follows CurrentSearchType.
        e.CurrentSearchType = QStringLiteral("Business Name");
        cases.append({"empty business name", e, "The BUSINESS NAME Field Is Empty!", kRequired,
                      "Please enter a Business Name or Select Cancel to Continue."});
    }
    {
        SearchEntry e = personSearch();
        // Index 2 holds the middle initial and index 3 the suffix. Index 1, the first name, stays
        // empty, so each is refused on the first name.
        e.txtSearchName[2] = QStringLiteral("Q");
        e.selectedCounties.clear(); // the name rules come before the county rules
        cases.append({"middle initial without first name", e, "The FIRST NAME Field Is Empty!",
                      "This is a required field when a MIDDLE INITIAL is entered.",
                      "Please enter a First Name or Remove the Middle Initial to Continue."});
        e.txtSearchName[2].clear();
        e.txtSearchName[3] = QStringLiteral("JR");
        cases.append({"suffix without first name", e, "The FIRST NAME Field Is Empty!",
                      "This is a required field when a SUFFIX is entered.",
                      "Please enter a First Name or Remove the Suffix to Continue."});
    }
    {
        SearchEntry e = personSearch();
        e.selectedCounties.clear();
        cases.append({"no county", e, kNoCounty, kCountiesRule, kCountiesSuggestion});
        // The case label calls scope 2 a template search. It still needs a county and gets the
        // same refusal as a plain county search.
        e.SearchScope = 2;
        cases.append({"no county of a template", e, kNoCounty, kCountiesRule, kCountiesSuggestion});
        e = personSearch();
        // An Oregon person search needs a county too. The state key and optState are changed
        // together.
        e.CurrentStateKey = QStringLiteral("OR");
        e.optState = 0;
        e.selectedCounties.clear();
        cases.append({"no Oregon county", e, kNoCounty, kCountiesRule, kCountiesSuggestion});
    }
    {
        SearchEntry e = personSearch();
        // Scope 3 with the statewide pseudo-county meets the county rule, so the empty case-type
        // list is the first fault found.
        e.SearchScope = 3;
        e.selectedCounties = {QStringLiteral("(Statewide)")};
        e.selectedCaseTypeRows.clear();
        cases.append({"no case type", e, "You Have Not Selected a Case Type!",
                      "At least one Case Type Must be Selected",
                      "Please Select a Case Type(s) to Continue with this Search."});
    }
    {
        SearchEntry e = personSearch();
        // In this district search with scope 5, the county list and the case-type list are both
        // empty. The county refusal is expected, which shows that the county rule is checked
        // first.
        e.optCourtSelection = 1;
        e.SearchScope = 5;
        e.selectedCounties.clear();
        e.selectedCaseTypeRows.clear();
        e.selectedDiscisCourtRows.clear();
        cases.append({"civil district search without court", e, kNoCounty, kCountiesRule, kCountiesSuggestion});
    }
    {
        SearchEntry e = personSearch();
        // A '|' in the first name is refused with the notice that UnsafeEntryNotice builds. The
        // expected texts are taken from that one source rather than written out again.
        e.txtSearchName[1] = QStringLiteral("A|B");
        cases.append({"unsafe first name", e, UnsafeEntryNotice().description, UnsafeEntryNotice().rule,
                      UnsafeEntryNotice().suggestion});
    }
    for (const Refusal &r : cases) {
        Notices n;
        // Validation runs on a copy, so the case's own entry stays the reference for the check
        // that nothing was rewritten.
        SearchEntry e = r.entry;
        EXPECT_FALSE(ValidateAllFormFields(e, n.sink())) << r.what;
        // ASSERT ends the whole test here, before first() can read an empty list. The remaining
        // cases are not run.
        ASSERT_EQ(n.shown.size(), 1) << r.what;
        EXPECT_EQ(n.shown.first().description, r.description) << r.what;
        EXPECT_EQ(n.shown.first().rule, r.rule) << r.what;
        EXPECT_EQ(n.shown.first().suggestion, r.suggestion) << r.what;
        // These refusals leave the heading empty. Only the check-digit refusal sets one.
        EXPECT_TRUE(n.shown.first().header.isEmpty()) << r.what;
        EXPECT_EQ(e.txtSearchName, r.entry.txtSearchName) << r.what; // nothing rewritten
    }
    // None of these refusals may ask a question before it refuses.
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(EntryValidation, AcceptedStateCourtEntries)
{
    QList<SearchEntry> accepted;
    // Check digit 4 is the right one for King in both the dashed and the undashed layout. The next
    // test gives the same number with 9 to contrast.
    accepted << personSearch() << numberSearch(QStringLiteral("09-2-02029-4"))
             << numberSearch(QStringLiteral("092020294"));
    SearchEntry statewide = personSearch();
    // Scope 3 with no counties and no case types is accepted while optORjgmtsONLY is set. In the
    // refusal cases, scope 3 with no case type was refused.
    statewide.SearchScope = 3;
    statewide.selectedCounties.clear();
    statewide.selectedCaseTypeRows.clear();
    statewide.optORjgmtsONLY = true;
    accepted << statewide;
    // A district search with scope 6 and optDiscisSearch 1 passes with every list empty, unlike
    // the district search with scope 5 that was refused.
    SearchEntry nonCivil = personSearch();
    nonCivil.optCourtSelection = 1;
    nonCivil.SearchScope = 6;
    nonCivil.optDiscisSearch = 1;
    nonCivil.selectedCounties.clear();
    nonCivil.selectedCaseTypeRows.clear();
    accepted << nonCivil;
    // The state key, option and jurisdiction row are changed together to make an Idaho number
    // search. Its own number layout is then taken as it stands.
    SearchEntry idaho = numberSearch(QStringLiteral("CR-1998-0002546-IN"));
    idaho.CurrentStateKey = QStringLiteral("ID");
    idaho.optState = 3;
    idaho.lstJurisdictionsRow = 3;
    idaho.selectedSingleCounty = {QStringLiteral("Ada")};
    accepted << idaho; // no SCOMIS question
    SearchEntry noCode = numberSearch(QStringLiteral("09-2-02029-9"));
    noCode.selectedSingleCounty = {QStringLiteral(" Nowhere ")};
    accepted << noCode; // a county without a code accepts any check digit
    // A district number has no dashed layout. It is checked against a chosen district court row,
    // not against a county.
    SearchEntry district = numberSearch(QStringLiteral("3YH809020"));
    district.optCourtSelection = 1;
    district.selectedSingleCounty.clear();
    district.selectedDiscisCourtRows = {0};
    accepted << district;
    SearchEntry other = personSearch();
    // A type text that the validator does not name skips the empty-name rule, so an empty last
    // name passes.
    other.CurrentSearchType = QStringLiteral("Something Else");
    other.txtSearchName[0].clear();
    accepted << other;
    for (SearchEntry &e : accepted) {
        Notices n;
        // The streamed last name labels a failing entry. It is empty for the final case.
        EXPECT_TRUE(ValidateAllFormFields(e, n.sink())) << e.txtSearchName[0].toStdString();
        EXPECT_TRUE(n.shown.isEmpty());
    }
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(EntryValidation, WrongCheckDigitForTheCountyHasItsOwnHeading)
{
    // The dashed and undashed forms of a King number with a wrong check digit give the same
    // refusal, under the check-digit heading.
    for (const char *number : {"09-2-02029-9", "092020299"}) {
        Notices n;
        SearchEntry e = numberSearch(QString::fromLatin1(number));
        EXPECT_FALSE(ValidateAllFormFields(e, n.sink()));
        ASSERT_EQ(n.shown.size(), 1);
        EXPECT_EQ(n.shown.first().header, "Case Number not found in this county.");
        EXPECT_EQ(n.shown.first().description, "The case number is invalid for the county chosen.");
        EXPECT_EQ(n.shown.first().rule, "Washington Superior Court cases have unique case numbers in each county.");
        EXPECT_EQ(n.shown.first().suggestion, "Check the case number and the county.");
        EXPECT_EQ(e.txtSearchName[0], QString::fromLatin1(number)); // laid out only for the test
    }
    // The same number is right for Snohomish when its check digit is.
    SearchEntry e = numberSearch(QStringLiteral("09-2-01234-1"));
    e.selectedSingleCounty = {QStringLiteral("Snohomish")};
    EXPECT_TRUE(ValidateAllFormFields(e, {}));
    // A code that is no number switches the check off instead of failing the search.
    m_folder.write(QStringLiteral("waCtyCds.ini"), "[Cty2Code]\r\nKing=K7\r\n");
    SearchEntry broken = numberSearch(QStringLiteral("09-2-02029-9"));
    EXPECT_TRUE(ValidateAllFormFields(broken, {}));
}

TEST_F(EntryValidation, NonScomisNumberNeedsTheUsersOk)
{
    const QString text = QStringLiteral("This case number appears to be a non-SCOMIS number.") + kCrLf + kCrLf +
                         QStringLiteral("To continue the search using this number click OK.");
    // A short dashed number and a letter-prefixed number both fall outside the standard layout, so
    // each raises the OK/Cancel question.
    for (const char *number : {"09-2-0202", "CV08060677"}) {
        // Each run gets a fresh script with its answer queued first. asked() then holds only the
        // questions from that run, which the size checks rely on.
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Ok);
        SearchEntry e = numberSearch(QString::fromLatin1(number));
        Notices n;
        EXPECT_TRUE(ValidateAllFormFields(e, n.sink())) << number;
        ASSERT_EQ(Prompts::asked().size(), 1);
        EXPECT_EQ(Prompts::asked().first().title, "Vellamor Form Field Validation");
        EXPECT_EQ(Prompts::asked().first().text, text);
        EXPECT_EQ(Prompts::asked().first().style, Prompts::OkCancel | Prompts::Exclamation);
        EXPECT_TRUE(n.shown.isEmpty());

        // When the answer is Cancel, the refusal comes back as a notice rather than a second box.
        // n is still empty from the OK run, so the count is exactly one.
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Cancel);
        EXPECT_FALSE(ValidateAllFormFields(e, n.sink()));
        ASSERT_EQ(n.shown.size(), 1);
        EXPECT_EQ(n.shown.first().description, "This case number appears to be a non-SCOMIS number.");
        EXPECT_EQ(n.shown.first().rule, "Searching of Non-Scomis Case Numbers is Supported, but you Must Answer OK "
                                        "When Prompted to Continue Searching With a Non-Scomis Case Number.");
        EXPECT_EQ(n.shown.first().suggestion, "Please Correct the Case Number or Answer OK When Prompted to Continue "
                                              "Searching With a Non-Scomis Case Number.");
    }
}

TEST_F(EntryValidation, OregonCourtSupportWarnings)
{
    const QString districtText =
        QStringLiteral("One or more of the Counties you selected does not support District Court searches. The "
                       "following counties Do NOT have District Court support.") +
        kCrLf + kCrLf + QStringLiteral("Baker, Gilliam, Grant, Harney, Sherman, and Wheeler.") + kCrLf + kCrLf +
        QStringLiteral("Select Yes to continue with the currrent search criteria (skipping counties without District "
                       "Court).  Select No to refine the search criteria entered.") +
        kCrLf + kCrLf + QStringLiteral("Continue?");
    const QString juvenileText =
        QStringLiteral("One or more of the Counties you selected does not support Juvenile Offender Searches. The "
                       "following counties Do NOT support Juvenile Offender Searches.") +
        kCrLf + kCrLf +
        QStringLiteral("Benton, Crook, Gilliam, Harney, City of Hermiston, Jefferson, Morrow, Multinomah (civil), "
                       "Sherman, Washington, and Wheeler.") +
        kCrLf + kCrLf +
        QStringLiteral("Select Yes to continue with the currrent search criteria (skipping counties without Juvenile "
                       "Offender Support).  Select No to refine the search criteria entered.") +
        kCrLf + kCrLf + QStringLiteral("Continue?");

    SearchEntry oregon = personSearch();
    oregon.CurrentStateKey = QStringLiteral("OR");
    oregon.optState = 0;
    // optOrCDcourts 1 selects district courts. With Baker in the county list, this raises the
    // warning about missing district court support.
    oregon.optOrCDcourts = 1;
    oregon.selectedCounties = {QStringLiteral("Lane"), QStringLiteral("Baker")};
    // The same prompt is checked for both answers: Yes lets validation go on, and No refuses it.
    for (const int answer : {int(Prompts::Yes), int(Prompts::No)}) {
        Prompts::beginScript();
        Prompts::answerButton(answer);
        SearchEntry e = oregon;
        EXPECT_EQ(ValidateAllFormFields(e, {}), answer == Prompts::Yes);
        ASSERT_EQ(Prompts::asked().size(), 1);
        EXPECT_EQ(Prompts::asked().first().title, "Warning - No District Court Support ..");
        EXPECT_EQ(Prompts::asked().first().text, districtText);
        EXPECT_EQ(Prompts::asked().first().style, Prompts::YesNo | Prompts::Exclamation);
    }
    // Batch entry looks at the batch combos instead of the county list.
    SearchEntry batch = oregon;
    batch.selectedCounties = {QStringLiteral("Lane")};
    batch.chkBulkSearch = true;
    // All ten batch slots hold the placeholder and the county list holds only Lane, so no warning
    // is raised.
    batch.batchCounties = QStringList(10, QStringLiteral("---- NO SELECTION ----"));
    Prompts::beginScript();
    EXPECT_TRUE(ValidateAllFormFields(batch, {}));
    // Putting Sherman in one batch slot brings the warning back. Because the answer is No,
    // validation is refused.
    batch.batchCounties[7] = QStringLiteral("Sherman");
    Prompts::answerButton(Prompts::No);
    EXPECT_FALSE(ValidateAllFormFields(batch, {}));

    // Juvenile Offender is the third entry of the sorted Oregon case types.
    SearchEntry juvenile = oregon;
    juvenile.optOrCDcourts = 0;
    juvenile.selectedCounties = {QStringLiteral("Morrow")};
    // Row 2 is Juvenile Offender, and Morrow is named in the warning, so the juvenile prompt
    // appears and is answered No.
    juvenile.selectedCaseTypeRows = {0, 2};
    Prompts::beginScript();
    Prompts::answerButton(Prompts::No);
    EXPECT_FALSE(ValidateAllFormFields(juvenile, {}));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().title, "Warning - No Juvenile Offender Support ..");
    EXPECT_EQ(Prompts::asked().first().text, juvenileText);
    // No warning without that case type, for a county that has the records, or for a number search.
    Prompts::beginScript();
    // Rows 0 and 1 leave out Juvenile Offender, so Morrow passes without a question.
    juvenile.selectedCaseTypeRows = {0, 1};
    EXPECT_TRUE(ValidateAllFormFields(juvenile, {}));
    juvenile.selectedCaseTypeRows = {2};
    juvenile.selectedCounties = {QStringLiteral("Lane")};
    EXPECT_TRUE(ValidateAllFormFields(juvenile, {}));
    SearchEntry number = numberSearch(QStringLiteral("09-2-02029-4"));
    // A number search is not warned about Baker, even with district courts chosen.
    number.optState = 0;
    number.CurrentStateKey = QStringLiteral("OR");
    number.optOrCDcourts = 1;
    number.selectedCounties = {QStringLiteral("Baker")};
    EXPECT_TRUE(ValidateAllFormFields(number, {}));
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(EntryValidation, BankruptcyMessageBoxRefusals)
{
    const QString title = QStringLiteral("Vellamor - Search Entry Form Field Error..");
    // Bankruptcy refusals are shown as an information message box with only an OK button, not as a
    // notice, so the sink stays empty.
    const int info = Prompts::OkOnly | Prompts::Information;
    SearchEntry middle = bkSearch(0, QStringLiteral("SMITH"));
    middle.txtSearchName[2] = QStringLiteral("Q");
    SearchEntry noCourt = bkSearch(1, QStringLiteral("ACME"));
    // Clearing every court box leaves the missing court as the only fault of this business-name
    // entry.
    noCourt.chkBKcourt = {};
    const struct
    {
        const char *what;
        SearchEntry entry;
        QString title;
        QString text;
    } cases[] = {
        {"empty last name", bkSearch(0, {}), title, "The LAST NAME Field Is Empty! Please enter a Last Name."},
        {"middle without first", middle, title,
         "The FIRST NAME Field Is Empty! This is a required field when a MIDDLE INITIAL is entered. Please enter a "
         "First Name or Remove the Middle Initial to Continue."},
        {"empty business name", bkSearch(1, {}), title, "The BUSINESS NAME Field Is Empty! Please enter a NAME."},
        {"empty number", bkSearch(2, {}), "Vellamor - Invalid Number Entered. Verify Number..",
         "The NUMBER Field Is Empty! Please enter a NUMBER to continue."},
        {"no court", noCourt, title, "No Court Selected! Please select a U.S. Court to continue."}};
    // OK is queued for each case, because even an information box needs an answer from the script.
    for (const auto &c : cases) {
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Ok);
        Notices n;
        SearchEntry e = c.entry;
        EXPECT_FALSE(ValidateBkFormFields(e, n.sink())) << c.what;
        ASSERT_EQ(Prompts::asked().size(), 1) << c.what;
        EXPECT_EQ(Prompts::asked().first().title, c.title) << c.what;
        EXPECT_EQ(Prompts::asked().first().text, c.text) << c.what;
        EXPECT_EQ(Prompts::asked().first().style, info) << c.what;
        EXPECT_TRUE(n.shown.isEmpty()) << c.what;
    }
}

TEST_F(EntryValidation, BankruptcyNumbersAreRewrittenOrQuestioned)
{
    const struct
    {
        const char *in;
        const char *out;
    } laidOut[] = {{"0512345", "05-12345"},
                   {"1051212345", "1:05-12-12345"},
                   {"1:05-12-12345", "1:05-12-12345"},
                   {"1:0512-12345", "1:05-12-12345"},
                   {"123456789", "123-456-789"}};
    // Digits are regrouped into a dashed layout in place. 0512345 becomes 05-12345 (YY-Nnnnn),
    // 1051212345 becomes 1:05-12-12345, a partly dashed form is completed the same way, and nine
    // digits become NNN-NNN-NNN.
    for (const auto &c : laidOut) {
        SearchEntry e = bkSearch(2, QString::fromLatin1(c.in));
        EXPECT_TRUE(ValidateBkFormFields(e, {})) << c.in;
        EXPECT_EQ(e.txtSearchName[0], QString::fromLatin1(c.out)) << c.in;
    }
    EXPECT_TRUE(Prompts::asked().isEmpty());

    const QString question =
        QStringLiteral("The NUMBER entered appears invalid or incorrectly formatted! ") + kCrLf + kCrLf +
        QStringLiteral("Proper formats are like: YY-Nnnnn or n:yy-tt-Nnnnn.     NOTE: Dashes and colons are not "
                       "required when entering numbers.") +
        kCrLf + kCrLf +
        QStringLiteral("To try using this number anyway - select OK. To stop and check this number without searching "
                       "- select Cancel.");
    // Five digits match none of the layouts, so the question is asked. After OK, the entry is kept
    // exactly as typed.
    SearchEntry odd = bkSearch(2, QStringLiteral("12345"));
    odd.chkBKcourt = {}; // after OK no court test is made
    Prompts::beginScript();
    Prompts::answerButton(Prompts::Ok);
    EXPECT_TRUE(ValidateBkFormFields(odd, {}));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().title, "Vellamor - Invalid Number Entered. Please Verify Number..");
    EXPECT_EQ(Prompts::asked().first().text, question);
    EXPECT_EQ(Prompts::asked().first().style, Prompts::OkCancel | Prompts::Question);
    EXPECT_EQ(odd.txtSearchName[0], "12345");
    // The same entry is refused when the question is answered with Cancel.
    Prompts::beginScript();
    Prompts::answerButton(Prompts::Cancel);
    EXPECT_FALSE(ValidateBkFormFields(odd, {}));
}

TEST_F(EntryValidation, BankruptcyTaxIdAndSsnNotices)
{
    const QString taxDescription{
        QStringLiteral("The Tax ID or UBI Number Entered is Invalid or Improperly Formatted!")};
    const QString taxRule{QStringLiteral("Dashes are optional but the 1st 2 numbers in a Tax ID must be between 80 and "
                                         "last 2 digits of this year. If number is a UBI THEN IT MUST BE EXACT "
                                         "INCLUDING DASHES!!")};
    const QString taxSuggestion{QStringLiteral("Please Correct the Number to Continue. (NN-Nnnnnnnn or NNN-NNN-NNN)")};
    const QString ssnDescription{QStringLiteral("The SSN Number Entered is Invalid or Improperly Formatted!")};
    const QString ssnRule{QStringLiteral("Dashes are optional but there must be exactly 9 numbers in the SSN")};
    const QString ssnSuggestion{QStringLiteral("Please Correct the SSN to Continue. (000-00-0000 or 123456789)")};
    // Kinds 3 and 4 are Tax ID and SSN. Nine-digit Tax IDs pass, while a sixteen-digit one and one
    // with fourteen digits after the dash are refused. An '@' in an SSN gets the unsafe-entry
    // notice instead of the SSN layout notice.
    const struct
    {
        int kind;
        const char *entry;
        bool ok;
        QString description;
        QString rule;
        QString suggestion;
    } cases[] = {{3, "", false, "The Tax ID Field Is Empty!", "", "Please enter a Tax ID to Continue."},
                 {3, "912345678", true, {}, {}, {}},
                 {3, "212345678", true, {}, {}, {}},
                 {3, "1234567890123456", false, taxDescription, taxRule, taxSuggestion},
                 {3, "85-12345678901234", false, taxDescription, taxRule, taxSuggestion},
                 {4, "", false, "The SSN Field Is Empty!", "", "Please enter a SSN to Continue."},
                 {4, "123-45-6789", true, {}, {}, {}},
                 {4, "123456789", true, {}, {}, {}},
                 {4, "12345678", false, ssnDescription, ssnRule, ssnSuggestion},
                 {4, "12345678X", false, ssnDescription, ssnRule, ssnSuggestion},
                 {4, "123@45-6789", false, UnsafeEntryNotice().description, UnsafeEntryNotice().rule,
                  UnsafeEntryNotice().suggestion}};
    for (const auto &c : cases) {
        Notices n;
        SearchEntry e = bkSearch(c.kind, QString::fromLatin1(c.entry));
        EXPECT_EQ(ValidateBkFormFields(e, n.sink()), c.ok) << c.entry;
        // Unlike case numbers, Tax IDs and SSNs are left as typed, whether they are accepted or
        // refused.
        EXPECT_EQ(e.txtSearchName[0], QString::fromLatin1(c.entry)) << "the number is not rewritten";
        if (c.ok) {
            EXPECT_TRUE(n.shown.isEmpty()) << c.entry;
            continue;
        }
        ASSERT_EQ(n.shown.size(), 1) << c.entry;
        EXPECT_EQ(n.shown.first().description, c.description) << c.entry;
        EXPECT_EQ(n.shown.first().rule, c.rule) << c.entry;
        EXPECT_EQ(n.shown.first().suggestion, c.suggestion) << c.entry;
    }
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

TEST_F(EntryValidation, EntriesThatWouldBreakARequestLineAreRefused)
{
    // Each string holds a character that cannot be searched: a separator, a control character, an
    // invisible or line-separator code point, or a letter or symbol outside the accepted character
    // set.
    const QString bad[] = {QStringLiteral("SMITH|JONES"), QStringLiteral("SMITH¦"),
                           QStringLiteral("SMITH~"),      QStringLiteral("SM^ITH"),
                           QStringLiteral("SMITH@X"),     QStringLiteral("SMITH\r"),
                           QStringLiteral("SMITH\nX"),    QString(QStringLiteral("SMITH")) + QChar(0),
                           QStringLiteral("SM\u200bITH"), QStringLiteral("SMITH\u2028"),
                           QStringLiteral("\u0141UKASZ"), QStringLiteral("SMITH\U0001F600")};
    for (const QString &text : bad) {
        // Every name field is tried in turn. The first name is filled in, so the middle-initial
        // and suffix rules cannot refuse the entry first.
        for (int field = 0; field < 4; ++field) {
            Notices n;
            SearchEntry e = personSearch();
            e.txtSearchName[1] = QStringLiteral("ANN");
            e.txtSearchName[field] = text;
            EXPECT_FALSE(ValidateAllFormFields(e, n.sink()));
            ASSERT_EQ(n.shown.size(), 1);
            EXPECT_EQ(n.shown.first().description, "The Entry Contains a Character That Cannot be Searched!");
            EXPECT_EQ(
                n.shown.first().rule,
                QStringLiteral("Entries Cannot Contain the Characters | ¦ ~ ^ @, Tabs, Line Breaks, Other Control "
                               "Characters, or Characters the Server Cannot Receive (Such as \u0141 or an "
                               "Invisible Zero-Width Space Copied With a Name)."));
            EXPECT_EQ(n.shown.first().suggestion, "Please Remove These Characters to Continue.");
            // The bankruptcy validator must refuse the same text in the same field. Field 0 is
            // tried as a number and the other fields with a name search.
            SearchEntry b = bkSearch(field == 0 ? 2 : 0, QStringLiteral("SMITH"));
            b.txtSearchName[field] = text;
            EXPECT_FALSE(ValidateBkFormFields(b, n.sink()));
            // The sink keeps the notices from both runs, so a count of two means the bankruptcy
            // run added exactly one.
            EXPECT_EQ(n.shown.size(), 2);
        }
    }
    // Every letter Windows-1252 holds may be searched.
    Notices n;
    SearchEntry e = personSearch();
    // These names use letters such as Ü, Š, É and Œ, along with a dash and a dot, and all of them
    // must pass.
    e.txtSearchName = {QStringLiteral("M\u00dcLLER-\u0160IMEK"), QStringLiteral("JOS\u00c9"), QStringLiteral("\u0152"),
                       QStringLiteral("JR.")};
    EXPECT_TRUE(ValidateAllFormFields(e, n.sink()));
    EXPECT_TRUE(n.shown.isEmpty());
    EXPECT_TRUE(Prompts::asked().isEmpty());
}
