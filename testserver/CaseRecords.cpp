/*
 * Answers the test server's case record requests for Washington superior courts, Washington
 * documents, Oregon, Idaho and bankruptcy with made-up data. reply() strips a client code tag,
 * picks the system by the request's leading word and splits the request on that system's separator
 * (Sep, '@' or '~'). Each system's function builds a Shown case, taken from a case MadeUpCases
 * remembers for that court and number or made up from the number itself, and renders the summary
 * or a tab from it, so every reply for one case names the same person, kind and filing date.
 * Particular serial numbers select error, empty or odd replies. rules() registers handler rules
 * that all route to reply().
 */
#include "testserver/CaseRecords.h"

#include "platform/Codepage.h"
#include "testserver/MadeUpCases.h"

#include <QDate>

namespace {

using MadeUpCases::System;

const QString Sep(Codepage::FieldSeparator);
const QString Eof = QStringLiteral("EOF~");

// The request without a client code tag ("^^CAC:…^^" before the final separator).
QString untagged(const QString &request)
{
    QString out = request;
    // Only the first tag is removed. The closing "^^" is searched for after the six characters of
    // "^^CAC:", so the opening marker is not taken as the end; e.g. "X^^CAC:ab^^Y" becomes "XY".
    // Without a closing marker the request is returned unchanged.
    const qsizetype at = out.indexOf(QLatin1String("^^CAC:"));
    if (at >= 0) {
        const qsizetype end = out.indexOf(QLatin1String("^^"), at + 6);
        if (end >= 0)
            out.remove(at, end + 2 - at);
    }
    return out;
}

// The third dash-separated part when there is one, else the last three characters: "09-2-00321-5"
// gives "00321", "0920032" gives "032". An undashed number thus never matches the five-digit
// serials the Washington branches test.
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
    // Used only by the Oregon, Idaho and bankruptcy replies; a number such as "09CV600" or exactly
    // "09-60000" gets the layout lines and no rows.
    return number.endsWith(QLatin1String("600")) || number == QLatin1String("09-60000");
}

// A case as every reply of its window shows it. A case a search listed has the person, part and
// filing date of its row; any other number gets a made-up person and a filing date in the year
// its number names.
struct Shown
{
    QString name;
    QString role;
    QString kind;  // Criminal, Civil, Domestic, Probate, Juvenile, Juvenile Offender, Judgment
    QString filed; // M/D/YYYY
    QString state; // the prosecuting state: WASHINGTON, OREGON, IDAHO
};

// The four-digit year of a two-digit one (00 to 30 are this century's).
int fullYear(const QString &twoDigits, int otherwise)
{
    // Only exactly two digits count: "09" gives 2009, "85" gives 1985, while "9" or "ab" give
    // otherwise.
    bool ok = false;
    const int yy = twoDigits.toInt(&ok);
    if (!ok || twoDigits.size() != 2)
        return otherwise;
    return yy <= 30 ? 2000 + yy : 1900 + yy;
}

QString waKind(const QString &number)
{
    // The third digit once dashes are removed picks the kind: "09-1-…" is Criminal, "09-2-00321-5"
    // reads '2' and is Civil; numbers under three characters also read as Civil.
    QString n = number;
    n.remove(QLatin1Char('-'));
    switch (n.size() > 2 ? n.at(2).unicode() : u'0') {
    case u'1':
        return QStringLiteral("Criminal");
    case u'3':
        return QStringLiteral("Domestic");
    case u'4':
        return QStringLiteral("Probate");
    case u'8':
        return QStringLiteral("Juvenile Offender");
    case u'9':
        return QStringLiteral("Judgment");
    default:
        return QStringLiteral("Civil");
    }
}

