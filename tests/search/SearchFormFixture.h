/*
 * Builds the shared base for the search form's tests. writeProgramFolder fills a scratch folder
 * with the county, case-type and court lists, options.ini and the recent-entry files, and
 * resetSearchState puts the form's globals back. SearchFormTest::load runs both, then constructs
 * frmSearchWA over six menu actions the fixture owns. Each test must call load before form() or
 * any helper that dereferences m_form. TearDown fails the test if the prompt script recorded an
 * unexpected prompt, then ends the script and destroys the form.
 */
#pragma once

// A search form loaded in a scratch program folder, with the main window's menu items it keeps
// in step, for the search form's tests.

#include "support/TempProgramFolder.h"

#include "core/Globals.h"
#include "courts/WaSearch.h"
#include "courts/modOregon.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "search/frmSearchWA.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// PrintTo sits in Qt's namespace so googletest finds it by argument-dependent lookup, and a failed
// QString comparison prints as quoted text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace SearchFormTesting {

// Ends every line with CRLF, the last one included, so {"a","b"} gives "a\r\nb\r\n"; an empty list
// gives an empty array. Characters outside Latin-1 are not kept as written by toLatin1.
inline QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The Washington case types of the fixture, in file order.
inline QStringList waCaseTypes()
{
    return {QStringLiteral("Probate"),           QStringLiteral("Civil"),
            QStringLiteral("Criminal"),          QStringLiteral("Domestic"),
            QStringLiteral("Juvenile Offender"), QStringLiteral("Judgment")};
}

// Only five names, so Idaho tests work against a short, fixed list.
inline QStringList idahoCounties()
{
    return {QStringLiteral("Ada"), QStringLiteral("Adams"), QStringLiteral("Bannock"), QStringLiteral("Canyon"),
            QStringLiteral("Kootenai")};
}

// Writes the list files, options.ini and the recent-entry files of a program folder.
inline void writeProgramFolder(const TempProgramFolder &folder, const QString &defaultView)
{
    folder.write(QStringLiteral("wactylst.txt"), crlfLines(WaCountyNames()));
    folder.write(QStringLiteral("WaSCases.txt"), crlfLines(waCaseTypes()));
    folder.write(QStringLiteral("OrCtyLst.txt"), crlfLines(OrCountyNames()));
    folder.write(QStringLiteral("IdCtyLst.txt"), crlfLines(idahoCounties()));
    folder.write(QStringLiteral("wadisciscts.txt"),
                 crlfLines({QStringLiteral("1,Adams,D01,Ritzville,Adams County District Court"),
                            QStringLiteral("2,Adams,M01,Othello,Othello Municipal Court (Municipal)"),
                            QStringLiteral("3,King,D17,Seattle,King County District Court"),
                            QStringLiteral("4,King,M17,Seattle,Seattle Municipal Court (Municipal)"),
                            QStringLiteral("5,King,M18,Auburn,Auburn Municipal Court (Municipal)")}));
    // DefaultToWaIndex starts at 0 and EnableAcctg at 1. DefaultView is written only for a
    // non-null text, so load(QString()) leaves the key out, while an empty but non-null text
    // writes "DefaultView=" with no value.
    QByteArray options = "[Searching]\r\nEnableMRU=1\r\nDefaultToWaIndex=0\r\n";
    if (!defaultView.isNull())
        options += "DefaultView=" + defaultView.toLatin1() + "\r\n";
    options += "[Accounting]\r\nEnableAcctg=1\r\n";
    folder.write(QStringLiteral("options.ini"), options);
    // Each recent-entry file holds a known entry; the kind tests expect 09-2-02029-9 for number
    // kinds and ACME, INC for the business kind.
    folder.write(QStringLiteral("MruIName.txt"),
                 crlfLines({QStringLiteral("SMITH, JOHN, Q"), QStringLiteral("JONES, MARY")}));
    folder.write(QStringLiteral("MruBName.txt"), crlfLines({QStringLiteral("ACME, INC")}));
    folder.write(QStringLiteral("MruCases.txt"), crlfLines({QStringLiteral("09-2-02029-9")}));
}

