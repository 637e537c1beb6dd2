/*
 * Thin wrappers that open the help windows and the accounting dialog. ShowSearchHelp stores the
 * topic in the global HelpTopicIndex before using it.
 */
#include "search/SearchFormHelp.h"

#include "core/Globals.h"
#include "search/frmAccounting.h"
#include "search/frmHelp.h"
#include "search/frmSearchHelp.h"

void ShowStepTwoHelp()
{
    frmHelp::showFile(QString());
}

void ShowSearchHelp(int topic)
{
    HelpTopicIndex = topic;
    frmSearchHelp::showTopic(HelpTopicIndex, CurrentSearchType);
}

void ShowAccountingDialog(QWidget *clientIdButton, QWidget *parent)
{
    frmAccounting::ask(clientIdButton, parent);
}
