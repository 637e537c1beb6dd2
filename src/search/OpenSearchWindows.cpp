#include "search/OpenSearchWindows.h"

#include "casedetails/frmCaseDetails.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RecentEntries.h"
#include "core/frmQueue.h"
#include "courts/RequestLines.h"
#include "district/DistrictWindow.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmDiscisNCNameResults.h"
#include "district/frmDiscisNameResults.h"
#include "district/frmNCCaseDetails.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "results/frmNameSearchResults.h"
#include "search/SearchRequestBuilders.h"
#include "search/StartSearch.h"
#include "search/frmSearchWA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

#include <type_traits>

namespace {

const QString IndividualName = QStringLiteral("Individual Name");
const QString BusinessName = QStringLiteral("Business Name");
const QString CaseNumber = QStringLiteral("Case Number");

RecentEntryWriter &recentEntryWriter()
{
    static RecentEntryWriter writer;
    return writer;
}

enum class Court { Washington, Oregon, Idaho };

QString stateOf(Court court)
{
    switch (court) {
    case Court::Washington:
        return QStringLiteral("WA");
    case Court::Oregon:
        return QStringLiteral("OR");
    case Court::Idaho:
        return QStringLiteral("ID");
    }
    return {};
}

struct BankruptcyCourt
{
    const char *countyList; // the results window's court text
    const char *courtName;  // the case window's court
};

const BankruptcyCourt BankruptcyCourts[4] = {
    {"Washington Western Bankruptcy", "Washington Bankruptcy Courts (Western)"},
    {"Washington Eastern Bankruptcy", "Washington Bankruptcy Courts (Eastern)"},
    {"Oregon Bankruptcy", "Oregon Bankruptcy Courts (Statewide)"},
    {"Idaho Bankruptcy", "Idaho Bankruptcy Courts (Statewide)"},
};

// Closing a window whose preparation failed: unshown, without a question, its key released.
void discardUnshown(frmNameSearchResults &window)
{
    window.lbl911 = QStringLiteral("T");
    window.requestClose(frmNameSearchResults::FormCode);
}

void discardUnshown(frmCaseDetails &window)
{
    // Closed by its opener, the case window asks nothing; its key leaves the FIFO.
    window.requestClose(frmCaseDetails::AppWindows);
}

void discardUnshown(DistrictWindow &window)
{
    window.discardUnshown();
}

// Holds a window from its creation until it is shown: a window that is not shown by the end of
// its preparation (a failed builder, a run-time error at any step) is closed unshown, and its
// key, when it had one, leaves the FIFO.
class Preparation final
{
public:
    template <class Window>
    explicit Preparation(Window *window) : m_window{window}, m_discard{[window] { discardUnshown(*window); }}
    {
    }
    ~Preparation() { discard(); }
    Preparation(const Preparation &) = delete;
    Preparation &operator=(const Preparation &) = delete;

    void discard()
    {
        if (m_done)
            return;
        m_done = true;
        if (m_window)
            m_discard();
    }
    void shown() { m_done = true; }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_discard;
    bool m_done{false};
};

QString accountingMatter(const QString &code)
{
    return code.trimmed().toUpper();
}

// The number of a case-number search as validation left it.
QString numberOf(const frmSearchWA &form)
{
    return form.txtSearchName[0]->text().trimmed().toUpper();
}

// The recent entry: the first name box, then each further box that holds something, after ", ".
QString entryText(const frmSearchWA &form, int parts)
{
    QString entry = form.txtSearchName[0]->text().trimmed();
    for (int i = 1; i < parts; ++i) {
        const QString part = form.txtSearchName[static_cast<std::size_t>(i)]->text().trimmed();
        if (!part.isEmpty())
            entry += QStringLiteral(", ") + part;
    }
    return entry;
}

// Records the entry unless the recent-entry box lists it already (letter case ignored). A file
// that cannot be written is logged where it is written; the search goes on.
void recordRecentEntry(const QComboBox *box, const QString &searchType, const QString &entry)
{
    const QString upper = entry.toUpper();
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).trimmed().toUpper() == upper)
            return;
    }
    if (const RecentEntryWriter &writer = recentEntryWriter())
        writer(searchType, upper);
    else
        UpdateMruFile(searchType, upper);
}

