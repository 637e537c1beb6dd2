#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the product's artwork, name, description and fixed version text. It is also
// the start-up splash, shown with its OK button hidden.
class frmAbout final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *lblTitle{nullptr};
    QLabel *lblDescription{nullptr};
    QLabel *lblVersion{nullptr};
    QPushButton *cmdOK{nullptr};

private:
    void Form_Load();
    void cmdOK_Click();
};
