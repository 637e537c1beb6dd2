/*
 * Masks identification numbers for display and applies that mask to the number field of bankruptcy
 * number-search request lines, leaving every non-digit character in place.
 */
#include "results/IdNumberMask.h"

#include <QStringList>

namespace IdNumberMask {

QString mask(const QString &number)
{
    int digits = 0;
    for (const QChar c : number) {
        if (c.isDigit())
            ++digits;
    }
    QString masked = number;
    int seen = 0;
    for (QChar &c : masked) {
        if (!c.isDigit())
            continue;
        // Every digit before the last four becomes "*": "123-45-6789" has 9 digits, so 5 are
        // masked; four or fewer digits stay as they are.
        if (seen < digits - 4)
            c = QLatin1Char('*');
        ++seen;
    }
    return masked;
}

bool isNumberSearch(const QString &request)
{
    const QString text = request.trimmed();
    return text.startsWith(QLatin1String("BKRPT~SEARCHSSN~"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("BKRPT~SEARCHTID~"), Qt::CaseInsensitive);
}

QString maskRequest(const QString &request)
{
    if (!isNumberSearch(request))
        return request;
    QStringList fields = request.split(QLatin1Char('~'));
    if (fields.size() > 2)
        fields[2] = mask(fields[2]);
    return fields.join(QLatin1Char('~'));
}

} // namespace IdNumberMask
