#include "search/SearchFormHelp.h"

void ShowStepTwoHelp()
{
}

void ShowSearchHelp(int topic)
{
    (void)topic;
}

void ShowAccountingDialog()
{
}
