/*
 * Parses a document reply incrementally, from chunks of any size. The reply is delimited frames up
 * to a header that carries a length and a type, then exactly that many body bytes, then fixed end
 * frames. feed runs a state machine over Frames, Body, EndFrames, Complete and Failed. Partial
 * frames, body counts and end-mark progress are kept in members, so each chunk resumes where the
 * last one stopped. Body bytes reach the sink unless the type check refused the type or the
 * searching-frame limit was passed. After a failure, input is read on to the reply's end mark, and
 * any bytes after it are only counted as trailing.
 */
#include "documents/DocumentReplyReader.h"

#include "documents/DocumentNames.h"
#include "net/FrameBuffer.h"
#include "platform/Codepage.h"

#include <algorithm>
#include <cstring>

namespace {

// These frames must follow the body directly. They are compared byte by byte, in any letter case.
constexpr char EndFrames[] = "|EOD~||EOF~|";
constexpr int EndFramesSize = 12;
// The end of a reply that holds no document.
constexpr char EndFrame[] = "|EOF~|";
constexpr int EndFrameSize = 6;
// Frames other than searching frames kept for the log before the header; more are dropped.
constexpr int MaxOtherFrames = 20;

char lower(char c)
{
    // Folds ASCII letters only, so bytes of other code pages are compared unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(const QByteArray &text, const char *prefix)
{
    const auto n = static_cast<qsizetype>(std::strlen(prefix));
    if (text.size() < n)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        if (lower(text.at(i)) != lower(prefix[i]))
            return false;
    }
    return true;
}

// How much of mark is matched once c follows its first matched characters: the longest start of
// the mark that the matched text and c end with (no start of the mark is missed, however the
// bytes before it look).
int advanceMatch(const char *mark, int size, int matched, char c)
{
    // Candidates are tried longest first. With "|EOF~|" after "|EOF" (4 matched), a '|' fails
    // lengths 5 to 2 but matches length 1, so that '|' can begin a new end mark.
    for (int length = std::min(matched + 1, size); length > 0; --length) {
        if (lower(mark[length - 1]) != lower(c))
            continue;
        int i = 0;
        // The candidate's first length-1 characters must equal the last length-1 matched
        // characters, which are themselves a start of the mark.
        while (i < length - 1 && lower(mark[i]) == lower(mark[matched - (length - 1) + i]))
            ++i;
        if (i == length - 1)
            return length;
    }
    return 0;
}

} // namespace

DocumentReplyReader::DocumentReplyReader(BodySink sink, TypeCheck typeCheck, int maxSearchingFrames)
    : m_sink{std::move(sink)}, m_typeCheck{std::move(typeCheck)}, m_maxSearching{maxSearchingFrames}
{
}

void DocumentReplyReader::feed(const char *data, qsizetype size)
{
    const char *p = data;
    const char *end = data + size;
    // Each handler advances p, and a handler that changes the state returns. The loop then hands
    // the rest of the chunk to the new state.
    while (p < end) {
        switch (m_state) {
        case State::Frames:
            readFrames(p, end);
            break;
        case State::Body:
            readBody(p, end);
            break;
        case State::EndFrames:
            readEnd(p, end);
            break;
        case State::Complete:
            // Bytes after the end mark are counted and never parsed.
            m_trailing += end - p;
            return;
        case State::Failed:
            passOverToEnd(p, end);
            break;
        }
    }
}

void DocumentReplyReader::readFrames(const char *&p, const char *end)
{
    while (p < end && m_state == State::Frames) {
        if (!m_inFrame) {
            // Bytes between frames belong to no frame.
            const void *open = std::memchr(p, FrameBuffer::Delimiter, static_cast<size_t>(end - p));
            if (open == nullptr) {
                p = end;
                return;
            }
            p = static_cast<const char *>(open) + 1;
            m_inFrame = true;
            m_frame.clear();
            continue;
        }
        const void *close = std::memchr(p, FrameBuffer::Delimiter, static_cast<size_t>(end - p));
        const char *stop = close != nullptr ? static_cast<const char *>(close) : end;
        // The size is checked before appending, so a frame split across chunks still never exceeds
        // MaxFrameBytes.
        if (m_frame.size() + (stop - p) > MaxFrameBytes) {
            fail(Failure::FrameTooLong);
            return;
        }
        m_frame.append(p, stop - p);
        p = stop;
        if (close != nullptr) {
            ++p;
            m_inFrame = false;
            frameDone();
        }
    }
}

