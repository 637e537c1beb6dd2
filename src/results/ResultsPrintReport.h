#pragma once

#include "results/ResultsReportData.h"

class ReportDocument;

// The printed report of a results window: the title, the header block, warnings, the result
// table (long participant names wrapped over several rows), the record count, the courts'
// disclaimer, the end line and a page footer on every page. Built on a ReportDocument, which
// the window then shows in the print preview.
namespace ResultsPrintReport {

void build(ReportDocument &document, const ResultsReportData &data);

} // namespace ResultsPrintReport
