/*
 * Checks that the request-line builders produce exact text for superior-court name searches in WA,
 * OR and ID, DISCIS name and case-number searches, and bankruptcy searches. Expected
 * superior-court and DISCIS lines are written with '!' between fields, and bar() turns each '!'
 * into the broken-bar separator; index and bankruptcy lines use '~' and are written out directly.
 * smith() gives the base input that each case copies and changes. oregonRules() supplies the
 * county codes, the line check and the fix-up passed to BuildNameSearchLines. Cases inside one
 * block build on each other, so a later push_back keeps every change made before it.
 */
#include "courts/RequestLines.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Holds U+00A6, the broken bar that separates fields in the superior-court and DISCIS lines.
const QString B = QStringLiteral("\u00a6");

// Takes the text by value so replace() works on its own copy. For example "A!B" becomes "A¦B", so
// an expected text can never carry a literal '!' as data.
QString bar(QString text)
{
    return text.replace(QLatin1Char('!'), B);
}

// Builds a WA-style name search for SMITH, JOHN Q limited to 1995 through 2005. Counties and case
// types stay empty for each case to fill in.
NameSearchInput smith(const QString &state)
{
    NameSearchInput in;
    in.stateKey = state;
    in.name = {QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("Q")};
    in.yearRange = true;
    in.fromYear = QStringLiteral("1995");
    in.toYear = QStringLiteral("2005");
    // Used as the top year when an index search has no year range; see "wa index all years", which
    // expects 1970~2011.
    in.currentYear = 2011;
    return in;
}

// Oregon rules good enough for the line tests: codes of two counties, Baker has no District court
// and Morrow no juvenile cases.
OregonRules oregonRules()
{
    OregonRules r;
    // Maps only the three county names to codes; any other county gives an empty code.
    r.countyCode = [](const QString &c) {
        if (c == QLatin1String("Multnomah"))
            return QStringLiteral("MCR");
        if (c == QLatin1String("Baker"))
            return QStringLiteral("BAK");
        if (c == QLatin1String("Morrow"))
            return QStringLiteral("MOR");
        return QString();
    };
    // Field 6 holds the court, as county code, a blank and a court letter, e.g. "MCR D". A line
    // needs at least 11 fields with fields 6 and 7 non-empty and a known code prefix. "BAK D" and
    // Morrow lines that still carry "JU," fail.
    r.isValid = [](const QString &line) {
        const QStringList f = line.split(QChar(0x00A6));
        if (f.size() < 11 || f[6].isEmpty() || f[7].isEmpty())
            return false;
        if (!QStringList{QStringLiteral("MCR"), QStringLiteral("BAK"), QStringLiteral("MOR")}.contains(f[6].left(3)))
            return false;
        if (f[6] == QLatin1String("BAK D"))
            return false;
        return !(f[6].startsWith(QLatin1String("MOR")) && line.contains(QLatin1String("JU,")));
    };
    // Strips "JU," from Morrow lines and turns "BAK D" into " D". That court field no longer
    // starts with a known code, so isValid rejects it.
    r.fix = [](QString line) {
        if (line.contains(QLatin1String("MOR ")))
            line.replace(QLatin1String("JU,"), QString());
        if (line.contains(QLatin1String("BAK D")))
            line.replace(QLatin1String("BAK D"), QLatin1String(" D"));
        return line;
    };
    return r;
}

} // namespace

