#include "platform/Prompts.h"

#include "platform/DialogFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

#include <deque>

namespace {

struct Answer
{
    enum Kind { Button, Text, Dialog, Accept } kind{Button};
    int button{0};
    QString text;
    std::function<int(QDialog *)> dialog;
    bool accept{false};
};

struct ScriptState
{
    bool on{false};
    std::deque<Answer> answers;
    QList<Prompts::Asked> asked;
    QList<Prompts::Asked> unexpected;
};

ScriptState &script()
{
    static ScriptState state;
    return state;
}

// Takes the next scripted answer of the given kind; records the prompt either way.
bool nextAnswer(const Prompts::Asked &asked, Answer::Kind kind, Answer *out)
{
    ScriptState &s = script();
    s.asked << asked;
    if (s.answers.empty() || s.answers.front().kind != kind) {
        s.unexpected << asked;
        return false;
    }
    *out = s.answers.front();
    s.answers.pop_front();
    return true;
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case Prompts::Critical:
        return QMessageBox::Critical;
    case Prompts::Question:
        return QMessageBox::Question;
    case Prompts::Exclamation:
        return QMessageBox::Warning;
    case Prompts::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonSpec
{
    QString text;
    int result;
};

QList<ButtonSpec> buttonsOf(int style)
{
    switch (style & 0x0F) {
    case Prompts::OkCancel:
        return {{QStringLiteral("OK"), Prompts::Ok}, {QStringLiteral("Cancel"), Prompts::Cancel}};
    case Prompts::AbortRetryIgnore:
        return {{QStringLiteral("&Abort"), Prompts::Abort},
                {QStringLiteral("&Retry"), Prompts::Retry},
                {QStringLiteral("&Ignore"), Prompts::Ignore}};
    case Prompts::YesNoCancel:
        return {{QStringLiteral("&Yes"), Prompts::Yes},
                {QStringLiteral("&No"), Prompts::No},
                {QStringLiteral("Cancel"), Prompts::Cancel}};
    case Prompts::YesNo:
        return {{QStringLiteral("&Yes"), Prompts::Yes}, {QStringLiteral("&No"), Prompts::No}};
    case Prompts::RetryCancel:
        return {{QStringLiteral("&Retry"), Prompts::Retry}, {QStringLiteral("Cancel"), Prompts::Cancel}};
    default:
        return {{QStringLiteral("OK"), Prompts::Ok}};
    }
}

int closedResult(int style)
{
    const int buttons = style & 0x0F;
    if (buttons == Prompts::OkOnly)
        return Prompts::Ok;
    if (buttons == Prompts::YesNo)
        return Prompts::No;
    if (buttons == Prompts::AbortRetryIgnore)
        return Prompts::Abort;
    return Prompts::Cancel;
}

// A box asked on behalf of a window inside the main window (an MDI child) opens centred over
// that window, not over the main window, and stays on its screen.
void placeOver(QDialog *box, QWidget *parent)
{
    if (parent == nullptr || parent->isWindow() || !parent->isVisible())
        return;
    // The box settles its size as it is shown (a message box widens for its title): measure it
    // shown off the screen, then place it.
    box->setAttribute(Qt::WA_DontShowOnScreen, true);
    box->show();
    const QSize size = box->size();
    box->hide();
    box->setAttribute(Qt::WA_DontShowOnScreen, false);
    QPoint topLeft = parent->mapToGlobal(parent->rect().center()) - QPoint(size.width() / 2, size.height() / 2);
    if (const QScreen *screen = parent->screen()) {
        const QRect room = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    }
    box->move(topLeft);
}

// Keeps a box's owners while the box waits. The box runs an event loop of its own, in which a
// timer, a reply or a screen reader's press on the owner's Cancel may close or delete the owner
// (or the sub-window or window that holds it): the deletion would free the box and, once the
// box returned, leave the code that asked it without its window. So a deferred deletion of any
// owner, and a close that would delete one (it deletes itself on close), are held here and
// carried out, in that order, once the box has returned: the close from the event loop, after
// the asker's handler, and the deletion when control is back in the loop it was asked from.
// A close that deletes nothing (the main window's, which ends the program and closes the boxes
// itself) goes ahead. An owner deleted at once takes the box along; each box lives on the heap
// for that.
class OwnerHold final : public QObject
{
public:
    explicit OwnerHold(QWidget *owner)
    {
        for (QWidget *w = owner; w != nullptr; w = w->parentWidget()) {
            w->installEventFilter(this);
            m_owners.append(w);
        }
    }

    ~OwnerHold() override
    {
        for (const QPointer<QWidget> &owner : std::as_const(m_owners)) {
            if (owner)
                owner->removeEventFilter(this);
        }
        for (const QPointer<QWidget> &owner : std::as_const(m_closes)) {
            if (owner)
                QMetaObject::invokeMethod(owner, &QWidget::close, Qt::QueuedConnection);
        }
        // Posted as deleteLater posts it; the held one was taken from the queue.
        for (const QPointer<QWidget> &owner : std::as_const(m_deletions)) {
            if (owner)
                QCoreApplication::postEvent(owner, new QDeferredDeleteEvent);
        }
    }

    OwnerHold(const OwnerHold &) = delete;
    OwnerHold &operator=(const OwnerHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *owner = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::DeferredDelete) {
            hold(m_deletions, owner);
            return true;
        }
        if (event->type() == QEvent::Close && owner->testAttribute(Qt::WA_DeleteOnClose)) {
            event->ignore();
            hold(m_closes, owner);
            return true;
        }
        return false;
    }

private:
    static void hold(QList<QPointer<QWidget>> &held, QWidget *owner)
    {
        if (!held.contains(owner))
            held.append(owner);
    }

    QList<QPointer<QWidget>> m_owners;
    QList<QPointer<QWidget>> m_closes;
    QList<QPointer<QWidget>> m_deletions;
};

// While a box waits, the window it covers runs none of its commands, as on the platform the
// program was written for, where a box disables its owner until it returns. The covered window is
// the owner's window, or the child window of the main window the owner lives in (the other child
// windows go on with their work); a box without an owner is modal to the whole program and covers
// every window open when it is asked. A covered window keeps its look and its controls their
// enabled state: a timer's or a reply's handler that runs meanwhile reads them as they are. Held
// back is what would run one of its commands: input sent to its controls, and the end of a press
// on one of its buttons. A screen reader's press action presses a button and clicks it a moment
// later from the button's own timer; a press that ends while the window is covered (that tick, or
// a release of a key or mouse button pressed before the box came) is let through with the
// button's signals and its group's held and its check kept, so that the button comes up and
// nothing else happens. A box over a box covers the box beneath; a box asked while another waits
// is not covered by it; a window deleted meanwhile is simply no longer covered.
class WindowCover final
{
public:
    WindowCover(QWidget *owner, const QWidget *box)
    {
        if (owner != nullptr) {
            if (QWidget *window = coveredWindowOf(owner))
                m_windows.append(window);
        } else {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window != box)
                    m_windows.append(window);
            }
        }
        if (m_windows.isEmpty())
            return;
        if (active().isEmpty())
            qApp->installEventFilter(&filter());
        active().append(this);
    }

    ~WindowCover()
    {
        if (!active().removeOne(this))
            return;
        if (active().isEmpty())
            qApp->removeEventFilter(&filter());
    }

    WindowCover(const WindowCover &) = delete;
    WindowCover &operator=(const WindowCover &) = delete;

