#pragma once

#include <QDialog>

class QCloseEvent;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The message window: shows the system message the server sent at login, or the user's
// private messages (the Check Messages command). Server text is shown as plain text only.
// It stays above other windows while open.
class frmMsg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMsg)

public:
    // A new message window, loaded (its text is SystemMessage) and shown modeless.
    static frmMsg *ShowNew(QWidget *parent = nullptr);
    // The one shared message window shown after a login: loaded when it is not, then shown
    // modeless and brought to the front.
    static frmMsg *ShowShared(QWidget *parent = nullptr);
    // The shared window while it is loaded, or nullptr.
    static frmMsg *sharedInstance();

    ~frmMsg() override;

    QGroupBox *Frame1{nullptr};
    QPlainTextEdit *Text1{nullptr};
    QPushButton *Command1{nullptr}; // "&Close"

    // Puts the window above others (true) or back among them; 1 when made top-most, else 0.
    int SetTopMostWindow(bool topMost);
    void Form_Load();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmMsg(QWidget *parent);
};

// The main window's Check Messages command (menu "&Messages", "View Messages from Vellamor"):
// opens a new message window with the private messages fetched before the login, or says
// "No Messages Found." when there are none.
void CheckMessages(QWidget *parent = nullptr);
