#pragma once

#include <QList>
#include <QString>

class QWidget;
class frmSearchWA;

// Start Search: the search form's entry becomes work for the connection. Runs when the user
// presses cmdBeginSearch: normalises and validates the entry, asks for the court disclaimer,
// the login and the client accounting code, then opens, fills, queues and shows the results or
// case windows of the search. Returns the windows shown, in the order their keys were queued.
QList<QWidget *> StartSearch(frmSearchWA &form);

// The report of a search that could not be started: "Vellamor Search Request Error" with the
// description after "Error Was: ", and its log line.
void ShowSearchRequestError(const QString &description, QWidget *parent = nullptr);
