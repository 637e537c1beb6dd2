#pragma once

class QWidget;

// The windows the search form opens from its help labels and its Client ID button.

// The help of step 2 (search types): frmHelp with no file named, so that it shows
// Helpstep2.Rtf; modeless.
void ShowStepTwoHelp();

// The search help for a help label's topic: HelpTopicIndex = topic, then frmSearchHelp, modeless.
void ShowSearchHelp(int topic);

// The client accounting code dialog frmAccounting, modal; returns when it has closed. OK
// enables or disables the form's Client ID button.
void ShowAccountingDialog(QWidget *clientIdButton, QWidget *parent);
