#pragma once

#include "results/ResultsReportData.h"

#include <QString>

class ReportDocument;

// The printed report of a results window: the title, the header block, warnings, the result
// table (long participant names wrapped over several rows), the record count, the courts'
// disclaimer, the end line and a page footer on every page. Built on a ReportDocument, which
// the window then shows in the print preview.
namespace ResultsPrintReport {

// Texts the printed reports of the results and case windows share.
inline const QString StoppedWarning =
    QStringLiteral("WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.");
inline const QString ArchivedNote = QStringLiteral(
    "* Indicates the case is archived. Some details are offline and not available electronically at this time.");
inline const QString DisclaimerHeading = QStringLiteral(
    "This output may contain results from the Federal, Idaho, Oregon or Washington State Courts. Please Note:");

void build(ReportDocument &document, const ResultsReportData &data);

// The title line a report opens with: 14-point bold underlined Arial, an empty line after it,
// and the following output in plain 9-point.
void printReportTitle(ReportDocument &document, const QString &title);

} // namespace ResultsPrintReport
