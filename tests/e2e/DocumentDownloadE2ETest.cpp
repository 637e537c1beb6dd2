// The download window against the test server: a made-up document fetched in its turn, saved in
// the Reports folder byte for byte under its name and handed to the desktop, however the reply
// is cut; and every way a retrieval fails (refused type, silence, dropped connection, too many
// searching frames), stops and closes, each leaving the queue, the flags and the folder clean.

#include "app/Program.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/frmQueue.h"
#include "documents/DocumentNames.h"
#include "documents/frmDocTransfer.h"
#include "net/Connection.h"
#include "net/frmWinsock.h"
#include "platform/Codepage.h"
#include "platform/ExternalCommand.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"
#include "support/CommandRecorder.h"
#include "support/FakeProgramOnPath.h"
#include "support/LoopbackServer.h"
#include "support/LoopbackSession.h"
#include "support/TempProgramFolder.h"
#include "testserver/DocumentRecords.h"
#include "windowing/ReplyDrain.h"
#include "windowing/RequestTurn.h"
#include "windowing/WindowHost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

const QString Sep(Codepage::FieldSeparator);
const QString CaseNumber = QStringLiteral("04-2-01234-5");
constexpr double kScale = 0.05; // a one-minute silence limit becomes 3 s
const QString ErrorTitle = QStringLiteral("Vellamor Document Retrieval Error..");
const QString ErrorText = QStringLiteral(
    "An error was encountered while retrieving this document. Please retry this search at a later time.");

QString lineFor(const QString &documentId, const QString &pages = QStringLiteral("3"))
{
    return DocumentRecords::documentLine(CaseNumber, documentId, QStringLiteral("DOC1"), QStringLiteral("12/01/2004"),
                                         pages, QStringLiteral("Summons"));
}

