/*
 * Maps Oregon court locations to and from the server's three-letter codes and checks Oregon
 * request lines against the courts each county has. The table supplies the names for the lists and
 * both code lookups. readOrLine splits a line and reads its county and court letter;
 * IsValidOrRequest uses that result to accept or refuse the line, and FixOrRequest uses it to
 * strip what the county cannot serve.
 */
#include "courts/modOregon.h"

#include "core/Log.h"
#include "courts/ListFile.h"
#include "courts/WaSearch.h"
#include "platform/Codepage.h"

#include <QList>

#include <utility>

namespace {

struct OrEntry
{
    QString name;
    QString code;
};

const QList<OrEntry> &orTable()
{
    // Hood River is kept here as "Hood", and the two lookups below translate it by hand, so any
    // change to this entry must be matched there.
    static const QList<OrEntry> table{
        {QStringLiteral("Baker"), QStringLiteral("BAK")},
        {QStringLiteral("Benton"), QStringLiteral("BEN")},
        {QStringLiteral("City of Hermiston"), QStringLiteral("HER")},
        {QStringLiteral("Clackamas"), QStringLiteral("CLA")},
        {QStringLiteral("Clatsop"), QStringLiteral("CLT")},
        {QStringLiteral("Columbia"), QStringLiteral("COL")},
        {QStringLiteral("Coos"), QStringLiteral("COO")},
        {QStringLiteral("Crook"), QStringLiteral("CRO")},
        {QStringLiteral("Curry"), QStringLiteral("CUR")},
        {QStringLiteral("Deschutes"), QStringLiteral("DES")},
        {QStringLiteral("Douglas"), QStringLiteral("DOU")},
        {QStringLiteral("Gilliam"), QStringLiteral("GIL")},
        {QStringLiteral("Grant"), QStringLiteral("GRA")},
        {QStringLiteral("Harney"), QStringLiteral("HAR")},
        {QStringLiteral("Hood"), QStringLiteral("HOO")},
        {QStringLiteral("Jackson"), QStringLiteral("JAC")},
        {QStringLiteral("Jefferson"), QStringLiteral("JEF")},
        {QStringLiteral("Josephine"), QStringLiteral("JOS")},
        {QStringLiteral("Klamath"), QStringLiteral("KLA")},
        {QStringLiteral("Lake"), QStringLiteral("LAK")},
        {QStringLiteral("Lane"), QStringLiteral("LAN")},
        {QStringLiteral("Lincoln"), QStringLiteral("LNN")},
        {QStringLiteral("Linn"), QStringLiteral("LIN")},
        {QStringLiteral("Malheur"), QStringLiteral("MAL")},
        {QStringLiteral("Marion"), QStringLiteral("MAR")},
        {QStringLiteral("Morrow"), QStringLiteral("MOR")},
        {QStringLiteral("Multnomah"), QStringLiteral("MCR")},
        {QStringLiteral("Polk"), QStringLiteral("PLK")},
        {QStringLiteral("Sherman"), QStringLiteral("SHE")},
        {QStringLiteral("Tillamook"), QStringLiteral("TIL")},
        {QStringLiteral("Umatilla"), QStringLiteral("UMA")},
        {QStringLiteral("Union"), QStringLiteral("UNI")},
        {QStringLiteral("Wallowa"), QStringLiteral("WAL")},
        {QStringLiteral("Wasco"), QStringLiteral("WAS")},
        {QStringLiteral("Washington"), QStringLiteral("WSH")},
        {QStringLiteral("Wheeler"), QStringLiteral("WHE")},
        {QStringLiteral("Yamhill"), QStringLiteral("YAM")},
    };
    return table;
}

// The support lists, as blank-separated texts enclosed in blanks: a county belongs to a list
// when " name " occurs in it.
const QString NoDistrictCourtList{QStringLiteral(" Baker Gilliam Grant Harney Sherman Wheeler ")};
const QString NoJuvenileList{
    QStringLiteral(" Benton Crook Gilliam Harney City of Hermiston Jefferson Morrow Sherman Washington Wheeler ")};

bool inList(const QString &list, const QString &county, Qt::CaseSensitivity cs)
{
    if (county.trimmed().isEmpty())
        return false;
    // Wrapping the name in blanks makes this a whole-name match: a multi-word entry such as "City
    // of Hermiston" is found, while a name that is only part of an entry is not.
    return list.contains(QLatin1Char(' ') + county + QLatin1Char(' '), cs);
}

// The parts of an Oregon line the checks read.
struct OrLine
{
    QStringList fields;
    QString county;
    QChar court;
};

// Steps 1 to 5 of the request check: the line's county and court letter, when they can be read.
bool readOrLine(const QString &line, OrLine *out)
{
    if (line.isEmpty())
        return false;
    // Only fields 6 and 7 are read, yet a line of fewer than 11 fields is still refused.
    out->fields = line.split(Codepage::FieldSeparator);
    if (out->fields.size() < 11)
        return false;
    const QString &courtField = out->fields.at(6);
    if (courtField.isEmpty() || out->fields.at(7).isEmpty())
        return false;
    // Field 6 holds the county code followed by the court letter, so "BAKD" reads as Baker,
    // District Court; an unknown code refuses the line before the letter is looked at.
    out->county = GetOrCountyName(courtField.left(3));
    if (out->county.isEmpty())
        return false;
    out->court = courtField.back();
    return out->court == QLatin1Char('C') || out->court == QLatin1Char('D');
}

} // namespace

