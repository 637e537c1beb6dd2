#include "net/Connection.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/LoggableText.h"
#include "net/frmWinsock.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SocketControl.h"
#include "platform/Waits.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QPointer>

#include <algorithm>
#include <cmath>

int SocketState{0};
bool SocketClosed{false};
bool SendBusy{false};
QStringList ServerAddresses{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("0")};
QString InactivityTimeoutMins;
FrameBuffer ReceiveBuffer;
SocketControl *SocketRef{nullptr};
bool RawTransferActive{false};

namespace {

constexpr double kConnectLimitSeconds = 7.0;
constexpr double kSendLimitSeconds = 30.0;
// The longest slice a wait sleeps before it looks again at what it waits for.
constexpr qint64 kWaitSliceMs = 50;
// Reading buffered frames looks at the clock after this many frames, or after a frame of at
// least this many characters: a long reply of short rows pays for the clock once every sixteen
// rows instead of with every row, which would add a few percent to its reading.
constexpr int kFramesPerLook = 16;
constexpr qsizetype kLongFrameChars = 4096;

frmWinsock *g_window{nullptr};
double g_timeScale{1.0};
qint64 g_readStretchNs{static_cast<qint64>(DefaultReadStretchMs * 1e6)};
// The stretch of reading: since the connection last let the event loop run (a wait or a pause).
QElapsedTimer g_stretch;
int g_framesUnlooked{0};
bool g_pauseDue{false};
std::function<void()> g_autologout;
std::function<void()> g_connectionLost;

double scaled(double seconds)
{
    return seconds * g_timeScale;
}

bool socketConnected()
{
    return SocketRef != nullptr && SocketRef->state() == SocketControl::Connected;
}

void beginStretch()
{
    g_stretch.start();
    g_framesUnlooked = 0;
    g_pauseDue = false;
}

// A frame was taken without a wait: now and then the clock tells whether the stretch is spent,
// and the next read lets the event loop run first.
void frameTaken(qsizetype chars)
{
    if (++g_framesUnlooked < kFramesPerLook && chars < kLongFrameChars)
        return;
    g_framesUnlooked = 0;
    if (!g_stretch.isValid() || g_stretch.nsecsElapsed() >= g_readStretchNs)
        g_pauseDue = true;
}

// Waits, processing events, until done holds or the seconds have passed since start on the
// program clock. The event loop has run: the next stretch of reading begins.
void waitSlice(const std::function<bool()> &done, double start, double limitSeconds)
{
    const double left = limitSeconds - (Timer() - start);
    const auto ms = static_cast<qint64>(std::ceil(std::max(0.0, left) * 1000.0));
    Waits::waitUntil(done, std::clamp<qint64>(ms, 1, kWaitSliceMs));
    beginStretch();
}

bool isLoopbackAddress(const QString &address)
{
    const QString a = address.trimmed();
    if (a.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress host(a);
    return !host.isNull() && host.isLoopback();
}

} // namespace

// --- Socket window -----------------------------------------------------------------------------

void LoadSocketForm(bool load)
{
    if (load) {
        if (g_window != nullptr)
            return;
        g_window = new frmWinsock;
        QObject::connect(g_window, &frmWinsock::autologoutRequested, [] {
            if (g_autologout)
                g_autologout();
        });
        g_window->Form_Load();
        return;
    }
    if (g_window == nullptr)
        return;
    frmWinsock *window = g_window;
    g_window = nullptr;
    window->Form_Unload();
    // The socket goes with the window; its events no longer reach the program.
    window->CSock->blockSignals(true);
    window->CSock->close();
    window->disconnect();
    window->deleteLater();
}

frmWinsock *SocketWindow()
{
    return g_window;
}

bool ConnectToRouter(const QString &address)
{
    LoadSocketForm(true);
    SocketControl *sock = g_window->CSock;
    SendBusy = false; // a new connection starts with nothing pending
    SocketState = 1;
    sock->connectTo(address.trimmed(), static_cast<quint16>(ServerPort));
    LogAppInfo(QStringLiteral("Attempting to Connect to Router"));

    const double start = Timer();
    const double limit = scaled(kConnectLimitSeconds);
    while (ElapsedSeconds(start) < limit && SocketState == 1)
        waitSlice([] { return SocketState != 1; }, start, limit);

    if (SocketState == 10) {
        LogAppInfo(QStringLiteral("Successfully connected to router"));
    } else if (SocketState == 2) {
        LogAppInfo(QStringLiteral("Router is not running"));
        SocketState = 0;
        LoadSocketForm(false);
    } else {
        LogAppInfo(QStringLiteral("Error connecting to router"));
        SocketState = 0;
        LoadSocketForm(false);
    }
    return SocketState == 10;
}

void CloseConnection()
{
    if (g_window != nullptr)
        g_window->CSock->close();
    LogAppInfo(QStringLiteral("Closed connection to Vellamor Server"));
    SocketState = 0;
    LoadSocketForm(false);
}

bool ConnectionIsOpen()
{
    return SocketState == 10 && !SocketClosed && socketConnected();
}

void LoadServerAddresses()
{
    const IniFile options(ProgramFolder::filePath(QStringLiteral("options.ini")));
    QStringList addresses;
    for (int n = 1; n <= 5; ++n)
        addresses << options.readString(QStringLiteral("Communications"), QStringLiteral("VMServerIP%1").arg(n),
                                        QStringLiteral("0"));
    ServerAddresses = addresses;
}

bool HasNetworkConnectionWith(const QStringList &serverAddresses, const QList<NetworkInterfaceInfo> &interfaces)
{
    for (const QString &address : serverAddresses) {
        if (isLoopbackAddress(address))
            return true;
    }
    for (const NetworkInterfaceInfo &iface : interfaces) {
        if (!iface.up || iface.loopback)
            continue;
        for (const QHostAddress &address : iface.addresses) {
            if (!address.isNull() && !address.isLoopback())
                return true;
        }
    }
    return false;
}

bool HasNetworkConnection()
{
    LoadServerAddresses();
    QList<NetworkInterfaceInfo> interfaces;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceInfo info;
        info.up =
            iface.flags().testFlag(QNetworkInterface::IsUp) && iface.flags().testFlag(QNetworkInterface::IsRunning);
        info.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            info.addresses << entry.ip();
        interfaces << info;
    }
    return HasNetworkConnectionWith(ServerAddresses, interfaces);
}

