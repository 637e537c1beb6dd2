#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

// Small desktop services: flashing and activating a window, the beep, the plain-text
// clipboard, and the single running copy of the program.
namespace Desktop {

// Draws the user's attention to a window that is not the active one.
void flash(QWidget *window);

// Brings a window to the front: shows it, restores it when minimised, and activates it.
void activate(QWidget *window);

// The system beep. Counted, so that tests can see how often the program beeped.
void beep();
int beepCount();

// The clipboard in plain-text format.
void clipboardClear();
void clipboardSetText(const QString &text);
QString clipboardText();

// The user's runtime folder, where the single-copy lock and the activation socket live.
QString runtimeFolder();

} // namespace Desktop

// Keeps the program to one running copy per user. The first copy holds a lock file and
// listens on a local socket in the user's runtime folder; a later copy finds the lock taken,
// asks the running copy over the socket to bring its main window to the front, and ends.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    // folder: where the lock and the socket live (Desktop::runtimeFolder() in the program).
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only running copy (the lock is now ours). False when another copy
    // runs; that copy has then been asked to activate its window (as far as it answers).
    bool acquire();

    bool isPrimary() const { return m_primary; }

signals:
    // Another start asked this copy to bring its main window to the front.
    void activateRequested();

private:
    void listen();
    void askRunningCopyToActivate() const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server{nullptr};
    bool m_primary{false};
};
