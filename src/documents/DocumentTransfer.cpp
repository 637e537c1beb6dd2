#include "documents/DocumentTransfer.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "documents/DocumentNames.h"
#include "net/Connection.h"
#include "net/frmWinsock.h"
#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"
#include "windowing/ReplyDrain.h"

#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The waiting animation adds " *" to the status line at this pace while the server is contacted.
constexpr int AnimationIntervalMs = 500;
// Silence after which a reply that is only being read to its end (a cancel, the searching
// limit, a reply that could not be read) is given up, and the longest a read goes on in all once
// a stop was asked for or the reply failed; scaled like every connection limit. The same as the
// other windows' drains.
constexpr double DrainGraceSeconds = ReplyDrain::GraceSeconds;
constexpr double DrainTotalSeconds = ReplyDrain::TotalSeconds;
// The longest slice one wait sleeps before the loop looks at its clocks again.
constexpr qint64 WaitSliceMs = 250;

const QString ContactingStatus = QStringLiteral("Status: Contacting Vellamor Document Server.");
const QString StopNotSent = QStringLiteral("The stop request could not be sent.");
const QString WindowClosed = QStringLiteral("The download window was closed during the transfer.");

bool connected()
{
    return SocketRef != nullptr && SocketRef->state() == SocketControl::Connected;
}

// RawTransferActive for the whole reply: the socket layer then scans none of its bytes (the reader
// answers the keep-alive probes that come before the body). Cleared on every way out.
class RawTransferScope final
{
public:
    RawTransferScope() { RawTransferActive = true; }
    ~RawTransferScope() { RawTransferActive = false; }
    RawTransferScope(const RawTransferScope &) = delete;
    RawTransferScope &operator=(const RawTransferScope &) = delete;
};

qint64 roundHalfEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

QString failureText(DocumentReplyReader::Failure failure)
{
    switch (failure) {
    case DocumentReplyReader::Failure::NoDocument:
        return QStringLiteral("the reply ended without a document");
    case DocumentReplyReader::Failure::BadHeader:
        return QStringLiteral("the document header cannot be read");
    case DocumentReplyReader::Failure::BadEnd:
        return QStringLiteral("the end frames do not follow the declared length");
    case DocumentReplyReader::Failure::FrameTooLong:
        return QStringLiteral("a reply frame is too long");
    case DocumentReplyReader::Failure::SinkFailed:
        return QStringLiteral("the temporary file cannot be written");
    case DocumentReplyReader::Failure::None:
        break;
    }
    return QString();
}

} // namespace

DocumentTransfer::DocumentTransfer(DocumentTransferView *view, QObject *parent)
    : QObject(parent), m_view{view}, m_spool{ReportsFolder()}
{
    m_animation.setInterval(AnimationIntervalMs);
    connect(&m_animation, &QTimer::timeout, this, &DocumentTransfer::animate);
}

DocumentTransfer::~DocumentTransfer() = default;

QString DocumentTransfer::ReportsFolder()
{
    return ProgramFolder::filePath(QStringLiteral("Reports"));
}

int DocumentTransfer::ProgressPercent(qint64 received, qint64 expected)
{
    const qint64 perPercent = std::max<qint64>(1, roundHalfEven(static_cast<double>(expected) / 100.0));
    if (received < perPercent)
        return 1;
    const double ratio = static_cast<double>(received) / static_cast<double>(perPercent);
    if (ratio >= 99.0)
        return 100;
    return static_cast<int>(std::clamp<qint64>(roundHalfEven(ratio), 1, 100));
}

void DocumentTransfer::requestStop()
{
    m_stopWanted = true;
}

void DocumentTransfer::cancel()
{
    m_cancelled = true;
    m_stopWanted = true;
}

void DocumentTransfer::setStatus(const QString &text)
{
    m_status = text;
    if (m_view != nullptr)
        m_view->showStatus(text);
}

void DocumentTransfer::animate()
{
    // The line as the user reads it: after Stop it holds the window's stopped text, which the
    // animation leaves alone.
    const QString shown = m_view != nullptr ? m_view->statusText() : m_status;
    if (!shown.contains(QLatin1String("Contact")))
        return;
    QString text = shown + QStringLiteral(" *");
    if (text.size() > 150)
        text = ContactingStatus + QLatin1Char(' ');
    setStatus(text);
}

