/*
 * Loads and queries the DiscisCourts register. LoadDiscisCourts reads the list file line by line,
 * turns each line's comma-separated fields into a court, and appends it unless its code is already
 * present. FindDiscisCourt makes that check, and it and the other lookups scan the register in
 * file order.
 */
#include "courts/WaDiscis.h"

#include "core/Log.h"
#include "courts/ListFile.h"

#include <utility>

int LoadDiscisCourts()
{
    const QString fileName = QStringLiteral("wadisciscts.txt");
    // Cleared first, so a failed load never leaves courts from an earlier load.
    DiscisCourts.clear();
    const std::optional<QStringList> lines = ListFile::readLines(fileName);
    if (!lines) {
        LogAppInfo(QStringLiteral("List file ") + fileName + QStringLiteral(" could not be read."));
        return 0;
    }
    for (const QString &line : *lines) {
        // Blank lines are skipped; fields past the fifth are ignored.
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        // A bad line ends the load with 0, yet the courts appended before it stay in DiscisCourts.
        if (f.size() < 5 || !ListFile::acceptLine(fileName, line)) {
            LogAppInfo(QStringLiteral("List file ") + fileName + QStringLiteral(": the court line \"") + line +
                       QStringLiteral("\" cannot be read; the courts after it were not loaded."));
            return 0;
        }
        clsDiscisCourts court;
        court.setCourtIndex(f.at(0).trimmed());
        court.setCourtCounty(f.at(1).trimmed());
        court.setCourtCode(f.at(2).trimmed());
        court.setCourtCity(f.at(3).trimmed());
        court.setCourtName(f.at(4).trimmed());
        // The type looks for "(Municipal)" anywhere in the line, not only in the name field.
        court.setCourtType(line.contains(QStringLiteral("(Municipal)")) ? QStringLiteral("Municipal")
                                                                        : QStringLiteral("District"));
        if (FindDiscisCourt(court.CourtCode()) != nullptr) {
            LogAppInfo(QStringLiteral("List file ") + fileName + QStringLiteral(": the court code ") +
                       court.CourtCode() + QStringLiteral(" is listed twice; the courts after it were not loaded."));
            return 0;
        }
        DiscisCourts.append(court);
    }
    return static_cast<int>(DiscisCourts.size());
}

// The pointer refers into DiscisCourts and holds only until that list is next changed or cleared.
const clsDiscisCourts *FindDiscisCourt(const QString &code)
{
    for (const clsDiscisCourts &court : std::as_const(DiscisCourts)) {
        if (court.CourtCode().compare(code, Qt::CaseInsensitive) == 0)
            return &court;
    }
    return nullptr;
}

QList<clsDiscisCourts> DiscisCourtsOfCounty(const QString &county)
{
    QList<clsDiscisCourts> out;
    for (const clsDiscisCourts &court : std::as_const(DiscisCourts)) {
        if (court.CourtCounty() == county)
            out.append(court);
    }
    return out;
}

QString DiscisCourtEntry(const clsDiscisCourts &court)
{
    return court.CourtName() + QStringLiteral(" (") + court.CourtCode() + QLatin1Char(')');
}
