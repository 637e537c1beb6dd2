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

    // Takes the first complete frame only when its text is empty; returns whether it did.
    bool takeEmptyFrame();

    // Looks at the bytes that arrived since the last scan for "DIAG001" in any letter case (the
    // server's keep-alive probe, also split between two arrivals); where it stands, removes each
    // complete frame whose text contains it, leaving every other byte in place. Returns the
    // number of probes removed. A probe still incomplete is removed by a later scan, once its
    // closing delimiter has arrived.
    int removeProbeFrames();
    // The same for the data-arrival handler, whose ArrivalScan has already looked at the new
    // bytes: probeTextArrived says whether the probe's text ends in them. The frames are paired
    // only then, or while a frame that holds the probe waits for its end.
    int removeProbeFrames(bool probeTextArrived);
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
    // The bytes up to and with the one at last are taken.
    void takeThrough(qsizetype last)
    {
        m_head = last + 1;
        if (m_scan < m_head)
            m_scan = m_head;
        if (m_head >= m_data.size())
            clear();
    }

    QByteArray m_data;
    qsizetype m_head{0};        // first unread byte
    qsizetype m_scan{0};        // where the keep-alive scan goes on
    bool m_probeWaiting{false}; // an incomplete frame holds the probe's text
    quint64 m_received{0};
};

// Whether bytes contain the ASCII text needle, comparing letters without regard to case.
bool containsNoCase(const char *data, qsizetype size, const char *needle);

// Looks at each arrival of bytes once for both texts the socket window watches for: the
// keep-alive probe's "DIAG001" and a document's end marker "|EOD~|", letters compared without
// regard to case. Each arrival is searched together with the last bytes of the arrivals before
// it, so a text split between arrivals is found, in the arrival that completes it; a document
// end is reported once. Only the new bytes and a text's length before them are looked at.
class ArrivalScan final
{
public:
    struct Found
    {
        bool probeText{false};   // "DIAG001" ends in these bytes
        bool documentEnd{false}; // "|EOD~|" ends in these bytes
    };

    // lookForProbe false: only the document end is looked for (the bytes of a document body).
    Found feed(const char *data, qsizetype size, bool lookForProbe);
    void reset() { m_tailSize = 0; }

private:
    static constexpr qsizetype TailSize = 6; // the longer text's length less one
    char m_tail[TailSize]{};
    qsizetype m_tailSize{0};
};
