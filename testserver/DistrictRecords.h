#pragma once

#include "testserver/ServerScript.h"

#include <QList>
#include <QString>
#include <QStringList>

// The server's made-up district and municipal name search records: civil and non-civil
// searches, the lists of matching persons (standard layout and the statewide search of
// defendants with their addresses) and the searches of the cases of chosen persons. A few last
// names script the server's other answers:
//   DUPES       three matching persons (standard layout), no cases
//   MIXED       two persons and two cases
//   ADDRESS     (any search) two persons in the layout of the search with addresses
//   FAULTY      an "ERROR" line in the middle of the reply
//   SHORTROW    a case row with too few fields between good rows
//   ARCHIVED    an archived case ("*" before its number)
//   SILENT      no reply at all
//   SLOW        40 rows sent slowly, one frame every 20 ms
//   BULK<n>     n case rows (BULK50000)
// Every other name gives three cases made from the name and the court; in a non-civil search
// the second is a civil case and the third one of the King County Superior Court ("S17"). The
// cases a search lists are remembered (MadeUpCases), so each opens with the person, type and
// date its row showed.
namespace DistrictRecords {

QList<ScriptRule> rules();

// The reply lines for a request (what the rules answer), for tests and the benchmark.
QStringList reply(const QString &request);

// n case rows of one made-up person at a court, without the end line (the rows a search would
// list, not remembered as listed).
QStringList caseRows(const QString &lastName, const QString &court, bool civil, int n);

} // namespace DistrictRecords
