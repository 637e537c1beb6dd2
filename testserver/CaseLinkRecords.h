#pragma once

#include "testserver/ServerScript.h"

#include <QList>

// Made-up cases whose grids open further windows, answered before the general case records:
//   Washington 09-2-00321-5 (any county)   a summary with an "Associated Case:" row (and one
//                                          with a blank value); Judgments rows whose first cell
//                                          is a case number (dashed, undashed, too short);
//                                          Documents: retrievable rows, an unavailable row, a row
//                                          whose fields run over two rows ("<BR>") and a row whose
//                                          request is not a document request
//   Washington documents of Pierce county   the page count in column 1
//   Washington 09-2-00506-7, 09-2-00507-5   documents answers without documents: "Court Documents
//                                          N/A", and a first line naming no reason
//   Bankruptcy 09-55321                     a case list whose second case has a retrieve command
//                                          that is not a bankruptcy request, and whose third
//                                          case is retrieved with "BKRPT~CASE~"
namespace CaseLinkRecords {

QList<ScriptRule> rules();

} // namespace CaseLinkRecords
