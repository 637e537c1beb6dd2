#include "district/DistrictCaseWindow.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DistrictCaseWindow::DistrictCaseWindow(const QString &title, QWidget *parent) : DistrictWindow(title, parent)
{
    auto *info = new QFormLayout;
    lblCaseNo = plainLabel(this);
    lblCaseType = plainLabel(this);
    lblCourtName = plainLabel(this);
    info->addRow(QStringLiteral("Case Number:"), lblCaseNo);
    info->addRow(QStringLiteral("Case Type:"), lblCaseType);
    info->addRow(QStringLiteral("Court:"), lblCourtName);
    body()->addLayout(info);
}
