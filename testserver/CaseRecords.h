#pragma once

#include "testserver/ServerScript.h"

#include <QList>
#include <QString>
#include <QStringList>

// The server's made-up cases: the summary, tab and documents replies of Washington Superior,
// Oregon, Idaho and bankruptcy cases, as a case window asks for them. The serial part of a case
// number scripts the server's other answers:
//   Washington (YY-T-NNNNN-C)   00404 invalid for the county, 00503 the court connection lost,
//                               00777 the arbitration question, 00888 courts unavailable,
//                               00505 every tab ends with an "ERROR" line and no documents,
//                               00600 every tab and the documents list without lines,
//                               00531 the summary's first line a frame of NUL bytes,
//                               00532 the first document's request holding a control character,
//                               00533 the connection closed in the middle of the Docket reply
//   Oregon and Idaho (…404)     not on file; (…888) the courts unavailable; (…600) every tab
//                               without rows (its layout lines only), the summary naming all tabs
//   Bankruptcy                  09-99404 not found, 09-55555 several matching cases, 09-60000
//                               tabs without rows
// Every other number gives a filled case: a case a name search listed shows the person, part,
// type and filing date of its row (MadeUpCases), its tabs dated from that filing date; a number
// no search listed a made-up case of the type and year its number names.
namespace CaseRecords {

QList<ScriptRule> rules();

// The reply lines for a case request (what the rules answer), for tests.
QStringList reply(const QString &request);

} // namespace CaseRecords
