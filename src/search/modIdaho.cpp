/*
 * Reads the Idaho county names from IdCtyLst.txt into the shared IdCountyList and shapes them as
 * list or combo entries; both entry functions reread the file on each call.
 */
#include "search/modIdaho.h"

#include "core/Log.h"
#include "search/ListFile.h"
#include "search/WaSearch.h"

int LoadIdCountiesFromFile()
{
    const QString fileName = QStringLiteral("IdCtyLst.txt");
    // Cleared first, so an unreadable file leaves the list empty and 0 is returned.
    IdCountyList.clear();
    const std::optional<QStringList> lines = ListFile::readLines(fileName);
    if (!lines) {
        LogAppInfo(QStringLiteral("List file ") + fileName + QStringLiteral(" could not be read."));
        return 0;
    }
    for (const QString &line : *lines) {
        if (ListFile::acceptLine(fileName, line))
            IdCountyList << line.trimmed();
    }
    return static_cast<int>(IdCountyList.size());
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
    // Edits the caller's string too: "ID District Ct Ada County" becomes "Ada".
    courtName.remove(QStringLiteral("ID District Ct "));
    courtName.remove(QStringLiteral(" County"));
    return courtName.trimmed();
}
