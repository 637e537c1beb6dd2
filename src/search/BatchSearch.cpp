/*
 * Handles the batch frame of the state search form: FieldCount case-number boxes, each paired with
 * a county combo. BatchSearchButton dispatches the frame's buttons. A run goes through
 * ValidateBatchCaseNumbers first, which checks every filled field on the live form. It then goes
 * through DoBatchCaseNumberSearch, which asks for the login, the disclaimer and the accounting
 * code, takes a SearchEntry snapshot of the form, turns each field into a BatchCasePlan and opens
 * one case window per plan. The jurisdiction comes from the lstJurisdictions row: 0 Washington, 2
 * Oregon, 3 Idaho.
 */
#include "search/BatchSearch.h"

#include "casedetails/frmCaseDetails.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "core/frmQueue.h"
#include "courts/RequestLines.h"
#include "courts/WaSearch.h"
#include "courts/modOregon.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "search/EntryValidation.h"
#include "search/SearchFormEntry.h"
#include "search/StartSearch.h"
#include "search/frmAccounting.h"
#include "search/frmInfo.h"
#include "search/frmSearchWA.h"
#include "windowing/SearchGate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <optional>

namespace {

// Text1 and cbCty1 are indexed from 0 up to this count with operator[], so both must hold at least
// this many entries.
constexpr int FieldCount = 10;

// The number is trimmed, so a box holding only spaces counts as empty wherever the helpers test
// isEmpty().
QString numberIn(const frmSearchWA &form, int field)
{
    return form.Text1[static_cast<std::size_t>(field)]->text().trimmed();
}

QString countyIn(const frmSearchWA &form, int field)
{
    return form.cbCty1[static_cast<std::size_t>(field)]->currentText();
}

// Messages count fields from 1: field index 0 is shown as FIELD 1.
QString fieldNo(int field)
{
    return QString::number(field + 1);
}

void reloadCombos(frmSearchWA &form)
{
    // Rows follow the jurisdiction list: 0 Washington, 2 Oregon, 3 Idaho. Row 1 and any other row
    // leave the combos as they are.
    switch (form.lstJurisdictions->currentRow()) {
    case 0:
        form.LoadAllWaCountyCombos();
        break;
    case 2:
        form.LoadAllOrCountyCombos();
        break;
    case 3:
        form.LoadAllIdCountyCombos();
        break;
    default:
        break;
    }
}

void setDefaultCounty(frmSearchWA &form)
{
    QComboBox *first = form.cbCty1[0];
    // Index 0 of the first combo counts as no county chosen. It is refused with a message, and no
    // default is changed or saved.
    if (first->currentIndex() == 0) {
        Prompts::message(QStringLiteral("Invalid County Selected .."),
                         QStringLiteral("You must select a valid county!"), Prompts::OkOnly | Prompts::Critical, &form);
        return;
    }
    const QString county = first->currentText();
    // The county goes both into the state's global default and into the [Searching] option of that
    // state. Any row other than 0, 2 or 3 saves nothing.
    switch (form.lstJurisdictions->currentRow()) {
    case 0:
        DefaultWaCountyName = county;
        SaveOption(QStringLiteral("Searching"), QStringLiteral("DefaultWaCounty"), county);
        break;
    case 2:
        DefaultOrCountyName = county;
        SaveOption(QStringLiteral("Searching"), QStringLiteral("DefaultOrCounty"), county);
        break;
    case 3:
        DefaultIdCountyName = county;
        SaveOption(QStringLiteral("Searching"), QStringLiteral("DefaultIdCounty"), county);
        break;
    default:
        break;
    }
}

// Washington Superior numbers: the SCOMIS layout, the restricted case types and the county's
// check digit.
bool validateWashingtonNumbers(frmSearchWA &form)
{
    for (int field = 0; field < FieldCount; ++field) {
        const QString number = numberIn(form, field);
        if (number.isEmpty())
            continue;
        // FormatScomisCaseNumberText lays the number out, and FormatScomisCaseNumber then tests a
        // copy of it. For a rejected number, OK accepts the field as typed and skips its type and
        // check-digit tests. Cancel explains the rule and refuses the whole batch.
        const QString formatted = FormatScomisCaseNumberText(number).trimmed();
        QString test = formatted;
        if (!FormatScomisCaseNumber(test)) {
            const int answer = Prompts::message(
                QStringLiteral("Vellamor Form Field Validation"),
                QStringLiteral("The case/judgment number in FIELD ") + fieldNo(field) +
                    QStringLiteral(" appears to be a non-SCOMIS number.\r\n\r\nTo continue the search using this "
                                   "number click OK."),
                Prompts::OkCancel | Prompts::Exclamation, &form);
            if (answer == Prompts::Ok)
                continue;
            ShowValidationInfo(QStringLiteral("The number in FIELD ") + fieldNo(field) +
                                   QStringLiteral(" appears to be a non-SCOMIS number."),
                               QStringLiteral("Searching of Non-Scomis Case Numbers is Supported, but you Must Answer "
                                              "OK When Prompted to Continue Searching With a Non-Scomis Case Number."),
                               QStringLiteral("Please Correct the Case Number or Answer OK When Prompted to Continue "
                                              "Searching With a Non-Scomis Case Number."),
                               &form);
            return false;
        }
        // The case type is the fourth character of the laid-out number. Types 5, 6 and 7 refuse
        // the batch.
        const QString type = formatted.mid(3, 1);
        if (type == QLatin1String("5") || type == QLatin1String("6") || type == QLatin1String("7")) {
            ShowValidationInfo(QStringLiteral("The Case Type Entered (") + type + QStringLiteral(") in FIELD ") +
                                   fieldNo(field) +
                                   QStringLiteral(" is Restricted and Cannot be Retrieved From This Court."),
                               QStringLiteral("The Case Type Entered Cannot be '5' (Adoption), '6' (Mental Illness), "
                                              "or '7' (Juvenile Dependency)."),
                               QStringLiteral("Please Correct the Case Type and Try this Search Again."), &form);
            return false;
        }
        // A county code that reads as 0 gets no check-digit test. toInt also gives 0 for a code
        // that is not a number. Otherwise the digit computed from the code and the laid-out number
        // must equal the last character the user typed, not the last character of the laid-out
        // number.
        const QString code = GetWaCountyCheckCode(countyIn(form, field));
        if (code.trimmed().toInt() != 0 && ComputeScomisCheckDigit(code, formatted) != number.right(1)) {
            ShowValidationInfo(QStringLiteral("The case/judgment number in FIELD ") + fieldNo(field) +
                                   QStringLiteral(" is invalid for the county chosen."),
                               QStringLiteral("Washington Superior Court cases have unique case/judgment numbers in "
                                              "each county."),
                               QStringLiteral("Check the case number and the county."), &form);
            return false;
        }
    }
    return true;
}

// The counties of the fields that hold a number.
QStringList countiesInUse(const frmSearchWA &form)
{
    QStringList counties;
    for (int field = 0; field < FieldCount; ++field) {
        if (!numberIn(form, field).isEmpty())
            counties.append(countyIn(form, field));
    }
    return counties;
}

bool oregonDistrictCourt(const frmSearchWA &form)
{
    return form.optOrCDcourts[1]->isChecked();
}

// With alerts off, all three disclaimers are marked accepted and none is shown. Otherwise only the
// disclaimer of CurrentStateKey is shown, and its answer decides. Any other state key passes.
bool acceptDisclaimer(QWidget *parent)
{
    if (!ShowAlerts) {
        WaDisclaimerAccepted = true;
        OrDisclaimerAccepted = true;
        IdDisclaimerAccepted = true;
        return true;
    }
    if (CurrentStateKey == QLatin1String("WA"))
        return DisplayWaCourtDisclaimer(parent);
    if (CurrentStateKey == QLatin1String("OR"))
        return DisplayOrCourtDisclaimer(parent);
    if (CurrentStateKey == QLatin1String("ID"))
        return DisplayIdCourtDisclaimer(parent);
    return true;
}

// The client accounting code of a batch run: ClientAcctCode is emptied, and only the option
// [Accounting] EnableAcctg "1" brings up the accounting prompt, whose code is then used; the
// server's demand for a code, which Start Search honours, plays no part in a batch.
QString batchAccountingCode(frmSearchWA &form)
{
    // Emptying the global first means a code left over from an earlier search never reaches the
    // batch windows when accounting is off.
    ClientAcctCode.clear();
    if (GetOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg")) == QLatin1String("1"))
        frmAccounting::ask(form.cmdEditAcctID, &form);
    return ClientAcctCode;
}

// What a batch number's case window is opened with.
struct BatchCasePlan
{
    QString state;       // "WA", "OR", "ID"
    QString oregonCourt; // Oregon: "C" circuit, "D" district
    QString courtHeading;
    QString caseNumber;
    QString county;
};

// The plan of the case window for the number in a batch field; none for an empty field, for a
// number or county that cannot go into a request, and for an Oregon county without a District
// Court when District Court is chosen (the last two logged).
std::optional<BatchCasePlan> planBatchCase(const SearchEntry &entry, int field)
{
    // A field of blanks counts as empty.
    const QString number = entry.batchNumbers.value(field);
    if (number.isEmpty())
        return std::nullopt;
    // Both the number and the trimmed county go into the case window's requests, so both must pass
    // IsSafeRequestField.
    const QString county = entry.batchCounties.value(field).trimmed();
    // The case window builds its requests from the number and the county.
    if (!IsSafeRequestField(number) || !IsSafeRequestField(county)) {
        LogAppInfo(QStringLiteral("Batch number in field ") + fieldNo(field) +
                   QStringLiteral(" skipped: it holds a character that cannot be sent."));
        return std::nullopt;
    }
    // optOrCDcourts == 1 is the District Court choice, the same option that oregonDistrictCourt
    // reads from the live form.
    const int row = entry.lstJurisdictionsRow;
    // As the District Court warning promised: counties without a District Court are skipped.
    if (row == 2 && entry.optOrCDcourts == 1 && IsOrCountyWithoutDistrictCourt(county)) {
        LogAppInfo(QStringLiteral("Batch number in field ") + fieldNo(field) + QStringLiteral(" skipped: ") + county +
                   QStringLiteral(" County has no District Court."));
        return std::nullopt;
    }
    // Example: row 2 with District Court chosen, number "ab123" and county "Lane". The plan gets
    // caseNumber "AB123", state "OR", oregonCourt "D" and heading "Lane County, Oregon District
    // Courts". Any row other than 0 and 2 falls through to Idaho.
    BatchCasePlan plan;
    plan.caseNumber = number.toUpper();
    plan.county = county;
    if (row == 0) {
        plan.state = QStringLiteral("WA");
        plan.courtHeading = county + QStringLiteral(" County, Washington Superior Courts");
    } else if (row == 2) {
        plan.state = QStringLiteral("OR");
        const bool circuit = entry.optOrCDcourts != 1;
        plan.oregonCourt = circuit ? QStringLiteral("C") : QStringLiteral("D");
        plan.courtHeading = county + (circuit ? QStringLiteral(" County, Oregon Circuit Courts")
                                              : QStringLiteral(" County, Oregon District Courts"));
    } else {
        plan.state = QStringLiteral("ID");
        plan.courtHeading = county + QStringLiteral(" County, Idaho District Courts");
    }
    return plan;
}

// One case window for a batch number, prepared, queued and shown; a window that is not shown
// goes away with its key.
frmCaseDetails *openBatchCase(const BatchCasePlan &plan, const QString &matter, bool printAll)
{
    // If the window is deleted, the QPointer becomes null. The catch block therefore asks the
    // window to close only while it still exists.
    QPointer<frmCaseDetails> window = new frmCaseDetails;
    try {
        Controls::setCheck(window->chkAutoPrint, printAll ? 1 : 0);
        window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + plan.caseNumber + QLatin1Char(')'));
        window->txtCaseNumber = plan.caseNumber;
        window->txtCountyName = plan.county;
        window->lblState = plan.state;
        if (!plan.oregonCourt.isEmpty())
            window->lblOrCourtType = plan.oregonCourt;
        window->lblCourtName->setText(plan.courtHeading);
        window->ClientMatter = matter;
        window->txtMasterKey = QueueForm().FIFO.join();
        StopAllSearches = false;
        window->showWindow();
        return window;
    } catch (...) {
        if (window)
            window->requestClose(frmCaseDetails::AppWindows);
        throw;
    }
}

} // namespace

