// What screen readers say of the controls that show no text of their own, and what they pass
// over: the icon-only Stop button, the About box, an empty value of a case window's header, and
// the practically hidden Search String column of a bankruptcy result list.

#include "app/frmAbout.h"
#include "casedetails/frmCaseDetails.h"
#include "core/Globals.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmNCCaseDetails.h"
#include "platform/Waits.h"
#include "results/frmNameSearchResults.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Returns the Name text of the object's accessibility interface, or an empty string when Qt has
// none for it, so a missing interface shows up as a failed comparison.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

TEST(AccessibleNames, ControlsWithoutTextOfTheirOwnAreNamed)
{
    // Each case reads its control's name through a lambda, so the name is taken when the loop
    // checks it, after both windows exist; what labels a failure through SCOPED_TRACE.
    struct Case
    {
        const char *what;
        std::function<QString()> name;
        QString expected;
    };
    frmCaseDetails caseWindow;
    frmAbout about;
    const Case cases[] = {
        {"the case window's Stop button", [&] { return accessibleName(caseWindow.cmdStopSearching); },
         QStringLiteral("Stop This Search Now ..")},
        {"the About box", [&] { return accessibleName(&about); }, QStringLiteral("About Vellamor")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.name(), c.expected);
    }
}

TEST(AccessibleNames, AnEmptyHeaderValueOfADistrictCaseIsReadByItsCaption)
{
    // Factories rather than objects, so each window is built inside the loop and destroyed by its
    // unique_ptr before the next one.
    const std::function<QWidget *()> windows[] = {[] { return new frmCivilCaseDetails; },
                                                  [] { return new frmNCCaseDetails; }};
    for (const auto &make : windows) {
        std::unique_ptr<QWidget> window(make());
        window->show();
        Waits::pumpFor(5);
        // The title check makes sure the first group box found is the case information one.
        auto *info = window->findChild<QGroupBox *>();
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->title(), QStringLiteral(" Case Information:"));
        int values = 0;
        // A caption is any label in the group whose buddy is a label visible in the window; other
        // labels are skipped.
        for (QLabel *caption : info->findChildren<QLabel *>()) {
            auto *value = qobject_cast<QLabel *>(caption->buddy());
            if (value == nullptr || !value->isVisibleTo(window.get()))
                continue;
            ++values;
            SCOPED_TRACE(caption->text().toStdString());
            // Emptied, the value must be read by its caption's text; given text, by that text
            // itself.
            value->clear();
            EXPECT_EQ(accessibleName(value), caption->text());
            value->setText(QStringLiteral("King County District Court"));
            EXPECT_EQ(accessibleName(value), QStringLiteral("King County District Court"));
        }
        // At least six pairs must be checked, so a changed layout cannot let the loop pass on
        // nothing.
        EXPECT_GE(values, 6);
        // No visible empty label anywhere in the window may be read by the group box's title.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisibleTo(window.get()) && label->text().isEmpty())
                EXPECT_NE(accessibleName(label), info->title()) << label->objectName().toStdString();
        }
    }
}

TEST(AccessibleNames, TheSearchStringColumnOfABankruptcyListIsPassedOverButKeepsItsCommand)
{
    // The flag is set only while the window is built and cleared straight after, so the window
    // named live below is built outside bankruptcy mode and the global does not stay set for later
    // tests.
    BankruptcySearchMode = true;
    frmNameSearchResults w;
    BankruptcySearchMode = false;
    w.show();
    const QString command = QStringLiteral("BKRPT~SUMMARY~09-55321-1~WAW~");
    // One ¦-separated row whose RETRIEVECOMMAND= field carries the command expected in the last
    // column.
    ASSERT_TRUE(w.AddCaseRow(QStringLiteral("SMITH, JOHN¦09-55321-1¦RETRIEVECOMMAND=") + command +
                             QStringLiteral("¦01/02/2009¦Chapter 7¦Seattle¦Debtor¦Pro Se¦")));
    ASSERT_EQ(w.rows().size(), 1); // puts the row into the list
    Waits::pumpFor(5);
    ASSERT_EQ(w.listview1->topLevelItemCount(), 1);
    const int column = w.listview1->columnCount() - 1;
    ASSERT_EQ(w.listview1->headerItem()->text(column), QStringLiteral("Search String"));
    // The cell keeps the full command even though the list must not speak it.
    EXPECT_EQ(w.listview1->topLevelItem(0)->text(column), command);

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w.listview1);
    ASSERT_NE(list, nullptr);
    QStringList spoken;
    for (int i = 0; i < list->childCount(); ++i)
        spoken << list->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(spoken.contains(QStringLiteral("SMITH, JOHN")));
    // Neither the command nor the column's caption may be among the names the list's accessible
    // children give.
    for (const QString &said : spoken) {
        EXPECT_FALSE(said.contains(QStringLiteral("BKRPT"))) << said.toStdString();
        EXPECT_NE(said, QStringLiteral("Search String"));
    }
    // Other lists keep every column spoken.
    frmNameSearchResults live;
    const int last = live.listview1->columnCount() - 1;
    // A null QVariant here means no AccessibleTextRole value at all on the last header section.
    EXPECT_EQ(live.listview1->headerItem()->data(last, Qt::AccessibleTextRole), QVariant());
}

} // namespace
