#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

// The case window's help: the Case Details panel (HelpTopicIndex 0) or the Case Information
// panel (1), chosen when the window opens. Shown without waiting; one at a time.
class frmCaseDetailsHelp final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCaseDetailsHelp)

public:
    explicit frmCaseDetailsHelp(QWidget *parent = nullptr);
    ~frmCaseDetailsHelp() override;

    QGroupBox *fDetails{nullptr};
    QGroupBox *fInfo{nullptr};
    QPushButton *cmdClose{nullptr};

    // Opens the help for HelpTopicIndex, or brings the open one forward.
    static frmCaseDetailsHelp *showHelp(QWidget *parent);
    static frmCaseDetailsHelp *instance();

private:
    void Form_Load();
};
