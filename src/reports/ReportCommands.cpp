#include "reports/ReportCommands.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Mail.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "reports/ReportFileName.h"
#include "reports/ResultsTextReport.h"
#include "windowing/SearchGate.h"

#include <QFileInfo>
#include <QTreeWidget>

#include <exception>
#include <optional>

namespace {

// The path an e-mailed report is written to: name inside the report folder. Nothing, logged, when
// the folder cannot hold it.
std::optional<QString> emailReportPath(const QString &name)
{
    const std::optional<QString> path = ReportFileName::pathInFolder(ReportFolderPath, name);
    if (!path)
        LogAppInfo(QStringLiteral("Error sending email. Err: The report folder cannot hold the report file #: 0"));
    return path;
}

// Opens the mail program with the report attached, addressed to the recipient placeholder. The
// window goes on at once; a message that cannot be composed (no mail program set up, the mail
// program missing or ending with an error) is logged when the mail program's end is known, and
// the user is told nothing.
void composeReportMail(const QString &path)
{
    Mail::composeWithAttachment(QStringLiteral("Enter_Recipient_Names_Here"),
                                QStringLiteral("Vellamor - Search Results"),
                                QStringLiteral(" \r\nPlease find attached a report for your review."), path,
                                [](const ExternalCommand::Failure &failure) {
                                    LogAppInfo(QStringLiteral("Error sending email. Err: ") + failure.description +
                                               QStringLiteral(" #: ") + QString::number(failure.number));
                                });
}

} // namespace

namespace ReportCommands {

bool loggedInOrOfferLogin(QWidget *parent, const std::function<void()> &beforeLogin)
{
    if (LoggedIn)
        return true;
    // The login dialog is modeless: the user logs in there and asks again.
    OfferLoginForSearch(parent, beforeLogin);
    return false;
}

QString askSavePath(const QString &proposedName, QWidget *parent)
{
    QString path = Prompts::saveFile(QStringLiteral("Save Vellamor Report"), ReportFolderPath, proposedName,
                                     QStringLiteral("Text Files (*.txt);;All Files (*.*)"), parent);
    // The dialog's default extension: a name typed without one is saved as a text file.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    return path;
}

bool writeTextReport(const QString &path, const std::function<QStringList()> &lines, QWidget *parent,
                     const QString &failureNote)
{
    bool written = false;
    try {
        written = ResultsTextReport::write(path, lines());
    } catch (...) {
        written = false;
    }
    if (!written)
        Prompts::message(QStringLiteral("Vellamor - Save to File Error"),
                         QStringLiteral("Unable to Save this file: ") + path + failureNote,
                         Prompts::Critical | Prompts::OkOnly, parent);
    return written;
}

void emailReport(const QString &name, const std::function<bool(const QString &path)> &write)
{
    const std::optional<QString> path = emailReportPath(name);
    // Only a report that was written goes out.
    if (path && write(*path))
        composeReportMail(*path);
}

void preview(const std::function<void(ReportDocument &)> &build, QWidget *parent)
{
    QString error;
    try {
        ReportDocument document;
        build(document);
        ReportPrinter::showPreview(document, parent);
        return;
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    LogAppInfo(QStringLiteral("The report could not be printed: ") + error);
    Prompts::message(QStringLiteral("Vellamor"), QStringLiteral("The report could not be printed."),
                     Prompts::Exclamation | Prompts::OkOnly, parent);
}

void reorderRows(QTreeWidget *list, const std::vector<int> &order, QTreeWidgetItem *current)
{
    list->setUpdatesEnabled(false);
    const QList<QTreeWidgetItem *> items = list->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem *> sorted;
    sorted.reserve(items.size());
    for (const int i : order)
        sorted << items.at(i);
    list->addTopLevelItems(sorted);
    if (current != nullptr)
        list->setCurrentItem(current);
    list->setUpdatesEnabled(true);
}

} // namespace ReportCommands
