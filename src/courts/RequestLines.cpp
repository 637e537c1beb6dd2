/*
 * Turns the search form's entries into request lines for the state-court, district and municipal,
 * and bankruptcy searches, along with the label texts for the results window. Every builder first
 * passes each user text through IsSafeRequestField and returns its empty default (ok false, or an
 * empty line) when any text fails. Fields are joined by joinFields, which puts the separator after
 * every field, the last one included, and list fields end every item with a comma. Case-type names
 * become court codes by plain text replacement.
 */
#include "courts/RequestLines.h"

#include "core/SendableText.h"

namespace {

// The separator of live Superior, Oregon, Idaho and district-court lines; weekly-index and
// bankruptcy lines use kTilde instead.
const QString kSep = QStringLiteral("\u00a6");
const QString kTilde = QStringLiteral("~");

// Each field is followed by the separator, the last one too: {"A", "", "B"} with "~" gives
// "A~~B~", and an empty list gives an empty line.
QString joinFields(const QStringList &fields, const QString &sep)
{
    QString line;
    for (const QString &f : fields)
        line += f + sep;
    return line;
}

// Every item is followed by a comma, so {"King", "Pierce"} gives "King,Pierce," and an empty list
// gives an empty field; with trimEach the blanks around each item are cut first.
QString listField(const QStringList &items, bool trimEach)
{
    QString out;
    for (const QString &item : items)
        out += (trimEach ? item.trimmed() : item) + QLatin1Char(',');
    return out;
}

// Applies the pairs in list order, each over the whole text and case-sensitively, so a later pair
// also sees what earlier pairs wrote; text that matches no pair passes unchanged.
QString replaceAll(QString text, const QList<std::pair<QString, QString>> &pairs)
{
    for (const auto &p : pairs)
        text.replace(p.first, p.second, Qt::CaseSensitive);
    return text;
}

// The last name is upper-cased and put before the first name and middle initial: "smith", "John",
// "Q" give "SMITH, John Q"; an empty middle leaves a trailing blank.
QString nameLabel(const SearchName &name)
{
    return name.last.trimmed().toUpper() + QStringLiteral(", ") + name.first.trimmed() + QLatin1Char(' ') +
           name.middle.trimmed();
}

// Eight fields, each followed by "¦": the fixed WADISCIS SEARCH head, the trimmed name parts, the
// court code, the class (CV or IN) and the search kind.
QString discisLine(const SearchName &name, const QString &court, const QString &caseClass, const QString &kind)
{
    return joinFields({QStringLiteral("WADISCIS"), QStringLiteral("SEARCH"), name.last.trimmed(), name.first.trimmed(),
                       name.middle.trimmed(), court, caseClass, kind},
                      kSep);
}

bool safeName(const SearchName &name)
{
    return IsSafeRequestField(name.last) && IsSafeRequestField(name.first) && IsSafeRequestField(name.middle);
}

// An empty list passes.
bool allSafe(const QStringList &texts)
{
    for (const QString &t : texts) {
        if (!IsSafeRequestField(t))
            return false;
    }
    return true;
}

} // namespace

bool IsSafeRequestField(const QString &text)
{
    return IsSendableText(text, SendableRule::SearchField);
}

QString IndexCaseTypeField(const QStringList &caseTypes)
{
    // Only exact, case-sensitive matches are kept, in the caller's order: {"Civil", "Small
    // Claims", "Probate"} gives "Civil,Probate,".
    static const QStringList indexTypes = {QStringLiteral("Criminal"), QStringLiteral("Civil"),
                                           QStringLiteral("Domestic"), QStringLiteral("Probate"),
                                           QStringLiteral("Judgment"), QStringLiteral("Juvenile Offender")};
    QString out;
    for (const QString &t : caseTypes) {
        if (indexTypes.contains(t))
            out += t + QLatin1Char(',');
    }
    return out;
}

QString OregonCaseTypeField(const QStringList &caseTypes, bool judgmentsOnly)
{
    QString field = listField(caseTypes, false);
    // Judgments only adds one more item after the chosen types, so {"Civil", "Probate"} becomes
    // "Civil,Probate,Judgment," and then "CV,PB,JG,".
    if (judgmentsOnly)
        field += QStringLiteral("Judgment,");
    return replaceAll(field, {{QStringLiteral("Offense"), QStringLiteral("OF")},
                              {QStringLiteral("Civil"), QStringLiteral("CV")},
                              {QStringLiteral("Domestic"), QStringLiteral("DO")},
                              {QStringLiteral("Juvenile Offender"), QStringLiteral("JU")},
                              {QStringLiteral("Probate"), QStringLiteral("PB")},
                              {QStringLiteral("Small Claims"), QStringLiteral("SC")},
                              {QStringLiteral("Judgment"), QStringLiteral("JG")}});
}

