#pragma once

// A reply abandoned before its end (an index warning, a read time-out, a stop) may still be
// arriving. Before the window gives its turn up, the rest of that reply is read and dropped up
// to its "EOF~" line, so that the next window never takes those frames for its own reply.
namespace ReplyDrain {

// Takes and drops reply frames until a line beginning "EOF~" has been taken. Waits at most
// graceSeconds of silence (scaled like every connection limit) and stops at once when the
// connection is gone. Returns whether the end of the reply was found.
bool drainToEndOfReply(double graceSeconds = 5.0);

} // namespace ReplyDrain
