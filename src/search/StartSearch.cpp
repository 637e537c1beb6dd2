#include "search/StartSearch.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/Options.h"
#include "platform/Prompts.h"
#include "search/EntryValidation.h"
#include "search/OpenSearchWindows.h"
#include "search/SearchFormEntry.h"
#include "search/frmAccounting.h"
#include "search/frmInfo.h"
#include "search/frmSearchWA.h"
#include "windowing/SearchGate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <optional>

namespace {

// The client accounting code of a Start Search: the accounting prompt runs when the option
// [Accounting] EnableAcctg is "1" or the server requires a code, and its code is used; otherwise
// the search runs without one, whatever ClientAcctCode holds. No value when the server requires a
// code and none was given (the user has been told). The batch search has a rule of its own.
std::optional<QString> SearchAccountingCode(frmSearchWA &form)
{
    if (GetOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg")) != QLatin1String("1") &&
        !AcctCodeRequired)
        return QString();
    frmAccounting::ask(form.cmdEditAcctID, &form);
    const QString code = ClientAcctCode;
    if (AcctCodeRequired && code.trimmed().isEmpty()) {
        // The server bills every search to a client code: without one nothing is started.
        LogAppInfo(QStringLiteral("Search not started: a client accounting code is required."));
        Prompts::message(QStringLiteral("Vellamor - Required Field is Empty"),
                         QStringLiteral("You are required to enter a client accounting code. This code appears on "
                                        "the invoice each month."),
                         Prompts::OkOnly | Prompts::Exclamation, &form);
        return std::nullopt;
    }
    return code;
}

} // namespace

void ShowSearchRequestError(const QString &description, QWidget *parent)
{
    BankruptcySearchMode = false;
    Prompts::message(QStringLiteral("Vellamor Search Request Error"),
                     QStringLiteral("An error was encountered while attempting to search Vellamor! Please review the "
                                    "search criteria and retry the search.\r\n\r\nError Was: ") +
                         description,
                     Prompts::OkOnly, parent);
    LogAppInfo(QStringLiteral("An error was encountered while attempting to search Vellamor! Please review the "
                              "search criteria and retry the search. Error Was: ") +
               description);
}

QList<QWidget *> StartSearch(frmSearchWA &form)
{
    QList<QWidget *> opened;
    try {
        // With batch entry on, the batch frame has buttons of its own: the key only moves the
        // focus two fields on.
        if (form.chkBulkSearch->isChecked()) {
            form.focusNextField();
            form.focusNextField();
            return opened;
        }

        for (std::size_t i = 0; i < 3; ++i) {
            QLineEdit *box = form.txtSearchName[i];
            box->setText(box->text().trimmed().toUpper());
            box->update();
        }

        SearchEntry entry = GatherSearchEntry(form);
        const NoticeSink notice = frmInfo::sharedSink(&form);
        const bool bankruptcy = CurrentStateKey == QLatin1String("FED") || form.optState[2]->isChecked();
        if (bankruptcy) {
            const bool ok = ValidateBkFormFields(entry, notice);
            // A recognised bankruptcy case number stands in its standard layout in the entry field.
            if (form.txtSearchName[0]->text() != entry.txtSearchName[0])
                form.txtSearchName[0]->setText(entry.txtSearchName[0]);
            if (!ok)
                return opened;
        } else if (!ValidateAllFormFields(entry, notice)) {
            return opened;
        }

        if (ShowAlerts) {
            if (CurrentStateKey == QLatin1String("WA") && !WaDisclaimerAccepted && !DisplayWaCourtDisclaimer(&form))
                return opened;
            if (CurrentStateKey == QLatin1String("OR") && !OrDisclaimerAccepted && !DisplayOrCourtDisclaimer(&form))
                return opened;
        } else {
            WaDisclaimerAccepted = true;
            OrDisclaimerAccepted = true;
        }

        if (!OfferLoginForSearch(&form))
            return opened;

        const std::optional<QString> code = SearchAccountingCode(form);
        if (!code)
            return opened;

        // The disclaimer, login and accounting prompts let the form's handlers run: the windows
        // are built from the entry as it stands once they are answered.
        OpenSearchWindows(GatherSearchEntry(form), *code, opened, &form);
    } catch (const std::exception &error) {
        ShowSearchRequestError(QString::fromLocal8Bit(error.what()), &form);
    } catch (...) {
        ShowSearchRequestError(QString(), &form);
    }
    return opened;
}
