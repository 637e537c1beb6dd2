/*
 * Answers the district and municipal case window requests ("WADISCIS" with three empty fields
 * before the case number) by building reply lines from the request's fields. reply splits the
 * request on the field separator, reads the case number, type, court, civil flag and window code
 * from fixed positions, and hands a DistrictCase made by caseOf to one builder per window. The
 * builders share the Offence table and date every entry from the case's filing date through
 * MadeUpCases::daysAfter. rules registers reply as the handler for all such requests and adds
 * rules for three case numbers whose replies are cut short or never sent.
 */
#include "testserver/DistrictCaseRecords.h"

#include "platform/Codepage.h"
#include "testserver/MadeUpCases.h"

namespace {

// A one-character string, so it can be joined into rule prefixes and used to split requests into
// fields.
const QString Sep(Codepage::FieldSeparator);
// Every reply list ends with this line, and each builder below appends it itself.
const QString Eof = QStringLiteral("EOF~");

// A district or municipal case as its window shows it: the person, sex, type and date of the
// row that listed it, or for a number no search listed a made-up case of SMITH, JOHN (civil) or
// DOE, JANE (non-civil).
struct DistrictCase
{
    QString number;
    QString name;
    QString sex;
    QString filed; // as the row wrote it
    QString type;  // the court's case type code: CV, CN, IT, CR, DUI, CT
    // True only for a listed case whose row had the role "PLA"; it decides which side the person
    // takes in the civil title, party lines, names rows and judgment.
    bool plaintiff{false};
};

// f is the split request: f[4] the case number, f[5] the non-civil type, f[6] the court. A case a
// name search remembered for that court and number wins; otherwise the made-up default is used,
// whose non-civil type comes from f[5], so " dui " becomes "DUI".
DistrictCase caseOf(const QStringList &f, bool civil)
{
    const QString number = f.value(4);
    if (const auto listed = MadeUpCases::find(MadeUpCases::System::District, f.value(6), number))
        return {number, listed->name, listed->sex, listed->filed, listed->type, listed->role == QLatin1String("PLA")};
    if (civil)
        return {number,
                QStringLiteral("SMITH, JOHN"),
                QStringLiteral("M"),
                QStringLiteral("01/05/2023"),
                QStringLiteral("CV"),
                false};
    return {number,
            QStringLiteral("DOE, JANE"),
            QStringLiteral("F"),
            QStringLiteral("02/14/2023"),
            f.value(5).trimmed().toUpper(),
            false};
}

// What a non-civil case of a type is about, and how it ended.
struct Offence
{
    const char *type;
    const char *description;
    const char *charge;
    const char *violation;
    const char *finding;
    const char *penalty;
};

// Looks the type up by exact match; any type not in the table, such as "CV" or an empty string,
// gets the first row, the speeding infraction.
const Offence &offenceOf(const QString &type)
{
    static const Offence offences[] = {
        {"IT", "Traffic Infraction", "46.61.400 Speeding 15 over", "46.61.400 Speeding", "Committed", "$136.00"},
        {"CN", "Criminal Non-Traffic", "9A.56.050 Theft 3rd degree", "9A.56.050 Theft", "Guilty", "$500.00"},
        {"CR", "Criminal", "9A.36.041 Assault 4th degree", "9A.36.041 Assault", "Guilty", "$750.00"},
        {"DUI", "Driving Under the Influence", "46.61.502 Driving under the influence", "46.61.502 DUI", "Guilty",
         "$990.00"},
        {"CT", "Criminal Traffic", "46.20.342 Driving while license suspended", "46.20.342 DWLS", "Guilty", "$250.00"}};
    for (const Offence &o : offences) {
        if (type == QLatin1String(o.type))
            return o;
    }
    return offences[0];
}

// The other side of a civil case.
const QString Company = QStringLiteral("ACME & SONS LLC");

// The two party lines follow the title's order: the plaintiff's CNAME line always comes first, so
// for a defendant person the company's line precedes the person's.
QStringList civilSummary(const DistrictCase &c)
{
    // The court writes the title with double blanks.
    const QString company = QStringLiteral("ACME  &  SONS");
    const QString title =
        c.plaintiff ? c.name + QStringLiteral("  VS  ") + company : company + QStringLiteral("  VS  ") + c.name;
    const QString person =
        QStringLiteral("CNAME~") + c.name +
        (c.plaintiff ? QStringLiteral("~Plaintiff~Tacoma WA") : QStringLiteral("~Defendant~Tacoma WA"));
    const QString other =
        QStringLiteral("CNAME~") + Company +
        (c.plaintiff ? QStringLiteral("~Defendant~Seattle WA") : QStringLiteral("~Plaintiff~Seattle WA"));
    return {QStringLiteral("NOTE~Made-up case %1 of the Vellamor demonstration server").arg(c.number),
            QStringLiteral("FILED~") + c.filed,
            QStringLiteral("CAUSE~Small Claims - Breach of Contract"),
            QStringLiteral("TITLE~") + title,
            QStringLiteral("AMOUNT~4,500.00"),
            c.plaintiff ? person : other,
            c.plaintiff ? other : person,
            Eof};
}

// The hearing is 34 days after filing, the same day the non-civil docket gives its HRG entry; a
// filing on 14 February 2023 gives a hearing on 20 March 2023.
QStringList nonCivilSummary(const DistrictCase &c)
{
    const Offence &o = offenceOf(c.type);
    return {QStringLiteral("CASE~%1").arg(c.number),
            QStringLiteral("DATE~") + c.filed,
            QStringLiteral("NAME~") + c.name,
            QStringLiteral("SEX~") + c.sex,
            QStringLiteral("TYPE~") + QLatin1String(o.description),
            QStringLiteral("Charge~%1~Plea~Not Guilty~").arg(QLatin1String(o.charge)),
            QStringLiteral("Disposition~%1~Fine~%2~").arg(QLatin1String(o.finding), QLatin1String(o.penalty)),
            QStringLiteral("Hearing~%1 09:00~Officer~TROOPER 1234~").arg(MadeUpCases::daysAfter(c.filed, 34)),
            Eof};
}

// Each row after the layout line has the three fields GRIDDEF names. Civil rows list the plaintiff
// before the defendant, then the plaintiff's attorney; non-civil rows list the person as
// defendant, then the state and the officer.
QStringList names(const DistrictCase &c, bool civil)
{
    QStringList lines{QStringLiteral("CPARNOTE~Parties as the court lists them.")};
    lines << QStringLiteral("GRIDDEF~Name~Role~Address~40~20~40~");
    if (civil) {
        const QString company = Company + QStringLiteral("~") +
                                (c.plaintiff ? QStringLiteral("Defendant") : QStringLiteral("Plaintiff")) +
                                QStringLiteral("~100 Harbor Ave, Seattle WA");
        const QString person = c.name + QStringLiteral("~") +
                               (c.plaintiff ? QStringLiteral("Plaintiff") : QStringLiteral("Defendant")) +
                               QStringLiteral("~22 Pine St, Tacoma WA");
        lines << (c.plaintiff ? person : company) << (c.plaintiff ? company : person)
              << QStringLiteral("LAW OFFICE OF R. ROE~Attorney for Plaintiff~5 Court Sq, Seattle WA");
    } else {
        lines << c.name + QStringLiteral("~Defendant~7 Elm St, Olympia WA")
              << QStringLiteral("STATE OF WASHINGTON~Plaintiff~")
              << QStringLiteral("TROOPER 1234~Officer~Washington State Patrol");
    }
    lines << Eof;
    return lines;
}

// Entries are offsets in days from the filing date: the civil hearing at day 55 is the date
// judgments gives, the non-civil hearing at day 34 the date of the summary's hearing line.
QStringList docket(const DistrictCase &c, bool civil)
{
    const auto on = [&c](int days) { return MadeUpCases::daysAfter(c.filed, days); };
    if (!civil)
        return {QStringLiteral("CDKNOTE~Entries are shown oldest first."),
                QStringLiteral("GRIDDEF~Date~Code~Entry~15~15~70~"),
                on(0) + QStringLiteral("~FILED~Citation filed; ") + QLatin1String(offenceOf(c.type).charge),
                on(14) + QStringLiteral("~ARR~Arraignment; plea of not guilty entered"),
                on(28) + QStringLiteral("~PTH~Pretrial hearing held; the defendant appeared with counsel and the "
                                        "matter was set for a hearing before the court"),
                on(34) + QStringLiteral("~HRG~Hearing held; finding: ") + QLatin1String(offenceOf(c.type).finding),
                Eof};
    return {QStringLiteral("CDKNOTE~Entries are shown oldest first."),
            QStringLiteral("GRIDDEF~Date~Code~Entry~15~15~70~"),
            on(0) + QStringLiteral("~FILED~Complaint filed; summons issued to the defendant for service"),
            on(14) + QStringLiteral("~SVC~Proof of service filed"),
            on(28) + QStringLiteral("~ANS~Answer filed by the defendant, denying every claim of the complaint "
                                    "and asking for a hearing before the court"),
            on(55) + QStringLiteral("~HRG~Hearing held; judgment for the plaintiff"),
            Eof};
}

// The creditor is always the plaintiff: the person when c.plaintiff is set, else the company.
QStringList judgments(const DistrictCase &c)
{
    return {
        QStringLiteral("CVJINOTE~Judgment as entered."),
        QStringLiteral("GRIDDEF~A~B~C~D~15~35~15~35~"),
        QStringLiteral("Judgment Date:~%1~Amount:~$4,500.00").arg(MadeUpCases::daysAfter(c.filed, 55)),
        QStringLiteral("Creditor:~%1~Debtor:~%2").arg(c.plaintiff ? c.name : Company, c.plaintiff ? Company : c.name),
        QStringLiteral("Costs:~$250.00~Interest:~12%"),
        Eof};
}

// Unlike the other tabs, this reply has no GRIDDEF layout line.
QStringList violations(const DistrictCase &c)
{
    const Offence &o = offenceOf(c.type);
    return {QStringLiteral("NCVIONOTE~Violations as charged."),
            QStringLiteral("Violation:~%1~Plea:~Not Guilty").arg(QLatin1String(o.violation)),
            QStringLiteral("Finding:~%1~Penalty:~%2").arg(QLatin1String(o.finding), QLatin1String(o.penalty)), Eof};
}

// The prefix ends with the separator after the number, so a rule for "DROPPED" does not match a
// number such as "DROPPED2".
ScriptRule caseRule(const QString &caseNo, const Reply &reply)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep + caseNo + Sep;
    rule.reply = reply;
    return rule;
}

} // namespace

