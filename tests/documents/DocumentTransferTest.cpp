// The progress bar's value during a transfer: the expected size is the page count times 16000
// until the header gives the length; tiny documents and unknown sizes never divide by zero.

#include "documents/DocumentTransfer.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentTransferTest, ProgressPercent)
{
    const struct
    {
        qint64 received;
        qint64 expected;
        int percent;
    } cases[] = {
        {0, 48000, 1},                                                // 3 pages: 480 bytes per per cent
        {479, 48000, 1},                                              // below one per cent
        {480, 48000, 1},                                              // exactly one per cent
        {1200, 48000, 2},                                             // 2.5 per cent: a half goes to the even neighbour
        {1680, 48000, 4},                                             // 3.5 per cent
        {24000, 48000, 50},  {47519, 48000, 99}, {47520, 48000, 100}, // 99 per cent and more show 100
        {60000, 48000, 100}, {0, 20, 1},                              // under 50 bytes: one byte per per cent
        {20, 20, 20},        {10, 0, 10},                             // the size unknown ("N/A" pages)
        {500, 0, 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DocumentTransfer::ProgressPercent(c.received, c.expected), c.percent)
            << c.received << " of " << c.expected;
}

} // namespace
