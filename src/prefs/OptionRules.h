#pragma once

#include <QString>

#include <optional>

// How the options dialog reads the values of options.ini that need more than a comparison:
// the minutes, counts, court-system code, port and server selection. Free of widgets, so that
// every rule is tested on its own.
namespace OptionRules {

// The placeholder of the name or phrase printed on the first page of reports.
inline const QString PrintNamePlaceholder{QStringLiteral("--Enter a Name or Phrase to include on the 1st page--")};

// The port the dialog falls back to.
constexpr int DefaultPort = 80;

// A tab or switch option: "0" is off, any other value (the empty one too) is on.
inline bool isOn(const QString &value)
{
    return value != QLatin1String("0");
}

// [General] InactivityTimeOut: a whole number of minutes from 3 to 30 stays as it was stored;
// anything else becomes "3". row is the position of the minutes in the list "2" to "30".
struct InactivityMinutes
{
    QString minutes;
    int row{1};
};
InactivityMinutes readInactivityMinutes(const QString &stored);

// [Searching] SearchTimeout: minutes as a whole number (a text that cannot be read keeps
// previous); below 1 or above 5 becomes 2.
int readSearchTimeout(const QString &stored, int previous);

// [Searching] SearchingMsgs: a whole number (a text that cannot be read keeps previous); 0
// becomes 12.
int readSearchingMsgs(const QString &stored, int previous);

// A whole number in the 16-bit range, as the time-out and message boxes are read on OK.
std::optional<int> readSmallWhole(const QString &text);

// [Searching] DefaultView, trimmed: "OR", "WA", "ID" or "FED" in capitals, in small letters or
// with only the first letter a capital gives that code in capitals; anything else is "WA".
QString readDefaultView(const QString &stored);

// [Communications] VMServerPort: "0" gives the default port; a whole number from 1 to 65535 is
// the port; a number outside that range gives the default port; a text that is no number keeps
// previous (the default port when previous is no port either).
int readPort(const QString &stored, int previous);

// The port box as OK accepts it: blanks around digits that make a number from 1 to 65535.
std::optional<int> portFromBox(const QString &text);

// [Communications] DefaultIP against a server list of count entries: the row to select (-1:
// none), or nothing when the position lies outside the list and the selection stays as it is.
// "0" selects the first entry; otherwise the number at the start of the value is the 1-based
// position, and a value that begins with no number selects none.
std::optional<int> serverRowForDefaultIp(const QString &stored, int count);

} // namespace OptionRules
