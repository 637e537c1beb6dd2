/*
 * Builds the rows of the test server's script that answer login-time requests. Each row pairs a
 * request prefix with either fixed reply lines or a handler that computes lines from the request.
 * The logon and private-message handlers capture the account list by value and find the sender
 * with findAccount. rules builds all five rows from one LoginWorld, and every reply ends with an
 * "EOF~" line.
 */
#include "testserver/LoginScripts.h"

#include "platform/Codepage.h"

namespace {

const QString Sep(Codepage::FieldSeparator);

const LoginScripts::Account *findAccount(const QList<LoginScripts::Account> &accounts, const QString &request)
{
    // Splitting on the separator puts the request word at index 0, so "LOGON<sep>name<sep>pw"
    // gives the name at 1 and the password at 2. Fewer than three fields cannot name an account.
    const QStringList fields = request.split(Sep);
    if (fields.size() < 3)
        return nullptr;
    // The first match wins. The returned pointer points into the list passed in; for the handlers
    // that list is the lambda's own captured copy.
    for (const LoginScripts::Account &account : accounts) {
        // As the login dialog tells the user: entries are not case sensitive.
        if (fields.at(1).compare(account.userName, Qt::CaseInsensitive) == 0 &&
            fields.at(2).compare(account.password, Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

} // namespace

namespace LoginScripts {

ScriptRule replyRule(const QString &prefix, const QStringList &lines)
{
    ScriptRule rule;
    rule.prefix = prefix;
    rule.reply.lines = lines;
    return rule;
}

ScriptRule logonRule(const QList<Account> &accounts)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("LOGON") + Sep;
    // The lambda captures the accounts by value, so the row keeps working after the caller's list
    // is gone.
    rule.reply.handler = [accounts](const QString &request) -> QStringList {
        if (findAccount(accounts, request) != nullptr)
            return {QStringLiteral("EOF~")};
        return {QStringLiteral("Invalid User Name and/or PW"), QStringLiteral("EOF~")};
    };
    return rule;
}

ScriptRule privateMessageRule(const QList<Account> &accounts)
{
    ScriptRule rule;
    rule.prefix = QStringLiteral("GET_PRIV_MSG") + Sep;
    rule.reply.handler = [accounts](const QString &request) -> QStringList {
        const Account *account = findAccount(accounts, request);
        if (account == nullptr)
            return {QStringLiteral("ERROR - Invalid Login"), QStringLiteral("EOF~")};
        QStringList lines = account->privateMessages;
        if (lines.isEmpty())
            lines << QStringLiteral("No messages found.");
        lines << QStringLiteral("EOF~");
        return lines;
    };
    return rule;
}

ScriptRule settingsRule(const QStringList &settings)
{
    QStringList lines;
    for (const QString &setting : settings)
        lines << setting << QStringLiteral("EOS~");
    lines << QStringLiteral("EOF~");
    return replyRule(QStringLiteral("GETINIVAL") + Sep, lines);
}

ScriptRule systemMessageRule(const QStringList &message)
{
    return replyRule(QStringLiteral("GETMSG") + Sep, QStringList(message) << QStringLiteral("EOF~"));
}

ScriptRule accountingRule(const QString &answer)
{
    QStringList lines;
    if (!answer.isEmpty())
        lines << answer;
    lines << QStringLiteral("EOF~");
    // This prefix ends in a literal "~" rather than the separator used by the other rows.
    return replyRule(QStringLiteral("GETCLIENTACCTGOPT~"), lines);
}

QList<ScriptRule> rules(const LoginWorld &world)
{
    return {logonRule(world.accounts), privateMessageRule(world.accounts), settingsRule(world.settings),
            systemMessageRule(world.systemMessage), accountingRule(world.accountingAnswer)};
}

} // namespace LoginScripts
