#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class frmSearchWA;

// The last stage of Start Search: chooses from the court system and the search kind which
// window to open, creates it, writes its fields, lets the request builder fill it, gives it the
// client accounting code (upper-cased and trimmed) and a new request key at the end of the
// request FIFO, records the entry in the recent entries and shows it modeless. One window per
// search; one per chosen court for a bankruptcy search.
//
// A window whose preparation fails goes away unshown, without a question, and never leaves
// its key in the FIFO; the failure is reported. Every window shown is appended to opened, in
// the order its key was queued. A run-time error is passed on to the caller's report once the
// window being prepared is gone.
void OpenSearchWindows(frmSearchWA &form, const QString &accountingCode, QList<QWidget *> &opened);

// The report of a search whose request builders left nothing to send.
void ShowNoValidSearchRequests(QWidget *parent = nullptr);

// Records a recent entry ("Individual Name", "Business Name" or "Case Number", the upper-cased
// entry); UpdateMruFile unless replaced (tests put a recorder or a failure here).
using RecentEntryWriter = std::function<bool(const QString &searchType, const QString &entry)>;
void setRecentEntryWriter(RecentEntryWriter writer);
