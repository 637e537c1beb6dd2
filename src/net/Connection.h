#pragma once

// The one connection to the Vellamor server: the hidden socket window, framing, sending
// requests and reading reply frames. Every window talks to the server through these
// procedures only. (Declarations; the connection work implements them.)

#include <QByteArray>
#include <QString>
#include <QStringList>

class frmWinsock;

// --- Connection state ------------------------------------------------------------------------
// 0 no connection or closed, 1 connecting, 2 refused by the server, 10 connected.
extern int SocketState;
// True once the server has closed the connection; false again when the socket window loads.
extern bool SocketClosed;
// True from the moment a request is handed to the socket until it reports the send complete.
extern bool SendBusy;
// Options VMServerIP1 to VMServerIP5 ("0" where missing), read at every connect.
extern QStringList ServerAddresses;
// Option InactivityTimeOut as read when the socket window loads.
extern QString InactivityTimeoutMins;

// --- Socket window -----------------------------------------------------------------------------
void LoadSocketForm(bool load);
frmWinsock *SocketWindow(); // the loaded socket window, or nullptr
bool ConnectToRouter(const QString &address);
void CloseConnection();
void LoadServerAddresses();
bool HasNetworkConnection();

// --- Framing, sending and reading ------------------------------------------------------------
QString WrapFrame(const QString &text, const QString &delimiter);
// -1 not connected, 0 sent, 1 send not completed within 30 s, 2 an earlier send still pending.
int SendReq(const QString &request);
// 0 with the next reply line, 1 on time-out or lost connection (line empty).
int ReadResponse(QString &line);
// Empties what has been received and not yet taken.
void ClearReceiveBuffer();
QString ReplaceNth(const QString &text, const QString &find, const QString &replacement, int compare,
                   int occurrence);
