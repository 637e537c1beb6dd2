#include "district/frmDiscisNameResults.h"

frmDiscisNameResults::frmDiscisNameResults(QWidget *parent)
    : DistrictResultsWindow(QStringLiteral("Name Search Results"), QString(), QString(), parent)
{
}
