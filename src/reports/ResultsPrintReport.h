#pragma once

#include "reports/ResultsReportData.h"

#include <QList>
#include <QString>
#include <QStringList>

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
// The archived note on the page that ends a results report (two blanks after "archived.").
inline const QString ArchivedNoteLastPage = QStringLiteral(
    "* Indicates the case is archived.  Some details are offline and not available electronically at this time.");
inline const QString EndOfReportStopped =
    QStringLiteral("<------ End of Report: User Stopped Search. Some Results may not have been retrieved! ------>");
inline const QString EndOfReport = QStringLiteral("<------ End of Report ------>");

void build(ReportDocument &document, const ResultsReportData &data);

// The frame every results window's printed report has, for the district results reports too.

// Letter paper, landscape, the reports' margins.
void pageSetup(ReportDocument &doc);
// Begins the report: the title (Arial 14 pt, bold, underlined), an empty line and the
// particulars (date printed, sort column, case types, courts, client matter and reportedBy when
// given), leaving bold 9 pt set.
void printOpening(ReportDocument &doc, const QString &title, const ResultsReportData &data, const QString &reportedBy);
// The warnings under the particulars, each after an empty line: the incomplete search, the
// stopped search (when stopped is set), the archived note; then an empty line.
void printOpeningWarnings(ReportDocument &doc, bool incomplete, bool stopped, bool archived);
// The underlined column headings of a results list, then the rows' plain 9-point font and an
// empty line.
void printListHeadings(ReportDocument &doc, const QStringList &headings, const QStringList &specs);
// Whether the page has no room left: twelve printer lines are kept free above the page's bottom
// edge.
bool pageFull(const ReportDocument &doc);
// The last page's "Page n of m", 2000 twips above the page's bottom edge (below the last rows that
// pageFull lets the page hold), or on the line below the closing lines when they reach down to it.
void placeLastPageLabel(ReportDocument &doc);
// Ends the page with its "Page n of m" label and heads the next one with the title (Arial 10 pt,
// bold, underlined).
void breakPage(ReportDocument &doc, const QString &title);
// The archived note on a continued page: not underlined, then an empty line with the underline
// back on.
void printArchivedNoteContinued(ReportDocument &doc);
// The column headings of a continued page, then plain text and an empty line.
void printHeadingsContinued(ReportDocument &doc, const QStringList &headings, const QStringList &specs);
// "This search found n Matching Records", or the incomplete search's form.
QString countLine(qsizetype rows, bool incomplete);
// The courts' disclaimer, on a new page headed by title when this one is full.
void printDisclaimer(ReportDocument &doc, const QString &title);
// The column specification of a column as wide as its longest cell (the first of the longest, its
// blanks trimmed when trimmed is set) plus 100 twips; fallback twips when every cell is empty. The
// column is at least as wide as each word of its heading (bold, underlined) plus 100 twips.
QString longestCellSpec(const ReportDocument &doc, const QList<QStringList> &rows, int column, int fallback,
                        bool trimmed, const QString &heading = QString());
// The title line a report opens with: 14-point bold underlined Arial, an empty line after it,
// and the following output in plain 9-point.
void printReportTitle(ReportDocument &document, const QString &title);

} // namespace ResultsPrintReport
