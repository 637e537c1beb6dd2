#pragma once

#include "testserver/ServerScript.h"

#include <QList>
#include <QString>
#include <QStringList>

// The server's made-up name search records: live Washington Superior, weekly index (in pages),
// Oregon, Idaho and bankruptcy searches, and the stop requests. A few last names script the
// server's other answers:
//   FAULTY      an "ERROR" line in the middle of the reply (the search is incomplete)
//   MANYHITS    "error~too many hits" (the names limit)
//   TOOMANY     the "more than 200 results" notice after two rows, then more rows
//   EOFNAMES    rows whose fields hold "GEOF~" and "THEREOF~" (they are data)
//   MALFORMED   a row with too few fields between good rows
//   SILENT      no reply at all
//   SLOW        60 rows sent slowly, one frame every 20 ms
//   BULK<n>     n rows (BULK10000)
//   ROLETEST    an index "ERROR~… Illegal Role …" line
//   FIRSTNAME   an index warning "WARNING~Second Name More Than 500~"
// Every other name gives a handful of rows made from the name and the court. The cases a search
// lists are remembered (MadeUpCases): each opens afterwards by its number as its row showed it,
// and a Washington number carries its county's check digit.
namespace NameSearchRecords {

QList<ScriptRule> rules();

// Index searches: how many records a last name has (DOE has 1234; others 3).
int indexTotal(const QString &lastName);

// The reply lines for a request (what the rules answer), for tests and the benchmark.
QStringList reply(const QString &request);

// n live rows of one made-up person in a county, each ended by "~", without the end line (the
// rows a search would list, not remembered as listed).
QStringList liveRows(const QString &lastName, const QString &county, int n);

} // namespace NameSearchRecords
