/*
 * Connects built reports to the user. preview runs the caller's builder into a ReportDocument and
 * shows it; askSavePath and write handle saving. email writes under the caption's file name in
 * ReportFolderPath before opening the mail program. Exceptions from building, showing and writing
 * are caught here and turned into a log line or a message box.
 */
#include "results/ReportHandOff.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Mail.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "results/ReportFileName.h"
#include "results/ResultsTextReport.h"

#include <exception>
#include <optional>

namespace ReportHandOff {

void preview(const std::function<void(ReportDocument &)> &build, QWidget *parent)
{
    QString error;
    try {
        ReportDocument document;
        build(document);
        ReportPrinter::showPreview(document, parent);
        // Returning here skips the failure log and message, which only a caught exception reaches.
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

QString askSavePath(const QString &caption, QWidget *parent)
{
    return Prompts::saveFile(QStringLiteral("Save Vellamor Report"), ReportFolderPath,
                             ReportFileName::fromCaption(caption),
                             QStringLiteral("Text Files (*.txt);;All Files (*.*)"), parent);
}

bool write(const QString &path, const QStringList &lines, const QString &note, QWidget *parent)
{
    bool written = false;
    try {
        written = ResultsTextReport::write(path, lines);
    } catch (...) {
        // Any exception from the writer counts as a failed write and gets the same message as a
        // false result.
        written = false;
    }
    if (!written)
        Prompts::message(QStringLiteral("Vellamor - Save to File Error"),
                         QStringLiteral("Unable to Save this file: ") + path + note,
                         Prompts::Critical | Prompts::OkOnly, parent);
    return written;
}

void email(const QString &caption, const std::function<bool(const QString &path)> &writeTo)
{
    const QString name = ReportFileName::fromCaption(caption);
    const std::optional<QString> path = ReportFileName::pathInFolder(ReportFolderPath, name);
    // No valid path means nothing is written or mailed; the failure goes only to the log, with no
    // message to the user.
    if (!path) {
        LogAppInfo(QStringLiteral("Error sending email. Err: The report folder cannot hold the report file #: 0"));
        return;
    }
    // Only a report that was written goes out.
    if (!writeTo(*path))
        return;
    // The mail program's result is only logged; the written report file stays in the report folder
    // either way.
    if (!Mail::composeWithAttachment(QStringLiteral("Enter_Recipient_Names_Here"),
                                     QStringLiteral("Vellamor - Search Results"),
                                     QStringLiteral(" \r\nPlease find attached a report for your review."), *path))
        LogAppInfo(QStringLiteral("Error sending email. Err: The mail program could not be started #: 0"));
}

} // namespace ReportHandOff
