/*
 * Tests SearchCriteriaBuilder, which turns a stored request line, split on '¦' or '~', into the
 * shown name, the case-type text and the window caption. Kind, state, court text and an Oregon
 * county lookup also feed into it. Bankruptcy input takes its name from shownNameVal and can mask
 * it.
 */
#include "results/SearchCriteria.h"

#include <gtest/gtest.h>

namespace {

// Maps the two Oregon codes these tests use to county names and returns an empty string for any
// other code.
QString orName(const QString &code)
{
    if (code == QLatin1String("LAN"))
        return QStringLiteral("Lane");
    if (code == QLatin1String("MUL"))
        return QStringLiteral("Multnomah");
    return {};
}

// Fills the builder's input from the line, kind, state and optional court text, always passing
// orName as the Oregon county lookup.
SearchCriteria build(const QString &line, ResultKind kind, const QString &state, const QString &countyList = {})
{
    SearchCriteriaInput in;
    in.requestLine = line;
    in.kind = kind;
    in.state = state;
    in.countyList = countyList;
    in.orCountyName = orName;
    return SearchCriteriaBuilder::build(in);
}

TEST(SearchCriteriaTest, WashingtonLiveLine)
{
    // After the prefix and SEARCH come the last, first and middle names, an empty field, the
    // county list and the case types. Name parts join with ", ", and trailing list commas are
    // dropped.
    const auto c = build(QStringLiteral("WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦King,¦Criminal,Civil,¦¦¦"), ResultKind::Live,
                         QStringLiteral("WA"));
    EXPECT_EQ(c.nameVal, QStringLiteral("SMITH, JOHN, Q"));
    EXPECT_EQ(c.caseTypes, QStringLiteral("Criminal, Civil"));
    EXPECT_EQ(c.caption, QStringLiteral("SMITH, JOHN, Q in King County, Washington Superior Courts"));
    EXPECT_FALSE(c.indexResults);
}

TEST(SearchCriteriaTest, LastNameAlone)
{
    const auto c =
        build(QStringLiteral("WASUP¦SEARCH¦ACME INC¦¦¦¦King,¦Civil,¦¦¦"), ResultKind::Live, QStringLiteral("WA"));
    EXPECT_EQ(c.nameVal, QStringLiteral("ACME INC"));
}

TEST(SearchCriteriaTest, WeeklyIndexWithManyCounties)
{
    const QString counties = QStringLiteral("King,Pierce,Snohomish,Spokane,Thurston,");
    // The county field is 39 characters, over 35. The caption keeps its first 35 and adds ".."
    // before " County, Washington Superior Courts".
    const auto c =
        build(QStringLiteral("INDEX~SEARCH~DOE~JANE~~~") + counties + QStringLiteral("~Civil,~1970~2026~LL=1~UL=500~"),
              ResultKind::Index, QStringLiteral("WA"));
    EXPECT_TRUE(c.indexResults);
    EXPECT_EQ(c.caption, QStringLiteral("DOE, JANE in ") + counties.left(35) +
                             QStringLiteral(".. County, Washington Superior Courts"));
}

TEST(SearchCriteriaTest, OregonCodesAndCounties)
{
    const auto c =
        build(QStringLiteral("OREGON¦SEARCH¦DOE¦¦¦¦LAN C¦OF,CV,JU,¦¦¦"), ResultKind::Live, QStringLiteral("OR"));
    EXPECT_EQ(c.caseTypes, QStringLiteral("Offense, Civil, Juvenile Offender"));
    EXPECT_EQ(c.caption, QStringLiteral("DOE in Lane County, Oregon Circuit/District Courts"));
    const auto all = build(QStringLiteral("OREGON¦SEARCH¦DOE¦¦¦¦*ALL¦CV,¦¦¦"), ResultKind::Live, QStringLiteral("OR"));
    EXPECT_EQ(all.caption, QStringLiteral("DOE in  County, Oregon Circuit/District Courts"));
}

TEST(SearchCriteriaTest, IdahoUsesTheCourtText)
{
    // For Idaho the caption takes the given court text rather than the line's counties. As the
    // second case shows, the text is cut to 35 characters with nothing added.
    const auto one = build(QStringLiteral("IDSUP¦SEARCH¦DOE¦¦¦¦Ada,¦CV,¦¦¦"), ResultKind::Live, QStringLiteral("ID"),
                           QStringLiteral("Ada County, Idaho District Courts"));
    EXPECT_EQ(one.caption, QStringLiteral("DOE in Ada County, Idaho District Courts"));
    const QString many = QStringLiteral("Ada, Bannock, Bingham, Bonneville County, Idaho District Courts");
    const auto two =
        build(QStringLiteral("IDSUP¦SEARCH¦DOE¦¦¦¦Ada,Bannock,¦CV,¦¦¦"), ResultKind::Live, QStringLiteral("ID"), many);
    EXPECT_EQ(two.caption, QStringLiteral("DOE in ") + many.left(35));
}

TEST(SearchCriteriaTest, BankruptcyCaptionMasksNumbers)
{
    SearchCriteriaInput in;
    in.kind = ResultKind::Bankruptcy;
    in.state = QStringLiteral("WAWBK");
    in.countyList = QStringLiteral("Washington Western Bankruptcy");
    in.shownNameVal = QStringLiteral("DOE, JANE");
    EXPECT_EQ(SearchCriteriaBuilder::build(in).caption, QStringLiteral("DOE, JANE in Washington Western Bankruptcy"));
    in.shownNameVal = QStringLiteral("123-45-6789");
    // maskName masks the shown number in the caption, keeping its last four digits.
    in.maskName = true;
    EXPECT_EQ(SearchCriteriaBuilder::build(in).caption, QStringLiteral("***-**-6789 in Washington Western Bankruptcy"));
}

TEST(SearchCriteriaTest, ShortLinesStopWhereTheyEnd)
{
    // An empty case-type field leaves caseTypes unset, and the caption unset with it. A line
    // ending after SEARCH yields no name at all.
    const auto c = build(QStringLiteral("WASUP¦SEARCH¦DOE¦¦¦¦King,¦¦¦¦"), ResultKind::Live, QStringLiteral("WA"));
    EXPECT_EQ(c.nameVal, QStringLiteral("DOE"));
    EXPECT_FALSE(c.caseTypes);
    EXPECT_FALSE(c.caption);
    EXPECT_FALSE(build(QStringLiteral("WASUP¦SEARCH"), ResultKind::Live, QStringLiteral("WA")).nameVal);
}

} // namespace
