#pragma once

#include "testserver/ServerScript.h"

#include <QList>
#include <QString>
#include <QStringList>

// The server's side of a login: accounts, their private messages, the settings pushed after
// a login, the system message and the answer to the accounting-code question, as rows of the
// server's script.
namespace LoginScripts {

struct Account
{
    QString userName;
    QString password;
    // Private messages: the lines of the GET_PRIV_MSG reply; none gives "No messages found.".
    QStringList privateMessages;
};

struct LoginWorld
{
    QList<Account> accounts;
    // Settings lines "section=key=value", each followed by its "EOS~" line in the GETINIVAL reply.
    QStringList settings;
    // The lines of the GETMSG reply; none gives a reply of only its end line.
    QStringList systemMessage;
    // The line answering GETCLIENTACCTGOPT~ ("TRUE~" or "FALSE~", in any case); empty sends
    // only the end line.
    QString accountingAnswer{QStringLiteral("FALSE~")};
};

// LOGON: "EOF~" for a known account (user name and password compared without case), else
// "Invalid User Name and/or PW" and "EOF~". GET_PRIV_MSG: the account's messages (or
// "No messages found.") and "EOF~"; an unknown account gets "ERROR - Invalid Login" and "EOF~".
// GETINIVAL, GETMSG and GETCLIENTACCTGOPT~ as the world says, each ended by "EOF~".
QList<ScriptRule> rules(const LoginWorld &world);

// The rows for one request kind alone.
ScriptRule logonRule(const QList<Account> &accounts);
ScriptRule privateMessageRule(const QList<Account> &accounts);
ScriptRule settingsRule(const QStringList &settings);
ScriptRule systemMessageRule(const QStringList &lines);
ScriptRule accountingRule(const QString &answer);

// A row answering requests that begin with prefix with these lines, as they are.
ScriptRule replyRule(const QString &prefix, const QStringList &lines);

} // namespace LoginScripts
