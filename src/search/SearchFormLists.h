#pragma once

// The search form's list fillers: they put the entries of the county, court-system and
// case-type tables into the form's lists and combo boxes. Filling a list or combo runs none of
// its handlers and leaves no entry current, checked or selected (as adding entries does on the
// original form).

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// Empties a check-box list and adds the entries, unchecked; columns is the number of display
// columns (kept in the list's "columns" property). A list whose entries flow down its columns
// keeps its entries in at most that many columns at any size of its window: it is never made
// smaller than they need. Returns the entry count.
int FillCheckList(QListWidget *list, const QStringList &entries, int columns);
// The list's number of display columns as last set.
int ListColumns(const QListWidget *list);

// Empties a combo box and adds the entries; no entry is current afterwards.
void FillCombo(QComboBox *combo, const QStringList &entries);

// Fills the court-system list; it keeps its five entries in view at any size of its window.
void LoadJurisdictionList(QListWidget *list);
// 1 with the statewide flag, else the entry count (39).
int LoadWaCountyList(QListWidget *list, int columns, bool statewide);
void LoadOrCountyList(QListWidget *list, bool statewide, int columns);
void LoadIdCountyList(QListWidget *list, bool statewide, int columns);
// The district and municipal county combo for the search scope and search-type index.
int LoadDiscisCountyCombo(QComboBox *combo, int searchScope, int searchTypeIndex);

// The names of a template's "Juris" or "Cases" value: the whole value, trimmed, when it holds no
// comma; otherwise each comma-terminated name, trimmed, up to the first empty one; at most max.
QStringList TemplateNames(const QString &value, int max);
