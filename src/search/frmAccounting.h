#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Client Accounting Code": the user picks a recent client accounting code or types a new one.
// OK leaves the choice in ClientAcctCode, AcctgEnabled, the option [Accounting] EnableAcctg and
// MruAcctg.txt. While the server requires a code (AcctCodeRequired) the prompt can be left only
// with one: "Don't Show This Again" is off, and Cancel and the close box are refused with the
// required-code warning.
class frmAccounting final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAccounting)

public:
    explicit frmAccounting(QWidget *parent = nullptr);

    // Runs the prompt modally (through Prompts); the search form's "Enter/Change Client ID"
    // button is enabled or disabled by OK. Returns the dialog's result.
    static int ask(QWidget *clientIdButton, QWidget *parent = nullptr);

    // The search form's Client ID button, which OK enables or disables.
    void setClientIdButton(QWidget *button) { m_clientIdButton = button; }

    void cmdOK_Click();
    void cmdCancel_Click();
    // Whether the window may close now; shows the required-code warning when it may not.
    bool Form_QueryUnload();
    // Whether OK or Cancel has closed the window.
    bool finishedByButton() const { return m_finished; }

    QLabel *Label1{nullptr};
    QComboBox *cboxClientID{nullptr};
    QCheckBox *chkDontShowAgain{nullptr};
    QPushButton *cmdCancel{nullptr};
    QPushButton *cmdOK{nullptr};

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FillClientIdCombo();
    void finish(int result);

    QPointer<QWidget> m_clientIdButton;
    bool m_finished{false};
};