// Queues the window's key: made, appended to the FIFO and written into txtMasterKey.
template <class Window> void queueKey(Window &window)
{
    window.txtMasterKey = QueueForm().FIFO.join();
}

template <class Window> void showQueued(Window *window, Preparation &preparation, QList<QWidget *> &opened)
{
    StopAllSearches = false;
    window->showWindow();
    preparation.shown();
    opened.append(window);
}

// The court text of a Superior, Oregon or Idaho results window.
QString courtText(const frmSearchWA &form, Court court, bool business)
{
    const bool statewide = form.optSearchWhere[2]->isChecked();
    const QString list = frmSearchWA::checkedTexts(form.lboxCountyOrProfile).join(QStringLiteral(", "));
    switch (court) {
    case Court::Washington:
        return statewide ? QStringLiteral("Statewide (All Counties) - Washington Superior Courts")
                         : list + QStringLiteral(" County - Washington Superior Courts");
    case Court::Oregon: {
        const bool circuit = form.optOrCDcourts[0]->isChecked();
        if (statewide)
            return circuit ? QStringLiteral("Statewide (All Counties) - Oregon Circuit Courts")
                           : QStringLiteral("Statewide (All Counties) - Oregon District Courts");
        return list + (circuit ? QStringLiteral(" County - Oregon Circuit Courts")
                               : QStringLiteral(" County - Oregon District Courts"));
    }
    case Court::Idaho:
        if (statewide)
            return QStringLiteral("Statewide (All Counties) - Idaho District Courts");
        if (!business && list.contains(QLatin1Char(',')))
            return list + QStringLiteral(" Counties - Idaho District Courts");
        return list + QStringLiteral(" County - Idaho District Courts");
    }
    return {};
}

// W1, W2, O1, O2, I1, I2.
bool openNameResults(frmSearchWA &form, Court court, bool business, const QString &matter, QList<QWidget *> &opened)
{
    auto *window = new frmNameSearchResults;
    Preparation preparation(window);
    window->lblState = stateOf(court);
    window->chkIndexSearch = court == Court::Washington || business ? Controls::checkValue(form.chkUseIndex) : 0;
    window->ClientMatter = matter;
    if (!BuildNameSearchRequests(form, *window)) {
        preparation.discard();
        if (court == Court::Washington)
            ShowSearchRequestError(QString(), &form);
        else
            ShowNoValidSearchRequests(&form);
        return false;
    }
    queueKey(*window);
    window->txtCountyList->setText(courtText(form, court, business));
    recordRecentEntry(form.cboxLastBizOrCase, business ? BusinessName : IndividualName,
                      entryText(form, business ? 1 : 3));
    showQueued(window, preparation, opened);
    return true;
}

// W3, O3, I3.
bool openCase(frmSearchWA &form, Court court, const QString &matter, QList<QWidget *> &opened)
{
    auto *window = new frmCaseDetails;
    Preparation preparation(window);
    const QString number = numberOf(form);
    window->lblState = stateOf(court);
    if (court == Court::Oregon)
        window->lblOrCourtType = form.optOrCDcourts[0]->isChecked() ? QStringLiteral("C") : QStringLiteral("D");
    window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
    bool ready = true;
    if (court == Court::Idaho) {
        const QStringList counties = frmSearchWA::checkedTexts(form.lboxMultiJurisdiction);
        const QString county = counties.isEmpty() ? QString() : counties.first().trimmed();
        const QString caseNumber = form.txtSearchName[0]->text().trimmed();
        // The case window builds its requests from these texts.
        ready = IsSafeRequestField(county) && IsSafeRequestField(caseNumber);
        window->lblCourtName->setText(county + QStringLiteral(" County, Idaho District Courts"));
        window->txtCountyName = county;
        window->txtCaseNumber = caseNumber;
        window->ClientMatter = matter;
    } else {
        ready = DoCaseNumberSearch(form, *window);
        window->ClientMatter = matter;
    }
    if (!ready) {
        preparation.discard();
        ShowSearchRequestError(QString(), &form);
        return false;
    }
    queueKey(*window);
    recordRecentEntry(form.cboxCaseMRUs, CaseNumber, entryText(form, 1));
    showQueued(window, preparation, opened);
    return true;
}

