#pragma once

#include <QDateTime>
#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class ReportDocument;

// The online-activity report shown after a logout: the time the user was online in the session
// that has just ended, and a Print button that prints a one-page report with the user's name,
// that time and the moment of printing.
class frmElapsedTime final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmElapsedTime)

public:
    explicit frmElapsedTime(QWidget *parent = nullptr);
    ~frmElapsedTime() override;

    // Opens the window after a logout: modeless (the Disconnect command and the inactivity
    // logout) or modal (the exit, which ends the program after it closes).
    static void ShowSessionReport(bool modal, QWidget *parent = nullptr);

    // The time online as shown: hours (two digits or more), minutes and seconds, "HH:MM:SS".
    static QString SessionTimeFor(double seconds);

    // Lays the report's 17 lines out in a document.
    static void BuildActivityReport(ReportDocument &preview, const QString &userName, const QString &sessionTime,
                                    const QDateTime &printedAt);

    QGroupBox *Frame1{nullptr};
    QLabel *lblElapsedTime{nullptr};
    QPushButton *cmdPrint{nullptr};
    QPushButton *Command1{nullptr};
    QLabel *Picture1{nullptr};

    // The window's print-preview document (exists from load to unload).
    ReportDocument *preview() const { return m_preview.get(); }

    void done(int result) override;

private:
    void Form_Load();
    void cmdPrint_Click();
    void Command1_Click();
    void Form_Unload();

    std::unique_ptr<ReportDocument> m_preview;
    bool m_unloaded{false};
};
