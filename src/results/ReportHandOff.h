#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class ReportDocument;

// What the results and case windows do with a report once it is built: show the printed report
// in the print preview, ask where to save the text report, write it, and hand a written report
// to the mail program. The file names follow ReportFileName, the mail hand-off Mail.
namespace ReportHandOff {

// Builds the printed report and shows it in the print preview. A report that cannot be built
// or shown is logged and the user is told so.
void preview(const std::function<void(ReportDocument &)> &build, QWidget *parent);

// The save dialog of a report ("Save Vellamor Report"), proposing the caption's file name in
// the report folder. The chosen path, or the empty text when cancelled.
QString askSavePath(const QString &caption, QWidget *parent);

// Writes the text report's lines to the path. When the file cannot be written the user is shown
// "Unable to Save this file: " + path (+ note), titled "Vellamor - Save to File Error".
bool write(const QString &path, const QStringList &lines, const QString &note, QWidget *parent);

// Writes the report into the report folder under the caption's file name (writeTo gives whether
// the file was written) and only then hands it to the mail program as an attachment.
void email(const QString &caption, const std::function<bool(const QString &path)> &writeTo);

} // namespace ReportHandOff
