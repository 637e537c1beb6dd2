/*
 * Builds the two fixed descriptions of the civil and non-civil case windows, and the window-free
 * parts of their exchange with the server. variant hands out one of two function-local statics,
 * built once by makeCivil or makeNonCivil. requestLine checks each of its ten fields with
 * IsSendableText under the framing rule, then joins them with the codepage field separator.
 * classify sorts a reply line by its prefix, and summaryErrorText turns a summary ERROR line into
 * the text kept for it.
 */
#include "district/DistrictCaseRequests.h"

#include "core/SendableText.h"
#include "platform/Codepage.h"

#include <QStringList>

namespace DistrictCase {

namespace {

// Values follow Variant's field order: kind, option section, case class, then the six per-tab
// arrays indexed by Tab, then the close-refused text and the report prefix. The Summary option key
// is empty; the window reads option keys only for Names onward.
Variant makeCivil()
{
    return Variant{
        Kind::Civil,
        QStringLiteral("CivilCaseTabs"),
        QStringLiteral("CV"),
        {QStringLiteral("CIVI"), QStringLiteral("CVPAR"), QStringLiteral("CVCDK"), QStringLiteral("CVJI")},
        {QStringLiteral("&Summary"), QStringLiteral("&Names"), QStringLiteral("&Docket"), QStringLiteral("&Judgments")},
        {QStringLiteral("SUMMARY"), QStringLiteral("NAMES"), QStringLiteral("DOCKET"), QStringLiteral("JUDGMENTS")},
        {QStringLiteral("Summary"), QStringLiteral("Names"), QStringLiteral("Docket"), QStringLiteral("Judgments")},
        {QString(), QStringLiteral("Names"), QStringLiteral("Docket"), QStringLiteral("Judgments")},
        {QStringLiteral("DoSummarySearch"), QStringLiteral("DoNameSearch"), QStringLiteral("DoDocketSearch"),
         QStringLiteral("DoJudgmentsSearch")},
        QStringLiteral("This form cannot be closed until the current search completes."),
        QStringLiteral("Civil: ")};
}

// Same layout as makeCivil. The fourth tab (Violations), the case class, the codes and the texts
// differ, so code that indexes the arrays by Tab works the same for either kind.
Variant makeNonCivil()
{
    return Variant{
        Kind::NonCivil,
        QStringLiteral("NonCivilCaseTabs"),
        QStringLiteral("IN"),
        {QStringLiteral("NCNCC"), QStringLiteral("NCPAR"), QStringLiteral("NCCDK"), QStringLiteral("NCVIO")},
        {QStringLiteral("&Summary"), QStringLiteral("&Names"), QStringLiteral("&Docket"),
         QStringLiteral("&Violations")},
        {QStringLiteral("SUMMARY"), QStringLiteral("NAMES"), QStringLiteral("DOCKET"), QStringLiteral("VIOLATIONS")},
        {QStringLiteral("Summary"), QStringLiteral("Names"), QStringLiteral("Docket"), QStringLiteral("Violations")},
        {QString(), QStringLiteral("Names"), QStringLiteral("Docket"), QStringLiteral("Violations")},
        {QStringLiteral("DoSummarySearch"), QStringLiteral("DoNameSearch"), QStringLiteral("DoDocketSearch"),
         QStringLiteral("DoViolationsSearch")},
        QStringLiteral("This form cannot be closed until the current search completes or is stopped."),
        QStringLiteral("Non-Civil: ")};
}

// A false here makes requestLine drop the whole line rather than send a field carrying a framing
// character.
bool safeField(const QString &value)
{
    return IsSendableText(value, SendableRule::Framing);
}

} // namespace

const Variant &variant(Kind kind)
{
    // Function-local statics are built on the first call and live until the program ends. A
    // returned reference therefore stays valid for any window that keeps it.
    static const Variant civil = makeCivil();
    static const Variant nonCivil = makeNonCivil();
    // Any kind other than Civil gets the non-civil variant.
    return kind == Kind::Civil ? civil : nonCivil;
}

std::optional<QString> requestLine(Kind kind, Tab tab, const QString &caseNumber, const QString &caseType,
                                   const QString &courtCode)
{
    // Trimmed copies serve only the blank test. The court code is put into the line untrimmed, so
    // spaces around it reach the server.
    if (caseNumber.trimmed().isEmpty() || caseType.trimmed().isEmpty() || courtCode.trimmed().isEmpty())
        return std::nullopt;
    const Variant &v = variant(kind);
    // Example: case number " 123 ", type "X", court "C1", civil Docket gives WADISCIS, three empty
    // fields, 123, X, C1, CV, CVCDK and an empty field. codes.at throws std::out_of_range for a
    // tab value outside 0..3.
    const QStringList fields{QStringLiteral("WADISCIS"),
                             QString(),
                             QString(),
                             QString(),
                             caseNumber.trimmed(),
                             caseType.trimmed(),
                             courtCode,
                             v.caseClass,
                             v.codes.at(static_cast<size_t>(tab)),
                             QString()};
    QString line;
    const QChar sep(Codepage::FieldSeparator);
    // Every field, including the empty ones, is followed by the separator, so the line has ten
    // separators and ends with one.
    for (const QString &field : fields) {
        // One unsafe field voids the whole line; a partial line is never returned.
        if (!safeField(field))
            return std::nullopt;
        line += field;
        line += sep;
    }
    return line;
}

LineKind classify(const QString &line)
{
    // The checks run in this order, so a line matching two prefixes takes the first kind. Only
    // SEARCHING is compared without regard to case, through the line's first nine characters.
    if (line.startsWith(QLatin1String("EOF~")))
        return LineKind::EndOfReply;
    if (line.startsWith(QLatin1String("ERROR")))
        return LineKind::Error;
    if (line.left(9).compare(QLatin1String("SEARCHING"), Qt::CaseInsensitive) == 0)
        return LineKind::Progress;
    if (line.startsWith(QLatin1String("INVALID CASE")))
        return LineKind::InvalidCase;
    return LineKind::Data;
}

QString summaryErrorText(const QString &line, bool *standard)
{
    static const char *const phrases[] = {"no connection",   "error occured",        "error occurred",
                                          "unknown error",   "unknown command",      "connection lost",
                                          "scomis was lost", "no servers available", "scomis failed"};
    // mid(5) drops the five characters of "ERROR". For example, "ERROR: no connection" becomes ":
    // no connection" before the phrase test.
    QString text = line.mid(5).trimmed();
    const QString lower = text.toLower();
    bool known = false;
    // Each phrase is a substring test on the lowered text, so a phrase anywhere in the line makes
    // it standard. Both spellings of occurred are listed.
    for (const char *phrase : phrases)
        known = known || lower.contains(QLatin1String(phrase));
    if (known)
        text = QStringLiteral("Summary Incomplete. Some information may not have been retrieved.");
    // standard may be null; only the text is returned then.
    if (standard != nullptr)
        *standard = known;
    return text;
}

} // namespace DistrictCase
