/*
 * Builds the shared results window as civil, with empty court and case-type texts.
 */
#include "district/frmDiscisNameResults.h"

frmDiscisNameResults::frmDiscisNameResults(QWidget *parent) : DistrictResultsWindow(false, QString(), QString(), parent)
{
}
