#include "courts/CourtSystems.h"

namespace CourtSystems {

namespace {

// The first row whose field reads value exactly; -1 for none.
int rowWhere(const char *CourtSystem::*field, const QString &value)
{
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (value == QLatin1String(Rows[row].*field))
            return static_cast<int>(row);
    }
    return -1;
}

} // namespace

int rowOfState(const QString &stateKey)
{
    return rowWhere(&CourtSystem::stateKey, stateKey);
}

int rowOfCourt(const QString &courtCode)
{
    return rowWhere(&CourtSystem::courtCode, courtCode);
}

} // namespace CourtSystems