private:
    class Filter final : public QObject
    {
    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const bool input = isInput(event->type());
            const bool pressEnd = isPressEnd(event->type());
            if ((!input && !pressEnd) || !watched->isWidgetType() || !covered(static_cast<QWidget *>(watched)))
                return false;
            if (auto *button = qobject_cast<QAbstractButton *>(watched); button != nullptr && pressEnd) {
                endPressQuietly(button, event);
                return true;
            }
            return input;
        }
    };

    static QList<const WindowCover *> &active()
    {
        static QList<const WindowCover *> covers;
        return covers;
    }

    static Filter &filter()
    {
        static Filter f;
        return f;
    }

    static QWidget *coveredWindowOf(QWidget *owner)
    {
        for (QWidget *w = owner; w != nullptr; w = w->parentWidget()) {
            if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w) != nullptr)
                return w;
        }
        return nullptr;
    }

    // Whether the widget lies in a covered window. A window of its own inside it (a box, a
    // dialog it opened) is not covered with it.
    static bool covered(const QWidget *widget)
    {
        for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
            for (const WindowCover *cover : std::as_const(active())) {
                for (const QPointer<QWidget> &window : cover->m_windows) {
                    if (window.data() == w)
                        return true;
                }
            }
            if (w->isWindow())
                return false;
        }
        return false;
    }

    // Input that starts something: it does not reach a covered window.
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    // What ends a press on a button: its timer's tick (a press action, a repeat) or a release.
    static bool isPressEnd(QEvent::Type type)
    {
        return type == QEvent::Timer || type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease;
    }

    static void endPressQuietly(QAbstractButton *button, QEvent *event)
    {
        auto *checkBox = qobject_cast<QCheckBox *>(button);
        const Qt::CheckState state = checkBox != nullptr ? checkBox->checkState() : Qt::Unchecked;
        const bool checkable = button->isCheckable();
        const bool checked = button->isChecked();
        const QSignalBlocker quiet(button);
        const QSignalBlocker quietGroup(button->group());
        // Not checkable while the press ends, so that no check changes: an option button would
        // otherwise clear the option of its group that was chosen.
        button->setCheckable(false);
        static_cast<QObject *>(button)->event(event);
        button->setCheckable(checkable);
        if (checkBox != nullptr)
            checkBox->setCheckState(state);
        else
            button->setChecked(checked);
    }

    QList<QPointer<QWidget>> m_windows;
};

