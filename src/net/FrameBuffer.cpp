#include "net/FrameBuffer.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The ASCII case bit: letters compare alike with it set on both sides. Other bytes may then
// compare alike too (0x10 and "0"), so a place found with it is only a candidate.
constexpr char kCaseBit = 0x20;

// Where three bytes that equal a, b and c with the case bit set on both sides begin in
// [p, end), or nullptr. Sixteen places are looked at in one step, so that a search through
// reply rows stops only where the three bytes stand together, not at each byte of one kind.
const char *findFolded3(const char *p, const char *end, char a, char b, char c)
{
#if defined(__SSE2__)
    const __m128i fold = _mm_set1_epi8(kCaseBit);
    const __m128i va = _mm_set1_epi8(static_cast<char>(a | kCaseBit));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(b | kCaseBit));
    const __m128i vc = _mm_set1_epi8(static_cast<char>(c | kCaseBit));
    for (; end - p >= 18; p += 16) {
        const __m128i x0 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), fold);
        const __m128i x1 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1)), fold);
        const __m128i x2 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 2)), fold);
        const __m128i hit =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(x0, va), _mm_cmpeq_epi8(x1, vb)), _mm_cmpeq_epi8(x2, vc));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; end - p >= 3; ++p) {
        if ((p[0] | kCaseBit) == (a | kCaseBit) && (p[1] | kCaseBit) == (b | kCaseBit) &&
            (p[2] | kCaseBit) == (c | kCaseBit))
            return p;
    }
    return nullptr;
}

bool equalNoCase(const char *p, const char *needle, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k) {
        if (lower(p[k]) != lower(needle[k]))
            return false;
    }
    return true;
}

// Whether the ASCII needle (at least three characters) stands in [data, data + size), letters
// compared without regard to case. Candidates are found by three of its characters from
// anchor on: characters that seldom stand together in reply rows make the search fast.
bool containsMarker(const char *data, qsizetype size, const char *needle, qsizetype n, qsizetype anchor)
{
    if (size < n)
        return false;
    // A candidate leaves room for the needle on both sides of its anchor.
    const char *limit = data + size - (n - anchor - 3);
    for (const char *p = data + anchor;; ++p) {
        p = findFolded3(p, limit, needle[anchor], needle[anchor + 1], needle[anchor + 2]);
        if (p == nullptr)
            return false;
        if (equalNoCase(p - anchor, needle, n))
            return true;
    }
}

// "DIAG001", found by "AG0": letters next to digits seldom stand together in rows, where "0"
// and "001" (dates, case numbers) are common.
constexpr char kProbe[] = "DIAG001";
constexpr qsizetype kProbeSize = sizeof kProbe - 1;

bool containsProbe(const char *data, qsizetype size)
{
    return containsMarker(data, size, kProbe, kProbeSize, 2);
}

} // namespace

bool containsNoCase(const char *data, qsizetype size, const char *needle)
{
    const auto n = static_cast<qsizetype>(std::strlen(needle));
    if (n == 0)
        return true;
    if (n >= 3)
        return containsMarker(data, size, needle, n, 0);
    for (qsizetype i = 0; i + n <= size; ++i) {
        if (equalNoCase(data + i, needle, n))
            return true;
    }
    return false;
}

namespace {

constexpr char kDocumentEnd[] = "|EOD~|";
constexpr qsizetype kDocumentEndSize = sizeof kDocumentEnd - 1;

// Whether the ASCII needle stands in [data, data + size), letters compared without regard to
// case; for a few bytes.
bool containsShort(const char *data, qsizetype size, const char *needle, qsizetype n)
{
    for (qsizetype i = 0; i + n <= size; ++i) {
        if (equalNoCase(data + i, needle, n))
            return true;
    }
    return false;
}

// One pass over [data, end) for a probe ("DIAG001", found by its "AG0") and a document end
// ("|EOD~|", found by its "|EO"), both wholly inside; sixteen places are looked at in one step
// for both anchors at once.
void scanBoth(const char *data, const char *end, bool lookForProbe, ArrivalScan::Found &found)
{
    const auto check = [&](const char *p) {
        if (lookForProbe && !found.probeText && p - 2 >= data && end - (p - 2) >= kProbeSize &&
            equalNoCase(p - 2, kProbe, kProbeSize))
            found.probeText = true;
        if (!found.documentEnd && end - p >= kDocumentEndSize && equalNoCase(p, kDocumentEnd, kDocumentEndSize))
            found.documentEnd = true;
    };
    const auto done = [&] { return found.documentEnd && (found.probeText || !lookForProbe); };
    const char *p = data;
#if defined(__SSE2__)
    const __m128i fold = _mm_set1_epi8(kCaseBit);
    const __m128i pa = _mm_set1_epi8(static_cast<char>('A' | kCaseBit));
    const __m128i pb = _mm_set1_epi8(static_cast<char>('G' | kCaseBit));
    const __m128i pc = _mm_set1_epi8(static_cast<char>('0' | kCaseBit));
    const __m128i ea = _mm_set1_epi8(static_cast<char>('|' | kCaseBit));
    const __m128i eb = _mm_set1_epi8(static_cast<char>('E' | kCaseBit));
    const __m128i ec = _mm_set1_epi8(static_cast<char>('O' | kCaseBit));
    for (; end - p >= 18 && !done(); p += 16) {
        const __m128i x0 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), fold);
        const __m128i x1 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1)), fold);
        const __m128i x2 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 2)), fold);
        const __m128i probe =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(x0, pa), _mm_cmpeq_epi8(x1, pb)), _mm_cmpeq_epi8(x2, pc));
        const __m128i eod =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(x0, ea), _mm_cmpeq_epi8(x1, eb)), _mm_cmpeq_epi8(x2, ec));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(probe, eod))); mask != 0;
             mask &= mask - 1)
            check(p + __builtin_ctz(mask));
    }
