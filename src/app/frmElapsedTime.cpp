/*
 * Builds the session report window shown after a logout. Form_Load runs in the constructor: it
 * works out the session's time online from the global login time, shows it, and creates a
 * print-preview document that lives until unload. Print lays the report into that document and
 * shows it. Form_Unload can be reached from both done() and the destructor but runs only once,
 * freeing the document and clearing SessionTimeText so the next window works the time out afresh.
 */
#include "app/frmElapsedTime.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The general date form: 8/31/2011 2:05:07 PM.
QString generalDate(const QDateTime &when)
{
    // A fixed US English locale keeps the date in the same form whatever the user's locale is.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

// The user of the session that has just ended: the name of the last successful login, or of
// the last login tried when no login succeeded.
QString sessionUserName()
{
    return LoggedInUserName.isEmpty() ? CurrentUserName : LoggedInUserName;
}

} // namespace

frmElapsedTime::frmElapsedTime(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmElapsedTime"));
    setWindowTitle(QStringLiteral("Vellamor - Session Status .."));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Frame1 = new QGroupBox(QStringLiteral("Total Session Time:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblElapsedTime = new QLabel(QStringLiteral("HH:MM:SS"), Frame1);
    lblElapsedTime->setObjectName(QStringLiteral("lblElapsedTime"));
    lblElapsedTime->setTextFormat(Qt::PlainText);
    lblElapsedTime->setAlignment(Qt::AlignCenter);
    QFont big = lblElapsedTime->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblElapsedTime->setFont(big);
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(lblElapsedTime);

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(Command1);
    auto *top = new QHBoxLayout;
    top->addWidget(Picture1);
    top->addWidget(Frame1, 1);
    auto *layout = new QVBoxLayout(this);
    // As large as what it shows: not resizable, no empty strip.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, &frmElapsedTime::cmdPrint_Click);
    connect(Command1, &QPushButton::clicked, this, &frmElapsedTime::Command1_Click);
    DialogFrame::apply(this);
    // Load runs last, once every label it writes to exists.
    Form_Load();
}

frmElapsedTime::~frmElapsedTime()
{
    // With WA_DeleteOnClose, done() has usually unloaded already; the m_unloaded guard makes this
    // call a no-op then.
    Form_Unload();
}

void frmElapsedTime::ShowSessionReport(bool modal, QWidget *parent)
{
    // Modal: the scoped holder deletes the window when exec returns. Modeless: the window deletes
    // itself on close.
    if (modal) {
        // The exit waits here until the window closes; the window goes with this scope.
        const Prompts::HeapDialog<frmElapsedTime> window(parent);
        window->setModal(true);
        Prompts::exec(window.get());
        return;
    }
    auto *window = new frmElapsedTime(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

QString frmElapsedTime::SessionTimeFor(double seconds)
{
    // Negative, zero, NaN and infinite inputs all give 0. Fractions are dropped: 3725.9 becomes
    // 3725, which is 01:02:05. Hours are not capped, so 360000 gives 100:00:00.
    const qint64 total = seconds > 0 && std::isfinite(seconds) ? static_cast<qint64>(std::floor(seconds)) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600, 2, 10, QLatin1Char('0'))
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

void frmElapsedTime::BuildActivityReport(ReportDocument &preview, const QString &userName, const QString &sessionTime,
                                         const QDateTime &printedAt)
{
    const QString blank = QStringLiteral(" ");
    const QString indent = QStringLiteral("      ");
    preview.beginReport();
    preview.setMargins(720, 720, 1000, 1000);
    preview.setFontName(QStringLiteral("Arial"));

    // Bold is set once and never turned off, so it applies to every later line as well.
    preview.setFontSize(12);
    preview.setFontBold(true);
    preview.setFontAccent(true);
    preview.printLine(QStringLiteral("Vellamor - OnLine Activity Report"));
    preview.setFontSize(10);

    // Each label carries the second emphasis; every other line is without it.
    const auto line = [&preview](const QString &text, bool label) {
        preview.setFontAccent(label);
        preview.printLine(text);
    };
    // With the title, these make the 17 lines: 16 lines, each of which sets the accent itself.
    line(blank, false);
    line(QStringLiteral("User Name:"), true);
    line(blank, false);
    line(indent + userName, false);
    line(blank, false);
    line(QStringLiteral("Total Time OnLine For This Session:"), true);
    line(blank, false);
    line(indent + sessionTime, false);
    line(blank, false);
    line(QStringLiteral("Date and Time of Activity:"), true);
    line(blank, false);
    line(indent + generalDate(printedAt), false);
    line(blank, false);
    line(blank, false);
    line(blank, false);
    line(QStringLiteral("<---- End of Report ---->"), false);
}

void frmElapsedTime::Form_Load()
{
    // The time online of the session that has just ended: from its login (which recorded the
    // user and the time) to now, the moment the window opens after the logout.
    if (SessionTimeText.isEmpty() && !LoggedInUserName.isEmpty())
        SessionTimeText = SessionTimeFor(Timer() - SessionLoginTime);
    lblElapsedTime->setText(SessionTimeText);
    lblElapsedTime->repaint();
    // Each window gets its own document, which unload frees.
    m_preview = std::make_unique<ReportDocument>();
}

void frmElapsedTime::cmdPrint_Click()
{
    // After unload there is no document, so Print does nothing.
    if (!m_preview)
        return;
    try {
        // The printed moment is taken at the click, not when the window opened.
        BuildActivityReport(*m_preview, sessionUserName(), SessionTimeText, QDateTime::currentDateTime());
        m_preview->show(this);
    } catch (const std::exception &e) {
        LogAppInfo(QStringLiteral("Error printing the online activity report: ") + QString::fromLocal8Bit(e.what()));
    }
    // The window closes whether the report was shown or the error was only logged.
    close();
}

void frmElapsedTime::Command1_Click()
{
    close();
}

void frmElapsedTime::done(int result)
{
    // Unloading here, before the base class, clears the session text as soon as the window closes,
    // even if deletion comes later.
    Form_Unload();
    QDialog::done(result);
}

void frmElapsedTime::Form_Unload()
{
    // Unload reached again, from the destructor after done(), is skipped.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_preview.reset();
    SessionTimeText.clear();
}