// Runs a box modal while its owners are held and the window it covers runs nothing; Rejected
// when it went with an owner meanwhile.
int runModal(QDialog *box)
{
    const OwnerHold hold(box->parentWidget());
    const WindowCover cover(box->parentWidget(), box);
    return box->exec();
}

// The file or folder a file dialog was accepted with; the empty text when it was cancelled or
// went with its owner.
QString chosenFile(QFileDialog *box)
{
    const QPointer<QFileDialog> alive(box);
    if (runModal(box) != QDialog::Accepted || !alive)
        return {};
    return box->selectedFiles().value(0);
}

} // namespace

namespace Prompts {

int message(const QString &title, const QString &text, int style, QWidget *parent)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("message"), title, text, style, {}, parent}, Answer::Button, &a))
            return closedResult(style);
        return a.button;
    }
    HeapDialog<QMessageBox> box(iconOf(style), title, text, QMessageBox::NoButton, parent, DialogFrame::flags());
    box->setTextFormat(Qt::PlainText);
    const QList<ButtonSpec> specs = buttonsOf(style);
    QList<QAbstractButton *> made;
    for (const ButtonSpec &spec : specs) {
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (spec.result == Cancel || spec.result == No || spec.result == Abort)
            role = QMessageBox::RejectRole;
        made << box->addButton(spec.text, role);
    }
    const int defaultIndex = (style & DefaultButton3) ? 2 : (style & DefaultButton2) ? 1 : 0;
    if (defaultIndex < made.size())
        box->setDefaultButton(qobject_cast<QPushButton *>(made[defaultIndex]));
    placeOver(box.get(), parent);
    runModal(box.get());
    const int index = box ? static_cast<int>(made.indexOf(box->clickedButton())) : -1;
    return index >= 0 ? specs[index].result : closedResult(style);
}

void notice(const QString &title, const QString &text, int style, QWidget *over)
{
    if (script().on) {
        script().asked << Asked{QStringLiteral("notice"), title, text, style, {}, over};
        return;
    }
    auto *box = new QMessageBox(iconOf(style), title, text, QMessageBox::NoButton,
                                over != nullptr ? over->window() : nullptr, DialogFrame::flags());
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(qobject_cast<QPushButton *>(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)));
    // A message box is modal unless told otherwise; this one holds no window.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    placeOver(box, over);
    box->show();
}

int choice(const QString &title, const QString &text, const QStringList &buttons, QWidget *parent, int escapeButton)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("choice"), title, text, 0, buttons, parent}, Answer::Button, &a))
            return -1;
        return a.button;
    }
    HeapDialog<QMessageBox> box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent,
                                DialogFrame::flags());
    box->setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> made;
    for (const QString &b : buttons)
        made << box->addButton(b, QMessageBox::AcceptRole);
    if (escapeButton >= 0 && escapeButton < made.size())
        box->setEscapeButton(made[escapeButton]);
    placeOver(box.get(), parent);
    runModal(box.get());
    return box ? static_cast<int>(made.indexOf(box->clickedButton())) : -1;
}

