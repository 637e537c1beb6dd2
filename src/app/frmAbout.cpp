#include "app/frmAbout.h"

#include "platform/ProgramIcon.h"
#include "platform/Twips.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// 4,680 x 4,515 twips at the screen's resolution.
QSize clientSize(const QWidget *w)
{
    return {TwipsToPixels(4680, w), TwipsToPixels(4515, w)};
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The window has no caption; screen readers name it all the same.
    setAccessibleName(QStringLiteral("About Vellamor"));
    // No title bar: a border and a band in the product's colour frame the window instead.
    setStyleSheet(QStringLiteral("frmAbout { border: 1px solid palette(dark); }"
                                 "#Picture2 { background-color: #1f4e79; }"));
    const QSize client = clientSize(this);

    // The band across the top: the artwork and the product name on the product's blue.
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("Picture2"));
    band->setAttribute(Qt::WA_StyledBackground, true);
    auto *picture = new QLabel(band);
    picture->setObjectName(QStringLiteral("Picture1"));
    const int artwork = client.height() / 4;
    picture->setPixmap(ProgramIcon::artwork(artwork));
    lblTitle = new QLabel(band);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    lblTitle->setFont(big);
    lblTitle->setStyleSheet(QStringLiteral("color: white;"));
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(16, 16, 16, 16);
    bandLayout->setSpacing(14);
    bandLayout->addWidget(picture, 0, Qt::AlignVCenter);
    bandLayout->addWidget(lblTitle, 1, Qt::AlignVCenter);

    // The stored caption doubles the ampersand; it shows as one "&".
    lblDescription = new QLabel(QStringLiteral("Online Retrieval of Idaho, Oregon & Washington Court Cases"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setTextFormat(Qt::PlainText);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignCenter);
    QFont described = lblDescription->font();
    described.setPointSizeF(described.pointSizeF() * 1.2);
    lblDescription->setFont(described);
    lblVersion = new QLabel(QStringLiteral("Version 9.00"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setAlignment(Qt::AlignCenter);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Default button (Enter); Esc rejects the dialog, which closes it the same way.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(band);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 16);
    body->setSpacing(10);
    body->addStretch(1);
    body->addWidget(lblDescription);
    body->addWidget(lblVersion);
    body->addStretch(1);
    // The OK button keeps its place while hidden (the splash), so the texts stay where they are.
    QSizePolicy keepPlace = cmdOK->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cmdOK->setSizePolicy(keepPlace);
    body->addWidget(cmdOK, 0, Qt::AlignRight);
    layout->addLayout(body, 1);
    setFixedSize(client);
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
