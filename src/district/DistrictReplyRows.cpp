/*
 * Reads the reply lines of a district or municipal name search. Each line is first classified by
 * how it begins, then split at "~" into the eight cells of a case row or a person row. Person rows
 * get a row key that followUpLine later splits to build a request line. That line goes back to the
 * server only when every value passes isSafeField, with the values joined by the codepage
 * separator. The case-number helpers cut off or add the leading marks of a case-number cell and
 * turn it into a sort key. No state is kept between calls apart from the separator constant.
 */
#include "district/DistrictReplyRows.h"

#include "core/SendableText.h"
#include "platform/Codepage.h"
#include "results/ResultSort.h"

namespace {

// followUpLine puts this separator after every value, the last one too, so a follow-up line always
// ends in a separator.
const QString Sep(Codepage::FieldSeparator);

// The fields of a line as the rows read them: blanks at both ends of the whole line cut, then
// split at every "~" (inner blanks and empty fields stay).
QStringList fieldsOf(const QString &line)
{
    // Example: " A ~B~ " is trimmed to "A ~B~" and gives "A ", "B" and "".
    return line.trimmed().split(QLatin1Char('~'));
}

QString field(const QStringList &fields, int index)
{
    // An index past the end reads as an empty cell, so short lines give blanks rather than
    // failing.
    return index < fields.size() ? fields.at(index) : QString();
}

// "n/a" in place of a value that holds "unknown" in any letter case.
QString unknownAsNa(const QString &value)
{
    // This is a contains test, not an equality test: "UNKNOWN" and "Unknown height" both become
    // "n/a".
    return value.contains(QLatin1String("unknown"), Qt::CaseInsensitive) ? QStringLiteral("n/a") : value;
}

QString afterPrefix(const QString &text, int length)
{
    return text.mid(length).trimmed();
}

} // namespace

namespace DistrictReplyRows {

// The tests run in order, so a non-civil line that begins "ERROR" is an Error, never a PersonRow.
// Any line that matches none of them, an empty one included, is a CaseRow. In the civil window an
// "NCNMD" line is also a CaseRow.
LineKind classify(const QString &line, bool personRows)
{
    if (line.startsWith(QLatin1String("EOF~")))
        return LineKind::EndOfReply;
    if (line.startsWith(QLatin1String("ERROR")))
        return LineKind::Error;
    if (line.size() >= 9 && QStringView(line).left(9).compare(QLatin1String("SEARCHING"), Qt::CaseInsensitive) == 0)
        return LineKind::Progress;
    if (personRows && (line.startsWith(QLatin1String("NCNMD")) || line.startsWith(QLatin1String("NCDND"))))
        return LineKind::PersonRow;
    return LineKind::CaseRow;
}

std::optional<NameReplyParser::RowSpans> caseRowSpans(const QString &line)
{
    // The blanks are skipped by hand instead of trimming, so the spans stay offsets into the
    // untrimmed line.
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line.at(start).isSpace())
        ++start;
    while (end > start && line.at(end - 1).isSpace())
        --end;
    NameReplyParser::RowSpans spans;
    qsizetype cellStart = start;
    // Running to i == end closes the last field, which has no "~" after it. The loop stops after
    // eight cells. Example: "a~b~c~d~e~f~g~h~i" keeps a to h and drops i. "a~b" gives two cells
    // and so no spans. An empty line gives one empty cell, which is also too few.
    for (qsizetype i = start; i <= end && spans.count < CaseFields; ++i) {
        if (i == end || line.at(i) == QLatin1Char('~')) {
            // Each cell is stored as its start offset and its length.
            spans.cells[static_cast<size_t>(spans.count)] = {cellStart, i - cellStart};
            ++spans.count;
            cellStart = i + 1;
        }
    }
    if (spans.count < CaseFields)
        return std::nullopt;
    return spans;
}

bool isBlankRow(const QString &line)
{
    for (const QChar c : line) {
        // NUL counts as blank, like spaces and "~". An empty line is blank too.
        if (c != QLatin1Char('~') && !c.isSpace() && c.unicode() != 0)
            return false;
    }
    return true;
}

bool isMalformedCaseRow(const QString &line)
{
    // Example: "JUNK" has no "~" and is malformed, and so is "~ ~~", which is blank. "A~" is
    // neither.
    return !line.contains(QLatin1Char('~')) || isBlankRow(line);
}

QStringList caseRowCells(const QString &line, int *fields)
{
    // The count is taken before padding, so the caller sees how many fields the line really had.
    // Example: "a~b~c" reports 3 and gives a, b, c and five empty cells. Fields after the eighth
    // are cut off by mid.
    QStringList cells = fieldsOf(line);
    if (fields != nullptr)
        *fields = static_cast<int>(cells.size());
    while (cells.size() < CaseFields)
        cells.append(QString());
    return cells.mid(0, CaseFields);
}

