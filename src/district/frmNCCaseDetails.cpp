#include "district/frmNCCaseDetails.h"

frmNCCaseDetails::frmNCCaseDetails(QWidget *parent) : DistrictCaseWindow(QStringLiteral("Case Details"), parent)
{
}