void BatchSearchButton(frmSearchWA &form, int Index)
{
    try {
        // Buttons 0 and 4 both validate and then run. Only button 0 passes printAll as true.
        switch (Index) {
        case 0:
        case 4:
            if (ValidateBatchCaseNumbers(form))
                DoBatchCaseNumberSearch(form, Index == 0);
            break;
        case 1: {
            // This copies the first combo's position, not its text, into fields 2 to 10. It only
            // picks the same county when every combo holds the same list in the same order.
            const int position = form.cbCty1[0]->currentIndex();
            for (int field = 1; field < FieldCount; ++field)
                Controls::setListIndex(form.cbCty1[static_cast<std::size_t>(field)], position);
            break;
        }
        case 2:
            ResetBatchFields(form);
            break;
        case 3:
            setDefaultCounty(form);
            break;
        default:
            break;
        }
    } catch (const std::exception &error) {
        LogAppInfo(QStringLiteral("Error in the batch entry's button ") + QString::number(Index) +
                   QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        LogAppInfo(QStringLiteral("Error in the batch entry's button ") + QString::number(Index) + QLatin1Char('.'));
    }
}

void ResetBatchFields(frmSearchWA &form)
{
    reloadCombos(form);
    ClearBatchNumbers(form);
}

void ClearBatchNumbers(frmSearchWA &form)
{
    // This empties every box in Text1, not only the first FieldCount.
    for (QLineEdit *box : form.Text1)
        Controls::setText(box, QString());
}

bool ValidateBatchCaseNumbers(frmSearchWA &form)
{
    try {
        // Checks the live form field by field and stops at the first refusal. A number with no
        // county is refused first, then a number holding a character that cannot be sent.
        for (int field = 0; field < FieldCount; ++field) {
            const QString number = numberIn(form, field);
            if (number.isEmpty())
                continue;
            if (countyIn(form, field) == NoSelectionEntry) {
                ShowValidationInfo(
                    QStringLiteral("Invalid County Selection for field ") + fieldNo(field) + QStringLiteral("."),
                    QStringLiteral("You must select a valid County for each number entered."),
                    QStringLiteral("Remove the number entered or select a county for that number."), &form);
                return false;
            }
            // The case window sends the number in its requests.
            if (!IsSafeRequestField(number)) {
                const ValidationNotice notice = UnsafeEntryNotice();
                ShowValidationInfo(notice.description, notice.rule, notice.suggestion, &form);
                return false;
            }
        }
        // Only Washington goes on to the layout and check-digit tests. For Oregon with District
        // Court chosen, the user is asked about counties without one. Yes lets the run go on, and
        // planBatchCase later skips those fields. Any other case passes.
        const int row = form.lstJurisdictions->currentRow();
        if (row == 0)
            return validateWashingtonNumbers(form);
        if (row == 2 && oregonDistrictCourt(form) && HasOrCountyWithoutDistrictCourt(countiesInUse(form))) {
            const QString gap = QStringLiteral("\r\n\r\n");
            const int answer = Prompts::message(
                QStringLiteral("Warning - No District Court Support .."),
                QStringLiteral("One or more of the Counties you selected does not support District Court searches. "
                               "The following counties Do NOT have District Court support.") +
                    gap + QStringLiteral("Baker, Gilliam, Grant, Harney, Sherman, and Wheeler.") + gap +
                    QStringLiteral("Select Yes to continue with the currrent search criteria (skipping counties "
                                   "without District Court).  Select No to refine the search criteria entered.") +
                    gap + QStringLiteral("Continue?"),
                Prompts::YesNo | Prompts::Exclamation, &form);
            return answer == Prompts::Yes;
        }
        return true;
    } catch (const std::exception &error) {
        LogAppInfo(QStringLiteral("Error in ValidateBatchSearchFields() - Error was: ") +
                   QString::fromLocal8Bit(error.what()) + QStringLiteral(". Number: 0"));
    } catch (...) {
        LogAppInfo(QStringLiteral("Error in ValidateBatchSearchFields() - Error was: . Number: 0"));
    }
    return false;
}

QList<frmCaseDetails *> DoBatchCaseNumberSearch(frmSearchWA &form, bool printAll)
{
    QList<frmCaseDetails *> opened;
    try {
        // The login and the disclaimer come first. A refusal at either returns an empty list, with
        // no accounting prompt and no window opened.
        if (!OfferLoginForSearch(&form))
            return opened;
        if (!acceptDisclaimer(&form))
            return opened;
        // The matter code is trimmed and upper-cased once, then given to every window of the run.
        const QString matter = batchAccountingCode(form).trimmed().toUpper();
        // The prompts let the form's handlers run: the windows are built from the entry as it
        // stands once they are answered.
        const SearchEntry entry = GatherSearchEntry(form);
        const int row = entry.lstJurisdictionsRow;
        // Rows other than 0, 2 and 3 open nothing, even when fields are filled.
        if (row != 0 && row != 2 && row != 3)
            return opened;
        // Fields are visited in order, so windows open in field order. Empty and skipped fields
        // leave no gaps in the returned list.
        for (int field = 0; field < FieldCount; ++field) {
            if (const std::optional<BatchCasePlan> plan = planBatchCase(entry, field))
                opened.append(openBatchCase(*plan, matter, printAll));
        }
    } catch (const std::exception &error) {
        ShowSearchRequestError(QString::fromLocal8Bit(error.what()), &form);
    } catch (...) {
        ShowSearchRequestError(QString(), &form);
    }
    return opened;
}