void openStateSearch(frmSearchWA &form, Court court, const QString &matter, QList<QWidget *> &opened)
{
    if (CurrentSearchType == IndividualName)
        openNameResults(form, court, false, matter, opened);
    else if (CurrentSearchType == BusinessName)
        openNameResults(form, court, true, matter, opened);
    else if (CurrentSearchType == CaseNumber)
        openCase(form, court, matter, opened);
}

// D1, D2.
template <class Window>
bool openDiscisResults(frmSearchWA &form, bool business, const QString &matter, QList<QWidget *> &opened)
{
    auto *window = new Window;
    Preparation preparation(window);
    if (!BuildDiscisNameSearchRequests(form, *window)) {
        preparation.discard();
        if (!business && std::is_same_v<Window, frmDiscisNCNameResults>)
            DefendantAddressSearch = false;
        ShowSearchRequestError(QString(), &form);
        return false;
    }
    window->ClientMatter = matter;
    queueKey(*window);
    recordRecentEntry(form.cboxLastBizOrCase, business ? BusinessName : IndividualName,
                      entryText(form, business ? 1 : 2));
    showQueued(window, preparation, opened);
    return true;
}

// D3.
template <class Window> bool openDiscisCase(frmSearchWA &form, const QString &matter, QList<QWidget *> &opened)
{
    auto *window = new Window;
    Preparation preparation(window);
    if (!BuildDiscisCaseNumberSearch(form, *window)) {
        preparation.discard();
        ShowSearchRequestError(QString(), &form);
        return false;
    }
    window->ClientMatter = matter;
    queueKey(*window);
    recordRecentEntry(form.cboxCaseMRUs, CaseNumber, entryText(form, 1));
    showQueued(window, preparation, opened);
    return true;
}

void openDiscisSearch(frmSearchWA &form, const QString &matter, QList<QWidget *> &opened)
{
    const bool civil = SearchScope == 5;
    if (CurrentSearchType == IndividualName || CurrentSearchType == BusinessName) {
        const bool business = CurrentSearchType == BusinessName;
        if (civil) {
            openDiscisResults<frmDiscisNameResults>(form, business, matter, opened);
            return;
        }
        if (!business) {
            const QListWidgetItem *first = form.lboxDiscisCourtNames->item(0);
            DefendantAddressSearch =
                first != nullptr && first->text() == QLatin1String("Statewide Defendant Name Search with Addresses");
        }
        openDiscisResults<frmDiscisNCNameResults>(form, business, matter, opened);
    } else if (CurrentSearchType == CaseNumber) {
        if (civil)
            openDiscisCase<frmCivilCaseDetails>(form, matter, opened);
        else
            openDiscisCase<frmNCCaseDetails>(form, matter, opened);
    }
}

// B1.
bool openBankruptcyResults(frmSearchWA &form, int court, int kind, const QString &matter, QList<QWidget *> &opened)
{
    BankruptcySearchMode = true;
    auto *window = new frmNameSearchResults;
    BankruptcySearchMode = false;
    Preparation preparation(window);
    window->chkBK = 1;
    if (kind == 3)
        window->lblName->setText(QStringLiteral("Tax ID#:"));
    else if (kind == 4)
        window->lblName->setText(QStringLiteral("SSN#"));
    window->lblState = BkStateCode(court);
    window->txtCountyList->setText(QString::fromLatin1(BankruptcyCourts[court].countyList));
    window->lblCaseTypeVals->setText(QStringLiteral("Bankruptcy"));
    const QString entry = entryText(form, 3);
    window->lblNameVal->setText(entry);
    window->chkIndexSearch = 0;
    window->ClientMatter = matter;
    if (!LoadBkSearchParams(form, *window, court)) {
        preparation.discard();
        ShowNoValidSearchRequests(&form);
        return false;
    }
    queueKey(*window);
    // A social security number is never kept in the recent-entry files.
    if (kind != 4)
        recordRecentEntry(form.cboxLastBizOrCase, kind == 3 ? BusinessName : IndividualName, entry);
    showQueued(window, preparation, opened);
    return true;
}

