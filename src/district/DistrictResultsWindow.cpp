#include "district/DistrictResultsWindow.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DistrictResultsWindow::DistrictResultsWindow(const QString &title, const QString &countyListText,
                                             const QString &caseTypeText, QWidget *parent)
    : DistrictWindow(title, parent)
{
    auto *info = new QFormLayout;
    lblNameVal = plainLabel(QString(), this);
    lblCourtCounty = plainLabel(QString(), this);
    txtCountyList = new QLineEdit(countyListText, this);
    txtCountyList->setReadOnly(true);
    lblCaseTypeVals = plainLabel(caseTypeText, this);
    info->addRow(QStringLiteral("Name:"), lblNameVal);
    info->addRow(QStringLiteral("County:"), lblCourtCounty);
    info->addRow(QStringLiteral("Courts:"), txtCountyList);
    info->addRow(QStringLiteral("Case Type:"), lblCaseTypeVals);
    body()->addLayout(info);
}
