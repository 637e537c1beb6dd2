// Column widths of the result lists: designed widths, spare room for the columns users read, a
// practically hidden column kept hidden, widening to the cells and the window's own width.

#include "platform/ListColumnFit.h"
#include "platform/Waits.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QTreeWidget *newList(QWidget *parent = nullptr)
{
    auto *list = new QTreeWidget(parent);
    list->setColumnCount(4);
    list->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("No."), QStringLiteral("Location"), QStringLiteral("Search String")});
    return list;
}

int total(const QTreeWidget *list)
{
    int sum = 0;
    for (int c = 0; c < list->columnCount(); ++c)
        sum += list->columnWidth(c);
    return sum;
}

TEST(ListColumnFit, SpareRoomGoesToTheReadColumnsAndAHiddenColumnStaysHidden)
{
    QTreeWidget *list = newList();
    list->header()->setStretchLastSection(true);
    ListColumnFit *fit = ListColumnFit::install(list, {{100, true}, {80, false}, {60, true}, {2, false}});
    EXPECT_FALSE(list->header()->stretchLastSection());
    list->resize(900, 300);
    list->show();
    Waits::pumpFor(10);

    EXPECT_EQ(list->columnWidth(3), 2);
    EXPECT_EQ(list->columnWidth(1), fit->baseWidth(1));
    // The spare room is shared in proportion to the read columns' widths.
    const int spare = list->viewport()->width() - (fit->baseWidth(0) + fit->baseWidth(1) + fit->baseWidth(2) + 2);
    ASSERT_GT(spare, 0);
    EXPECT_NEAR(list->columnWidth(0) - fit->baseWidth(0),
                spare * fit->baseWidth(0) / (fit->baseWidth(0) + fit->baseWidth(2)), 1);
    EXPECT_EQ(total(list), list->viewport()->width());

    // A caption is never narrower than its text with a sort image beside it.
    list->headerItem()->setIcon(2, list->style()->standardIcon(QStyle::SP_ArrowUp));
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("No."), QStringLiteral("A Long Location Caption"),
                           QStringLiteral("Search String")});
    fit->refit();
    EXPECT_GE(fit->baseWidth(2), list->header()->sectionSizeHint(2));

    // The user's widths hold from the first column the user resizes.
    list->header()->resizeSection(0, 40);
    list->resize(1200, 300);
    Waits::pumpFor(10);
    EXPECT_TRUE(fit->userSized());
    EXPECT_EQ(list->columnWidth(0), 40);
    delete list;
}

TEST(ListColumnFit, CellsWidenTheirColumnsAndTheWindowWidensForTheList)
{
    QMdiArea area;
    area.resize(1000, 700);
    auto *list = newList();
    QMdiSubWindow *sub = area.addSubWindow(list);
    sub->resize(250, 300);
    area.show();
    sub->show();
    ListColumnFit *fit = ListColumnFit::install(list, {{100, true}, {80, false}, {60, true}, {2, false}});
    auto *row = new QTreeWidgetItem(list, {QStringLiteral("SOMEONE WITH A RATHER LONG NAME, JOHN Q"),
                                           QStringLiteral("1"), QStringLiteral("WA Superior Ct King County"),
                                           QStringLiteral("BKRPT~SUMMARY~09-12345~WAW~")});
    Q_UNUSED(row)
    const int before = fit->baseWidth(0);
    fit->widenToContents(2000);
    EXPECT_GT(fit->baseWidth(0), before);
    EXPECT_EQ(fit->baseWidth(1), 80);
    EXPECT_EQ(fit->baseWidth(3), 2);

    // A window at the area's right edge widens to the left, staying inside the area.
    sub->move(area.viewport()->width() - sub->width(), 20);
    fit->widenWindow();
    Waits::pumpFor(10);
    EXPECT_GE(list->viewport()->width(), fit->comfortableWidth());
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(sub->geometry()));
    EXPECT_EQ(sub->y(), 20);
    // Wide enough already: the window keeps its size.
    const int width = sub->width();
    fit->widenWindow();
    EXPECT_EQ(sub->width(), width);
}

} // namespace
