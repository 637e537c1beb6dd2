// The district reply rows under any line: a case row always gives eight cells whose spans lie
// inside the line and agree with the padded cells, a person row of either layout always gives
// eight cells and a key of its layout, and a follow-up line built from a row never holds a
// frame delimiter, CR, LF, NUL or a client accounting tag of the row's making.
//
// Input: Windows-1252 bytes of one reply line.

#include "district/DistrictReplyRows.h"
#include "platform/Codepage.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = Codepage::toUnicode(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    using namespace DistrictReplyRows;
    (void)classify(line, true);
    (void)classify(line, false);

    int fields = 0;
    const QStringList cells = caseRowCells(line, &fields);
    check(cells.size() == CaseFields);
    if (const std::optional<NameReplyParser::RowSpans> spans = caseRowSpans(line)) {
        check(spans->count == CaseFields && fields >= CaseFields);
        for (int i = 0; i < spans->count; ++i) {
            const auto &cell = spans->cells[static_cast<size_t>(i)];
            check(cell.first >= 0 && cell.second >= 0 && cell.first + cell.second <= line.size());
            check(line.mid(cell.first, cell.second) == cells.at(i));
        }
    } else {
        check(fields < CaseFields);
    }

    const PersonRow person = parsePersonRow(line, 7);
    check(person.cells.size() == 8);
    check(person.dnd ? person.key.endsWith(QLatin1String("/7")) : person.key == QLatin1String("I7"));
    const std::optional<QString> follow =
        followUpLine(QStringLiteral("SMITH, JOHN"), person.cells, person.key, person.dnd);
    if (follow) {
        check(!follow->contains(QLatin1Char('|')) && !follow->contains(QLatin1Char('\r')) &&
              !follow->contains(QLatin1Char('\n')) && !follow->contains(QChar(0)) &&
              !follow->contains(QLatin1String("^^")));
        check(follow->endsWith(Codepage::FieldSeparator));
    }
    (void)caseNumberSortKey(cells.at(1));
    (void)caseNumberOf(cells.at(1));
    return 0;
}