// One loop builds every case and compares the lines, the ok flag and the indexSearch value.
TEST(RequestLines, SuperiorOregonIdahoExamples)
{
    struct Case
    {
        const char *what;
        NameSearchInput in;
        QStringList expected;
        // Expected indexSearch: 1 only for the WA index cases, 0 for the others.
        int index;
    };
    QList<Case> cases;
    {
        auto in = smith(QStringLiteral("WA"));
        in.counties = {QStringLiteral("King")};
        in.caseTypes = {QStringLiteral("Criminal"), QStringLiteral("Civil")};
        // Counties and case types each end with a comma, and the empty field after the middle
        // initial stays in place.
        cases.push_back({"wa live", in, {bar(QStringLiteral("WASUP!SEARCH!SMITH!JOHN!Q!!King,!Criminal,Civil,!1995!2005!"))}, 0});
        // Without a year range both year fields are empty, but the line still ends with a
        // separator.
        in.yearRange = false;
        cases.push_back({"wa all years", in, {bar(QStringLiteral("WASUP!SEARCH!SMITH!JOHN!Q!!King,!Criminal,Civil,!!!"))}, 0});
    }
    {
        auto in = smith(QStringLiteral("WA"));
        // A business name goes in the last-name slot. The empty first and middle names still keep
        // their fields, giving "ACME LUMBER!!!!".
        in.name = {QStringLiteral("ACME LUMBER"), QString(), QString()};
        in.yearRange = false;
        in.counties = {QStringLiteral("King")};
        in.caseTypes = {QStringLiteral("Civil")};
        cases.push_back({"wa business", in, {bar(QStringLiteral("WASUP!SEARCH!ACME LUMBER!!!!King,!Civil,!!!"))}, 0});
    }
    {
        auto in = smith(QStringLiteral("WA"));
        // An index line uses '~', trims " Pierce " to "Pierce", drops Adoption from the case
        // types, and adds LL=1 and the default UL=500.
        in.useIndex = true;
        in.counties = {QStringLiteral("King"), QStringLiteral(" Pierce ")};
        in.caseTypes = {QStringLiteral("Criminal"), QStringLiteral("Adoption"), QStringLiteral("Civil")};
        cases.push_back({"wa index", in, {QStringLiteral("INDEX~SEARCH~SMITH~JOHN~Q~~King,Pierce,~Criminal,Civil,~1995~2005~LL=1~UL=500~")}, 1});
        in.yearRange = false;
        in.maxIndexResults = 250;
        // With no year range an index line still carries years, from 1970 to currentYear 2011.
        // maxIndexResults 250 becomes UL=250.
        cases.push_back({"wa index all years", in, {QStringLiteral("INDEX~SEARCH~SMITH~JOHN~Q~~King,Pierce,~Criminal,Civil,~1970~2011~LL=1~UL=250~")}, 1});
    }
    {
        auto in = smith(QStringLiteral("WA"));
        in.counties = {QStringLiteral("Adams"), QStringLiteral("King"), QStringLiteral("Yakima")};
        in.caseTypes = {QStringLiteral("Civil")};
        // Three counties give three lines, one per county in the order given, each with a single
        // county in its county field.
        QStringList lines;
        for (const auto &c : in.counties)
            lines << bar(QStringLiteral("WASUP!SEARCH!SMITH!JOHN!Q!!%1,!Civil,!1995!2005!").arg(c));
        cases.push_back({"wa three counties", in, lines, 0});
    }
    {
        auto in = smith(QStringLiteral("OR"));
        in.counties = {QStringLiteral("Multnomah")};
        in.caseTypes = {QStringLiteral("Civil"), QStringLiteral("Probate")};
        // Multnomah becomes "MCR C" because the circuit court is the default. Civil and Probate
        // become the codes CV and PB.
        cases.push_back({"or circuit", in, {bar(QStringLiteral("OREGON!SEARCH!SMITH!JOHN!Q!!MCR C!CV,PB,!1995!2005!"))}, 0});
        in.statewide = true;
        in.yearRange = false;
        in.caseTypes = {QStringLiteral("Offense")};
        in.orJudgmentsOnly = true;
        // Statewide puts *ALL in the court field. orJudgmentsOnly adds JG after Offense's OF.
        cases.push_back({"or statewide", in, {bar(QStringLiteral("OREGON!SEARCH!SMITH!JOHN!Q!!*ALL!OF,JG,!!!"))}, 0});
    }
    {
        auto in = smith(QStringLiteral("OR"));
        // With orCircuit false each court gets the letter D. Juvenile Offender maps to JU.
        in.counties = {QStringLiteral("Baker"), QStringLiteral("Morrow"), QStringLiteral("Multnomah")};
        in.orCircuit = false;
        in.caseTypes = {QStringLiteral("Civil"), QStringLiteral("Juvenile Offender")};
        // The Baker line is dropped because "BAK D" fails the check. The Morrow line loses JU,
        // through fix, and Multnomah keeps both CV and JU.
        cases.push_back({"or drops and fixes", in,
                         {bar(QStringLiteral("OREGON!SEARCH!SMITH!JOHN!Q!!MOR D!CV,!1995!2005!")),
                          bar(QStringLiteral("OREGON!SEARCH!SMITH!JOHN!Q!!MCR D!CV,JU,!1995!2005!"))},
                         0});
    }
    {
        auto in = smith(QStringLiteral("ID"));
        in.counties = {QStringLiteral("Ada")};
        in.caseTypes = {QStringLiteral("Civil"), QStringLiteral("Criminal")};
        // Idaho keeps the county name with a trailing comma, as Washington does, but codes the
        // case types as CV and CR.
        cases.push_back({"id county", in, {bar(QStringLiteral("IDSUP!SEARCH!SMITH!JOHN!Q!!Ada,!CV,CR,!1995!2005!"))}, 0});
        in.statewide = true;
        in.yearRange = false;
        in.caseTypes = {QStringLiteral("Juvenile")};
        // Idaho statewide gives *ALL in the court field and codes Juvenile as JU.
        cases.push_back({"id statewide", in, {bar(QStringLiteral("IDSUP!SEARCH!SMITH!JOHN!Q!!*ALL!JU,!!!"))}, 0});
    }
    // oregonRules() is passed for every case, including the WA and ID ones.
    for (const Case &c : cases) {
        const NameSearchLines out = BuildNameSearchLines(c.in, oregonRules());
        EXPECT_TRUE(out.ok) << c.what;
        EXPECT_EQ(out.lines, c.expected) << c.what;
        EXPECT_EQ(out.indexSearch, c.index) << c.what;
    }
}

