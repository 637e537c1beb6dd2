/*
 * Tests the Oregon and Idaho county data and the Oregon request helpers. Oregon has a built-in
 * table of 37 names and codes, checked both ways against kOregon, plus a county list read from
 * OrCtyLst.txt. Idaho has a list read from IdCtyLst.txt. The request tests build OREGON search
 * lines with orLine. They check IsValidOrRequest against the court field and the case types. They
 * also check FixOrRequest, which strips what the chosen county lacks and logs a request it cannot
 * fix. TempProgramFolder gives each test its own program folder, so each list load first meets a
 * missing file.
 */
#include "courts/modIdaho.h"
#include "courts/modOregon.h"

#include "platform/Codepage.h"
#include "support/TempProgramFolder.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// The expected table, in the order OrCountyNames must give. Each code is spelled out because
// several do not follow the name: Lincoln is LNN, Linn is LIN and Multnomah is MCR.
const struct
{
    const char *name;
    const char *code;
} kOregon[37] = {{"Baker", "BAK"},     {"Benton", "BEN"},     {"City of Hermiston", "HER"},
                 {"Clackamas", "CLA"}, {"Clatsop", "CLT"},    {"Columbia", "COL"},
                 {"Coos", "COO"},      {"Crook", "CRO"},      {"Curry", "CUR"},
                 {"Deschutes", "DES"}, {"Douglas", "DOU"},    {"Gilliam", "GIL"},
                 {"Grant", "GRA"},     {"Harney", "HAR"},     {"Hood", "HOO"},
                 {"Jackson", "JAC"},   {"Jefferson", "JEF"},  {"Josephine", "JOS"},
                 {"Klamath", "KLA"},   {"Lake", "LAK"},       {"Lane", "LAN"},
                 {"Lincoln", "LNN"},   {"Linn", "LIN"},       {"Malheur", "MAL"},
                 {"Marion", "MAR"},    {"Morrow", "MOR"},     {"Multnomah", "MCR"},
                 {"Polk", "PLK"},      {"Sherman", "SHE"},    {"Tillamook", "TIL"},
                 {"Umatilla", "UMA"},  {"Union", "UNI"},      {"Wallowa", "WAL"},
                 {"Wasco", "WAS"},     {"Washington", "WSH"}, {"Wheeler", "WHE"},
                 {"Yamhill", "YAM"}};

// An OREGON search line: command, operation, last, first, middle, empty, court, case types,
// years; eleven fields after the split at "¦".
QString orLine(const QString &court, const QString &types, const QString &first = QStringLiteral("ANN"))
{
    // The closing separator after "2026" gives the eleventh, empty field, and the middle name and
    // the field after it stay empty between separators.
    const QString s = Codepage::FieldSeparator;
    return QStringLiteral("OREGON") + s + "SEARCH" + s + "SMITH" + s + first + s + "" + s + "" + s + court + s + types +
           s + "1970" + s + "2026" + s;
}

} // namespace

TEST(OregonTable, EveryNameGivesItsCodeAndEveryCodeItsName)
{
    ASSERT_EQ(OrCountyNames().size(), 37);
    for (int i = 0; i < 37; ++i) {
        const QString name = QString::fromLatin1(kOregon[i].name);
        const QString code = QString::fromLatin1(kOregon[i].code);
        EXPECT_EQ(OrCountyNames().at(i), name);
        EXPECT_EQ(GetOrCountyCode(name), code) << kOregon[i].name;
        // Name to code is exact for all 37. Code back to name gives "Hood River" for HOO, the one
        // entry whose name differs from kOregon.
        EXPECT_EQ(GetOrCountyName(code), name == "Hood" ? QStringLiteral("Hood River") : name) << kOregon[i].code;
    }
}

TEST(OregonTable, LookUpsAreExact)
{
    const struct
    {
        const char *in;
        const char *code;
    } names[] = {{"Hood River", "HOO"}, {"multnomah", ""}, {" Multnomah", ""},
                 {"Multnomah ", ""},    {"King", ""},      {"", ""}};
    // Names must match exactly, apart from "Hood River" also giving HOO; case or a stray blank
    // gives an empty code. Codes likewise must be exact capitals, and MUL is not a code.
    for (const auto &n : names)
        EXPECT_EQ(GetOrCountyCode(QString::fromLatin1(n.in)), QString::fromLatin1(n.code)) << n.in;
    const struct
    {
        const char *in;
        const char *name;
    } codes[] = {{"MUL", ""}, {"bak", ""}, {" BAK", ""}, {"MCR", "Multnomah"}, {"", ""}};
    for (const auto &c : codes)
        EXPECT_EQ(GetOrCountyName(QString::fromLatin1(c.in)), QString::fromLatin1(c.name)) << c.in;
    const QStringList combo = OrCountyComboEntries();
    // The combo list is the 37 names behind a "---- NO SELECTION ----" entry. The list entries are
    // the names, or "(Statewide)" alone when statewide is asked for.
    ASSERT_EQ(combo.size(), 38);
    EXPECT_EQ(combo.first(), "---- NO SELECTION ----");
    EXPECT_EQ(combo.last(), "Yamhill");
    EXPECT_EQ(OrCountyListEntries(true), QStringList{"(Statewide)"});
    EXPECT_EQ(OrCountyListEntries(false), OrCountyNames());
}

