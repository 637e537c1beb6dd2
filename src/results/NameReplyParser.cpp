/*
 * Sorts server reply lines into end, error, warning, progress, limit and data kinds, and cuts data
 * lines into a row's cells. Live and index replies have their own classifiers with different
 * prefix rules. parseRow takes the separator from the line's last character and orders the fields
 * per ResultKind.
 */
#include "results/NameReplyParser.h"

namespace {

const QString EofMark = QStringLiteral("EOF~");
const QString RetrieveMarker = QStringLiteral("RETRIEVECOMMAND=");

} // namespace

namespace NameReplyParser {

bool isEndOfReply(const QString &line)
{
    return line.trimmed().startsWith(EofMark, Qt::CaseInsensitive);
}

LineKind classifyLiveLine(const QString &line)
{
    if (isEndOfReply(line))
        return LineKind::EndOfReply;
    // Live errors match "ERROR" case-sensitively with no separator required, while index errors
    // need "ERROR~"; the end mark is tested first here but after the progress prefix in the index
    // classifier.
    if (line.startsWith(QLatin1String("ERROR")))
        return LineKind::Error;
    if (line.startsWith(QLatin1String("SEARCHING"), Qt::CaseInsensitive))
        return LineKind::Progress;
    // The notice holds "200", which has no letter case: a quick exact look first.
    if (line.contains(QLatin1String("200")) &&
        line.contains(QLatin1String("This search resulted in more than 200 results."), Qt::CaseInsensitive))
        return LineKind::ResultLimit;
    return LineKind::Data;
}

LineKind classifyIndexLine(const QString &line)
{
    if (line.startsWith(QLatin1String("SEARCHING"), Qt::CaseInsensitive))
        return LineKind::Progress;
    if (isEndOfReply(line))
        return LineKind::EndOfReply;
    if (line.startsWith(QLatin1String("ERROR~")))
        return LineKind::Error;
    if (line.startsWith(QLatin1String("WARNING~")))
        return LineKind::Warning;
    return LineKind::Data;
}

bool isNamesLimitError(const QString &line)
{
    return line.contains(QLatin1String("error~too many hits"), Qt::CaseInsensitive);
}

int requiredFields(ResultKind kind)
{
    return kind == ResultKind::Live ? 6 : 8;
}

std::optional<QStringList> parseRow(const QString &line, ResultKind kind)
{
    const QStringView text = QStringView(line).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The line's last character is taken as the separator: "A|B|C|D|E|F|" yields '|' and, for a
    // live row, the six fields A to F.
    const QChar separator = text.back();
    // Every field, the last included, is followed by the separator; only the fields a row of
    // this kind uses are cut out.
    const int needed = requiredFields(kind);
    QStringView f[8];
    qsizetype from = 0;
    // Fields past the needed count are ignored; a line with too few separators gives no row.
    for (int i = 0; i < needed; ++i) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0)
            return std::nullopt;
        f[i] = text.mid(from, at - from);
        from = at + 1;
    }

    switch (kind) {
    case ResultKind::Live:
        return QStringList{f[0].toString(), f[1].toString(), f[2].toString(),
                           f[3].toString(), f[4].toString(), f[5].toString()};
    case ResultKind::Index:
        // Index rows move field 6 to the fifth cell: the cells are fields 0, 1, 2, 3, 6, 4, 5, 7.
        return QStringList{f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString(),
                           f[6].toString(), f[4].toString(), f[5].toString(), f[7].toString()};
    // Bankruptcy rows have seven cells: field 2, stripped of "RETRIEVECOMMAND=", goes last, and
    // fields 6 and 7 share one cell joined by " / ".
    case ResultKind::Bankruptcy: {
        QString command = f[2].toString();
        command.remove(RetrieveMarker, Qt::CaseSensitive);
        return QStringList{f[0].toString(), f[1].toString(), f[3].toString(),
                           f[4].toString(), f[5].toString(), f[6].toString() + QLatin1String(" / ") + f[7].toString(),
                           command};
    }
    }
    return std::nullopt;
}

bool isSafeRetrieveCommand(const QString &command)
{
    // Accepts only a case-sensitive "BKRPT~" prefix and rejects any text holding a '|' or a
    // control character.
    if (!command.startsWith(QLatin1String("BKRPT~")))
        return false;
    for (const QChar c : command) {
        if (c == QLatin1Char('|') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace NameReplyParser
