// Start Search, the request lines that land in each window for every court system, search kind
// and scope, and the window fields written around them.

#include "search/StartSearchFixture.h"

using namespace SearchFormTesting;

namespace {

// A parameterized test checks that Start Search builds the right request lines and windows for
// each court system. Each LinesCase names a form row and a setup function that fills the search
// form. It also lists the expected request lines for each window, the court text of the first
// window and the index flag. The test calls ready(row), then setup, then start(). It then checks
// each returned window's queued lines, its visibility and its master key against the FIFO entry in
// the same position. The three helpers below read the window's fields by trying a cast to each
// window type they know.
void smithJohnQ(frmSearchWA &f)
{
    f.txtSearchName[0]->setText(QStringLiteral("  smith "));
    f.txtSearchName[1]->setText(QStringLiteral("john"));
    f.txtSearchName[2]->setText(QStringLiteral(" q"));
}

// This picks the second option of optSearchYears before it sets the two combo texts. Cases that
// never call it, such as WashingtonBusinessAllYears, expect empty year fields at the end of the
// line ("¦¦¦").
void yearRange(frmSearchWA &f, const QString &from, const QString &to)
{
    Controls::setOption(f.optSearchYears[1]);
    f.cboxSearchStartYear->setCurrentText(from);
    f.cboxSearchEndYear->setCurrentText(to);
}

// Any other widget type gives an empty list, so an unexpected window fails the line comparison
// instead of crashing. A case details window keeps its queue in lboxTabReqQueue rather than
// lboxQueue.
QStringList linesOf(QWidget *w)
{
    if (auto *results = qobject_cast<frmNameSearchResults *>(w))
        return results->lboxQueue;
    if (auto *district = qobject_cast<DistrictResultsWindow *>(w))
        return district->lboxQueue;
    if (auto *details = qobject_cast<frmCaseDetails *>(w))
        return details->lboxTabReqQueue;
    return {};
}

// The district branch casts to DistrictWindow, not to DistrictResultsWindow as linesOf does. An
// unmatched window gives an empty key, which cannot equal its FIFO entry.
QString keyOf(QWidget *w)
{
    if (auto *results = qobject_cast<frmNameSearchResults *>(w))
        return results->txtMasterKey;
    if (auto *district = qobject_cast<DistrictWindow *>(w))
        return district->txtMasterKey;
    if (auto *details = qobject_cast<frmCaseDetails *>(w))
        return details->txtMasterKey;
    return {};
}

// This returns an empty string for a case details window. The test therefore skips the court text
// check when a case expects an empty courtText, as BankruptcyCaseNumberIdaho does.
QString courtTextOf(QWidget *w)
{
    if (auto *results = qobject_cast<frmNameSearchResults *>(w))
        return results->txtCountyList->text();
    if (auto *district = qobject_cast<DistrictResultsWindow *>(w))
        return district->txtCountyList->text();
    return {};
}

struct LinesCase
{
    const char *name;
    // This is the form row passed to ready(). The test also skips its final name check for row 4.
    int row;
    // Each case supplies a captureless lambda, which converts to this plain function pointer.
    void (*setup)(frmSearchWA &);
    // The outer list holds one entry per expected window, so its size must equal the number of
    // windows start() returns. A "%1" in a line is replaced with thisYear() before the comparison.
    QList<QStringList> lines; // per window, in the order the keys were queued
    QString courtText;        // of the first window ("" for case windows)
    int indexSearch;          // chkIndexSearch of a name results window, -1 otherwise
};

// This lets googletest print a failing parameter by its case name instead of as raw bytes.
std::ostream &operator<<(std::ostream &os, const LinesCase &c)
{
    return os << c.name;
}

// The table is a function-local static, built once on the first call. It is returned by reference,
// so ValuesIn reads a container that stays alive for the whole run.
const QList<LinesCase> &linesCases()
{
    static const QList<LinesCase> cases = {
        {"WashingtonLiveTwoCounties",
         0,
         [](frmSearchWA &f) {
             // Names typed as "  smith ", "john" and " q" appear trimmed and upper-cased in the
             // expected line as "SMITH¦JOHN¦Q". Each checked county gets its own line, each with a
             // trailing comma.
             smithJohnQ(f);
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King"), QStringLiteral("Pierce")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
             yearRange(f, QStringLiteral("1995"), QStringLiteral("2005"));
         },
         {{QStringLiteral("WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦King,¦Civil,¦1995¦2005¦"),
           QStringLiteral("WASUP¦SEARCH¦SMITH¦JOHN¦Q¦¦Pierce,¦Civil,¦1995¦2005¦")}},
         QStringLiteral("King, Pierce County - Washington Superior Courts"),
         0},
        {"WashingtonBusinessAllYears",
         0,
         [](frmSearchWA &f) {
             Controls::setOption(f.optSearchType[1]);
             f.txtSearchName[0]->setText(QStringLiteral("acme lumber"));
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
         },
         {{QStringLiteral("WASUP¦SEARCH¦ACME LUMBER¦¦¦¦King,¦Civil,¦¦¦")}},
         QStringLiteral("King County - Washington Superior Courts"),
         0},
        {"WashingtonWeeklyIndex",
         0,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setCheck(f.chkUseIndex, 1);
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King"), QStringLiteral("Pierce")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
             // MaxIndexResults is a global that this case sets. The expected line carries it as
             // UL=250, and both counties share a single index line.
             MaxIndexResults = 250;
         },
         {{QStringLiteral("INDEX~SEARCH~SMITH~JOHN~Q~~King,Pierce,~Civil,~1970~%1~LL=1~UL=250~")}},
         QStringLiteral("King, Pierce County - Washington Superior Courts"),
         1},
        {"OregonCircuit",
         2,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Multnomah")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil"), QStringLiteral("Probate")});
             yearRange(f, QStringLiteral("1995"), QStringLiteral("2005"));
         },
         {{QStringLiteral("OREGON¦SEARCH¦SMITH¦JOHN¦Q¦¦MCR C¦CV,PB,¦1995¦2005¦")}},
         QStringLiteral("Multnomah County - Oregon Circuit Courts"),
         0},
        {"OregonCircuitJuvenileDroppedWhereNotHeld",
         2,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Lane"), QStringLiteral("Morrow")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil"), QStringLiteral("Juvenile Offender")});
             // The answer is queued during setup, before start() is called. Lane's line keeps JU
             // but Morrow's line drops it.
             Prompts::answerButton(Prompts::Yes); // the juvenile-support warning
         },
         {{QStringLiteral("OREGON¦SEARCH¦SMITH¦JOHN¦Q¦¦LAN C¦CV,JU,¦¦¦"),
           QStringLiteral("OREGON¦SEARCH¦SMITH¦JOHN¦Q¦¦MOR C¦CV,¦¦¦")}},
         QStringLiteral("Lane, Morrow County - Oregon Circuit Courts"),
         0},
        {"OregonDistrictDropsCountiesWithoutOne",
         2,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optOrCDcourts[1]);
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Baker"), QStringLiteral("Lane")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
             // Only Lane yields a line here, yet the court text still names both Baker and Lane.
             Prompts::answerButton(Prompts::Yes); // the District Court warning
         },
         {{QStringLiteral("OREGON¦SEARCH¦SMITH¦JOHN¦Q¦¦LAN D¦CV,¦¦¦")}},
         QStringLiteral("Baker, Lane County - Oregon District Courts"),
         0},
        {"OregonStatewideJudgmentsOnly",
         2,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optSearchWhere[2]);
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Offense")});
             // A statewide search sends "*ALL" in place of a county. With the judgments option
             // set, JG follows the checked OF in the type field.
             Controls::setCheck(f.optORjgmtsONLY, 1);
         },
         {{QStringLiteral("OREGON¦SEARCH¦SMITH¦JOHN¦Q¦¦*ALL¦OF,JG,¦¦¦")}},
         QStringLiteral("Statewide (All Counties) - Oregon Circuit Courts"),
         0},
        {"IdahoTwoCounties",
         3,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Ada"), QStringLiteral("Canyon")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil"), QStringLiteral("Criminal")});
             yearRange(f, QStringLiteral("1995"), QStringLiteral("2005"));
         },
         {{QStringLiteral("IDSUP¦SEARCH¦SMITH¦JOHN¦Q¦¦Ada,¦CV,CR,¦1995¦2005¦"),
           QStringLiteral("IDSUP¦SEARCH¦SMITH¦JOHN¦Q¦¦Canyon,¦CV,CR,¦1995¦2005¦")}},
         QStringLiteral("Ada, Canyon Counties - Idaho District Courts"),
         0},
        {"IdahoBusinessTwoCountiesStaysSingular",
         3,
         [](frmSearchWA &f) {
             // The two counties still produce two lines. Unlike IdahoTwoCounties, the court text
             // reads "County", not "Counties".
             Controls::setOption(f.optSearchType[1]);
             f.txtSearchName[0]->setText(QStringLiteral("ACME LUMBER"));
             checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Ada"), QStringLiteral("Canyon")});
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
         },
         {{QStringLiteral("IDSUP¦SEARCH¦ACME LUMBER¦¦¦¦Ada,¦CV,¦¦¦"),
           QStringLiteral("IDSUP¦SEARCH¦ACME LUMBER¦¦¦¦Canyon,¦CV,¦¦¦")}},
         QStringLiteral("Ada, Canyon County - Idaho District Courts"),
         0},
        {"IdahoStatewide",
         3,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optSearchWhere[2]);
             checkOnly(f.lboxCaseTypes, {QStringLiteral("Juvenile")});
         },
         {{QStringLiteral("IDSUP¦SEARCH¦SMITH¦JOHN¦Q¦¦*ALL¦JU,¦¦¦")}},
         QStringLiteral("Statewide (All Counties) - Idaho District Courts"),
         0},
        {"DistrictCivilTwoCourts",
         1,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optDiscisSearch[0]);
             f.cboxCountyList->setCurrentText(QStringLiteral("King"));
             checkOnly(f.lboxDiscisCourtNames, {QStringLiteral("King County District Court (D17)"),
                                                QStringLiteral("Auburn Municipal Court (Municipal) (M18)")});
         },
         // The court list shows the courts sorted; the lines follow its order.
         {{QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦M18¦CV¦CNCI¦"),
           QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦D17¦CV¦CNCI¦")}},
         QStringLiteral("Auburn Municipal Court (Municipal) (M18), King County District Court (D17)"),
         -1},
        {"DistrictNonCivilOneCourt",
         1,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optDiscisSearch[1]);
             f.cboxCountyList->setCurrentText(QStringLiteral("King"));
             checkOnly(f.lboxDiscisCourtNames, {QStringLiteral("Seattle Municipal Court (Municipal) (M17)")});
         },
         {{QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦M17¦IN¦CNCI¦")}},
         QStringLiteral("Seattle Municipal Court (Municipal) (M17)"),
         -1},
        {"DistrictNonCivilStatewide",
         1,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optDiscisSearch[1]);
             // Index 0 and index 1 of cboxCountyList both give "*SW" and the same court text. They
             // differ only in the last field, SNCI against DND, as the next case shows.
             Controls::setListIndex(f.cboxCountyList, 0);
         },
         {{QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦*SW¦IN¦SNCI¦")}},
         QStringLiteral("District/Municipal Courts (Statewide)"),
         -1},
        {"DistrictNonCivilDefendantsWithAddresses",
         1,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optDiscisSearch[1]);
             Controls::setListIndex(f.cboxCountyList, 1);
         },
         {{QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦*SW¦IN¦DND¦")}},
         QStringLiteral("District/Municipal Courts (Statewide)"),
         -1},
        {"DistrictCivilStatewideEveryCourt",
         1,
         [](frmSearchWA &f) {
             smithJohnQ(f);
             Controls::setOption(f.optDiscisSearch[0]);
             // A statewide civil district search queues one line per court, all in a single
             // window. The court text lists the same five courts in the same order.
             Controls::setListIndex(f.cboxCountyList, 0);
         },
         {{QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦D01¦CV¦CNCI¦"),
           QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦M01¦CV¦CNCI¦"),
           QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦D17¦CV¦CNCI¦"),
           QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦M17¦CV¦CNCI¦"),
           QStringLiteral("WADISCIS¦SEARCH¦SMITH¦JOHN¦Q¦M18¦CV¦CNCI¦")}},
         QStringLiteral(
             "Adams County District Court (D01), Othello Municipal Court (Municipal) (M01), King County District "
             "Court (D17), Seattle Municipal Court (Municipal) (M17), Auburn Municipal Court (Municipal) (M18)"),
         -1},
        {"BankruptcyPersonWesternAndOregon",
         4,
         [](frmSearchWA &f) {
             f.txtSearchName[0]->setText(QStringLiteral("SMITH"));
             f.txtSearchName[1]->setText(QStringLiteral("JOHN"));
             // Checking two bankruptcy courts opens two windows, each with one line. Only the
             // first window's court text is checked.
             f.chkBKcourt[0]->setChecked(true);
             f.chkBKcourt[2]->setChecked(true);
         },
         {{QStringLiteral("BKRPT~SEARCH~SMITH~JOHN~~~WAW~*ALL~1980~%1~")},
          {QStringLiteral("BKRPT~SEARCH~SMITH~JOHN~~~OR~*ALL~1980~%1~")}},
         QStringLiteral("Washington Western Bankruptcy"),
         0},
        {"BankruptcyBusinessEasternWithYears",
         4,
         [](frmSearchWA &f) {
             Controls::setOption(f.optSearchType[1]);
             f.txtSearchName[0]->setText(QStringLiteral("ACME LUMBER"));
             f.chkBKcourt[1]->setChecked(true);
             // The bankruptcy year controls are separate from those yearRange sets. Here they give
             // "2000~2005" where the default gives "1980~%1".
             Controls::setOption(f.optSearchYears1[1]);
             f.cboxSearchStartYear1->setCurrentText(QStringLiteral("2000"));
             f.cboxSearchEndYear1->setCurrentText(QStringLiteral("2005"));
         },
         {{QStringLiteral("BKRPT~SEARCHBUS~ACME LUMBER~WAE~*ALL~2000~2005~")}},
         QStringLiteral("Washington Eastern Bankruptcy"),
         0},
        {"BankruptcyCaseNumberIdaho",
         4,
         [](frmSearchWA &f) {
             Controls::setOption(f.optSearchType[2]);
             // The case number "0512345" appears as "05-12345" in the SUMMARY line. The window is
             // a case details window, so courtText is empty and indexSearch is -1.
             f.txtSearchName[0]->setText(QStringLiteral("0512345"));
             f.chkBKcourt[3]->setChecked(true);
         },
         {{QStringLiteral("BKRPT~SUMMARY~05-12345~ID~")}},
         QString(),
         -1},
    };
    return cases;
}

