#include "documents/DocumentReplyReader.h"

#include "documents/DocumentNames.h"
#include "net/FrameBuffer.h"
#include "platform/Codepage.h"

#include <cstring>

namespace {

constexpr char EndFrames[] = "|EOD~||EOF~|";
constexpr int EndFramesSize = 12;
// Frames other than searching frames kept for the log before the header; more are dropped.
constexpr int MaxOtherFrames = 20;

char lower(char c)
{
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

} // namespace

DocumentReplyReader::DocumentReplyReader(BodySink sink, TypeCheck typeCheck, int maxSearchingFrames)
    : m_sink{std::move(sink)}, m_typeCheck{std::move(typeCheck)}, m_maxSearching{maxSearchingFrames}
{
}

void DocumentReplyReader::feed(const char *data, qsizetype size)
{
    const char *p = data;
    const char *end = data + size;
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
            m_trailing += end - p;
            return;
        case State::Failed:
            return;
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
    if (containsNoCase(frame.constData(), frame.size(), "DIAG001")) {
        ++m_probes;
        return;
    }
    if (startsWithNoCase(frame, "Searching")) {
        ++m_searching;
        if (m_maxSearching >= 0 && m_searching > m_maxSearching)
            m_searchingLimitReached = true;
        return;
    }
    if (containsNoCase(frame.constData(), frame.size(), "FILELEN=")) {
        m_headerSeen = true;
        m_header = Codepage::toUnicode(frame);
        const std::optional<qint32> length = DocumentNames::ParseDocFileLen(m_header);
        m_type = DocumentNames::ParseDocType(m_header);
        if (!length || m_type.isEmpty() || !m_header.endsWith(QLatin1Char('~'))) {
            fail(Failure::BadHeader);
            return;
        }
        m_length = *length;
        m_typeRefused = m_typeCheck && !m_typeCheck(m_type);
        m_state = m_length > 0 ? State::Body : State::EndFrames;
        return;
    }
    if (startsWithNoCase(frame, "EOF~")) {
        fail(Failure::NoDocument);
        return;
    }
    if (m_other.size() < MaxOtherFrames)
        m_other << Codepage::toUnicode(frame);
}

void DocumentReplyReader::readBody(const char *&p, const char *end)
{
    const qint64 left = static_cast<qint64>(m_length) - m_bodyReceived;
    const qsizetype n = static_cast<qsizetype>(std::min<qint64>(left, end - p));
    if (!m_typeRefused && !m_searchingLimitReached && m_sink && !m_sink(p, n)) {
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
}

int DocumentReplyReader::takeProbes()
{
    return std::exchange(m_probes, 0);
}

QStringList DocumentReplyReader::takeOtherFrames()
{
    return std::exchange(m_other, QStringList());
}
