/*
 * Serves document downloads: a GETDOC request gets raw bytes made of optional Searching frames, a
 * FILELEN/TYPE header, the document body and the end frames. replyFor reads the case number and
 * document id with one shared regular expression, lets document pick a body by id (a generated
 * PDF, a TIFF, short text or program bytes, or a padded bulk PDF), and wraps it with reply. rules
 * registers replyFor for every document request and adds id rules that send the same bytes one at
 * a time, slowly, not at all or only half. documentLine writes the document list lines.
 */
#include "testserver/DocumentRecords.h"

#include "platform/Codepage.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace {

const QString Sep(Codepage::FieldSeparator);

// <court word>¦GETDOC¦<case>¦<id>¦…: captures the case number and the document id.
const QRegularExpression &requestPattern()
{
    // Either U+00A6 or '~' is accepted as a separator; group 1 is the case number and group 2 the
    // document id, both possibly empty. The expression is built once, on first use.
    static const QRegularExpression pattern(QStringLiteral("^\\w*[\\x{00A6}~]GETDOC[\\x{00A6}~]([^\\x{00A6}~]*)[\\x{"
                                                           "00A6}~]([^\\x{00A6}~]*)[\\x{00A6}~]"));
    return pattern;
}

// An empty string when the request does not match.
QString documentId(const QString &request)
{
    return requestPattern().match(request).captured(2);
}

QString caseNumber(const QString &request)
{
    return requestPattern().match(request).captured(1);
}

// Least significant byte first, the "II" byte order makeTiff declares.
void appendLe16(QByteArray &out, quint16 v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void appendLe32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Text inside a PDF string: the three characters that need it escaped.
QByteArray pdfText(const QString &text)
{
    // Latin-1 bytes with a backslash before '(', ')' and '\', so a title cannot end the PDF string
    // early: "A(1)" becomes "A\(1\)".
    QByteArray out;
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            out.append('\\');
        out.append(c);
    }
    return out;
}

ScriptRule documentRule(const QString &id)
{
    ScriptRule rule;
    // The escaped id must fill the whole field between separators, so the rule for "SLOW" does not
    // match an id "SLOWER".
    rule.pattern = QRegularExpression(QStringLiteral("^\\w*[\\x{00A6}~]GETDOC[\\x{00A6}~][^\\x{00A6}~]*[\\x{00A6}~]") +
                                      QRegularExpression::escape(id) + QStringLiteral("[\\x{00A6}~]"));
    rule.reply.rawHandler = DocumentRecords::replyFor;
    return rule;
}

} // namespace