bool input(const QString &title, const QString &prompt, QString *text, QWidget *parent)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("input"), title, prompt, 0, {}, parent}, Answer::Text, &a) || a.text.isEmpty())
            return false;
        *text = a.text;
        return true;
    }
    HeapDialog<QInputDialog> box(parent, DialogFrame::flags());
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextEchoMode(QLineEdit::Normal);
    box->setTextValue(*text);
    const bool ok = runModal(box.get()) == QDialog::Accepted && box;
    if (ok)
        *text = box->textValue();
    return ok;
}

QString saveFile(const QString &title, const QString &folder, const QString &proposedName, const QString &filter,
                 QWidget *parent)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("save"), title, proposedName, 0, {folder, filter}, parent}, Answer::Text, &a))
            return {};
        return a.text;
    }
    const QString start = folder.isEmpty() ? proposedName : folder + QLatin1Char('/') + proposedName;
    HeapDialog<QFileDialog> box(parent, title, start, filter);
    box->setAcceptMode(QFileDialog::AcceptSave);
    box->setFileMode(QFileDialog::AnyFile);
    return chosenFile(box.get());
}

QString folder(const QString &title, const QString &start, QWidget *parent)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("folder"), title, start, 0, {}, parent}, Answer::Text, &a))
            return {};
        return a.text;
    }
    HeapDialog<QFileDialog> box(parent, title, start);
    box->setFileMode(QFileDialog::Directory);
    box->setOption(QFileDialog::ShowDirsOnly, true);
    return chosenFile(box.get());
}

void closeWaiting()
{
    // Each closed box leaves the stack of modal windows; the one beneath it comes next. The
    // count only guards against a window that will not close.
    for (int left = 64; left > 0; --left) {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->hide();
    }
}

int exec(QDialog *dialog)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer(
                {QStringLiteral("dialog"), dialog->windowTitle(), dialog->objectName(), 0, {}, dialog->parentWidget()},
                Answer::Dialog, &a))
            return QDialog::Rejected;
        // The script's answer stands for the user's: the owner runs nothing meanwhile, as under a
        // dialog that waits.
        const WindowCover cover(dialog->parentWidget(), dialog);
        return a.dialog(dialog);
    }
    return runModal(dialog);
}

bool pageSetup(QPrinter *printer, QWidget *parent)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("pageSetup"), {}, {}, 0, {}, parent}, Answer::Accept, &a))
            return false;
        return a.accept;
    }
    HeapDialog<QPageSetupDialog> dialog(printer, parent);
    return runModal(dialog.get()) == QDialog::Accepted && dialog;
}

bool printDialog(QPrinter *printer, QWidget *parent)
{
    if (script().on) {
        Answer a;
        if (!nextAnswer({QStringLiteral("print"), {}, {}, 0, {}, parent}, Answer::Accept, &a))
            return false;
        return a.accept;
    }
    HeapDialog<QPrintDialog> dialog(printer, parent);
    return runModal(dialog.get()) == QDialog::Accepted && dialog;
}

void beginScript()
{
    ScriptState &s = script();
    s.on = true;
    s.answers.clear();
    s.asked.clear();
    s.unexpected.clear();
}

void endScript()
{
    script().on = false;
    script().answers.clear();
}

bool scripted()
{
    return script().on;
}

void answerButton(int result)
{
    Answer a;
    a.kind = Answer::Button;
    a.button = result;
    script().answers.push_back(a);
}

void answerText(const QString &text)
{
    Answer a;
    a.kind = Answer::Text;
    a.text = text;
    script().answers.push_back(a);
}

void answerDialog(const std::function<int(QDialog *)> &handler)
{
    Answer a;
    a.kind = Answer::Dialog;
    a.dialog = handler;
    script().answers.push_back(a);
}

void answerAccept(bool accept)
{
    Answer a;
    a.kind = Answer::Accept;
    a.accept = accept;
    script().answers.push_back(a);
}

const QList<Asked> &asked()
{
    return script().asked;
}

const QList<Asked> &unexpected()
{
    return script().unexpected;
}

} // namespace Prompts
