#pragma once

#include <QDialog>

class QPushButton;

// The user's answer to the arbitration question: true for the Arbitration Court's details.
// The case window copies it and clears it again after every use.
inline bool ArbitrationChoice{false};

// "This case is in arbitration. Do you wish to see the details from Arbitration Court?"
class frmArbPrompt final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmArbPrompt)

public:
    explicit frmArbPrompt(QWidget *parent = nullptr);

    QPushButton *Command1{nullptr}; // "YES"
    QPushButton *Command2{nullptr}; // "NO"

    void Command1_Click();
    void Command2_Click();

    // Asks the question modally (through Prompts, so that tests answer it).
    static void ask(QWidget *parent);
};
