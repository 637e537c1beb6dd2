#pragma once

#include "reports/ResultsReportData.h"

#include <QString>
#include <QStringList>

// The plain-text report of a results window: built in memory as lines, then written in one
// pass, each line ended by carriage return and line feed, in Windows-1252.
namespace ResultsTextReport {

QStringList lines(const ResultsReportData &data);

// The courts' disclaimer (its heading, 104 underscores, its two lines) and the end line, which
// says so when the user stopped the search.
QStringList footerLines(bool userStopped);

// Writes the lines to the file (created or emptied). False when the file cannot be written;
// a half-written file is removed.
bool write(const QString &path, const QStringList &lines);

} // namespace ResultsTextReport
