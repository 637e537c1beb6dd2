/*
 * Opens the result or case windows for a validated search entry. OpenSearchWindows picks the court
 * system from the state key, the option buttons and the court code, then hands the entry to the
 * Washington Superior, Oregon, Idaho, district and municipal, or Federal Bankruptcy openers. Each
 * opener creates a window and guards it with a Preparation, then fills it from a request plan
 * built elsewhere. On success it queues the window's key into the FIFO, records the recent entry
 * (never a social security number), shows the window and appends it to the caller's opened list. A
 * failed plan discards the unshown window and explains the failure in a message box, while the
 * shared globals BankruptcySearchMode and DefendantAddressSearch are set or cleared around these
 * steps.
 */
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
#include "platform/Prompts.h"
#include "results/frmNameSearchResults.h"
#include "search/SearchRequestBuilders.h"
#include "search/StartSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <type_traits>

namespace {

const QString IndividualName = QStringLiteral("Individual Name");
const QString BusinessName = QStringLiteral("Business Name");
const QString CaseNumber = QStringLiteral("Case Number");

// A function-local static, so the writer exists on first use. setRecentEntryWriter replaces it,
// and while it is empty, recordRecentEntry falls back to UpdateMruFile.
RecentEntryWriter &recentEntryWriter()
{
    static RecentEntryWriter writer;
    return writer;
}

enum class Court { Washington, Oregon, Idaho };

// Gives the code stored in a window's lblState. The final return is reached only for a value
// outside the three enumerators.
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

// One entry for each bankruptcy court, at the same position as its chkBKcourt box: 0 Western
// Washington, 1 Eastern Washington, 2 Oregon, 3 Idaho. openBankruptcySearch indexes this table by
// that loop position, so the order must match.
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
    // The lambda captures the concrete window type, so the matching discardUnshown overload is
    // chosen at compile time. One Preparation class serves all three window kinds.
    template <class Window>
    explicit Preparation(Window *window) : m_window{window}, m_discard{[window] { discardUnshown(*window); }}
    {
    }
    // Runs when the scope ends without shown() or discard(), which covers early returns and
    // exceptions unwinding through the opener.
    ~Preparation() { discard(); }
    Preparation(const Preparation &) = delete;
    Preparation &operator=(const Preparation &) = delete;