class DocumentDownloadE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetConnectionTimeScale(kScale);
        SearchTimeoutMins = 1;
        MaxSearchingMsgs = 12;
        ShowAlerts = false;
        StopAllSearches = SearchInProgress = false;
        LoggedIn = true;
        QueueForm().FIFO.clear();
        ClearReceiveBuffer();
        Prompts::beginScript();
        recordCommands(opened);
        server = std::make_unique<LoopbackServer>(folder);
        ASSERT_TRUE(server->started());
        (*server)->script().add(DocumentRecords::rules());
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(Waits::waitUntil([this] { return (*server)->connectionCount() == 1; }, 2000));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Reports")));
        folder.write(QStringLiteral("Reports/earlier.pdf"), "an earlier document");
    }

    void TearDown() override
    {
        if (window)
            delete window.data();
        ExternalCommand::setRecorder({});
        endLoopbackSession(server);
    }

    // Opens the window as the case window's double-click does, with a fast turn timer.
    frmDocTransfer *open(const QString &line, const QString &pages = QStringLiteral("3"))
    {
        frmDocTransfer *w = OpenDocumentDownload(line, CaseNumber, QStringLiteral("King"), QStringLiteral("Summons"),
                                                 QStringLiteral(" ") + pages + QStringLiteral(" "));
        QObject::connect(w, &frmDocTransfer::statusShown, w, [this](const QString &text) { statuses << text; });
        QObject::connect(w, &frmDocTransfer::progressShown, w, [this](int percent) { progress << percent; });
        w->Timer1.setInterval(10);
        w->Timer1.start();
        window = w;
        return w;
    }

    // Waits until the window has closed itself (or was deleted).
    bool runToClose(int limitMs = 10000)
    {
        const bool done = Waits::waitUntil([this] { return !window || window->closed(); }, limitMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done;
    }

    // The document reply for line comes in two parts: its first firstBytes, and the rest only
    // when sendRest() is called, both cut into writes of chunk bytes chunkDelayMs apart. The
    // client has then surely read a part of the reply, and not all of it, before the rest comes,
    // however slowly it runs.
    void holdReplyAfter(const QString &line, qsizetype firstBytes, int chunk, int chunkDelayMs)
    {
        const QByteArray whole = DocumentRecords::replyFor(*DocumentNames::DocumentRequest(line));
        ASSERT_GT(whole.size(), firstBytes);
        ScriptRule head;
        head.prefix = *DocumentNames::DocumentRequest(line);
        head.reply.raw = whole.left(firstBytes);
        head.reply.chunks = {chunk};
        head.reply.chunkDelayMs = chunkDelayMs;
        head.uses = 1;
        (*server)->script().add(head);
        rest = Reply{};
        rest.raw = whole.mid(firstBytes);
        rest.chunks = {chunk};
        rest.chunkDelayMs = chunkDelayMs;
    }

    void sendRest() { (*server)->push(rest); }

    QStringList reportFiles() const
    {
        return QDir(folder.file(QStringLiteral("Reports"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString savedPath(const QString &name) const
    {
        return QDir(QDir(folder.file(QStringLiteral("Reports"))).canonicalPath()).filePath(name);
    }

    // The turn was given back: no key, nothing runs, nothing buffered, the socket scans again.
    void expectTurnGivenBack()
    {
        EXPECT_TRUE(QueueForm().FIFO.isEmpty());
        EXPECT_FALSE(SearchInProgress);
        EXPECT_TRUE(ReceiveBuffer.isEmpty());
        EXPECT_FALSE(RawTransferActive);
    }

    void expectFailedWithBox()
    {
        ASSERT_EQ(Prompts::asked().size(), 1);
        EXPECT_EQ(Prompts::asked().at(0).title, ErrorTitle);
        EXPECT_EQ(Prompts::asked().at(0).text, ErrorText);
        EXPECT_EQ(Prompts::asked().at(0).style, Prompts::OkOnly | Prompts::Critical);
        EXPECT_EQ(reportFiles(), QStringList{QStringLiteral("earlier.pdf")});
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(statuses.constLast(),
                  QStringLiteral("Status: Document Retrieval Failed. Please try again at a later time."));
        const QStringList log = folder.logLines();
        EXPECT_TRUE(
            log.contains(QStringLiteral("ERROR *** frmDocTransfer: Timer1(). Requested Document Not Retrieved: ")));
        expectTurnGivenBack();
    }

    TempProgramFolder folder;
    std::unique_ptr<LoopbackServer> server;
    QPointer<frmDocTransfer> window;
    QList<ExternalCommand> opened;
    QStringList statuses;
    QList<int> progress;
    Reply rest;
};

TEST_F(DocumentDownloadE2ETest, OpenerFillsTheWindowAndQueuesItsKey)
{
    frmDocTransfer *w = open(lineFor(QStringLiteral("P7")));
    w->Timer1.stop();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vellamor - Case 04-2-01234-5 Retrieving Documents.."));
    EXPECT_EQ(w->lblCaseNo->text(), QStringLiteral("Case #: 04-2-01234-5"));
    EXPECT_EQ(w->lblCounty->text(), QStringLiteral("County: King"));
    EXPECT_EQ(w->lblDocDescription->text(), QStringLiteral("Description: Summons"));
    EXPECT_EQ(w->txtPageQty, QStringLiteral("3"));
    EXPECT_EQ(w->lblPageCount->text(), QStringLiteral("Page Count: 3"));
    EXPECT_EQ(w->lblFileType->text(), QStringLiteral("File Type: N/A"));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Status: Pending .."));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("One Moment Please. Retrieving the requested document."));
    EXPECT_EQ(w->cmdStop->text(), QStringLiteral("Stop This Search Now .."));
    EXPECT_EQ(w->ProgressBar1->minimum(), 1);
    EXPECT_EQ(w->ProgressBar1->maximum(), 100);
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{w->txtMasterKey});
    EXPECT_EQ(w->txtMasterKey.size(), 20);
    EXPECT_TRUE(w->tmrBlink.isActive());
    EXPECT_EQ(w->tmrBlink.interval(), 1000);
}

TEST_F(DocumentDownloadE2ETest, DocumentIsSavedByteForByteAndOpened)
{
    const struct
    {
        const char *id;
        const char *pages;
        const char *type;
    } cases[] = {
        {"P7", "3", "pdf"},        // one write
        {"BYTEWISE", "2", "pdf"},  // one byte per write
        {"SLOW", "150", "pdf"},    // small writes with pauses; the large-document note
        {"MARKERS", "1", "pdf"},   // a body holding the reply's marker texts
        {"TIFF1", "1", "tif"},     // an image
        {"SEARCHING", "2", "pdf"}, // searching frames first
        {"TINY", "N/A", "txt"},    // under 50 bytes, a page count that is not a number
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        statuses.clear();
        progress.clear();
        opened.clear();
        (*server)->clearReceived();
        const QString line = lineFor(QString::fromLatin1(c.id), QString::fromLatin1(c.pages));
        const QString request = *DocumentNames::DocumentRequest(line);
        // These replies arrive in several takes: the rest only follows once the client has read
        // the first part.
        const bool pieces = QByteArray(c.id) == "BYTEWISE" || QByteArray(c.id) == "SLOW";
        if (QByteArray(c.id) == "BYTEWISE")
            holdReplyAfter(line, 1, 1, 0);
        else if (QByteArray(c.id) == "SLOW")
            holdReplyAfter(line, 512, 512, 10);
        frmDocTransfer *w = open(line, QString::fromLatin1(c.pages));
        if (pieces)
            QObject::connect(w, &frmDocTransfer::progressShown, w, [this, sent = false]() mutable {
                if (!std::exchange(sent, true))
                    sendRest();
            });
        bool largeNote = false;
        QObject::connect(w, &frmDocTransfer::statusShown, w, [w, &largeNote] {
            largeNote = largeNote || w->Label1->text().startsWith(QLatin1String("Note: This is a very large"));
        });
        QString fileType;
        QObject::connect(w, &frmDocTransfer::progressShown, w, [w, &fileType] { fileType = w->lblFileType->text(); });
        ASSERT_TRUE(runToClose());

        EXPECT_EQ((*server)->receivedFrames(), QStringList{request});
        // "N/A" loses its "/" in the name.
        const QString name = QStringLiteral("04-2-01234-5 %1 12-01-2004 %2 Pgs  Summons.%3")
                                 .arg(QString::fromLatin1(c.id), QString::fromLatin1(c.pages).remove(QLatin1Char('/')),
                                      QString::fromLatin1(c.type));
        EXPECT_EQ(reportFiles(), (QStringList{name, QStringLiteral("earlier.pdf")}));
        EXPECT_EQ(folder.read(QStringLiteral("Reports/") + name), DocumentRecords::document(request).body);
        EXPECT_EQ(QFileInfo(savedPath(name)).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.at(0).program, QStringLiteral("xdg-open"));
        EXPECT_EQ(opened.at(0).arguments, QStringList{savedPath(name)});

        ASSERT_GE(statuses.size(), 6);
        EXPECT_EQ(statuses.at(0), QStringLiteral("Retrieving Document.."));
        EXPECT_EQ(statuses.at(1), QStringLiteral("Status: Contacting Vellamor Document Server."));
        // Shown while a reply arrives in several takes.
        EXPECT_EQ(statuses.contains(QStringLiteral("Status: Retrieving Document.")), pieces);
        EXPECT_EQ(statuses.mid(statuses.size() - 4),
                  (QStringList{QStringLiteral("Status: Saving Document."),
                               QStringLiteral("Status: Saving File to Reports Folder.."),
                               QStringLiteral("Status: Opening file .. "),
                               QStringLiteral("Status: Document Retrieval Complete. Closing.")}));
        EXPECT_EQ(progress.constLast(), 100);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(fileType, QStringLiteral("File Type: ") + QString::fromLatin1(c.type).toUpper());
        EXPECT_EQ(largeNote, QString::fromLatin1(c.pages) == QLatin1String("150"));

        const QStringList log = folder.logLines();
        EXPECT_TRUE(log.contains(QStringLiteral("Saved document to file: ") + savedPath(name)));
        const qsizetype openedAt = log.lastIndexOf(QStringLiteral("Document was opened for view/print by client."));
        ASSERT_GT(openedAt, 0);
        EXPECT_EQ(log.at(openedAt - 1), QStringLiteral("Saved document to file: ") + savedPath(name));
        EXPECT_TRUE(log.contains(QStringLiteral("Document Retrieval Successful. ") + line));
        EXPECT_TRUE(Prompts::asked().isEmpty());
        expectTurnGivenBack();
        QFile::remove(folder.file(QStringLiteral("Reports/") + name));
    }
}

TEST_F(DocumentDownloadE2ETest, OlderLongerFileOfTheSameNameIsReplacedWhole)
{
    const QString name = QStringLiteral("04-2-01234-5 TIFF2 12-01-2004 3 Pgs  Summons.tif");
    folder.write(QStringLiteral("Reports/") + name, QByteArray(100000, 'o'));
    open(lineFor(QStringLiteral("TIFF2")));
    ASSERT_TRUE(runToClose());
    EXPECT_EQ(folder.read(QStringLiteral("Reports/") + name), DocumentRecords::makeTiff(64, 48));
}

TEST_F(DocumentDownloadE2ETest, FailuresEndInTheErrorBoxAndLeaveNothing)
{
    const struct
    {
        const char *id;
        const char *logLine;
        const char *why; // the reason the failure line gives
    } cases[] = {
        {"EXE", "ERROR *** Document type not accepted: exe. In GetDocument()", "Document type not accepted: exe"},
        {"SILENT", "Timed Out waiting for response from Document Server. In ReadDocument()",
         "No reply from the Document Server within the time-out."},
        {"MANYSEARCH", "Too many searching messages from the Document Server (13). Sending stop request.",
         "Too many searching messages from the Document Server."},
        {"DROP", "Connection to Servers was dropped!. Document Download is Incomplete!",
         "The connection to the Vellamor Server was lost."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        if (SocketState != 10 || SocketRef == nullptr || SocketRef->state() != 7) {
            CloseConnection();
            ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        }
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Ok);
        statuses.clear();
        (*server)->clearReceived();
        const QString line = lineFor(QString::fromLatin1(c.id));
        open(line);
        ASSERT_TRUE(runToClose());
        expectFailedWithBox();
        if (HasFailure())
            ADD_FAILURE() << folder.logLines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(folder.logLines().contains(QString::fromLatin1(c.logLine)));
        EXPECT_TRUE(folder.logLines().contains(QStringLiteral("ERROR *** in GetDocument(). Err is: ") +
                                               QLatin1String(c.why) + QStringLiteral(" #: 0")));
        EXPECT_TRUE(folder.logLines().contains(QStringLiteral("ERROR *** Requested Doc Command Was: ") + line));
        const bool stopSent = QByteArray(c.id) == "MANYSEARCH";
        // The server records a frame on its own thread: wait until the stop request is in, so it
        // is counted here and not in the next case.
        if (stopSent)
            Waits::waitUntil([this] { return (*server)->receivedFrames().size() >= 2; }, 3000);
        const QStringList frames = (*server)->receivedFrames();
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_EQ(frames.at(0), *DocumentNames::DocumentRequest(line));
        if (stopSent)
            EXPECT_EQ(frames.mid(1), QStringList{QStringLiteral("STOP") + Sep});
        else
            EXPECT_EQ(frames.size(), 1);
    }
}

TEST_F(DocumentDownloadE2ETest, ReplyThatGoesOnAfterTheStopEndsWithinTheDrainAndTheConnectionIsMadeAfresh)
{
    // Searching frames without end (a 30 s stream, one frame every 40 ms): beyond the searching
    // limit the stop goes out, and the server takes no notice of it.
    ScriptRule endless;
    endless.pattern = QRegularExpression(QStringLiteral("GETDOC.*ENDLESS"));
    for (int i = 0; i < 750; ++i)
        endless.reply.lines << QStringLiteral("Searching~King County For Documents~");
    endless.reply.chunks = {static_cast<int>(frameLine(endless.reply.lines.first()).size())};
    endless.reply.chunkDelayMs = 40;
    (*server)->script().add(endless);
    Prompts::answerButton(Prompts::Ok);
    QElapsedTimer clock;
    clock.start();
    open(lineFor(QStringLiteral("ENDLESS")));
    // The drain ends within its total (0.75 s here), not when the server stops sending.
    ASSERT_TRUE(runToClose(8000));
    EXPECT_LT(clock.elapsed(), 8000);
    expectFailedWithBox();
    // The connection is given up, and the session with it: the next request offers the login.
    EXPECT_TRUE(SocketRef == nullptr || SocketRef->state() != SocketControl::Connected);
    EXPECT_FALSE(LoggedIn);
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral(
        "The reply of an ended request is still arriving. Closing the connection to the Vellamor Server.")));

    // After logging in again (a new connection) the next document comes as usual.
    ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
    LoggedIn = true;
    statuses.clear();
    open(lineFor(QStringLiteral("P7")));
    ASSERT_TRUE(runToClose());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(reportFiles().size(), 2);
    expectTurnGivenBack();
}

TEST_F(DocumentDownloadE2ETest, StopOrCloseDuringABodyThatNeverEndsEndsWithinTheDrain)
{
    // A body declared 2 GB long that the server keeps sending (about 15 s of it here) and a
    // stop request it takes no notice of.
    ScriptRule endless;
    endless.pattern = QRegularExpression(QStringLiteral("GETDOC.*ENDLESSBODY"));
    endless.reply.raw = QByteArray("|FILELEN=2147483647~TYPE=pdf~|") + QByteArray(12 * 1024 * 1024, '%');
    endless.reply.chunks = {4096};
    endless.reply.chunkDelayMs = 5;
    (*server)->script().add(endless);
    const struct
    {
        const char *name;
        bool close; // the close box rather than Stop
        const char *why; // the reason the failure line gives
    } cases[] = {
        {"Stop", false,
         "Stopped by the user during the transfer. The reply did not end in time, so the connection was closed."},
        {"close box", true,
         "The download window was closed during the transfer. The reply did not end in time, so the connection was "
         "closed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Ok);
        (*server)->clearReceived();
        opened.clear();
        frmDocTransfer *w = open(lineFor(QStringLiteral("ENDLESSBODY")));
        bool stopped = false;
        bool tempFileThere = false;
        QElapsedTimer sinceStop;
        QObject::connect(w, &frmDocTransfer::progressShown, w, [&, w](int) {
            tempFileThere = QFileInfo::exists(folder.file(QStringLiteral("Reports/Tempfile.bin")));
            if (std::exchange(stopped, true))
                return;
            sinceStop.start();
            if (c.close)
                w->close();
            else
                w->cmdStop->click();
        });
        // The drain's total is 0.75 s here; the server would go on for 15 s. (The transfer runs
        // inside the wait, so the wait's own limit cannot cut it short: the clock tells.)
        ASSERT_TRUE(runToClose(5000));
        ASSERT_TRUE(stopped);
        EXPECT_LT(sinceStop.elapsed(), 5000);
        EXPECT_TRUE(tempFileThere);
        ASSERT_TRUE((*server)->waitForFrames(2));
        EXPECT_EQ((*server)->receivedFrames().mid(1), QStringList{QStringLiteral("STOP") + Sep});
        // The partial document is gone, the turn given back, the connection given up.
        EXPECT_EQ(reportFiles(), QStringList{QStringLiteral("earlier.pdf")});
        expectTurnGivenBack();
        EXPECT_TRUE(SocketRef == nullptr || SocketRef->state() != SocketControl::Connected);
        EXPECT_FALSE(LoggedIn);
        EXPECT_TRUE(folder.logLines().contains(ReplyDrain::abandonedText()));
        // The failure line says why the retrieval ended.
        EXPECT_TRUE(folder.logLines().contains(QStringLiteral("ERROR *** in GetDocument(). Err is: ") +
                                               QLatin1String(c.why) + QStringLiteral(" #: 0")))
            << folder.logLines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(opened.isEmpty());

        // After logging in again the next document comes as usual.
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
        LoggedIn = true;
        open(lineFor(QStringLiteral("P7")));
        ASSERT_TRUE(runToClose());
        EXPECT_EQ(opened.size(), 1);
        expectTurnGivenBack();
        QFile::remove(folder.file(QStringLiteral("Reports/04-2-01234-5 P7 12-01-2004 3 Pgs  Summons.pdf")));
    }
}

TEST_F(DocumentDownloadE2ETest, MalformedReplyIsPassedOverToItsEndAndTheConnectionServesTheNextDocument)
{
    // Time at its full scale: the drain would wait 5 s of silence for an end already read.
    SetConnectionTimeScale(1.0);
    const struct
    {
        const char *id;
        QList<QByteArray> writes; // 300 ms apart
        const char *logLine;
    } cases[] = {
        // Bytes after the body that are no end frames, and the end frames, in one read.
        {"BADEND",
         {"|FILELEN=10~TYPE=pdf~|0123456789JUNK|EOD~||EOF~|"},
         "ERROR *** Document Server reply not read to its end: the end frames do not follow the declared length. In "
         "ReadDocument()"},
        // An unreadable header; a body holding "|" and a false end frame; the end frames later.
        {"BADHEADER",
         {"|FILELEN=ten~TYPE=pdf~|", "ab|EOF~|cd|x", "|EOD~||EOF~|"},
         "ERROR *** Can't get size and/or type of document file. In GetDocument()"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Prompts::beginScript();
        Prompts::answerButton(Prompts::Ok);
        opened.clear();
        ScriptRule malformed;
        malformed.pattern = QRegularExpression(QStringLiteral("GETDOC.*") + QLatin1String(c.id));
        for (const QByteArray &bytes : c.writes)
            malformed.reply.raw += bytes;
        malformed.reply.chunks.clear();
        for (const QByteArray &bytes : c.writes)
            malformed.reply.chunks << static_cast<int>(bytes.size());
        malformed.reply.chunkDelayMs = 300;
        (*server)->script().add(malformed);
        QElapsedTimer clock;
        clock.start();
        open(lineFor(QString::fromLatin1(c.id)));
        // Closed once the reply's end is read, well within the drain's 5 s of silence.
        ASSERT_TRUE(runToClose(2500));
        EXPECT_LT(clock.elapsed(), 2500);
        expectFailedWithBox();
        EXPECT_TRUE(folder.logLines().contains(QString::fromLatin1(c.logLine)));
        // The connection holds nothing of that reply: the next document comes whole on it.
        EXPECT_TRUE(LoggedIn);
        open(lineFor(QStringLiteral("P7")));
        ASSERT_TRUE(runToClose());
        EXPECT_EQ(opened.size(), 1);
        expectTurnGivenBack();
        QFile::remove(folder.file(QStringLiteral("Reports/04-2-01234-5 P7 12-01-2004 3 Pgs  Summons.pdf")));
    }
}

TEST_F(DocumentDownloadE2ETest, StopWhileWaitingRemovesOnlyTheKey)
{
    QueueForm().FIFO.append(QStringLiteral("11111111111111111111"));
    frmDocTransfer *w = open(lineFor(QStringLiteral("P7")));
    Waits::pumpFor(50); // a few ticks: another key is first
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Status: Pending .."));
    w->cmdStop->click();
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{QStringLiteral("11111111111111111111")});
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped By User.. "));
    EXPECT_EQ(w->lblStatus->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(w->cmdStop->isEnabled());
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->closed());
    EXPECT_FALSE(SearchInProgress);
    QueueForm().FIFO.clear();
    Waits::pumpFor(50);
    EXPECT_TRUE((*server)->receivedFrames().isEmpty());
}

TEST_F(DocumentDownloadE2ETest, StopAllSearchesDropsAWaitingWindow)
{
    frmDocTransfer *w = open(lineFor(QStringLiteral("P7")));
    StopAllSearches = true;
    ASSERT_TRUE(Waits::waitUntil([] { return QueueForm().FIFO.isEmpty(); }, 2000));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Stopped By User .. "));
    EXPECT_TRUE(w->tmrBlink.isActive());
    EXPECT_FALSE(w->closed());
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("INCOMPLETE EXIT - from Timer1 - Case Details.")));
}

