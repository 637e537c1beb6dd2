#pragma once

// A search form ready for Start Search: a user logged in, alerts off, no accounting prompt, an
// empty request FIFO and a recorder in place of the recent-entry files. The windows a test
// opens are closed again when it ends.

#include "search/SearchFormFixture.h"

#include "casedetails/frmCaseDetails.h"
#include "core/Options.h"
#include "core/frmQueue.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmDiscisNCNameResults.h"
#include "district/frmDiscisNameResults.h"
#include "district/frmNCCaseDetails.h"
#include "results/frmNameSearchResults.h"
#include "search/OpenSearchWindows.h"
#include "search/StartSearch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QPointer>

namespace SearchFormTesting {

inline std::string askedText()
{
    std::string out;
    for (const Prompts::Asked &a : Prompts::asked())
        out += a.kind.toStdString() + ": " + a.title.toStdString() + " / " + a.text.toStdString() + "\n";
    return out;
}

// Checks exactly the entries of a check-box list whose texts are given.
inline void checkOnly(QListWidget *list, const QStringList &entries)
{
    for (int row = 0; row < list->count(); ++row)
        Controls::setChecked(list, row, entries.contains(list->item(row)->text()));
}

struct RecordedEntry
{
    QString searchType;
    QString entry;
};

class StartSearchTest : public SearchFormTest
{
protected:
    frmSearchWA &ready(int row = 0)
    {
        frmSearchWA &f = load();
        if (row != 0)
            chooseCourtSystem(row);
        LoggedIn = true;
        ShowAlerts = false;
        AcctCodeRequired = false;
        ClientAcctCode.clear();
        WaDisclaimerAccepted = false;
        OrDisclaimerAccepted = false;
        IdDisclaimerAccepted = false;
        DefendantAddressSearch = false;
        BankruptcySearchMode = false;
        MaxIndexResults = 500;
        StopAllSearches = true;
        SaveOption(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("0"));
        QueueForm().FIFO.clear();
        setRecentEntryWriter([this](const QString &type, const QString &entry) {
            recorded.append({type, entry});
            return true;
        });
        return f;
    }

    void TearDown() override
    {
        for (const QPointer<QWidget> &w : m_opened)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setRecentEntryWriter({});
        LoggedIn = false;
        ShowAlerts = false;
        AcctCodeRequired = false;
        QueueForm().FIFO.clear();
        SearchFormTest::TearDown();
    }

    QList<QWidget *> start()
    {
        const QList<QWidget *> windows = StartSearch(form());
        for (QWidget *w : windows)
            m_opened.append(w);
        return windows;
    }

    void keep(QWidget *w) { m_opened.append(w); }

    void typeName(const QString &last, const QString &first = QString(), const QString &middle = QString())
    {
        form().txtSearchName[0]->setText(last);
        form().txtSearchName[1]->setText(first);
        form().txtSearchName[2]->setText(middle);
    }

    // Windows of a class that exist now (shown or not, not yet deleted).
    template <class W> static int liveWindows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (QWidget *w : QApplication::allWidgets()) {
            if (qobject_cast<W *>(w) != nullptr)
                ++count;
        }
        return count;
    }

    static QString thisYear() { return QString::number(QDate::currentDate().year()); }

    QList<RecordedEntry> recorded;

private:
    QList<QPointer<QWidget>> m_opened;
};

} // namespace SearchFormTesting
