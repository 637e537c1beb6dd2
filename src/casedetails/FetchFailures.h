#pragma once

#include <QString>

// What the case windows' tab fetches say when a request cannot go out or a reply stops coming:
// the description of a failed send for the fetch's error line, whether the connection itself is
// gone, and the log line of a reply cut off by a lost connection.
namespace FetchFailures {

// The description of a SendReq result other than 0: not connected (-1, or any result once the
// connection is gone), 1 not completed in time, 2 an earlier send still under way.
QString sendFailure(int sendResult);

// Whether the connection to the server is gone: closed by the server, reset, or never open.
bool connectionLost();

// The log line of a fetch whose reply stopped because the connection was lost.
QString connectionLostLine(const QString &tabWord, const QString &request);

} // namespace FetchFailures