void DocumentReplyReader::frameDone()
{
    const QByteArray frame = std::exchange(m_frame, QByteArray());
    // The checks run in this order, so a frame holding "DIAG001" anywhere counts only as a probe,
    // even when it also starts with "Searching" or holds "FILELEN=".
    if (containsNoCase(frame.constData(), frame.size(), "DIAG001")) {
        ++m_probes;
        return;
    }
    if (startsWithNoCase(frame, "Searching")) {
        ++m_searching;
        // A negative limit never trips. Once the limit trips, the body is still read but no longer
        // handed to the sink.
        if (m_maxSearching >= 0 && m_searching > m_maxSearching)
            m_searchingLimitReached = true;
        return;
    }
    if (containsNoCase(frame.constData(), frame.size(), "FILELEN=")) {
        m_headerSeen = true;
        m_header = Codepage::toUnicode(frame);
        const std::optional<qint32> length = DocumentNames::ParseDocFileLen(m_header);
        m_type = DocumentNames::ParseDocType(m_header);
        // A header needs a readable length, a non-empty type and a closing "~". Otherwise the
        // reply is read on to its end mark.
        if (!length || m_type.isEmpty() || !m_header.endsWith(QLatin1Char('~'))) {
            fail(Failure::BadHeader);
            return;
        }
        m_length = *length;
        // Without a type check every type is accepted. A refused type still has its body read, so
        // the end frames are found where they belong.
        m_typeRefused = m_typeCheck && !m_typeCheck(m_type);
        // A zero length skips the body and expects the end frames at once.
        m_state = m_length > 0 ? State::Body : State::EndFrames;
        return;
    }
    // An "EOF~" frame that comes before any header ends a reply that holds no document.
    if (startsWithNoCase(frame, "EOF~")) {
        fail(Failure::NoDocument);
        return;
    }
    // Only the first MaxOtherFrames unrecognised frames are kept for the log; later ones are
    // dropped.
    if (m_other.size() < MaxOtherFrames)
        m_other << Codepage::toUnicode(frame);
}

void DocumentReplyReader::readBody(const char *&p, const char *end)
{
    const qint64 left = static_cast<qint64>(m_length) - m_bodyReceived;
    // At most the declared length is taken, so end frames in the same chunk are left for readEnd.
    // With 10 bytes left and 25 in the chunk, 10 are taken.
    const qsizetype n = static_cast<qsizetype>(std::min<qint64>(left, end - p));
    if (!m_typeRefused && !m_searchingLimitReached && m_sink && !m_sink(p, n)) {
        // The refused chunk is not yet counted, so the pass-over skips it together with the rest
        // of the body.
        fail(Failure::SinkFailed);
        return;
    }
    p += n;
    m_bodyReceived += n;
    if (m_bodyReceived == m_length)
        m_state = State::EndFrames;
}

void DocumentReplyReader::readEnd(const char *&p, const char *end)
{
    while (p < end && m_endMatched < EndFramesSize) {
        // Any byte out of order fails the reply. The bytes matched so far stay in m_endMatched.
        if (lower(*p) != lower(EndFrames[m_endMatched])) {
            fail(Failure::BadEnd);
            return;
        }
        ++p;
        ++m_endMatched;
    }
    if (m_endMatched == EndFramesSize)
        m_state = State::Complete;
}

void DocumentReplyReader::fail(Failure failure)
{
    m_state = State::Failed;
    m_failure = failure;
    m_frame.clear();
    m_inFrame = false;
    switch (failure) {
    case Failure::NoDocument:
        // The "EOF~" frame was itself the end, so everything after it is trailing.
        m_replyEnded = true;
        break;
    case Failure::FrameTooLong:
        // Here the end is found by the single end frame alone, matched from the start.
        m_endMark = EndFrame;
        m_endMarkSize = EndFrameSize;
        m_endMatched = 0;
        break;
    case Failure::SinkFailed:
        // The unread rest of the declared body is skipped as raw bytes first, so an end mark
        // inside document data is not taken for the end.
        m_bodyToPass = static_cast<qint64>(m_length) - m_bodyReceived;
        m_endMatched = 0;
        m_endMark = EndFrames;
        m_endMarkSize = EndFramesSize;
        break;
    case Failure::BadEnd:
        // The end frames matched so far still count: the end may begin inside them.
    case Failure::BadHeader:
    case Failure::None:
        m_endMark = EndFrames;
        m_endMarkSize = EndFramesSize;
        break;
    }
}

void DocumentReplyReader::passOverToEnd(const char *&p, const char *end)
{
    // Once the reply has ended, every further byte is trailing.
    if (m_replyEnded) {
        m_trailing += end - p;
        p = end;
        return;
    }
    if (m_bodyToPass > 0) {
        const qsizetype n = static_cast<qsizetype>(std::min<qint64>(m_bodyToPass, end - p));
        p += n;
        m_bodyToPass -= n;
        if (m_bodyToPass > 0)
            return;
    }
    while (p < end) {
        // The match allows overlap, so a byte that breaks a partial match can still begin the
        // mark.
        m_endMatched = advanceMatch(m_endMark, m_endMarkSize, m_endMatched, *p);
        ++p;
        if (m_endMatched == m_endMarkSize) {
            m_replyEnded = true;
            m_trailing += end - p;
            p = end;
            return;
        }
    }
}

int DocumentReplyReader::takeProbes()
{
    // Returns the count since the last call and resets it to zero.
    return std::exchange(m_probes, 0);
}

QStringList DocumentReplyReader::takeOtherFrames()
{
    return std::exchange(m_other, QStringList());
}
