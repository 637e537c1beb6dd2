// The district case windows' reply readers under any reply: the civil and non-civil summaries
// and the names, docket, judgments and violations grids. None may crash or throw; what they
// give back must stay within the caps (columns, rows) and describe a grid that can be laid out.
//
// Input: Windows-1252 bytes; the first byte picks the reader, the rest is split at "\n" into the
// reply's lines (the "~" fields are whatever the bytes hold).

#include "casedetails/GridLayoutLines.h"
#include "district/DistrictCaseReplies.h"
#include "platform/Codepage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkGrid(const DistrictCaseReplies::GridFill &g)
{
    check(g.rows.size() <= DistrictCaseReplies::MaxGridRows);
    check(g.captions.size() <= GridLayoutLines::MaxColumns || g.message.has_value());
    if (!g.message && !g.leaveCleared && !g.captions.isEmpty()) {
        check(g.percents.size() == g.captions.size());
        for (const QStringList &row : g.rows)
            check(row.size() <= g.captions.size() || g.captions.size() == 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int which = data[0] % 6;
    const QString text =
        Codepage::toUnicode(QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1)));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();

    using namespace DistrictCaseReplies;
    switch (which) {
    case 0: {
        const CivilSummary s = parseCivilSummary(lines, QStringLiteral("King"));
        checkGrid(s.grid);
        break;
    }
    case 1: {
        const NonCivilSummary s = parseNonCivilSummary(lines);
        checkGrid(s.grid);
        break;
    }
    default: {
        const GridTab tab = static_cast<GridTab>(which - 2);
        const TabGrid g = parseTabGrid(tab, lines, (size & 1) != 0);
        checkGrid(g.grid);
        break;
    }
    }
    return 0;
}