// B2.
bool openBankruptcyCase(frmSearchWA &form, int court, const QString &matter, QList<QWidget *> &opened)
{
    BankruptcySearchMode = false;
    auto *window = new frmCaseDetails;
    Preparation preparation(window);
    const QString number = numberOf(form);
    const QString courtName = QString::fromLatin1(BankruptcyCourts[court].courtName);
    window->chkBK = 1;
    window->txtCaseNumber = number;
    window->lblState = BkStateCode(court);
    window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
    window->setWindowTitle(number + QStringLiteral(" / ") + courtName);
    window->txtCountyName = QStringLiteral("Bankruptcy");
    window->lblCourtName->setText(courtName);
    window->ClientMatter = matter;
    if (!LoadBkSearchParams(form, *window, court)) {
        preparation.discard();
        ShowNoValidSearchRequests(&form);
        return false;
    }
    queueKey(*window);
    recordRecentEntry(form.cboxCaseMRUs, CaseNumber, entryText(form, 1));
    showQueued(window, preparation, opened);
    return true;
}

void openBankruptcySearch(frmSearchWA &form, const QString &matter, QList<QWidget *> &opened)
{
    const auto &kinds = form.optSearchType;
    for (int court = 0; court < 4; ++court) {
        if (!form.chkBKcourt[static_cast<std::size_t>(court)]->isChecked())
            continue;
        bool ok = true;
        if (kinds[0]->isChecked() || kinds[1]->isChecked() || kinds[3]->isChecked() || kinds[4]->isChecked()) {
            const int kind = kinds[0]->isChecked() ? 0 : kinds[1]->isChecked() ? 1 : kinds[3]->isChecked() ? 3 : 4;
            ok = openBankruptcyResults(form, court, kind, matter, opened);
        } else if (kinds[2]->isChecked()) {
            ok = openBankruptcyCase(form, court, matter, opened);
        }
        // A failure ends the press: the later courts are not searched.
        if (!ok)
            return;
    }
}

} // namespace

void setRecentEntryWriter(RecentEntryWriter writer)
{
    recentEntryWriter() = std::move(writer);
}

void ShowNoValidSearchRequests(QWidget *parent)
{
    Prompts::message(QStringLiteral("No Valid Search Requests to Submit .."),
                     QStringLiteral("Search Stopped. Unable to continue with this search.\r\n\r\nAfter Skipping all "
                                    "invalid search requests there were ZERO requests left to submit.\r\n\r\nPlease "
                                    "review the Search Criteria entered before trying again."),
                     Prompts::OkOnly | Prompts::Critical, parent);
    BankruptcySearchMode = false;
}

void OpenSearchWindows(frmSearchWA &form, const QString &accountingCode, QList<QWidget *> &opened)
{
    const QString matter = accountingMatter(accountingCode);
    if (CurrentStateKey == QLatin1String("WA") || form.optState[1]->isChecked()) {
        if (CurrentCourtCode == QLatin1String("WASUP"))
            openStateSearch(form, Court::Washington, matter, opened);
        else if (CurrentCourtCode == QLatin1String("WADISCIS"))
            openDiscisSearch(form, matter, opened);
        return;
    }
    if (CurrentStateKey == QLatin1String("OR") || form.optState[0]->isChecked()) {
        openStateSearch(form, Court::Oregon, matter, opened);
        return;
    }
    if (CurrentStateKey == QLatin1String("FED") || form.lstJurisdictions->currentRow() == 4 ||
        form.optState[2]->isChecked()) {
        openBankruptcySearch(form, matter, opened);
        return;
    }
    if (CurrentStateKey == QLatin1String("ID"))
        openStateSearch(form, Court::Idaho, matter, opened);
}
