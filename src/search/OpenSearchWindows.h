#pragma once

#include "search/EntryValidation.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The last stage of Start Search, from the search form's entry as GatherSearchEntry read it:
// chooses from the court system and the search kind which window to open, creates it, writes
// its fields and the plan its request builder returns, gives it the client accounting code
// (upper-cased and trimmed) and a new request key at the end of the request FIFO, records the
// entry in the recent entries and shows it modeless. One window per search; one per chosen court
// for a bankruptcy search. parent: the window over which failures are reported (the form).
//
// A window whose preparation fails goes away unshown, without a question, and never leaves
// its key in the FIFO; the failure is reported. Every window shown is appended to opened, in
// the order its key was queued. A run-time error is passed on to the caller's report once the
// window being prepared is gone.
void OpenSearchWindows(const SearchEntry &entry, const QString &accountingCode, QList<QWidget *> &opened,
                       QWidget *parent = nullptr);

// The report of a search whose request builders left nothing to send.
void ShowNoValidSearchRequests(QWidget *parent = nullptr);

// Records a recent entry ("Individual Name", "Business Name" or "Case Number", the upper-cased
// entry); UpdateMruFile unless replaced (tests put a recorder or a failure here).
using RecentEntryWriter = std::function<bool(const QString &searchType, const QString &entry)>;
void setRecentEntryWriter(RecentEntryWriter writer);
