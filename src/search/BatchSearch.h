#pragma once

#include <QList>

class frmCaseDetails;
class frmSearchWA;

// Batch entry: up to ten case or judgment numbers, each with its county, for the Washington
// Superior, Oregon or Idaho courts; one case window per filled-in number, queued in field order.

// The five buttons of the batch frame: 0 "Retrieve and Print All", 1 "Set All Counties to Same
// as #1", 2 "Reset/Clear", 3 "Set Default County to Same as #1", 4 "Retrieve (selective
// print)"; any other index does nothing.
void BatchSearchButton(frmSearchWA &form, int Index);

// Whether the batch may run; a refusal has been explained to the user.
bool ValidateBatchCaseNumbers(frmSearchWA &form);

// Asks for the login, the disclaimer and the client accounting code, then opens one case window
// per filled-in number in field order (printAll: each prints its full report when its search is
// complete). Returns the windows shown.
QList<frmCaseDetails *> DoBatchCaseNumberSearch(frmSearchWA &form, bool printAll);

// "Reset/Clear": the county boxes reloaded with the default county, the numbers emptied.
void ResetBatchFields(frmSearchWA &form);
void ClearBatchNumbers(frmSearchWA &form);
