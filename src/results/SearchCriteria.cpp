/*
 * Turns one request line, and what the search form wrote, into the criteria the results window
 * shows: the searched name, readable case types and the caption. Bankruptcy states take their
 * caption straight from the form's name and courts text. Other lines are split into fields ('~'
 * for index results, the broken bar otherwise). Each later step returns early when its field is
 * missing, keeping what was already read. The caption's wording depends on the state.
 */
#include "results/SearchCriteria.h"

#include "results/IdNumberMask.h"

#include <QStringList>

namespace {

// Drops only one trailing comma: "KING,PIERCE," gives "KING,PIERCE".
QString dropTrailingComma(QString text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

} // namespace

namespace SearchCriteriaBuilder {

bool isBankruptcyState(const QString &state)
{
    return state == QLatin1String("WAWBK") || state == QLatin1String("WAEBK") || state == QLatin1String("ORBK") ||
           state == QLatin1String("IDBK");
}

// The field's last character, its trailing comma, is always dropped before the split. Codes are
// then replaced as substrings in table order.
std::optional<QString> caseTypesText(const QString &field)
{
    if (field.isEmpty())
        return std::nullopt;
    QString text = field.left(field.size() - 1).split(QLatin1Char(',')).join(QLatin1String(", "));
    static const std::pair<const char *, const char *> codes[] = {
        {"OF", "Offense"},           {"CV", "Civil"},   {"DO", "Domestic"},     {"JU", "Juvenile Offender"},
        {"JV", "Juvenile Offender"}, {"PB", "Probate"}, {"SC", "Small Claims"}, {"JG", "Judgment"},
        {"CR", "Criminal"},
    };
    for (const auto &[code, name] : codes)
        text.replace(QLatin1String(code), QLatin1String(name), Qt::CaseSensitive);
    return text;
}

SearchCriteria build(const SearchCriteriaInput &in)
{
    SearchCriteria out;
    // A number search shows its name masked in the caption.
    if (isBankruptcyState(in.state)) {
        const QString name = in.maskName ? IdNumberMask::mask(in.shownNameVal) : in.shownNameVal;
        out.caption = name + QLatin1String(" in ") + in.countyList;
        return out;
    }

    const QString line = in.requestLine.trimmed();
    QStringList f;
    if (in.kind == ResultKind::Index) {
        f = line.split(QLatin1Char('~'));
        out.indexResults = true;
    } else {
        f = line.split(QChar(0x00A6));
    }
    if (f.size() < 5)
        return out;

    // Fields 2 to 4 make the name. "SMITH", "JOHN" and "" give "SMITH, JOHN"; an empty part adds
    // nothing.
    QString name = f[2];
    if (!f[3].isEmpty())
        name += QLatin1String(", ") + f[3];
    if (!f[4].isEmpty())
        name += QLatin1String(", ") + f[4];
    out.nameVal = name;

    if (f.size() < 8)
        return out;
    out.caseTypes = caseTypesText(f[7]);
    if (!out.caseTypes)
        return out;

    // Field 6 holds the courts and field 7 the case types.
    const QString courts = dropTrailingComma(f[6]);
    if (in.state == QLatin1String("WA")) {
        // A courts text over 20 characters is cut to its first 35, with "..".
        if (courts.size() <= 20)
            out.caption = name + QLatin1String(" in ") + courts + QLatin1String(" County, Washington Superior Courts");
        else
            out.caption =
                name + QLatin1String(" in ") + courts.left(35) + QLatin1String(".. County, Washington Superior Courts");
    } else if (in.state == QLatin1String("OR")) {
        QStringList names;
        // Each court's first three characters are looked up as an Oregon county code. Without a
        // lookup function the name is empty.
        for (const QString &item : courts.split(QLatin1Char(',')))
            names << (in.orCountyName ? in.orCountyName(item.left(3)) : QString());
        const QString list = names.join(QLatin1Char(','));
        if (list.size() <= 34)
            out.caption = name + QLatin1String(" in ") + list + QLatin1String(" County, ") +
                          QLatin1String("Oregon Circuit/District Courts");
        else
            out.caption = name + QLatin1String(" in ") + list.left(35) + QLatin1String(".. Counties, ") +
                          QLatin1String("Oregon Circuit/District Courts");
    } else if (in.state == QLatin1String("ID")) {
        // Idaho captions use the form's courts text, cut to 35 characters when several courts were
        // searched.
        if (!courts.contains(QLatin1Char(',')))
            out.caption = name + QLatin1String(" in ") + in.countyList;
        else
            out.caption = name + QLatin1String(" in ") + in.countyList.left(35);
    }
    return out;
}

} // namespace SearchCriteriaBuilder