QString IdahoCaseTypeField(const QStringList &caseTypes)
{
    // Types other than the three named pass unchanged: {"Civil", "Other"} gives "CV,Other,".
    return replaceAll(listField(caseTypes, false), {{QStringLiteral("Civil"), QStringLiteral("CV")},
                                                     {QStringLiteral("Criminal"), QStringLiteral("CR")},
                                                     {QStringLiteral("Juvenile"), QStringLiteral("JU")}});
}

NameSearchLines BuildNameSearchLines(const NameSearchInput &in, const OregonRules &oregon)
{
    NameSearchLines out;
    // A line is never built from a text that would change its framing or its fields.
    if (!safeName(in.name) || !allSafe(in.counties) || !allSafe(in.caseTypes) ||
        !allSafe({in.fromYear, in.toYear}))
        return out;
    const QString last = in.name.last.trimmed();
    const QString first = in.name.first.trimmed();
    const QString middle = in.name.middle.trimmed();
    // The years are checked even when no range is chosen; without a range they go out as empty
    // fields, except on the weekly index.
    const QString from = in.yearRange ? in.fromYear.trimmed() : QString();
    const QString to = in.yearRange ? in.toYear.trimmed() : QString();

    if (in.stateKey == QLatin1String("WA")) {
        if (in.useIndex) {
            // The index takes one tilde-joined line for all counties; without a range it spans
            // 1970 to the current year, and its last two fields carry the lower limit 1 and the
            // result cap (UL=500 by default).
            out.indexSearch = 1;
            const QString indexFrom = in.yearRange ? from : QStringLiteral("1970");
            const QString indexTo = in.yearRange ? to : QString::number(in.currentYear);
            out.lines << joinFields({QStringLiteral("INDEX"), QStringLiteral("SEARCH"), last, first, middle, QString(),
                                     listField(in.counties, true), IndexCaseTypeField(in.caseTypes), indexFrom,
                                     indexTo, QStringLiteral("LL=1"),
                                     QStringLiteral("UL=") + QString::number(in.maxIndexResults)},
                                    kTilde);
        } else {
            // The live search sends one line per county, each holding that county alone followed
            // by a comma; ok is set even when no county was given, which leaves lines empty.
            out.indexSearch = 0;
            const QString types = listField(in.caseTypes, false);
            for (const QString &county : in.counties) {
                out.lines << joinFields({QStringLiteral("WASUP"), QStringLiteral("SEARCH"), last, first, middle,
                                         QString(), county + QLatin1Char(','), types, from, to},
                                        kSep);
            }
        }
        out.ok = true;
        return out;
    }

    if (in.stateKey == QLatin1String("OR")) {
        const QString types = OregonCaseTypeField(in.caseTypes, in.orJudgmentsOnly);
        // Every Oregon line shares the name, types and years and differs only in its court field.
        auto line = [&](const QString &court) {
            return joinFields({QStringLiteral("OREGON"), QStringLiteral("SEARCH"), last, first, middle, QString(), court,
                               types, from, to},
                              kSep);
        };
        if (in.statewide) {
            // Statewide sends one line whose court is "*ALL" and consults none of the Oregon
            // rules.
            out.lines << line(QStringLiteral("*ALL"));
        } else {
            for (const QString &county : in.counties) {
                // With no countyCode rule the code is empty, which leaves a court field of " C" or
                // " D".
                const QString code = oregon.countyCode ? oregon.countyCode(county) : QString();
                QString candidate = line(code + (in.orCircuit ? QStringLiteral(" C") : QStringLiteral(" D")));
                // A candidate the isValid rule rejects gets one pass through fix and is kept only
                // if the fixed line then passes; with no isValid rule every county is dropped, so
                // ok stays false.
                if (oregon.isValid && oregon.isValid(candidate)) {
                    out.lines << candidate;
                } else if (oregon.fix && oregon.isValid) {
                    candidate = oregon.fix(candidate);
                    if (oregon.isValid(candidate))
                        out.lines << candidate;
                }
            }
        }
        out.ok = !out.lines.isEmpty();
        return out;
    }

    if (in.stateKey == QLatin1String("ID")) {
        const QString types = IdahoCaseTypeField(in.caseTypes);
        auto line = [&](const QString &court) {
            return joinFields({QStringLiteral("IDSUP"), QStringLiteral("SEARCH"), last, first, middle, QString(), court,
                               types, from, to},
                              kSep);
        };
        if (in.statewide) {
            out.lines << line(QStringLiteral("*ALL"));
        } else {
            // Each county becomes its own line, with the county name followed by a comma as its
            // court field.
            for (const QString &county : in.counties)
                out.lines << line(county + QLatin1Char(','));
        }
        out.ok = !out.lines.isEmpty();
        return out;
    }
    // A state key other than WA, OR or ID returns ok false with no lines.
    return out;
}