// The part a made-up person has in a case of a kind that no search listed.
QString usualRole(const QString &kind, bool bringsTheCase)
{
    // Criminal, Judgment and Juvenile Offender fall through to DEFENDANT, since "Juvenile
    // Offender" is not "Juvenile"; a Civil person is PLAINTIFF only when bringsTheCase is true.
    if (kind == QLatin1String("Domestic"))
        return QStringLiteral("PETITIONER");
    if (kind == QLatin1String("Probate") || kind == QLatin1String("Juvenile"))
        return QStringLiteral("RESPONDENT");
    if (kind == QLatin1String("Civil") && bringsTheCase)
        return QStringLiteral("PLAINTIFF");
    return QStringLiteral("DEFENDANT");
}

Shown washingtonCase(const QString &county, const QString &number)
{
    const QString kind = waKind(number);
    // The dash-free digits serve only the made-up filing year, e.g. "85-2-00100-1" gives 1/5/1985.
    QString digits = number.trimmed();
    digits.remove(QLatin1Char('-'));
    // A remembered case keeps its listed person and date but takes its kind from the number, not
    // from its search row; Washington passes false, so an unlisted Civil person is DEFENDANT.
    if (const auto listed = MadeUpCases::find(System::WaSuperior, county, number))
        return {listed->name, listed->role, kind, listed->filed, QStringLiteral("WASHINGTON")};
    return {QStringLiteral("SMITH, JOHN"), usualRole(kind, false), kind,
            QStringLiteral("1/5/%1").arg(fullYear(digits.left(2), 2009)), QStringLiteral("WASHINGTON")};
}

QString idahoKind(const QString &number)
{
    // As the case window reads it: a later prefix wins.
    QString kind = QStringLiteral("Civil");
    // The checks run in this order, so a number holding both "CR-" and "CV-" ends up Civil, and
    // one without any of them stays Civil.
    if (number.contains(QLatin1String("JV-"), Qt::CaseInsensitive))
        kind = QStringLiteral("Juvenile");
    if (number.contains(QLatin1String("CR-"), Qt::CaseInsensitive))
        kind = QStringLiteral("Criminal");
    if (number.contains(QLatin1String("CV-"), Qt::CaseInsensitive))
        kind = QStringLiteral("Civil");
    return kind;
}

// Oregon (court: the county code, "LAN") and Idaho (court: the county) cases.
Shown stateCaseOf(bool oregon, const QString &court, const QString &number)
{
    const QString state = oregon ? QStringLiteral("OREGON") : QStringLiteral("IDAHO");
    const QString kind = oregon ? QStringLiteral("Civil") : idahoKind(number);
    if (const auto listed = MadeUpCases::find(oregon ? System::Oregon : System::Idaho, court, number))
        return {listed->name, listed->role, kind, listed->filed, state};
    // Oregon numbers begin with the year's two digits, Idaho ones carry it after the prefix.
    const int year = oregon ? fullYear(number.trimmed().left(2), 2009)
                     : number.section(QLatin1Char('-'), 1, 1).toInt() > 1900
                         ? number.section(QLatin1Char('-'), 1, 1).toInt()
                         : 2009;
    return {QStringLiteral("DOE, JOHN"), usualRole(kind, true), kind, QStringLiteral("1/5/%1").arg(year), state};
}

// A person's birth date: the same for a name wherever it shows; none for a business.
QString bornOf(const QString &name)
{
    // A name without ", " counts as a business, e.g. "ACME CO", and gets an empty birth cell.
    if (!name.contains(QLatin1String(", ")))
        return {};
    const int seed = MadeUpCases::seedOf(name, 10000);
    // The seed maps to a year 1940–1989, a month 1–12 and a day 1–28, so every date it forms
    // exists.
    return MadeUpCases::shortDate(QDate(1940 + seed % 50, 1 + seed % 12, 1 + seed % 28));
}

