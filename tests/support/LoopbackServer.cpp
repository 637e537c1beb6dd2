/*
 * Starts a test server on a loopback port the system picks, with the demo records in its script
 * when asked, and points the folder's options.ini and ServerPort at it.
 */
#include "support/LoopbackServer.h"

#include "core/Globals.h"
#include "platform/IniFile.h"
#include "support/TempProgramFolder.h"
#include "testserver/DemoRecords.h"

LoopbackServer::LoopbackServer(const TempProgramFolder &folder, bool withDemoRecords)
{
    if (withDemoRecords)
        m_server.script().add(DemoRecords::rules());
    // Port 0 lets the system choose a free port, which m_server.port() then reports.
    m_started = m_server.start(QHostAddress::LocalHost, 0);
    IniFile options(folder.file(QStringLiteral("options.ini")));
    options.writeString(QStringLiteral("Communications"), QStringLiteral("VMServerIP1"), QStringLiteral("127.0.0.1"));
    options.writeString(QStringLiteral("Communications"), QStringLiteral("VMServerPort"),
                        QString::number(m_server.port()));
    ServerPort = m_server.port();
}