DiscisNameLines BuildDiscisNameLines(const DiscisNameInput &in)
{
    DiscisNameLines out;
    // Only class 0 (civil) or 1 (non-civil) builds lines; -1, meaning none chosen, or any other
    // value returns ok false.
    if ((in.caseClass != 0 && in.caseClass != 1) || !safeName(in.name))
        return out;
    out.lblNameVal = nameLabel(in.name);
    out.caption = QStringLiteral("Name Search Results - ") + out.lblNameVal;
    const bool civil = in.caseClass == 0;
    const QString caseClass = civil ? QStringLiteral("CV") : QStringLiteral("IN");

    // A non-civil search whose county combo sits at entry 0 or 1, or at none (-1), is statewide:
    // one *SW line, its kind chosen by the court list's first entry (SNCI for the statewide entry,
    // DND otherwise).
    if (!civil && in.countyIndex <= 1) {
        if (!in.courtEntries.isEmpty() &&
            in.courtEntries.first() == QLatin1String("Statewide (all counties/jurisdictions)")) {
            out.lines << discisLine(in.name, QStringLiteral("*SW"), caseClass, QStringLiteral("SNCI"));
            out.lblCourtCounty = QStringLiteral("Statewide - All Counties");
        } else {
            out.lines << discisLine(in.name, QStringLiteral("*SW"), caseClass, QStringLiteral("DND"));
            out.lblCourtCounty = QStringLiteral("Statewide - All Counties - Defendants and Addresses");
        }
        out.ok = true;
        return out;
    }

    out.lblCourtCounty = in.countyText + QStringLiteral(" District/Municipal Courts");
    // lblCaseTypeVals is set only for civil searches; a non-civil result leaves it unset so the
    // window keeps its own text.
    if (civil)
        out.lblCaseTypeVals = QStringLiteral("CIVIL");
    QString countyList;
    auto addCourt = [&](const DiscisCourtRecord &court) {
        out.lines << discisLine(in.name, court.CourtCode, caseClass, QStringLiteral("CNCI"));
        countyList += court.CourtName + QStringLiteral(" (") + court.CourtCode + QStringLiteral("), ");
    };
    // A civil search counts as statewide when the court list holds a single entry that mentions
    // "statewide" in any letter case; then every court of the register gets a line, whatever is
    // selected.
    const bool civilStatewide = civil && in.courtEntries.size() == 1 &&
                                in.courtEntries.first().contains(QLatin1String("statewide"), Qt::CaseInsensitive);
    if (civilStatewide) {
        out.lblCourtCounty = QStringLiteral("Statewide - All Courts / 173 Jurisdictions");
        for (const DiscisCourtRecord &court : in.courts)
            addCourt(court);
    } else {
        for (int row : in.selectedCourts) {
            // Rows outside the court list are skipped rather than failing the search.
            if (row < 0 || row >= in.courtEntries.size())
                continue;
            const QString entry = in.courtEntries.at(row);
            // Cuts the last five characters and the blanks left over: "Court (ABC)" becomes
            // "Court"; the cut fits a three-character code.
            const QString name = entry.left(qMax<qsizetype>(0, entry.size() - 5)).trimmed();
            // Every register court with exactly that name gets a line, so a name listed twice
            // yields two lines.
            for (const DiscisCourtRecord &court : in.courts) {
                if (court.CourtName == name)
                    addCourt(court);
            }
        }
    }
    // With no line, txtCountyList is set to an empty text so the window clears its list, and ok
    // stays false.
    if (out.lines.isEmpty()) {
        out.txtCountyList = QString();
        return out;
    }
    // Drops the final ", ": "A (X), B (Y), " trimmed ends in "," and chop removes it, giving "A
    // (X), B (Y)".
    countyList = countyList.trimmed();
    countyList.chop(1);
    out.txtCountyList = countyList;
    out.ok = true;
    return out;
}

