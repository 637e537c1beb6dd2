/*
 * Tests the Washington county table, with 39 counties and codes s01 to s39, and the list and combo
 * entries built from it. It also tests loading wactylst.txt and WaSCases.txt into WaCountyList and
 * WaCaseTypeList, SCOMIS case-number layout and check digits, county check codes from
 * waCtyCds.ini, and reading a case type from a case number. Prompts::beginScript and endScript
 * bracket calls that may show a message. Prompts::asked() records what was shown and answerButton
 * queues the reply. Each test works in its own TempProgramFolder, so file reads see only what the
 * test wrote or copied there.
 */
#include "courts/WaSearch.h"

#include "platform/Prompts.h"
#include "support/TempProgramFolder.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// The 39 counties with their server codes, in table order.
const char *const kCounties[39] = {
    "Adams",   "Asotin",       "Benton",    "Chelan",      "Clallam", "Clark",        "Columbia",  "Cowlitz",
    "Douglas", "Ferry",        "Franklin",  "Garfield",    "Grant",   "Grays Harbor", "Island",    "Jefferson",
    "King",    "Kitsap",       "Kittitas",  "Klickitat",   "Lewis",   "Lincoln",      "Mason",     "Okanogan",
    "Pacific", "Pend Oreille", "Pierce",    "San Juan",    "Skagit",  "Skamania",     "Snohomish", "Spokane",
    "Stevens", "Thurston",     "Wahkiakum", "Walla Walla", "Whatcom", "Whitman",      "Yakima"};

// Builds count lines of prefix plus index, each ending in CRLF; for example crlfLines(2, "Type ")
// gives "Type 0\r\nType 1\r\n".
QByteArray crlfLines(int count, const char *prefix)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(prefix) + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

TEST(WaCountyTable, EveryCodeGivesItsCountyAndEveryCountyItsCode)
{
    ASSERT_EQ(WaCountyNames().size(), 39);
    for (int n = 1; n <= 39; ++n) {
        const QString county = QString::fromLatin1(kCounties[n - 1]);
        EXPECT_EQ(WaCountyNames().at(n - 1), county);
        // A code is 's' with a two-digit county number. Uppercase also works, and counties 1 to 9
        // also accept a single digit.
        const QString code = QStringLiteral("s%1").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(GetWaCountyFromCode(code), county) << code.toStdString();
        EXPECT_EQ(GetWaCountyFromCode(code.toUpper()), county);
        EXPECT_EQ(WaCountyNames().indexOf(county) + 1, n);
        if (n <= 9)
            EXPECT_EQ(GetWaCountyFromCode(QStringLiteral("s%1").arg(n)), county);
    }
}

TEST(WaCountyTable, CodesOutsideTheTableGiveNoCounty)
{
    const struct
    {
        const char *code;
        const char *county;
    } cases[] = {{"S17", "King"}, {"s7", "Columbia"}, {"s07", "Columbia"}, {"s31", "Snohomish"},
                 {"s40", ""},     {"s0", ""},         {"s010", ""},        {" s01", ""},
                 {"s01 ", ""},    {"", ""},           {"17", ""},          {"s10", "Ferry"}};
    for (const auto &c : cases)
        EXPECT_EQ(GetWaCountyFromCode(QString::fromLatin1(c.code)), QString::fromLatin1(c.county)) << c.code;
}

TEST(WaCountyTable, ListAndComboEntries)
{
    EXPECT_EQ(JurisdictionListEntries(),
              QStringList({"Washington State Superior Court", "Washington State District/Municipal Courts",
                           "Oregon State Circuit/District Courts", "Idaho State District Courts",
                           "U.S. Courts - Federal Bankruptcy Courts"}));
    // The statewide list holds only "(Statewide)"; otherwise it is the 39 county names.
    EXPECT_EQ(WaCountyListEntries(true), QStringList{"(Statewide)"});
    EXPECT_EQ(WaCountyListEntries(false), WaCountyNames());
    const QStringList combo = WaCountyComboEntries();
    // One placeholder entry before the 39 counties gives 40.
    ASSERT_EQ(combo.size(), 40);
    EXPECT_EQ(combo.first(), "---- NO SELECTION ----");
    EXPECT_EQ(combo.last(), "Yakima");
}

TEST(WaCountyTable, DiscisCountyComboByScopeAndSearchType)
{
    const QString all = AllCountiesStatewideEntry;
    const QString addr = AddressDefsOnlyEntry;
    const struct
    {
        int scope;
        int type;
        QStringList head;
    } cases[] = {{6, 0, {all, addr}}, {6, 1, {all, addr}}, {6, 2, {all}}, {6, -1, {}}, {5, 0, {all}},
                 {5, 1, {all}},       {5, 2, {all}},       {5, -1, {}},   {1, 0, {}},  {3, 2, {}}};
    for (const auto &c : cases) {
        const QStringList entries = DiscisCountyComboEntries(c.scope, c.type);
        EXPECT_EQ(entries.size(), 39 + c.head.size()) << c.scope << "/" << c.type;
        EXPECT_EQ(entries.mid(0, c.head.size()), c.head);
        EXPECT_EQ(entries.mid(c.head.size()), WaCountyNames());
    }
}

