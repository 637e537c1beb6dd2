#pragma once

#include "search/EntryValidation.h"

class frmSearchWA;

// The search form's entry as its controls and the search-form variables hold it now, for the
// validations, the request builders and the opener of the search's windows: the one place that
// reads the form's controls for a search.
SearchEntry GatherSearchEntry(const frmSearchWA &form);
