#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Tells whether a user is connected (logged in) to Vellamor.
class frmConnectionStatus final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmConnectionStatus)

public:
    explicit frmConnectionStatus(QWidget *parent = nullptr);

    QLabel *lblStatus{nullptr};
    QPushButton *Command1{nullptr};
};
