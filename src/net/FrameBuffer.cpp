#include "net/FrameBuffer.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Unread bytes before the front are dropped once they reach this size and half the array.
constexpr qsizetype kCompactAt = 64 * 1024;

const char *findDelimiter(const char *from, const char *end)
{
    if (from >= end)
        return nullptr;
    return static_cast<const char *>(std::memchr(from, FrameBuffer::Delimiter, static_cast<size_t>(end - from)));
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "DIAG001": the digits have no case, so a search for them first keeps the scan fast.
bool containsProbe(const char *data, qsizetype size)
{
    const std::string_view text(data, static_cast<size_t>(size));
    for (size_t at = text.find("001"); at != std::string_view::npos; at = text.find("001", at + 1)) {
        if (at >= 4 && lower(text[at - 4]) == 'd' && lower(text[at - 3]) == 'i' && lower(text[at - 2]) == 'a' &&
            lower(text[at - 1]) == 'g')
            return true;
    }
    return false;
}

} // namespace

bool containsNoCase(const char *data, qsizetype size, const char *needle)
{
    const auto n = static_cast<qsizetype>(std::strlen(needle));
    if (n == 0)
        return true;
    const char first = needle[0];
    if (lower(first) == first && !(first >= 'a' && first <= 'z')) {
        // A first character without case ("|" of a marker): jump from one to the next, so that
        // a look through megabytes of a document body costs little.
        const char *end = data + size - n + 1;
        for (const char *p = data; p < end;) {
            p = static_cast<const char *>(std::memchr(p, first, static_cast<size_t>(end - p)));
            if (p == nullptr)
                return false;
            qsizetype k = 1;
            while (k < n && lower(p[k]) == lower(needle[k]))
                ++k;
            if (k == n)
                return true;
            ++p;
        }
        return false;
    }
    for (qsizetype i = 0; i + n <= size; ++i) {
        qsizetype k = 0;
        while (k < n && lower(data[i + k]) == lower(needle[k]))
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

bool StreamMarkerScan::feed(const char *data, qsizetype size)
{
    if (size <= 0)
        return false;
    const qsizetype n = m_marker.size();
    bool found = false;
    if (!m_tail.isEmpty()) {
        // A marker that starts in the earlier bytes and ends in these.
        QByteArray joint = m_tail;
        joint.append(data, std::min(size, n - 1));
        found = containsNoCase(joint.constData(), joint.size(), m_marker.constData());
    }
    found = found || containsNoCase(data, size, m_marker.constData());
    if (size >= n - 1) {
        m_tail = QByteArray(data + size - (n - 1), n - 1);
    } else {
        m_tail.append(data, size);
        m_tail = m_tail.right(n - 1);
    }
    return found;
}

qsizetype FrameBuffer::appendFrom(qsizetype max, const std::function<qsizetype(char *, qsizetype)> &read)
{
    if (max <= 0)
        return 0;
    compact();
    const qsizetype at = m_data.size();
    m_data.resize(at + max);
    const qsizetype got = std::clamp<qsizetype>(read(m_data.data() + at, max), 0, max);
    m_data.resize(at + got);
    m_received += static_cast<quint64>(got);
    return got;
}

void FrameBuffer::append(const char *data, qsizetype size)
{
    if (size <= 0)
        return;
    compact();
    m_data.append(data, size);
    m_received += static_cast<quint64>(size);
}

bool FrameBuffer::takeFrame(QString &text)
{
    const char *base = m_data.constData();
    const char *end = base + m_data.size();
    const char *open = findDelimiter(base + m_head, end);
    if (open == nullptr)
        return false;
    const char *close = findDelimiter(open + 1, end);
    if (close == nullptr)
        return false;
    text = Codepage::toUnicode(open + 1, close - open - 1);
    m_head = close - base + 1;
    if (m_scan < m_head)
        m_scan = m_head;
    if (m_head >= m_data.size())
        clear();
    return true;
}

bool FrameBuffer::hasCompleteFrame() const
{
    const char *base = m_data.constData();
    const char *end = base + m_data.size();
    const char *open = findDelimiter(base + m_head, end);
    return open != nullptr && findDelimiter(open + 1, end) != nullptr;
}

int FrameBuffer::removeProbeFrames()
{
    int removed = 0;
    if (m_scan < m_head)
        m_scan = m_head;
    while (m_scan < m_data.size()) {
        const char *base = m_data.constData();
        const char *end = base + m_data.size();
        const char *open = findDelimiter(base + m_scan, end);
        if (open == nullptr) {
            m_scan = m_data.size();
            break;
        }
        const char *close = findDelimiter(open + 1, end);
        if (close == nullptr) {
            m_scan = open - base; // the frame is not complete yet
            break;
        }
        const qsizetype openAt = open - base;
        if (containsProbe(open + 1, close - open - 1)) {
            m_data.remove(openAt, close - open + 1);
            m_scan = openAt;
            ++removed;
        } else {
            m_scan = close - base + 1;
        }
    }
    return removed;
}

void FrameBuffer::clear()
{
    m_data.truncate(0);
    m_head = 0;
    m_scan = 0;
}

QByteArray FrameBuffer::takeAll()
{
    QByteArray out = bytes();
    clear();
    return out;
}

void FrameBuffer::compact()
{
    if (m_head == 0)
        return;
    if (m_head >= m_data.size()) {
        clear();
        return;
    }
    if (m_head >= kCompactAt && m_head * 2 >= m_data.size()) {
        m_data.remove(0, m_head);
        m_scan = m_scan > m_head ? m_scan - m_head : 0;
        m_head = 0;
    }
}
