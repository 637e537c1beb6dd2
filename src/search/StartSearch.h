#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;
class frmSearchWA;

// Start Search: the search form's entry becomes work for the connection. Runs when the user
// presses cmdBeginSearch: normalises and validates the entry, asks for the court disclaimer,
// the login and the client accounting code, then opens, fills, queues and shows the results or
// case windows of the search. Returns the windows shown, in the order their keys were queued.
QList<QWidget *> StartSearch(frmSearchWA &form);

// The client accounting code of a search: the accounting prompt runs when the option
// [Accounting] EnableAcctg is "1" or the server requires a code, and its code is used; otherwise
// the search runs without one. No value when the server requires a code and none was given
// (the user has been told). emptyFirst: ClientAcctCode is emptied before anything else.
std::optional<QString> SearchAccountingCode(frmSearchWA &form, bool emptyFirst);

// The report of a search that could not be started: "Vellamor Search Request Error" with the
// description after "Error Was: ", and its log line.
void ShowSearchRequestError(const QString &description, QWidget *parent = nullptr);
