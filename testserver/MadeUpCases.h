#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The one made-up world every record of the server belongs to: the courts and their codes, the
// Washington Superior Court case numbers with their county's check digit, and the cases the name
// searches have listed. A name search makes up its person's cases and remembers them, so a case
// opened afterwards by its number (from a row, a number search or another window) shows the
// person, filing date and type its row showed. A number no search has listed opens a case made
// up from the number alone.
namespace MadeUpCases {

// The court system a case number belongs to; a number is unique within its court.
enum class System { WaSuperior, Oregon, Idaho, Bankruptcy, District };

struct Case
{
    QString name;  // the listed person or business: "SMITH, JOHN"
    QString role;  // the person's part as the row shows it: "DEFENDANT", "PLA", "Debtor"
    QString filed; // the filing or violation date as the row shows it (M/D/YYYY)
    QString type;  // the row's case type: "Criminal", "CV", "CH 7"
    QString sex;   // district persons: "M", "F", or empty when unknown
};

// Remembers a listed case; the court is the county (Washington, Idaho), the county code
// (Oregon, "LAN"), the bankruptcy court ("WAW") or the district court code ("D01").
void remember(System system, const QString &court, const QString &number, const Case &c);
// The case listed under that number at that court, if a search listed it.
std::optional<Case> find(System system, const QString &court, const QString &number);

// A number from 0 to modulo - 1 that a name always gives: it places a person's case numbers.
int seedOf(const QString &name, int modulo);

// "M" or "F" for the made-up first names, "M" for any other.
QString sexOf(const QString &firstName);

// Dates as the records write them: M/D/YYYY without leading zeros.
QString shortDate(const QDate &date);
// A record's date read back; an unreadable text gives an invalid date.
QDate readDate(const QString &text);

// The title a court gives a case of a kind ("Criminal", "Civil", "Domestic", "Probate",
// "Juvenile", "Juvenile Offender", "Judgment") for its person and the person's part; state names
// the prosecuting state ("WASHINGTON"): "STATE OF WASHINGTON VS SMITH, JOHN", "ACME CO VS DOE, JANE".
QString titleOf(const QString &kind, const QString &name, const QString &role, const QString &state);
// What a case of a kind is about: "Theft in the third degree", "Breach of contract".
QString causeOf(const QString &kind);
// A date some days after a record's date, written as that one is (M/D/YYYY or MM/DD/YYYY); the
// date itself when it cannot be read.
QString daysAfter(const QString &date, int days);

// Washington: the two-digit code of a county ("King" gives "17"; nothing for another name), the
// county of a code ("17" or "S17" give "King"), and the check digit of a Superior Court case
// number (YY-T-NNNNN, with or without its check digit) in a county of that code.
QString waCountyCode(const QString &county);
QString waCountyOfCode(const QString &code);
QChar waCheckDigit(const QString &countyCode, const QString &number);
// YY-T-NNNNN-C of a county: the filing year's last two digits, the type digit, the sequence.
QString waCaseNumber(const QString &county, int year, int typeDigit, int sequence);

// Oregon county codes ("MCR" gives "Multnomah"; nothing for an unknown code).
QString orCountyOfCode(const QString &code);

// The name of a district or municipal court ("D01" gives "Adams County District Court"), the
// Superior Courts included ("S17" gives "King County Superior Court"); the code itself for a
// court the register does not know.
QString districtCourtName(const QString &code);

} // namespace MadeUpCases