namespace DistrictCaseRecords {

// Dispatches on the window code in f[8]; f[7] is "CV" for a civil case. Summaries check the
// scripted numbers before building a case. CVJI and NCVIO build their case as civil and as
// non-civil whatever f[7] says, and an unknown code gets an ERROR line.
QStringList reply(const QString &request)
{
    const QStringList f = request.split(Sep);
    const QString caseNo = f.value(4);
    const QString code = f.value(8);
    const bool civil = f.value(7) == QLatin1String("CV");
    if (code == QLatin1String("CIVI") || code == QLatin1String("NCNCC")) {
        if (caseNo == QLatin1String("NOTFOUND"))
            return {Eof};
        if (caseNo == QLatin1String("NOTASSOC"))
            return {QStringLiteral("NOTE~") + caseNo + QStringLiteral(": Case Number not associated with this court"),
                    Eof};
        if (caseNo == QLatin1String("ARCHIVED"))
            return {QStringLiteral("CASE~Archived case, Summary information is not available"), Eof};
        if (caseNo == QLatin1String("NONJIS"))
            return {QStringLiteral("CASE~Non-JIS case. Summary information not available"), Eof};
        // Builds the normal summary, then overwrites only its first line with 16 NUL characters,
        // keeping the other lines and the end line.
        if (caseNo == QLatin1String("BADSUMMARY")) {
            QStringList lines = civil ? civilSummary(caseOf(f, true)) : nonCivilSummary(caseOf(f, false));
            lines[0] = QString(16, QChar(0));
            return lines;
        }
        if (caseNo == QLatin1String("SRVERROR"))
            return {QStringLiteral("ERROR~Unknown Command received"), Eof};
        // Thirty progress lines and the end line, with no summary at all.
        if (caseNo == QLatin1String("PROGRESS")) {
            QStringList lines;
            for (int i = 0; i < 30; ++i)
                lines << QStringLiteral("SEARCHING~Please wait ..");
            lines << Eof;
            return lines;
        }
        return civil ? civilSummary(caseOf(f, true)) : nonCivilSummary(caseOf(f, false));
    }
    if (code == QLatin1String("CVPAR") || code == QLatin1String("NCPAR")) {
        // A layout line with no column names or widths, followed by one row.
        if (caseNo == QLatin1String("BADGRID"))
            return {QStringLiteral("GRIDDEF~~"), QStringLiteral("A~B"), Eof};
        return names(caseOf(f, civil), civil);
    }
    if (code == QLatin1String("CVCDK") || code == QLatin1String("NCCDK"))
        return docket(caseOf(f, civil), civil);
    if (code == QLatin1String("CVJI"))
        return judgments(caseOf(f, true));
    if (code == QLatin1String("NCVIO"))
        return violations(caseOf(f, false));
    return {QStringLiteral("ERROR~Unknown Command"), Eof};
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    // Case requests carry three empty fields before the case number; the name searches
    // ("WADISCIS¦SEARCH¦…") belong to the district name records.
    ScriptRule all;
    // Matches every case request; the name searches carry "SEARCH" in the second field rather than
    // an empty one, so they don't match.
    all.prefix = QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep;
    all.reply.handler = reply;
    out << all;

    // DROPPED answers from these fixed lines rather than the handler, and the connection is closed
    // after 30 bytes of them.
    Reply dropped;
    dropped.lines = QStringList{QStringLiteral("NOTE~Made-up case"), QStringLiteral("FILED~01/05/2023"),
                                QStringLiteral("CAUSE~Small Claims"), Eof};
    dropped.dropAfterBytes = 30;
    out << caseRule(QStringLiteral("DROPPED"), dropped);

    // DROPDOCKET gets the handler's normal docket of an unlisted made-up case, but only its first
    // 90 bytes; the pattern limits the rule to the two docket codes.
    ScriptRule dropDocket = caseRule(QStringLiteral("DROPDOCKET"), Reply{});
    dropDocket.pattern = QRegularExpression(QStringLiteral("(CVCDK|NCCDK)"));
    dropDocket.reply.handler = reply;
    dropDocket.reply.dropAfterBytes = 90;
    out << dropDocket;

    // The same prefix built inline; for the docket codes of SLOWDOCKET nothing is sent at all.
    ScriptRule slowDocket;
    slowDocket.prefix = QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep + QStringLiteral("SLOWDOCKET") + Sep;
    slowDocket.pattern = QRegularExpression(QStringLiteral("(CVCDK|NCCDK)"));
    slowDocket.reply.silent = true;
    out << slowDocket;
    return out;
}

} // namespace DistrictCaseRecords
