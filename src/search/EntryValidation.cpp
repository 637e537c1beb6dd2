/*
 * Checks a search entry before a search starts: for the state courts with ValidateAllFormFields,
 * and for the bankruptcy courts with ValidateBkFormFields. Both first make sure no typed text
 * holds a character that cannot go into a request line. They then check the fields the search type
 * needs and stop at the first problem. Most refusals go to the caller's NoticeSink as a
 * ValidationNotice; some are shown at once with Prompts::message, and some checks ask the user,
 * whose answer decides. True means the search may go on; the bankruptcy check may also rewrite the
 * number field into its laid-out form.
 */
#include "search/EntryValidation.h"

#include "core/Log.h"
#include "courts/RequestLines.h"
#include "courts/WaSearch.h"
#include "courts/modBK.h"
#include "courts/modOregon.h"
#include "platform/Prompts.h"

namespace {

const QString CrLf{QStringLiteral("\r\n")};

// This returns false in every case, so a check can refuse in one return statement. With no sink
// given, the refusal is silent.
bool refuse(const NoticeSink &notice, const QString &description, const QString &rule, const QString &suggestion,
            const QString &header = {})
{
    if (notice)
        notice(ValidationNotice{description, rule, suggestion, header});
    return false;
}

// Whether every text the user typed that may go into a request line can stand there: the four
// entry fields and, with "Range" chosen, the From and To years of the court system's frame.
bool entryIsSafe(const SearchEntry &entry, bool bankruptcy)
{
    // Every txtSearchName entry is checked, filled or not. The bankruptcy flag picks the year
    // controls whose names end in 1.
    for (const QString &field : entry.txtSearchName) {
        if (!IsSafeRequestField(field))
            return false;
    }
    if (bankruptcy ? entry.optSearchYears1Range : entry.optSearchYearsRange) {
        for (const QString &year : bankruptcy ? QStringList{entry.cboxSearchStartYear1, entry.cboxSearchEndYear1}
                                              : QStringList{entry.cboxSearchStartYear, entry.cboxSearchEndYear}) {
            if (!IsSafeRequestField(year))
                return false;
        }
    }
    return true;
}

// Refuses an entry holding a character that cannot go into a request line.
bool refuseUnsafeEntry(const NoticeSink &notice)
{
    if (notice)
        notice(UnsafeEntryNotice());
    return false;
}

const QString NoCountyDescription{QStringLiteral("You Have Not Selected a County!")};

// The county code of the check digit, as a number; a code that is no number switches the
// check off for that county (and is logged), as a missing code does.
int checkCodeNumber(const QString &county, const QString &code)
{
    // Example: a code that reads as 17 turns the check on. A code of 0 turns it off silently. A
    // code that fails to read turns it off and writes a log line.
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    if (!ok) {
        LogAppInfo(QStringLiteral("waCtyCds.ini: the code of ") + county +
                   QStringLiteral(" is not a number; its case numbers are not checked."));
        return 0;
    }
    return n;
}

// Step 2: a case-number search.
bool validateCaseNumber(const SearchEntry &entry, const NoticeSink &notice)
{
    const QString &number = entry.txtSearchName[0];
    // The number is required for every court choice.
    if (number.isEmpty())
        return refuse(notice, QStringLiteral("The NUMBER Field Is Empty!"),
                      QStringLiteral("This is a required field and Has a Minimum Length of 1 Character."),
                      QStringLiteral("Please enter a NUMBER or Select Cancel to Continue."));
    // With optCourtSelection 0, a county is required. Jurisdiction row 3 then passes with no
    // layout test, and every other row gets the case-number checks below.
    if (entry.optCourtSelection == 0) {
        if (entry.selectedSingleCounty.isEmpty())
            return refuse(notice, NoCountyDescription,
                          QStringLiteral("A County selection is required for this type of search."),
                          QStringLiteral("Please Select a County or Change Jurisidiction to Continue."));
        if (entry.lstJurisdictionsRow == 3)
            return true;
        // FormatScomisCaseNumber lays n out in place. The type (fourth character) and the check
        // digit (last character) are both read from the laid-out result.
        QString n = number.trimmed();
        if (FormatScomisCaseNumber(n)) {
            const QChar type = n.at(3);
            if (type == QLatin1Char('5') || type == QLatin1Char('6') || type == QLatin1Char('7'))
                return refuse(notice,
                              QStringLiteral("The Case Type Entered (") + type +
                                  QStringLiteral(") is Restricted and Cannot be Retrieved From This Court."),
                              QStringLiteral("The Case Type Entered Cannot be '5' (Adoption), '6' (Mental Illness), "
                                             "or '7' (Juvenile Dependency)."),
                              QStringLiteral("Please Correct the Case Type and Select Start Search to Continue."));
            // Only the first entry of selectedSingleCounty, trimmed, is used for the check code.
            const QString county = entry.selectedSingleCounty.constFirst().trimmed();
            const QString code = GetWaCountyCheckCode(county);
            if (checkCodeNumber(county, code) != 0 && ComputeScomisCheckDigit(code, n) != n.right(1))
                return refuse(
                    notice, QStringLiteral("The case number is invalid for the county chosen."),
                    QStringLiteral("Washington Superior Court cases have unique case numbers in each county."),
                    QStringLiteral("Check the case number and the county."),
                    QStringLiteral("Case Number not found in this county."));
        } else {
            // A number that FormatScomisCaseNumber rejects is not refused outright. OK keeps the
            // number as typed, and Cancel refuses with the explanation.
            const int answer =
                Prompts::message(QStringLiteral("Vellamor Form Field Validation"),
                                 QStringLiteral("This case number appears to be a non-SCOMIS number.") + CrLf + CrLf +
                                     QStringLiteral("To continue the search using this number click OK."),
                                 Prompts::OkCancel | Prompts::Exclamation);
            if (answer != Prompts::Ok)
                return refuse(
                    notice, QStringLiteral("This case number appears to be a non-SCOMIS number."),
                    QStringLiteral("Searching of Non-Scomis Case Numbers is Supported, but you Must Answer OK "
                                   "When Prompted to Continue Searching With a Non-Scomis Case Number."),
                    QStringLiteral("Please Correct the Case Number or Answer OK When Prompted to Continue "
                                   "Searching With a Non-Scomis Case Number."));
        }
    }
    // With optCourtSelection 1, at least one court row must be chosen instead of a county.
    if (entry.optCourtSelection == 1 && entry.selectedDiscisCourtRows.isEmpty())
        return refuse(notice, NoCountyDescription,
                      QStringLiteral("A County selection is required for this type of search."),
                      QStringLiteral("Please Select a County or Change Jurisidiction to Continue."));
    return true;
}

// Step 3: a person-name or business-name search.
bool validateName(const SearchEntry &entry, const NoticeSink &notice)
{
    const QString requiredRule{QStringLiteral("This is a required field and Has a Minimum Length of 1 Character.")};
    // An empty first field is refused, with wording that depends on whether the search is for a
    // business name.
    if (entry.txtSearchName[0].isEmpty()) {
        if (entry.CurrentSearchType == QStringLiteral("Business Name"))
            return refuse(notice, QStringLiteral("The BUSINESS NAME Field Is Empty!"), requiredRule,
                          QStringLiteral("Please enter a Business Name or Select Cancel to Continue."));
        return refuse(notice, QStringLiteral("The LAST NAME Field Is Empty!"), requiredRule,
                      QStringLiteral("Please enter a Last Name or Select Cancel to Continue."));
    }
    // A middle initial (field 2) or a suffix (field 3) requires a first name (field 1).
    if (!entry.txtSearchName[2].isEmpty() && entry.txtSearchName[1].isEmpty())
        return refuse(notice, QStringLiteral("The FIRST NAME Field Is Empty!"),
                      QStringLiteral("This is a required field when a MIDDLE INITIAL is entered."),
                      QStringLiteral("Please enter a First Name or Remove the Middle Initial to Continue."));
    if (!entry.txtSearchName[3].isEmpty() && entry.txtSearchName[1].isEmpty())
        return refuse(notice, QStringLiteral("The FIRST NAME Field Is Empty!"),
                      QStringLiteral("This is a required field when a SUFFIX is entered."),
                      QStringLiteral("Please enter a First Name or Remove the Suffix to Continue."));
    // The county and case-type checks always apply to Oregon, and to other states only when
    // optCourtSelection is 0. Counties are required only for SearchScope 1 or 2. Case types are
    // required unless optORjgmtsONLY is set.
    const bool countyCourts = entry.CurrentStateKey == QStringLiteral("OR") || entry.optCourtSelection == 0;
    const QString countyRule{QStringLiteral("At least one selection is required when searching County Jurisdictions.")};
    const QString countySuggestion{QStringLiteral("Please Select a County(s) or Change Jurisidiction to Continue.")};
    if (countyCourts && (entry.SearchScope == 1 || entry.SearchScope == 2) && entry.selectedCounties.isEmpty())
        return refuse(notice, NoCountyDescription, countyRule, countySuggestion);
    if (countyCourts && entry.selectedCaseTypeRows.isEmpty() && !entry.optORjgmtsONLY)
        return refuse(notice, QStringLiteral("You Have Not Selected a Case Type!"),
                      QStringLiteral("At least one Case Type Must be Selected"),
                      QStringLiteral("Please Select a Case Type(s) to Continue with this Search."));
    // With optCourtSelection 1 and optDiscisSearch 0, at least one court row must be chosen.
    if (entry.optCourtSelection == 1 && entry.optDiscisSearch == 0 && entry.selectedDiscisCourtRows.isEmpty())
        return refuse(notice, NoCountyDescription, countyRule, countySuggestion);
    return true;
}

// Step 4: the Oregon court-support warnings; Yes goes on, No refuses.
bool confirmOregonCourts(const SearchEntry &entry)
{
    // The prompts run only for optState 0 when optSearchType is not 2.
    if (entry.optState != 0 || entry.optSearchType == 2)
        return true;
    // A bulk search takes its counties from batchCounties, and any other search from
    // selectedCounties. Once the District Court prompt is shown, its answer is returned and the
    // juvenile check does not run, so at most one prompt appears.
    if (entry.optOrCDcourts == 1 &&
        HasOrCountyWithoutDistrictCourt(entry.chkBulkSearch ? entry.batchCounties : entry.selectedCounties)) {
        const QString text =
            QStringLiteral("One or more of the Counties you selected does not support District Court searches. The "
                           "following counties Do NOT have District Court support.") +
            CrLf + CrLf + QStringLiteral("Baker, Gilliam, Grant, Harney, Sherman, and Wheeler.") + CrLf + CrLf +
            QStringLiteral("Select Yes to continue with the currrent search criteria (skipping counties without "
                           "District Court).  Select No to refine the search criteria entered.") +
            CrLf + CrLf + QStringLiteral("Continue?");
        return Prompts::message(QStringLiteral("Warning - No District Court Support .."), text,
                                Prompts::YesNo | Prompts::Exclamation) == Prompts::Yes;
    }
    // Case-type row 2 brings up the juvenile prompt. It checks selectedCounties even in a bulk
    // search.
    if (entry.selectedCaseTypeRows.contains(2) && HasOrCountyWithoutJuvenileSupport(entry.selectedCounties)) {
        const QString text =
            QStringLiteral("One or more of the Counties you selected does not support Juvenile Offender Searches. The "
                           "following counties Do NOT support Juvenile Offender Searches.") +
            CrLf + CrLf +
            QStringLiteral("Benton, Crook, Gilliam, Harney, City of Hermiston, Jefferson, Morrow, Multinomah (civil), "
                           "Sherman, Washington, and Wheeler.") +
            CrLf + CrLf +
            QStringLiteral("Select Yes to continue with the currrent search criteria (skipping counties without "
                           "Juvenile Offender Support).  Select No to refine the search criteria entered.") +
            CrLf + CrLf + QStringLiteral("Continue?");
        return Prompts::message(QStringLiteral("Warning - No Juvenile Offender Support .."), text,
                                Prompts::YesNo | Prompts::Exclamation) == Prompts::Yes;
    }
    return true;
}

} // namespace

