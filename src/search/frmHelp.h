#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// "Vellamor - Help": shows a help file as plain text. The file is sHelpFileName, or the program
// folder's Helpstep2.Rtf when that is empty; it is read when the window loads (is first shown).
class frmHelp final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmHelp)

public:
    explicit frmHelp(QWidget *parent = nullptr);

    QString sHelpFileName;
    QPlainTextEdit *RTF{nullptr};

    // Reads the help file into the box (done by the first show; callable directly).
    void loadHelpFile();

    // Shows the help window modeless: the open one unchanged when there is one (it keeps the
    // file it was loaded with), else a new one for the file (empty: the program's help).
    static frmHelp *showFile(const QString &fileName, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_loaded{false};
};
