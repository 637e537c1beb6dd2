/*
 * Drives the real connect prompt with a 10 ms poll timer that waits for the modal box, acts on it
 * once, then reads ConnectChosen. ConnectChosen is set true beforehand, so only a choice that
 * clears it reads as working offline.
 */
#include "app/frmConnect.h"
#include "core/Globals.h"
#include "platform/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the real connect prompt (not a scripted answer) and acts on it once it is up.
bool connectChosenAfter(const std::function<void(QMessageBox *)> &act)
{
    // Ends any scripted answer so that Show raises a real message box.
    Prompts::endScript();
    ConnectChosen = true;
    bool acted = false;
    int ticksSinceActing = 0;
    QTimer poll;
    poll.setInterval(10);
    // The poll fires inside the box's own modal event loop, since Show returns only once the box
    // has closed.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (!acted) {
            acted = true;
            act(box);
        } else if (++ticksSinceActing > 50) {
            // The prompt ignored what was done: answer "Connect" so that the test fails, not hangs.
            box->buttons().constFirst()->click();
        }
    });
    poll.start();
    frmConnect::Show();
    EXPECT_TRUE(acted);
    return ConnectChosen;
}

QAbstractButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

TEST(ConnectPromptTest, EscAndTheCloseBoxCountAsWorkOfflineAndConnectConnects)
{
    EXPECT_FALSE(connectChosenAfter([](QMessageBox *box) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
    }));
    EXPECT_FALSE(connectChosenAfter([](QMessageBox *box) { box->close(); }));
    EXPECT_FALSE(
        connectChosenAfter([](QMessageBox *box) { buttonNamed(box, QStringLiteral("Work Offline"))->click(); }));
    EXPECT_TRUE(connectChosenAfter([](QMessageBox *box) { buttonNamed(box, QStringLiteral("Connect"))->click(); }));
}