// QList::value gives an empty string for a row beyond caseTypeEntries, so such a row adds an empty
// text instead of failing.
QStringList SearchEntry::selectedCaseTypes() const
{
    QStringList texts;
    for (const int row : selectedCaseTypeRows)
        texts.append(caseTypeEntries.value(row));
    return texts;
}

// The batch validation uses the same notice, so both entry paths show the same wording.
ValidationNotice UnsafeEntryNotice()
{
    return ValidationNotice{
        QStringLiteral("The Entry Contains a Character That Cannot be Searched!"),
        QStringLiteral("Entries Cannot Contain the Characters | ¦ ~ ^ @, Tabs, Line Breaks, Other Control "
                       "Characters, or Characters the Server Cannot Receive (Such as \u0141 or an Invisible "
                       "Zero-Width Space Copied With a Name)."),
        QStringLiteral("Please Remove These Characters to Continue."),
        {}};
}

// The unsafe-character check runs first for every search type. Only "Case Number", "Individual
// Name" and "Business Name" get field checks; any other type goes straight to the Oregon prompts.
bool ValidateAllFormFields(SearchEntry &entry, const NoticeSink &notice)
{
    if (!entryIsSafe(entry, false))
        return refuseUnsafeEntry(notice);
    if (entry.CurrentSearchType == QStringLiteral("Case Number")) {
        if (!validateCaseNumber(entry, notice))
            return false;
    } else if (entry.CurrentSearchType == QStringLiteral("Individual Name") ||
               entry.CurrentSearchType == QStringLiteral("Business Name")) {
        if (!validateName(entry, notice))
            return false;
    }
    return confirmOregonCourts(entry);
}

