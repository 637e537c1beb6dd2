/*
 * Reads program-folder list files and keeps the lines fit for requests: readLines splits a file,
 * acceptLine checks and logs each line, and loadInto clears the caller's list first, so a failed
 * read leaves it empty.
 */
#include "courts/ListFile.h"

#include "core/Log.h"
#include "courts/RequestLines.h"
#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"

#include <QFile>

namespace ListFile {

std::optional<QStringList> readLines(const QString &name)
{
    QFile file(ProgramFolder::filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = Codepage::toUnicode(file.readAll());
    // A read error after opening gives no value, so a partly read file never yields a partial
    // list.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringList lines;
    // An empty file is an empty list, not one empty line.
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = lf < 0 ? text.size() : lf;
        QString line = text.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
        if (lf < 0)
            break;
        // Example: "a\r\n\r\nb\r\n" gives "a", "" and "b"; the last LF leaves start at the end, so
        // no empty line follows.
        start = lf + 1;
    }
    return lines;
}

bool acceptLine(const QString &fileName, const QString &line)
{
    if (IsSafeRequestField(line))
        return true;
    LogAppInfo(QStringLiteral("List file ") + fileName +
               QStringLiteral(": a line holding a request separator or a control character was left out."));
    return false;
}

int loadInto(const QString &fileName, QStringList *list, bool trimLines)
{
    list->clear();
    const std::optional<QStringList> lines = readLines(fileName);
    if (!lines) {
        LogAppInfo(QStringLiteral("List file ") + fileName + QStringLiteral(" could not be read."));
        return 0;
    }
    for (const QString &line : *lines) {
        if (acceptLine(fileName, line))
            list->append(trimLines ? line.trimmed() : line);
    }
    return static_cast<int>(list->size());
}

} // namespace ListFile