void SetAutologoutHandler(std::function<void()> handler)
{
    g_autologout = std::move(handler);
}

void ConnectionLost()
{
    LoggedIn = false;
    LoginInProgress = false;
    ServerConnected = false;
    if (g_connectionLost)
        g_connectionLost();
}

void SetConnectionLostHandler(std::function<void()> handler)
{
    g_connectionLost = std::move(handler);
}

void AbandonConnection(const QString &why)
{
    LogAppInfo(why);
    CloseConnection();
    ConnectionLost();
}

// --- Framing, sending and reading ------------------------------------------------------------

QString WrapFrame(const QString &text, const QString &delimiter)
{
    return delimiter + text + delimiter;
}

QString ExtractFrame(QString &buffer, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return QString();
    const qsizetype p1 = buffer.indexOf(delimiter);
    if (p1 < 0)
        return QString();
    const qsizetype p2 = buffer.indexOf(delimiter, p1 + delimiter.size());
    if (p2 < 0)
        return QString();
    const QString result = buffer.mid(p1 + delimiter.size(), p2 - p1 - delimiter.size());
    buffer.remove(0, p2 + delimiter.size());
    return result;
}

int SockSend(const QByteArray &data)
{
    if (!socketConnected())
        return -1;
    if (SendBusy)
        return 1;
    SendBusy = true;
    if (!SocketRef->sendData(data)) {
        SendBusy = false;
        return -1;
    }
    return 0;
}

int SendWithTimeout(const QByteArray &data, double limitSeconds)
{
    const double start = Timer();
    const double limit = scaled(limitSeconds);
    int r = SockSend(data);
    if (r == -1)
        return -1;
    while (r == 1) {
        if (ElapsedSeconds(start) > limit)
            return 2;
        waitSlice([] { return !SendBusy || !socketConnected(); }, start, limit);
        r = SockSend(data);
        if (r == -1)
            return -1;
    }
    // The data are with the socket: wait for its report that everything was written. A
    // connection lost meanwhile ends the wait at once; the send is then not complete.
    const QPointer<frmWinsock> window = g_window;
    const quint64 completions = window ? window->sendCompletions() : 0;
    const auto completed = [&window, completions] { return window && window->sendCompletions() != completions; };
    while (true) {
        if (completed())
            return 0;
        if (!socketConnected())
            return 1;
        if (!SendBusy)
            return 0;
        if (ElapsedSeconds(start) > limit)
            return 1;
        waitSlice([&completed] { return completed() || !SendBusy || !socketConnected(); }, start, limit);
    }
}

int SendReq(const QString &request)
{
    const QString framed = WrapFrame(request, QStringLiteral("|"));
    const int r = SendWithTimeout(Codepage::fromUnicode(framed), kSendLimitSeconds);
    if (frmWinsock *window = g_window; window != nullptr) {
        if (r != -1)
            window->restartIdleMinute();
        else
            window->stopIdleCount();
    }
    // A request stays on its one log line, whatever its fields hold.
    LogAppInfo(QStringLiteral("SendReq: ") + LoggableText(MaskRequestForLog(request)));
    return r;
}

double ReadResponseTimeoutSeconds()
{
    double timeout = std::clamp(SearchTimeoutMins, 1, 546) * 60.0;
    if (StopAllSearches || LoginInProgress)
        timeout = 14.0;
    if (ReadingSystemMessage)
        timeout = 12.0;
    if (ReadingSystemParams)
        timeout = 12.0;
    if (QuickReplyWait)
        timeout = 10.0;
    return timeout;
}

bool TakeBufferedFrame(QString &frame)
{
    if (g_pauseDue) {
        g_pauseDue = false;
        Waits::pumpEvents();
        beginStretch();
    }
    if (!ReceiveBuffer.takeFrame(frame))
        return false;
    frameTaken(frame.size());
    return true;
}

