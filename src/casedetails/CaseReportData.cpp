/*
 * Works out whether the report's sections count as archived and which case number its titles show,
 * and finds a gathered section by name.
 */
#include "casedetails/CaseReportData.h"

namespace {

bool hasArchivedMark(const QString &number)
{
    const QString n = number.trimmed();
    return n.startsWith(QLatin1Char('*')) || n.startsWith(QLatin1String(">>*"));
}

} // namespace

bool CaseReportData::archivedSections() const
{
    return archivedCase || hasArchivedMark(caseNumber);
}

QString CaseReportData::titleCaseNumber() const
{
    // A number that already starts with "*" or ">>*" is returned as it stands, so the mark is
    // never doubled.
    return archivedCase && !hasArchivedMark(caseNumber) ? QLatin1Char('*') + caseNumber : caseNumber;
}

const CaseReportSection *CaseReportData::section(const QString &name) const
{
    for (const CaseReportSection &s : sections) {
        // The name is compared ignoring case, and the first matching section in list order is
        // returned.
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}
