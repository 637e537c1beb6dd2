#pragma once

#include <functional>

class QWidget;

// What must hold before a search or detail request goes out, asked of the user where it does not
// yet: the state's court disclaimer accepted, the user logged in.

// The court disclaimers: true when the user has accepted the state's disclaimer now or earlier
// in this run (WaDisclaimerAccepted, OrDisclaimerAccepted, IdDisclaimerAccepted).
bool DisplayWaCourtDisclaimer(QWidget *parent = nullptr);
bool DisplayOrCourtDisclaimer(QWidget *parent = nullptr);
bool DisplayIdCourtDisclaimer(QWidget *parent = nullptr);

// Not logged in: asks "Do you want to Login Now?" and opens the login dialog on Yes. Returns
// whether a user is logged in once that is done.
bool OfferLoginForSearch(QWidget *parent = nullptr, const std::function<void()> &beforeLogin = {});