TEST(OregonTable, ShippedListFileAndCountyInText)
{
    TempProgramFolder folder;
    EXPECT_EQ(LoadOrCountiesFromFile(), 0); // missing: an empty list, no crash
    EXPECT_TRUE(OrCountyList.isEmpty());
    // With no list loaded, no county is found in any text.
    EXPECT_EQ(FindOrCountyInText(QStringLiteral("court Lane County")), "");
    folder.copyShipped(QStringLiteral("OrCtyLst.txt"));
    EXPECT_EQ(LoadOrCountiesFromFile(), 37);
    EXPECT_EQ(OrCountyList, OrCountyNames());
    const struct
    {
        const char *text;
        const char *county;
    } cases[] = {{"Circuit Court Lane County", "Lane"}, {"Lane County Circuit", ""},
                 {"Circuit Lanes County", ""},          {"at City of Hermiston court", "City of Hermiston"},
                 {"Linn or Lane court", "Lane"},        {"ends with Lane", ""}};
    // A name counts only with a blank on each side of it. So "Linn or Lane court" gives Lane,
    // while "Lane County Circuit" and "ends with Lane" give nothing, and "Lanes" is no match.
    for (const auto &c : cases)
        EXPECT_EQ(FindOrCountyInText(QString::fromLatin1(c.text)), QString::fromLatin1(c.county)) << c.text;
    // A longer file is read whole; a shorter one afterwards leaves nothing stale.
    QByteArray many;
    // All 45 lines are read, more than the 37 shipped.
    for (int i = 0; i < 45; ++i)
        many += "Place " + QByteArray::number(i) + "\r\n";
    folder.write(QStringLiteral("OrCtyLst.txt"), many);
    EXPECT_EQ(LoadOrCountiesFromFile(), 45);
    folder.write(QStringLiteral("OrCtyLst.txt"), "Lane\r\n");
    EXPECT_EQ(LoadOrCountiesFromFile(), 1);
    EXPECT_EQ(OrCountyList, QStringList{"Lane"});
}

TEST(OregonSupport, CountiesWithoutDistrictCourtOrJuvenileRecords)
{
    // Grant, Wheeler and Sherman each make the district check true, and the names compare in any
    // case ("wheeler" counts). A batch of ten unselected slots gives false until one slot holds
    // Sherman.
    EXPECT_TRUE(HasOrCountyWithoutDistrictCourt({"Grant"}));
    EXPECT_TRUE(HasOrCountyWithoutDistrictCourt({"Lane", "wheeler"}));
    EXPECT_FALSE(HasOrCountyWithoutDistrictCourt({"Lane", "Hood"}));
    QStringList batch(10, QStringLiteral("---- NO SELECTION ----"));
    EXPECT_FALSE(HasOrCountyWithoutDistrictCourt(batch));
    batch[7] = QStringLiteral("Sherman");
    EXPECT_TRUE(HasOrCountyWithoutDistrictCourt(batch));
    EXPECT_TRUE(HasOrCountyWithoutJuvenileSupport({"Lane", "City of Hermiston"}));
    // This check compares case exactly, unlike the district one: "city of hermiston" is not
    // matched.
    EXPECT_FALSE(HasOrCountyWithoutJuvenileSupport({"city of hermiston"}));
    EXPECT_FALSE(HasOrCountyWithoutJuvenileSupport({"Multnomah", "Lane"}));
    EXPECT_FALSE(HasOrCountyWithoutJuvenileSupport({}));
}

TEST(OregonSupport, RequestCheck)
{
    const struct
    {
        QString line;
        bool valid;
    } cases[] = {{orLine("BAK C", "OF,CV,"), true},
                 {orLine("BAK D", "OF,CV,"), false},
                 {orLine("LAN D", "OF,JU,CV,"), true},
                 {orLine("MOR C", "JU,"), false},
                 {orLine("MOR C", "ju,"), false},
                 {orLine("MCR C", "JU,"), true},
                 {orLine("LAN X", "OF,"), false},
                 {orLine("ZZZ C", "OF,"), false},
                 {orLine("", "OF,"), false},
                 {orLine("LAN C", ""), false},
                 {orLine("LAN C", "OF,").section(Codepage::FieldSeparator, 0, 9), false},
                 {QString(), false}};
    // The court field is a code and a letter. BAK D fails while LAN D passes. JU passes for MCR
    // but not for MOR, and "ju," fails there too. The following all fail: an unknown code, the
    // letter X, an empty court, empty types, a line cut to ten fields, and an empty line.
    for (const auto &c : cases)
        EXPECT_EQ(IsValidOrRequest(c.line), c.valid) << c.line.toStdString();
}