QString opposite(const QString &role)
{
    // Any other role, DEFENDANT and Debtor included, is answered by PLAINTIFF.
    if (role == QLatin1String("PLAINTIFF"))
        return QStringLiteral("DEFENDANT");
    if (role == QLatin1String("PETITIONER"))
        return QStringLiteral("RESPONDENT");
    if (role == QLatin1String("RESPONDENT"))
        return QStringLiteral("PETITIONER");
    return QStringLiteral("PLAINTIFF");
}

// The rows of a tab: the parties, or a few entries from the filing date on, the last one with a
// field of two lines.
QStringList tabRows(const QString &tab, const QString &number, const Shown &c)
{
    if (tab == QLatin1String("NAMES")) {
        const QString k = c.kind.toLower();
        // The opposing party by kind: any criminal or juvenile case is brought by the state (e.g.
        // "STATE OF WASHINGTON"), domestic and probate name a person, every other kind a company.
        const QString other = k == QLatin1String("criminal") || k.startsWith(QLatin1String("juvenile"))
                                  ? QStringLiteral("STATE OF ") + c.state
                              : k == QLatin1String("domestic") || k == QLatin1String("probate")
                                  ? QStringLiteral("R. ROE")
                                  : QStringLiteral("ACME CO");
        // Only the case's own person can have a birth date; the other party and the attorney end
        // with an empty cell.
        return {c.name + QLatin1Char('~') + c.role + QLatin1Char('~') + bornOf(c.name) + QLatin1Char('~'),
                other + QLatin1Char('~') + opposite(c.role) + QStringLiteral("~~"),
                QStringLiteral("DOE, JANE~ATTORNEY~~")};
    }
    // Both later dates are worked out before the tab is known, though the Names rows never use
    // them.
    const QString second = MadeUpCases::daysAfter(c.filed, 35);
    const QString third = MadeUpCases::daysAfter(c.filed, 57);
    if (tab == QLatin1String("DOCKET"))
        return {c.filed + QStringLiteral("~FIL~Complaint filed in case ") + number + QLatin1Char('~'),
                second + QStringLiteral("~MOT~") + LongEntry + QLatin1Char('~'),
                third + QStringLiteral("~ORD~Order of the court<BR>entered by the clerk~")};
    // Any other tab gets two dated money rows named after it, e.g. "ACCOUNTING" gives "Accounting
    // entry one" and "Accounting entry two".
    const QString entry = tab.left(1) + tab.mid(1).toLower();
    return {c.filed + QLatin1Char('~') + entry + QStringLiteral(" entry one~100.00~"),
            second + QLatin1Char('~') + entry + QStringLiteral(" entry two~25.50~")};
}