TEST_F(DocumentDownloadE2ETest, DownloadOpenedAfterAStopOfAllSearchesRunsNormally)
{
    // An inactivity logout deferred while a search ran leaves the stop of all searches set; a
    // document asked for afterwards is a new request and is fetched.
    StopAllSearches = true;
    open(lineFor(QStringLiteral("P7")));
    EXPECT_FALSE(StopAllSearches);
    ASSERT_TRUE(runToClose());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(reportFiles().size(), 2);
    EXPECT_FALSE(statuses.contains(QStringLiteral("Search Stopped By User .. ")));
    expectTurnGivenBack();
}

TEST_F(DocumentDownloadE2ETest, StopWhileTheServerIsContactedKeepsTheStoppedText)
{
    // The server answers only after a pause, within the silence limit; the waiting animation
    // runs meanwhile, and Stop is pressed at its first turn. The reply comes within the time a
    // stopped transfer still waits for it (the drain's total, 3 s here).
    SetConnectionTimeScale(0.2);
    ScriptRule late;
    late.pattern = QRegularExpression(QStringLiteral("GETDOC.*LATE"));
    late.reply.rawHandler = DocumentRecords::replyFor;
    late.reply.delayMs = 2500;
    (*server)->script().add(late);
    frmDocTransfer *w = open(lineFor(QStringLiteral("LATE")));
    qsizetype stoppedAt = -1;
    QObject::connect(w, &frmDocTransfer::statusShown, w, [&](const QString &text) {
        if (stoppedAt < 0 && text.endsWith(QLatin1String(" *")))
            QTimer::singleShot(0, w, [&] {
                stoppedAt = statuses.size();
                w->cmdStop->click();
            });
    });
    ASSERT_TRUE(runToClose());
    ASSERT_GT(stoppedAt, 0);
    EXPECT_TRUE(statuses.at(stoppedAt - 1).startsWith(QLatin1String("Status: Contacting Vellamor Document Server. *")));
    // The stopped text stands through the animation's later turns until the reply arrives.
    const QStringList after = statuses.mid(stoppedAt);
    ASSERT_GE(after.size(), 2);
    EXPECT_EQ(after.at(0), QStringLiteral("Search Stopped By User.. "));
    EXPECT_EQ(after.at(1), QStringLiteral("Status: Saving Document."));
    for (const QString &text : after)
        EXPECT_FALSE(text.contains(QLatin1String("Contact"))) << text.toStdString();
    // The reply still comes whole and is saved.
    ASSERT_TRUE((*server)->waitForFrames(2));
    EXPECT_EQ((*server)->receivedFrames().mid(1), QStringList{QStringLiteral("STOP") + Sep});
    EXPECT_EQ(opened.size(), 1);
    expectTurnGivenBack();
}

