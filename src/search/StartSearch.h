#pragma once

class frmSearchWA;

// Start Search: the search form's entry becomes work for the connection. Runs when the user
// presses cmdBeginSearch.
void StartSearch(frmSearchWA &form);