// This adds no members; it only gives the StartSearchTest fixture a LinesCase parameter.
class StartSearchLinesTest : public StartSearchTest, public ::testing::WithParamInterface<LinesCase>
{
};

TEST_P(StartSearchLinesTest, LinesLandInOneWindowPerSearchWithItsKeyQueued)
{
    const LinesCase &c = GetParam();
    frmSearchWA &f = ready(c.row);
    c.setup(f);
    // The setup must run before this call, because start() acts on the form as setup left it.
    const QList<QWidget *> windows = start();

    // askedText() is streamed with the failure so that a wrong window count shows the text that
    // was asked.
    ASSERT_EQ(windows.size(), c.lines.size()) << askedText();
    // One master key must be queued for each window that opens.
    ASSERT_EQ(QueueForm().FIFO.count(), windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        QStringList expected;
        for (const QString &line : c.lines.at(i))
            expected << (line.contains(QLatin1String("%1")) ? line.arg(thisYear()) : line);
        // Both sides are joined with newlines and converted to std::string, so a mismatch prints
        // every line of both lists.
        EXPECT_EQ(linesOf(windows.at(i)).join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString())
            << "window " << i;
        EXPECT_TRUE(windows.at(i)->isVisible());
        // Order matters: window i must carry FIFO entry i, the order in which the keys were
        // queued.
        EXPECT_EQ(keyOf(windows.at(i)), QueueForm().FIFO.at(i)) << "window " << i;
    }
    if (!c.courtText.isEmpty())
        EXPECT_EQ(courtTextOf(windows.first()).toStdString(), c.courtText.toStdString());
    // When indexSearch is -1 the check is skipped. Otherwise the first window must be a name
    // results window, and ASSERT_NE stops the test before a null dereference.
    if (c.indexSearch >= 0) {
        auto *results = qobject_cast<frmNameSearchResults *>(windows.first());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->chkIndexSearch, c.indexSearch);
    }
    // A search that runs as the case expects must not leave the global stop flag raised.
    EXPECT_FALSE(StopAllSearches);
    // The entry stands normalised in its boxes.
    if (c.row != 4 && f.txtSearchName[1]->isEnabled())
        EXPECT_EQ(f.txtSearchName[0]->text(), QStringLiteral("SMITH"));
}

// The generator turns each case name into its test name. googletest accepts only letters, digits
// and underscores, and the names must be unique, which every name in the table is.
INSTANTIATE_TEST_SUITE_P(EveryCourtSystem, StartSearchLinesTest, ::testing::ValuesIn(linesCases()),
                         [](const ::testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

} // namespace
