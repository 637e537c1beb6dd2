/*
 * Answers the district name searches ("WADISCIS¦SEARCH¦…") with rows built deterministically from
 * the searched name, the court and each row's index. reply strips a client accounting tag, then
 * sends a follow-up for a chosen person to followUp and every other search to search; both build
 * Case values and turn them into '~'-separated rows through caseRow. Listed rows are stored with
 * MadeUpCases::remember, the state shared with the case records, so a later case request for the
 * same court and number shows what the row showed. caseRows gives the same rows without storing
 * them.
 */
#include "testserver/DistrictRecords.h"

#include "platform/Codepage.h"
#include "testserver/MadeUpCases.h"

#include <QDate>

namespace {

using MadeUpCases::Case;
using MadeUpCases::System;

const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");
// A search request's fixed start; the SLOW and SILENT rules extend it with the searched last name.
const QString Prefix = QStringLiteral("WADISCIS") + Sep + QStringLiteral("SEARCH") + Sep;

const char *const FirstNames[] = {"JOHN", "MARY", "ROBERT", "LINDA", "JAMES", "SUSAN", "DAVID", "KAREN"};
const char *const NonCivilTypes[] = {"CN", "IT", "CR", "DUI"};
const char *const NonCivilStatuses[] = {"Closed", "Open", "Warrant", "Paid"};
const char *const CivilStatuses[] = {"Closed", "Open", "Judgment", "Dismissed"};

// An empty string for an index past the end, so a short request reads as empty fields.
QString field(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// Year 1995 plus 3i mod 30, month 1 + i mod 12, day 1 + 7i mod 28, so the day never passes 28 and
// every date is valid: i=0 gives 1 January 1995, i=2 gives 15 March 2001.
QString date(int i)
{
    return MadeUpCases::shortDate(QDate(1995 + (i * 3) % 30, 1 + i % 12, 1 + (i * 7) % 28));
}

// A case row: name, number, court code, court, type, status, party, violation or filing date.
QString caseRow(const QString &number, const QString &court, const QString &status, const Case &c)
{
    // Eight fields, each followed by '~'; both the court code and the court's name are written.
    return c.name + QLatin1Char('~') + number + QLatin1Char('~') + court + QLatin1Char('~') +
           MadeUpCases::districtCourtName(court) + QLatin1Char('~') + c.type + QLatin1Char('~') + status +
           QLatin1Char('~') + c.role + QLatin1Char('~') + c.filed + QLatin1Char('~');
}

// Row i of a person's cases at a court; listed remembers the case. A civil case's person is a
// defendant or a plaintiff, every other case's a defendant. In a non-civil search of three cases
// the second is a civil case and the third one of the King County Superior Court ("S17"), whose
// number carries the county's check digit.
QString listedRow(const QString &lastName, const QString &court, bool civil, int n, int i, bool listed)
{
    // First names repeat every eight rows, and the row's sex follows the first name through
    // MadeUpCases::sexOf.
    const QString first = QLatin1String(FirstNames[i % 8]);
    const int seed = MadeUpCases::seedOf(lastName, 90000);
    Case c{lastName + QStringLiteral(", ") + first, QStringLiteral("DEF"), date(i), QString(),
           MadeUpCases::sexOf(first)};
    // A 'V' for civil or 'C', then seven digits of seed*100+i: seed 1234 and row 2 give C0123402.
    QString number = QStringLiteral("%1%2")
                         .arg(civil ? QStringLiteral("V") : QStringLiteral("C"))
                         .arg((seed * 100 + i) % 10000000, 7, 10, QLatin1Char('0'));
    QString caseCourt = court;
    QString status = QLatin1String(NonCivilStatuses[i % 4]);
    // The civil test comes first, so in a civil search every row is civil and the S17 row occurs
    // only in a non-civil search of exactly three rows. Civil roles alternate: even rows DEF, odd
    // rows PLA.
    if (civil || (n == 3 && i == 1)) {
        c.type = QStringLiteral("CV");
        c.role = i % 2 == 0 ? QStringLiteral("DEF") : QStringLiteral("PLA");
        status = QLatin1String(CivilStatuses[i % 4]);
    } else if (n == 3 && i == 2) {
        caseCourt = QStringLiteral("S17");
        c.type = QStringLiteral("CR");
        const QString county = MadeUpCases::waCountyOfCode(caseCourt);
        number = MadeUpCases::waCaseNumber(county, MadeUpCases::readDate(c.filed).year(), 1, 1000 + seed % 99000);
        if (listed)
            MadeUpCases::remember(System::WaSuperior, county, number,
                                  {c.name, QStringLiteral("DEFENDANT"), c.filed, QStringLiteral("Criminal"), c.sex});
        return caseRow(number, caseCourt, status, c);
    } else {
        c.type = QLatin1String(NonCivilTypes[i % 4]);
    }
    // Only listedRows passes listed as true; caseRows builds the same rows without storing them.
    if (listed)
        MadeUpCases::remember(System::District, caseCourt, number, c);
    return caseRow(number, caseCourt, status, c);
}

QStringList listedRows(const QString &lastName, const QString &court, bool civil, int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << listedRow(lastName, court, civil, n, i, true);
    return out;
}

// Two layouts: NCDND rows with addresses, and NCNMD rows of the standard person list, whose second
// and third rows carry unknown and empty values.
QStringList persons(const QString &last, bool addresses)
{
    if (addresses)
        return {
            QStringLiteral("NCDND~%1, JOHN A~M~5-10~W~180~3/4/1970~BROWN HAIR~A1~B2~12 MAIN ST SEATTLE~").arg(last),
            QStringLiteral("NCDND~%1, JOHN B~M~6-01~W~200~7/9/1965~TATTOO LEFT ARM~C3~D4~9 ELM ST TACOMA~").arg(last)};
    return {QStringLiteral("NCNMD~%1, JOHN A~M~3/4/1970~W~5-10~180~BROWN HAIR~~").arg(last),
            QStringLiteral("NCNMD~%1, JOHN B~UNKNOWN~7/9/1965~Unknown~6-01~unknown~SCAR ON CHIN~ALIAS JB~").arg(last),
            QStringLiteral("NCNMD~%1, JON~F~12/1/1980~B~5-04~130~~~").arg(last)};
}

// A search: WADISCIS¦SEARCH¦last¦first¦mi¦court¦CV or IN¦CNCI, SNCI or DND¦
QStringList search(const QStringList &f)
{
    // Fields after the prefix: f[2] the last name, f[5] the court, f[6] "CV" for civil, f[7] the
    // search kind.
    const QString last = field(f, 2).toUpper();
    const QString court = field(f, 5);
    const bool civil = field(f, 6) == QLatin1String("CV");
    const bool addresses = field(f, 7) == QLatin1String("DND");
    QStringList out{QStringLiteral("SEARCHING~") + court};
    // BULK and SLOW are tested before any civil check, so they apply to both kinds of search;
    // "BULK50000" gives 50000 rows, and a suffix that is not a number gives none.
    if (last.startsWith(QLatin1String("BULK")))
        return out << listedRows(last, court, civil, last.mid(4).toInt()) << Eof;
    if (last == QLatin1String("SLOW"))
        return out << listedRows(last, court, civil, 40) << Eof;
    if (!civil && (last == QLatin1String("ADDRESS") || addresses))
        return out << persons(last, true) << Eof;
    if (!civil && last == QLatin1String("DUPES"))
        return out << persons(last, false) << Eof;
    // All three rows are remembered here, even for the names below that list only some of them.
    const QStringList rows = listedRows(last, court, civil, 3);
    if (!civil && last == QLatin1String("MIXED"))
        return out << persons(last, false).mid(0, 2) << rows.mid(0, 2) << Eof;
    if (last == QLatin1String("FAULTY"))
        return out << rows.at(0) << QStringLiteral("ERROR~The court system did not answer for part of the search~")
                   << rows.at(1) << Eof;
    // A row of only two fields between full ones.
    if (last == QLatin1String("SHORTROW"))
        return out << rows.at(0) << QStringLiteral("SHORT, ROW~C0000009~") << rows.at(1) << Eof;
    // The starred row goes through caseRow directly, so it is never remembered.
    if (last == QLatin1String("ARCHIVED"))
        return out << rows.at(0)
                   << caseRow(QStringLiteral("*C0000077"), court, QStringLiteral("Closed"),
                              {last + QStringLiteral(", OLD"), QStringLiteral("DEF"), date(5),
                               civil ? QStringLiteral("CV") : QStringLiteral("CN"), QString()})
                   << Eof;
    return out << rows << Eof;
}

// The cases of one chosen person: …¦searched name¦person¦sex¦…¦SNCINMD¦ or …¦DNDND¦. The person
// has a criminal case at the Everett Municipal Court and an infraction at the Benton County
// District Court, listed under the person's own name and sex.
QStringList followUp(const QStringList &f)
{
    // f[3] is the chosen person, f[4] the sex; any sex other than M or F is stored empty.
    const QString person = field(f, 3);
    const QString sex = field(f, 4).trimmed().toUpper();
    QStringList out{QStringLiteral("SEARCHING~") + person};
    const int seed = MadeUpCases::seedOf(person, 900000);
    const struct
    {
        const char *court;
        const char *type;
        const char *status;
        int day;
    } cases[] = {{"M17", "CN", "Open", 1}, {"D03", "IT", "Paid", 2}};
    for (int k = 0; k < 2; ++k) {
        const Case c{person, QStringLiteral("DEF"), date(cases[k].day), QLatin1String(cases[k].type),
                     sex == QLatin1String("M") || sex == QLatin1String("F") ? sex : QString()};
        // "C", the case's 1 or 2, then the seed in six digits: seed 42 gives C1000042 and
        // C2000042. Both rows are remembered on every follow-up.
        const QString number = QStringLiteral("C%1%2").arg(k + 1).arg(seed, 6, 10, QLatin1Char('0'));
        MadeUpCases::remember(System::District, QLatin1String(cases[k].court), number, c);
        out << caseRow(number, QLatin1String(cases[k].court), QLatin1String(cases[k].status), c);
    }
    return out << Eof;
}

} // namespace

namespace DistrictRecords {

QStringList caseRows(const QString &lastName, const QString &court, bool civil, int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << listedRow(lastName, court, civil, n, i, false);
    return out;
}

// A request without the search prefix gets an empty list.
QStringList reply(const QString &request)
{
    if (!request.startsWith(Prefix))
        return {};
    // The client accounting tag before the last separator is not a field.
    QString line = request;
    // Removes from "^^CAC:" through the next "^^", so "DND^^CAC:X1^^¦" becomes "DND¦"; with no
    // closing "^^" the line is left as it is.
    const qsizetype tag = line.indexOf(QLatin1String("^^CAC:"));
    if (tag >= 0) {
        const qsizetype end = line.indexOf(QLatin1String("^^"), tag + 6);
        if (end >= 0)
            line.remove(tag, end + 2 - tag);
    }
    const QStringList f = line.split(Sep);
    // The request ends with a separator, so the split's last field is empty and the kind is the
    // field before it.
    const QString kind = f.size() >= 2 ? f.at(f.size() - 2) : QString();
    if (kind == QLatin1String("SNCINMD") || kind == QLatin1String("DNDND"))
        return followUp(f);
    return search(f);
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    ScriptRule all;
    all.prefix = Prefix;
    all.reply.handler = [](const QString &request) { return DistrictRecords::reply(request); };
    out << all;
    // A copy of the catch-all with a longer prefix, so SLOW is answered by the same handler but
    // sent in chunks of 64 with 20 ms between them.
    ScriptRule slow = all;
    slow.prefix = Prefix + QStringLiteral("SLOW") + Sep;
    slow.reply.chunks = {64};
    slow.reply.chunkDelayMs = 20;
    out << slow;
    ScriptRule silent;
    silent.prefix = Prefix + QStringLiteral("SILENT") + Sep;
    silent.reply.silent = true;
    out << silent;
    return out;
}

} // namespace DistrictRecords
