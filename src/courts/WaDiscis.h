#pragma once

// The register of Washington district and municipal courts, loaded from wadisciscts.txt
// (one court a line: index, county, code, city, name; a line holding "(Municipal)" is a
// municipal court, any other a district court).

#include "courts/clsDiscisCourts.h"

#include <QList>
#include <QString>
#include <QStringList>

// The courts in file order; codes are unique (compared without regard to letter case).
inline QList<clsDiscisCourts> DiscisCourts;

// Empties DiscisCourts and fills it from wadisciscts.txt; returns the number of courts, or 0
// when the file is missing or a line is bad (fewer than five fields, a code already listed, a
// character that may not go into a request); the courts before a bad line stay.
int LoadDiscisCourts();

// The court of a code (letter case ignored), or nullptr.
const clsDiscisCourts *FindDiscisCourt(const QString &code);

// The courts of a county (exact comparison), in register order.
QList<clsDiscisCourts> DiscisCourtsOfCounty(const QString &county);

// A court as the form's court list shows it: name, " (", code and ")".
QString DiscisCourtEntry(const clsDiscisCourts &court);
