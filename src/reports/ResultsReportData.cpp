/*
 * Scans report rows for archived case numbers and writes the print date with a fixed United States
 * English locale, so the text never follows the user's regional settings.
 */
#include "reports/ResultsReportData.h"

#include "reports/ResultColumns.h"

#include <QLocale>

bool ResultsReportData::anyArchived() const
{
    for (const QStringList &row : rows) {
        const QString number = cell(row, ResultColumns::CaseNumber);
        if (number.startsWith(QLatin1Char('*')) || number.startsWith(QLatin1String(">>*")))
            return true;
    }
    return false;
}

QString GeneralDateText(const QDateTime &when)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}
