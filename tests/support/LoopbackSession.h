#pragma once

#include "core/Globals.h"
#include "core/frmQueue.h"
#include "net/Connection.h"
#include "platform/Prompts.h"
#include "platform/Waits.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>

// Ends what an end-to-end test against the loopback server began: the connection and the server
// go, the time limits and the receive buffer return to normal, the queue is emptied, the prompt
// script ends (a prompt it did not expect fails the test), and the session flags are cleared.
inline void endLoopbackSession(std::unique_ptr<LoopbackServer> &server)
{
    CloseConnection();
    server.reset();
    SetConnectionTimeScale(1.0);
    ClearReceiveBuffer();
    QueueForm().FIFO.clear();
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
    Prompts::endScript();
    LoggedIn = false;
    SearchInProgress = StopAllSearches = false;
    Waits::pumpFor(5);
}
