#pragma once

#include "district/DistrictWindow.h"

class QLabel;

// The members the search form writes into either district and municipal case window: the case
// number, case class and court code the window builds its requests from, and its headings.
class DistrictCaseWindow : public DistrictWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistrictCaseWindow)

public:
    QString txtCaseNumber;                         // the case number
    QString txtCaseType{QStringLiteral("Text1")};  // "CV" or "IN"
    QString txtCourtCode{QStringLiteral("Text1")}; // the three-character court code
    QLabel *lblCaseType{nullptr};
    QLabel *lblCourtName{nullptr};
    QLabel *lblCaseNo{nullptr};

protected:
    DistrictCaseWindow(const QString &title, QWidget *parent);
};
