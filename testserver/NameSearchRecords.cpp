#include "testserver/NameSearchRecords.h"

#include "platform/Codepage.h"

namespace {

const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");

const char *const FirstNames[] = {"JOHN", "MARY", "ROBERT", "LINDA", "JAMES", "SUSAN", "DAVID", "KAREN"};
const char *const WaTypes[] = {"Criminal", "Civil", "Domestic", "Probate"};
const char *const Roles[] = {"DEFENDANT", "PLAINTIFF", "PETITIONER", "RESPONDENT"};

QString pad(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString date(int i)
{
    return QStringLiteral("%1/%2/%3").arg(1 + i % 12).arg(1 + (i * 7) % 28).arg(1995 + (i * 3) % 30);
}

QString field(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

QString firstCounty(const QString &countyField)
{
    return countyField.section(QLatin1Char(','), 0, 0).trimmed();
}

QStringList waLive(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    const QString county = firstCounty(field(f, 6));
    QStringList out{QStringLiteral("SEARCHING~") + county};
    if (last == QLatin1String("SILENT"))
        return {};
    if (last.startsWith(QLatin1String("BULK"))) {
        out << NameSearchRecords::liveRows(last, county, last.mid(4).toInt());
        out << Eof;
        return out;
    }
    if (last == QLatin1String("SLOW")) {
        out << NameSearchRecords::liveRows(last, county, 60) << Eof;
        return out;
    }
    const QStringList rows = NameSearchRecords::liveRows(last, county, 3);
    if (last == QLatin1String("FAULTY"))
        return out << rows.at(0) << QStringLiteral("ERROR~The court system did not answer for part of the search~")
                   << rows.at(1) << Eof;
    if (last == QLatin1String("MANYHITS"))
        return out << rows.at(0) << QStringLiteral("ERROR~too many hits~") << rows.at(1) << Eof;
    if (last == QLatin1String("TOOMANY"))
        return out << rows.at(0) << rows.at(1) << QStringLiteral("This search resulted in more than 200 results.")
                   << rows.at(2) << Eof;
    if (last == QLatin1String("EOFNAMES"))
        return out << QStringLiteral("GEOF, ALAN~09-1-00007-2~3/4/2009~Criminal~WA Superior Ct ") + county +
                          QStringLiteral(" County~DEFENDANT~")
                   << QStringLiteral("LAND TRUST~09-2-00008-1~3/5/2009~Civil~WA Superior Ct ") + county +
                          QStringLiteral(" County~THEREOF~")
                   << Eof;
    if (last == QLatin1String("MALFORMED"))
        return out << rows.at(0) << QStringLiteral("BROKEN ROW~09-2-1~") << QString(64, QChar(0))
                   << QString(1024 * 1024, QLatin1Char('B')) << rows.at(1) << Eof;
    return out << rows << Eof;
}

QStringList index(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    if (last == QLatin1String("ROLETEST"))
        return {QStringLiteral("ERROR~Illegal Role for this search~"), Eof};
    if (last == QLatin1String("FIRSTNAME"))
        return {QStringLiteral("WARNING~Second Name More Than 500~"), Eof};
    qint64 lower = 1;
    qint64 upper = 500;
    for (const QString &part : f) {
        if (part.startsWith(QLatin1String("LL=")))
            lower = part.mid(3).toLongLong();
        else if (part.startsWith(QLatin1String("UL=")))
            upper = part.mid(3).toLongLong();
    }
    const qint64 total = NameSearchRecords::indexTotal(last);
    const QString county = firstCounty(field(f, 6));
    QStringList out{QStringLiteral("SEARCHING")};
    const qint64 end = std::min(upper, total);
    for (qint64 i = lower; i <= end; ++i) {
        const int k = static_cast<int>(i);
        out << QStringLiteral("%1, %2~%3-2-%4-1~%5~CIV~WA Superior Ct %6 County~%7~%1 V ACME CO~%8~")
                   .arg(last, QLatin1String(FirstNames[k % 8]), pad(k % 100, 2), pad(i, 5), date(k), county,
                        QLatin1String(Roles[k % 4]), date(k + 1));
    }
    if (end < total)
        out << QStringLiteral("WARNING~Reached Search Limit~%1~%2~").arg(end).arg(total - end);
    out << Eof;
    return out;
}

QStringList oregon(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    const QString court = field(f, 6);
    const QString code = court.left(3);
    const bool circuit = court.endsWith(QLatin1Char('C'));
    const QString county = code == QLatin1String("LAN")   ? QStringLiteral("Lane")
                           : code == QLatin1String("MUL") ? QStringLiteral("Multnomah")
                                                          : QStringLiteral("Marion");
    QStringList out{QStringLiteral("SEARCHING~") + county};
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("%1, %2~%3~%4~CV~OR %5 %6~%7~")
                   .arg(last, QLatin1String(FirstNames[i]), QStringLiteral("0912%1").arg(pad(i + 31, 5)), date(i),
                        county, circuit ? QStringLiteral("Co Cir Ct") : QStringLiteral("Dist Ct"),
                        QLatin1String(Roles[i]));
    return out << Eof;
}

QStringList idaho(const QStringList &f)
{
    const QString last = field(f, 2).toUpper();
    const QString county =
        firstCounty(field(f, 6)) == QLatin1String("*ALL") ? QStringLiteral("Ada") : firstCounty(field(f, 6));
    static const char *const prefixes[] = {"CV", "CR", "JV"};
    QStringList out{QStringLiteral("SEARCHING~") + county};
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("%1, %2~%3-2009-%4~%5~Case of %6~ID District Ct %7 County~%8~")
                   .arg(last, QLatin1String(FirstNames[i]), QLatin1String(prefixes[i]), pad(i + 101, 4), date(i),
                        QLatin1String(WaTypes[i]), county, QLatin1String(Roles[i]));
    return out << Eof;
}

QStringList bankruptcy(const QStringList &f)
{
    const QString kind = field(f, 1);
    const QString name = field(f, 2).toUpper();
    const QString court = kind == QLatin1String("SEARCH") ? field(f, 6) : field(f, 3);
    QStringList out{QStringLiteral("SEARCHING")};
    const QString shown = kind == QLatin1String("SEARCH") ? name + QStringLiteral(", ") + field(f, 3).toUpper()
                                                          : QStringLiteral("ACME HOLDINGS LLC");
    for (int i = 0; i < 2; ++i) {
        const QString number = QStringLiteral("09-%1").arg(pad(12345 + i, 5));
        out << shown + Sep + number + Sep + QStringLiteral("RETRIEVECOMMAND=BKRPT~SUMMARY~") + number +
                   QLatin1Char('~') + court + QLatin1Char('~') + Sep + date(i) + Sep +
                   (i == 0 ? QStringLiteral("CH 7") : QStringLiteral("CH 13")) + Sep + QStringLiteral("Seattle") + Sep +
                   QStringLiteral("Debtor") + Sep + QString::number(i + 1) + Sep;
    }
    if (name == QLatin1String("BADCOMMAND"))
        out << shown + Sep + QStringLiteral("09-99999") + Sep + QStringLiteral("RETRIEVECOMMAND=GETMSG~") + Sep +
                   date(3) + Sep + QStringLiteral("CH 7") + Sep + QStringLiteral("Seattle") + Sep +
                   QStringLiteral("Debtor") + Sep + QStringLiteral("1") + Sep;
    return out << Eof;
}

ScriptRule handlerRule(const QString &prefix)
{
    ScriptRule rule;
    rule.prefix = prefix;
    rule.reply.handler = [](const QString &request) { return NameSearchRecords::reply(request); };
    return rule;
}

} // namespace

namespace NameSearchRecords {

int indexTotal(const QString &lastName)
{
    return lastName.compare(QLatin1String("DOE"), Qt::CaseInsensitive) == 0 ? 1234 : 3;
}

QStringList liveRows(const QString &lastName, const QString &county, int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("%1, %2~%3-%4-%5-%6~%7~%8~WA Superior Ct %9 County~")
                       .arg(lastName, QLatin1String(FirstNames[i % 8]), pad(i % 100, 2), QString::number(1 + i % 4),
                            pad(i % 100000, 5), QString::number(i % 10), date(i), QLatin1String(WaTypes[i % 4]),
                            county) +
                   QLatin1String(Roles[i % 4]) + QLatin1Char('~');
    return out;
}

QStringList reply(const QString &request)
{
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
    out << handlerRule(QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep);
    out << handlerRule(QStringLiteral("INDEX~SEARCH~"));
    out << handlerRule(QStringLiteral("OREGON") + Sep + QStringLiteral("SEARCH") + Sep);
    out << handlerRule(QStringLiteral("IDSUP") + Sep + QStringLiteral("SEARCH") + Sep);
    out << handlerRule(QStringLiteral("BKRPT~SEARCH"));
    // A slow live reply: one frame every 20 ms, so that a stop arrives while it runs.
    ScriptRule slow;
    slow.prefix = QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep + QStringLiteral("SLOW") + Sep;
    slow.reply.handler = [](const QString &request) { return NameSearchRecords::reply(request); };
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