TEST_F(DocumentDownloadE2ETest, StopDuringTheTransferStillSavesAWholeDocument)
{
    ShowAlerts = true;
    Prompts::answerButton(Prompts::Yes);
    holdReplyAfter(lineFor(QStringLiteral("SLOW")), 512, 512, 10);
    frmDocTransfer *w = open(lineFor(QStringLiteral("SLOW")));
    // Stop is pressed once a part of the document is in; the server takes no notice of it and
    // sends the rest.
    QObject::connect(w, &frmDocTransfer::progressShown, w, [this, w](int) {
        if (!w->cmdStop->isEnabled())
            return;
        w->cmdStop->click();
        sendRest();
    });
    ASSERT_TRUE(runToClose());
    // The server records a frame on its own thread: the stop request may still be on its way.
    ASSERT_TRUE((*server)->waitForFrames(2));
    EXPECT_EQ((*server)->receivedFrames().mid(1), QStringList{QStringLiteral("STOP") + Sep});
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Stop Search Verification"));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(reportFiles().size(), 2);
    expectTurnGivenBack();
}

TEST_F(DocumentDownloadE2ETest, CloseBoxDuringTheTransferCancelsItAndTheWindowGoesAfterIt)
{
    holdReplyAfter(lineFor(QStringLiteral("SLOW")), 512, 512, 10);
    frmDocTransfer *w = open(lineFor(QStringLiteral("SLOW")));
    bool refusedWhileRunning = false;
    // The close box is used once a part of the document is in; the rest follows.
    QObject::connect(w, &frmDocTransfer::progressShown, w, [this, w, &refusedWhileRunning](int) {
        if (w->transfer().cancelled())
            return;
        w->close();
        refusedWhileRunning = w->retrieving() && !w->closed();
        sendRest();
    });
    ASSERT_TRUE(runToClose());
    EXPECT_TRUE(refusedWhileRunning);
    // The server records a frame on its own thread: the stop request may still be on its way.
    ASSERT_TRUE((*server)->waitForFrames(2));
    EXPECT_EQ((*server)->receivedFrames().mid(1), QStringList{QStringLiteral("STOP") + Sep});
    EXPECT_TRUE(Prompts::asked().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(reportFiles(), QStringList{QStringLiteral("earlier.pdf")});
    expectTurnGivenBack();
}

TEST_F(DocumentDownloadE2ETest, SilenceLimitHoldsWhileTheInactivityWarningIsUp)
{
    // The header declares more bytes than the body brings, then the server says nothing more.
    ScriptRule shortBody;
    shortBody.pattern = QRegularExpression(QStringLiteral("GETDOC.*SHORT"));
    shortBody.reply.raw = QByteArray("|FILELEN=1000~TYPE=pdf~|") + QByteArray(500, 'x') + "|EOD~||EOF~|";
    (*server)->script().add(shortBody);
    // An idle limit of 0: the warning comes at the first idle tick, soon after the request, and
    // its countdown (6 s here) outlasts the transfer's silence limit (3 s).
    folder.copyShipped(QStringLiteral("greenlt.bmp"));
    folder.copyShipped(QStringLiteral("redlt.bmp"));
    IniFile(folder.file(QStringLiteral("options.ini")))
        .writeString(QStringLiteral("General"), QStringLiteral("InactivityTimeOut"), QStringLiteral("0"));
    Program::services().installMainWindowCommands = {};
    Program::services().showSessionReport = [](bool) {};
    Program::timings().countdownTickMs = 400;
    Program::timings().autologoutWaitMs = 8000;
    auto mainWindow = std::make_unique<frmMain>();
    SocketWindow()->TmrInactivity->setInterval(500);
    Prompts::answerButton(Prompts::Ok);

    frmDocTransfer *w = open(lineFor(QStringLiteral("SHORT")));
    bool warningUpAtTheFailure = false;
    QObject::connect(w, &frmDocTransfer::statusShown, w, [&](const QString &text) {
        if (text.startsWith(QLatin1String("Status: Document Retrieval Failed")))
            warningUpAtTheFailure = mainWindow->inactivityWindow() != nullptr;
    });
    ASSERT_TRUE(runToClose(20000));
    expectFailedWithBox();
    // The transfer gave up at its own limit while the countdown still ran beneath it.
    EXPECT_TRUE(warningUpAtTheFailure);
    const QStringList log = folder.logLines();
    const qsizetype timedOut =
        log.indexOf(QStringLiteral("Timed Out waiting for response from Document Server. In ReadDocument()"));
    ASSERT_GE(timedOut, 0);
    for (const QString &line : log.mid(0, timedOut))
        EXPECT_FALSE(line.startsWith(QLatin1String("Auto Logout"))) << line.toStdString();

    mainWindow.reset();
    Program::resetServices();
    Program::timings() = Program::Timings{};
}

TEST_F(DocumentDownloadE2ETest, ADocumentArrivesWholeWhileTheNoticeOfAnotherThatCouldNotBeOpenedIsUp)
{
    // A desktop with no program for documents: its opener ends a moment after it starts with "no
    // program found" (3). Two downloads in the main window: the first is saved and handed to
    // the opener; the second's reply comes only in part until the opener's end is told, in a
    // notice nobody answers, and the rest after it.
    const FakeProgramOnPath opener(QStringLiteral("xdg-open"), "sleep 0.3\nexit 3");
    ExternalCommand::setRecorder({});
    ExternalCommand::setFailureReporter(
        [](const QString &what, const QString &why, QWidget *owner) { Program::reportOpenFailure(what, why, owner); });
    folder.copyShipped(QStringLiteral("greenlt.bmp"));
    folder.copyShipped(QStringLiteral("redlt.bmp"));
    Program::services().installMainWindowCommands = {};
    Program::services().showSessionReport = [](bool) {};
    auto mainWindow = std::make_unique<frmMain>();
    MainForm = mainWindow.get();
    WindowHost::setMainWindowLookup([]() -> WindowHost::MainWindow * { return MainForm; });
    mainWindow->resize(900, 700);
    mainWindow->show();
    Prompts::endScript(); // real boxes: nobody answers them

    const QString second = lineFor(QStringLiteral("P8"));
    holdReplyAfter(second, 100, 4096, 0);
    const auto visibleNotices = [] {
        QList<QMessageBox *> shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box != nullptr && box->isVisible() && box->windowTitle() == QLatin1String("Vellamor"))
                shown << box;
        }
        return shown;
    };
    // Watches from every loop that runs: once the notice is up the rest of the second reply is
    // sent; a notice still up after 4 s is closed, so that a notice that holds the transfer
    // fails the test instead of hanging it.
    QElapsedTimer noticeUp;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QList<QMessageBox *> notices = visibleNotices();
        if (notices.isEmpty())
            return;
        if (!noticeUp.isValid()) {
            noticeUp.start();
            sendRest();
        }
        if (noticeUp.elapsed() > 4000) {
            for (QMessageBox *box : notices)
                box->done(0);
        }
    });
    watch.start();

    QPointer<frmDocTransfer> first = open(lineFor(QStringLiteral("P7")));
    frmDocTransfer *w = OpenDocumentDownload(second, CaseNumber, QStringLiteral("King"), QStringLiteral("Summons"),
                                             QStringLiteral("3"));
    w->Timer1.setInterval(10);
    QPointer<frmDocTransfer> next = w;
    bool wholeWhileNoticeUp = false;
    QObject::connect(w, &frmDocTransfer::statusShown, w, [&](const QString &text) {
        if (text == QLatin1String("Status: Document Retrieval Complete. Closing."))
            wholeWhileNoticeUp = !visibleNotices().isEmpty();
    });
    const bool bothClosed =
        Waits::waitUntil([&] { return (!first || first->closed()) && (!next || next->closed()); }, 10000);
    // The second document's opener fails too: its notice comes a moment later.
    Waits::waitUntil([&] { return visibleNotices().size() >= 2 || noticeUp.elapsed() > 4000; }, 3000);
    watch.stop();
    const QList<QMessageBox *> notices = visibleNotices();

    EXPECT_TRUE(bothClosed);
    EXPECT_TRUE(noticeUp.isValid());
    EXPECT_TRUE(wholeWhileNoticeUp);
    const QString request = *DocumentNames::DocumentRequest(second);
    const QString name = QStringLiteral("04-2-01234-5 P8 12-01-2004 3 Pgs  Summons.pdf");
    EXPECT_EQ(folder.read(QStringLiteral("Reports/") + name), DocumentRecords::document(request).body);
    // Each notice says what could not be opened and why, over the main window, and waits for
    // nothing.
    ASSERT_EQ(notices.size(), 2);
    const QString firstName = savedPath(QStringLiteral("04-2-01234-5 P7 12-01-2004 3 Pgs  Summons.pdf"));
    const QString why = QStringLiteral("No program to open it with was found on this computer (xdg-open found none).");
    QStringList texts;
    for (QMessageBox *box : notices) {
        texts << box->text();
        EXPECT_EQ(box->windowModality(), Qt::NonModal);
        EXPECT_EQ(box->window()->parentWidget(), mainWindow.get());
    }
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Vellamor could not open the document ") + firstName +
                                      QStringLiteral(".\r\n\r\n") + why,
                                  QStringLiteral("Vellamor could not open the document ") + savedPath(name) +
                                      QStringLiteral(".\r\n\r\n") + why}));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Could not open the document ") + firstName +
                                           QStringLiteral(": ") + why));
    expectTurnGivenBack();

    for (QMessageBox *box : visibleNotices())
        box->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Prompts::beginScript();
    ExternalCommand::setFailureReporter({});
    WindowHost::setMainWindowLookup({});
    MainForm = nullptr;
    mainWindow.reset();
    Program::resetServices();
}

