/*
 * Asks whether an incomplete search should be retried. YES stores true in OnDemandRetry and NO
 * stores false; both answers set OnDemandPromptOn and then close the dialog. A program-wide
 * IsShowing flag is raised by the constructor and lowered only by the destructor. The ask method
 * builds the dialog through Prompts and runs it modally. The check box is created but never read.
 */
#include "casedetails/frmOnDemand.h"

#include "casedetails/PromptParts.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"
#include "windowing/StatusSignals.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// One flag is shared by every instance, so it tracks object lifetime rather than window
// visibility.
bool frmOnDemand::IsShowing = false;

namespace {

using PromptParts::label;

} // namespace

frmOnDemand::frmOnDemand(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOnDemand"));
    setWindowTitle(QStringLiteral("Vellamor - On Demand Search"));
    auto *main = new QVBoxLayout(this);
    main->addWidget(label(QStringLiteral("This search is incomplete. Some results may not have been retrieved."),
                          StatusSignals::blue(), this));
    main->addWidget(label(QStringLiteral("Click 'NO' to review/print any incomplete results."), {}, this));
    main->addWidget(label(QStringLiteral("Click 'YES' to allow a retry of this search."), {}, this));
    main->addWidget(label(QStringLiteral("NOTE:   If selecting 'YES' you must wait for the current search to complete "
                                         "and then select the \"SEARCH NOW\" button under this tab to retry the "
                                         "search."),
                          StatusSignals::red(), this));
    Check1 = new QCheckBox(QStringLiteral("Don't show me this again during this session"), this);
    main->addWidget(Check1);
    main->addWidget(label(QStringLiteral("Try Retrieval Again?"), {}, this));
    const PromptParts::YesNo answers = PromptParts::addNoYesButtons(this, main);
    Command1 = answers.yes;
    Command2 = answers.no;
    connect(Command1, &QPushButton::clicked, this, &frmOnDemand::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOnDemand::Command2_Click);
    setMinimumWidth(480);
    DialogFrame::apply(this);
    // The flag is set at the end of construction, and it stays true after the dialog closes until
    // the object is destroyed.
    IsShowing = true;
}

frmOnDemand::~frmOnDemand()
{
    IsShowing = false;
}

void frmOnDemand::Command1_Click()
{
    // accept ends the modal run with the Accepted result.
    OnDemandRetry = true;
    OnDemandPromptOn = true;
    accept();
}

void frmOnDemand::Command2_Click()
{
    OnDemandRetry = false;
    // Both answers leave the prompt switched on, so a NO does not silence later prompts.
    OnDemandPromptOn = true;
    reject();
}

void frmOnDemand::ask(QWidget *parent)
{
    // Constructing the dialog here raises IsShowing for as long as the prompt object lives.
    const Prompts::HeapDialog<frmOnDemand> prompt(parent);
    Prompts::exec(prompt.get());
}
