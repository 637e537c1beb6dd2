#pragma once

#include <QString>

#include <array>

// The court systems a search is made in, one per row of the search form's court list
// (lstJurisdictions), in the list's order: the state key and court code each one stands for, the
// search form's state option (optState) its row selects and the court set-up (the index
// optCourtSelection_Click is called with) that follows. The search form, the program's start, the
// main window's court menus and the options dialog all read this one table.
namespace CourtSystems {

struct CourtSystem
{
    const char *stateKey;  // CurrentStateKey: "WA", "OR", "ID" or "FED"
    const char *courtCode; // CurrentCourtCode
    int stateOption;       // the index of optState: 0 Oregon, 1 Washington, 2 U.S. Courts, 3 Idaho
    int courtOption;       // the court set-up the row runs; -1: none
};

inline constexpr std::array<CourtSystem, 5> Rows{{
    {"WA", "WASUP", 1, 0},    // Washington State Superior Court
    {"WA", "WADISCIS", 1, 1}, // Washington State District/Municipal Courts
    {"OR", "OR", 0, 0},       // Oregon State Circuit/District Courts
    {"ID", "IDSUP", 3, 4},    // Idaho State District Courts
    {"FED", "FED", 2, -1},    // U.S. Courts - Federal Bankruptcy Courts
}};

// The row of a state's court system, Washington's being its Superior Court; -1 for a key that is
// not one of the four (compared exactly: "wa" names none).
int rowOfState(const QString &stateKey);
// The row of a court code ("WASUP", "WADISCIS", "OR", "IDSUP", "FED"); -1 for any other.
int rowOfCourt(const QString &courtCode);

} // namespace CourtSystems
