/*
 * Shows a help file, converted from RTF to plain text, in a read-only modeless window; showFile
 * keeps at most one window open. showFile reuses a visible window or creates one for the requested
 * file. The file is read on the first show, so a name set after construction still takes effect.
 */
#include "search/frmHelp.h"

#include "core/Log.h"
#include "platform/DialogFrame.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "search/RtfText.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The help file window while it is open: there is one at a time. A closed window, hidden until
// its deletion comes, is not shown again.
QPointer<frmHelp> &openWindow()
{
    static QPointer<frmHelp> window;
    return window;
}

} // namespace

frmHelp::frmHelp(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Vellamor - Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RTF = new QPlainTextEdit(this);
    RTF->setObjectName(QStringLiteral("RTF"));
    RTF->setReadOnly(true);
    RTF->setAccessibleName(QStringLiteral("Help"));
    RTF->setPlainText(QStringLiteral("RTF HELP FILE LOADING .."));
    RTF->setToolTip(QStringLiteral("Use the 'X' in the Title Bar to Close this window .."));
    layout->addWidget(RTF);
    resize(TwipsToPixels(9360), TwipsToPixels(5370));
    DialogFrame::apply(this);
}

void frmHelp::loadHelpFile()
{
    // Set before reading, so a failed open still counts as loaded and later shows keep the
    // not-found message.
    m_loaded = true;
    const QString path =
        sHelpFileName.isEmpty() ? ProgramFolder::filePath(QStringLiteral("Helpstep2.Rtf")) : sHelpFileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LogAppInfo(QStringLiteral("Help file not found: ") + path);
        RTF->setPlainText(QStringLiteral("The help file could not be found."));
        return;
    }
    RTF->setPlainText(RtfToPlainText(file.readAll()));
}

frmHelp *frmHelp::showFile(const QString &fileName, QWidget *parent)
{
    QPointer<frmHelp> &window = openWindow();
    // A window that is closed but not yet deleted is replaced rather than shown again: a new one
    // is built and the pointer moves to it.
    if (window.isNull() || !window->isVisible()) {
        window = new frmHelp(parent);
        // Set before the show below, whose first showEvent reads this file.
        window->sHelpFileName = fileName;
    }
    window->show();
    window->raise();
    return window;
}

void frmHelp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded)
        loadHelpFile();
}
