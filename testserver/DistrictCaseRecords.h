#pragma once

#include "testserver/ServerScript.h"

#include <QList>
#include <QString>
#include <QStringList>

// The server's made-up district and municipal case details: the replies to the "WADISCIS"
// requests of the civil (CIVI, CVPAR, CVCDK, CVJI) and non-civil (NCNCC, NCPAR, NCCDK, NCVIO)
// case windows. A few case numbers script the server's other answers:
//   NOTFOUND    an empty summary (only "EOF~"): the case is not located
//   NOTASSOC    a summary saying the number is not associated with the court
//   ARCHIVED    a non-civil summary of an archived case
//   NONJIS      a non-civil summary of a non-JIS case
//   SRVERROR    an "ERROR" line naming an unknown command in the summary
//   DROPPED     the connection closes in the middle of the summary
//   DROPDOCKET  the connection closes in the middle of the docket reply
//   BADSUMMARY  a summary whose first line is a frame of NUL bytes
//   SLOWDOCKET  no reply at all to the docket request
//   PROGRESS    the summary sends progress lines only, then its end
//   BADGRID     a names layout line that gives no column
// Every other case number gives a filled case: a case a name search listed shows the person,
// sex, type and date of its row (MadeUpCases); a number no search listed a made-up case.
namespace DistrictCaseRecords {

QList<ScriptRule> rules();

// The reply lines the records give a request (the end line included).
QStringList reply(const QString &request);

} // namespace DistrictCaseRecords
