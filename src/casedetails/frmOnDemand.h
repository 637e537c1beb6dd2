#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Whether the retry question may be shown, and the user's last answer to it (true = YES). Every
// case window's load sets both to true.
inline bool OnDemandPromptOn{true};
inline bool OnDemandRetry{true};

// The retry question for a tab whose last fetch came back incomplete: YES leaves the tab for
// retrieval on demand, NO shows what arrived. Only sets the two variables above.
class frmOnDemand final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmOnDemand)

public:
    explicit frmOnDemand(QWidget *parent = nullptr);
    ~frmOnDemand() override;

    // True while a retry question is open (one for the whole program).
    static bool IsShowing;

    QPushButton *Command1{nullptr}; // "YES"
    QPushButton *Command2{nullptr}; // "NO"
    // "Don't show me this again during this session": offered, but the question does not read it,
    // so an incomplete tab still asks every time.
    QCheckBox *Check1{nullptr};

    void Command1_Click();
    void Command2_Click();

    // Asks the question modally (through Prompts, so that tests answer it).
    static void ask(QWidget *parent);
};