TEST(WaListFiles, ShippedFilesHoldTheCountiesAndCaseTypes)
{
    TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("wactylst.txt"));
    folder.copyShipped(QStringLiteral("WaSCases.txt"));
    EXPECT_EQ(LoadWaCountiesFromFile(), 39);
    EXPECT_EQ(WaCountyList, WaCountyNames());
    EXPECT_EQ(LoadWaCaseTypesFromFile(), 6);
    EXPECT_EQ(WaCaseTypeList,
              QStringList({"Civil", "Criminal", "Domestic", "Judgment", "Juvenile Offender", "Probate"}));
    // Loading WA must show no message. "wa." is accepted as WA, and OR has no county list, so it
    // gives no value.
    Prompts::beginScript();
    EXPECT_EQ(LoadStateCounties(QStringLiteral("WA")), 39);
    EXPECT_EQ(LoadStateCounties(QStringLiteral("wa.")), 39);
    EXPECT_FALSE(LoadStateCounties(QStringLiteral("OR")).has_value());
    EXPECT_TRUE(Prompts::asked().isEmpty());
    Prompts::endScript();
}

TEST(WaListFiles, ListsHoldExactlyTheLinesOfTheLastFileRead)
{
    TempProgramFolder folder;
    // Longer than the 40 and 65 lines the lists once had room for.
    folder.write(QStringLiteral("wactylst.txt"), crlfLines(45, "County "));
    folder.write(QStringLiteral("WaSCases.txt"), crlfLines(70, "Type "));
    EXPECT_EQ(LoadWaCountiesFromFile(), 45);
    EXPECT_EQ(WaCountyList.last(), "County 44");
    EXPECT_EQ(LoadWaCaseTypesFromFile(), 70);
    // A shorter file afterwards leaves nothing of the longer one.
    folder.write(QStringLiteral("wactylst.txt"), "  King \r\nPierce\r\n");
    EXPECT_EQ(LoadWaCountiesFromFile(), 2);
    EXPECT_EQ(WaCountyList, QStringList({"  King ", "Pierce"})); // as read, not trimmed
    // A last line without its line end still counts; an empty line inside stays a line.
    folder.write(QStringLiteral("WaSCases.txt"), "Civil\r\n\r\nProbate");
    EXPECT_EQ(LoadWaCaseTypesFromFile(), 3);
    EXPECT_EQ(WaCaseTypeList, QStringList({"Civil", "", "Probate"}));
}

TEST(WaListFiles, LinesThatWouldBreakARequestAreLeftOutAndLogged)
{
    TempProgramFolder folder;
    // Lines holding '|', a broken-bar byte or '~' are dropped, and each drop writes one log line,
    // so 2 lines are kept and 3 are logged.
    folder.write(QStringLiteral("WaSCases.txt"), "Civil\r\nCiv|il\r\nDom\xA6stic\r\nProbate~\r\nJudgment\r\n");
    EXPECT_EQ(LoadWaCaseTypesFromFile(), 2);
    EXPECT_EQ(WaCaseTypeList, QStringList({"Civil", "Judgment"}));
    EXPECT_EQ(folder.logLines().size(), 3);
}

TEST(WaListFiles, MissingCountyFileGivesTheErrorMessageNotACrash)
{
    TempProgramFolder folder;
    // Starting from a stale list shows that a failed load empties it rather than keeping old
    // entries.
    WaCountyList = QStringList{"stale"};
    Prompts::beginScript();
    // Queues Ok for the one expected message box. unexpected() then confirms that no other prompt
    // appeared.
    Prompts::answerButton(Prompts::Ok);
    EXPECT_FALSE(LoadStateCounties(QStringLiteral("wa")).has_value());
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().first().title, "Vellamor");
    EXPECT_EQ(Prompts::asked().first().text, "Error Loading WA Counties From File.");
    EXPECT_EQ(Prompts::asked().first().style, Prompts::OkOnly);
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
    Prompts::endScript();
    EXPECT_TRUE(WaCountyList.isEmpty());
    // A missing case-type file likewise gives 0 and an empty list.
    EXPECT_EQ(LoadWaCaseTypesFromFile(), 0);
    EXPECT_TRUE(WaCaseTypeList.isEmpty());

    // An empty file is the same failure.
    folder.write(QStringLiteral("wactylst.txt"), "");
    // The empty file takes the same path as a missing one: one message and no value.
    Prompts::beginScript();
    Prompts::answerButton(Prompts::Ok);
    EXPECT_FALSE(LoadStateCounties(QStringLiteral("WA")).has_value());
    EXPECT_EQ(Prompts::asked().size(), 1);
    Prompts::endScript();
}

