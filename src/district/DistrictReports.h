#pragma once

#include "reports/ResultsReportData.h"

#include <QString>
#include <QStringList>

class ReportDocument;

// The reports of the district and municipal results windows, built from what the window shows
// without touching a widget: the printed case-list report (civil or non-civil table), the
// printed persons report (standard layout or the layout of the search with addresses), and the
// text report of the list shown.
struct DistrictReportData : ResultsReportData
{
    enum class Table { CivilCases, NonCivilCases, Persons };
    Table table{Table::CivilCases};
    bool dndLayout{false}; // a persons list in the layout of the search with addresses
};

namespace DistrictReports {

// The printed report of the list in data (cases or persons), laid out in document.
void buildPrinted(ReportDocument &document, const DistrictReportData &data);

// The text report, one text per line.
QStringList textLines(const DistrictReportData &data);

} // namespace DistrictReports