namespace DocumentRecords {

QByteArray makePdf(const QString &title, int pages)
{
    // At least one page. Page p is object 4+2p and its contents 5+2p, so two pages give Kids [4 0
    // R 6 0 R] and seven objects in all.
    pages = std::max(1, pages);
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its contents per page.
    QList<QByteArray> objects;
    QByteArray kids;
    for (int p = 0; p < pages; ++p)
        kids += QByteArray::number(4 + 2 * p) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(pages) + " >>";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int p = 0; p < pages; ++p) {
        const QByteArray content = "BT /F1 18 Tf 72 720 Td (" + pdfText(title) + ") Tj 0 -28 Td /F1 12 Tf (Page " +
                                   QByteArray::number(p + 1) + " of " + QByteArray::number(pages) +
                                   " - made up by the Vellamor test server) Tj ET";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> "
                   "/Contents " +
                       QByteArray::number(5 + 2 * p) + " 0 R >>";
        // /Length is the exact byte count of the content stream.
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream";
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Each object's byte offset, taken before it is written, feeds the cross-reference table.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the free list head; each entry is exactly 20 bytes (ten-digit offset, space,
    // generation, space, flag, space, newline), as the table format requires.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // startxref gives the byte offset of the "xref" keyword.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray makeTiff(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    const quint32 pixels = static_cast<quint32>(width * height);
    constexpr quint16 Entries = 11;
    const quint32 ifdOffset = 8;
    // The directory is a 2-byte count, 11 entries of 12 bytes and a 4-byte next offset, 138 bytes,
    // so the resolutions start at 146 and the pixels at 162; a 64x48 image gives 162 + 3072 = 3234
    // bytes.
    const quint32 ifdSize = 2 + Entries * 12 + 4;
    const quint32 resolutionOffset = ifdOffset + ifdSize;
    const quint32 imageOffset = resolutionOffset + 16;

    // "II" followed by 42 marks a little-endian TIFF.
    QByteArray tiff("II*\0", 4);
    appendLe32(tiff, ifdOffset);
    appendLe16(tiff, Entries);
    const auto entry = [&tiff](quint16 tag, quint16 type, quint32 count, quint32 value) {
        appendLe16(tiff, tag);
        appendLe16(tiff, type);
        appendLe32(tiff, count);
        appendLe32(tiff, value);
    };
    constexpr quint16 Short = 3, Long = 4, Rational = 5;
    // Entries go in ascending tag order; one-value SHORT and LONG entries hold their value in
    // place, while a RATIONAL needs 8 bytes and so points to the pair written after the directory.
    entry(256, Long, 1, static_cast<quint32>(width));  // ImageWidth
    entry(257, Long, 1, static_cast<quint32>(height)); // ImageLength
    entry(258, Short, 1, 8);                           // BitsPerSample
    entry(259, Short, 1, 1);                           // Compression: none
    entry(262, Short, 1, 1);                           // PhotometricInterpretation: black is zero
    entry(273, Long, 1, imageOffset);                  // StripOffsets
    entry(277, Short, 1, 1);                           // SamplesPerPixel
    entry(278, Long, 1, static_cast<quint32>(height)); // RowsPerStrip
    entry(279, Long, 1, pixels);                       // StripByteCounts
    entry(282, Rational, 1, resolutionOffset);         // XResolution
    entry(283, Rational, 1, resolutionOffset + 8);     // YResolution
    appendLe32(tiff, 0);                               // no further image
    // 200/1 for both the X and the Y resolution.
    for (int i = 0; i < 2; ++i) {
        appendLe32(tiff, 200);
        appendLe32(tiff, 1);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A grey ramp crossed by a dark frame and diagonal, like a scanned form.
            const bool ink = x == 0 || y == 0 || x == width - 1 || y == height - 1 || x == y;
            // Ink pixels are 0; the others run from 128 at the left edge towards 254 at the right.
            tiff.append(static_cast<char>(ink ? 0 : 128 + (x * 127) / width));
        }
    }
    return tiff;
}

QByteArray reply(const QByteArray &body, const QString &type, int searchingFrames)
{
    QByteArray out;
    // Each frame is '|'-delimited and alternates its wording: three frames read "1 of 3 For
    // Documents", "2 of 3 Superior Court", "3 of 3 For Documents".
    for (int i = 0; i < searchingFrames; ++i) {
        const QString progress = QStringLiteral("%1 of %2").arg(i + 1).arg(searchingFrames);
        out += '|' +
               Codepage::fromUnicode(
                   QStringLiteral("Searching~") + progress +
                   (i % 2 == 0 ? QStringLiteral(" For Documents~") : QStringLiteral(" Superior Court~"))) +
               '|';
    }
    // The body follows unframed; since a body can hold marker text itself (MARKERS, BULK), only
    // FILELEN tells where it ends.
    out += "|FILELEN=" + QByteArray::number(body.size()) + "~TYPE=" + Codepage::fromUnicode(type) + "~|";
    out += body;
    out += "|EOD~||EOF~|";
    return out;
}

