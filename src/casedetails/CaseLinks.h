#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a case window takes from its grids to open another window, checked before anything is
// sent back to the server: the case number of an associated case or a judgment, and the first
// request of a case of a bankruptcy case list. Nothing here touches a widget.
namespace CaseLinks {

// The Summary row whose value opens the associated case.
inline const QString AssociatedCaseLabel = QStringLiteral("Associated Case:");

// Whether a case number from a grid may go into a new case window's request lines: not empty,
// no frame delimiter "|", no field separator "¦", no control character (the text rule of
// IsSendableText).
bool isSafeCaseNumber(const QString &number);

// The first request of the case a case-list row opens (row 1 is the list's first case): its
// List1 entry's second "^" part with every "RETRIEVECOMMAND=" removed, trimmed. Nothing when the
// row has no entry or the request is not a bankruptcy request ("BKRPT~") free of "|" and control
// characters.
std::optional<QString> caseListRequest(const QStringList &list1, int row);

// A reply line as a log line may quote it: LoggableText, and a long line cut to its first 80
// characters with its length.
QString shownLine(const QString &line);

} // namespace CaseLinks
