#pragma once

#include <QString>

// One Washington district or municipal court, as a line of wadisciscts.txt describes it.
class clsDiscisCourts final
{
public:
    const QString &CourtCity() const { return m_CourtCity; }
    void setCourtCity(const QString &v) { m_CourtCity = v; }
    const QString &CourtName() const { return m_CourtName; }
    void setCourtName(const QString &v) { m_CourtName = v; }
    // The court's code on the server, unique within the register.
    const QString &CourtCode() const { return m_CourtCode; }
    void setCourtCode(const QString &v) { m_CourtCode = v; }
    // The county the court serves, spelled as in the Washington county table.
    const QString &CourtCounty() const { return m_CourtCounty; }
    void setCourtCounty(const QString &v) { m_CourtCounty = v; }
    // "Municipal" or "District".
    const QString &CourtType() const { return m_CourtType; }
    void setCourtType(const QString &v) { m_CourtType = v; }
    // The first field of the court's line, as text.
    const QString &CourtIndex() const { return m_CourtIndex; }
    void setCourtIndex(const QString &v) { m_CourtIndex = v; }

private:
    QString m_CourtCity;
    QString m_CourtName;
    QString m_CourtCode;
    QString m_CourtCounty;
    QString m_CourtType;
    QString m_CourtIndex;
};