QStringList captionsOf(const QString &tab)
{
    // Each list has three captions, matching the three entries of Widths.
    if (tab == QLatin1String("NAMES"))
        return {QStringLiteral("Name"), QStringLiteral("Role"), QStringLiteral("Born")};
    if (tab == QLatin1String("DOCKET"))
        return {QStringLiteral("Date"), QStringLiteral("Code"), QStringLiteral("Description")};
    return {QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Amount")};
}

const QStringList Widths{QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")};

QStringList washington(const QStringList &f)
{
    // Washington request fields: 0 WASUP, 1 the tab word, 2 case number, 3 county.
    const QString word = f.value(1);
    const QString number = f.value(2);
    const QString county = f.value(3);
    const QString serial = serialOf(number);
    // Field 3 is also the county, so a county field holding ARBITRATION sets the flag too.
    const bool arbitration =
        f.value(3).contains(QLatin1String("ARBITRATION")) || f.value(4).contains(QLatin1String("ARBITRATION"));
    // "NOARBITRATION" contains "ARBITRATION", so a declined request also counts as an arbitration
    // one.
    const bool declined = f.join(Sep).contains(QLatin1String("NOARBITRATION"));
    const Shown c = washingtonCase(county, number);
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
        // Case 00777 asks its question until the request carries ARBITRATION; then its court line
        // reads Arbitration Court, or Superior Court when declined.
        if (serial == QLatin1String("00777") && !arbitration)
            return out << QStringLiteral("USERQUESTION~This case is in arbitration~") << Eof;
        // Used only for case 00777; every other summary shows Superior Court.
        const QString court = declined ? QStringLiteral("Superior Court") : QStringLiteral("Arbitration Court");
        // Case 00531: the first line comes as a frame of NUL bytes.
        out << (serial == QLatin1String("00531") ? QString(16, QChar(0))
                                                 : QStringLiteral("Case Number~") + number + QLatin1Char('~'))
            << QStringLiteral("Court~") + county + QStringLiteral(" County  ") +
                   (serial == QLatin1String("00777") ? court : QStringLiteral("Superior Court")) + QLatin1Char('~')
            << QStringLiteral("Case Title~") + MadeUpCases::titleOf(c.kind, c.name, c.role, c.state) + QLatin1Char('~')
            << QStringLiteral("Date Filed~") + c.filed + QLatin1Char('~')
            << QStringLiteral("Cause: ~") + MadeUpCases::causeOf(c.kind) + QLatin1Char('~')
            << QStringLiteral("Status~Active~") << QStringLiteral("Judge~HON. A. MADE-UP~");
        return out << Eof;
    }
    // Tab replies: 00600 sends only SEARCHING and EOF, 00505 a grid definition followed by an
    // error line.
    if (serial == QLatin1String("00600"))
        return out << Eof;
    if (serial == QLatin1String("00505"))
        return out << QStringLiteral("GRIDDEF~Date~Description~20~80~")
                   << QStringLiteral("ERROR~The court system did not answer~") << Eof;
    // Washington tabs declare their grid with a single GRIDDEF line rather than the four layout
    // lines of the other systems.
    const QStringList captions = captionsOf(word);
    out << QStringLiteral("GRIDDEF~") + captions.join(QLatin1Char('~')) + QLatin1Char('~') +
               Widths.join(QLatin1Char('~')) + QLatin1Char('~');
    return out << tabRows(word, number, c) << Eof;
}

QStringList washingtonDocuments(const QStringList &f)
{
    // Documents request fields put the county before the number: 0 WASUPDOC, 1 GETDOCTAB, 2
    // county, 3 case number.
    const QString county = f.value(2);
    const QString number = f.value(3);
    QStringList out{QStringLiteral("SEARCHING~")};
    if (serialOf(number) == QLatin1String("00505"))
        return out << QStringLiteral("Documents n/a for: ") + county + QLatin1Char('~') << Eof;
    if (serialOf(number) == QLatin1String("00600"))
        return out << Eof;
    const Shown c = washingtonCase(county, number);
    out << layout(
        {QStringLiteral("Filed"), QStringLiteral("Type"), QStringLiteral("Pages"), QStringLiteral("Description")},
        {QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("60")},
        QStringLiteral("Documents"));
    // Retrievable documents carry their request in field 0; the last one is not imaged. In case
    // 00532 the first one's request holds a control character.
    const QString odd = serialOf(number) == QLatin1String("00532") ? QStringLiteral("\x07") : QString();
    // Rows 1 and 2 each carry a GETDOC request in field 0 that ends with the row's index; row i
    // shows i+1 pages and "Document i of the case", dated on filing and 35 days after.
    const QString filed[] = {c.filed, MadeUpCases::daysAfter(c.filed, 35)};
    for (int i = 1; i <= 2; ++i)
        out << QStringLiteral("RETRIEVEDOC=WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep + county + Sep + number +
                   Sep + QString::number(i) + (i == 1 ? odd : QString()) + Sep +
                   QStringLiteral("~%1~MOT~%2~Document %3 of the case~").arg(filed[i - 1]).arg(i + 1).arg(i);
    // The third row has no request field, dated 57 days after filing.
    return out << MadeUpCases::daysAfter(c.filed, 57) + QStringLiteral("~ORD~1~Order of the court~") << Eof;
}

// Oregon "OREGON@LIST,@case@LAN C@" and Idaho "IDSUP¦LIST,¦case¦county¦".
QStringList stateCase(bool oregon, const QString &list, const QString &number, const QString &court)
{
    QStringList out{QStringLiteral("SEARCHING~")};
    // Oregon and Idaho use the last three characters, so "404", "888" and "600" select the special
    // answers.
    const QString serial = number.right(3);
    // Oregon's court field is trimmed and cut to its three-letter code before the lookup, e.g.
    // "LAN C" becomes "LAN"; Idaho looks up the county as given.
    const Shown c = stateCaseOf(oregon, oregon ? court.trimmed().left(3) : court, number);
    if (list.startsWith(QLatin1String("SUMMARY"))) {
        if (serial == QLatin1String("404"))
            return out << (oregon ? QStringLiteral("ERROR~Requested case is not on file~")
                                  : QStringLiteral("ERROR~Request case is not on file~"))
                       << Eof;
        // Oregon's outage answer is an ERROR line; Idaho's has no ERROR tag and carries the end
        // marker in the same line rather than as a separate Eof line.
        if (serial == QLatin1String("888"))
            return oregon ? out << QStringLiteral("ERROR~Oregon courts are currently unavailable, please try later~")
                                << Eof
                          : out << QStringLiteral("Idaho courts are currently unavailable, please try later.~EOF~");
        // Case 600 names every tab of its court.
        const bool all = serial == QLatin1String("600");
        // The first line after SEARCHING lists the tab names the summary offers.
        if (oregon)
            out << (all ? QStringLiteral("NAMES~DOCKET~JUDGMENTS~CHARGES~SENTENCE~ACCOUNTING~FINANCE~")
                        : QStringLiteral("NAMES~DOCKET~JUDGMENTS~ACCOUNTING~FINANCE~"));
        else
            out << (all ? QStringLiteral("NAMES~DOCKET~JUDGMENTS~CHARGES~") : QStringLiteral("NAMES~DOCKET~CHARGES~"));
        QString courtName;
        if (oregon) {
            // A known code gives "<county> County"; an unknown one keeps the trimmed court text. A
            // court field ending in 'D' names the District Court, any other the Circuit Court.
            const QString county = MadeUpCases::orCountyOfCode(court.trimmed().left(3));
            courtName = (county.isEmpty() ? court.trimmed() : county + QStringLiteral(" County")) +
                        (court.trimmed().endsWith(QLatin1Char('D')) ? QStringLiteral(" District Court")
                                                                    : QStringLiteral(" Circuit Court"));
        } else {
            courtName = court + QStringLiteral(" County District Court");
        }
        out << QStringLiteral("Court~") + courtName + QLatin1Char('~')
            << QStringLiteral("Case Number~") + number + QLatin1Char('~')
            << QStringLiteral("Case Title~") + MadeUpCases::titleOf(c.kind, c.name, c.role, c.state) + QLatin1Char('~');
        // An Oregon summary names no case type (its window shows none); an Idaho one names the
        // type its number's prefix gives.
        if (oregon)
            out << QStringLiteral("Cause~") + MadeUpCases::causeOf(c.kind) + QLatin1Char('~');
        else
            out << QStringLiteral("Case Type~") + c.kind + QLatin1Char('~');
        out << QStringLiteral("Status~Open~") << QStringLiteral("Date Filed~") + c.filed + QLatin1Char('~');
        return out << Eof;
    }
    // The list word minus its trailing comma: "DOCKET," gives "DOCKET"; "SENTENCES," becomes
    // "SENTENCE" for captions and the tab name.
    const QString tab = list.left(list.size() - 1);
    const QString word = tab == QLatin1String("SENTENCES") ? QStringLiteral("SENTENCE") : tab;
    out << layout(captionsOf(word), Widths, word);
    // The layout is written first, so a layout-only case still sends its four layout lines.
    if (layoutOnly(number))
        return out << Eof;
    return out << tabRows(word, number, c) << Eof;
}

// A bankruptcy case: its debtor, chapter and filing date.
struct BankruptcyCase
{
    Shown shown;
    QString chapter;
};

// A listed case's chapter is the last word of its type, e.g. "CH 13" gives "13". An unlisted one
// is chapter 7, filed 6/1 of the year its first two characters give.
BankruptcyCase bankruptcyCase(const QString &court, const QString &number)
{
    if (const auto listed = MadeUpCases::find(System::Bankruptcy, court, number))
        return {{listed->name, QStringLiteral("Debtor"), QStringLiteral("Civil"), listed->filed, QString()},
                listed->type.section(QLatin1Char(' '), -1)};
    return {{QStringLiteral("ACME HOLDINGS LLC"), QStringLiteral("Debtor"), QStringLiteral("Civil"),
             QStringLiteral("6/1/%1").arg(fullYear(number.trimmed().left(2), 2009)), QString()},
            QStringLiteral("7")};
}

// Unknown court codes fall back to Seattle.
QString debtorTown(const QString &court)
{
    if (court == QLatin1String("WAE"))
        return QStringLiteral("SPOKANE WA");
    if (court == QLatin1String("OR"))
        return QStringLiteral("PORTLAND OR");
    if (court == QLatin1String("ID"))
        return QStringLiteral("BOISE ID");
    return QStringLiteral("SEATTLE WA");
}

// Bankruptcy fields split on '~': "BKRPT~NAMES~09-55321-1~WAE~" gives the word NAMES, the number
// and the court WAE.
QStringList bankruptcy(const QStringList &f)
{
    const QString word = f.value(1);
    const QString number = f.value(2);
    const QString court = f.value(3);
    QStringList out{QStringLiteral("SEARCHING")};
    // Appended to each tab command, so the TABDEF entries read e.g.
    // "RETRIEVECOMMAND=BKRPT~NAMES~09-1~WAE~".
    const QString request = QStringLiteral("~") + number + QLatin1Char('~') + court + QLatin1Char('~');
    // Looked up before any branch, so even the not-found and list answers compute a case.
    const BankruptcyCase c = bankruptcyCase(court, number);
    // A case-list row opens its case with "CASE": the same summary.
    if (word == QLatin1String("SUMMARY") || word == QLatin1String("CASE")) {
        if (number == QLatin1String("09-99404"))
            return out << QStringLiteral("ERROR~Case not found~") << Eof;
        if (number == QLatin1String("09-55555")) {
            out << QStringLiteral("MULTIPLE");
            for (int i = 1; i <= 5; ++i) {
                // Odd rows are chapter 7, even ones 13: rows 1, 3 and 5 are CH 7, rows 2 and 4 CH
                // 13.
                const QString chapter = QStringLiteral("CH %1").arg(i % 2 == 0 ? 13 : 7);
                const QString debtor = QStringLiteral("ACME HOLDINGS %1 LLC").arg(i);
                // Each case of the list opens as its row shows it.
                MadeUpCases::remember(MadeUpCases::System::Bankruptcy, court, QStringLiteral("09-55555-%1").arg(i),
                                      {debtor, QStringLiteral("Debtor"), c.shown.filed, chapter, QString()});
                out << QStringLiteral("09-55555-%1^RETRIEVECOMMAND=BKRPT~SUMMARY~09-55555-%1~").arg(i) + court +
                           QStringLiteral("~^") + chapter + QLatin1Char('^') + debtor + QLatin1Char('^');
            }
            return out << Eof;
        }
        out << QStringLiteral("TABDEF^RETRIEVECOMMAND=BKRPT~NAMES") + request +
                   QStringLiteral("^RETRIEVECOMMAND=BKRPT~DOCKET") + request + QLatin1Char('^')
            << QStringLiteral("Case Number~") + number + QLatin1Char('~')
            << QStringLiteral("Case Title~") + c.shown.name + QLatin1Char('~')
            << QStringLiteral("Chapter~") + c.chapter + QLatin1Char('~')
            << QStringLiteral("Date Filed~") + c.shown.filed + QLatin1Char('~') << QStringLiteral("Trustee~R. ROE~");
        return out << Eof;
    }
    // Checked before the tab word, so layout-only cases send the layout alone for every tab.
    if (layoutOnly(number))
        return out << layout(captionsOf(word), Widths, word) << Eof;
    // The debtor's cell runs over three lines via "<BR>", and the trustee row is dated one day
    // after filing.
    if (word == QLatin1String("NAMES"))
        return out << layout(captionsOf(word), Widths, QStringLiteral("Names"))
                   << c.shown.name + QStringLiteral("<BR>100 MAIN ST<BR>") + debtorTown(court) +
                          QStringLiteral("~Debtor~") + c.shown.filed + QLatin1Char('~')
                   << QStringLiteral("R. ROE~Trustee~") + MadeUpCases::daysAfter(c.shown.filed, 1) + QLatin1Char('~')
                   << Eof;
    // Any other word, DOCKET included, gets the docket layout and rows.
    return out << layout(captionsOf(QStringLiteral("DOCKET")), Widths, QStringLiteral("Docket"))
               << tabRows(QStringLiteral("DOCKET"), number, c.shown) << Eof;
}

ScriptRule handlerRule(const QString &prefix)
{
    ScriptRule rule;
    rule.prefix = prefix;
    // Every rule calls reply(), which picks the system from the request text again rather than
    // from the rule that matched.
    rule.reply.handler = [](const QString &request) { return CaseRecords::reply(request); };
    return rule;
}

} // namespace

namespace CaseRecords {

QStringList reply(const QString &tagged)
{
    const QString request = untagged(tagged);
    // Each system splits on its own separator: Sep for Washington and Idaho, '@' for Oregon, '~'
    // for bankruptcy.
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
        return stateCase(false, f.value(1), f.value(2), f.value(3));
    }
    if (request.startsWith(QLatin1String("BKRPT~")))
        return bankruptcy(request.split(QLatin1Char('~')));
    // A request no branch recognises gets only the EOF line.
    return {Eof};
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    for (const char *word :
         {"SUMMARY", "NAMES", "DOCKET", "ACCOUNTING", "JUDGMENTS", "CHARGES", "SENTENCE", "SCHEDULE"})
        out << handlerRule(QStringLiteral("WASUP") + Sep + QLatin1String(word) + Sep);
    out << handlerRule(QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep);
    // Oregon and Idaho list words end with a comma and use "SENTENCES," where Washington uses
    // "SENTENCE".
    for (const char *list : {"SUMMARY,", "NAMES,", "DOCKET,", "ACCOUNTING,", "FINANCE,", "JUDGMENTS,", "CHARGES,",
                             "SENTENCES,", "SCHEDULE,"}) {
        out << handlerRule(QStringLiteral("OREGON@") + QLatin1String(list));
        out << handlerRule(QStringLiteral("IDSUP") + Sep + QLatin1String(list));
    }
    for (const char *word : {"SUMMARY~", "CASE~", "NAMES~", "DOCKET~"})
        out << handlerRule(QStringLiteral("BKRPT~") + QLatin1String(word));
    // Case 00533: the connection closes in the middle of the Docket reply.
    ScriptRule dropped = handlerRule(QStringLiteral("WASUP") + Sep + QStringLiteral("DOCKET") + Sep);
    dropped.pattern = QRegularExpression(QStringLiteral("-00533-"));
    dropped.reply.dropAfterBytes = 80;
    out << dropped;
    return out;
}

} // namespace CaseRecords
