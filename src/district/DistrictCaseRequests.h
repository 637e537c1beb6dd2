#pragma once

#include <QString>

#include <array>
#include <optional>

// What tells the civil and the non-civil district and municipal case windows apart, and the
// pieces of their exchange with the server that need no window: the "WADISCIS" request line of
// a tab and the kinds of reply lines a tab fetch meets.
namespace DistrictCase {

enum class Kind { Civil, NonCivil };

// The four tabs, in strip order. The fourth is Judgments (civil) or Violations (non-civil).
enum Tab : int { Summary = 0, Names = 1, Docket = 2, Fourth = 3 };
inline constexpr int TabCount = 4;

struct Variant
{
    Kind kind;
    QString optionSection;                    // "CivilCaseTabs" / "NonCivilCaseTabs"
    QString caseClass;                        // field 7: "CV" / "IN"
    std::array<QString, TabCount> codes;      // request codes by tab
    std::array<QString, TabCount> captions;   // "&Summary", …
    std::array<QString, TabCount> names;      // "SUMMARY", …: the caption without its mark, upper case
    std::array<QString, TabCount> titles;     // "Summary", "Names", "Docket", "Judgments" / "Violations"
    std::array<QString, TabCount> optionKeys; // keys of the option section ("" for Summary)
    std::array<QString, TabCount> fetchNames; // "DoSummarySearch", "DoNameSearch", …
    QString closeRefusedText;                 // the refused close while the window searches
    QString courtPrefix;                      // "Civil: " / "Non-Civil: " (text report)
};

const Variant &variant(Kind kind);

// The request line of a tab: ten fields, each followed by "¦": "WADISCIS", three empty fields,
// the trimmed case number, the trimmed case type, the court code as given, the case class, the
// tab's code and an empty field. Nothing when a value holds the frame delimiter "|", the field
// separator "¦", CR, LF or NUL: such a line could split into further requests or shift fields;
// nothing either when the case number, the case type or the court code is empty or blank, as no
// case can be asked for without them.
std::optional<QString> requestLine(Kind kind, Tab tab, const QString &caseNumber, const QString &caseType,
                                   const QString &courtCode);

// What one reply line of a tab fetch is.
enum class LineKind {
    EndOfReply,  // "EOF~" at its start, exact case
    Error,       // "ERROR" at its start, exact case
    Progress,    // "SEARCHING" at its start, any case
    InvalidCase, // "INVALID CASE" at its start, exact case (the summary drops it)
    Data,
};
LineKind classify(const QString &line);

// The text a summary fetch keeps for an "ERROR" line: the trimmed line from its sixth
// character on, or the standard sentence "Summary Incomplete. Some information may not have
// been retrieved." when it names a lost or failed connection or an unknown command
// (*standard is then set).
QString summaryErrorText(const QString &line, bool *standard = nullptr);

} // namespace DistrictCase
