#include "testserver/DistrictRecords.h"

#include "platform/Codepage.h"

namespace {

const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");
const QString Prefix = QStringLiteral("WADISCIS") + Sep + QStringLiteral("SEARCH") + Sep;

const char *const FirstNames[] = {"JOHN", "MARY", "ROBERT", "LINDA", "JAMES", "SUSAN", "DAVID", "KAREN"};
const char *const NonCivilTypes[] = {"CN", "IT", "CR", "DUI"};
const char *const Statuses[] = {"Closed", "Open", "Warrant", "Paid"};
const char *const Parties[] = {"DEF", "PLA", "DEF", "RES"};

QString field(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

QString date(int i)
{
    return QStringLiteral("%1/%2/%3").arg(1 + i % 12).arg(1 + (i * 7) % 28).arg(1995 + (i * 3) % 30);
}

QString courtName(const QString &court)
{
    return court == QLatin1String("S17") ? QStringLiteral("King Superior") : court + QStringLiteral(" Court");
}

QString caseRow(const QString &name, const QString &number, const QString &court, const QString &type, int i)
{
    return name + QLatin1Char('~') + number + QLatin1Char('~') + court + QLatin1Char('~') + courtName(court) +
           QLatin1Char('~') + type + QLatin1Char('~') + QLatin1String(Statuses[i % 4]) + QLatin1Char('~') +
           QLatin1String(Parties[i % 4]) + QLatin1Char('~') + date(i) + QLatin1Char('~');
}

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
    const QString last = field(f, 2).toUpper();
    const QString court = field(f, 5);
    const bool civil = field(f, 6) == QLatin1String("CV");
    const bool addresses = field(f, 7) == QLatin1String("DND");
    QStringList out{QStringLiteral("SEARCHING~") + court};
    if (last.startsWith(QLatin1String("BULK")))
        return out << DistrictRecords::caseRows(last, court, civil, last.mid(4).toInt()) << Eof;
    if (last == QLatin1String("SLOW"))
        return out << DistrictRecords::caseRows(last, court, civil, 40) << Eof;
    if (!civil && (last == QLatin1String("ADDRESS") || addresses))
        return out << persons(last, true) << Eof;
    if (!civil && last == QLatin1String("DUPES"))
        return out << persons(last, false) << Eof;
    const QStringList rows = DistrictRecords::caseRows(last, court, civil, 3);
    if (!civil && last == QLatin1String("MIXED"))
        return out << persons(last, false).mid(0, 2) << rows.mid(0, 2) << Eof;
    if (last == QLatin1String("FAULTY"))
        return out << rows.at(0) << QStringLiteral("ERROR~The court system did not answer for part of the search~")
                   << rows.at(1) << Eof;
    if (last == QLatin1String("SHORTROW"))
        return out << rows.at(0) << QStringLiteral("SHORT, ROW~C0000009~") << rows.at(1) << Eof;
    if (last == QLatin1String("ARCHIVED"))
        return out << rows.at(0)
                   << caseRow(last + QStringLiteral(", OLD"), QStringLiteral("*C0000077"), court,
                              civil ? QStringLiteral("CV") : QStringLiteral("CN"), 5)
                   << Eof;
    return out << rows << Eof;
}

// The cases of one chosen person: …¦searched name¦person¦…¦SNCINMD¦ or …¦DNDND¦
QStringList followUp(const QStringList &f)
{
    const QString person = field(f, 3);
    QStringList out{QStringLiteral("SEARCHING~") + person};
    out << caseRow(person, QStringLiteral("C1%1").arg(person.size(), 6, 10, QLatin1Char('0')), QStringLiteral("M17"),
                   QStringLiteral("CN"), 1)
        << caseRow(person, QStringLiteral("C2%1").arg(person.size(), 6, 10, QLatin1Char('0')), QStringLiteral("D03"),
                   QStringLiteral("IT"), 2);
    return out << Eof;
}

} // namespace

namespace DistrictRecords {

QStringList caseRows(const QString &lastName, const QString &court, bool civil, int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString name = lastName + QStringLiteral(", ") + QLatin1String(FirstNames[i % 8]);
        const QString number = QStringLiteral("%1%2")
                                   .arg(civil ? QStringLiteral("V") : QStringLiteral("C"))
                                   .arg(1000 + i * 37 % 90000, 7, 10, QLatin1Char('0'));
        if (civil) {
            out << caseRow(name, number, court, QStringLiteral("CV"), i);
        } else if (n == 3 && i == 1) {
            out << caseRow(name, number, court, QStringLiteral("CV"), i);
        } else if (n == 3 && i == 2) {
            out << caseRow(name, QStringLiteral("%1-1-0%2-4").arg(10 + i).arg(4321 + i), QStringLiteral("S17"),
                           QStringLiteral("CR"), i);
        } else {
            out << caseRow(name, number, court, QLatin1String(NonCivilTypes[i % 4]), i);
        }
    }
    return out;
}

QStringList reply(const QString &request)
{
    if (!request.startsWith(Prefix))
        return {};
    // The client accounting tag before the last separator is not a field.
    QString line = request;
    const qsizetype tag = line.indexOf(QLatin1String("^^CAC:"));
    if (tag >= 0) {
        const qsizetype end = line.indexOf(QLatin1String("^^"), tag + 6);
        if (end >= 0)
            line.remove(tag, end + 2 - tag);
    }
    const QStringList f = line.split(Sep);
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
