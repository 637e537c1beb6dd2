#include "app/frmAbout.h"

#include "platform/ProgramIcon.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// 4,680 x 4,515 twips at the screen's resolution.
QSize clientSize(const QWidget *w)
{
    const QScreen *screen = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
    return {qRound(4680.0 * dpi / 1440.0), qRound(4515.0 * dpi / 1440.0)};
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setStyleSheet(QStringLiteral("frmAbout { border: 1px solid palette(dark); }"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(ProgramIcon::artwork(64));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblTitle->setFont(big);
    // The stored caption doubles the ampersand; it shows as one "&".
    lblDescription = new QLabel(QStringLiteral("Online Retrieval of Idaho, Oregon & Washington Court Cases"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setTextFormat(Qt::PlainText);
    lblDescription->setWordWrap(true);
    lblVersion = new QLabel(QStringLiteral("Version 9.00"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Default button (Enter); Esc rejects the dialog, which closes it the same way.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(lblTitle, 1);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(lblDescription);
    layout->addWidget(lblVersion);
    layout->addStretch(1);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    setFixedSize(clientSize(this));
    Form_Load();
}

void frmAbout::Form_Load()
{
    lblTitle->setText(QStringLiteral("Vellamor"));
}

void frmAbout::cmdOK_Click()
{
    accept();
}
