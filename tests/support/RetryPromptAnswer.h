#pragma once

#include "casedetails/frmOnDemand.h"
#include "platform/Prompts.h"

// Scripts the next retry question of a case window: YES (retrieve the tab again) or NO (review
// what came), pressed on the question's own buttons so that their handlers run.
inline void answerRetryPrompt(bool yes)
{
    Prompts::answerDialog([yes](QDialog *d) {
        auto *prompt = static_cast<frmOnDemand *>(d);
        yes ? prompt->Command1_Click() : prompt->Command2_Click();
        return yes ? 1 : 0;
    });
}
