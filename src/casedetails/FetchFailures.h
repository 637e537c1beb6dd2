#pragma once

#include <QString>

// What the case windows' tab fetches say when a request cannot go out or a reply stops coming:
// the description of a failed send for the fetch's error line, whether the connection itself is
// gone, and the log line of a reply cut off by a lost connection. A reply line that cannot be
// read is quoted through shownLine.
namespace FetchFailures {

// The description of a SendReq result other than 0: not connected (-1, or any result once the
// connection is gone), 1 not completed in time, 2 an earlier send still under way.
QString sendFailure(int sendResult);

// Whether the connection to the server is gone: closed by the server, reset, or never open.
bool connectionLost();

// The log line of a fetch whose reply stopped because the connection was lost.
QString connectionLostLine(const QString &tabWord, const QString &request);

// A reply line as a log line may quote it: control characters shown as "?", and a long line cut
// to its first 80 characters with its length.
QString shownLine(const QString &line);

} // namespace FetchFailures
