/*
 * Runs the client's side of the login-time exchanges with the server and keeps the remembered
 * credentials. Each exchange clears the receive buffer, sends one request built from fields with
 * SendReq, then reads reply lines with ReadResponse until an "EOF" end line, a read failure or an
 * error line. Results go into shared globals such as LoggedIn, PrivateMessages, SystemMessage,
 * AcctCodeRequired and options.ini, and progress texts go to the optional status sink. Remembered
 * credentials are split between options.ini, where the user name is kept in the "O" code form, and
 * the keyring, which holds the password; older password entries in options.ini are moved out when
 * the credentials are loaded.
 */
#include "app/LoginExchanges.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/LoggableText.h"
#include "core/Options.h"
#include "core/SendableText.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/SecretStore.h"
#include "platform/Waits.h"

namespace {

// This program's version as the server sees it in the version tag.
constexpr int kVersionMajor = 9;
// With VersionTag these three values give "AppVer-9.00", because minor and revision are written
// side by side with no separator.
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;

// The keyring entry that holds the remembered password.
const QString kPasswordSecret = QStringLiteral("security/UserPwd");

// The sink is optional: an empty std::function is skipped here, so callers can pass {} and the
// exchanges still run.
void say(const LoginStatusSink &status, const QString &text)
{
    if (status)
        status(text);
}

QString field(const QString &text)
{
    // Each request piece is ended by the separator, so a request such as LOGON ends with a
    // separator after its last field as well.
    return text + Codepage::FieldSeparator;
}

bool isEndLine(const QString &line)
{
    // The other exchanges treat only "EOF~" as the end line. Login alone accepts any line
    // beginning with "EOF".
    return line.startsWith(QLatin1String("EOF~"));
}

// Reads the rest of a reply up to its end line, so that none of it is left behind for the
// next exchange. Stops early when no line comes in time.
void readToEndLine()
{
    QString line;
    // ReadResponse returns 0 when it has read a line. Any other result ends the loop, so a reply
    // whose end line never comes stops at the first failed read.
    while (ReadResponse(line) == 0) {
        if (isEndLine(line))
            return;
    }
}

// A text fit for one log line: control characters are shown by their code.
QString printable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each control character becomes its code as two upper-case hex digits in angle brackets, so a
    // line feed (0x0A) is shown as "<0A>". toUpper runs on the whole piece, but only the hex
    // digits have letters to change.
    for (const QChar c : text) {
        if (IsControlCharacter(c))
            out += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

// Writes the held settings line into options.ini when the server commits it. A held line
// shorter than 5 characters is not a setting; a line that does not name a section, a key
// and a value, or that would not read back from the ini file as written, is refused.
void commitPendingIniSetting()
{
    // Five characters is the shortest text that can name all three parts, for example "a=b=c".
    if (PendingIniSetting.size() < 5)
        return;
    // Only the first three pieces are used. For "Comm=Port=85=x", section "Comm", key "Port" and
    // value "85" are taken and "x" is dropped, so a value that holds "=" keeps only its part
    // before that "=".
    const QStringList pieces = PendingIniSetting.split(QLatin1Char('='));
    if (pieces.size() < 3) {
        LogAppInfo(QStringLiteral("Refused a settings line from VM Server: ") + printable(PendingIniSetting) +
                   QStringLiteral(" (it does not name a section, a key and a value)"));
        return;
    }
    const QString section = pieces.at(0).trimmed();
    const QString key = pieces.at(1).trimmed();
    const QString value = pieces.at(2).trimmed();
    QString why;
    if (!IsAcceptableIniSetting(section, key, value, &why)) {
        LogAppInfo(QStringLiteral("Refused a settings line from VM Server: ") + printable(PendingIniSetting) +
                   QStringLiteral(" (") + why + QLatin1Char(')'));
        return;
    }
    SaveOption(section, key, value);
}

// Sets a flag for the time an object lives and puts back the value it had.
class FlagScope final
{
public:
    // The old value is saved before the new one is written, and the destructor puts it back on
    // every way out of the scope, including an exception.
    FlagScope(bool &flag, bool value) : m_flag(flag), m_old(flag) { m_flag = value; }
    ~FlagScope() { m_flag = m_old; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
    bool m_old{false};
};

} // namespace

// Each byte of the Windows-1252 form is written in decimal after an "O", so "ab" becomes "O97O98".
// Bytes above 127 give three digits, as in "O233".
QString EncodeAsciiO(const QString &text)
{
    QString out;
    const QByteArray bytes = Codepage::fromUnicode(text);
    for (const char b : bytes)
        out += QLatin1Char('O') + QString::number(static_cast<unsigned char>(b));
    return out;
}

QString DecodeAsciiO(const QString &text, bool *ok)
{
    if (ok != nullptr)
        *ok = true;
    // Anything before the first "O" is ignored, and a text with no "O" at all, "0" included,
    // decodes to empty while ok stays true.
    const qsizetype first = text.indexOf(QLatin1Char('O'));
    if (first < 0)
        return {};
    const QStringList pieces = text.mid(first + 1).split(QLatin1Char('O'));
    QByteArray bytes;
    for (const QString &piece : pieces) {
        bool numeric = false;
        const int code = piece.toInt(&numeric, 10);
        // A piece that is empty, not a decimal number, 0 or above 255 fails the whole text. For
        // example, a trailing "O" leaves an empty last piece, which makes ok false and the result
        // empty.
        if (!numeric || code < 1 || code > 255) {
            if (ok != nullptr)
                *ok = false;
            return {};
        }
        bytes += static_cast<char>(code);
    }
    return Codepage::toUnicode(bytes);
}

QString VersionTag(int major, int minor, int revision)
{
    // Each argument is placed without padding, so (9, 1, 12) gives "AppVer-9.112".
    return QStringLiteral("AppVer-%1.%2%3").arg(major).arg(minor).arg(revision);
}

QString VersionTag()
{
    return VersionTag(kVersionMajor, kVersionMinor, kVersionRevision);
}

bool IsSendableUserName(const QString &text)
{
    return IsSendableText(text, SendableRule::Text);
}

bool IsSendablePassword(const QString &text)
{
    return IsSendableText(text, SendableRule::Text);
}

bool ConnectToServerAddresses(const std::function<bool()> &cancelled, const LoginStatusSink &status)
{
    // An empty cancelled function counts as never cancelled.
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    // An open connection is reused as it is, so the address list is not loaded and the port is not
    // changed.
    if (ConnectionIsOpen()) {
        say(status, QStringLiteral("Server Contacted .."));
        return true;
    }
    // A connection the server has closed is put away before connecting afresh.
    if (SocketState == 10)
        CloseConnection();
    LoadServerAddresses();
    for (const QString &address : ServerAddresses) {
        if (isCancelled())
            break;
        if (ConnectToRouter(address)) {
            Waits::plainSleep(100);
            say(status, QStringLiteral("Server Contacted .."));
            break;
        }
        // The swapped port is not put back after a failed second try, so the next address is tried
        // first on the swapped port. With port 80, address A is tried on 80 and then 85, and
        // address B on 85 and then 80.
        ServerPort = ServerPort == 80 ? 85 : 80;
        LogAppInfo(QStringLiteral("Note: Swapping Connection Port to: ") + QString::number(ServerPort));
        if (ConnectToRouter(address)) {
            Waits::plainSleep(100);
            say(status, QStringLiteral("Server Contacted .."));
            // Only a success on the swapped port is saved. A success on the first try leaves the
            // saved port as it was.
            SaveOption(QStringLiteral("Communications"), QStringLiteral("VMServerPort"), QString::number(ServerPort));
            break;
        }
        Waits::pumpEvents();
    }
    // This check runs after the loop whichever way the loop ended, so a cancel that turns true
    // just after a successful connect still closes that connection and returns false.
    if (isCancelled()) {
        // Cancel closed the connection already; one made after it is not wanted either.
        if (SocketState == 10)
            CloseConnection();
        return false;
    }
    return SocketState == 10;
}

int Login(const QString &userName, const QString &password, const QString &versionTag, const LoginStatusSink &status)
{
    try {
        LogAppInfo(QStringLiteral("******** Client Login: Started ********"));
        CurrentUserName = userName.trimmed();
        CurrentPassword = password.trimmed();
        // The checks run on the trimmed texts, which are also the ones sent and stored, so spaces
        // at either end never reach the server.
        if (!IsSendableUserName(CurrentUserName) || !IsSendablePassword(CurrentPassword)) {
            LogAppInfo(QStringLiteral(
                "Login request not built: the user name or password holds a character that cannot be sent."));
            LoggedIn = false;
            LoginInProgress = false;
            return LoginNotSent;
        }
        const QString request =
            field(QStringLiteral("LOGON")) + field(CurrentUserName) + field(CurrentPassword) + field(versionTag);
        say(status, QStringLiteral("Logging On .."));

        // Clearing the buffer first keeps lines left over from an earlier exchange from being read
        // as this reply.
        ClearReceiveBuffer();
        const int sent = SendReq(request);
        if (sent == -1) {
            LogAppInfo(QStringLiteral("Cannot Contact Server to Login."));
            LoggedIn = false;
            LoginInProgress = false;
            return LoginNotSent;
        }
        LogAppInfo(QStringLiteral("Sent login request to Vellamor. Result: ") + QString::number(sent));

        bool refused = false;
        while (true) {
            // This is set again on each pass while reply lines are read, and every return path
            // below sets it back to false.
            LoginInProgress = true;
            QString line;
            const int read = ReadResponse(line);
            LogAppInfo(QStringLiteral("read response reply: ") + QString::number(read));
            if (read != 0) {
                LogAppInfo(QStringLiteral("Server Timeout - No Response From Server!"));
                LoggedIn = false;
                LoginInProgress = false;
                return LoginTimedOut;
            }
            if (line.left(3) == QLatin1String("EOF"))
                break;
            // An error line does not end the loop. Reading goes on to the end line so that the
            // rest of the refusal is not left for the next exchange, and the refusal is reported
            // only after that.
            if (line.left(5) == QLatin1String("ERROR") || line == QLatin1String("Invalid User Name and/or PW")) {
                refused = true;
                LogAppInfo(QStringLiteral("Got an Error in Login! The Result Code was: ") +
                           QStringLiteral("Invalid User Name or Password."));
            }
            Waits::pumpEvents();
        }

        LoginInProgress = false;
        if (refused) {
            LogAppInfo(QStringLiteral("Login Failed Due to Invalid User Name and/or Password!"));
            LoggedIn = false;
            return LoginRefused;
        }
        LogAppInfo(QStringLiteral("Login Successful"));
        LoggedIn = true;
        // The online-activity report shows who was logged in and for how long.
        LoggedInUserName = CurrentUserName;
        // SessionLoginTime is set only on success, so a failed attempt keeps the values of an
        // earlier session.
        SessionLoginTime = Timer();
        return LoginSucceeded;
    } catch (...) {
        LogAppInfo(QStringLiteral("Error in Login! The Result Code was: ") + QStringLiteral("Login Failure."));
        LoggedIn = false;
        LoginInProgress = false;
        return LoginFault;
    }
}

QString GetPrivateMessage(const QString &userName, const QString &password, const QString &versionTag,
                          const LoginStatusSink &status)
{
    // PrivateMessages is cleared before the try, so every way out starts from an empty value and
    // no earlier reply is added to.
    PrivateMessages.clear();
    try {
        LogAppInfo(QStringLiteral("******** Retrieving Private Messages ********"));
        say(status, QStringLiteral("Please Wait. Retrieving Important Private Message(s) .."));
        if (!IsSendableUserName(userName) || !IsSendablePassword(password)) {
            LogAppInfo(QStringLiteral(
                "Private message request not built: the user name or password holds a character that cannot be sent."));
            return NoMessagesFound;
        }
        ClearReceiveBuffer();
        const int sent =
            SendReq(field(QStringLiteral("GET_PRIV_MSG")) + field(userName) + field(password) + field(versionTag));
        LogAppInfo(QStringLiteral("Sent Private Message request and result was: ") + QString::number(sent));
        while (true) {
            QString line;
            const int read = ReadResponse(line);
            // The error test comes before the read result is checked, and it looks for "ERROR" in
            // any case anywhere in the line. When the error line is not itself the end line, the
            // rest of the reply is read off and dropped.
            if (line.contains(QLatin1String("ERROR"), Qt::CaseInsensitive)) {
                PrivateMessages.clear();
                if (!isEndLine(line))
                    readToEndLine();
                return NoMessagesFound;
            }
            LogAppInfo(QStringLiteral("Read private message broadcast from VM Server. Reply was: ") +
                       QString::number(read));
            if (read != 0) {
                LogAppInfo(QStringLiteral("No Response From Server during system message retrieval! Skipping."));
                PrivateMessages.clear();
                return NoMessagesFound;
            }
            if (isEndLine(line))
                return PrivateMessages == NoMessagesFound ? QString() : PrivateMessages;
            if (!line.isEmpty())
                PrivateMessages += line.trimmed();
        }
    } catch (...) {
        LogAppInfo(QStringLiteral("Error *** in GetPrivateMessage()::While Retrieving Private Messages"));
        PrivateMessages.clear();
        return {};
    }
}

bool GetIniVal(const LoginStatusSink &status)
{
    try {
        // ReadingSystemParams is set back to false on the end line and in the catch, but not on a
        // failed read.
        ReadingSystemParams = true;
        // Only what this reply holds may be committed by its "EOS~" lines.
        PendingIniSetting.clear();
        LogAppInfo(QStringLiteral("******** Retrieving System Parameter Updates ********"));
        say(status, QStringLiteral("Please Wait.. Retrieving Important System Update(s) From Server .."));
        ClearReceiveBuffer();
        const int sent = SendReq(field(QStringLiteral("GETINIVAL")));
        LogAppInfo(QStringLiteral("Sent GetIniVal request and result was: ") + QString::number(sent));
        while (true) {
            QString line;
            const int read = ReadResponse(line);
            LogAppInfo(QStringLiteral("Read INI file change request from VM Server. Reply was: ") +
                       QString::number(read));
            if (read != 0) {
                LogAppInfo(QStringLiteral("Server Timeout - No Response From Server during GetINIval retrieval!!"));
                return false;
            }
            if (isEndLine(line)) {
                ReadingSystemParams = false;
                return true;
            }
            // A settings line is only held until an "EOS~" line commits it. A later non-empty line
            // replaces the held one, so with "A=b=c", "D=e=f", "EOS~" only the second line is
            // written.
            if (line.startsWith(QLatin1String("EOS~")))
                commitPendingIniSetting();
            else if (!line.isEmpty())
                PendingIniSetting = line.trimmed();
        }
    } catch (...) {
        ReadingSystemParams = false;
        LogAppInfo(QStringLiteral("Error While Retrieving System Params"));
        return false;
    }
}

QString GetSystemMessage(const LoginStatusSink &status)
{
    SystemMessage.clear();
    try {
        // ReadingSystemMessage is set back to false on every way out below, whether the end line
        // arrives, a read fails or an exception is caught.
        ReadingSystemMessage = true;
        LogAppInfo(QStringLiteral("******** Retrieving System Broadcast Message ********"));
        say(status, QStringLiteral("Please Wait.. Retrieving Important System Message(s) From Server .."));
        ClearReceiveBuffer();
        const int sent = SendReq(field(QStringLiteral("GETMSG")));
        LogAppInfo(QStringLiteral("Sent Message request and result was: ") + QString::number(sent));
        while (true) {
            QString line;
            const int read = ReadResponse(line);
            LogAppInfo(QStringLiteral("Read message broadcast from VM Server. Reply was: ") + QString::number(read));
            if (read != 0) {
                ReadingSystemMessage = false;
                LogAppInfo(
                    QStringLiteral("Server Timeout - No Response From Server during system message retrieval!!"));
                SystemMessage.clear();
                return {};
            }
            if (isEndLine(line)) {
                ReadingSystemMessage = false;
                return SystemMessage;
            }
            // Lines are joined with no separator after each is trimmed, so "Hello " and " world"
            // give "Helloworld".
            if (!line.isEmpty())
                SystemMessage += line.trimmed();
        }
    } catch (...) {
        LogAppInfo(QStringLiteral("Error While Retrieving the System Message"));
        ReadingSystemMessage = false;
        SystemMessage.clear();
        return {};
    }
}

void GetClientAcctgOption()
{
    try {
        ClearReceiveBuffer();
        SendReq(QStringLiteral("GETCLIENTACCTGOPT~"));
        while (true) {
            QString line;
            const int read = ReadResponse(line);
            LogAppInfo(QStringLiteral("Read Client Accounting Option from VM Server. Reply was: ") +
                       QString::number(read));
            if (read != 0) {
                LogAppInfo(
                    QStringLiteral("Server Timeout - No Response From Server during GETCLIENTACCTGOPT retrieval!!"));
                return;
            }
            // The answer is matched anywhere in the line and in any case. A non-empty line holding
            // "EOF~" with no "TRUE~" in it also ends the exchange, and it sets AcctCodeRequired to
            // false.
            const QString upper = line.toUpper();
            const bool answered = upper.contains(QLatin1String("TRUE~")) || upper.contains(QLatin1String("FALSE~"));
            if (answered || (!line.isEmpty() && upper.contains(QLatin1String("EOF~")))) {
                AcctCodeRequired = upper.contains(QLatin1String("TRUE~"));
                if (!upper.contains(QLatin1String("EOF~"))) {
                    // The answer is in; its end line follows at once, so a short wait is enough.
                    const FlagScope quick(QuickReplyWait, true);
                    readToEndLine();
                }
                return;
            }
            // A line that is neither an answer nor an end line is passed over, and waiting
            // continues.
            Waits::pumpEvents();
        }
    } catch (...) {
        LogAppInfo(QStringLiteral("Error While Retrieving the Client Accounting Option"));
    }
}

bool IsAcceptableIniSetting(const QString &section, const QString &key, const QString &value, QString *why)
{
    // Only the first failing rule is reported, and the rules are tried in the order written below.
    const auto refuse = [why](const QString &reason) {
        if (why != nullptr)
            *why = reason;
        return false;
    };
    if (section.isEmpty())
        return refuse(QStringLiteral("no section"));
    if (key.isEmpty())
        return refuse(QStringLiteral("no key"));
    if (HasControlCharacter(section) || HasControlCharacter(key) || HasControlCharacter(value))
        return refuse(QStringLiteral("a control character"));
    if (section.contains(QLatin1Char('[')) || section.contains(QLatin1Char(']')))
        return refuse(QStringLiteral("a bracket in the section"));
    if (key.contains(QLatin1Char('=')))
        return refuse(QStringLiteral("\"=\" in the key"));
    // A key starting with "[" or ";" is refused, so ";note=x" is never written.
    if (key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')))
        return refuse(QStringLiteral("a key that would not read back as a key"));
    return true;
}

RememberedCredentials LoadRememberedCredentials()
{
    RememberedCredentials credentials;
    // Any value other than exactly "0" turns remembering on.
    credentials.rememberPassword =
        GetOption(QStringLiteral("Security"), QStringLiteral("RememberPwd")) != QLatin1String("0");

    bool ok = true;
    credentials.userName = DecodeAsciiO(GetOption(QStringLiteral("Security"), QStringLiteral("UserName")), &ok);
    if (!ok)
        LogAppInfo(QStringLiteral("The remembered user name in options.ini could not be read; it is left empty."));

    // Older versions kept the password itself in options.ini.
    QString legacyPassword;
    const QString legacy = GetOption(QStringLiteral("Security"), QStringLiteral("UserPwd"));
    // "0" is treated like an empty entry, so it causes neither a keyring write nor a rewrite of
    // UserPwd.
    if (!legacy.isEmpty() && legacy != QLatin1String("0")) {
        legacyPassword = DecodeAsciiO(legacy, &ok);
        if (credentials.rememberPassword && !legacyPassword.isEmpty()) {
            if (SecretStore::write(kPasswordSecret, legacyPassword) == SecretStore::Status::Ok)
                LogAppInfo(QStringLiteral("Moved the remembered password from options.ini into the desktop keyring."));
            else
                LogAppInfo(QStringLiteral("Removed the remembered password from options.ini: no keyring can keep it."));
        } else {
            LogAppInfo(QStringLiteral("Removed a password from options.ini."));
        }
        // The old entry is emptied whether the move into the keyring worked or not, so the
        // password is left in neither place when the keyring write fails.
        SaveOption(QStringLiteral("security"), QStringLiteral("UserPwd"), QString());
    }

    if (credentials.rememberPassword) {
        QString secret;
        // The keyring is read after any move above, so a password just moved is read back from it.
        // When the read fails, the decoded options.ini password is used for this run only.
        if (SecretStore::read(kPasswordSecret, &secret) == SecretStore::Status::Ok)
            credentials.password = secret;
        else
            credentials.password = legacyPassword;
    }
    return credentials;
}

bool SaveCredentials(bool rememberPassword, const QString &userName, const QString &password)
{
    bool kept = true;
    if (rememberPassword) {
        // The password is trimmed here as Login trims it, so the stored text matches the one that
        // was sent.
        kept = SecretStore::write(kPasswordSecret, password.trimmed()) == SecretStore::Status::Ok;
        if (!kept)
            LogAppInfo(QStringLiteral(
                "The password could not be kept in the desktop keyring; only the user name is remembered."));
    } else if (SecretStore::available()) {
        // When remembering is off, the keyring entry is removed, but only when a keyring answers.
        SecretStore::remove(kPasswordSecret);
    }
    SaveOption(QStringLiteral("security"), QStringLiteral("RememberPwd"),
               rememberPassword && kept ? QStringLiteral("1") : QStringLiteral("0"));
    SaveOption(QStringLiteral("security"), QStringLiteral("UserName"), EncodeAsciiO(userName.trimmed()));
    // UserPwd is always written empty, so no password text stays in options.ini after a save.
    SaveOption(QStringLiteral("security"), QStringLiteral("UserPwd"), QString());
    return kept;
}

bool PasswordCanBeRemembered()
{
    return SecretStore::available();
}
