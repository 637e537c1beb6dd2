#pragma once

#include "district/DistrictCaseWindow.h"

// The case window of one civil district or municipal case.
class frmCivilCaseDetails final : public DistrictCaseWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCivilCaseDetails)

public:
    explicit frmCivilCaseDetails(QWidget *parent = nullptr);
};