Document document(const QString &request)
{
    const QString id = documentId(request);
    // Ids are compared case-insensitively.
    const QString upper = id.toUpper();
    const QString title = QStringLiteral("Case %1 - Document %2").arg(caseNumber(request), id);
    if (upper.startsWith(QLatin1String("TIFF")))
        return {makeTiff(64, 48), QStringLiteral("tif"), 0};
    if (upper == QLatin1String("SEARCHING"))
        return {makePdf(title, 2), QStringLiteral("pdf"), 3};
    if (upper == QLatin1String("MANYSEARCH"))
        return {makePdf(title, 1), QStringLiteral("pdf"), 20};
    if (upper == QLatin1String("MARKERS")) {
        QByteArray body = makePdf(title, 1);
        // A PDF comment line holding frame markers, inserted just before %%EOF and so after the
        // xref data, which keeps the recorded offsets right.
        body.insert(body.indexOf("%%EOF"), "% |EOF~| |Searching~1 For Documents~| diag001 |DIAG001| |EOD~||EOF~|\n");
        return {body, QStringLiteral("pdf"), 1};
    }
    if (upper == QLatin1String("TINY"))
        return {QByteArrayLiteral("made-up tiny note.\r\n"), QStringLiteral("txt"), 0};
    if (upper == QLatin1String("EXE"))
        return {QByteArrayLiteral("MZ made-up program"), QStringLiteral("exe"), 0};
    if (upper.startsWith(QLatin1String("BULK"))) {
        // The size is the number after "BULK", clamped to between 1 byte and 1 GiB, so "BULK0" or
        // a non-numeric suffix gives 1 byte. The PDF is padded with the repeating pattern, or
        // truncated when the size is below the PDF's.
        const qsizetype size = std::clamp<qsizetype>(id.mid(4).toLongLong(), 1, qsizetype(1) << 30);
        QByteArray body = makePdf(title, 1);
        const QByteArray pattern = "0123456789 made up court document bytes |EOF~| \x01\x02\xA6\xFF\n";
        body.reserve(size);
        while (body.size() < size)
            body.append(pattern.constData(), std::min<qsizetype>(pattern.size(), size - body.size()));
        body.truncate(size);
        return {body, QStringLiteral("pdf"), 0};
    }
    return {makePdf(title, 1), QStringLiteral("pdf"), 0};
}

QByteArray replyFor(const QString &request)
{
    // A bulk reply is made once and kept (the last one), so that a benchmark times the transfer.
    static QMutex bulkMutex;
    static QString bulkId;
    static QByteArray bulkReply;
    const QString id = documentId(request);
    // The bulk test ignores case, but the cache is keyed by the exact id, so "bulk10" and "BULK10"
    // are built separately. Only the last bulk reply is kept, and the lock is held only while
    // reading or storing it, not while building.
    const bool bulk = id.startsWith(QLatin1String("BULK"), Qt::CaseInsensitive);
    if (bulk) {
        const QMutexLocker lock(&bulkMutex);
        if (bulkId == id)
            return bulkReply;
    }
    const Document doc = document(request);
    QByteArray bytes = reply(doc.body, doc.type, doc.searchingFrames);
    if (bulk) {
        const QMutexLocker lock(&bulkMutex);
        bulkId = id;
        bulkReply = bytes;
    }
    return bytes;
}

QString documentLine(const QString &caseNumber, const QString &documentId, const QString &subNumber,
                     const QString &date, const QString &pages, const QString &description)
{
    // The part after "=" has the layout of a GETDOC request, followed by the "~"-separated sub
    // number, date, pages and description, each closed by "~".
    return QStringLiteral("RETRIEVEDOC=WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep + caseNumber + Sep +
           documentId + Sep + QStringLiteral("~") + subNumber + QStringLiteral("~") + date + QStringLiteral("~") +
           pages + QStringLiteral("~") + description + QStringLiteral("~");
}

bool isDocumentRequest(const QString &request)
{
    return requestPattern().match(request).hasMatch();
}

QList<ScriptRule> rules()
{
    QList<ScriptRule> out;
    // Any document request; the rules after it (tried first) change how the reply travels.
    ScriptRule any;
    any.pattern = requestPattern();
    any.reply.rawHandler = replyFor;
    out << any;

    // The id rules below all use replyFor; only the delivery differs: chunks of 1, chunks of 512
    // with 10 ms between, no reply, or a dropped connection.
    ScriptRule bytewise = documentRule(QStringLiteral("BYTEWISE"));
    bytewise.reply.chunks = {1};
    out << bytewise;
    ScriptRule slow = documentRule(QStringLiteral("SLOW"));
    slow.reply.chunks = {512};
    slow.reply.chunkDelayMs = 10;
    out << slow;
    ScriptRule silent = documentRule(QStringLiteral("SILENT"));
    silent.reply.silent = true;
    out << silent;
    ScriptRule drop = documentRule(QStringLiteral("DROP"));
    // Half the length of the reply for id DROP and case "0", computed once when the rules are
    // built; the title holds the case number, so another case's reply differs slightly in length.
    drop.reply.dropAfterBytes = replyFor(QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep +
                                         QStringLiteral("0") + Sep + QStringLiteral("DROP") + Sep)
                                    .size() /
                                2;
    out << drop;
    return out;
}

} // namespace DocumentRecords
