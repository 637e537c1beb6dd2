#pragma once

#include "district/DistrictWindow.h"

#include <QStringList>

class QLabel;
class QLineEdit;

// The members the search form writes into either district and municipal results window: the
// request lines and the texts that head the window and its report.
class DistrictResultsWindow : public DistrictWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistrictResultsWindow)

public:
    QStringList lboxQueue;             // the request lines, sent in list order
    QLabel *lblNameVal{nullptr};       // the searched name
    QLabel *lblCourtCounty{nullptr};   // the county or the statewide scope
    QLineEdit *txtCountyList{nullptr}; // the courts searched
    QLabel *lblCaseTypeVals{nullptr};  // the case class

protected:
    DistrictResultsWindow(const QString &title, const QString &countyListText, const QString &caseTypeText,
                          QWidget *parent);
};
