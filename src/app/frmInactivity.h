#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

// The inactivity countdown: 15 seconds after which the user is logged out, unless the user
// chooses "Stay Logged In". The outcome is left in AutoLogoutConfirmed.
class frmInactivity final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmInactivity)

public:
    explicit frmInactivity(QWidget *parent = nullptr);

    QLabel *lblMessage{nullptr};
    QPushButton *cmdLogOut{nullptr};
    QPushButton *cmdCancel{nullptr};
    QTimer Timer1;
    // The seconds left.
    int secondsLeft() const { return m_secondsLeft; }

public slots:
    void Timer1_Timer();
    void cmdLogOut_Click();
    void cmdCancel_Click();

private:
    void Form_Load();

    int m_secondsLeft{15};
};
