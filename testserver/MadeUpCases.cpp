/*
 * Holds the fixed tables and helpers of the made-up court world: county and court code tables, a
 * process-wide register of listed cases, and formatters for sex, titles, causes, dates and
 * Washington case numbers. remember and find both take the register's mutex, so servers running on
 * different threads share one view. A find sees only what an earlier remember stored under an
 * equal normalised key. The code lookups are linear scans of the static tables and give an empty
 * string when nothing matches; districtCourtName gives the code itself instead. waCaseNumber
 * builds a number and its check digit through waCountyCode and waCheckDigit.
 */
#include "testserver/MadeUpCases.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// The Washington counties in the order of their two-digit codes (Adams is 01).
const char *const WaCounties[] = {
    "Adams",   "Asotin",       "Benton",    "Chelan",      "Clallam", "Clark",        "Columbia",  "Cowlitz",
    "Douglas", "Ferry",        "Franklin",  "Garfield",    "Grant",   "Grays Harbor", "Island",    "Jefferson",
    "King",    "Kitsap",       "Kittitas",  "Klickitat",   "Lewis",   "Lincoln",      "Mason",     "Okanogan",
    "Pacific", "Pend Oreille", "Pierce",    "San Juan",    "Skagit",  "Skamania",     "Snohomish", "Spokane",
    "Stevens", "Thurston",     "Wahkiakum", "Walla Walla", "Whatcom", "Whitman",      "Yakima"};

// A code paired with its display name. Both point at string literals in the static tables, so the
// entries own nothing.
struct Coded
{
    const char *code;
    const char *name;
};

// orCountyOfCode scans this table in order and compares codes without regard to case.
const Coded OrCounties[] = {{"BAK", "Baker"},     {"BEN", "Benton"},     {"HER", "City of Hermiston"},
                            {"CLA", "Clackamas"}, {"CLT", "Clatsop"},    {"COL", "Columbia"},
                            {"COO", "Coos"},      {"CRO", "Crook"},      {"CUR", "Curry"},
                            {"DES", "Deschutes"}, {"DOU", "Douglas"},    {"GIL", "Gilliam"},
                            {"GRA", "Grant"},     {"HAR", "Harney"},     {"HOO", "Hood River"},
                            {"JAC", "Jackson"},   {"JEF", "Jefferson"},  {"JOS", "Josephine"},
                            {"KLA", "Klamath"},   {"LAK", "Lake"},       {"LAN", "Lane"},
                            {"LNN", "Lincoln"},   {"LIN", "Linn"},       {"MAL", "Malheur"},
                            {"MAR", "Marion"},    {"MOR", "Morrow"},     {"MCR", "Multnomah"},
                            {"PLK", "Polk"},      {"SHE", "Sherman"},    {"TIL", "Tillamook"},
                            {"UMA", "Umatilla"},  {"UNI", "Union"},      {"WAL", "Wallowa"},
                            {"WAS", "Wasco"},     {"WSH", "Washington"}, {"WHE", "Wheeler"},
                            {"YAM", "Yamhill"}};

