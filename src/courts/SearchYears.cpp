/*
 * Fills the year boxes: SearchYearEntries counts up from FirstSearchYear to the given year (giving
 * an empty list when that year is earlier), and ToYearEntriesAfter keeps the From entries past the
 * chosen one, then appends the current year.
 */
#include "courts/SearchYears.h"

QStringList SearchYearEntries(int currentYear)
{
    QStringList years;
    for (int y = FirstSearchYear; y <= currentYear; ++y)
        years << QString::number(y);
    return years;
}

QStringList ToYearEntriesAfter(const QStringList &fromEntries, qsizetype chosenIndex, int currentYear)
{
    QStringList to;
    if (chosenIndex >= 0) {
        for (qsizetype i = chosenIndex + 1; i < fromEntries.size(); ++i)
            to << fromEntries.at(i);
    }
    to << QString::number(currentYear);
    return to;
}