// Puts the search-form variables back to their state at program start.
inline void resetSearchState()
{
    // These globals outlive a form, so each load clears whatever an earlier test left; without
    // this, results would depend on the order the tests run in.
    CurrentStateKey.clear();
    CurrentCourtCode.clear();
    CurrentSearchType = QStringLiteral("Individual Name");
    SearchScope = 1;
    LastCourtOption = 0;
    BatchSearchDefault = false;
    MruINameList.clear();
    MruBNameList.clear();
    MruCaseList.clear();
}

class SearchFormTest : public ::testing::Test
{
protected:
    // Loads the form with the given DefaultView option (a null text: the option is absent).
    frmSearchWA &load(const QString &defaultView = QStringLiteral("WA"))
    {
        writeProgramFolder(m_folder, defaultView);
        resetSearchState();
        // The actions are made checkable before the form is built, and only the Superior item
        // starts checked, matching row 0 of the court-system list.
        for (QAction *item : {&superior, &discis, &oregon, &idaho, &fed})
            item->setCheckable(true);
        superior.setChecked(true);
        // The script starts before the form exists, so prompts shown during construction are
        // recorded too.
        Prompts::beginScript();
        m_form = std::make_unique<frmSearchWA>(SearchFormMenus{&superior, &discis, &oregon, &idaho, &fed, &save});
        // With delete-on-close off, a close cannot delete the form behind m_form's back, so the
        // reset in TearDown is the only deletion.
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
        return *m_form;
    }

    void TearDown() override
    {
        // The recorded prompts are read while the script is still running; the form is destroyed
        // last.
        EXPECT_TRUE(Prompts::unexpected().isEmpty()) << "a prompt the test did not expect was shown";
        Prompts::endScript();
        m_form.reset();
    }

    // Valid only after load; before that, m_form is null.
    frmSearchWA &form() { return *m_form; }

    // Chooses a court system the way the user does: a row of the court-system list.
    void chooseCourtSystem(int row) { Controls::setListIndex(m_form->lstJurisdictions, row); }

    // The court menu items that carry a check mark.
    QStringList checkedMenus() const
    {
        QStringList names;
        // Each action is paired with a short name so failures print readable lists, always in this
        // fixed order.
        const std::pair<const QAction *, const char *> items[] = {
            {&superior, "superior"}, {&discis, "discis"}, {&oregon, "oregon"}, {&idaho, "idaho"}, {&fed, "fed"}};
        for (const auto &[item, name] : items) {
            if (item->isChecked())
                names << QString::fromLatin1(name);
        }
        return names;
    }

    // Reads item texts top to bottom, so comparing with a QStringList checks both content and
    // order.
    static QStringList texts(const QListWidget *list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }

    // Same as the list overload, for a combo's items.
    static QStringList texts(const QComboBox *combo)
    {
        QStringList result;
        for (int i = 0; i < combo->count(); ++i)
            result << combo->itemText(i);
        return result;
    }

    // The fixture owns these actions and passes them to the form by pointer; TearDown resets
    // m_form before the members are destroyed, so they outlive the form.
    QAction superior{QStringLiteral("Washington State &Superior Court")};
    QAction discis{QStringLiteral("Washington State District / Municipal Courts")};
    QAction oregon{QStringLiteral("Oregon State Circuit / District Courts")};
    QAction idaho{QStringLiteral("Idaho State District Courts")};
    QAction fed{QStringLiteral("Federal Bankruptcy Court")};
    QAction save{QStringLiteral("&Save")};

    // Declared before m_form, so the form is destroyed before the folder it read from.
    TempProgramFolder m_folder;
    std::unique_ptr<frmSearchWA> m_form;
};

} // namespace SearchFormTesting
