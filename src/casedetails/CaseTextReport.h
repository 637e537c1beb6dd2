#pragma once

#include "casedetails/CaseReportData.h"
#include "platform/TextMetrics.h"

#include <QString>
#include <QStringList>

// The plain-text case report: a header block with labels right-aligned in 19 characters, the
// stopped and archived notes, the sections Summary, Names, Docket, Accounting, Judgments,
// Charges, Sentence and Schedule (each heading over 80 underscores, then the grid's padded text
// lines), and the courts' disclaimer with the end line. Written in Windows-1252 with CR LF.
namespace CaseTextReport {

// The lines of the report. A carriage return inside a line (a CR LF pair, or a lone CR) becomes
// one blank, so that every line of the report is one line of the file.
QStringList lines(const CaseReportData &data, const TextMetrics &metrics);

// A header line: the label right-aligned in 19 characters, two blanks, the value.
QString labelled(const QString &label, const QString &value);

} // namespace CaseTextReport
