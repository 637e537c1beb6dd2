/*
 * Gives the non-civil case window the non-civil kind of the shared case window.
 */
#include "district/frmNCCaseDetails.h"

frmNCCaseDetails::frmNCCaseDetails(QWidget *parent) : DistrictCaseWindow(DistrictCase::Kind::NonCivil, parent)
{
}
