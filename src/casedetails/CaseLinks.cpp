/*
 * Checks what a case window takes from its grids before it goes back to the server, and shortens
 * reply lines for logs.
 */
#include "casedetails/CaseLinks.h"

#include "core/LoggableText.h"
#include "core/SendableText.h"
#include "courts/NameReplyParser.h"

namespace CaseLinks {

bool isSafeCaseNumber(const QString &number)
{
    return !number.trimmed().isEmpty() && IsSendableText(number, SendableRule::Text);
}

std::optional<QString> caseListRequest(const QStringList &list1, int row)
{
    // row is 1-based: row 1 reads list1[0]; row 0 or one past the end gives nothing.
    if (row < 1 || row > list1.size())
        return std::nullopt;
    const QStringList parts = list1.at(row - 1).split(QLatin1Char('^'));
    if (parts.size() < 2)
        return std::nullopt;
    QString request = parts.at(1);
    request.remove(QStringLiteral("RETRIEVECOMMAND="));
    request = request.trimmed();
    if (!NameReplyParser::isSafeRetrieveCommand(request))
        return std::nullopt;
    return request;
}

QString shownLine(const QString &line)
{
    constexpr int Shown = 80;
    if (line.size() <= Shown)
        return LoggableText(line);
    // A 200-character line logs its first 80 characters, passed through LoggableText, then " ...
    // (200 characters)".
    return LoggableText(QStringView(line).left(Shown)) + QStringLiteral(" ... (%1 characters)").arg(line.size());
}

} // namespace CaseLinks
