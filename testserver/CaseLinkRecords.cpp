/*
 * Builds the test server's scripted replies for made-up cases whose grids open further windows:
 * one linked Washington case's summary and judgments, Washington document tabs, and a bankruptcy
 * case list. Each handler turns the request text into the reply's lines, always ending with the
 * EOF line. rules() pairs each handler with a request prefix; the documents rule also carries a
 * pattern naming Pierce county and three case numbers. The bankruptcy list handler records the
 * cases it lists in MadeUpCases, so that a later summary request for one of them (answered through
 * MadeUpCases::find in the general case records) shows the debtor, filing date and chapter its row
 * showed.
 */
#include "testserver/CaseLinkRecords.h"

#include "platform/Codepage.h"
#include "testserver/DocumentRecords.h"
#include "testserver/MadeUpCases.h"

#include <QRegularExpression>

namespace {

// The field separator as a one-character string; the Washington requests are split on it and the
// rule prefixes are built with it.
const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");
// The one Washington case whose summary and judgments these rules answer; rules() builds both
// prefixes from it, and the documents pattern embeds it escaped.
const QString LinkedCase = QStringLiteral("09-2-00321-5");

// Sets only the prefix and the reply's handler, so every other ScriptRule field keeps its default
// value.
ScriptRule rule(const QString &prefix, const std::function<QStringList(const QString &)> &handler)
{
    ScriptRule r;
    r.prefix = prefix;
    r.reply.handler = handler;
    return r;
}

// The four lines before a documents or tab reply's rows.
QStringList layout(const QString &captions, const QString &widths, const QString &tab)
{
    // The COLDEF line joins captions and widths exactly as given, so each must already end with
    // '~', e.g. "Sub #~Pages~Date~Description~" + "10~10~20~60~". The alignment line always
    // declares four left-aligned columns, matching the four captions both callers pass.
    return {QStringLiteral("COLALIGNMENT~L~L~L~L~"), QStringLiteral("BREAKERS~"),
            QStringLiteral("COLDEF~") + captions + widths, QStringLiteral("TABNAME~") + tab + QLatin1Char('~')};
}

QStringList summary(const QString &request)
{
    // Field 3 of a summary request (after WASUP, SUMMARY and the case number) is the county.
    // value() yields an empty string when the request is shorter, so SEARCHING~ and the Court line
    // then carry no county name.
    const QString county = request.split(Sep).value(3);
    return {QStringLiteral("SEARCHING~") + county,
            QStringLiteral("Case Number~") + LinkedCase + QLatin1Char('~'),
            QStringLiteral("Court~") + county + QStringLiteral(" County  Superior Court~"),
            QStringLiteral("Case Title~IN RE THE ESTATE OF R. MADE-UP~"),
            QStringLiteral("Date Filed~3/21/2009~"),
            QStringLiteral("Status~Active~"),
            QStringLiteral("Associated Case:~09-2-00322-3~"),
            QStringLiteral("Associated Case:~ ~"),
            Eof};
}

QStringList judgments(const QString &)
{
    // The request is ignored: every judgments request gets the same grid, with three captions
    // followed by their three widths.
    QStringList out{QStringLiteral("SEARCHING~"), QStringLiteral("GRIDDEF~Judgment #~Description~Amount~25~50~25~")};
    out << QStringLiteral("09-2-00323-1~Judgment for the plaintiff~1000.00~")
        << QStringLiteral(" 092003249 ~Judgment on the counterclaim~10.00~") << QStringLiteral("09-2-0032~Costs~5.00~")
        << Eof;
    return out;
}

QStringList documents(const QString &request)
{
    // Documents request fields: 0 WASUPDOC, 1 GETDOCTAB, 2 county, 3 case number; missing fields
    // read as empty.
    const QStringList f = request.split(Sep);
    const QString county = f.value(2);
    const QString number = f.value(3);
    // Compared without case, so "PIERCE" and "pierce" also take the Pierce layout.
    const bool pierce = county.compare(QLatin1String("Pierce"), Qt::CaseInsensitive) == 0;
    QStringList out{QStringLiteral("SEARCHING~")};
    // Answers without documents.
    if (number == QLatin1String("09-2-00506-7"))
        return out << QStringLiteral("Court Documents N/A at this time~") << Eof;
    if (number == QLatin1String("09-2-00507-5"))
        return out << QStringLiteral("No documents imaged~") << Eof;
    if (pierce) {
        // Pierce lists the page count before the date.
        out << layout(QStringLiteral("Sub #~Pages~Date~Description~"), QStringLiteral("10~10~20~60~"),
                      QStringLiteral("Documents"));
        // The arguments follow the Pierce column order, so "7" here is the page count and the date
        // comes after it.
        out << DocumentRecords::documentLine(number, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("7"),
                                             QStringLiteral("4/1/2009"), QStringLiteral("Petition"))
            << Eof;
        return out;
    }
    out << layout(QStringLiteral("Sub #~Date~Pages~Description~"), QStringLiteral("10~20~10~60~"),
                  QStringLiteral("Documents"));
    // The second row has no request field of its own, and the fifth row's field 0 is assembled
    // with Sep like a request, with its cells beginning after the '~'.
    out << DocumentRecords::documentLine(number, QStringLiteral("D1"), QStringLiteral("1"), QStringLiteral("3/21/2009"),
                                         QStringLiteral("4"), QStringLiteral("Summons"))
        << QStringLiteral("2~3/22/2009~2~Complaint~")
        << DocumentRecords::documentLine(number, QStringLiteral("D3"), QStringLiteral("3<BR>3A"),
                                         QStringLiteral("3/23/2009<BR>3/24/2009"), QStringLiteral("5"),
                                         QStringLiteral("Motion<BR>Declaration"))
        << DocumentRecords::documentLine(number, QStringLiteral("D4"), QStringLiteral("4"), QStringLiteral("3/25/2009"),
                                         QStringLiteral("1"), QStringLiteral("Order"))
        << QStringLiteral("RETRIEVEDOC=LOGOFF") + Sep + QStringLiteral("NOW") + Sep +
               QStringLiteral("~5~3/26/2009~1~Notice~")
        << Eof;
    return out;
}

QStringList bankruptcyList(const QString &request)
{
    // A bankruptcy request is split on '~', not on Sep: in "BKRPT~SUMMARY~09-55321~court~" field 3
    // is the court.
    const QString court = request.split(QLatin1Char('~')).value(3);
    // The cases the list names open as the list shows them.
    const QString filed = QStringLiteral("6/1/2009");
    // Both cases are remembered before the list is returned, under the court of this request, so a
    // later request for either one opens as its row shows it.
    MadeUpCases::remember(MadeUpCases::System::Bankruptcy, court, QStringLiteral("09-55321-1"),
                          {QStringLiteral("MADE-UP TRADING LLC"), QStringLiteral("Debtor"), filed,
                           QStringLiteral("CH 7"), QString()});
    MadeUpCases::remember(MadeUpCases::System::Bankruptcy, court, QStringLiteral("09-55321-3"),
                          {QStringLiteral("MADE-UP PARTNERS LP"), QStringLiteral("Debtor"), filed,
                           QStringLiteral("CH 13"), QString()});
    // Rows of a MULTIPLE reply divide their cells with '^': case number, retrieve command,
    // chapter, debtor.
    return {QStringLiteral("SEARCHING"),
            QStringLiteral("MULTIPLE"),
            QStringLiteral("09-55321-1^RETRIEVECOMMAND=BKRPT~SUMMARY~09-55321-1~") + court +
                QStringLiteral("~^CH 7^MADE-UP TRADING LLC^"),
            QStringLiteral("09-55321-2^RETRIEVECOMMAND=LOGOFF~NOW~^CH 11^MADE-UP HOLDINGS INC^"),
            QStringLiteral("09-55321-3^RETRIEVECOMMAND=BKRPT~CASE~09-55321-3~") + court +
                QStringLiteral("~^CH 13^MADE-UP PARTNERS LP^"),
            Eof};
}

} // namespace

namespace CaseLinkRecords {

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    // Summary and judgments prefixes both end with the linked case number and a separator.
    out << rule(QStringLiteral("WASUP") + Sep + QStringLiteral("SUMMARY") + Sep + LinkedCase + Sep, summary);
    out << rule(QStringLiteral("WASUP") + Sep + QStringLiteral("JUDGMENTS") + Sep + LinkedCase + Sep, judgments);
    ScriptRule docs = rule(QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep, documents);
    // The pattern takes Pierce as the county field, or any county followed by the linked case or
    // one of the two numbers whose answers have no documents.
    docs.pattern = QRegularExpression(
        QStringLiteral("^WASUPDOC\\x{00A6}GETDOCTAB\\x{00A6}(Pierce\\x{00A6}|[^\\x{00A6}]*\\x{00A6}(") +
        QRegularExpression::escape(LinkedCase) + QStringLiteral("|09-2-00506-7|09-2-00507-5))"));
    out << docs;
    // Any request beginning with this prefix names 09-55321 and gets the list, whatever court
    // follows.
    out << rule(QStringLiteral("BKRPT~SUMMARY~09-55321~"), bankruptcyList);
    return out;
}

} // namespace CaseLinkRecords