TEST(ScomisCaseNumber, Layout)
{
    const struct
    {
        const char *in;
        bool ok;
        // Dashes are removed, and exactly nine digits are laid out as 2-1-5-1. Any other length or
        // character returns false and leaves the text as it was.
        const char *out;
    } cases[] = {{"09-2-01234-1", true, "09-2-01234-1"},
                 {"092012341", true, "09-2-01234-1"},
                 {"0-9-2-0-1-2-3-4-1", true, "09-2-01234-1"},
                 {"092020299", true, "09-2-02029-9"},
                 {"09-2-0202", false, "09-2-0202"},
                 {"09201234", false, "09201234"},
                 {"0920123411", false, "0920123411"},
                 {"09 2012341", false, "09 2012341"},
                 {"+92012341", false, "+92012341"},
                 {"0920123.1", false, "0920123.1"},
                 {"CV08060677", false, "CV08060677"},
                 {" 092012341", false, " 092012341"},
                 {"", false, ""}};
    for (const auto &c : cases) {
        QString n = QString::fromLatin1(c.in);
        EXPECT_EQ(FormatScomisCaseNumber(n), c.ok) << c.in;
        EXPECT_EQ(n, QString::fromLatin1(c.out)) << c.in;
        // The text form returns the same string that the in-place form leaves in its argument.
        EXPECT_EQ(FormatScomisCaseNumberText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }
}

TEST(ScomisCaseNumber, CheckDigit)
{
    const struct
    {
        const char *county;
        const char *number;
        // A check digit already on the number is ignored: "09-2-02029-9" gives 4, the same as
        // without it. An empty or non-numeric county, or a number that is not a case number, gives
        // an empty string.
        const char *digit;
    } cases[] = {{"17", "09-2-02029", "4"},  {"17", "09-2-02029-9", "4"}, {"31", "09-2-01234", "1"},
                 {"31", "09-2-00013", "0"},  {"01", "00-1-00000", "4"},   {"39", "99-9-99999", "6"},
                 {"17", "not a number", ""}, {"", "09-2-02029", ""},      {"1x", "09-2-02029", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(ComputeScomisCheckDigit(QString::fromLatin1(c.county), QString::fromLatin1(c.number)),
                  QString::fromLatin1(c.digit))
            << c.county << " " << c.number;
}

TEST(ScomisCaseNumber, ShippedCountyCodesAreTheCountyNumbers)
{
    TempProgramFolder folder;
    // With no waCtyCds.ini every county gives "0".
    EXPECT_EQ(GetWaCountyCheckCode(QStringLiteral("King")), "0"); // no file: no check
    folder.copyShipped(QStringLiteral("waCtyCds.ini"));
    for (int n = 1; n <= 39; ++n)
        EXPECT_EQ(GetWaCountyCheckCode(QString::fromLatin1(kCounties[n - 1])),
                  QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(GetWaCountyCheckCode(QStringLiteral("King")), "17");
    EXPECT_EQ(GetWaCountyCheckCode(QStringLiteral("Snohomish")), "31");
    EXPECT_EQ(GetWaCountyCheckCode(QStringLiteral("Multnomah")), "0");
    // King's code 17 feeds the check digit, giving 4 as in the CheckDigit cases.
    EXPECT_EQ(ComputeScomisCheckDigit(GetWaCountyCheckCode(QStringLiteral("King")), QStringLiteral("09-2-02029")), "4");
}

TEST(ScomisCaseNumber, CaseTypeFromCaseNumber)
{
    const struct
    {
        const char *number;
        const char *state;
        const char *type;
        const char *rewritten;
    } cases[] = {{"09-5-00001-2", "WA", "Sealed", "095000012"},
                 {" 09-1-00001-2 ", "wa", "Criminal", "091000012"},
                 {"092000012", "WASUP", "Civil", "092000012"},
                 {"09-3-1", "WA", "Domestic", "0931"},
                 {"09-4-1", "WA", "Probate", "0941"},
                 {"09-6-1", "WA", "Sealed", "0961"},
                 {"09-7-1", "WA", "Sealed", "0971"},
                 {"09-8-1", "WA", "Juvenile Offender", "0981"},
                 {"09-9-1", "WA", "Judgment", "0991"},
                 {"09-0-1", "WA", "", "0901"},
                 {"ab", "WA", "", "AB"},
                 {"cv-2009-123", "id", "Civil", "CV-2009-123"},
                 {"CR-1998-0002546-IN", "ID", "Criminal", "CR-1998-0002546-IN"},
                 {"jv-01", "ID", "Juvenile", "JV-01"},
                 {"JV-CV-01", "ID", "Civil", "JV-CV-01"},
                 {"CV-2009-123", "OR", "", "CV-2009-123"},
                 {"09-2-1", "", "", "09-2-1"}};
    for (const auto &c : cases) {
        QString n = QString::fromLatin1(c.number);
        EXPECT_EQ(GetCaseTypeFromCaseNumber(n, QString::fromLatin1(c.state)), QString::fromLatin1(c.type)) << c.number;
        EXPECT_EQ(n, QString::fromLatin1(c.rewritten)) << c.number;
    }
}
