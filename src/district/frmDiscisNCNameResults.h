#pragma once

#include "district/DistrictResultsWindow.h"

// The window of one non-civil district and municipal name search: one request line per court,
// or one statewide line (names only, or defendants with their addresses).
class frmDiscisNCNameResults final : public DistrictResultsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDiscisNCNameResults)

public:
    // Takes over DefendantAddressSearch, which the opener sets just before, and clears it.
    explicit frmDiscisNCNameResults(QWidget *parent = nullptr);

    // The statewide search of defendants with their addresses (its own columns).
    bool defendantAddressSearch() const { return m_defendantAddresses; }

private:
    bool m_defendantAddresses{false};
};
