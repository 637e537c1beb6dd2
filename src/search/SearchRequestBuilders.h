#pragma once

// The search form's request builders: each gathers the form's entry into the inputs of the
// request-line builders (RequestLines.h) and writes the lines or case fields into the window
// the search form has just created for the search. Each returns true when the window holds
// something to send; the caller goes on with the window only then.

class DistrictCaseWindow;
class DistrictResultsWindow;
class frmCaseDetails;
class frmNameSearchResults;
class frmSearchWA;

// Superior (live and weekly index), Oregon and Idaho name searches: the lines go into the
// window's lboxQueue and chkIndexSearch is set. A search that yields no line returns false.
bool BuildNameSearchRequests(frmSearchWA &form, frmNameSearchResults &window);

// District and municipal name searches: lines, name, county, court list and case class.
bool BuildDiscisNameSearchRequests(frmSearchWA &form, DistrictResultsWindow &window);

// District and municipal case-number searches: the case number, class, court code and headings.
bool BuildDiscisCaseNumberSearch(frmSearchWA &form, DistrictCaseWindow &window);

// The bankruptcy line for court 0 to 3: a search line into a results window's lboxQueue, or
// the summary line of a case-number search into a case window's lboxTabReqQueue (emptied
// first). False when nothing was built (not a bankruptcy search, the other search kind, a text
// that cannot be sent).
bool LoadBkSearchParams(frmSearchWA &form, frmNameSearchResults &window, int court);
bool LoadBkSearchParams(frmSearchWA &form, frmCaseDetails &window, int court);

// Washington Superior and Oregon case-number searches: the case number and county the case
// window builds its requests from; for Washington also the court heading. Reads the window's
// lblState, which the caller sets first.
bool DoCaseNumberSearch(frmSearchWA &form, frmCaseDetails &window);
