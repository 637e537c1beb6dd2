#pragma once

// The Oregon court locations (the 36 counties and the City of Hermiston) with the server's
// three-letter codes, the Oregon county list file, and the checks of Oregon request lines
// against the courts each county has. Nothing here touches a widget.

#include <QString>
#include <QStringList>

// The 37 Oregon entries in table order, "Baker" to "Yamhill" ("Hood" stands for Hood River).
const QStringList &OrCountyNames();

// The code of a name, compared exactly ("Hood" and "Hood River" give "HOO"); "" when unknown.
QString GetOrCountyCode(const QString &name);
// The name of a code, compared exactly ("HOO" gives "Hood River"); "" when unknown.
QString GetOrCountyName(const QString &code);

// Entries of a batch county combo: "---- NO SELECTION ----", then the 37 names (38 entries).
QStringList OrCountyComboEntries();
// Entries of a county list: "(Statewide)" alone when statewide, else the 37 names.
QStringList OrCountyListEntries(bool statewide);

// The lines of OrCtyLst.txt as read (not trimmed), filled by LoadOrCountiesFromFile.
inline QStringList OrCountyList;
// Fills OrCountyList with exactly the lines of OrCtyLst.txt; returns their number (0 and an
// empty list when the file is missing).
int LoadOrCountiesFromFile();

// The first entry of OrCtyLst.txt (reloaded first) that stands between two blanks in the text;
// "" when none does.
QString FindOrCountyInText(const QString &text);

// --- Court support ----------------------------------------------------------------------------

// Counties without a District Court: Baker, Gilliam, Grant, Harney, Sherman, Wheeler.
bool IsOrCountyWithoutDistrictCourt(const QString &county, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
// Counties without juvenile offender records: Benton, Crook, Gilliam, Harney, City of Hermiston,
// Jefferson, Morrow, Sherman, Washington, Wheeler.
bool IsOrCountyWithoutJuvenileSupport(const QString &county, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Whether one of the chosen counties has no District Court (letter case ignored). The form
// passes the texts of its ten batch combos while batch entry is on, else the selected entries
// of its county list; "---- NO SELECTION ----" counts as no county.
bool HasOrCountyWithoutDistrictCourt(const QStringList &chosenCounties);
// Whether one of the selected county-list entries has no juvenile offender records (exact).
bool HasOrCountyWithoutJuvenileSupport(const QStringList &selectedCounties);

// Whether an OREGON name-search line may be sent: eleven "¦" fields or more, a known county code
// and court letter in field 6, case types in field 7, and a court and case types the county has.
bool IsValidOrRequest(const QString &line);

// The line with what the county does not have taken out: the county code of a District line for
// a county without District Court, the "JU," entry for a county without juvenile records. A
// line whose county and court cannot be read comes back unchanged (logged as
// "Error Fixing Oregon Search Request " and the line).
QString FixOrRequest(const QString &line);
