/*
 * Builds a small fixed-size dialog that says, in one centred line, whether a user is logged in,
 * with an OK button that accepts it. The answer is read from the global LoggedIn only once, while
 * the dialog is built.
 */
#include "app/frmConnectionStatus.h"

#include "core/Globals.h"
#include "platform/DialogFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmConnectionStatus::frmConnectionStatus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConnectionStatus"));
    setWindowTitle(QStringLiteral("Vellamor Connecton Status"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setAlignment(Qt::AlignCenter);
    // The text is chosen only here, so a change of LoggedIn while the dialog is open is not shown
    // until a new dialog is built.
    lblStatus->setText(LoggedIn ? QStringLiteral("You are Connected to Vellamor")
                                : QStringLiteral("You are NOT Connected to Vellamor"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // As the default button, OK also answers Enter.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    // As large as what it shows: not resizable, no empty strip.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblStatus);
    layout->addWidget(Command1, 0, Qt::AlignCenter);
    DialogFrame::apply(this);
}
