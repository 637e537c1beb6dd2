#pragma once

#include "documents/DocumentReplyReader.h"
#include "documents/DocumentSpool.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// What the download window shows of a transfer. Every call comes on the GUI thread, from inside
// the transfer's waits.
class DocumentTransferView
{
public:
    virtual ~DocumentTransferView() = default;
    // The status line (also made visible).
    virtual void showStatus(const QString &text) = 0;
    // What the status line reads now: the transfer's last status, or a text the window put there
    // itself (its stopped text).
    virtual QString statusText() const = 0;
    // "File Type: " and the type in capitals.
    virtual void showFileType(const QString &text) = 0;
    // The progress bar's value (1 to 100) and its label.
    virtual void showProgress(int percent) = 0;
    // The note of a document of more than 99 pages.
    virtual void showLargeDocumentNote() = 0;
    // The status line stops blinking.
    virtual void stopBlinking() = 0;
};

// One document fetched over the connection: the request sent, the reply read from
// ReceiveBuffer as it arrives (through DocumentReplyReader, the body spooled to the Reports
// folder), the document saved under its name and handed to the desktop to open. It owns the
// connection while it runs; the caller has taken the turn. It waits on socket events and
// timers, never spinning, and keeps the event loop running so that Stop and the close box act.
class DocumentTransfer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DocumentTransfer)

public:
    // view may be nullptr (nothing is shown); it must outlive the transfer's run.
    explicit DocumentTransfer(DocumentTransferView *view = nullptr, QObject *parent = nullptr);
    ~DocumentTransfer() override;

    // The whole retrieval for a Documents-tab line and its page count text. Returns false when the
    // document was saved and handed to the desktop, true when the retrieval failed (the status
    // and the log say why; a write-protected document of the same name was reported in a box).
    bool GetDocument(const QString &retrievalString, const QString &pageQty);

    // Reads the reply: 0 when the end frames arrived, -1 when the read was abandoned (too many
    // searching frames or a cancel, the stop request sent; a lost connection), 1 on any other
    // failure (silence, a reply that is not a document reply, the temporary file).
    int ReadDocument();

    // The Stop button: "STOP¦" goes to the server at the transfer's next pass; the transfer goes
    // on to the end of the reply and still saves a document that arrives whole within the
    // drain's total (ReplyDrain::TotalSeconds, scaled). A reply not ended by then (a body that
    // does not end, a server gone quiet) is given up with its connection, and the read ends -1.
    void requestStop();
    // The window is closing: "STOP¦" is sent, the rest of the reply is read and dropped, and
    // nothing is saved or opened; within the same total, as for Stop.
    void cancel();

    bool running() const { return m_running; }
    bool cancelled() const { return m_cancelled; }
    // The saved document after a successful GetDocument.
    QString savedPath() const { return m_savedPath; }
    // The Reports folder of the program folder, where documents and Tempfile.bin go.
    static QString ReportsFolder();

    // The progress bar's value for received bytes of an expected size: 1 below one per cent,
    // 100 from 99 per cent on (whole per cents rounded half to even).
    static int ProgressPercent(qint64 received, qint64 expected);

    // The transfer state as the reply is read.
    bool FileLenFound{false};
    qint64 DocFileLen{0};
    bool FileTypeFound{false};
    QString DocFileType;

    // The most bytes the receive buffer held at one pass (what the client kept in memory).
    qsizetype peakBufferedBytes() const { return m_peakBuffered; }

private:
    bool failureBlock(const QString &description, int number);
    void setStatus(const QString &text);
    void animate();
    bool sendStop();
    void showProgressFor(const DocumentReplyReader &reader, qint64 received);

    DocumentTransferView *m_view;
    DocumentSpool m_spool;
    QTimer m_animation;
    QString m_status;
    QString m_pageQty;
    int m_percent{0};
    bool m_running{false};
    bool m_stopWanted{false};
    bool m_stopSent{false};
    bool m_cancelled{false};
    QString m_savedPath;
    // Why the last read ended without a document, in the user's words; empty after a whole one.
    QString m_readFailure;
    qsizetype m_peakBuffered{0};
};
