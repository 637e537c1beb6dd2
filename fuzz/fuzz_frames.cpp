// Frame extraction under any bytes and any chunking: the frames taken from the receive buffer
// (with the keep-alive scan after every chunk) must be exactly the complete frames of the whole
// input, paired from the front, less the probe frames; nothing else may be lost or invented.
//
// Input: the first byte picks the chunk size (1..64), the rest is what the server sent.

#include "net/FrameBuffer.h"
#include "platform/Codepage.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool isProbe(const std::string &frame)
{
    std::string lowered(frame);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered.find("diag001") != std::string::npos;
}

// The frames of the whole input and the unterminated frame at its end ("" when none).
void reference(const std::string &s, std::vector<std::string> &frames, std::string &partial)
{
    size_t pos = 0;
    while (true) {
        const size_t open = s.find('|', pos);
        if (open == std::string::npos)
            return;
        const size_t close = s.find('|', open + 1);
        if (close == std::string::npos) {
            partial = s.substr(open);
            return;
        }
        std::string frame = s.substr(open + 1, close - open - 1);
        if (!isProbe(frame))
            frames.push_back(std::move(frame));
        pos = close + 1;
    }
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t step = static_cast<size_t>(data[0] % 64) + 1;
    const std::string input(reinterpret_cast<const char *>(data + 1), size - 1);

    std::vector<std::string> expected;
    std::string partial;
    reference(input, expected, partial);

    FrameBuffer buffer;
    ArrivalScan scan;
    std::vector<QString> got;
    QString frame;
    for (size_t at = 0; at < input.size(); at += step) {
        const char *chunk = input.data() + at;
        const auto n = static_cast<qsizetype>(std::min(step, input.size() - at));
        buffer.append(chunk, n);
        // As the data-arrival handler does: one look at the chunk, then the probe frames go.
        buffer.removeProbeFrames(scan.feed(chunk, n, true).probeText);
        // Take some frames now and leave others for later, as a reader may.
        if ((at / step) % 2 == 0) {
            while (buffer.takeFrame(frame))
                got.push_back(frame);
        }
    }
    buffer.removeProbeFrames(false);
    while (buffer.takeFrame(frame))
        got.push_back(frame);

    check(got.size() == expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        check(got[i] == Codepage::toUnicode(expected[i].data(), static_cast<qsizetype>(expected[i].size())));
    check(!buffer.hasCompleteFrame());
    const QByteArray rest = buffer.bytes();
    const std::string tail(rest.constData(), static_cast<size_t>(rest.size()));
    if (partial.empty())
        check(tail.find('|') == std::string::npos);
    else
        check(tail.size() >= partial.size() &&
              tail.compare(tail.size() - partial.size(), partial.size(), partial) == 0);
    check(buffer.totalReceived() == input.size());
    return 0;
}
