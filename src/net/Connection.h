#pragma once

// The one connection to the Vellamor server: the hidden socket window, framing, sending
// requests and reading reply frames. Every window talks to the server through these
// procedures only.

#include "net/FrameBuffer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class frmWinsock;
class SocketControl;

// --- Connection state ------------------------------------------------------------------------
// 0 no connection or closed, 1 connecting, 2 refused by the server, 10 connected.
extern int SocketState;
// True once the server has closed the connection; false again when the socket window loads.
extern bool SocketClosed;
// True from the moment a request is handed to the socket until it reports the send complete.
// Also cleared when the socket closes, fails or connects anew, so that a send lost with its
// connection does not hold back every later send.
extern bool SendBusy;
// Options VMServerIP1 to VMServerIP5 ("0" where missing), read at every connect.
extern QStringList ServerAddresses;
// Option InactivityTimeOut as read when the socket window loads (and at every idle tick).
extern QString InactivityTimeoutMins;
// Everything received and not yet taken by ReadResponse or by the document download window.
extern FrameBuffer ReceiveBuffer;
// The socket of the loaded socket window, or nullptr.
extern SocketControl *SocketRef;
// Set by the document download window while a document body arrives: received bytes then go
// to ReceiveBuffer as they are, without the keep-alive scan.
extern bool RawTransferActive;

// --- Socket window -----------------------------------------------------------------------------
void LoadSocketForm(bool load);
frmWinsock *SocketWindow(); // the loaded socket window, or nullptr
bool ConnectToRouter(const QString &address);
void CloseConnection();
// Whether the connection is open now: connected (SocketState 10) and the socket itself still
// connected, so a connection the server has closed counts as closed.
bool ConnectionIsOpen();
void LoadServerAddresses();
bool HasNetworkConnection();

// What HasNetworkConnection decides from: a configured server on the loopback address counts
// as reachable; otherwise an interface that is up, is not the loopback and has an address
// other than a loopback one.
struct NetworkInterfaceInfo
{
    bool up{false};
    bool loopback{false};
    QList<QHostAddress> addresses;
};
bool HasNetworkConnectionWith(const QStringList &serverAddresses, const QList<NetworkInterfaceInfo> &interfaces);

// The main window's autologout, run by the socket window's idle tick once the idle minutes
// reach the InactivityTimeOut limit. Pass an empty function to remove it.
void SetAutologoutHandler(std::function<void()> handler);

// The connection is lost (the server closed or reset it, or the program gave it up): the
// session it carried is over at once. LoggedIn, LoginInProgress and ServerConnected are cleared
// (what the main window's connection check would do at its next tick), so that the next search
// offers the login, which connects afresh; then the handler runs (the main window shows the
// not-connected look). Pass an empty function to remove it.
void ConnectionLost();
void SetConnectionLostHandler(std::function<void()> handler);
// Gives the connection up (a reply that goes on arriving after a stop): logs why, closes it and
// reports it lost. Nothing more of that reply can reach a later request.
void AbandonConnection(const QString &why);

// --- Framing, sending and reading ------------------------------------------------------------
QString WrapFrame(const QString &text, const QString &delimiter);
// The text of the first complete frame of buffer, removed from it together with any text
// before it; "" with the buffer unchanged when no frame is complete.
QString ExtractFrame(QString &buffer, const QString &delimiter);
// -1 not connected, 0 sent, 1 send not completed within 30 s, 2 an earlier send still pending.
int SendReq(const QString &request);
// SockSend and SendWithTimeout work on the socket window's socket and SendBusy.
int SockSend(const QByteArray &data);
int SendWithTimeout(const QByteArray &data, double limitSeconds);
// 0 with the next reply line, 1 on time-out or lost connection (line empty).
//
// Frames already buffered are read in stretches: once the reading has held the thread for a
// few milliseconds since it last let the event loop run, ReadResponse lets it run once (input,
// paints, timers, the socket's arrivals) before it returns the next line, and a new stretch
// begins. A long reply that piled up while the thread was busy is thus read in many short turns
// instead of one that grows with the pile; the lines and their order are the same.
int ReadResponse(QString &line);
// Takes the next complete frame of ReceiveBuffer (its text, possibly empty; false when none is
// complete) in the same stretches: when the reading has held the thread for its stretch, the
// event loop runs once first. For a reader that goes through frames without ReadResponse.
bool TakeBufferedFrame(QString &frame);
// Whether the next ReadResponse lets the event loop run before it returns its line: no complete
// frame is buffered (it waits for one), or the reading has held the thread for its stretch. A
// window that holds back log lines or rows writes them out first, so that whatever runs
// meanwhile (another window, a stop) finds them written, as at every wait for the server. The
// empty frames at the front, which ReadResponse would skip, are taken here; the answer holds
// for the next ReadResponse, with nothing else read in between.
bool ReadResponsePauses();
// The time-out ReadResponse applies now, in seconds (before scaling): SearchTimeoutMins
// (bounded to 1..546) minutes, replaced by 14 s (stop or login), 12 s (system message),
// 12 s (system parameters) and 10 s (quick reply), the last that applies winning.
double ReadResponseTimeoutSeconds();
// Empties what has been received and not yet taken.
void ClearReceiveBuffer();
QString ReplaceNth(const QString &text, const QString &find, const QString &replacement, int compare, int occurrence);

// The request as the log shows it: a LOGON or GET_PRIV_MSG request has its password field
// replaced by asterisks, a bankruptcy search by social security or tax identification number
// shows only the last four digits of the number; every other request comes back unchanged. The
// wire is not affected.
QString MaskRequestForLog(const QString &request);

// --- Time limits -------------------------------------------------------------------------------
// Every limit of the connection (the 7-second connect, the 30-second send, the ReadResponse
// time-outs) is multiplied by this factor; 1 in the program. Tests shorten the limits with it
// and go through the same code.
void SetConnectionTimeScale(double factor);
double ConnectionTimeScale();
// The longest stretch of reading buffered frames before ReadResponse lets the event loop run:
// DefaultReadStretchMs in the program. Tests set 0 for a pause at every look at the clock
// (every few frames).
constexpr double DefaultReadStretchMs = 5.0;
void SetReadStretchMs(double ms);