bool ReadResponsePauses()
{
    // ReadResponse skips empty frames and counts them towards its looks at the clock. They are
    // skipped here in its place, so that a look that falls on one is taken now, and the answer
    // is about the frame that ReadResponse returns.
    while (!g_pauseDue && ReceiveBuffer.takeEmptyFrame())
        frameTaken(0);
    return g_pauseDue || !ReceiveBuffer.hasCompleteFrame();
}

int ReadResponse(QString &line)
{
    // A frame already buffered is taken at once, in stretches: a long reply is read frame after
    // frame with a look at the clock only every few frames.
    while (TakeBufferedFrame(line)) {
        if (!line.isEmpty())
            return 0;
    }
    line.clear();
    const double timeout = scaled(ReadResponseTimeoutSeconds());
    double start = Timer();
    quint64 seen = ReceiveBuffer.totalReceived();
    QString frame;
    while (true) {
        // Every complete frame is taken, also the ones that came just before a lost connection.
        while (ReceiveBuffer.takeFrame(frame)) {
            if (!frame.isEmpty()) {
                line = frame;
                return 0;
            }
        }
        if (ElapsedSeconds(start) >= timeout) {
            if (!ReceiveBuffer.isEmpty())
                LogAppInfo(
                    QStringLiteral("ReadResponse: no complete reply frame within the time-out; %1 bytes received "
                                   "and not taken")
                        .arg(ReceiveBuffer.size()));
            return 1;
        }
        if (!socketConnected()) {
            LogAppInfo(QStringLiteral("Connection Lost While Waiting for Response. Exiting Process ReadResponse()"));
            return 1;
        }
        // The clock measures silence: it restarts only when bytes arrived since the last look.
        if (const quint64 now = ReceiveBuffer.totalReceived(); now != seen) {
            seen = now;
            start = Timer();
        }
        waitSlice([&seen] { return ReceiveBuffer.totalReceived() != seen || !socketConnected(); }, start, timeout);
    }
}

void ClearReceiveBuffer()
{
    ReceiveBuffer.clear();
}

QString ReplaceNth(const QString &text, const QString &find, const QString &replacement, int compare, int occurrence)
{
    if (find.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (occurrence < 1) {
        QString out;
        qsizetype from = 0;
        for (qsizetype at = text.indexOf(find, 0, cs); at >= 0; at = text.indexOf(find, from, cs)) {
            out += QStringView(text).mid(from, at - from);
            out += replacement;
            from = at + find.size();
        }
        out += QStringView(text).mid(from);
        return out;
    }
    qsizetype at = -find.size();
    for (int n = 0; n < occurrence; ++n) {
        at = text.indexOf(find, at + find.size(), cs);
        if (at < 0)
            return text;
    }
    return text.left(at) + replacement + text.mid(at + find.size());
}

QString MaskRequestForLog(const QString &request)
{
    // A bankruptcy search by social security or tax identification number: every digit of the
    // number but the last four is shown as "*".
    if (request.startsWith(QLatin1String("BKRPT~SEARCHSSN~"), Qt::CaseInsensitive) ||
        request.startsWith(QLatin1String("BKRPT~SEARCHTID~"), Qt::CaseInsensitive)) {
        QStringList fields = request.split(QLatin1Char('~'));
        QString &number = fields[2];
        qsizetype digits = 0;
        for (const QChar c : std::as_const(number))
            digits += c.isDigit() ? 1 : 0;
        qsizetype seen = 0;
        for (QChar &c : number) {
            if (c.isDigit() && seen++ < digits - 4)
                c = QLatin1Char('*');
        }
        return fields.join(QLatin1Char('~'));
    }
    const QChar sep = Codepage::FieldSeparator;
    const QString command = request.section(sep, 0, 0);
    if (command.compare(QStringLiteral("LOGON"), Qt::CaseInsensitive) != 0 &&
        command.compare(QStringLiteral("GET_PRIV_MSG"), Qt::CaseInsensitive) != 0)
        return request;
    // COMMAND¦user¦password¦AppVer-…¦: everything between the user name and the version tag is
    // the password, also when it holds a separator itself.
    const qsizetype userEnd = request.indexOf(sep, command.size() + 1);
    if (userEnd < 0)
        return request;
    qsizetype passwordEnd = request.lastIndexOf(sep + QStringLiteral("AppVer-"));
    if (passwordEnd <= userEnd) {
        passwordEnd = request.endsWith(sep) ? request.size() - 1 : request.size();
        if (passwordEnd <= userEnd)
            return request.left(userEnd + 1) + QStringLiteral("********");
    }
    return request.left(userEnd + 1) + QStringLiteral("********") + request.mid(passwordEnd);
}

void SetReadStretchMs(double ms)
{
    g_readStretchNs = static_cast<qint64>(std::max(0.0, ms) * 1e6);
}

void SetConnectionTimeScale(double factor)
{
    g_timeScale = factor > 0 ? factor : 1.0;
}

double ConnectionTimeScale()
{
    return g_timeScale;
}
