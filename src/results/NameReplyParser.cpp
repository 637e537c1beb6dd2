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
    if (line.startsWith(QLatin1String("ERROR")))
        return LineKind::Error;
    if (line.startsWith(QLatin1String("SEARCHING"), Qt::CaseInsensitive))
        return LineKind::Progress;
    if (line.contains(QLatin1String("This search resulted in more than 200 results."), Qt::CaseInsensitive))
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
    const QString text = line.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QChar separator = text.back();
    // Every field, the last included, is followed by the separator: the last piece is empty.
    QStringList f = text.split(separator);
    f.removeLast();
    if (f.size() < requiredFields(kind))
        return std::nullopt;

    switch (kind) {
    case ResultKind::Live:
        return QStringList{f[0], f[1], f[2], f[3], f[4], f[5]};
    case ResultKind::Index:
        return QStringList{f[0], f[1], f[2], f[3], f[6], f[4], f[5], f[7]};
    case ResultKind::Bankruptcy: {
        QString command = f[2];
        command.remove(RetrieveMarker, Qt::CaseSensitive);
        return QStringList{f[0], f[1], f[3], f[4], f[5], f[6] + QLatin1String(" / ") + f[7], command};
    }
    }
    return std::nullopt;
}

bool isSafeRetrieveCommand(const QString &command)
{
    if (!command.startsWith(QLatin1String("BKRPT~")))
        return false;
    for (const QChar c : command) {
        if (c == QLatin1Char('|') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace NameReplyParser
