#include "testserver/DemoRecords.h"

#include "platform/Codepage.h"
#include "testserver/CaseLinkRecords.h"
#include "testserver/CaseRecords.h"
#include "testserver/DistrictCaseRecords.h"
#include "testserver/DistrictRecords.h"
#include "testserver/DocumentRecords.h"
#include "testserver/LoginScripts.h"
#include "testserver/NameSearchRecords.h"

namespace DemoRecords {

QList<ScriptRule> rules()
{
    LoginScripts::LoginWorld world;
    world.accounts = {{QString::fromUtf16(UserName), QString::fromUtf16(Password), {}}};
    // As the service does at every login: the settings it pushes, here the inactivity limit.
    world.settings = {QStringLiteral("General=InactivityTimeOut=") + QString::number(InactivityTimeOutMinutes)};
    world.systemMessage = {QStringLiteral("Welcome to the Vellamor demonstration server. All records are made up.")};
    QList<ScriptRule> out = LoginScripts::rules(world);
    out << NameSearchRecords::rules();
    out << CaseRecords::rules();
    out << DistrictRecords::rules();
    out << DocumentRecords::rules();
    out << DistrictCaseRecords::rules();
    out << CaseLinkRecords::rules();
    // The program's answer to a keep-alive probe is no request: it gets no reply. The default
    // reply ("EOF~") would otherwise arrive as the end of whatever reply the program waits for next.
    ScriptRule alive;
    alive.prefix = QStringLiteral("IMALIVE") + QChar(Codepage::FieldSeparator);
    alive.reply.silent = true;
    out << alive;
    return out;
}

} // namespace DemoRecords
