/*
 * Describes the ten tabs of a case window and builds the court request lines that fetch them. The
 * Tabs table is indexed by the Tab value, and info, fromName and names all read from it.
 * summaryLine and tabLine build the state-specific lines, joining fields with the codepage
 * separator for Washington and Idaho and with "@" for Oregon. tabLine builds a line only for a tab
 * listed in requestOrder for that state. withArbitration then rewrites the tail of a finished
 * line.
 */
#include "casedetails/CaseTabs.h"

#include "casedetails/SummaryReply.h"
#include "platform/Codepage.h"

namespace CaseTabs {

namespace {

// The entries must stay in enum order, because info indexes this table by the Tab value. The frame
// numbers follow their own order: Accounting is frame 3 and Judgments is frame 4.
const std::array<TabInfo, TabCount> Tabs{{
    {"SUMMARY", "Summary", 0, "Summary", "DoSummarySearch", ""},
    {"NAMES", "Names", 1, "Names", "DoNameSearch", "Names"},
    {"DOCKET", "Docket", 2, "Docket", "DoDocketSearch", "Docket"},
    {"JUDGMENTS", "Judgments", 4, "Judgments", "DoJudgmentsSearch", "Judgments"},
    {"CHARGES", "Charges", 5, "Charges", "DoChargesSearch", "Charges"},
    {"SENTENCE", "Sentence", 6, "Sentence", "DoSentenceSearch", "Sentence"},
    {"ACCOUNTING", "Accounting", 3, "Accounting", "DoAcctgSearch", "Accounting"},
    {"SCHEDULE", "Schedule", 7, "Schedule", "DoScheduleSearch", "Schedule"},
    {"DOCUMENTS", "Documents", 9, "Document", "DoDocumentSearch", "Documents"},
    {"FINANCE", "Finance", 10, "Finance", "DoFinanceSearch", "Finance"},
}};

// The separator that joins the fields of the Washington and Idaho lines and ends the generic stop
// line.
const QString Sep(Codepage::FieldSeparator);

QStringList names(std::initializer_list<Tab> tabs)
{
    QStringList out;
    for (const Tab tab : tabs)
        out << QString::fromLatin1(info(tab).caption);
    return out;
}

} // namespace

const TabInfo &info(Tab tab)
{
    // A value outside 0 to 9 makes std::array::at throw std::out_of_range.
    return Tabs.at(static_cast<size_t>(tab));
}

std::optional<Tab> fromName(const QString &name)
{
    // For example, " &names" becomes "NAMES" and gives Names. Only the words are compared, and
    // every caption in upper case equals its tab's word.
    QString key = name.trimmed().toUpper();
    if (key.startsWith(QLatin1Char('&')))
        key.remove(0, 1);
    for (int i = 0; i < TabCount; ++i) {
        if (key == QLatin1String(Tabs.at(static_cast<size_t>(i)).word))
            return static_cast<Tab>(i);
    }
    return std::nullopt;
}

QString incompleteWarning(Tab tab)
{
    // Documents and Finance get a "Not Retrieved ... Retry" text; any other tab gets, for example,
    // "Docket Information Incomplete! Click Tab to Review."
    if (tab == Documents)
        return QStringLiteral("Document Information Not Retrieved. Click Tab to Retry.");
    if (tab == Finance)
        return QStringLiteral("Finance Information Not Retrieved. Click Tab to Retry.");
    return QString::fromLatin1(info(tab).caption) + QStringLiteral(" Information Incomplete! Click Tab to Review.");
}

QString stopRequest(const QString &state)
{
    return SummaryReply::isBankruptcyState(state) ? QStringLiteral("BKRPT~STOP~") : QStringLiteral("STOP") + Sep;
}

QString stripWashingtonMark(const QString &caseNumber, bool *archived)
{
    bool isArchived = false;
    QString number = caseNumber;
    // ">>*" is tested before ">>", so ">>*12-3" loses all three characters and counts as archived,
    // while ">>12-3" gives "12-3" not archived. A null archived pointer is allowed.
    if (number.startsWith(QLatin1Char('*'))) {
        number.remove(0, 1);
        isArchived = true;
    } else if (number.startsWith(QLatin1String(">>*"))) {
        number.remove(0, 3);
        isArchived = true;
    } else if (number.startsWith(QLatin1String(">>"))) {
        number.remove(0, 2);
    }
    if (archived != nullptr)
        *archived = isArchived;
    return number;
}

QStringList GetWashingtonTabSet(const QString &caseNumber, bool archived)
{
    // Dashes are removed, and nine remaining digits make the third one the type. For example,
    // "12-2-01234-5" gives "122012345" and type '2'; any other number uses its first character.
    QString digits = caseNumber;
    digits.remove(QLatin1Char('-'));
    bool nineDigits = digits.size() == 9;
    for (const QChar c : digits)
        nineDigits = nineDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const QChar type = nineDigits ? digits.at(2) : (caseNumber.isEmpty() ? QChar() : caseNumber.at(0));
    // An empty number gives a null QChar, which sorts below '0', so it falls here like any
    // non-digit and gets only Summary.
    if (type < QLatin1Char('0') || type > QLatin1Char('9'))
        return names({Summary});
    switch (type.toLatin1()) {
    case '1':
    case '8':
        // An archived case drops Docket and Schedule.
        return archived
                   ? names({Summary, Names, Judgments, Charges, Sentence, Accounting, Documents})
                   : names({Summary, Names, Docket, Judgments, Charges, Sentence, Accounting, Schedule, Documents});
    case '2':
    case '3':
    case '4':
        return archived ? names({Summary, Names, Judgments, Accounting, Documents})
                        : names({Summary, Names, Docket, Judgments, Accounting, Schedule, Documents});
    case '9':
        // Type 9 gets the same four tabs whether archived or not.
        return names({Summary, Names, Docket, Documents});
    default:
        // Sealed cases: an archived one has no docket to show.
        return archived ? names({Summary, Names}) : names({Summary, Names, Docket});
    }
}

QStringList OregonTabSet()
{
    return names({Summary, Names, Docket, Judgments, Accounting, Finance, Charges, Sentence});
}

QStringList IdahoTabSet()
{
    return names({Summary, Names, Docket, Judgments, Charges});
}

QString summaryLine(const CaseInput &in)
{
    if (in.state == QLatin1String("WA")) {
        // A leading "*" is dropped from Washington numbers, so "*12-2-01234-5" is sent as
        // "12-2-01234-5".
        const QString number = in.caseNumber.startsWith(QLatin1Char('*')) ? in.caseNumber.mid(1) : in.caseNumber;
        // The line ends with two separators, which are the two characters that withArbitration
        // replaces.
        return QStringLiteral("WASUP") + Sep + QStringLiteral("SUMMARY") + Sep + number + Sep + in.county + Sep + Sep;
    }
    if (in.state == QLatin1String("OR")) {
        // Only a court type of "C" in any case gives " C"; anything else, empty included, gives "
        // D".
        const QString type = in.courtType.toUpper() == QLatin1String("C") ? QStringLiteral(" C") : QStringLiteral(" D");
        return QStringLiteral("OREGON@SUMMARY,NAMES,DOCKET,@") + in.caseNumber + QLatin1Char('@') + in.countyCode +
               type + QLatin1Char('@');
    }
    if (in.state == QLatin1String("ID"))
        return QStringLiteral("IDSUP") + Sep + QStringLiteral("SUMMARY,NAMES,DOCKET,") + Sep + in.caseNumber + Sep +
               in.county + Sep;
    return {};
}

// Summary is never listed, and Washington has no Finance, Oregon no Documents, and Idaho only four
// tabs.
QList<Tab> requestOrder(const QString &state)
{
    if (state == QLatin1String("WA"))
        return {Names, Docket, Accounting, Judgments, Charges, Sentence, Schedule, Documents};
    if (state == QLatin1String("OR"))
        return {Names, Docket, Accounting, Finance, Judgments, Charges, Sentence, Schedule};
    if (state == QLatin1String("ID"))
        return {Names, Docket, Judgments, Charges};
    return {};
}

QString optionsSection(const QString &state)
{
    if (state == QLatin1String("WA"))
        return QStringLiteral("CaseSearchTabs");
    if (state == QLatin1String("OR"))
        return QStringLiteral("OrCaseSearchTabs");
    if (state == QLatin1String("ID"))
        return QStringLiteral("IdCaseSearchTabs");
    return {};
}

QString tabLine(const CaseInput &in, Tab tab)
{
    // Because of this check, Summary and any tab of another court give an empty line.
    if (!requestOrder(in.state).contains(tab))
        return {};
    if (in.state == QLatin1String("WA")) {
        // The documents line puts the county before the number and keeps any leading "*" on the
        // number.
        if (tab == Documents)
            return QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep + in.county + Sep +
                   in.caseNumber + Sep;
        const QString number = in.caseNumber.startsWith(QLatin1Char('*')) ? in.caseNumber.mid(1) : in.caseNumber;
        return QStringLiteral("WASUP") + Sep + QString::fromLatin1(info(tab).word) + Sep + number + Sep + in.county +
               Sep + Sep;
    }
    // Oregon asks for "SENTENCES" for the Sentence tab; every other list is the tab word followed
    // by a comma.
    const QString list = (tab == Sentence && in.state == QLatin1String("OR") ? QStringLiteral("SENTENCES")
                                                                             : QString::fromLatin1(info(tab).word)) +
                         QLatin1Char(',');
    if (in.state == QLatin1String("OR")) {
        const QString type = in.courtType.toUpper() == QLatin1String("C") ? QStringLiteral(" C") : QStringLiteral(" D");
        return QStringLiteral("OREGON@") + list + QLatin1Char('@') + in.caseNumber + QLatin1Char('@') + in.countyCode +
               type + QLatin1Char('@');
    }
    // Only Idaho reaches this point, since requestOrder lists no tabs for any other state.
    return QStringLiteral("IDSUP") + Sep + list + Sep + in.caseNumber + Sep + in.county + Sep;
}

QString withArbitration(const QString &line, int answer)
{
    if (answer == 0)
        return line;
    // Any answer other than 0 or 1 gives " NOARBITRATION". For a Washington line the two
    // characters replaced are its two trailing separators.
    return line.left(line.size() - 2) +
           (answer == 1 ? QStringLiteral(" ARBITRATION") : QStringLiteral(" NOARBITRATION")) + Sep + Sep;
}

QString FindBankruptcyTabRequest(const QStringList &requests, const QString &tabName)
{
    const QString name = tabName.toUpper();
    // An empty name returns nothing, since an empty text would be contained in every line.
    if (name.isEmpty())
        return {};
    for (const QString &line : requests) {
        // Matching ignores case by upper-casing both texts, and the first matching line in list
        // order wins.
        if (line.toUpper().contains(name))
            return line;
    }
    return {};
}

} // namespace CaseTabs
