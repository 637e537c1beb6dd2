#pragma once

#include "casedetails/CaseReportData.h"

class ReportDocument;

// The printed case report on a ReportDocument: with the Summary section, the header (title,
// case facts, warnings); one section per chosen tab (its title, its column headings, its rows,
// repeated page title, warnings and headings after a page break, "End of Docket" or the
// incomplete note); the courts' disclaimer and the end line; "Page n of m" on every page.
// Letter paper, portrait.
namespace CasePrintReport {

void build(ReportDocument &document, const CaseReportData &data);

// The lowest position down to which a section prints rows: the page label's line.
double pageLimit(const ReportDocument &document);

} // namespace CasePrintReport
