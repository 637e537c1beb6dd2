#pragma once

#include "district/DistrictResultsWindow.h"

// The window of one civil district and municipal name search: one request line per court.
class frmDiscisNameResults final : public DistrictResultsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDiscisNameResults)

public:
    explicit frmDiscisNameResults(QWidget *parent = nullptr);
};
