#include "district/frmCivilCaseDetails.h"

frmCivilCaseDetails::frmCivilCaseDetails(QWidget *parent) : DistrictCaseWindow(QStringLiteral("Case Details"), parent)
{
}
