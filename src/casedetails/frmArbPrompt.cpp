/*
 * Asks whether to show the Arbitration Court's details for a case in arbitration. The answer goes
 * into the global ArbitrationChoice: YES sets it true and accepts the dialog, NO sets it false and
 * rejects it. ask shows the dialog modally through Prompts, so tests can answer it.
 */
#include "casedetails/frmArbPrompt.h"

#include "casedetails/PromptParts.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmArbPrompt::frmArbPrompt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmArbPrompt"));
    setWindowTitle(QStringLiteral("Vellamor - Select Arbitration or Non-Arbitrations Details  .."));
    auto *main = new QVBoxLayout(this);
    main->addWidget(PromptParts::label(
        QStringLiteral("This case is in arbitration.  Do you wish to see the details from Arbitration Court?"), {},
        this));
    // The helper adds both buttons to the layout and hands them back, so the two click handlers
    // below can be wired to them.
    const PromptParts::YesNo answers = PromptParts::addNoYesButtons(this, main);
    Command1 = answers.yes;
    Command2 = answers.no;
    connect(Command1, &QPushButton::clicked, this, &frmArbPrompt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmArbPrompt::Command2_Click);
    setMinimumWidth(380);
    DialogFrame::apply(this);
}

void frmArbPrompt::Command1_Click()
{
    // The choice is stored before accept(), so it is already set when the modal run returns.
    ArbitrationChoice = true;
    accept();
}

void frmArbPrompt::Command2_Click()
{
    ArbitrationChoice = false;
    reject();
}

void frmArbPrompt::ask(QWidget *parent)
{
    const Prompts::HeapDialog<frmArbPrompt> prompt(parent);
    // The exec result is dropped; callers read the answer from ArbitrationChoice instead.
    Prompts::exec(prompt.get());
}
