#include "district/frmDiscisNCNameResults.h"

#include "core/Globals.h"

frmDiscisNCNameResults::frmDiscisNCNameResults(QWidget *parent)
    : DistrictResultsWindow(QStringLiteral("Name Search Results"),
                            QStringLiteral("District/Municipal Courts (Statewide)"), QStringLiteral("Non-Civil    IN"),
                            parent)
{
    m_defendantAddresses = DefendantAddressSearch;
    DefendantAddressSearch = false;
}