// If the Oregon rules reject every line, or an Idaho search names no county, the result is not ok.
// The Idaho call uses the builder without rules.
TEST(RequestLines, OregonWithEveryLineDroppedFails)
{
    auto in = smith(QStringLiteral("OR"));
    in.counties = {QStringLiteral("Baker")};
    in.orCircuit = false;
    in.caseTypes = {QStringLiteral("Civil")};
    EXPECT_FALSE(BuildNameSearchLines(in, oregonRules()).ok);
    in = smith(QStringLiteral("ID"));
    EXPECT_FALSE(BuildNameSearchLines(in).ok) << "no county chosen";
}

TEST(RequestLines, RefusesTextsThatWouldBreakTheLine)
{
    // The separators, line breaks and NUL, every other control character (TAB, SOH, ESC, DEL and
    // the C1 codes), and characters Windows-1252 cannot carry, which would go out as "?": a
    // zero-width space, a line separator, a letter such as "Ł", half of a surrogate pair.
    QStringList bad = {QStringLiteral("SM|TH"), QStringLiteral("SM\u00a6TH"), QStringLiteral("SM~TH"),
                       QStringLiteral("SM^TH"), QStringLiteral("SM@TH"),      QStringLiteral("SM\nTH"),
                       QStringLiteral("SM\rTH")};
    // Each code unit is placed between "SM" and "TH", so the bad character sits inside the field
    // rather than at an end.
    for (const char16_t c : {u'\0', u'\t', u'\x01', u'\x1b', u'\x7f', u'\x80', u'\x85', u'\x9f', u'\u200b', u'\u2028',
                             u'\u0141', u'\xd83d'})
        bad << QStringLiteral("SM") + QChar(c) + QStringLiteral("TH");
    // Each bad text is tried as a WA last name, a from-year, a bankruptcy last name, a DISCIS
    // first name and a DISCIS case number. All five builders must refuse it.
    for (const QString &text : bad) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(IsSafeRequestField(text));
        auto in = smith(QStringLiteral("WA"));
        in.name.last = text;
        in.counties = {QStringLiteral("King")};
        EXPECT_FALSE(BuildNameSearchLines(in).ok);
        // A refused name search returns no lines at all, not just the lines before the bad field.
        EXPECT_TRUE(BuildNameSearchLines(in).lines.isEmpty());
        in = smith(QStringLiteral("WA"));
        in.counties = {QStringLiteral("King")};
        in.fromYear = text;
        EXPECT_FALSE(BuildNameSearchLines(in).ok);
        BkInput bk;
        bk.name.last = text;
        EXPECT_TRUE(BuildBkLine(bk).isEmpty());
        DiscisNameInput discis;
        // Case class 1 with the statewide entry is otherwise a valid DISCIS search, so only the
        // name can make it fail.
        discis.caseClass = 1;
        discis.name = {QStringLiteral("SMITH"), text, QString()};
        discis.courtEntries = {QStringLiteral("Statewide (all counties/jurisdictions)")};
        EXPECT_FALSE(BuildDiscisNameLines(discis).ok);
        DiscisCaseInput number;
        number.caseClass = 0;
        number.number = text;
        EXPECT_FALSE(BuildDiscisCaseFields(number).ok);
    }
    // Apostrophe, hyphen, comma, period, blank, é and € all pass; € is in Windows-1252 but outside
    // Latin-1.
    EXPECT_TRUE(IsSafeRequestField(QStringLiteral("O'BRIEN-SMITH, JR. \u00e9\u20ac")));

    // Letters Windows-1252 holds, inside and above Latin-1, still go out as they were typed.
    auto in = smith(QStringLiteral("WA"));
    // Ü and É lie within Latin-1, while Š and Œ lie above it yet inside Windows-1252. All four
    // must reach the line unchanged.
    in.name = {QStringLiteral("M\u00dcLLER-\u0160IMEK"), QStringLiteral("JOS\u00c9"), QStringLiteral("\u0152")};
    in.counties = {QStringLiteral("King")};
    in.caseTypes = {QStringLiteral("Civil")};
    EXPECT_EQ(BuildNameSearchLines(in).lines,
              QStringList{bar(
                  QStringLiteral("WASUP!SEARCH!M\u00dcLLER-\u0160IMEK!JOS\u00c9!\u0152!!King,!Civil,!1995!2005!"))});
}

