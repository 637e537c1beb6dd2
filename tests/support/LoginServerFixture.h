#pragma once

#include "net/Connection.h"
#include "platform/Waits.h"
#include "support/LoginSessionReset.h"
#include "support/LoopbackServer.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <memory>

// A test server on loopback for a scratch program folder, with the connection's time limits
// scaled down and a clean login session before and after each test.
class LoginServerFixture : public ::testing::Test
{
protected:
    // Starts the server; with withDemoRecords it serves the built-in made-up records.
    void startServer(double timeScale, bool withDemoRecords = false)
    {
        SetConnectionTimeScale(timeScale);
        resetLoginSession();
        ClearReceiveBuffer();
        server = std::make_unique<LoopbackServer>(folder, withDemoRecords);
        ASSERT_TRUE(server->started());
    }

    void TearDown() override
    {
        CloseConnection();
        SetConnectionTimeScale(1.0);
        ClearReceiveBuffer();
        server.reset();
        resetLoginSession();
        Waits::pumpFor(5);
    }

    TempProgramFolder folder;
    std::unique_ptr<LoopbackServer> server;
};
