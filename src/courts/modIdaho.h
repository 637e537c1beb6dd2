#pragma once

// The Idaho counties: the list file IdCtyLst.txt and the county of an Idaho court name.
// Nothing here touches a widget.

#include <QString>
#include <QStringList>

// The lines of IdCtyLst.txt, each trimmed, filled by LoadIdCountiesFromFile.
inline QStringList IdCountyList;
// Fills IdCountyList with exactly the lines of IdCtyLst.txt, trimmed; returns their number
// (0 and an empty list when the file is missing).
int LoadIdCountiesFromFile();

// Entries of a county list (the file reloaded first): "(Statewide)" alone when statewide, else
// every county of the file.
QStringList IdCountyListEntries(bool statewide);
// Entries of a batch county combo (the file reloaded first): "---- NO SELECTION ----", then every
// county of the file.
QStringList IdCountyComboEntries();

// Removes every "ID District Ct " and every " County" from the court text (in place) and returns
// it trimmed: "ID District Ct Ada County" gives "Ada".
QString GetIdCountyFromCourtName(QString &courtName);
