#include "casedetails/frmArbPrompt.h"

#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmArbPrompt::frmArbPrompt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmArbPrompt"));
    setWindowTitle(QStringLiteral("Vellamor - Select Arbitration or Non-Arbitrations Details  .."));
    auto *main = new QVBoxLayout(this);
    auto *text = new QLabel(
        QStringLiteral("This case is in arbitration.  Do you wish to see the details from Arbitration Court?"), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    main->addWidget(text);
    auto *buttons = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("NO"), this);
    Command1 = new QPushButton(QStringLiteral("YES"), this);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    main->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &frmArbPrompt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmArbPrompt::Command2_Click);
    setMinimumWidth(380);
}

void frmArbPrompt::Command1_Click()
{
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
    frmArbPrompt prompt(parent);
    Prompts::exec(&prompt);
}