bool DocumentTransfer::sendStop()
{
    m_stopSent = true;
    if (SendReq(QStringLiteral("STOP") + Codepage::FieldSeparator) == 0)
        return true;
    LogAppInfo(QStringLiteral("Exiting Doc Retrieval. In frmDocTransfer:StopCurrentSearch(). Error: "));
    return false;
}

void DocumentTransfer::showProgressFor(const DocumentReplyReader &reader, qint64 received)
{
    qint64 expected = 0;
    if (reader.headerSeen()) {
        expected = reader.length();
        received = reader.bodyReceived();
    } else if (const std::optional<int> pages = DocumentNames::PageCount(m_pageQty); pages && *pages > 0) {
        expected = static_cast<qint64>(*pages) * 16000;
    }
    const int percent = ProgressPercent(received, expected);
    if (percent == m_percent)
        return;
    m_percent = percent;
    if (m_view != nullptr)
        m_view->showProgress(percent);
}

int DocumentTransfer::ReadDocument()
{
    FileLenFound = false;
    FileTypeFound = false;
    DocFileLen = 0;
    m_percent = 0;
    m_readFailure.clear();
    const double scale = ConnectionTimeScale();
    // In 32 bits and more: any time-out the options allow fits.
    const qint64 silenceLimitMs = static_cast<qint64>(static_cast<double>(SearchTimeoutMins) * 60.0 * 1000.0 * scale);
    const qint64 graceMs = static_cast<qint64>(DrainGraceSeconds * 1000.0 * scale);
    const qint64 drainTotalMs = static_cast<qint64>(DrainTotalSeconds * 1000.0 * scale);

    // The folder first: the temporary file lives in it.
    EnsureFolder(ReportsFolder());
    if (!m_spool.open()) {
        LogAppInfo(QStringLiteral("ERROR *** Cannot create the temporary file ") + m_spool.tempPath() +
                   QStringLiteral(": ") + m_spool.error());
        m_readFailure = QStringLiteral("The temporary file cannot be created: ") + m_spool.error();
        return 1;
    }

    // Set once the stop request went out for the searching limit or a cancel, or the reply could
    // not be read: the rest of the reply is read to its end and dropped, and the read then ends
    // with droppedResult.
    bool abandoning = false;
    int droppedResult = -1;
    DocumentReplyReader reader(
        [this, &abandoning](const char *data, qsizetype size) { return abandoning || m_spool.write(data, size); },
        [](const QString &type) { return DocumentNames::IsDocumentType(type); }, MaxSearchingMsgs);
    QElapsedTimer silence;
    silence.start();
    // Runs from the moment a stop was asked for (Stop, a cancel, the searching limit) or the reply
    // failed: from then on the read lasts the drain's total at most, whatever arrives (searching
    // frames, a body that does not end, nothing at all), however often arriving bytes restart its
    // silence. A reply still unfinished then gives its connection up.
    QElapsedTimer drain;
    const auto startDrain = [&drain] {
        if (!drain.isValid())
            drain.start();
    };
    qint64 received = 0;
    quint64 seen = ReceiveBuffer.totalReceived();

    // Why a read that went wrong ended, for the failure line of GetDocument: what stopped it
    // first, then what ended it.
    const auto endRead = [this](int result, const QString &why = QString()) {
        if (result != 0) {
            m_spool.discard();
            if (!why.isEmpty())
                m_readFailure = m_readFailure.isEmpty() ? why : m_readFailure + QLatin1Char(' ') + why;
        }
        return result;
    };

    while (true) {
        if (!ReceiveBuffer.isEmpty()) {
            silence.restart();
            m_peakBuffered = std::max(m_peakBuffered, ReceiveBuffer.size());
            const QByteArray take = ReceiveBuffer.takeAll();
            received += take.size();
            reader.feed(take);
            for (int probes = reader.takeProbes(); probes > 0; --probes) {
                if (frmWinsock *socketWindow = SocketWindow(); socketWindow != nullptr)
                    socketWindow->AnswerKeepAliveProbe();
            }
            for (const QString &frame : reader.takeOtherFrames())
                LogAppInfo(QStringLiteral("Document Server reply: ") + LoggableText(frame));
            if (!abandoning) {
                if (m_status != QLatin1String("Status: Retrieving Document.") && !reader.finished())
                    setStatus(QStringLiteral("Status: Retrieving Document."));
                if (reader.headerSeen() && !FileLenFound) {
                    FileLenFound = true;
                    DocFileLen = reader.length();
                }
                if (reader.headerSeen() && !FileTypeFound) {
                    FileTypeFound = true;
                    DocFileType = reader.type();
                    if (m_view != nullptr)
                        m_view->showFileType(QStringLiteral("File Type: ") + DocFileType.toUpper());
                } else if (!FileTypeFound) {
                    DocFileType = QStringLiteral("N/A");
                }
                showProgressFor(reader, received);
            }
        }
        seen = ReceiveBuffer.totalReceived();

        // However many frames came in one take, the limit counts frames: the stop request goes
        // out once, and the rest of the reply is read to its end and dropped.
        if (!abandoning && reader.searchingLimitReached()) {
            LogAppInfo(
                QStringLiteral("Too many searching messages from the Document Server (%1). Sending stop request.")
                    .arg(MaxSearchingMsgs + 1));
            m_spool.discard();
            m_readFailure = QStringLiteral("Too many searching messages from the Document Server.");
            if (!sendStop())
                return endRead(1, StopNotSent);
            abandoning = true;
            silence.restart();
            startDrain();
        }

        if (abandoning) {
            if (reader.replyEnded())
                return endRead(droppedResult);
        } else if (reader.finished()) {
            if (reader.state() == DocumentReplyReader::State::Complete) {
                LogAppInfo(QStringLiteral("All document data received."));
                // A stop that came too late to matter is no reason for anything.
                m_readFailure.clear();
                m_percent = 100;
                if (m_view != nullptr)
                    m_view->showProgress(100);
                return 0;
            }
            if (reader.failure() == DocumentReplyReader::Failure::BadHeader) {
                LogAppInfo(QStringLiteral("ERROR *** Can't get size and/or type of document file. In GetDocument()"));
                LogAppInfo(QStringLiteral("ERROR *** Document File was not written."));
            }
            LogAppInfo(QStringLiteral("ERROR *** Document Server reply not read to its end: ") +
                       failureText(reader.failure()) + QStringLiteral(". In ReadDocument()"));
            if (m_readFailure.isEmpty())
                m_readFailure = QStringLiteral("The Document Server reply cannot be read: ") +
                                failureText(reader.failure()) + QLatin1Char('.');
            // The rest of a reply that could not be read may still be arriving: the reader passes
            // over it to its end (already read when the end frames came in the same take), so
            // that the next request does not take it for its own reply.
            if (reader.replyEnded() || !connected())
                return endRead(1);
            abandoning = true;
            droppedResult = 1;
            silence.restart();
            startDrain();
        }

        if (m_stopWanted && !m_stopSent) {
            if (m_readFailure.isEmpty())
                m_readFailure = m_cancelled ? WindowClosed : QStringLiteral("Stopped by the user during the transfer.");
            const bool sent = sendStop();
            startDrain();
            if (m_cancelled) {
                if (!sent)
                    return endRead(-1, StopNotSent);
                abandoning = true;
                silence.restart();
            }
        }

        // After a stop or a failed reply the server may go on sending for as long as it likes
        // (searching frames, a body declared two gigabytes long): the read ends at the drain's
        // total, and the connection it came on is given up so that none of it reaches a later
        // request.
        if (drain.isValid() && drain.elapsed() >= drainTotalMs) {
            m_spool.discard();
            AbandonConnection(ReplyDrain::abandonedText());
            ClearReceiveBuffer();
            return endRead(abandoning ? droppedResult : -1,
                           QStringLiteral("The reply did not end in time, so the connection was closed."));
        }

        if (!connected()) {
            LogAppInfo(QStringLiteral("Connection to Servers was dropped!. Document Download is Incomplete!"));
            if (SocketRef != nullptr)
                SocketRef->close();
            ClearReceiveBuffer();
            return endRead(-1, QStringLiteral("The connection to the Vellamor Server was lost."));
        }

        const qint64 limit = abandoning ? graceMs : silenceLimitMs;
        if (silence.elapsed() > limit) {
            if (abandoning)
                return endRead(droppedResult);
            LogAppInfo(QStringLiteral("Timed Out waiting for response from Document Server. In ReadDocument()"));
            return endRead(1, QStringLiteral("No reply from the Document Server within the time-out."));
        }

        qint64 wait = std::clamp<qint64>(limit - silence.elapsed() + 1, 1, WaitSliceMs);
        if (drain.isValid())
            wait = std::clamp<qint64>(drainTotalMs - drain.elapsed() + 1, 1, wait);
        Waits::waitUntil(
            [&seen, this] {
                return ReceiveBuffer.totalReceived() != seen || !connected() || (m_stopWanted && !m_stopSent);
            },
            wait);
    }
}