PersonRow parsePersonRow(const QString &line, int rowNumber)
{
    const QStringList f = fieldsOf(line);
    PersonRow row;
    row.fields = static_cast<int>(f.size());
    // The marker may stand anywhere in the line, in any letter case. The line also needs exactly
    // twelve fields; with any other count it is read in the standard layout.
    row.dnd = line.contains(QLatin1String("NCDND~"), Qt::CaseInsensitive) && f.size() == 12;
    if (row.dnd) {
        // Example: fields 8 and 9 of "123" and "45" on row 7 give "123/45/7". followUpLine refuses
        // the key unless it splits into exactly three parts, so a "/" inside either field blocks
        // the follow-up.
        row.key = f.at(8) + QLatin1Char('/') + f.at(9) + QLatin1Char('/') + QString::number(rowNumber);
        // The fields are reordered into the list's columns. Field 0 is not used.
        row.cells = QStringList{f.at(1), f.at(2), f.at(6), f.at(10), f.at(4), f.at(3), f.at(5), f.at(7)};
        return row;
    }
    // Example: the seventh row gets "I7". followUpLine sends the part after "I".
    row.key = QLatin1Char('I') + QString::number(rowNumber);
    // Field 8 is the last one read, so a line with fewer than nine fields has its missing cells
    // filled with empty text by field().
    row.shortRow = f.size() < 9;
    row.cells = QStringList{field(f, 1),
                            unknownAsNa(field(f, 2)),
                            field(f, 3),
                            unknownAsNa(field(f, 4)),
                            unknownAsNa(field(f, 5)),
                            unknownAsNa(field(f, 6)),
                            field(f, 7),
                            field(f, 8)};
    return row;
}

bool isSafeField(const QString &value)
{
    return IsSendableText(value, SendableRule::Framing) && !value.contains(QLatin1String("^^"));
}

QString caseNumberOf(const QString &cell)
{
    const QString t = cell.trimmed();
    // "*" is tested first and ">>*" before ">>". So ">>*123" gives "123", and ">>123" gives "123"
    // too.
    if (t.startsWith(QLatin1Char('*')))
        return afterPrefix(t, 1);
    if (t.startsWith(QLatin1String(">>*")))
        return afterPrefix(t, 3);
    if (t.startsWith(QLatin1String(">>")))
        return afterPrefix(t, 2);
    return t;
}

QString withOpenedMark(const QString &cell)
{
    // A cell that already has the mark is returned unchanged, so calling this twice adds nothing.
    return cell.startsWith(QLatin1String(">>")) ? cell : QStringLiteral(">>") + cell;
}

QString personNameOf(const QString &cell)
{
    const QString t = cell.trimmed();
    return t.startsWith(QLatin1String(">>")) ? t.mid(2) : t;
}

std::optional<QString> followUpLine(const QString &searchedName, const QStringList &cells, const QString &rowKey,
                                    bool dnd)
{
    // Every follow-up line starts with the two command words, the searched name and the person's
    // name without its mark.
    QStringList fields{QStringLiteral("WADISCIS"), QStringLiteral("SEARCH"), searchedName.trimmed(),
                       personNameOf(field(cells, 0))};
    if (dnd) {
        // In this layout the line carries cells 1 and 2, the two identifiers from the key and the
        // layout tag.
        const QStringList parts = rowKey.split(QLatin1Char('/'));
        if (parts.size() != 3)
            return std::nullopt;
        fields << field(cells, 1).trimmed() << field(cells, 2).trimmed() << parts.at(0) << parts.at(1)
               << QStringLiteral("DNDND");
    } else {
        if (!rowKey.startsWith(QLatin1Char('I')))
            return std::nullopt;
        // In this layout the line carries cells 1 to 7, the running number from the key ("I7"
        // gives "7") and the tag.
        for (int i = 1; i <= 7; ++i)
            fields << field(cells, i).trimmed();
        fields << rowKey.mid(1) << QStringLiteral("SNCINMD");
    }
    QString out;
    // A single unsafe value refuses the whole line, and no partial line is returned.
    for (const QString &value : fields) {
        if (!isSafeField(value))
            return std::nullopt;
        out += value + Sep;
    }
    return out;
}

QString caseNumberSortKey(const QString &cell)
{
    const QString number = caseNumberOf(cell);
    // Example: "*CV-2020-1" becomes "CV-2020-1". If numberKey gives no key for it, the sort key is
    // QChar(1) followed by "cv-2020-1".
    const QString key = ResultSort::numberKey(number);
    if (!key.isEmpty() || number.isEmpty())
        return key;
    // Below every number key ("&" or a digit first), above the empty key.
    return QChar(1) + number.toCaseFolded();
}

} // namespace DistrictReplyRows
