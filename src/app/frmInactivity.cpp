/*
 * Builds a self-deleting, modeless countdown dialog that shows the seconds left until an automatic
 * logout. A single-shot timer is started at load and restarted on each tick until 15 ticks have
 * passed. The result is written to the global AutoLogoutConfirmed before every close, so it can
 * still be read after the dialog is gone: true for the Logout button or a countdown that reaches
 * zero, false for "Stay Logged In". A close through the window frame leaves it false, as load and
 * each tick set it.
 */
#include "app/frmInactivity.h"

#include "app/Program.h"
#include "core/Globals.h"
#include "platform/DialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmInactivity::frmInactivity(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInactivity"));
    // Any close() deletes the dialog, so callers must read AutoLogoutConfirmed, not the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Vellamor - Logging out due to Inactivity .."));
    lblMessage = new QLabel(
        QStringLiteral("You will be automatically logged out of the Vellamor System in 15 seconds due to Inactivity."),
        this);
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    cmdLogOut = new QPushButton(QStringLiteral("Logout = 15 Seconds"), this);
    cmdLogOut->setObjectName(QStringLiteral("cmdLogOut"));
    cmdCancel = new QPushButton(QStringLiteral("Stay Logged In"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setDefault(true);
    connect(cmdLogOut, &QPushButton::clicked, this, &frmInactivity::cmdLogOut_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInactivity::cmdCancel_Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdLogOut);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    // As large as what it shows: not resizable, no empty strip.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    Timer1.setSingleShot(true);
    // The tick length comes from Program::timings(), so the 15 steps need not be real seconds.
    Timer1.setInterval(Program::timings().countdownTickMs);
    connect(&Timer1, &QTimer::timeout, this, &frmInactivity::Timer1_Timer);
    DialogFrame::apply(this);
    Form_Load();
}

void frmInactivity::Form_Load()
{
    AutoLogoutConfirmed = false;
    m_secondsLeft = 15;
    Timer1.start();
}

void frmInactivity::Timer1_Timer()
{
    // The count drops by one each tick: the first tick shows "Logout = 14 Seconds", and the
    // fifteenth reaches 0, confirms the logout and closes.
    Timer1.stop();
    --m_secondsLeft;
    cmdLogOut->setText(QStringLiteral("Logout = ") + QString::number(m_secondsLeft) + QStringLiteral(" Seconds"));
    // repaint() draws the new count at once rather than at the next paint event.
    cmdLogOut->repaint();
    if (m_secondsLeft > 0) {
        AutoLogoutConfirmed = false;
        Timer1.start();
        return;
    }
    AutoLogoutConfirmed = true;
    close();
}

void frmInactivity::cmdLogOut_Click()
{
    Timer1.stop();
    AutoLogoutConfirmed = true;
    close();
}

void frmInactivity::cmdCancel_Click()
{
    Timer1.stop();
    AutoLogoutConfirmed = false;
    close();
}