const QStringList &OrCountyNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const OrEntry &e : orTable())
            n << e.name;
        return n;
    }();
    return names;
}

QString GetOrCountyCode(const QString &name)
{
    // Checked first because the table holds "Hood", so a table search for "Hood River" would find
    // nothing.
    if (name == QStringLiteral("Hood River"))
        return QStringLiteral("HOO");
    for (const OrEntry &e : orTable()) {
        if (e.name == name)
            return e.code;
    }
    return {};
}

QString GetOrCountyName(const QString &code)
{
    // Returns the full name rather than the table's "Hood", so for this county the list entries
    // and the names read from lines differ.
    if (code == QStringLiteral("HOO"))
        return QStringLiteral("Hood River");
    for (const OrEntry &e : orTable()) {
        if (e.code == code)
            return e.name;
    }
    return {};
}

QStringList OrCountyComboEntries()
{
    return QStringList{NoSelectionEntry} + OrCountyNames();
}

QStringList OrCountyListEntries(bool statewide)
{
    if (statewide)
        return {StatewideEntry};
    return OrCountyNames();
}

int LoadOrCountiesFromFile()
{
    return ListFile::loadInto(QStringLiteral("OrCtyLst.txt"), &OrCountyList);
}

QString FindOrCountyInText(const QString &text)
{
    // Reloaded on every call, so the file is read once for each text searched.
    LoadOrCountiesFromFile();
    for (const QString &county : std::as_const(OrCountyList)) {
        // An empty line would become two blanks and match any double blank in the text.
        if (county.isEmpty())
            continue;
        if (text.contains(QLatin1Char(' ') + county + QLatin1Char(' ')))
            return county;
    }
    return {};
}

bool IsOrCountyWithoutDistrictCourt(const QString &county, Qt::CaseSensitivity cs)
{
    return inList(NoDistrictCourtList, county, cs);
}

bool IsOrCountyWithoutJuvenileSupport(const QString &county, Qt::CaseSensitivity cs)
{
    return inList(NoJuvenileList, county, cs);
}

bool HasOrCountyWithoutDistrictCourt(const QStringList &chosenCounties)
{
    for (const QString &county : chosenCounties) {
        // Letter case is ignored here, unlike the juvenile check below, which matches list entries
        // exactly.
        if (county != NoSelectionEntry && IsOrCountyWithoutDistrictCourt(county, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool HasOrCountyWithoutJuvenileSupport(const QStringList &selectedCounties)
{
    for (const QString &county : selectedCounties) {
        if (IsOrCountyWithoutJuvenileSupport(county, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool IsValidOrRequest(const QString &line)
{
    OrLine l;
    if (!readOrLine(line, &l))
        return false;
    if (l.court == QLatin1Char('D') && IsOrCountyWithoutDistrictCourt(l.county, Qt::CaseInsensitive))
        return false;
    // The "JU," test looks at the whole line, not only field 7; a line without it needs no
    // juvenile support.
    if (!line.contains(QStringLiteral("JU,"), Qt::CaseInsensitive))
        return true;
    return !IsOrCountyWithoutJuvenileSupport(l.county, Qt::CaseInsensitive);
}

QString FixOrRequest(const QString &line)
{
    OrLine l;
    if (!readOrLine(line, &l)) {
        LogAppInfo(QStringLiteral("Error Fixing Oregon Search Request ") + line);
        return line;
    }
    QStringList fields = l.fields;
    // Dropping the first three characters removes the county code and keeps the court letter, so
    // "BAKD" becomes "D".
    if (l.court == QLatin1Char('D') && IsOrCountyWithoutDistrictCourt(l.county, Qt::CaseSensitive))
        fields[6] = fields.at(6).mid(3);
    if (IsOrCountyWithoutJuvenileSupport(l.county, Qt::CaseSensitive)) {
        QStringList types = fields.at(7).split(QLatin1Char(','));
        // The field is "OF,JU,CV,": every entry ends in a comma, so the last part is empty.
        if (types.removeAll(QStringLiteral("JU")) > 0) {
            types.removeAll(QString());
            // Worked: "OF,JU,CV," loses JU and the empty part and is rejoined as "OF,CV,"; a field
            // of "JU," alone leaves field 7 empty.
            fields[7] = types.isEmpty() ? QString() : types.join(QLatin1Char(',')) + QLatin1Char(',');
        }
    }
    // Rejoined with the same separator, so every field other than 6 and 7 goes back as it came.
    return fields.join(Codepage::FieldSeparator);
}
