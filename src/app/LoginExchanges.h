#pragma once

#include <QString>

#include <functional>

// The exchanges with the Vellamor server around a login, free of any window: connecting to
// the configured addresses, LOGON, the private messages fetched before it, and the settings
// push, system message and accounting option fetched after it. Also the remembered
// credentials. The login dialog calls these and shows their progress in its status line.

// Receives the progress texts of an exchange (the login dialog's status line).
using LoginStatusSink = std::function<void(const QString &)>;

// --- Login results ---------------------------------------------------------------------------
constexpr int LoginSucceeded = 901; // logged in
constexpr int LoginFault = 902;     // an unexpected fault inside Login
constexpr int LoginRefused = 904;   // user name or password refused
constexpr int LoginTimedOut = 922;  // no reply in time, or the connection lost while waiting
constexpr int LoginNotSent = 954;   // the request could not be sent

// The reply of the private-message exchange that means there are none.
inline const QString NoMessagesFound = QStringLiteral("No messages found.");

// --- The credential text of options.ini ------------------------------------------------------

// "O" and the Windows-1252 code of each character: abc becomes O97O98O99.
QString EncodeAsciiO(const QString &text);
// The reverse. Empty for "" and for "0" (a missing key); empty, with ok false, for a text
// whose pieces are not character codes.
QString DecodeAsciiO(const QString &text, bool *ok = nullptr);

// "AppVer-" + major + "." + minor + revision: AppVer-9.00 for version 9.0.0.
QString VersionTag(int major, int minor, int revision);
// This program's version tag.
QString VersionTag();

// Whether a user name or a password can travel in the LOGON and GET_PRIV_MSG lines: the text
// rule of IsSendableText, as for every other text the user types (no "|" or "¦", no control
// character, no character Windows-1252 cannot carry, which would go out as "?"). "~", "^" and
// "@" stand in these lines as plain text.
bool IsSendableUserName(const QString &text);
bool IsSendablePassword(const QString &text);

// --- Connecting ------------------------------------------------------------------------------

// Connects to the first of the five configured addresses that answers. Each address is tried
// on the current port, then once more on the other one (80 becomes 85, any other port 80);
// the swapped port stays for the next address and is saved only when a second attempt
// connects. cancelled is asked before each address. Returns whether the socket is connected;
// a connection made after cancelled turned true is closed again.
bool ConnectToServerAddresses(const std::function<bool()> &cancelled, const LoginStatusSink &status = {});

// --- Exchanges -------------------------------------------------------------------------------

// LOGON with the trimmed user name and password; returns one of the login results above.
// Sets CurrentUserName, CurrentPassword and LoggedIn; on success also LoggedInUserName and
// SessionLoginTime. Clears LoginInProgress on every way out. A user name or password that
// cannot travel in a request field is not sent (LoginNotSent).
int Login(const QString &userName, const QString &password, const QString &versionTag,
          const LoginStatusSink &status = {});

// GET_PRIV_MSG with the boxes' texts as they stand. Returns the messages, an empty text when
// the server has none, or NoMessagesFound when its reply is an error or does not come.
// Sets PrivateMessages. Credentials that cannot travel in a request field are not sent.
QString GetPrivateMessage(const QString &userName, const QString &password, const QString &versionTag,
                          const LoginStatusSink &status = {});

// GETINIVAL: writes each settings line the server commits with "EOS~" into options.ini.
// Returns true when the reply's end line arrived.
bool GetIniVal(const LoginStatusSink &status = {});

// GETMSG: returns the system message (also in SystemMessage), empty when none or on failure.
QString GetSystemMessage(const LoginStatusSink &status = {});

// GETCLIENTACCTGOPT~: sets AcctCodeRequired from the answer; no answer keeps its value.
void GetClientAcctgOption();

// Whether a settings line pushed by the server may be written into options.ini: no control
// character anywhere, no bracket in the section, a key that reads back as a key. why says
// what is wrong when it may not.
bool IsAcceptableIniSetting(const QString &section, const QString &key, const QString &value, QString *why = nullptr);

// --- Remembered credentials ([Security] of options.ini, the password in the keyring) ---------

struct RememberedCredentials
{
    bool rememberPassword{false}; // RememberPwd is not "0"
    QString userName;
    QString password; // empty unless remembered
};

// Reads the remembered credentials. A password still held in options.ini (older versions
// kept it there) is moved into the keyring, or dropped where there is none, and UserPwd is
// written empty.
RememberedCredentials LoadRememberedCredentials();

// After a successful login: RememberPwd, UserName (always) and an empty UserPwd into
// options.ini; the password into the keyring when remembered, out of it when not. Both
// texts are trimmed here. Returns false when the password was to be remembered but the
// keyring could not keep it (RememberPwd is then written "0").
bool SaveCredentials(bool rememberPassword, const QString &userName, const QString &password);

// Whether a password can be remembered at all (a keyring answers).
bool PasswordCanBeRemembered();