// optSearchType picks the checks: 0 person name, 1 business name, 2 case number, 3 tax ID or UBI,
// 4 SSN. Any other value goes straight to the court check.
bool ValidateBkFormFields(SearchEntry &entry, const NoticeSink &notice)
{
    const QString title{QStringLiteral("Vellamor - Search Entry Form Field Error..")};
    const int info = Prompts::OkOnly | Prompts::Information;
    if (!entryIsSafe(entry, true))
        return refuseUnsafeEntry(notice);
    // field refers into entry, so the case-number branch can store the laid-out number back into
    // the entry.
    QString &field = entry.txtSearchName[0];
    switch (entry.optSearchType) {
    case 0:
        // Cases 0 to 2 show their own message and never use the sink. Cases 3 and 4 refuse through
        // the sink.
        if (field.isEmpty()) {
            Prompts::message(title, QStringLiteral("The LAST NAME Field Is Empty! Please enter a Last Name."), info);
            return false;
        }
        if (!entry.txtSearchName[2].isEmpty() && entry.txtSearchName[1].isEmpty()) {
            Prompts::message(title,
                             QStringLiteral("The FIRST NAME Field Is Empty! This is a required field when a MIDDLE "
                                            "INITIAL is entered. Please enter a First Name or Remove the Middle "
                                            "Initial to Continue."),
                             info);
            return false;
        }
        break;
    case 1:
        if (field.isEmpty()) {
            Prompts::message(title, QStringLiteral("The BUSINESS NAME Field Is Empty! Please enter a NAME."), info);
            return false;
        }
        break;
    case 2: {
        if (field.isEmpty()) {
            Prompts::message(QStringLiteral("Vellamor - Invalid Number Entered. Verify Number.."),
                             QStringLiteral("The NUMBER Field Is Empty! Please enter a NUMBER to continue."), info);
            return false;
        }
        // A number that FormatBkCaseNumber can lay out replaces the typed text. For one it cannot,
        // the OK or Cancel answer is returned at once, so after OK the court check below does not
        // run.
        const QString laidOut = FormatBkCaseNumber(field);
        if (!laidOut.isEmpty()) {
            field = laidOut;
            break;
        }
        const int answer = Prompts::message(
            QStringLiteral("Vellamor - Invalid Number Entered. Please Verify Number.."),
            QStringLiteral("The NUMBER entered appears invalid or incorrectly formatted! ") + CrLf + CrLf +
                QStringLiteral("Proper formats are like: YY-Nnnnn or n:yy-tt-Nnnnn.     NOTE: Dashes and colons are "
                               "not required when entering numbers.") +
                CrLf + CrLf +
                QStringLiteral("To try using this number anyway - select OK. To stop and check this number without "
                               "searching - select Cancel."),
            Prompts::OkCancel | Prompts::Question);
        return answer == Prompts::Ok;
    }
    case 3: {
        if (field.isEmpty())
            return refuse(notice, QStringLiteral("The Tax ID Field Is Empty!"), QString(),
                          QStringLiteral("Please enter a Tax ID to Continue."));
        // A tax ID layout is tried first, then a UBI layout. The result must be non-empty and at
        // most 15 characters long.
        QString laidOut = FormatTaxId(field.trimmed());
        if (laidOut.isEmpty())
            laidOut = FormatUbiNumber(field.trimmed());
        if (laidOut.isEmpty() || laidOut.size() > 15)
            return refuse(notice,
                          QStringLiteral("The Tax ID or UBI Number Entered is Invalid or Improperly Formatted!"),
                          QStringLiteral("Dashes are optional but the 1st 2 numbers in a Tax ID must be between 80 and "
                                         "last 2 digits of this year. If number is a UBI THEN IT MUST BE EXACT "
                                         "INCLUDING DASHES!!"),
                          QStringLiteral("Please Correct the Number to Continue. (NN-Nnnnnnnn or NNN-NNN-NNN)"));
        break;
    }
    case 4:
        if (field.isEmpty())
            return refuse(notice, QStringLiteral("The SSN Field Is Empty!"), QString(),
                          QStringLiteral("Please enter a SSN to Continue."));
        // The SSN is only tested. Unlike the case number, the field keeps the text as typed.
        if (FormatSsn(field.trimmed()).isEmpty())
            return refuse(notice, QStringLiteral("The SSN Number Entered is Invalid or Improperly Formatted!"),
                          QStringLiteral("Dashes are optional but there must be exactly 9 numbers in the SSN"),
                          QStringLiteral("Please Correct the SSN to Continue. (000-00-0000 or 123456789)"));
        break;
    default:
        break;
    }
    // Any one ticked entry in chkBKcourt passes. With none ticked, a message is shown directly and
    // the entry is refused.
    for (const bool court : entry.chkBKcourt) {
        if (court)
            return true;
    }
    Prompts::message(title, QStringLiteral("No Court Selected! Please select a U.S. Court to continue."), info);
    return false;
}
