#pragma once

// The controls of a window that a user can reach with the keyboard but that a screen reader
// could not name: no text of their own, no label naming them as its buddy, no explicit name.

#include <QAccessible>
#include <QPoint>
#include <QStringList>
#include <QWidget>

inline QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (iface == nullptr || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2 at %3,%4 in %5")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(w->mapTo(window, QPoint(0, 0)).x())
                           .arg(w->mapTo(window, QPoint(0, 0)).y())
                           .arg(w->parentWidget() != nullptr ? w->parentWidget()->objectName() : QString());
    }
    return unnamed;
}
