#pragma once

#include "district/DistrictCaseWindow.h"

// The case window of one non-civil district or municipal case.
class frmNCCaseDetails final : public DistrictCaseWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNCCaseDetails)

public:
    explicit frmNCCaseDetails(QWidget *parent = nullptr);
};