bool DocumentTransfer::GetDocument(const QString &retrievalString, const QString &pageQty)
{
    m_running = true;
    m_savedPath.clear();
    m_pageQty = pageQty;
    const struct RunningScope
    {
        bool &running;
        ~RunningScope() { running = false; }
    } runningScope{m_running};

    ClearReceiveBuffer();
    const std::optional<QString> request = DocumentNames::DocumentRequest(retrievalString);
    if (!request) {
        LogAppInfo(QStringLiteral("ERROR *** Document request not sent: the line is empty or holds a delimiter or "
                                  "control character."));
        return failureBlock(QString(), 0);
    }
    ClearReceiveBuffer();
    int result = 1;
    {
        const RawTransferScope raw;
        if (SendReq(*request) != 0)
            return failureBlock(QStringLiteral("The document request could not be sent."), 0);

        setStatus(ContactingStatus);
        if (m_view != nullptr)
            m_view->stopBlinking();
        if (const std::optional<int> pages = DocumentNames::PageCount(pageQty); pages && *pages > 99 && m_view)
            m_view->showLargeDocumentNote();
        m_animation.start();
        result = ReadDocument();
        m_animation.stop();
    }
    setStatus(QStringLiteral("Status: Saving Document."));
    if (result != 0 || m_cancelled)
        return failureBlock(m_cancelled && m_readFailure.isEmpty() ? WindowClosed : m_readFailure, 0);

    LogAppInfo(QStringLiteral("Writing Document to File.."));
    setStatus(QStringLiteral("Status: Saving File to Reports Folder.."));
    if (DocFileType.isEmpty() || DocFileLen == 0) {
        LogAppInfo(QStringLiteral("ERROR *** Can't get size and/or type of document file. In GetDocument()"));
        LogAppInfo(QStringLiteral("ERROR *** Document File was not written."));
        return failureBlock(QString(), 0);
    }
    if (!DocumentNames::IsDocumentType(DocFileType)) {
        LogAppInfo(QStringLiteral("ERROR *** Document type not accepted: ") + LoggableText(DocFileType) +
                   QStringLiteral(". In GetDocument()"));
        LogAppInfo(QStringLiteral("ERROR *** Document File was not written."));
        return failureBlock(QStringLiteral("Document type not accepted: ") + LoggableText(DocFileType), 0);
    }

    const QString fileName = DocumentNames::BuildDocFileName(retrievalString) + QLatin1Char('.') + DocFileType;
    switch (m_spool.save(fileName)) {
    case DocumentSpool::SaveResult::Saved:
        break;
    case DocumentSpool::SaveResult::Locked: {
        const QString crlf = QStringLiteral("\r\n");
        Prompts::message(AppTitle,
                         QStringLiteral("Vellamor Document Retrieval Error. File is already open in Viewer or exists "
                                        "on this PC in the reports folder already. ") +
                             crlf + crlf +
                             QStringLiteral("Please close the file if open or try opening within the Reports folder "
                                            "in My Computer."),
                         Prompts::OkOnly | Prompts::Exclamation, dynamic_cast<QWidget *>(m_view));
        return failureBlock(QStringLiteral("Permission denied"), 70);
    }
    case DocumentSpool::SaveResult::NotInside:
        return failureBlock(QStringLiteral("The document name leaves the Reports folder: ") + fileName, 0);
    case DocumentSpool::SaveResult::Failed:
        return failureBlock(m_spool.error(), 0);
    }
    m_savedPath = m_spool.path();
    LogAppInfo(QStringLiteral("Saved document to file: ") + m_savedPath);
    setStatus(QStringLiteral("Status: Opening file .. "));

    Shell::openDocument(m_savedPath, dynamic_cast<QWidget *>(m_view));
    LogAppInfo(QStringLiteral("Document was opened for view/print by client."));
    setStatus(QStringLiteral("Status: Document Retrieval Complete. Closing."));
    if (m_view != nullptr)
        m_view->stopBlinking();
    return false;
}

bool DocumentTransfer::failureBlock(const QString &description, int number)
{
    LogAppInfo(QStringLiteral("ERROR *** in GetDocument(). Err is: ") + description + QStringLiteral(" #: ") +
               QString::number(number));
    setStatus(QStringLiteral("Status: Document Retrieval Failed. Please try again at a later time."));
    m_spool.discard();
    ClearReceiveBuffer();
    if (m_view != nullptr)
        m_view->stopBlinking();
    return true;
}