    // Acts at most once, because both discard() and shown() set m_done. The QPointer turns null if
    // the window was already destroyed, and the callback is then skipped rather than touching
    // freed memory.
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

// For example, " ab12 " becomes "AB12".
QString accountingMatter(const QString &code)
{
    return code.trimmed().toUpper();
}

// The number of a case-number search as validation left it.
QString numberOf(const SearchEntry &entry)
{
    // For a bankruptcy search, this is the standard layout written by ValidateBkFormFields,
    // trimmed and upper-cased here.
    return entry.txtSearchName[0].trimmed().toUpper();
}

// The recent entry: the first name box, then each further box that holds something, after ", ".
QString entryText(const SearchEntry &search, int parts)
{
    // With parts 3 and boxes "Smith", "John", "" this gives "Smith, John": a blank box adds no
    // separator. Boxes at or after parts are never read, so a suffix is never recorded.
    QString entry = search.txtSearchName[0].trimmed();
    for (int i = 1; i < parts; ++i) {
        const QString part = search.txtSearchName[static_cast<std::size_t>(i)].trimmed();
        if (!part.isEmpty())
            entry += QStringLiteral(", ") + part;
    }
    return entry;
}

// Records the entry unless the recent-entry box (its entries) lists it already (letter case
// ignored). A file that cannot be written is logged where it is written; the search goes on.
void recordRecentEntry(const QStringList &box, const QString &searchType, const QString &entry)
{
    // Both sides are compared in upper case, and the stored text is upper case too. Only the
    // listed entries are trimmed here because entryText already trims the new one.
    const QString upper = entry.toUpper();
    for (const QString &listed : box) {
        if (listed.trimmed().toUpper() == upper)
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
    // The text returned by join() on the FIFO becomes the window's key.
    window.txtMasterKey = QueueForm().FIFO.join();
}

template <class Window> void showQueued(Window *window, Preparation &preparation, QList<QWidget *> &opened)
{
    // shown() is called only after showWindow returns, so a throw while showing still lets the
    // Preparation discard the window. A window joins opened only once it is shown.
    StopAllSearches = false;
    window->showWindow();
    preparation.shown();
    opened.append(window);
}

// The court text of a Superior, Oregon or Idaho results window.
QString courtText(const SearchEntry &entry, Court court, bool business)
{
    // SearchScope 3 overrides the county list. For example, Washington counties "A" and "B" give
    // "A, B County - Washington Superior Courts". Oregon reads optOrCDcourts 0 as Circuit and any
    // other value, -1 included, as District. Idaho uses "Counties" only for a person search whose
    // list holds a comma.
    const bool statewide = entry.SearchScope == 3;
    const QString list = entry.selectedCounties.join(QStringLiteral(", "));
    switch (court) {
    case Court::Washington:
        return statewide ? QStringLiteral("Statewide (All Counties) - Washington Superior Courts")
                         : list + QStringLiteral(" County - Washington Superior Courts");
    case Court::Oregon: {
        const bool circuit = entry.optOrCDcourts == 0;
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
bool openNameResults(const SearchEntry &entry, Court court, bool business, const QString &matter,
                     QList<QWidget *> &opened, QWidget *parent)
{
    // The list is laid out at load for the form's index box; the plan's flag counts from the first turn.
    auto *window = new frmNameSearchResults(nullptr, entry.chkUseIndex);
    Preparation preparation(window);
    window->lblState = stateOf(court);
    window->ClientMatter = matter;
    const std::optional<NameSearchPlan> plan = BuildNameSearchRequests(entry);
    // The window is discarded before the message appears. Washington shows the search request
    // error with no text; Oregon and Idaho show the no-valid-requests message instead.
    if (!plan) {
        preparation.discard();
        if (court == Court::Washington)
            ShowSearchRequestError(QString(), parent);
        else
            ShowNoValidSearchRequests(parent);
        return false;
    }
    window->chkIndexSearch = plan->indexSearch;
    window->lboxQueue.append(plan->requestLines);
    queueKey(*window);
    window->txtCountyList->setText(courtText(entry, court, business));
    // A business records only box 0. A person records last, first and middle boxes.
    recordRecentEntry(entry.recentNames, business ? BusinessName : IndividualName, entryText(entry, business ? 1 : 3));
    showQueued(window, preparation, opened);
    return true;
}

// W3, O3, I3.
bool openCase(const SearchEntry &entry, Court court, const QString &matter, QList<QWidget *> &opened, QWidget *parent)
{
    auto *window = new frmCaseDetails;
    Preparation preparation(window);
    const QString number = numberOf(entry);
    window->lblState = stateOf(court);
    // optOrCDcourts 0 gives "C"; any other value gives "D".
    if (court == Court::Oregon)
        window->lblOrCourtType = entry.optOrCDcourts == 0 ? QStringLiteral("C") : QStringLiteral("D");
    // The heading uses the upper-cased number for every court.
    window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
    bool ready = true;
    // Idaho builds no plan here. The county is the first selected entry of lboxMultiJurisdiction,
    // or empty when none is selected. Readiness rests only on IsSafeRequestField accepting both
    // the county and the trimmed case number, which keeps its own letter case.
    if (court == Court::Idaho) {
        const QStringList &counties = entry.selectedSingleCounty;
        const QString county = counties.isEmpty() ? QString() : counties.first().trimmed();
        const QString caseNumber = entry.txtSearchName[0].trimmed();
        // The case window builds its requests from these texts.
        ready = IsSafeRequestField(county) && IsSafeRequestField(caseNumber);
        window->lblCourtName->setText(county + QStringLiteral(" County, Idaho District Courts"));
        window->txtCountyName = county;
        window->txtCaseNumber = caseNumber;
        window->ClientMatter = matter;
    } else {
        // The window is filled only from a plan that exists. County and heading are optional in
        // the plan and stay unset when absent, and readiness depends only on whether a plan was
        // built.
        const std::optional<CaseNumberPlan> plan = DoCaseNumberSearch(entry, window->lblState);
        if (plan) {
            if (plan->county)
                window->txtCountyName = *plan->county;
            if (plan->courtHeading)
                window->lblCourtName->setText(*plan->courtHeading);
            window->txtCaseNumber = plan->caseNumber;
        }
        ready = plan.has_value();
        window->ClientMatter = matter;
    }
    if (!ready) {
        preparation.discard();
        ShowSearchRequestError(QString(), parent);
        return false;
    }
    queueKey(*window);
    recordRecentEntry(entry.recentCases, CaseNumber, entryText(entry, 1));
    showQueued(window, preparation, opened);
    return true;
}

void openStateSearch(const SearchEntry &entry, Court court, const QString &matter, QList<QWidget *> &opened,
                     QWidget *parent)
{
    // Any other search type opens nothing and shows no message.
    if (entry.CurrentSearchType == IndividualName)
        openNameResults(entry, court, false, matter, opened, parent);
    else if (entry.CurrentSearchType == BusinessName)
        openNameResults(entry, court, true, matter, opened, parent);
    else if (entry.CurrentSearchType == CaseNumber)
        openCase(entry, court, matter, opened, parent);
}

// D1, D2.
template <class Window>
bool openDiscisResults(const SearchEntry &entry, bool business, const QString &matter, QList<QWidget *> &opened,
                       QWidget *parent)
{
    auto *window = new Window;
    Preparation preparation(window);
    const std::optional<DiscisNamePlan> plan = BuildDiscisNameSearchRequests(entry);
    if (!plan) {
        preparation.discard();
        // The flag was set before this window was made, so a failed non-civil person search clears
        // it rather than leaving it on for later searches.
        if (!business && std::is_same_v<Window, frmDiscisNCNameResults>)
            DefendantAddressSearch = false;
        ShowSearchRequestError(QString(), parent);
        return false;
    }
    window->lboxQueue.append(plan->requestLines);
    window->lblNameVal->setText(plan->searchedName);
    window->setWindowTitle(plan->caption);
    window->lblCourtCounty->setText(plan->courtsHeading);
    // Optional plan texts leave the window's defaults in place when absent.
    if (plan->courtList)
        window->txtCountyList->setText(*plan->courtList);
    if (plan->caseClass)
        window->lblCaseTypeVals->setText(*plan->caseClass);
    window->ClientMatter = matter;
    queueKey(*window);
    // District and municipal person searches record only last and first name.
    recordRecentEntry(entry.recentNames, business ? BusinessName : IndividualName, entryText(entry, business ? 1 : 2));
    showQueued(window, preparation, opened);
    return true;
}

// D3.
template <class Window>
bool openDiscisCase(const SearchEntry &entry, const QString &matter, QList<QWidget *> &opened, QWidget *parent)
{
    auto *window = new Window;
    Preparation preparation(window);
    const std::optional<DiscisCasePlan> plan = BuildDiscisCaseNumberSearch(entry);
    if (!plan) {
        preparation.discard();
        ShowSearchRequestError(QString(), parent);
        return false;
    }
    window->lblCaseType->setText(plan->caseClassHeading);
    window->lblCourtName->setText(plan->courtHeading);
    window->setWindowTitle(plan->caption);
    window->txtCaseNumber = plan->caseNumber;
    window->lblCaseNo->setText(plan->caseNumberHeading);
    if (plan->courtCode)
        window->txtCourtCode = *plan->courtCode;
    window->txtCaseType = plan->caseClassCode;
    window->ClientMatter = matter;
    queueKey(*window);
    recordRecentEntry(entry.recentCases, CaseNumber, entryText(entry, 1));
    showQueued(window, preparation, opened);
    return true;
}

void openDiscisSearch(const SearchEntry &entry, const QString &matter, QList<QWidget *> &opened, QWidget *parent)
{
    // Only scope 5 counts as civil; every other scope takes the non-civil windows.
    const bool civil = entry.SearchScope == 5;
    if (entry.CurrentSearchType == IndividualName || entry.CurrentSearchType == BusinessName) {
        const bool business = entry.CurrentSearchType == BusinessName;
        if (civil) {
            openDiscisResults<frmDiscisNameResults>(entry, business, matter, opened, parent);
            return;
        }
        if (!business) {
            // The flag is true only when the first court entry is exactly this text. A non-civil
            // business search leaves the flag as it was.
            DefendantAddressSearch =
                !entry.discisCourtEntries.isEmpty() &&
                entry.discisCourtEntries.first() == QLatin1String("Statewide Defendant Name Search with Addresses");
        }
        openDiscisResults<frmDiscisNCNameResults>(entry, business, matter, opened, parent);
    } else if (entry.CurrentSearchType == CaseNumber) {
        if (civil)
            openDiscisCase<frmCivilCaseDetails>(entry, matter, opened, parent);
        else
            openDiscisCase<frmNCCaseDetails>(entry, matter, opened, parent);
    }
}

// B1.
bool openBankruptcyResults(const SearchEntry &entry, int court, int kind, const QString &matter,
                           QList<QWidget *> &opened, QWidget *parent)
{
    // The flag is held true only while the constructor runs, so no later window is built in
    // bankruptcy mode.
    BankruptcySearchMode = true;
    auto *window = new frmNameSearchResults(nullptr, entry.chkUseIndex);
    BankruptcySearchMode = false;
    Preparation preparation(window);
    window->chkBK = 1;
    // Kinds 0 and 1 keep the window's own label; 3 is a tax ID or UBI and 4 a social security
    // number.
    if (kind == 3)
        window->lblName->setText(QStringLiteral("Tax ID#:"));
    else if (kind == 4)
        window->lblName->setText(QStringLiteral("SSN#"));
    window->lblState = BkStateCode(court);
    window->txtCountyList->setText(QString::fromLatin1(BankruptcyCourts[court].countyList));
    window->lblCaseTypeVals->setText(QStringLiteral("Bankruptcy"));
    // Three parts are read whatever the kind, and blank boxes are skipped.
    const QString text = entryText(entry, 3);
    window->lblNameVal->setText(text);
    window->chkIndexSearch = 0;
    window->ClientMatter = matter;
    // False asks for a name-search line; openBankruptcyCase passes true for a case line. The
    // window gets this single request.
    const std::optional<QString> line = LoadBkSearchParams(entry, court, false);
    if (!line) {
        preparation.discard();
        ShowNoValidSearchRequests(parent);
        return false;
    }
    window->lboxQueue.append(*line);
    queueKey(*window);
    // A social security number is never kept in the recent-entry files.
    if (kind != 4)
        recordRecentEntry(entry.recentNames, kind == 3 ? BusinessName : IndividualName, text);
    showQueued(window, preparation, opened);
    return true;
}

// B2.
bool openBankruptcyCase(const SearchEntry &entry, int court, const QString &matter, QList<QWidget *> &opened,
                        QWidget *parent)
{
    BankruptcySearchMode = false;
    auto *window = new frmCaseDetails;
    Preparation preparation(window);
    const QString number = numberOf(entry);
    const QString courtName = QString::fromLatin1(BankruptcyCourts[court].courtName);
    window->chkBK = 1;
    window->txtCaseNumber = number;
    window->lblState = BkStateCode(court);
    window->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
    window->setWindowTitle(number + QStringLiteral(" / ") + courtName);
    window->txtCountyName = QStringLiteral("Bankruptcy");
    window->lblCourtName->setText(courtName);
    window->ClientMatter = matter;
    const std::optional<QString> line = LoadBkSearchParams(entry, court, true);
    if (!line) {
        preparation.discard();
        ShowNoValidSearchRequests(parent);
        return false;
    }
    // Cleared first so the tab queue holds only this case's line.
    window->lboxTabReqQueue.clear();
    window->lboxTabReqQueue.append(*line);
    queueKey(*window);
    recordRecentEntry(entry.recentCases, CaseNumber, entryText(entry, 1));
    showQueued(window, preparation, opened);
    return true;
}

void openBankruptcySearch(const SearchEntry &entry, const QString &matter, QList<QWidget *> &opened, QWidget *parent)
{
    // Ticked courts open in table order. Kind 2 opens a case window; any other kind outside 0 to 4
    // opens nothing but counts as success, so the loop goes on. For example, courts 0 and 2 ticked
    // with kind 0 open two results windows.
    const int kind = entry.optSearchType;
    for (int court = 0; court < 4; ++court) {
        if (!entry.chkBKcourt[static_cast<std::size_t>(court)])
            continue;
        bool ok = true;
        if (kind == 0 || kind == 1 || kind == 3 || kind == 4)
            ok = openBankruptcyResults(entry, court, kind, matter, opened, parent);
        else if (kind == 2)
            ok = openBankruptcyCase(entry, court, matter, opened, parent);
        // A failure ends the press: the later courts are not searched.
        if (!ok)
            return;
    }
}

} // namespace

// Applies to every later recorded entry. Passing an empty writer brings back the UpdateMruFile
// path.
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
    // Cleared after the message so a refused bankruptcy search leaves the mode off.
    BankruptcySearchMode = false;
}

void OpenSearchWindows(const SearchEntry &entry, const QString &accountingCode, QList<QWidget *> &opened,
                       QWidget *parent)
{
    // The accounting code is trimmed and upper-cased once and shared by every window opened.
    const QString matter = accountingMatter(accountingCode);
    // The tests run in order, and an earlier match wins. Washington comes first, by key or by
    // optState 1, and a court code other than WASUP or WADISCIS then opens nothing. Oregon
    // follows, then bankruptcy by key, jurisdiction row 4 or optState 2. Idaho is chosen only by
    // key "ID", so an "ID" key reaches it only when no earlier test matched, for example with
    // optState 3.
    if (entry.CurrentStateKey == QLatin1String("WA") || entry.optState == 1) {
        if (entry.CurrentCourtCode == QLatin1String("WASUP"))
            openStateSearch(entry, Court::Washington, matter, opened, parent);
        else if (entry.CurrentCourtCode == QLatin1String("WADISCIS"))
            openDiscisSearch(entry, matter, opened, parent);
        return;
    }
    if (entry.CurrentStateKey == QLatin1String("OR") || entry.optState == 0) {
        openStateSearch(entry, Court::Oregon, matter, opened, parent);
        return;
    }
    if (entry.CurrentStateKey == QLatin1String("FED") || entry.lstJurisdictionsRow == 4 || entry.optState == 2) {
        openBankruptcySearch(entry, matter, opened, parent);
        return;
    }
    if (entry.CurrentStateKey == QLatin1String("ID"))
        openStateSearch(entry, Court::Idaho, matter, opened, parent);
}
