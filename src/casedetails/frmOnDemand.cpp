#include "casedetails/frmOnDemand.h"

#include "platform/Prompts.h"

#include <QStringList>

namespace frmOnDemand {

bool OnDemandPromptOn{true};
bool OnDemandRetry{true};
bool PromptShowing{false};

bool ask(QWidget *parent)
{
    PromptShowing = true;
    const int answer = Prompts::choice(
        QStringLiteral("Vellamor - On Demand Search"),
        QStringLiteral("This search is incomplete. Some results may not have been retrieved.\r\n\r\n"
                       "Try Retrieval Again?\r\n\r\n"
                       "Click 'YES' to allow a retry of this search.\r\n"
                       "Click 'NO' to review/print any incomplete results.\r\n\r\n"
                       "Note: wait for the current search to complete, then use the Search button of the tab to "
                       "retry."),
        {QStringLiteral("YES"), QStringLiteral("NO")}, parent);
    PromptShowing = false;
    OnDemandRetry = answer == 0;
    OnDemandPromptOn = true;
    return OnDemandRetry;
}

} // namespace frmOnDemand
