/*
 * Builds and shows the message window, either as a new window on each call or as one shared window
 * kept in a function-local guarded pointer. ShowNew and ShowShared both construct the window, run
 * Form_Load (which copies SystemMessage into the text box and makes the window top-most), then
 * show it modeless. Each window deletes itself when closed, and closeEvent clears the shared
 * pointer when the shared window closes, so the next ShowShared builds a fresh one. CheckMessages
 * goes through ShowNew and then replaces the loaded text with PrivateMessages.
 */
#include "app/frmMsg.h"

#include "app/LoginExchanges.h"
#include "app/frmLogin.h"
#include "core/Globals.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The QPointer turns null once the window is deleted, so ShowShared also builds a new window when
// the old one was destroyed without passing through closeEvent.
QPointer<frmMsg> &sharedWindow()
{
    static QPointer<frmMsg> window;
    return window;
}

} // namespace

frmMsg::frmMsg(QWidget *parent) : QDialog(parent)
{
    // The window frees itself on close, so callers never delete the pointer they get back and must
    // not keep it past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Vellamor - Important Message(s). Please Read .."));

    Frame1 = new QGroupBox(this);
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Important Message(s)"));
    Text1->setPlainText(QStringLiteral("Important Message - Please Read .."));
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Text1);

    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &frmMsg::Command1_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    resize(520, 320);
    DialogFrame::apply(this);
}

frmMsg::~frmMsg() = default;

frmMsg *frmMsg::ShowNew(QWidget *parent)
{
    auto *window = new frmMsg(parent);
    window->Form_Load();
    window->show();
    return window;
}

frmMsg *frmMsg::ShowShared(QWidget *parent)
{
    QPointer<frmMsg> &shared = sharedWindow();
    // An open shared window is only shown, raised and activated again, so its text is not reloaded
    // from SystemMessage.
    if (shared.isNull()) {
        shared = new frmMsg(parent);
        shared->Form_Load();
    }
    shared->show();
    shared->raise();
    shared->activateWindow();
    return shared.data();
}

frmMsg *frmMsg::sharedInstance()
{
    return sharedWindow().data();
}

int frmMsg::SetTopMostWindow(bool topMost)
{
    return ::SetTopMostWindow(this, topMost);
}

void frmMsg::Form_Load()
{
    Text1->setPlainText(SystemMessage);
    SetTopMostWindow(true);
}

void frmMsg::closeEvent(QCloseEvent *event)
{
    // A closed window is on its way out: the next login's message gets a new one.
    if (sharedWindow().data() == this)
        sharedWindow().clear();
    QDialog::closeEvent(event);
}

void frmMsg::Command1_Click()
{
    close();
}

void CheckMessages(QWidget *parent)
{
    // A text equal to NoMessagesFound counts as no messages, just like an empty text. ShowNew
    // first loads SystemMessage, and the next line overwrites it.
    if (!PrivateMessages.isEmpty() && PrivateMessages != NoMessagesFound) {
        frmMsg *window = frmMsg::ShowNew(parent);
        window->Text1->setPlainText(PrivateMessages);
        return;
    }
    Prompts::message(QStringLiteral("Vellamor - Private Messages"), QStringLiteral("No Messages Found."),
                     Prompts::OkOnly, parent);
}
