#pragma once

// The filing years a search can be limited to: the entries of the From and To boxes of the
// search form's two year frames (state courts and bankruptcy). Nothing here touches a widget.

#include <QDate>
#include <QString>
#include <QStringList>

inline constexpr int FirstSearchYear{1970};
// What the From box of each frame shows after the years are loaded.
inline const QString StateFromYearDefault{QStringLiteral("1970")};
inline const QString BkFromYearDefault{QStringLiteral("1980")};

// The years 1970 to the current year, ascending, as four-digit texts: the entries of every
// From and To box after the years are loaded.
QStringList SearchYearEntries(int currentYear = QDate::currentDate().year());

// The To box after a From year was chosen: every From entry after the chosen one, then the
// current year once more (so choosing 2005 in 2011 gives 2006 ... 2011, 2011). The last entry is
// the one to select. A chosen position outside the list gives the current year alone.
QStringList ToYearEntriesAfter(const QStringList &fromEntries, qsizetype chosenIndex,
                               int currentYear = QDate::currentDate().year());