TEST(OregonSupport, RequestFixUp)
{
    TempProgramFolder folder;
    const struct
    {
        QString in;
        QString out;
        bool validAfter;
    } cases[] = {{orLine("BEN C", "OF,JU,CV,"), orLine("BEN C", "OF,CV,"), true},
                 {orLine("BEN C", "JU,"), orLine("BEN C", ""), false},
                 {orLine("BEN C", "JU,OF,", "JUDY"), orLine("BEN C", "OF,", "JUDY"), true},
                 {orLine("GIL D", "OF,"), orLine(" D", "OF,"), false},
                 {orLine("LAN C", "OF,JU,"), orLine("LAN C", "OF,JU,"), true}};
    for (const auto &c : cases) {
        // Where the county lacks juvenile records, JU is dropped, leaving "" when it was the only
        // type. A D court in Gilliam loses its county code, so "GIL D" becomes " D", and both of
        // those results then fail the check. JUDY as first name shows that only the case-type
        // field is changed.
        const QString fixed = FixOrRequest(c.in);
        EXPECT_EQ(fixed, c.out) << c.in.toStdString();
        EXPECT_EQ(IsValidOrRequest(fixed), c.validAfter) << fixed.toStdString();
    }
    // None of the fixes above wrote to the log.
    EXPECT_TRUE(folder.logLines().isEmpty());
    const QString unknown = orLine("ZZZ C", "OF,");
    // An unknown county comes back unchanged and leaves one log line that carries the whole
    // request.
    EXPECT_EQ(FixOrRequest(unknown), unknown);
    EXPECT_EQ(folder.logLines(), QStringList{QStringLiteral("Error Fixing Oregon Search Request ") + unknown});
}

TEST(IdahoTable, ListFileEntriesAndCourtNames)
{
    TempProgramFolder folder;
    // With no file, the Idaho list is empty and the combo holds only the NO SELECTION entry.
    EXPECT_EQ(LoadIdCountiesFromFile(), 0);
    EXPECT_EQ(IdCountyComboEntries(), QStringList{"---- NO SELECTION ----"});
    folder.copyShipped(QStringLiteral("IdCtyLst.txt"));
    EXPECT_EQ(LoadIdCountiesFromFile(), 44);
    EXPECT_TRUE(IdCountyList.contains("Ada"));
    const QStringList combo = IdCountyComboEntries();
    EXPECT_EQ(combo.size(), 45);
    EXPECT_EQ(combo.first(), "---- NO SELECTION ----");
    EXPECT_EQ(IdCountyListEntries(false).size(), 44);
    EXPECT_EQ(IdCountyListEntries(true), QStringList{"(Statewide)"});
    // A shorter file afterwards: exactly its lines, trimmed, no stale slots.
    folder.write(QStringLiteral("IdCtyLst.txt"), " Ada \r\nBoise\r\n");
    // No load call comes between the rewrite and this check, yet the combo shows the new file's
    // trimmed lines, so building the entries reads the file again.
    EXPECT_EQ(IdCountyComboEntries(), QStringList({"---- NO SELECTION ----", "Ada", "Boise"}));
    EXPECT_EQ(IdCountyListEntries(false), QStringList({"Ada", "Boise"}));

    const struct
    {
        const char *in;
        const char *county;
        const char *rewritten;
    } courts[] = {{"ID District Ct Ada County", "Ada", "Ada"},
                  {"  ID District Ct Twin Falls County ", "Twin Falls", "  Twin Falls "},
                  {"id district ct Ada county", "id district ct Ada county", "id district ct Ada county"},
                  {" Boise ", "Boise", " Boise "}};
    // The text is passed by reference and rewritten. "ID District Ct " and " County", in exactly
    // that case, come off, keeping any outer blanks. The returned county is trimmed. Text without
    // that pattern is left as it was and comes back trimmed.
    for (const auto &c : courts) {
        QString text = QString::fromLatin1(c.in);
        EXPECT_EQ(GetIdCountyFromCourtName(text), QString::fromLatin1(c.county)) << c.in;
        EXPECT_EQ(text, QString::fromLatin1(c.rewritten)) << c.in;
    }
}