DiscisCaseFields BuildDiscisCaseFields(const DiscisCaseInput &in)
{
    DiscisCaseFields out;
    // An unknown class or an unsafe number returns ok false with every field empty.
    if ((in.caseClass != 0 && in.caseClass != 1) || !IsSafeRequestField(in.number))
        return out;
    const bool civil = in.caseClass == 0;
    const QString number = in.number.trimmed().toUpper();
    out.lblCaseType = civil ? QStringLiteral("CIVIL  CV") : QStringLiteral("NON-CIVIL");
    // The court the search asks (the ticked entry, whose code goes into the requests), not
    // whichever entry of the list happens to be current.
    const QString court = in.firstSelectedCourt.isEmpty() ? in.currentCourtText : in.firstSelectedCourt;
    out.lblCourtName = in.countyText.trimmed() + QStringLiteral(" Cty. - ") + court.trimmed();
    out.caption = number + QStringLiteral(" - Case Details");
    out.txtCaseNumber = number;
    out.lblCaseNo = number;
    // The court code is read only from the ticked entry: in "Court (ABC)" the three characters
    // before the closing parenthesis give "ABC"; entries shorter than four characters, or none
    // ticked, leave txtCourtCode unset.
    const QString entry = in.firstSelectedCourt.trimmed();
    if (entry.size() >= 4)
        out.txtCourtCode = entry.mid(entry.size() - 4, 3);
    out.txtCaseType = civil ? QStringLiteral("CV") : QStringLiteral("IN");
    out.ok = true;
    return out;
}

// Court indexes 0 to 3, as BkInput::court numbers them; any other index gives an empty text, which
// BuildBkLine takes as a refusal.
QString BkCourtField(int court)
{
    switch (court) {
    case 0:
        return QStringLiteral("WAW");
    case 1:
        return QStringLiteral("WAE");
    case 2:
        return QStringLiteral("OR");
    case 3:
        return QStringLiteral("ID");
    default:
        return {};
    }
}

QString BkStateCode(int court)
{
    const QString field = BkCourtField(court);
    // Appends "BK", so court 0 gives "WAWBK"; an unknown court stays empty.
    return field.isEmpty() ? field : field + QStringLiteral("BK");
}

QString BuildBkLine(const BkInput &in)
{
    const QString court = BkCourtField(in.court);
    // The years are checked even when no range is chosen, although they are used only when one is.
    if (court.isEmpty() || !safeName(in.name) || !allSafe({in.fromYear, in.toYear}))
        return {};
    // Without a range, bankruptcy searches span 1980 to the current year.
    const QString from = in.yearRange ? in.fromYear.trimmed() : QStringLiteral("1980");
    const QString to = in.yearRange ? in.toYear.trimmed() : QString::number(in.currentYear);
    const QString last = in.name.last.trimmed();
    const QString bk = QStringLiteral("BKRPT");
    const QString all = QStringLiteral("*ALL");
    switch (in.kind) {
    case BkKind::PersonName:
        return joinFields({bk, QStringLiteral("SEARCH"), last, in.name.first.trimmed(), in.name.middle.trimmed(),
                           QString(), court, all, from, to},
                          kTilde);
    case BkKind::BusinessName:
        // Business, tax-id and SSN searches send only the text held in last, with no first or
        // middle field.
        return joinFields({bk, QStringLiteral("SEARCHBUS"), last, court, all, from, to}, kTilde);
    case BkKind::TaxId:
        return joinFields({bk, QStringLiteral("SEARCHTID"), last, court, all, from, to}, kTilde);
    case BkKind::Ssn:
        return joinFields({bk, QStringLiteral("SEARCHSSN"), last, court, all, from, to}, kTilde);
    case BkKind::CaseNumber:
        // A case-number request carries the number and the court only; the years are not used.
        return joinFields({bk, QStringLiteral("SUMMARY"), last, court}, kTilde);
    }
    // Reached only for a kind value outside the enum.
    return {};
}
