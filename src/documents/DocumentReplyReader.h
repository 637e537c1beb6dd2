#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Reads the server's reply to a document request, byte by byte, whatever the pieces it arrives
// in. The reply is, in this order:
//   searching frames  "|Searching~… For Documents~|" or "|Searching~… Superior Court~|", any number
//   header frame      "|FILELEN=" length "~TYPE=" type "~|"
//   body              exactly length raw bytes, unframed, any byte values
//   end frames        "|EOD~||EOF~|"
// Before the header, frames are told apart by their text; keep-alive probes (a frame holding
// "DIAG001") are counted for the caller to answer, and an "EOF~" frame ends a reply that holds
// no document. From the header on, nothing inside the body is ever searched: the body's bytes
// are counted off and handed to the body sink as they come, and the 12 end bytes must follow
// it. The reader keeps no more than one frame of text; the body passes straight through.
// A reply that fails is still read to its end: the reader goes on looking for the end frames
// in the bytes that follow (see replyEnded()), never pairing "|" in them as frames.
class DocumentReplyReader final
{
public:
    enum class State {
        Frames,    // before the header
        Body,      // counting off the body
        EndFrames, // after the body: "|EOD~||EOF~|" must follow
        Complete,  // the end frames arrived
        Failed,    // see failure()
    };
    enum class Failure {
        None,
        NoDocument,   // an "EOF~" frame came before any header
        BadHeader,    // the header's length or type cannot be read
        BadEnd,       // the bytes after the body are not the end frames
        FrameTooLong, // a frame before the header grew beyond MaxFrameBytes
        SinkFailed,   // the body sink refused bytes (the disk is full, the file is gone)
    };

    // A frame before the header longer than this is not a frame of this reply.
    static constexpr qsizetype MaxFrameBytes = 64 * 1024;

    // Receives the body's bytes in order; returns false when it cannot take them.
    using BodySink = std::function<bool(const char *data, qsizetype size)>;
    // Decides whether the declared type is accepted. A refused type's body is read and dropped
    // (so the reply still ends where it should) and the reader ends in typeRefused().
    using TypeCheck = std::function<bool(const QString &type)>;

    DocumentReplyReader() = default;
    // maxSearchingFrames: beyond this many searching frames the reply is abandoned: it is still
    // read to its end, but its body is dropped (-1: no limit).
    DocumentReplyReader(BodySink sink, TypeCheck typeCheck, int maxSearchingFrames = -1);

    // Reads the next received bytes. Bytes after the end frames are counted and dropped.
    void feed(const char *data, qsizetype size);
    void feed(const QByteArray &bytes) { feed(bytes.constData(), bytes.size()); }

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    bool finished() const { return m_state == State::Complete || m_state == State::Failed; }
    // The whole reply has been read: it is complete, or it failed and its end has been read
    // since. After a failure the rest of the reply is passed over to its end: an "EOF~" frame
    // before any header is the end already; the rest of a body the sink refused is counted off;
    // otherwise the end is the first "|EOD~||EOF~|" that follows (after a header) or "|EOF~|"
    // (before one), found in the raw bytes whatever they hold.
    bool replyEnded() const { return m_state == State::Complete || m_replyEnded; }
    // Complete with an accepted type within the searching limit: the body sink has received
    // exactly the document.
    bool succeeded() const { return m_state == State::Complete && !m_typeRefused && !m_searchingLimitReached; }
    bool typeRefused() const { return m_typeRefused; }
    bool searchingLimitReached() const { return m_searchingLimitReached; }

    bool headerSeen() const { return m_headerSeen; }
    QString header() const { return m_header; }
    qint32 length() const { return m_length; }
    QString type() const { return m_type; }
    qint64 bodyReceived() const { return m_bodyReceived; }

    int searchingFrames() const { return m_searching; }
    // Keep-alive probes seen since the last call (the caller answers each one).
    int takeProbes();
    // Frames before the header that are neither searching frames, probes, the header nor the
    // end of the reply (an error text, say), since the last call.
    QStringList takeOtherFrames();
    // Bytes received after the end frames.
    qint64 trailingBytes() const { return m_trailing; }

private:
    void readFrames(const char *&p, const char *end);
    void readBody(const char *&p, const char *end);
    void readEnd(const char *&p, const char *end);
    void passOverToEnd(const char *&p, const char *end);
    void frameDone();
    void fail(Failure failure);

    BodySink m_sink;
    TypeCheck m_typeCheck;
    int m_maxSearching{-1};
    bool m_searchingLimitReached{false};
    State m_state{State::Frames};
    Failure m_failure{Failure::None};
    bool m_inFrame{false};
    QByteArray m_frame;
    bool m_headerSeen{false};
    QString m_header;
    qint32 m_length{0};
    QString m_type;
    bool m_typeRefused{false};
    qint64 m_bodyReceived{0};
    int m_endMatched{0};
    // After a failure: the end mark looked for, the body bytes still to pass over, and whether
    // the end has been read.
    const char *m_endMark{nullptr};
    int m_endMarkSize{0};
    qint64 m_bodyToPass{0};
    bool m_replyEnded{false};
    int m_searching{0};
    int m_probes{0};
    QStringList m_other;
    qint64 m_trailing{0};
};
