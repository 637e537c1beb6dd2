#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ReportDocument;

// The commands the results and case windows share around their lists and reports: the
// not-logged-in prompt, the save dialog, writing a text report, e-mailing it, showing a printed
// report in the preview, and putting a sorted list's rows in their new order. The windows keep
// their own texts where theirs differ and call these with them.
namespace ReportCommands {

// True when a user is logged in. Otherwise asks "Do you want to Login Now?" (titled "Cannot
// Perform Search! Not Logged In to Vellamor"); on Yes runs beforeLogin, when given, and shows the
// login dialog; returns false.
bool loggedInOrOfferLogin(QWidget *parent, const std::function<void()> &beforeLogin = {});

// The save dialog of a report ("Save Vellamor Report", in the report folder, text files first)
// proposing name; empty when the user cancels. A name chosen without an extension gets ".txt".
QString askSavePath(const QString &proposedName, QWidget *parent);

// Writes the lines of a text report to path. When that fails (building the lines included), tells
// the user "Unable to Save this file: " + path + failureNote, titled "Vellamor - Save to File
// Error", and returns false.
bool writeTextReport(const QString &path, const std::function<QStringList()> &lines, QWidget *parent,
                     const QString &failureNote = QString());

// E-mails a report: writes it with write into the report folder under name, and only when it was
// written opens the mail program with it. Nothing waits for the mail program; when it cannot
// compose the message (none set up, missing, ending with an error) that is logged as "Error
// sending email. Err: " + why + " #: " + its number, and the user is told nothing.
void emailReport(const QString &name, const std::function<bool(const QString &path)> &write);

// Builds a printed report and shows it in the print preview. A report that cannot be built or
// shown is logged and the user is told so ("The report could not be printed.").
void preview(const std::function<void(ReportDocument &)> &build, QWidget *parent);

// Puts the list's rows in order (the new row i is the former row order[i]) without a repaint in
// between, keeping current as the current row when it is given.
void reorderRows(QTreeWidget *list, const std::vector<int> &order, QTreeWidgetItem *current);

} // namespace ReportCommands
