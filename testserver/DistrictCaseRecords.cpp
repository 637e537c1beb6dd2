#include "testserver/DistrictCaseRecords.h"

#include "platform/Codepage.h"

namespace {

const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");

QStringList civilSummary(const QString &caseNo)
{
    return {QStringLiteral("NOTE~Made-up case %1 of the Vellamor demonstration server").arg(caseNo),
            QStringLiteral("FILED~01/05/2023"),
            QStringLiteral("CAUSE~Small Claims - Breach of Contract"),
            QStringLiteral("TITLE~ACME  &  SONS  VS  SMITH, JOHN"),
            QStringLiteral("AMOUNT~4,500.00"),
            QStringLiteral("CNAME~ACME & SONS LLC~Plaintiff~Seattle WA"),
            QStringLiteral("CNAME~SMITH, JOHN~Defendant~Tacoma WA"),
            Eof};
}

QStringList nonCivilSummary(const QString &caseNo)
{
    return {QStringLiteral("CASE~%1").arg(caseNo),
            QStringLiteral("DATE~02/14/2023"),
            QStringLiteral("NAME~DOE, JANE"),
            QStringLiteral("SEX~F"),
            QStringLiteral("TYPE~Traffic Infraction"),
            QStringLiteral("Charge~46.61.400 Speeding 15 over~Plea~Not Guilty~"),
            QStringLiteral("Disposition~Committed~Fine~$136.00~"),
            QStringLiteral("Hearing~03/20/2023 09:00~Officer~TROOPER 1234~"),
            Eof};
}

QStringList names(bool civil)
{
    QStringList lines{QStringLiteral("CPARNOTE~Parties as the court lists them.")};
    lines << QStringLiteral("GRIDDEF~Name~Role~Address~40~20~40~");
    if (civil) {
        lines << QStringLiteral("ACME & SONS LLC~Plaintiff~100 Harbor Ave, Seattle WA")
              << QStringLiteral("SMITH, JOHN~Defendant~22 Pine St, Tacoma WA")
              << QStringLiteral("LAW OFFICE OF R. ROE~Attorney for Plaintiff~5 Court Sq, Seattle WA");
    } else {
        lines << QStringLiteral("DOE, JANE~Defendant~7 Elm St, Olympia WA")
              << QStringLiteral("STATE OF WASHINGTON~Plaintiff~")
              << QStringLiteral("TROOPER 1234~Officer~Washington State Patrol");
    }
    lines << Eof;
    return lines;
}

QStringList docket()
{
    return {QStringLiteral("CDKNOTE~Entries are shown oldest first."),
            QStringLiteral("GRIDDEF~Date~Code~Entry~15~15~70~"),
            QStringLiteral("01/05/2023~FILED~Complaint filed; summons issued to the defendant for service"),
            QStringLiteral("01/19/2023~SVC~Proof of service filed"),
            QStringLiteral("02/02/2023~ANS~Answer filed by the defendant, denying every claim of the complaint "
                           "and asking for a hearing before the court"),
            QStringLiteral("03/01/2023~HRG~Hearing held; judgment for the plaintiff"),
            Eof};
}

QStringList judgments()
{
    return {QStringLiteral("CVJINOTE~Judgment as entered."),
            QStringLiteral("GRIDDEF~A~B~C~D~15~35~15~35~"),
            QStringLiteral("Judgment Date:~03/01/2023~Amount:~$4,500.00"),
            QStringLiteral("Creditor:~ACME & SONS LLC~Debtor:~SMITH, JOHN"),
            QStringLiteral("Costs:~$250.00~Interest:~12%"),
            Eof};
}

QStringList violations()
{
    return {QStringLiteral("NCVIONOTE~Violations as charged."),
            QStringLiteral("Violation:~46.61.400 Speeding~Plea:~Not Guilty"),
            QStringLiteral("Finding:~Committed~Penalty:~$136.00"), Eof};
}

ScriptRule caseRule(const QString &caseNo, const Reply &reply)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep + caseNo + Sep;
    rule.reply = reply;
    return rule;
}

} // namespace

namespace DistrictCaseRecords {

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
        if (caseNo == QLatin1String("BADSUMMARY")) {
            QStringList lines = civil ? civilSummary(caseNo) : nonCivilSummary(caseNo);
            lines[0] = QString(16, QChar(0));
            return lines;
        }
        if (caseNo == QLatin1String("SRVERROR"))
            return {QStringLiteral("ERROR~Unknown Command received"), Eof};
        if (caseNo == QLatin1String("PROGRESS")) {
            QStringList lines;
            for (int i = 0; i < 30; ++i)
                lines << QStringLiteral("SEARCHING~Please wait ..");
            lines << Eof;
            return lines;
        }
        return civil ? civilSummary(caseNo) : nonCivilSummary(caseNo);
    }
    if (code == QLatin1String("CVPAR") || code == QLatin1String("NCPAR")) {
        if (caseNo == QLatin1String("BADGRID"))
            return {QStringLiteral("GRIDDEF~~"), QStringLiteral("A~B"), Eof};
        return names(civil);
    }
    if (code == QLatin1String("CVCDK") || code == QLatin1String("NCCDK"))
        return docket();
    if (code == QLatin1String("CVJI"))
        return judgments();
    if (code == QLatin1String("NCVIO"))
        return violations();
    return {QStringLiteral("ERROR~Unknown Command"), Eof};
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    // Case requests carry three empty fields before the case number; the name searches
    // ("WADISCIS¦SEARCH¦…") belong to the district name records.
    ScriptRule all;
    all.prefix = QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep;
    all.reply.handler = reply;
    out << all;

    Reply dropped;
    dropped.lines = QStringList{QStringLiteral("NOTE~Made-up case"), QStringLiteral("FILED~01/05/2023"),
                                QStringLiteral("CAUSE~Small Claims"), Eof};
    dropped.dropAfterBytes = 30;
    out << caseRule(QStringLiteral("DROPPED"), dropped);

    ScriptRule dropDocket = caseRule(QStringLiteral("DROPDOCKET"), Reply{});
    dropDocket.pattern = QRegularExpression(QStringLiteral("(CVCDK|NCCDK)"));
    dropDocket.reply.handler = reply;
    dropDocket.reply.dropAfterBytes = 90;
    out << dropDocket;

    ScriptRule slowDocket;
    slowDocket.prefix = QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep + QStringLiteral("SLOWDOCKET") + Sep;
    slowDocket.pattern = QRegularExpression(QStringLiteral("(CVCDK|NCCDK)"));
    slowDocket.reply.silent = true;
    out << slowDocket;
    return out;
}

} // namespace DistrictCaseRecords
