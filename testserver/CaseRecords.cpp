#include "testserver/CaseRecords.h"

#include "platform/Codepage.h"

namespace {

const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");

// The request without a client code tag ("^^CAC:…^^" before the final separator).
QString untagged(const QString &request)
{
    QString out = request;
    const qsizetype at = out.indexOf(QLatin1String("^^CAC:"));
    if (at >= 0) {
        const qsizetype end = out.indexOf(QLatin1String("^^"), at + 6);
        if (end >= 0)
            out.remove(at, end + 2 - at);
    }
    return out;
}

QString serialOf(const QString &number)
{
    const QStringList parts = number.split(QLatin1Char('-'));
    return parts.size() >= 3 ? parts.at(2) : number.right(3);
}

QStringList layout(const QStringList &captions, const QStringList &widths, const QString &tab)
{
    return {QStringLiteral("COLALIGNMENT~") + QStringLiteral("L~").repeated(captions.size()),
            QStringLiteral("BREAKERS~"),
            QStringLiteral("COLDEF~") + captions.join(QLatin1Char('~')) + QLatin1Char('~') +
                widths.join(QLatin1Char('~')) + QLatin1Char('~'),
            QStringLiteral("TABNAME~") + tab + QLatin1Char('~')};
}

// A docket entry long enough to wrap in its column.
const QString LongEntry = QStringLiteral(
    "Motion for summary judgment on all claims of the plaintiff, with the declarations of counsel and exhibits A "
    "through F attached, noted for hearing before the presiding judge");

// The layout lines alone: a reply of an Oregon, Idaho or bankruptcy tab without rows.
bool layoutOnly(const QString &number)
{
    return number.endsWith(QLatin1String("600")) || number == QLatin1String("09-60000");
}

// The rows of a tab: a few made-up entries, the last one with a field of two lines.
QStringList tabRows(const QString &tab, const QString &number)
{
    if (tab == QLatin1String("NAMES"))
        return {QStringLiteral("SMITH, JOHN~DEFENDANT~1/2/1970~"), QStringLiteral("STATE OF WASHINGTON~PLAINTIFF~~"),
                QStringLiteral("DOE, JANE~ATTORNEY~~")};
    if (tab == QLatin1String("DOCKET"))
        return {QStringLiteral("1/5/2009~FIL~Complaint filed in case ") + number + QLatin1Char('~'),
                QStringLiteral("2/9/2009~MOT~") + LongEntry + QLatin1Char('~'),
                QStringLiteral("3/3/2009~ORD~Order of the court<BR>entered by the clerk~")};
    return {QStringLiteral("1/5/2009~") + tab.left(1) + tab.mid(1).toLower() + QStringLiteral(" entry one~100.00~"),
            QStringLiteral("2/9/2009~") + tab.left(1) + tab.mid(1).toLower() + QStringLiteral(" entry two~25.50~")};
}

QStringList captionsOf(const QString &tab)
{
    if (tab == QLatin1String("NAMES"))
        return {QStringLiteral("Name"), QStringLiteral("Role"), QStringLiteral("Born")};
    if (tab == QLatin1String("DOCKET"))
        return {QStringLiteral("Date"), QStringLiteral("Code"), QStringLiteral("Description")};
    return {QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Amount")};
}

const QStringList Widths{QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")};

QStringList washington(const QStringList &f)
{
    const QString word = f.value(1);
    const QString number = f.value(2);
    const QString county = f.value(3);
    const QString serial = serialOf(number);
    const bool arbitration =
        f.value(3).contains(QLatin1String("ARBITRATION")) || f.value(4).contains(QLatin1String("ARBITRATION"));
    const bool declined = f.join(Sep).contains(QLatin1String("NOARBITRATION"));
    QStringList out{QStringLiteral("SEARCHING~") + county};
    if (word == QLatin1String("SUMMARY")) {
        if (serial == QLatin1String("00404"))
            return out << QStringLiteral("ERROR~") + number + QStringLiteral(" is not a valid case number for ") +
                              county + QStringLiteral(" County -- ~")
                       << Eof;
        if (serial == QLatin1String("00503"))
            return out << QStringLiteral("ERROR~Connection to SCOMIS was lost~") << Eof;
        if (serial == QLatin1String("00888"))
            return out << QStringLiteral("Washington courts are currently unavailable, please try later~") << Eof;
        if (serial == QLatin1String("00777") && !arbitration)
            return out << QStringLiteral("USERQUESTION~This case is in arbitration~") << Eof;
        const QString court = declined ? QStringLiteral("Superior Court") : QStringLiteral("Arbitration Court");
        // Case 00531: the first line comes as a frame of NUL bytes.
        out << (serial == QLatin1String("00531") ? QString(16, QChar(0))
                                                 : QStringLiteral("Case Number~") + number + QLatin1Char('~'))
            << QStringLiteral("Court~") + county + QStringLiteral(" County  ") +
                   (serial == QLatin1String("00777") ? court : QStringLiteral("Superior Court")) + QLatin1Char('~')
            << QStringLiteral("Case Title~STATE OF WASHINGTON VS SMITH & SONS~")
            << QStringLiteral("Date Filed~1/5/2009~") << QStringLiteral("Cause: ~Breach of contract~")
            << QStringLiteral("Status~Active~") << QStringLiteral("Judge~HON. A. MADE-UP~");
        return out << Eof;
    }
    if (serial == QLatin1String("00600"))
        return out << Eof;
    if (serial == QLatin1String("00505"))
        return out << QStringLiteral("GRIDDEF~Date~Description~20~80~")
                   << QStringLiteral("ERROR~The court system did not answer~") << Eof;
    const QStringList captions = captionsOf(word);
    out << QStringLiteral("GRIDDEF~") + captions.join(QLatin1Char('~')) + QLatin1Char('~') +
               Widths.join(QLatin1Char('~')) + QLatin1Char('~');
    return out << tabRows(word, number) << Eof;
}

QStringList washingtonDocuments(const QStringList &f)
{
    const QString county = f.value(2);
    const QString number = f.value(3);
    QStringList out{QStringLiteral("SEARCHING~")};
    if (serialOf(number) == QLatin1String("00505"))
        return out << QStringLiteral("Documents n/a for: ") + county + QLatin1Char('~') << Eof;
    if (serialOf(number) == QLatin1String("00600"))
        return out << Eof;
    out << layout(
        {QStringLiteral("Filed"), QStringLiteral("Type"), QStringLiteral("Pages"), QStringLiteral("Description")},
        {QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("60")},
        QStringLiteral("Documents"));
    // Retrievable documents carry their request in field 0; the last one is not imaged. In case
    // 00532 the first one's request holds a control character.
    const QString odd = serialOf(number) == QLatin1String("00532") ? QStringLiteral("\x07") : QString();
    for (int i = 1; i <= 2; ++i)
        out << QStringLiteral("RETRIEVEDOC=WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep + county + Sep + number +
                   Sep + QString::number(i) + (i == 1 ? odd : QString()) + Sep +
                   QStringLiteral("~%1/2/2009~MOT~%2~Document %1 of the case~").arg(i).arg(i + 1);
    return out << QStringLiteral("3/3/2009~ORD~1~Order of the court~") << Eof;
}

// Oregon "OREGON@LIST,@case@LAN C@" and Idaho "IDSUP¦LIST,¦case¦county¦".
QStringList stateCase(bool oregon, const QString &list, const QString &number, const QString &court)
{
    QStringList out{QStringLiteral("SEARCHING~")};
    const QString serial = number.right(3);
    if (list.startsWith(QLatin1String("SUMMARY"))) {
        if (serial == QLatin1String("404"))
            return out << (oregon ? QStringLiteral("ERROR~Requested case is not on file~")
                                  : QStringLiteral("ERROR~Request case is not on file~"))
                       << Eof;
        if (serial == QLatin1String("888"))
            return oregon ? out << QStringLiteral("ERROR~Oregon courts are currently unavailable, please try later~")
                                << Eof
                          : out << QStringLiteral("Idaho courts are currently unavailable, please try later.~EOF~");
        // Case 600 names every tab of its court.
        const bool all = serial == QLatin1String("600");
        if (oregon)
            out << (all ? QStringLiteral("NAMES~DOCKET~JUDGMENTS~CHARGES~SENTENCE~ACCOUNTING~FINANCE~")
                        : QStringLiteral("NAMES~DOCKET~JUDGMENTS~ACCOUNTING~FINANCE~"));
        else
            out << (all ? QStringLiteral("NAMES~DOCKET~JUDGMENTS~CHARGES~") : QStringLiteral("NAMES~DOCKET~CHARGES~"));
        out << QStringLiteral("Court~") + court + QLatin1Char('~')
            << QStringLiteral("Case Number~") + number + QLatin1Char('~')
            << QStringLiteral("Case Title~DOE, JOHN VS ACME CO~") << QStringLiteral("Case Type~Civil~")
            << QStringLiteral("Status~Open~") << QStringLiteral("Date Filed~3/4/2009~");
        return out << Eof;
    }
    const QString tab = list.left(list.size() - 1);
    const QString word = tab == QLatin1String("SENTENCES") ? QStringLiteral("SENTENCE") : tab;
    out << layout(captionsOf(word), Widths, word);
    if (layoutOnly(number))
        return out << Eof;
    return out << tabRows(word, number) << Eof;
}

QStringList bankruptcy(const QStringList &f)
{
    const QString word = f.value(1);
    const QString number = f.value(2);
    const QString court = f.value(3);
    QStringList out{QStringLiteral("SEARCHING")};
    const QString request = QStringLiteral("~") + number + QLatin1Char('~') + court + QLatin1Char('~');
    if (word == QLatin1String("SUMMARY")) {
        if (number == QLatin1String("09-99404"))
            return out << QStringLiteral("ERROR~Case not found~") << Eof;
        if (number == QLatin1String("09-55555")) {
            out << QStringLiteral("MULTIPLE");
            for (int i = 1; i <= 5; ++i)
                out << QStringLiteral("09-55555-%1^RETRIEVECOMMAND=BKRPT~SUMMARY~09-55555-%1~").arg(i) + court +
                           QStringLiteral("~^CH %1^ACME HOLDINGS %2 LLC^").arg(i % 2 == 0 ? 13 : 7).arg(i);
            return out << Eof;
        }
        out << QStringLiteral("TABDEF^RETRIEVECOMMAND=BKRPT~NAMES") + request +
                   QStringLiteral("^RETRIEVECOMMAND=BKRPT~DOCKET") + request + QLatin1Char('^')
            << QStringLiteral("Case Number~") + number + QLatin1Char('~')
            << QStringLiteral("Case Title~ACME HOLDINGS LLC~") << QStringLiteral("Chapter~7~")
            << QStringLiteral("Date Filed~6/1/2009~") << QStringLiteral("Trustee~R. ROE~");
        return out << Eof;
    }
    if (layoutOnly(number))
        return out << layout(captionsOf(word), Widths, word) << Eof;
    if (word == QLatin1String("NAMES"))
        return out << layout(captionsOf(word), Widths, QStringLiteral("Names"))
                   << QStringLiteral("ACME HOLDINGS LLC<BR>100 MAIN ST<BR>SEATTLE WA~Debtor~6/1/2009~")
                   << QStringLiteral("R. ROE~Trustee~6/2/2009~") << Eof;
    return out << layout(captionsOf(QStringLiteral("DOCKET")), Widths, QStringLiteral("Docket"))
               << tabRows(QStringLiteral("DOCKET"), number) << Eof;
}

ScriptRule handlerRule(const QString &prefix)
{
    ScriptRule rule;
    rule.prefix = prefix;
    rule.reply.handler = [](const QString &request) { return CaseRecords::reply(request); };
    return rule;
}

} // namespace

namespace CaseRecords {

QStringList reply(const QString &tagged)
{
    const QString request = untagged(tagged);
    if (request.startsWith(QLatin1String("WASUPDOC") + Sep))
        return washingtonDocuments(request.split(Sep));
    if (request.startsWith(QLatin1String("WASUP") + Sep))
        return washington(request.split(Sep));
    if (request.startsWith(QLatin1String("OREGON@"))) {
        const QStringList f = request.split(QLatin1Char('@'));
        return stateCase(true, f.value(1), f.value(2), f.value(3));
    }
    if (request.startsWith(QLatin1String("IDSUP") + Sep)) {
        const QStringList f = request.split(Sep);
        return stateCase(false, f.value(1), f.value(2), f.value(3) + QStringLiteral(" County District Court"));
    }
    if (request.startsWith(QLatin1String("BKRPT~")))
        return bankruptcy(request.split(QLatin1Char('~')));
    return {Eof};
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    for (const char *word :
         {"SUMMARY", "NAMES", "DOCKET", "ACCOUNTING", "JUDGMENTS", "CHARGES", "SENTENCE", "SCHEDULE"})
        out << handlerRule(QStringLiteral("WASUP") + Sep + QLatin1String(word) + Sep);
    out << handlerRule(QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep);
    for (const char *list : {"SUMMARY,", "NAMES,", "DOCKET,", "ACCOUNTING,", "FINANCE,", "JUDGMENTS,", "CHARGES,",
                             "SENTENCES,", "SCHEDULE,"}) {
        out << handlerRule(QStringLiteral("OREGON@") + QLatin1String(list));
        out << handlerRule(QStringLiteral("IDSUP") + Sep + QLatin1String(list));
    }
    for (const char *word : {"SUMMARY~", "NAMES~", "DOCKET~"})
        out << handlerRule(QStringLiteral("BKRPT~") + QLatin1String(word));
    // Case 00533: the connection closes in the middle of the Docket reply.
    ScriptRule dropped = handlerRule(QStringLiteral("WASUP") + Sep + QStringLiteral("DOCKET") + Sep);
    dropped.pattern = QRegularExpression(QStringLiteral("-00533-"));
    dropped.reply.dropAfterBytes = 80;
    out << dropped;
    return out;
}

} // namespace CaseRecords
