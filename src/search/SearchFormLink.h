#pragma once

// Installs the lookup through which the windows below the search form reach the loaded form
// (WindowHost::searchForm()). The form installs it when it is built; installing again changes
// nothing.
void InstallSearchFormLink();
