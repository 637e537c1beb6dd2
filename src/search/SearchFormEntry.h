#pragma once

#include "search/EntryValidation.h"

class frmSearchWA;

// The search form's entry as its controls and the search-form variables hold it now, for the
// validations and the request builders.
SearchEntry GatherSearchEntry(const frmSearchWA &form);
