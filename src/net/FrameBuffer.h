#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The bytes received from the server and not yet taken. Replies are frames back to back:
// "|", the text, "|". Frames are taken from the front without moving the rest each time, so
// reading a reply of any length costs time in proportion to its length.
//
// The delimiters pair up from the front: the first "|" opens a frame, the next one closes it,
// and text between a closing and the next opening delimiter is dropped when the frame after it
// is taken. The keep-alive scan follows the same pairing, so it sees exactly the frames that
// takeFrame will return; it pairs them only where the probe's text has arrived, so that the
// bytes of an ordinary reply are paired once, by takeFrame.
class FrameBuffer final
{
public:
    static constexpr char Delimiter = '|';

    // Appends received bytes. Nothing is scanned here.
    void append(const char *data, qsizetype size);
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }
    // Appends what read writes in place: read gets room for max bytes and returns how many it
    // wrote (0 or less for none). Received bytes thus reach the buffer without a copy of their
    // own. Returns the number of bytes appended.
    qsizetype appendFrom(qsizetype max, const std::function<qsizetype(char *, qsizetype)> &read);

    // The last n bytes appended (n at most size()).
    const char *lastBytes(qsizetype n) const { return m_data.constData() + m_data.size() - n; }

    // Takes the first complete frame: true with its text (Windows-1252 decoded, possibly
    // empty); false when no complete frame is buffered (nothing changes then).
    bool takeFrame(QString &text);

    // Looks at the bytes that arrived since the last scan for "DIAG001" in any letter case (the
    // server's keep-alive probe, also split between two arrivals); where it stands, removes each
    // complete frame whose text contains it, leaving every other byte in place. Returns the
    // number of probes removed. A probe still incomplete is removed by a later scan, once its
    // closing delimiter has arrived.
    int removeProbeFrames();
    // Marks everything buffered as scanned: bytes of a document body pass through unscanned.
    void skipScan() { m_scan = m_data.size(); }

    void clear();
    bool isEmpty() const { return m_head >= m_data.size(); }
    qsizetype size() const { return m_data.size() - m_head; }
    // The unread bytes (a copy).
    QByteArray bytes() const { return m_data.mid(m_head); }
    // Takes every unread byte.
    QByteArray takeAll();
    // Whether the unread bytes hold a complete frame.
    bool hasCompleteFrame() const;

    // Bytes appended since the buffer was created; never goes back, also not when emptied.
    quint64 totalReceived() const { return m_received; }

private:
    void compact();

    QByteArray m_data;
    qsizetype m_head{0};        // first unread byte
    qsizetype m_scan{0};        // where the keep-alive scan goes on
    bool m_probeWaiting{false}; // an incomplete frame holds the probe's text
    quint64 m_received{0};
};

// Whether bytes contain the ASCII text needle, comparing letters without regard to case.
bool containsNoCase(const char *data, qsizetype size, const char *needle);

// Finds an ASCII marker (compared without regard to case) in a stream that arrives in pieces:
// each piece is searched together with the last bytes of the piece before, so a marker split
// between two pieces is found once, in the piece that completes it. Only the new bytes and the
// marker's length before them are looked at.
class StreamMarkerScan final
{
public:
    explicit StreamMarkerScan(QByteArray marker) : m_marker{std::move(marker)} {}
    // Whether a marker ends in this piece.
    bool feed(const char *data, qsizetype size);
    void reset() { m_tail.clear(); }

private:
    QByteArray m_marker;
    QByteArray m_tail; // the last bytes seen, fewer than the marker's length
};