#endif
    for (; end - p >= 3 && !done(); ++p) {
        const char a = static_cast<char>(p[0] | kCaseBit);
        const char b = static_cast<char>(p[1] | kCaseBit);
        const char c = static_cast<char>(p[2] | kCaseBit);
        if ((a == ('A' | kCaseBit) && b == ('G' | kCaseBit) && c == ('0' | kCaseBit)) ||
            (a == ('|' | kCaseBit) && b == ('E' | kCaseBit) && c == ('O' | kCaseBit)))
            check(p);
    }
}

} // namespace

ArrivalScan::Found ArrivalScan::feed(const char *data, qsizetype size, bool lookForProbe)
{
    Found found;
    if (size <= 0)
        return found;
    if (m_tailSize > 0) {
        // A text that starts in the bytes before and ends in these. Of the document end, fewer
        // bytes before than its length are joined, so an end found before is not found again.
        char joint[2 * TailSize];
        const qsizetype head = std::min(size, TailSize);
        std::memcpy(joint, m_tail, static_cast<size_t>(m_tailSize));
        std::memcpy(joint + m_tailSize, data, static_cast<size_t>(head));
        const qsizetype jointSize = m_tailSize + head;
        if (lookForProbe)
            found.probeText = containsShort(joint, jointSize, kProbe, kProbeSize);
        const qsizetype endFrom = std::max<qsizetype>(0, m_tailSize - (kDocumentEndSize - 1));
        found.documentEnd = containsShort(joint + endFrom, jointSize - endFrom, kDocumentEnd, kDocumentEndSize);
    }
    scanBoth(data, data + size, lookForProbe, found);
    if (size >= TailSize) {
        std::memcpy(m_tail, data + size - TailSize, TailSize);
        m_tailSize = TailSize;
    } else {
        const qsizetype keep = std::min(m_tailSize, TailSize - size);
        std::memmove(m_tail, m_tail + m_tailSize - keep, static_cast<size_t>(keep));
        std::memcpy(m_tail + keep, data, static_cast<size_t>(size));
        m_tailSize = keep + size;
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
    takeThrough(close - base);
    return true;
}

bool FrameBuffer::takeEmptyFrame()
{
    const char *base = m_data.constData();
    const char *end = base + m_data.size();
    const char *open = findDelimiter(base + m_head, end);
    if (open == nullptr || open + 1 >= end || open[1] != Delimiter)
        return false;
    takeThrough(open + 1 - base);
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
    // Only the bytes that arrived since the last scan are looked at, with the probe's length
    // less one before them (a probe split between two arrivals).
    const qsizetype from = std::max(m_head, m_scan - (kProbeSize - 1));
    return removeProbeFrames(from < m_data.size() && containsProbe(m_data.constData() + from, m_data.size() - from));
}

int FrameBuffer::removeProbeFrames(bool probeTextArrived)
{
    const char *base = m_data.constData();
    const char *end = base + m_data.size();
    // The frames are paired only where the probe's text stands, or while a frame that holds it
    // waits for its end.
    m_scan = m_data.size();
    if (!probeTextArrived && !m_probeWaiting)
        return 0;
    m_probeWaiting = false;
    // The frames pair up from the front as takeFrame takes them.
    int removed = 0;
    qsizetype at = m_head;
    while (at < m_data.size()) {
        base = m_data.constData();
        end = base + m_data.size();
        const char *open = findDelimiter(base + at, end);
        if (open == nullptr)
            break;
        const char *close = findDelimiter(open + 1, end);
        if (close == nullptr) {
            // A probe whose closing delimiter is still to come is removed once it has come.
            m_probeWaiting = containsProbe(open + 1, end - open - 1);
            break;
        }
        const qsizetype openAt = open - base;
        if (containsProbe(open + 1, close - open - 1)) {
            m_data.remove(openAt, close - open + 1);
            ++removed;
            at = openAt;
        } else {
            at = close - base + 1;
        }
    }
    m_scan = m_data.size();
    return removed;
}

void FrameBuffer::clear()
{
    m_data.truncate(0);
    m_head = 0;
    m_scan = 0;
    m_probeWaiting = false;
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
