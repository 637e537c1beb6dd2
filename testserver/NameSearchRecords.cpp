/*
 * Builds the made-up reply lines the test server sends for name searches. reply() picks a builder
 * by the request's prefix and splits the request into fields. Each builder reads the last name
 * from field 2 and derives names, dates and case numbers from it through seedOf and filedOn. Each
 * case it lists is recorded with MadeUpCases::remember, so that a later request can open it by
 * number. rules() wraps reply() as ServerScript rules and adds the slow, silent and stop rules;
 * most replies open with a SEARCHING line and end with EOF~.
 */
#include "testserver/NameSearchRecords.h"

#include "platform/Codepage.h"
#include "testserver/MadeUpCases.h"

#include <QDate>

namespace {

using MadeUpCases::Case;
using MadeUpCases::System;

// Live, Oregon and Idaho requests are split on this separator, and bankruptcy rows join their
// fields with it; index and bankruptcy requests are split on '~' instead.
const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");

// Indexed by i % 8 in live and index rows; Oregon and Idaho use only the first three names. Roles
// is indexed by i % 4 in live rows, k % 2 in index rows and i (0 to 2) in Oregon rows.
const char *const FirstNames[] = {"JOHN", "MARY", "ROBERT", "LINDA", "JAMES", "SUSAN", "DAVID", "KAREN"};
const char *const WaTypes[] = {"Criminal", "Civil", "Domestic", "Probate"};
const char *const Roles[] = {"DEFENDANT", "PLAINTIFF", "PETITIONER", "RESPONDENT"};

// Zero-pads to at least width digits and never cuts: pad(7, 2) gives "07", while pad(123456, 5)
// stays "123456".
QString pad(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The filing date of a person's case i: spread over thirty years and every month.
QDate filedOn(int i)
{
    // Days stop at 28, so every month is valid. Example: i = 1 gives 1998-02-08 and i = 2 gives
    // 2001-03-15. The year repeats every ten values of i, because (i * 3) % 30 cycles with period
    // 10.
    return QDate(1995 + (i * 3) % 30, 1 + i % 12, 1 + (i * 7) % 28);
}

// The sequence of a person's Washington case i: a block of the last name's own from 01000 up, so
// that two people's cases differ and no listed case has a number scripted for other answers
// (those lie below 01000).
int waSequence(const QString &lastName, int i)
{
    // Example: a seed of 5 and i = 2 give 1000 + 502 = 1502. For a non-negative seed, the modulo
    // keeps the result within 1000 to 99999.
    return 1000 + (MadeUpCases::seedOf(lastName, 980) * 100 + i) % 99000;
}

QString field(const QStringList &fields, int index)
{
    // A short request reads missing fields as empty strings, so a name or county that is absent
    // becomes empty instead of an out-of-range access.
    return index < fields.size() ? fields.at(index) : QString();
}

QString firstCounty(const QString &countyField)
{
    // Only the first entry of a comma-separated county list is used: " X , Y" gives "X", and an
    // empty field gives an empty county.
    return countyField.section(QLatin1Char(','), 0, 0).trimmed();
}

// A live Washington row of a case of a county.
QString waRowText(const QString &county, const QString &number, const Case &c)
{
    // Fields in order are name, number, filed date, case type, court, role; each one ends with
    // '~'.
    return c.name + QLatin1Char('~') + number + QLatin1Char('~') + c.filed + QLatin1Char('~') + c.type +
           QStringLiteral("~WA Superior Ct ") + county + QStringLiteral(" County~") + c.role + QLatin1Char('~');
}

// A row whose fields are given, listed as a case of the county: the case is remembered, so it
// opens by its number.
QString listedWaRow(const QString &county, const QString &number, const Case &c)
{
    // The case is recorded before the text is built, so the number opens afterwards exactly as the
    // row shows it.
    MadeUpCases::remember(System::WaSuperior, county, number, c);
    return waRowText(county, number, c);
}

// Live Washington row i of a person in a county; listed remembers the case the row lists.
QString waRow(const QString &lastName, const QString &county, int i, bool listed)
{
    const QString first = QLatin1String(FirstNames[i % 8]);
    const QDate filed = filedOn(i);
    // One index picks both the role and the case type, and type + 1 goes into the case number. For
    // example, i = 1 gives PLAINTIFF, Civil and type 2 in the number.
    const int type = i % 4;
    const Case c{lastName + QStringLiteral(", ") + first, QLatin1String(Roles[type]), MadeUpCases::shortDate(filed),
                 QLatin1String(WaTypes[type]), MadeUpCases::sexOf(first)};
    const QString number = MadeUpCases::waCaseNumber(county, filed.year(), type + 1, waSequence(lastName, i));
    return listed ? listedWaRow(county, number, c) : waRowText(county, number, c);
}

// n live rows as a search lists them.
QStringList listWaRows(const QString &lastName, const QString &county, int n)
{
    QStringList out;
    // Reserving n avoids regrowth for large BULK counts such as ten thousand rows.
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << waRow(lastName, county, i, true);
    return out;
}

QStringList waLive(const QStringList &f)
{
    // The name is upper-cased, so the scripted names below match whatever case the client sends.
    const QString last = field(f, 2).toUpper();
    const QString county = firstCounty(field(f, 6));
    QStringList out{QStringLiteral("SEARCHING~") + county};
    // Returns no lines at all, matching the silent rule in rules(), for callers that use reply()
    // directly.
    if (last == QLatin1String("SILENT"))
        return {};
    if (last.startsWith(QLatin1String("BULK"))) {
        // The text after "BULK" is read as the row count: "BULK10000" gives 10000 rows. A
        // non-numeric suffix reads as 0, which leaves only the SEARCHING line and EOF~.
        out << listWaRows(last, county, last.mid(4).toInt());
        out << Eof;
        return out;
    }
    if (last == QLatin1String("SLOW")) {
        // The 60 rows are built at once; the slow pacing comes from the rule's chunks and delay in
        // rules().
        out << listWaRows(last, county, 60) << Eof;
        return out;
    }
    // The scripted branches below take their good rows from these three rows, so those rows are
    // also remembered.
    const QStringList rows = listWaRows(last, county, 3);
    if (last == QLatin1String("FAULTY"))
        return out << rows.at(0) << QStringLiteral("ERROR~The court system did not answer for part of the search~")
                   << rows.at(1) << Eof;
    if (last == QLatin1String("MANYHITS"))
        return out << rows.at(0) << QStringLiteral("ERROR~too many hits~") << rows.at(1) << Eof;
    if (last == QLatin1String("TOOMANY"))
        return out << rows.at(0) << rows.at(1) << QStringLiteral("This search resulted in more than 200 results.")
                   << rows.at(2) << Eof;
    if (last == QLatin1String("EOFNAMES"))
        return out << listedWaRow(county, MadeUpCases::waCaseNumber(county, 2009, 1, 7),
                                  {QStringLiteral("GEOF, ALAN"), QStringLiteral("DEFENDANT"),
                                   QStringLiteral("3/4/2009"), QStringLiteral("Criminal"), QStringLiteral("M")})
                   << listedWaRow(county, MadeUpCases::waCaseNumber(county, 2009, 2, 8),
                                  {QStringLiteral("LAND TRUST"), QStringLiteral("THEREOF"), QStringLiteral("3/5/2009"),
                                   QStringLiteral("Civil"), QString()})
                   << Eof;
    // Between two good rows it sends a row with only two fields, a line of 64 NUL characters and a
    // one-mebibyte line of 'B'.
    if (last == QLatin1String("MALFORMED"))
        return out << rows.at(0) << QStringLiteral("BROKEN ROW~09-2-1~") << QString(64, QChar(0))
                   << QString(1024 * 1024, QLatin1Char('B')) << rows.at(1) << Eof;
    // Any other name gets its three rows in order.
    return out << rows << Eof;
}

// Weekly-index rows: civil cases of the first county, with their titles and effective dates.
QStringList index(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    // These two scripted answers carry no SEARCHING line, only the error or warning and EOF~.
    if (last == QLatin1String("ROLETEST"))
        return {QStringLiteral("ERROR~Illegal Role for this search~"), Eof};
    if (last == QLatin1String("FIRSTNAME"))
        return {QStringLiteral("WARNING~Second Name More Than 500~"), Eof};
    qint64 lower = 1;
    qint64 upper = 500;
    // Every field is scanned, so LL= and UL= may appear anywhere; a non-numeric value reads as 0.
    for (const QString &part : f) {
        if (part.startsWith(QLatin1String("LL=")))
            lower = part.mid(3).toLongLong();
        else if (part.startsWith(QLatin1String("UL=")))
            upper = part.mid(3).toLongLong();
    }
    const qint64 total = NameSearchRecords::indexTotal(last);
    const QString county = firstCounty(field(f, 6));
    QStringList out{QStringLiteral("SEARCHING")};
    // Example: DOE with UL=500 has total 1234, so rows 1 to 500 are sent, followed by
    // "WARNING~Reached Search Limit~500~734~".
    const qint64 end = std::min(upper, total);
    // A lower bound below 1 is raised to 1; rows are numbered from 1, not 0.
    for (qint64 i = std::max<qint64>(lower, 1); i <= end; ++i) {
        const int k = static_cast<int>(i);
        const QString first = QLatin1String(FirstNames[k % 8]);
        const QDate filed = filedOn(k);
        // Roles alternate between DEFENDANT and PLAINTIFF, and every index case is Civil, with
        // type 2 in its number.
        const Case c{last + QStringLiteral(", ") + first, QLatin1String(Roles[k % 2]), MadeUpCases::shortDate(filed),
                     QStringLiteral("Civil"), MadeUpCases::sexOf(first)};
        const QString number = MadeUpCases::waCaseNumber(county, filed.year(), 2, waSequence(last, k));
        MadeUpCases::remember(System::WaSuperior, county, number, c);
        // Fields: name, number, filed, CIV, court, role, title, and a date seven days after
        // filing.
        out << QStringLiteral("%1~%2~%3~CIV~WA Superior Ct %4 County~%5~%6~%7~")
                   .arg(c.name, number, c.filed, county, c.role,
                        MadeUpCases::titleOf(c.type, c.name, c.role, QStringLiteral("WASHINGTON")),
                        MadeUpCases::daysAfter(c.filed, 7));
    }
    // The warning carries the last row sent and how many rows remain beyond it.
    if (end < total)
        out << QStringLiteral("WARNING~Reached Search Limit~%1~%2~").arg(end).arg(total - end);
    out << Eof;
    return out;
}

// Oregon rows: civil cases of the county the court code names (statewide: three counties), at
// its circuit or district court.
QStringList oregon(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    const QString court = field(f, 6).trimmed();
    // "*ALL" searches statewide at the circuit court. Otherwise a code ending in 'C' selects the
    // circuit court, and any other code selects the district court.
    const bool statewide = court == QLatin1String("*ALL");
    const bool circuit = statewide || court.endsWith(QLatin1Char('C'));
    static const char *const StatewideCodes[] = {"MCR", "LAN", "MAR"};
    QStringList out{QStringLiteral("SEARCHING~") +
                    (statewide ? QStringLiteral("Oregon") : MadeUpCases::orCountyOfCode(court.left(3)))};
    const int seed = MadeUpCases::seedOf(last, 900);
    for (int i = 0; i < 3; ++i) {
        // A statewide search lists one case for each of the three fixed codes; otherwise all three
        // cases use the first three letters of the court code, upper-cased.
        const QString code = statewide ? QLatin1String(StatewideCodes[i]) : court.left(3).toUpper();
        QString county = MadeUpCases::orCountyOfCode(code);
        // A code with no known county is shown as the county itself.
        if (county.isEmpty())
            county = code;
        const QString first = QLatin1String(FirstNames[i]);
        const QDate filed = filedOn(i);
        // YYCVNNNNN; the last three digits never read 404, 600 or 888 (scripted answers).
        const QString number = QStringLiteral("%1CV%2").arg(pad(filed.year() % 100, 2), pad(10010 + seed * 100 + i, 5));
        const Case c{last + QStringLiteral(", ") + first, QLatin1String(Roles[i]), MadeUpCases::shortDate(filed),
                     QStringLiteral("CV"), MadeUpCases::sexOf(first)};
        // The case is recorded under the court code, not the county name shown in the row.
        MadeUpCases::remember(System::Oregon, code, number, c);
        out << QStringLiteral("%1~%2~%3~CV~OR %4 %5~%6~")
                   .arg(c.name, number, c.filed, county,
                        circuit ? QStringLiteral("Co Cir Ct") : QStringLiteral("Dist Ct"), c.role);
    }
    return out << Eof;
}

// Idaho rows: a civil, a criminal and a juvenile case of the county; the description is the
// case's title.
QStringList idaho(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    // A statewide search is listed as Ada County.
    const QString county =
        firstCounty(field(f, 6)) == QLatin1String("*ALL") ? QStringLiteral("Ada") : firstCounty(field(f, 6));
    struct Kind
    {
        const char *prefix;
        const char *kind;
        const char *role;
    };
    static const Kind kinds[] = {
        {"CV", "Civil", "DEFENDANT"}, {"CR", "Criminal", "DEFENDANT"}, {"JV", "Juvenile", "RESPONDENT"}};
    QStringList out{QStringLiteral("SEARCHING~") + county};
    const int seed = MadeUpCases::seedOf(last, 800);
    for (int i = 0; i < 3; ++i) {
        const QString first = QLatin1String(FirstNames[i]);
        const QDate filed = filedOn(i);
        // The last digit runs 1 to 3: no number of a scripted answer (…404, …600, …888) is listed.
        const QString number = QStringLiteral("%1-%2-%3")
                                   .arg(QLatin1String(kinds[i].prefix))
                                   .arg(filed.year())
                                   .arg(1000 + seed * 10 + 1 + i);
        const Case c{last + QStringLiteral(", ") + first, QLatin1String(kinds[i].role), MadeUpCases::shortDate(filed),
                     QLatin1String(kinds[i].kind), MadeUpCases::sexOf(first)};
        MadeUpCases::remember(System::Idaho, county, number, c);
        out << QStringLiteral("%1~%2~%3~%4~ID District Ct %5 County~%6~")
                   .arg(c.name, number, c.filed, MadeUpCases::titleOf(c.type, c.name, c.role, QStringLiteral("IDAHO")),
                        county, c.role);
    }
    return out << Eof;
}

QString bankruptcyCity(const QString &court)
{
    if (court == QLatin1String("WAE"))
        return QStringLiteral("Spokane");
    if (court == QLatin1String("OR"))
        return QStringLiteral("Portland");
    if (court == QLatin1String("ID"))
        return QStringLiteral("Boise");
    // Any court code not named above maps to Seattle.
    return QStringLiteral("Seattle");
}

// Bankruptcy rows: a chapter 7 and a chapter 13 case of the debtor searched for (a searched name
// or business; the made-up ACME HOLDINGS LLC for a tax or social security number).
QStringList bankruptcy(const QStringList &f)
{
    const QString kind = field(f, 1);
    const QString name = field(f, 2).toUpper();
    // Field 1 chooses the search kind: SEARCH is a person, SEARCHBUS is a business, and anything
    // else is a number search. Persons carry the court in field 6; the others carry it in field 3.
    const bool byPerson = kind == QLatin1String("SEARCH");
    const bool byName = byPerson || kind == QLatin1String("SEARCHBUS");
    const QString court = byPerson ? field(f, 6) : field(f, 3);
    QStringList out{QStringLiteral("SEARCHING")};
    const QString first = field(f, 3).trimmed().toUpper();
    // Example: SMITH with first name JOHN is shown as "SMITH, JOHN". A business name is shown as
    // it is, and a number search shows the fixed debtor.
    const QString shown = byPerson && !first.isEmpty() ? name + QStringLiteral(", ") + first
                          : byName                     ? name
                                                       : QStringLiteral("ACME HOLDINGS LLC");
    const int seed = MadeUpCases::seedOf(shown, 1000);
    for (int i = 0; i < 2; ++i) {
        // A number search always lists the same two cases: filed 2009-06-01 as 09-12345, and
        // 2009-09-14 as 09-12346.
        const QDate filed = byName ? filedOn(seed + i) : QDate(2009, 6 + 3 * i, 1 + 13 * i);
        const QString number =
            byName ? QStringLiteral("%1-%2").arg(pad(filed.year() % 100, 2), pad(10000 + seed * 10 + i, 5))
                   : QStringLiteral("09-%1").arg(12345 + i);
        const Case c{shown, QStringLiteral("Debtor"), MadeUpCases::shortDate(filed),
                     i == 0 ? QStringLiteral("CH 7") : QStringLiteral("CH 13"), QString()};
        MadeUpCases::remember(System::Bankruptcy, court, number, c);
        // The third field is a retrieve command with its own '~'-separated parts (summary, number,
        // court), followed by filed date, chapter, city, role and the row's position.
        out << shown + Sep + number + Sep + QStringLiteral("RETRIEVECOMMAND=BKRPT~SUMMARY~") + number +
                   QLatin1Char('~') + court + QLatin1Char('~') + Sep + c.filed + Sep + c.type + Sep +
                   bankruptcyCity(court) + Sep + c.role + Sep + QString::number(i + 1) + Sep;
    }
    // This third row carries a GETMSG command and is not remembered, so its number does not open.
    if (name == QLatin1String("BADCOMMAND"))
        out << shown + Sep + QStringLiteral("09-99999") + Sep + QStringLiteral("RETRIEVECOMMAND=GETMSG~") + Sep +
                   QStringLiteral("4/22/2009") + Sep + QStringLiteral("CH 7") + Sep + bankruptcyCity(court) + Sep +
                   QStringLiteral("Debtor") + Sep + QStringLiteral("1") + Sep;
    return out << Eof;
}

ScriptRule handlerRule(const QString &prefix)
{
    ScriptRule rule;
    rule.prefix = prefix;
    // The handler holds no state and dispatches again by prefix through reply(), so every rule
    // built here answers any search kind it matches.
    rule.reply.handler = [](const QString &request) { return NameSearchRecords::reply(request); };
    return rule;
}

} // namespace

namespace NameSearchRecords {

int indexTotal(const QString &lastName)
{
    // The name is compared case-insensitively.
    return lastName.compare(QLatin1String("DOE"), Qt::CaseInsensitive) == 0 ? 1234 : 3;
}

QStringList liveRows(const QString &lastName, const QString &county, int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << waRow(lastName, county, i, false);
    return out;
}

QStringList reply(const QString &request)
{
    // Live, Oregon and Idaho requests need their separator right after SEARCH. An unmatched
    // request gets an empty list, which renders to no bytes.
    if (request.startsWith(QLatin1String("WASUP") + Sep + QLatin1String("SEARCH") + Sep))
        return waLive(request.split(Sep));
    if (request.startsWith(QLatin1String("INDEX~SEARCH~")))
        return index(request.split(QLatin1Char('~')));
    if (request.startsWith(QLatin1String("OREGON") + Sep + QLatin1String("SEARCH") + Sep))
        return oregon(request.split(Sep));
    if (request.startsWith(QLatin1String("IDSUP") + Sep + QLatin1String("SEARCH") + Sep))
        return idaho(request.split(Sep));
    if (request.startsWith(QLatin1String("BKRPT~SEARCH")))
        return bankruptcy(request.split(QLatin1Char('~')));
    return {};
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    // ServerScript::add prepends each rule, so rules added later in this list are tried first. The
    // SLOW, SILENT and stop rules therefore win over the general live rule.
    out << handlerRule(QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep);
    out << handlerRule(QStringLiteral("INDEX~SEARCH~"));
    out << handlerRule(QStringLiteral("OREGON") + Sep + QStringLiteral("SEARCH") + Sep);
    out << handlerRule(QStringLiteral("IDSUP") + Sep + QStringLiteral("SEARCH") + Sep);
    out << handlerRule(QStringLiteral("BKRPT~SEARCH"));
    // A slow live reply: one frame every 20 ms, so that a stop arrives while it runs.
    ScriptRule slow;
    slow.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("SLOW") + Sep;
    slow.reply.handler = [](const QString &request) { return NameSearchRecords::reply(request); };
    // Chunk sizes are in bytes: the rendered reply leaves in 64-byte writes, 20 ms apart.
    slow.reply.chunks = {64};
    slow.reply.chunkDelayMs = 20;
    out << slow;
    ScriptRule silent;
    silent.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("SILENT") + Sep;
    silent.reply.silent = true;
    out << silent;
    // A stop request has no reply of its own: the search's reply ends with its "EOF~".
    for (const QString &stop : {QStringLiteral("STOP") + Sep, QStringLiteral("BKRPT~STOP~")}) {
        ScriptRule rule;
        rule.prefix = stop;
        rule.reply.silent = true;
        out << rule;
    }
    return out;
}

} // namespace NameSearchRecords
