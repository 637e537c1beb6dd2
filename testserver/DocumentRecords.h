#pragma once

#include "testserver/ServerScript.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The server's made-up court documents: small PDF and TIFF files it writes itself, sent as the
// document reply (searching frames, "|FILELEN=…~TYPE=…~|", the body, "|EOD~||EOF~|").
//
// A document request is what the download window sends for a Documents-tab line:
//   WASUPDOC¦GETDOC¦<case number>¦<document id>¦~<sub #>~<date>~<pages>~<description>~
// (any court word in front, "¦" or "~" between the first fields). The document id scripts the
// answer:
//   TIFF…        a TIFF image
//   SEARCHING    three searching frames before the header
//   MANYSEARCH   twenty searching frames before the header (beyond the client's limit)
//   MARKERS      a body holding "|EOF~|", "|Searching~", "diag001" and "|EOD~|"
//   TINY         a 20-byte text document
//   EXE          a document declared as type "exe" (refused by the client)
//   BULK<n>      a PDF-looking body of n bytes (benchmarks)
//   BYTEWISE     the reply written one byte per write
//   SLOW         the reply in 512-byte writes 10 ms apart
//   SILENT       no reply at all
//   DROP         the connection closed halfway through the body
// Every other id gives a small PDF of the case and document.
namespace DocumentRecords {

// A valid PDF of the given pages, each showing the title.
QByteArray makePdf(const QString &title, int pages);
// A valid uncompressed 8-bit grey TIFF of the given size.
QByteArray makeTiff(int width, int height);
// The whole document reply for a body.
QByteArray reply(const QByteArray &body, const QString &type, int searchingFrames = 0);

// The body, type and searching frames the server sends for a request.
struct Document
{
    QByteArray body;
    QString type;
    int searchingFrames{0};
};
Document document(const QString &request);
// The reply bytes the server sends for a request.
QByteArray replyFor(const QString &request);

// A retrievable Documents-tab line for a made-up document, as a documents reply lists it.
QString documentLine(const QString &caseNumber, const QString &documentId, const QString &subNumber,
                     const QString &date, const QString &pages, const QString &description);

// Whether a request is a document request (and not the Documents tab's list request).
bool isDocumentRequest(const QString &request);

QList<ScriptRule> rules();

} // namespace DocumentRecords