// The district and municipal courts of the courts' register.
const Coded DistrictCourts[] = {
    {"D01", "Adams County District Court"},
    {"D02", "Asotin County District Court"},
    {"D03", "Benton County District Court"},
    {"D04", "Chelan County District Court"},
    {"M29", "Wenatchee Municipal Court (Municipal)"},
    {"D05", "Clallam County District Court"},
    {"D06", "Clark County District Court"},
    {"M43", "Battle Ground Municipal Court (Municipal)"},
    {"D07", "Columbia County District Court"},
    {"D08", "Cowlitz County District Court"},
    {"M35", "Kelso Municipal Court (Municipal)"},
    {"M34", "Longview Municipal Court (Municipal)"},
    {"D09", "Douglas County District Court"},
    {"D10", "Ferry County District Court"},
    {"D11", "Franklin County District Court"},
    {"M40", "Pasco Municipal Court (Municipal)"},
    {"D12", "Garfield County District Court"},
    {"D13", "Grant County District Court"},
    {"M39", "Moses Lake Municipal Court (Municipal)"},
    {"D14", "Grays Harbor County District Court"},
    {"M32", "Aberdeen Municipal Court (Municipal)"},
    {"M33", "Hoquiam Municipal Court (Municipal)"},
    {"D15", "Island County District Court"},
    {"M42", "Oak Harbor Municipal Court (Municipal)"},
    {"D16", "Jefferson County District Court"},
    {"D17", "King County District Court"},
    {"M04", "Auburn Municipal Court (Municipal)"},
    {"M07", "Des Moines Municipal Court (Municipal)"},
    {"M09", "Enumclaw Municipal Court (Municipal)"},
    {"M03", "Federal Way Municipal Court (Municipal)"},
    {"M08", "Issaquah Municipal Court (Municipal)"},
    {"M02", "Kent Municipal Court (Municipal)"},
    {"M06", "Kirkland Municipal Court (Municipal)"},
    {"M05", "Renton Municipal Court (Municipal)"},
    {"M01", "Seattle Municipal Court (Municipal)"},
    {"D18", "Kitsap County District Court"},
    {"M30", "Bremerton Municipal Court (Municipal)"},
    {"M31", "Port Orchard Municipal Court (Municipal)"},
    {"D19", "Lower Kittitas County District Court"},
    {"E19", "Upper Kittitas County District Court"},
    {"D20", "Klickitat County District Court"},
    {"D21", "Lewis County District Court"},
    {"M41", "Centralia Municipal Court (Municipal)"},
    {"D22", "Lincoln County District Court"},
    {"D23", "Mason County District Court"},
    {"D24", "Okanogan County District Court"},
    {"D25", "Pacific County District Court"},
    {"D26", "Pend Oreille County District Court"},
    {"D27", "Pierce County District Court"},
    {"M13", "Fife Municipal Court (Municipal)"},
    {"M15", "Gig Harbor Municipal Court (Municipal)"},
    {"M11", "Lakewood Municipal Court (Municipal)"},
    {"M14", "Milton Municipal Court (Municipal)"},
    {"M12", "Puyallup Municipal Court (Municipal)"},
    {"M10", "Tacoma Municipal Court (Municipal)"},
    {"D28", "San Juan County District Court"},
    {"D29", "Skagit County District Court"},
    {"M38", "Anacortes Municipal Court (Municipal)"},
    {"M37", "Burlington Municipal Court (Municipal)"},
    {"M36", "Mount Vernon Municipal Court (Municipal)"},
    {"D30", "Skamania County District Court"},
    {"D31", "Snohomish County District Court - Everett Division"},
    {"M20", "Edmonds Municipal Court (Municipal)"},
    {"M17", "Everett Municipal Court (Municipal)"},
    {"M19", "Lynnwood Municipal Court (Municipal)"},
    {"M18", "Marysville Municipal Court (Municipal)"},
    {"E31", "Snohomish County District Court - Cascade Division"},
    {"F31", "Snohomish County District Court - Evergreen Division"},
    {"G31", "Snohomish County District Court - South Division"},
    {"D32", "Spokane County District Court"},
    {"M16", "Spokane Municipal Court (Municipal)"},
    {"D33", "Stevens County District Court"},
    {"D34", "Thurston County District Court"},
    {"M27", "Lacey Municipal Court (Municipal)"},
    {"M26", "Olympia Municipal Court (Municipal)"},
    {"M28", "Tumwater Municipal Court (Municipal)"},
    {"D35", "Wahkiakum County District Court"},
    {"D36", "Walla Walla County District Court"},
    {"M44", "College Place Municipal Court (Municipal)"},
    {"D37", "Whatcom County District Court"},
    {"M25", "Bellingham Municipal Court (Municipal)"},
    {"D38", "Whitman County District Court"},
    {"D39", "Yakima County District Court"},
    {"M24", "Grandview Municipal Court (Municipal)"},
    {"M22", "Sunnyside Municipal Court (Municipal)"},
    {"M23", "Toppenish Municipal Court (Municipal)"},
    {"M21", "Yakima Municipal Court (Municipal)"},
};

// court and number hold the text as keyOf normalised it, and equality compares those strings
// exactly.
struct Key
{
    MadeUpCases::System system;
    QString court;
    QString number;
    bool operator==(const Key &o) const { return system == o.system && court == o.court && number == o.number; }
};

// Hashes the same three fields that operator== compares, as QHash requires for equal keys. QHash
// finds it by argument-dependent lookup in this namespace.
size_t qHash(const Key &k, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(k.system), k.court, k.number);
}

// Courts and numbers compare without regard to letter case or blanks around them, Washington
// numbers also without their dashes (a number search sends them as the user typed them).
Key keyOf(MadeUpCases::System system, const QString &court, const QString &number)
{
    // For example, " 21-2-01234-5 " for WaSuperior becomes "212012345". Other systems keep their
    // dashes, so "AB-1" and "AB1" are different keys there.
    QString n = number.trimmed().toUpper();
    if (system == MadeUpCases::System::WaSuperior)
        n.remove(QLatin1Char('-'));
    return {system, court.trimmed().toUpper(), n};
}

// cases must only be read or changed while mutex is held.
struct Register
{
    QMutex mutex;
    QHash<Key, MadeUpCases::Case> cases;
};

