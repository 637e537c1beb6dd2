#pragma once

#include <QString>
#include <QStringList>

// The program's shared state: the options loaded at start and the flags by which the windows
// coordinate their use of the one connection. Everything runs on the GUI thread.

// --- Options loaded at start (LoadOptions and the main window's load) ----------------------
inline bool MruEnabled{false};
inline bool AcctgEnabled{false};
inline int MaxIndexResultsSetting{500};
inline int MaxIndexResults{500};
inline QString DefaultViewCode{QStringLiteral("WA")};
inline QString DefaultWaCountyName{QStringLiteral("King")};
inline QString DefaultOrCountyName{QStringLiteral("Adams")};
inline QString DefaultIdCountyName{QStringLiteral("Ada")};
inline QString ReportFolderPath;
inline int ServerPort{0};
inline QString DefaultToWaIndexFlag{QStringLiteral("0")};
inline QString PrintHdrFlag{QStringLiteral("0")};
inline QString PrintHdrText;
inline bool ShowAlerts{false};
inline bool BatchSearchDefault{false};
inline QString AppTitle{QStringLiteral("Vellamor")};
inline int SearchTimeoutMins{1};
inline int MaxSearchingMsgs{12};

// --- Session ---------------------------------------------------------------------------------
inline bool LoggedIn{false};
inline QString LoggedInUserName;   // the user name of the current session
inline double SessionLoginTime{0}; // Timer() at the last successful login
inline bool SearchInProgress{false};
inline bool StopAllSearches{false};
inline bool LoginInProgress{false};
inline bool ReadingSystemMessage{false};
inline bool ReadingSystemParams{false};
inline bool QuickReplyWait{false};
inline QString ClientAcctCode;
inline bool AcctCodeRequired{false};
inline QString SystemMessage;
inline QString CurrentUserName;   // the user name of the last login, trimmed
inline QString CurrentPassword;   // the password of the last login, trimmed; never logged or stored
inline bool ServerConnected{false};
inline QString PrivateMessages;   // private messages fetched before the login
inline QString PendingIniSetting; // the settings line held until the server commits it
inline bool ConnectChosen{false};       // the connect prompt's answer: true for "Connect"
inline bool AutoLogoutConfirmed{false}; // the inactivity countdown's outcome: true means log out
inline QString SessionTimeText; // the time online of the session that has just ended, "HH:MM:SS"

// --- Search form state -----------------------------------------------------------------------
inline QString CurrentStateKey{QStringLiteral("WA")};
inline QString CurrentCourtCode{QStringLiteral("WASUP")};
inline QString CurrentSearchType{QStringLiteral("Individual Name")};
inline int SearchScope{1};
inline int LastCourtOption{0};
inline bool WaDisclaimerAccepted{false};
inline bool OrDisclaimerAccepted{false};
inline bool IdDisclaimerAccepted{false};
inline bool DefendantAddressSearch{false};
inline bool BankruptcySearchMode{false};
// Recent entries as last read from their files, newest first (at most 31 each).
inline QStringList MruINameList;
inline QStringList MruBNameList;
inline QStringList MruCaseList;
inline QStringList AcctgMruList;
// The help label clicked last on the search form (the help windows show its topic).
inline int HelpTopicIndex{0};
