#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QDialog;
class QPrinter;
class QWidget;

// Every modal question the program asks goes through here: message boxes, input boxes,
// save and folder dialogs, page set-up and the program's own modal dialogs, and the notices it
// shows without waiting (notice(): what it tells on its own, unasked). In the program
// they show Qt dialogs, built on the heap over the window they are asked for. While one waits
// in its event loop, a deferred deletion of that window or of anything that owns it, and a close
// of one of them that would delete it, are held and carried out once the box has returned, so
// that the code after the box still has its window. Under a test script they are answered from
// the script in order and recorded; a prompt the script did not expect is recorded as
// unexpected and answered with Cancel (or the empty text) so that a test fails instead of
// hanging.
namespace Prompts {

// Buttons, icon and default button of a message box, added together.
enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};

// The button a message box was closed with.
enum Result : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Asked
{
    QString kind; // "message", "notice", "choice", "input", "save", "folder", "dialog", "pageSetup", "print"
    QString title;
    QString text;
    int style{0};
    QStringList choices;
    // The window the prompt belongs to (it is centred on it and stays above it), or nullptr.
    QPointer<QWidget> parent;
};

// A message box; returns the Result of the button pressed (Cancel, or Ok for OkOnly, when closed).
int message(const QString &title, const QString &text, int style = OkOnly, QWidget *parent = nullptr);

// A notice with an OK button that asks nothing, shown without waiting for it: for what the
// program tells on its own from an asynchronous event (a program it started has ended, a timer).
// Such an event comes at any moment, inside whatever request loop runs then; a box that waited
// there in a loop of its own would hold that loop (a document arriving, a search) until the user
// answered it. The notice is centred over `over` and belongs to that window's top-level window,
// so that it outlives a window inside the main window that closes meanwhile; it goes when it is
// closed. style gives the icon (the buttons are always OK). Under a test script it is recorded
// like every prompt, as kind "notice" with `over` as its parent, and takes no answer.
void notice(const QString &title, const QString &text, int style = OkOnly, QWidget *over = nullptr);

// A message box with buttons of its own; returns the index of the button pressed. With an
// escapeButton index, Esc and the close box press that button; without one the box cannot be
// closed otherwise (-1 when it is closed all the same).
int choice(const QString &title, const QString &text, const QStringList &buttons, QWidget *parent = nullptr,
           int escapeButton = -1);

// An input box; returns false when cancelled.
bool input(const QString &title, const QString &prompt, QString *text, QWidget *parent = nullptr);

// The file-save dialog; returns the chosen path or the empty text when cancelled.
QString saveFile(const QString &title, const QString &folder, const QString &proposedName, const QString &filter,
                 QWidget *parent = nullptr);

// The folder dialog; returns the chosen folder or the empty text when cancelled.
QString folder(const QString &title, const QString &start, QWidget *parent = nullptr);

// Runs one of the program's own modal dialogs; returns its result code (Rejected when the dialog
// went with its owner while it waited). Build the dialog with HeapDialog.
int exec(QDialog *dialog);

// A modal dialog built on the heap over its owner (its parent), living as long as this handle.
// While it waits, its owners' deletions wait for it (as above); an owner deleted at once takes
// the dialog along and leaves the handle empty: check the handle before reading the dialog
// after it returns. (Built on the stack with a parent, the dialog would then be freed twice.)
template <class T> class HeapDialog final
{
public:
    template <class... Args> explicit HeapDialog(Args &&...args) : m_dialog(new T(std::forward<Args>(args)...)) {}
    ~HeapDialog() { delete m_dialog.data(); }
    HeapDialog(const HeapDialog &) = delete;
    HeapDialog &operator=(const HeapDialog &) = delete;

    T *get() const { return m_dialog.data(); }
    T *operator->() const { return m_dialog.data(); }
    explicit operator bool() const { return !m_dialog.isNull(); }

private:
    QPointer<T> m_dialog;
};

// Page set-up and printer dialogs; return whether the user accepted.
bool pageSetup(QPrinter *printer, QWidget *parent = nullptr);
bool printDialog(QPrinter *printer, QWidget *parent = nullptr);

// Closes every modal box and dialog still waiting for an answer, as the close box would: each
// returns what it returns when closed (Cancel, Ok for OkOnly, -1 for a choice, the empty
// text). The program's end uses it so that no box left open holds it.
void closeWaiting();

// --- Test script -----------------------------------------------------------------------

// Starts answering from a script (and recording); clears earlier answers and records.
void beginScript();
// Back to real dialogs.
void endScript();
bool scripted();

// The next message box or choice is answered with this result (a Result, or a button index).
void answerButton(int result);
// The next input box, save or folder dialog is answered with this text (empty = cancel).
void answerText(const QString &text);
// The next dialog run through exec() is handed to this function, whose return is the result.
void answerDialog(const std::function<int(QDialog *)> &handler);
// The next page set-up or printer dialog is accepted (true) or cancelled.
void answerAccept(bool accept);

// Every prompt asked since beginScript, in order.
const QList<Asked> &asked();
// Prompts asked when the script had no answer left (each also in asked()).
const QList<Asked> &unexpected();

} // namespace Prompts
