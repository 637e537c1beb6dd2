#pragma once

#include "district/DistrictResultsWindow.h"

// The window of one non-civil district and municipal name search: one request line per court,
// or one statewide line (names only, or defendants with their addresses). Besides its cases it
// lists the persons whose names matched, whose cases the user fetches by checking them.
class frmDiscisNCNameResults final : public DistrictResultsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDiscisNCNameResults)

public:
    // Takes over DefendantAddressSearch, which the opener sets just before, and clears it.
    explicit frmDiscisNCNameResults(QWidget *parent = nullptr);

    // The statewide search of defendants with their addresses (its own columns).
    bool defendantAddressSearch() const { return lblDNDorSNCI == QLatin1String("DND"); }
};
