#pragma once

#include "testserver/TestServer.h"

class TempProgramFolder;

// A test server on a free loopback port, with options.ini of the test's program folder
// pointing at it: [Communications] VMServerIP1 = 127.0.0.1 and VMServerPort = its port.
// ServerPort (the port the next connect uses) is set as the option load would set it.
class LoopbackServer final
{
public:
    // Starts the server; with withDemoRecords its script starts with the built-in records.
    explicit LoopbackServer(const TempProgramFolder &folder, bool withDemoRecords = false);
    ~LoopbackServer() = default;
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    bool started() const { return m_started; }
    quint16 port() const { return m_server.port(); }
    TestServer &server() { return m_server; }
    TestServer *operator->() { return &m_server; }

private:
    TestServer m_server;
    bool m_started{false};
};
