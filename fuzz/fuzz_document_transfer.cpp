// The document reply reader under any bytes and any chunking.
//   1. Random bytes: the reader's outcome (state, failure, header, body handed on, counts) is the
//      same whether the bytes come in one piece or cut at random places.
//   2. A well-formed reply (searching frames, header, the input as body, end frames, trailing
//      bytes) cut at random places: the reader completes and hands on exactly the body.
//
// Input: the first byte seeds the cuts, the second picks the number of searching frames and the
// type; the rest is the random stream of part 1 and the body of part 2.

#include "documents/DocumentReplyReader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome
{
    DocumentReplyReader::State state{};
    DocumentReplyReader::Failure failure{};
    QByteArray body;
    QString header;
    qint64 bodyReceived{0};
    int searching{0};
    int probes{0};
    qint64 trailing{0};

    bool operator==(const Outcome &o) const
    {
        return state == o.state && failure == o.failure && body == o.body && header == o.header &&
               bodyReceived == o.bodyReceived && searching == o.searching && probes == o.probes &&
               trailing == o.trailing;
    }
};

// Cuts of 1 to 97 bytes from a small generator seeded by the input.
struct Cuts
{
    uint32_t state;
    qsizetype next()
    {
        state = state * 1103515245u + 12345u;
        return static_cast<qsizetype>((state >> 16) % 97) + 1;
    }
};

Outcome read(const QByteArray &bytes, uint32_t seed, bool whole)
{
    Outcome out;
    DocumentReplyReader reader(
        [&out](const char *data, qsizetype size) {
            out.body.append(data, size);
            return true;
        },
        [](const QString &type) { return type != QLatin1String("exe"); }, 12);
    Cuts cuts{seed};
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype n = whole ? bytes.size() : std::min(cuts.next(), bytes.size() - at);
        reader.feed(bytes.constData() + at, n);
        out.probes += reader.takeProbes();
        reader.takeOtherFrames();
        at += n;
    }
    out.state = reader.state();
    out.failure = reader.failure();
    out.header = reader.header();
    out.bodyReceived = reader.bodyReceived();
    out.searching = reader.searchingFrames();
    out.trailing = reader.trailingBytes();
    if (out.body.size() > reader.length())
        std::abort(); // more handed on than declared
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint32_t seed = data[0];
    const int searching = data[1] % 6;
    const char *types[] = {"pdf", "TIF", "jpeg", "exe"};
    const char *type = types[(data[1] >> 4) % 4];
    const QByteArray rest(reinterpret_cast<const char *>(data) + 2, static_cast<qsizetype>(size - 2));

    // 1. Any bytes: one piece or many, the same outcome.
    if (!(read(rest, seed, true) == read(rest, seed, false)))
        std::abort();

    // 2. A well-formed reply yields exactly its body.
    QByteArray reply = "junk|DIAG001|";
    for (int i = 0; i < searching; ++i)
        reply += "|Searching~" + QByteArray::number(i) + (i % 2 ? " Superior Court~|" : " For Documents~|");
    reply += "|FILELEN=" + QByteArray::number(rest.size()) + "~TYPE=" + type + "~|" + rest + "|EOD~||EOF~|" + "|EOF~|";
    const Outcome whole = read(reply, seed, true);
    const Outcome cut = read(reply, seed, false);
    if (!(whole == cut))
        std::abort();
    if (cut.state != DocumentReplyReader::State::Complete || cut.searching != searching || cut.probes != 1 ||
        cut.trailing != 6)
        std::abort();
    const bool refused = QByteArray(type) == "exe";
    if (cut.body != (refused ? QByteArray() : rest))
        std::abort();
    return 0;
}
