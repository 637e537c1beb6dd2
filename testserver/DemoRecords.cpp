#include "testserver/DemoRecords.h"

#include "platform/Codepage.h"
#include "testserver/CaseLinkRecords.h"
#include "testserver/CaseRecords.h"
#include "testserver/DocumentRecords.h"
#include "testserver/NameSearchRecords.h"

namespace {

const QString Sep(Codepage::FieldSeparator);

ScriptRule row(const QString &prefix, const QStringList &lines)
{
    ScriptRule rule;
    rule.prefix = prefix;
    rule.reply.lines = lines;
    return rule;
}

// LOGON¦user¦password¦AppVer-…¦: the demo user logs in, anybody else is refused.
QStringList logon(const QString &request)
{
    const QStringList fields = request.split(Sep);
    const bool known = fields.size() >= 3 && fields.at(1) == QString::fromUtf16(DemoRecords::UserName) &&
                       fields.at(2) == QString::fromUtf16(DemoRecords::Password);
    if (known)
        return {QStringLiteral("EOF~")};
    return {QStringLiteral("Invalid User Name and/or PW"), QStringLiteral("EOF~")};
}

} // namespace

namespace DemoRecords {

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;

    ScriptRule logonRule;
    logonRule.prefix = QStringLiteral("LOGON") + Sep;
    logonRule.reply.handler = logon;
    out << logonRule;

    out << row(QStringLiteral("GET_PRIV_MSG") + Sep, {QStringLiteral("No messages found."), QStringLiteral("EOF~")});
    out << row(QStringLiteral("GETINIVAL") + Sep, {QStringLiteral("EOF~")});
    out << row(QStringLiteral("GETMSG") + Sep,
               {QStringLiteral("Welcome to the Vellamor demonstration server. All records are made up."),
                QStringLiteral("EOF~")});
    out << row(QStringLiteral("GETCLIENTACCTGOPT~"), {QStringLiteral("FALSE~"), QStringLiteral("EOF~")});
    out << NameSearchRecords::rules();
    out << CaseRecords::rules();
    out << DocumentRecords::rules();
    out << CaseLinkRecords::rules();
    return out;
}

} // namespace DemoRecords