TEST(RequestLines, DistrictNameSearches)
{
    DiscisNameInput in;
    in.name = {QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("Q")};
    // Court pairs of name and code. Alpha Municipal appears twice, with codes ZZZ and XXX.
    in.courts = {{QStringLiteral("Alpha Municipal"), QStringLiteral("ZZZ")},
                 {QStringLiteral("Beta District"), QStringLiteral("YYY")},
                 {QStringLiteral("Alpha Municipal"), QStringLiteral("XXX")}};

    // Case class 1 gives case type IN and class 0 gives CV; class -1 is refused below.
    in.caseClass = 1;
    in.countyIndex = 0;
    // The all-counties statewide entry gives court *SW and search code SNCI, and it sets no county
    // list.
    in.courtEntries = {QStringLiteral("Statewide (all counties/jurisdictions)")};
    auto out = BuildDiscisNameLines(in);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.lines, QStringList{bar(QStringLiteral("WADISCIS!SEARCH!SMITH!JOHN!Q!*SW!IN!SNCI!"))});
    EXPECT_EQ(out.lblCourtCounty, QStringLiteral("Statewide - All Counties"));
    EXPECT_EQ(out.lblNameVal, QStringLiteral("SMITH, JOHN Q"));
    EXPECT_EQ(out.caption, QStringLiteral("Name Search Results - SMITH, JOHN Q"));
    EXPECT_FALSE(out.txtCountyList.has_value());

    // The defendants-with-addresses entry switches the search code to DND, even with countyIndex
    // -1.
    in.courtEntries = {QStringLiteral("Statewide Defendant Name Search with Addresses")};
    in.countyIndex = -1;
    out = BuildDiscisNameLines(in);
    EXPECT_EQ(out.lines, QStringList{bar(QStringLiteral("WADISCIS!SEARCH!SMITH!JOHN!Q!*SW!IN!DND!"))});
    EXPECT_EQ(out.lblCourtCounty, QStringLiteral("Statewide - All Counties - Defendants and Addresses"));

    // A county search sends one CNCI line per court whose name matches a chosen entry.
    in.countyIndex = 5;
    in.countyText = QStringLiteral("King");
    in.courtEntries = {QStringLiteral("Alpha Municipal (ZZZ)"), QStringLiteral("Beta District (YYY)")};
    // Lines follow the chosen entries, not the court list. "Alpha Municipal (ZZZ)" matches by name
    // both ZZZ and XXX, then Beta's YYY follows. The county list text repeats that order.
    in.selectedCourts = {0, 1};
    out = BuildDiscisNameLines(in);
    EXPECT_EQ(out.lines, (QStringList{bar(QStringLiteral("WADISCIS!SEARCH!SMITH!JOHN!Q!ZZZ!IN!CNCI!")),
                                      bar(QStringLiteral("WADISCIS!SEARCH!SMITH!JOHN!Q!XXX!IN!CNCI!")),
                                      bar(QStringLiteral("WADISCIS!SEARCH!SMITH!JOHN!Q!YYY!IN!CNCI!"))}));
    EXPECT_EQ(out.txtCountyList.value_or(QString()),
              QStringLiteral("Alpha Municipal (ZZZ), Alpha Municipal (XXX), Beta District (YYY)"));
    EXPECT_EQ(out.lblCourtCounty, QStringLiteral("King District/Municipal Courts"));

    in.caseClass = 0;
    // "Statewide - all courts" with nothing selected gives one line per court, three here, each
    // coded CV for class 0.
    in.courtEntries = {QStringLiteral("Statewide - all courts")};
    in.selectedCourts = {};
    out = BuildDiscisNameLines(in);
    EXPECT_EQ(out.lines.size(), 3);
    EXPECT_EQ(out.lines.first(), bar(QStringLiteral("WADISCIS!SEARCH!SMITH!JOHN!Q!ZZZ!CV!CNCI!")));
    EXPECT_EQ(out.lblCourtCounty, QStringLiteral("Statewide - All Courts / 173 Jurisdictions"));
    EXPECT_EQ(out.lblCaseTypeVals.value_or(QString()), QStringLiteral("CIVIL"));

    // An entry that matches no court makes the result not ok, and txtCountyList is set to an empty
    // string. value_or("x") would return "x" if it were left unset.
    in.courtEntries = {QStringLiteral("Nowhere Court (QQQ)")};
    in.selectedCourts = {0};
    out = BuildDiscisNameLines(in);
    EXPECT_FALSE(out.ok) << "no court matched";
    EXPECT_EQ(out.txtCountyList.value_or(QStringLiteral("x")), QString());

    in.caseClass = -1;
    EXPECT_FALSE(BuildDiscisNameLines(in).ok);
}

