/*
 * Reads the Idaho county list file into IdCountyList and builds the county list and combo entries
 * from it. Each builder reloads the file, so a change to it shows on the next call. It also pulls
 * the county out of a court name.
 */
#include "courts/modIdaho.h"

#include "core/Log.h"
#include "courts/ListFile.h"
#include "courts/WaSearch.h"

int LoadIdCountiesFromFile()
{
    return ListFile::loadInto(QStringLiteral("IdCtyLst.txt"), &IdCountyList, true);
}

QStringList IdCountyListEntries(bool statewide)
{
    LoadIdCountiesFromFile();
    if (statewide)
        return {StatewideEntry};
    return IdCountyList;
}

QStringList IdCountyComboEntries()
{
    LoadIdCountiesFromFile();
    return QStringList{NoSelectionEntry} + IdCountyList;
}

QString GetIdCountyFromCourtName(QString &courtName)
{
    courtName.remove(QStringLiteral("ID District Ct "));
    courtName.remove(QStringLiteral(" County"));
    return courtName.trimmed();
}
