#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;

// The print manager: which retrieved tabs of a case go into its printed or saved report. The
// caller sets the boxes' enabled state and runs it modally; OK leaves "true" in Tag when a box is
// checked ("false" otherwise), Cancel leaves Tag empty. Every enabled box starts checked.
class dlgPrintMgr final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(dlgPrintMgr)

public:
    explicit dlgPrintMgr(QWidget *parent = nullptr);

    QLabel *lblCaseDetailsHdr{nullptr};
    QLabel *Label1{nullptr};
    std::array<QCheckBox *, 10> chkTab{};
    QString Tag;

    // Checks every enabled box, as the dialog does whenever it is shown.
    void checkEnabled();
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent *event) override;
};