TEST(RequestLines, DistrictCaseNumberFields)
{
    DiscisCaseInput in;
    in.caseClass = 1;
    // The number is trimmed and uppercased. The county loses its trailing blank, and the court
    // label and code come from the trimmed first selected court.
    in.number = QStringLiteral(" 3yh809020 ");
    in.countyText = QStringLiteral("King ");
    in.currentCourtText = QStringLiteral("Alpha Municipal (ZZZ)");
    in.firstSelectedCourt = QStringLiteral("Alpha Municipal (ZZZ) ");
    const auto out = BuildDiscisCaseFields(in);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.txtCaseNumber, QStringLiteral("3YH809020"));
    EXPECT_EQ(out.caption, QStringLiteral("3YH809020 - Case Details"));
    EXPECT_EQ(out.lblCaseType, QStringLiteral("NON-CIVIL"));
    EXPECT_EQ(out.lblCourtName, QStringLiteral("King Cty. - Alpha Municipal (ZZZ)"));
    EXPECT_EQ(out.txtCourtCode.value_or(QString()), QStringLiteral("ZZZ"));
    EXPECT_EQ(out.txtCaseType, QStringLiteral("IN"));
    // The court named is the chosen one, whichever entry of the list is current.
    for (const QString &current : {QString(), QStringLiteral("Beta District (YYY)")}) {
        in.currentCourtText = current;
        EXPECT_EQ(BuildDiscisCaseFields(in).lblCourtName, QStringLiteral("King Cty. - Alpha Municipal (ZZZ)"));
    }
    in.caseClass = 0;
    // With no court selected, the label falls back to currentCourtText, which the loop above left
    // at "Beta District (YYY)". A civil case gets no court code, and its label "CIVIL  CV" has two
    // blanks.
    in.firstSelectedCourt.clear();
    const auto civil = BuildDiscisCaseFields(in);
    EXPECT_EQ(civil.lblCourtName, QStringLiteral("King Cty. - Beta District (YYY)"));
    EXPECT_EQ(civil.lblCaseType, QStringLiteral("CIVIL  CV"));
    EXPECT_EQ(civil.txtCaseType, QStringLiteral("CV"));
    EXPECT_FALSE(civil.txtCourtCode.has_value());
}

