/*
 * Builds the User Notification window: a red heading, three framed texts, and an Ok button that
 * closes the window and so deletes it. setNotice fills the texts from a ValidationNotice.
 * showShared keeps one window behind a guarded pointer and reuses it for each notice, and
 * sharedSink wraps showShared for the validators. ShowValidationInfo instead creates a separate
 * window for each call. Each window centres itself only on its first show.
 */
#include "search/frmInfo.h"

#include "platform/DialogFrame.h"
#include "platform/Twips.h"
#include "windowing/WindowPlacement.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<frmInfo> &sharedWindow()
{
    // A QPointer, so once a closed window has been deleted the next showShared builds a new one.
    static QPointer<frmInfo> window;
    return window;
}

} // namespace

frmInfo::frmInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("User Notification"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto *layout = new QVBoxLayout(this);

    Label2 = new QLabel(InfoDefaultHeading, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Plain text, so notice texts show literally and are never read as rich-text markup.
    Label2->setTextFormat(Qt::PlainText);
    Label2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    layout->addWidget(Label2);

    const std::array<QString, 3> captions{QStringLiteral("Error Description:"), QStringLiteral("Rule:"),
                                          QStringLiteral("Suggestion:")};
    const std::array<QString, 3> designTexts{QStringLiteral("Error Description Text Goes Here .."),
                                             QStringLiteral("Rule Description Text Goes Here .."),
                                             QStringLiteral("Suggestion Text Goes Here ..")};
    for (int i = 0; i < 3; ++i) {
        Frame1[i] = new QGroupBox(captions[i], this);
        Frame1[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        Frame1[i]->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; }"));
        auto *frameLayout = new QVBoxLayout(Frame1[i]);
        Label1[i] = new QLabel(designTexts[i], Frame1[i]);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->setWordWrap(true);
        frameLayout->addWidget(Label1[i]);
        layout->addWidget(Frame1[i]);
    }

    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    setMinimumWidth(TwipsToPixels(6600));
    DialogFrame::apply(this);
}

void frmInfo::setNotice(const ValidationNotice &notice)
{
    // An empty header restores the default heading, so a previous notice's own heading does not
    // linger.
    Label2->setText(notice.header.isEmpty() ? InfoDefaultHeading : notice.header);
    Label1[0]->setText(notice.description);
    Label1[1]->setText(notice.rule);
    Label1[2]->setText(notice.suggestion);
}

frmInfo *frmInfo::showShared(const ValidationNotice &notice, QWidget *parent)
{
    QPointer<frmInfo> &window = sharedWindow();
    // Only a null pointer builds a new window; a closed window still awaiting deletion is reused
    // and shown again.
    if (window.isNull())
        window = new frmInfo(parent);
    window->setNotice(notice);
    // A window already open takes the size of its new texts, as a new one does when it is first
    // shown; it stays where it is.
    if (window->isVisible()) {
        // The frames take their labels' new texts before the window measures them.
        for (QGroupBox *frame : window->Frame1)
            frame->layout()->activate();
        window->adjustSize();
    }
    window->show();
    window->raise();
    return window;
}

frmInfo *frmInfo::shared()
{
    return sharedWindow().data();
}

NoticeSink frmInfo::sharedSink(QWidget *parent)
{
    // The owner is held weakly: if the parent is destroyed before a notice arrives, the window is
    // created without a parent.
    QPointer<QWidget> owner(parent);
    return [owner](const ValidationNotice &notice) { showShared(notice, owner.data()); };
}

void frmInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred once; later notices leave the window wherever the user moved it.
    if (m_placed)
        return;
    m_placed = true;
    CenterOnPrimaryScreen(this);
}

frmInfo *ShowValidationInfo(const QString &description, const QString &rule, const QString &suggestion, QWidget *parent)
{
    auto *window = new frmInfo(parent);
    // The empty header braces make the default heading show.
    window->setNotice(ValidationNotice{description, rule, suggestion, {}});
    window->show();
    return window;
}
