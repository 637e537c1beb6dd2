/*
 * Checks that CutTextTips, once installed on a tree list, reports a cell as cut only while its
 * column is narrower than its text. A tooltip event over a cut cell must show the whole text, and
 * one over a whole cell must not show it as a tip. Widths are set and events pumped before isCut
 * is asked.
 */
#include "platform/CutTextTips.h"
#include "platform/Waits.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(CutTextTips, OnlyACutCellShowsItsWholeTextAsATip)
{
    QTreeWidget list;
    list.setColumnCount(2);
    // Without stretching, column 1 keeps its 200 pixels, so "Ok" is plainly whole.
    list.header()->setStretchLastSection(false);
    list.setRootIsDecorated(false);
    const QString longText = QStringLiteral("A PARTICIPANT NAME FAR TOO LONG FOR ITS COLUMN, WITH MORE");
    auto *row = new QTreeWidgetItem(QStringList{longText, QStringLiteral("Ok")});
    list.addTopLevelItem(row);
    list.setColumnWidth(0, 60);
    list.setColumnWidth(1, 200);
    list.resize(400, 200);
    CutTextTips::install(&list);
    list.show();
    Waits::pumpFor(10);

    const QModelIndex cut = list.model()->index(0, 0);
    const QModelIndex whole = list.model()->index(0, 1);
    EXPECT_TRUE(CutTextTips::isCut(&list, cut));
    EXPECT_FALSE(CutTextTips::isCut(&list, whole));

    // Sends the viewport the ToolTip help event a mouse at the cell's centre would raise, then
    // pumps events so a tip can appear.
    const auto hover = [&list](const QModelIndex &index) {
        const QPoint at = list.visualRect(index).center();
        QHelpEvent tip(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &tip);
        Waits::pumpFor(10);
    };
    hover(cut);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), longText);
    hover(whole);
    // A tip still showing from the previous hover is allowed; only one with "Ok" fails.
    EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Ok"));

    // Wide enough, the same cell is not cut any more.
    list.setColumnWidth(0, 1000);
    // isCut follows the current column width with no repaint or event pumping in between.
    EXPECT_FALSE(CutTextTips::isCut(&list, cut));
}