TEST(RequestLines, BankruptcyLines)
{
    BkInput in;
    in.name = {QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("Q")};
    in.currentYear = 2011;
    // Defaults: court 0 gives WAW and all years run from 1980 to currentYear 2011. An empty middle
    // name keeps its empty field.
    EXPECT_EQ(BuildBkLine(in), QStringLiteral("BKRPT~SEARCH~SMITH~JOHN~Q~~WAW~*ALL~1980~2011~"));
    in.name.middle.clear();
    EXPECT_EQ(BuildBkLine(in), QStringLiteral("BKRPT~SEARCH~SMITH~JOHN~~~WAW~*ALL~1980~2011~"));
    in.kind = BkKind::BusinessName;
    in.name = {QStringLiteral("ACME LUMBER"), {}, {}};
    in.court = 1;
    in.yearRange = true;
    in.fromYear = QStringLiteral("2000");
    in.toYear = QStringLiteral("2005");
    // A business search uses SEARCHBUS with a single name field. Court 1 gives WAE, and the year
    // range is used as given.
    EXPECT_EQ(BuildBkLine(in), QStringLiteral("BKRPT~SEARCHBUS~ACME LUMBER~WAE~*ALL~2000~2005~"));
    in.kind = BkKind::TaxId;
    in.name.last = QStringLiteral("91-1234567");
    in.court = 2;
    in.yearRange = false;
    // Tax ID and SSN searches share one layout and differ only in SEARCHTID and SEARCHSSN. Court 2
    // gives OR.
    EXPECT_EQ(BuildBkLine(in), QStringLiteral("BKRPT~SEARCHTID~91-1234567~OR~*ALL~1980~2011~"));
    in.kind = BkKind::Ssn;
    EXPECT_EQ(BuildBkLine(in), QStringLiteral("BKRPT~SEARCHSSN~91-1234567~OR~*ALL~1980~2011~"));
    in.kind = BkKind::CaseNumber;
    in.name.last = QStringLiteral("05-12345");
    in.court = 3;
    // A case-number search uses SUMMARY with only the number and the court (3 gives ID), and no
    // years.
    EXPECT_EQ(BuildBkLine(in), QStringLiteral("BKRPT~SUMMARY~05-12345~ID~"));
    EXPECT_EQ(BkStateCode(0), QStringLiteral("WAWBK"));
    in.court = 7;
    // Court 7 has no court code, so the builder returns an empty line rather than a partial one.
    EXPECT_TRUE(BuildBkLine(in).isEmpty());
}
