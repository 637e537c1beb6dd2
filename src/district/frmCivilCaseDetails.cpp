/*
 * Gives the civil case window the civil kind of the shared case window.
 */
#include "district/frmCivilCaseDetails.h"

frmCivilCaseDetails::frmCivilCaseDetails(QWidget *parent) : DistrictCaseWindow(DistrictCase::Kind::Civil, parent)
{
}
