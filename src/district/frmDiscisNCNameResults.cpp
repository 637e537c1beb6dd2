/*
 * Builds the shared results window as non-civil, with statewide court and case-type heading texts.
 */
#include "district/frmDiscisNCNameResults.h"

frmDiscisNCNameResults::frmDiscisNCNameResults(QWidget *parent)
    : DistrictResultsWindow(true, QStringLiteral("District/Municipal Courts (Statewide)"),
                            QStringLiteral("Non-Civil    IN"), parent)
{
}
