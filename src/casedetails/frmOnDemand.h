#pragma once

class QWidget;

// The retry prompt every case window shows when the user opens a tab whose last retrieval ended
// incomplete: "Try Retrieval Again?" with YES and NO. One prompt at a time for the whole program.
namespace frmOnDemand {

// While true, opening an incomplete tab asks the prompt. Case windows set it when they load;
// both answers set it.
extern bool OnDemandPromptOn;
// The last answer: true for YES (retry the tab on demand), false for NO (review what came).
extern bool OnDemandRetry;
// True exactly while the prompt is open.
extern bool PromptShowing;

// Shows the prompt modally and stores the answer in OnDemandRetry (a closed prompt counts as
// NO); returns it.
bool ask(QWidget *parent);

} // namespace frmOnDemand
