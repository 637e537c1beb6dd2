/*
 * Gives the program window attention and activation, a counted beep, plain-text clipboard access,
 * a runtime folder, and a guard that keeps one running copy per user. SingleInstance::acquire()
 * must be called before the guard means anything. It tries the lock file; the holder removes any
 * leftover socket and listens on it, while a copy that finds the lock taken connects to that
 * socket, writes the activate line and gets false back. The listening copy turns each incoming
 * line that starts with the activate word into activateRequested().
 */
#include "platform/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

namespace {

// A function-local static, so the count starts at zero on first use and is shared by every caller
// in the process.
int &beeps()
{
    static int count{0};
    return count;
}

const QString kActivate = QStringLiteral("activate\n");

} // namespace

namespace Desktop {

void flash(QWidget *window)
{
    if (window != nullptr)
        QApplication::alert(window);
}

void activate(QWidget *window)
{
    if (window == nullptr)
        return;
    // show() alone leaves a minimised window minimised; showNormal() restores it first.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void beep()
{
    ++beeps();
    QApplication::beep();
}

int beepCount()
{
    return beeps();
}

void clipboardClear()
{
    if (QClipboard *clip = QGuiApplication::clipboard(); clip != nullptr)
        clip->clear();
}

void clipboardSetText(const QString &text)
{
    if (QClipboard *clip = QGuiApplication::clipboard(); clip != nullptr)
        clip->setText(text);
}

QString clipboardText()
{
    if (QClipboard *clip = QGuiApplication::clipboard(); clip != nullptr)
        return clip->text();
    return {};
}

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Falls back to the temporary folder when the platform names no runtime location.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace Desktop

SingleInstance::SingleInstance(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server != nullptr)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

bool SingleInstance::acquire()
{
    if (m_primary)
        return true;
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/vellamor.lock"));
    // A lock left by a copy that died is taken over (its process no longer exists).
    m_lock->setStaleLockTime(0);
    // A zero timeout returns at once instead of waiting for the other copy to let go; the lock
    // object is dropped so that the destructor has nothing to unlock.
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        askRunningCopyToActivate();
        return false;
    }
    m_primary = true;
    listen();
    return true;
}

void SingleInstance::listen()
{
    const QString name = m_folder + QStringLiteral("/vellamor.socket");
    // We hold the lock, so a socket file that is still there belongs to a copy that died.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    // Restricts connections to the same user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Drains every pending connection, since several may arrive before the signal is handled.
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // Only the one known word is acted on; anything else is ignored.
                const QByteArray line = peer->readAll();
                // The trailing newline is stripped from the comparison, so a peer that sends
                // "activate" without it is still obeyed; the peer is disconnected after its first
                // read either way.
                if (line.startsWith(kActivate.toLatin1().trimmed()))
                    emit activateRequested();
                peer->disconnectFromServer();
            });
        }
    });
}

void SingleInstance::askRunningCopyToActivate() const
{
    QLocalSocket socket;
    socket.connectToServer(m_folder + QStringLiteral("/vellamor.socket"));
    // No copy listening within a second means the request is silently dropped.
    if (!socket.waitForConnected(1000))
        return;
    socket.write(kActivate.toLatin1());
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
}
