#pragma once

#include <QString>

// A reply abandoned before its end (an index warning, a read time-out, a stop) may still be
// arriving. Before the window gives its turn up, the rest of that reply is read and dropped up
// to its "EOF~" line, so that the next window never takes those frames for its own reply.
namespace ReplyDrain {

// The silence a drain waits for more of the reply, and the longest it reads in all, in seconds
// (scaled like every connection limit). A server that goes on sending past the total (searching
// frames after a stop, say) would otherwise hold the turn for as long as it sends.
constexpr double GraceSeconds = 5.0;
constexpr double TotalSeconds = 15.0;

// Takes and drops reply frames until a line beginning "EOF~" has been taken. Silence for
// graceSeconds ends it with the connection kept, and it stops at once when the connection is
// gone. Only a reply whose bytes go on arriving (never graceSeconds apart) until TotalSeconds
// gives the connection up (AbandonConnection: the next request connects afresh through the
// login). Returns whether the end of the reply was found.
bool drainToEndOfReply(double graceSeconds = GraceSeconds);

// The message logged when a drain gives the connection up.
QString abandonedText();

} // namespace ReplyDrain
