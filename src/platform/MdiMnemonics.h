#pragma once

#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QMdiArea;
class QWidget;

// The mnemonics (Alt+letter) of the active child window come before the main window's menu
// bar: where the active child window has a visible, enabled control with the letter ("State&wide",
// "Chang&e/Set Courts"), Alt+letter acts on that control; where it has none, the menu opens.
// Controls of other child windows are never reached. One control clicks its button or focuses
// a label's buddy; several with one letter take the focus in turn.
class MdiMnemonics final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MdiMnemonics)

public:
    // Watches the application's key events on behalf of an MDI area (which owns the watcher).
    static MdiMnemonics *install(QMdiArea *area);

    // The controls of the active child window that answer an Alt+letter key event.
    QList<QWidget *> targets(const QKeyEvent *event) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MdiMnemonics(QMdiArea *area);
    void activate(const QList<QWidget *> &controls) const;

    QMdiArea *m_area;
};
