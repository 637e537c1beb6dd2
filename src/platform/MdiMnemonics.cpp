/*
 * Lets Alt+letter reach the controls of the active MDI child window before the menu bar. One
 * watcher, owned by the area, filters the application's events. For a key sent to the focus
 * widget, targets collects the matching buttons and label buddies of the active child. The
 * ShortcutOverride that comes first is accepted, so the menu bar does not take the key, and the
 * KeyPress that follows calls activate.
 */
#include "platform/MdiMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

bool answers(const QString &caption, const QKeySequence &pressed)
{
    return !caption.isEmpty() && QKeySequence::mnemonic(caption) == pressed;
}

bool reachable(const QWidget *w)
{
    return w->isVisible() && w->isEnabled();
}

} // namespace

MdiMnemonics *MdiMnemonics::install(QMdiArea *area)
{
    auto *watcher = new MdiMnemonics(area);
    qApp->installEventFilter(watcher);
    return watcher;
}

MdiMnemonics::MdiMnemonics(QMdiArea *area) : QObject(area), m_area{area}
{
}

QList<QWidget *> MdiMnemonics::targets(const QKeyEvent *event) const
{
    // The keypad flag is dropped so that Alt with a keypad digit counts like the main row.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (modifiers != Qt::AltModifier || !letterOrDigit)
        return {};
    const QMdiSubWindow *active = m_area->activeSubWindow();
    const QWidget *focus = QApplication::focusWidget();
    // With the focus outside the active child window, the key is left to the menu bar.
    if (active == nullptr || active->widget() == nullptr || focus == nullptr || !active->isAncestorOf(focus))
        return {};
    // Each caption is compared through QKeySequence::mnemonic: "State&wide" gives Alt+W, which Alt
    // with Key_W matches.
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    QList<QWidget *> found;
    for (QWidget *w : active->widget()->findChildren<QWidget *>()) {
        if (!reachable(w))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(w); button != nullptr) {
            if (answers(button->text(), pressed))
                found << w;
        } else if (const auto *label = qobject_cast<const QLabel *>(w); label != nullptr) {
            if (label->buddy() != nullptr && reachable(label->buddy()) && answers(label->text(), pressed))
                found << label->buddy();
        }
    }
    return found;
}

void MdiMnemonics::activate(const QList<QWidget *> &controls) const
{
    if (controls.size() == 1) {
        QWidget *control = controls.first();
        if (control->focusPolicy() != Qt::NoFocus)
            control->setFocus(Qt::ShortcutFocusReason);
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->animateClick();
        return;
    }
    // One letter on several controls: each press moves the focus to the next of them.
    const qsizetype at = controls.indexOf(QApplication::focusWidget());
    // indexOf gives -1 when the focus is on none of them, so the first takes it; with three
    // controls and the focus on the third, (2 + 1) % 3 moves it back to the first.
    controls.at((at + 1) % controls.size())->setFocus(Qt::ShortcutFocusReason);
}

bool MdiMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only the delivery to the focus widget counts, so a key passed on to its parents is not
    // handled twice.
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || watched != QApplication::focusWidget())
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const QList<QWidget *> controls = targets(key);
    if (controls.isEmpty())
        return QObject::eventFilter(watched, event);
    // Taking the override keeps the key from the menu bar; the key press that follows acts here.
    event->accept();
    if (type == QEvent::KeyPress)
        activate(controls);
    return true;
}
