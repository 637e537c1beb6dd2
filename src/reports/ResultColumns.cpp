/*
 * Lists the result-list columns for each kind of window: the three shared columns come first, then
 * the kind's own. location and role must change together with forKind's order: an index list puts
 * Case Title at 4, which moves Location to 5 and Role to 6, while bankruptcy and live lists have
 * Location at 4 and Role at 5.
 */
#include "reports/ResultColumns.h"

namespace ResultColumns {

QVector<ResultColumn> forKind(ResultKind kind)
{
    // Date Filed is the only centred column, and of these three only Participant Name is marked as
    // read text that takes the spare room.
    QVector<ResultColumn> columns{
        {QStringLiteral("Participant Name"), 1700, false, true},
        {QStringLiteral("Case Number"), 1900, false},
        {QStringLiteral("Date Filed"), 1300, true},
    };
    switch (kind) {
    case ResultKind::Bankruptcy:
        // Search String holds the row's retrieve command: 30 twips, practically hidden.
        columns << ResultColumn{QStringLiteral("Description"), 1200, false, true}
                << ResultColumn{QStringLiteral("Location"), 2100, false, true}
                << ResultColumn{QStringLiteral("Role/Parties"), 1100, false, true}
                << ResultColumn{QStringLiteral("Search String"), 30, false};
        break;
    case ResultKind::Index:
        columns << ResultColumn{QStringLiteral("Description"), 900, false, true}
                << ResultColumn{QStringLiteral("Case Title"), 1700, false, true}
                << ResultColumn{QStringLiteral("Location"), 900, false, true}
                << ResultColumn{QStringLiteral("Role"), 700, false}
                << ResultColumn{QStringLiteral("Eff. Dt."), 900, false};
        break;
    case ResultKind::Live:
        columns << ResultColumn{QStringLiteral("Description"), 1800, false, true}
                << ResultColumn{QStringLiteral("Location"), 1700, false, true}
                << ResultColumn{QStringLiteral("Role"), 1100, false};
        break;
    }
    return columns;
}

int location(ResultKind kind)
{
    return kind == ResultKind::Index ? 5 : 4;
}

int role(ResultKind kind)
{
    return kind == ResultKind::Index ? 6 : 5;
}

} // namespace ResultColumns