TEST_F(DocumentDownloadE2ETest, SilenceLimitIsComputedWithoutOverflow)
{
    // 600 minutes do not fit 16 bits times 60: the transfer must not end at once.
    SearchTimeoutMins = 600;
    SetConnectionTimeScale(1.0);
    open(lineFor(QStringLiteral("SLOW")));
    ASSERT_TRUE(runToClose());
    EXPECT_EQ(opened.size(), 1);
}

} // namespace

namespace {

TEST_F(DocumentDownloadE2ETest, WindowWaitsWhileAnotherExchangeRunsAndItsCloseFreesTheTurn)
{
    SearchInProgress = true;
    frmDocTransfer *w = open(lineFor(QStringLiteral("P7")));
    frmDocTransfer *next = OpenDocumentDownload(lineFor(QStringLiteral("TIFF3")), CaseNumber, QStringLiteral("King"),
                                                QStringLiteral("Summons"), QStringLiteral("1"));
    next->Timer1.setInterval(10);
    ASSERT_TRUE(Waits::waitUntil([w] { return w->lblStatus->text() == QLatin1String("Status: Pending.."); }, 2000));
    EXPECT_EQ(QueueForm().FIFO.keys(), (QStringList{w->txtMasterKey, next->txtMasterKey}));
    // Closing a waiting window asks nothing and gives its key back.
    w->close();
    EXPECT_TRUE(w->closed());
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{next->txtMasterKey});
    SearchInProgress = false;
    window = next;
    ASSERT_TRUE(runToClose());
    EXPECT_EQ((*server)->receivedFrames().size(), 1);
    EXPECT_EQ(reportFiles().size(), 2);
    EXPECT_TRUE(Prompts::asked().isEmpty());
    expectTurnGivenBack();
}

} // namespace