// Shared by every server of the process: the world is one, whichever server listed a case.
Register &world()
{
    // A function-local static is initialised once, on the first call, even under concurrent calls,
    // and it lives until the process exits.
    static Register r;
    return r;
}

// A non-digit counts as 0, so a number that contains letters still yields a check digit instead of
// failing.
int digit(QChar c)
{
    return c.isDigit() ? c.digitValue() : 0;
}

} // namespace

namespace MadeUpCases {

void remember(System system, const QString &court, const QString &number, const Case &c)
{
    Register &r = world();
    const QMutexLocker lock(&r.mutex);
    // insert replaces any case under an equal key, so the latest listing of a number wins.
    r.cases.insert(keyOf(system, court, number), c);
}

std::optional<Case> find(System system, const QString &court, const QString &number)
{
    Register &r = world();
    const QMutexLocker lock(&r.mutex);
    const auto it = r.cases.constFind(keyOf(system, court, number));
    if (it == r.cases.constEnd())
        return std::nullopt;
    // Returns a copy made while the lock is held, so a later remember cannot change the caller's
    // value.
    return *it;
}

int seedOf(const QString &name, int modulo)
{
    // FNV-1a over the upper-case UTF-16 text: the same in every run and on every machine.
    quint32 h = 2166136261u;
    // The name is trimmed and upper-cased first, so "smith" and " SMITH " give the same seed.
    for (const QChar c : name.trimmed().toUpper()) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    // A modulo of zero or less gives 0 instead of dividing by zero.
    return modulo > 0 ? static_cast<int>(h % static_cast<quint32>(modulo)) : 0;
}

QString sexOf(const QString &firstName)
{
    static const QStringList women{QStringLiteral("MARY"),  QStringLiteral("LINDA"), QStringLiteral("SUSAN"),
                                   QStringLiteral("KAREN"), QStringLiteral("JANE"),  QStringLiteral("MARÍA")};
    // Only the first space-separated word is checked, in upper case, so "Mary Ann" and "maría"
    // both give "F".
    return women.contains(firstName.trimmed().section(QLatin1Char(' '), 0, 0).toUpper()) ? QStringLiteral("F")
                                                                                         : QStringLiteral("M");
}

QString shortDate(const QDate &date)
{
    // arg without a width adds no zero padding: 3 July 2021 gives "7/3/2021".
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QDate readDate(const QString &text)
{
    // Text in any other layout gives an invalid QDate, so callers must check isValid.
    return QDate::fromString(text.trimmed(), QStringLiteral("M/d/yyyy"));
}

QString titleOf(const QString &kind, const QString &name, const QString &role, const QString &state)
{
    const QString k = kind.toLower();
    // The kind is checked in this order, without regard to case: criminal or any juvenile kind,
    // then domestic, then probate. Civil, judgment and unknown kinds fall through to the title
    // built from the person's part.
    if (k == QLatin1String("criminal") || k.startsWith(QLatin1String("juvenile")))
        return QStringLiteral("STATE OF ") + state + QStringLiteral(" VS ") + name;
    if (k == QLatin1String("domestic"))
        return QStringLiteral("IN RE THE MARRIAGE OF ") + name;
    if (k == QLatin1String("probate"))
        return QStringLiteral("IN RE THE GUARDIANSHIP OF ") + name;
    const QString r = role.toUpper();
    // A role beginning with "PLA" or "PET" puts the person first. Any other role, including an
    // empty one, puts the fixed opposing party first.
    const bool bringsTheCase = r.startsWith(QLatin1String("PLA")) || r.startsWith(QLatin1String("PET"));
    return bringsTheCase ? name + QStringLiteral(" VS ACME CO") : QStringLiteral("ACME CO VS ") + name;
}

QString causeOf(const QString &kind)
{
    const QString k = kind.toLower();
    if (k == QLatin1String("criminal"))
        return QStringLiteral("Theft in the third degree");
    if (k == QLatin1String("domestic"))
        return QStringLiteral("Dissolution of marriage");
    if (k == QLatin1String("probate"))
        return QStringLiteral("Guardianship");
    // Juvenile kinds match by prefix, so "Juvenile Offender" counts. Any kind not listed gets the
    // contract cause.
    if (k.startsWith(QLatin1String("juvenile")))
        return QStringLiteral("Juvenile offense");
    if (k == QLatin1String("judgment"))
        return QStringLiteral("Judgment transcript");
    return QStringLiteral("Breach of contract");
}

QString daysAfter(const QString &date, int days)
{
    const QString text = date.trimmed();
    // The padded form is recognised by its shape: ten characters with a slash at index 2, as in
    // "03/07/2021". daysAfter("3/7/2021", 30) reads the unpadded form and gives "4/6/2021".
    const bool padded = text.size() == 10 && text.at(2) == QLatin1Char('/');
    const QDate d = QDate::fromString(text, padded ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("M/d/yyyy"));
    // Text that cannot be read comes back exactly as given, surrounding blanks included.
    if (!d.isValid())
        return date;
    return padded ? d.addDays(days).toString(QStringLiteral("MM/dd/yyyy")) : shortDate(d.addDays(days));
}

QString waCountyCode(const QString &county)
{
    const QString name = county.trimmed();
    // The code is the table position plus one, padded to two digits, so the first entry gives
    // "01". The name is compared without regard to case.
    for (int i = 0; i < static_cast<int>(std::size(WaCounties)); ++i) {
        if (name.compare(QLatin1String(WaCounties[i]), Qt::CaseInsensitive) == 0)
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    return {};
}

QString waCountyOfCode(const QString &code)
{
    QString c = code.trimmed();
    // After an optional leading S is dropped, only 1 to 39, the table's size, is accepted. "0",
    // "40" and non-numeric text give an empty string.
    if (c.startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
        c.remove(0, 1);
    bool ok = false;
    const int n = c.toInt(&ok);
    if (!ok || n < 1 || n > static_cast<int>(std::size(WaCounties)))
        return {};
    return QLatin1String(WaCounties[n - 1]);
}

QChar waCheckDigit(const QString &countyCode, const QString &number)
{
    // Year Y1 Y2, type T and sequence N1..N5 of YY-T-NNNNN, weighed with the county's digits K1 K2:
    // S = 7T + 6(N1 + 3) + 5(N2 + K1) + 4(N3 + K2) + 3(N4 + Y1) + 2(N5 + Y2); C = (11 - S mod 11) mod 10.
    QString n = number;
    n.remove(QLatin1Char('-'));
    // If fewer than eight characters remain once the dashes are gone, or the county code is not
    // two characters (an unknown county gives an empty code), the result is '0'. A ninth
    // character, an existing check digit, is ignored.
    if (n.size() < 8 || countyCode.size() != 2)
        return QLatin1Char('0');
    const int k1 = digit(countyCode.at(0));
    const int k2 = digit(countyCode.at(1));
    // Worked example with county code "17" and number "21-2-01234": S = 7·2 + 6·3 + 5·2 + 4·9 +
    // 3·5 + 2·5 = 103. 103 mod 11 is 4, so C = (11 − 4) mod 10 = 7.
    const int sum = 7 * digit(n.at(2)) + 6 * (digit(n.at(3)) + 3) + 5 * (digit(n.at(4)) + k1) +
                    4 * (digit(n.at(5)) + k2) + 3 * (digit(n.at(6)) + digit(n.at(0))) +
                    2 * (digit(n.at(7)) + digit(n.at(1)));
    // When S mod 11 is 0, 11 − 0 = 11 folds to 1 through mod 10, so the result is always a single
    // digit character.
    return QChar(u'0' + (11 - sum % 11) % 10);
}

QString waCaseNumber(const QString &county, int year, int typeDigit, int sequence)
{
    // year % 100 and sequence % 100000 keep the fields at two and five digits: year 2021, type 2
    // and sequence 1234 give "21-2-01234".
    const QString start = QStringLiteral("%1-%2-%3")
                              .arg(year % 100, 2, 10, QLatin1Char('0'))
                              .arg(typeDigit)
                              .arg(sequence % 100000, 5, 10, QLatin1Char('0'));
    // An unknown county gives an empty code, so its numbers end in "-0".
    return start + QLatin1Char('-') + waCheckDigit(waCountyCode(county), start);
}

QString orCountyOfCode(const QString &code)
{
    for (const Coded &c : OrCounties) {
        if (code.trimmed().compare(QLatin1String(c.code), Qt::CaseInsensitive) == 0)
            return QLatin1String(c.name);
    }
    return {};
}

QString districtCourtName(const QString &code)
{
    const QString c = code.trimmed();
    // The district and municipal table is checked first, then the Superior Court form "S" plus a
    // county code. A bare "17" finds a county but fails the S test, so it comes back unchanged,
    // trimmed, like any other unknown code.
    for (const Coded &court : DistrictCourts) {
        if (c.compare(QLatin1String(court.code), Qt::CaseInsensitive) == 0)
            return QLatin1String(court.name);
    }
    const QString county = waCountyOfCode(c);
    if (c.startsWith(QLatin1Char('S'), Qt::CaseInsensitive) && !county.isEmpty())
        return county + QStringLiteral(" County Superior Court");
    return c;
}

} // namespace MadeUpCases
