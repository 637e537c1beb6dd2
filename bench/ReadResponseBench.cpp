// Reading a long reply: the received bytes go into the receive buffer in socket-sized chunks
// (with the keep-alive scan the data arrival runs) and every frame is taken from its front as
// ReadResponse takes it. The baseline is one pass over the same bytes that splits them at "|"
// with memchr and decodes each frame to text. Reading must cost time in proportion to the
// reply's length and stay within a small factor of the baseline.

#include "net/FrameBuffer.h"
#include "platform/Codepage.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <cstring>

namespace {

constexpr qsizetype kFrameBytes = 100; // "|" + 98 bytes of text + "|"
constexpr qsizetype kChunk = 64 * 1024;

QByteArray makeReply(int frames)
{
    QByteArray reply;
    reply.reserve(frames * kFrameBytes);
    for (int i = 0; i < frames; ++i) {
        QByteArray text = "WASUP\xA6RESULT\xA6SMITH, JOHN Q\xA6" + QByteArray::number(i) +
                          "\xA6King\xA6"
                          "Civil\xA6";
        text = text.leftJustified(kFrameBytes - 2, 'x');
        reply += '|' + text + '|';
    }
    return reply;
}

const QByteArray &reply(int frames)
{
    // The 20 MB reply of 200,000 frames, and twice that to show the cost grows in proportion.
    static const QByteArray single = makeReply(200000);
    static const QByteArray twice = makeReply(400000);
    return frames == 200000 ? single : twice;
}

void BM_ReadResponseFrames(benchmark::State &state)
{
    const QByteArray &bytes = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FrameBuffer buffer;
        qsizetype chars = 0;
        int frames = 0;
        QString frame;
        for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
            buffer.append(bytes.constData() + at, std::min(kChunk, bytes.size() - at));
            buffer.removeProbeFrames();
            while (buffer.takeFrame(frame)) {
                chars += frame.size();
                ++frames;
            }
        }
        benchmark::DoNotOptimize(chars);
        if (frames != state.range(0))
            state.SkipWithError("frames lost");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The whole reply is buffered first (not timed: that measures the memory system growing a
// 20 MB array), then the reader takes the frames one by one from the front.
void BM_ReadResponseTakeBuffered(benchmark::State &state)
{
    const QByteArray &bytes = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        FrameBuffer buffer;
        buffer.append(bytes);
        buffer.removeProbeFrames();
        state.ResumeTiming();
        qsizetype chars = 0;
        QString frame;
        while (buffer.takeFrame(frame))
            chars += frame.size();
        benchmark::DoNotOptimize(chars);
        state.PauseTiming();
        buffer.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_BaselineSplitAndDecode(benchmark::State &state)
{
    const QByteArray &bytes = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const char *p = bytes.constData();
        const char *end = p + bytes.size();
        qsizetype chars = 0;
        while (p < end) {
            const auto *open = static_cast<const char *>(std::memchr(p, '|', static_cast<size_t>(end - p)));
            if (open == nullptr)
                break;
            const auto *close =
                static_cast<const char *>(std::memchr(open + 1, '|', static_cast<size_t>(end - open - 1)));
            if (close == nullptr)
                break;
            const QString text = Codepage::toUnicode(open + 1, close - open - 1);
            chars += text.size();
            p = close + 1;
        }
        benchmark::DoNotOptimize(chars);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_BaselineSplitAndDecode)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadResponseFrames)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadResponseTakeBuffered)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
