#include "search/SearchFormLists.h"

#include "courts/WaSearch.h"
#include "courts/modIdaho.h"
#include "courts/modOregon.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

constexpr const char *ColumnsProperty = "columns";

// Keeps a list at least as large as its entries need in so many columns, each entry in view.
// A list whose entries flow down its columns (a county list) squeezed would otherwise flow them
// into one long row; a list of a few fixed entries (the court systems) would hide some.
void holdEntries(QListWidget *list, int columns)
{
    const int count = list->count();
    if (columns < 1 || count == 0) {
        list->setMinimumSize(0, 0);
        return;
    }
    const int rows = (count + columns - 1) / columns;
    int width = 0;
    int rowHeight = 0;
    for (int column = 0; column * rows < count; ++column) {
        int columnWidth = 0;
        for (int row = column * rows; row < std::min(count, (column + 1) * rows); ++row) {
            const QSize entry = list->sizeHintForIndex(list->model()->index(row, 0));
            columnWidth = std::max(columnWidth, entry.width());
            rowHeight = std::max(rowHeight, entry.height());
        }
        width += columnWidth + 2 * list->spacing();
    }
    // A list that flows its entries lays its columns out in its height less room for a
    // horizontal scroll bar, and starts a new column where an entry would reach the last pixel
    // of that: a pixel more holds the last row.
    const int flowRoom =
        list->isWrapping()
            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->horizontalScrollBar()) + 1
            : 0;
    const int frame = 2 * list->frameWidth();
    list->setMinimumSize(width + frame, rows * (rowHeight + 2 * list->spacing()) + flowRoom + frame);
}

} // namespace

int FillCheckList(QListWidget *list, const QStringList &entries, int columns)
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (const QString &entry : entries) {
        auto *item = new QListWidgetItem(entry);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        list->addItem(item);
    }
    list->setCurrentRow(-1);
    list->setProperty(ColumnsProperty, columns);
    if (list->isWrapping())
        holdEntries(list, columns);
    return list->count();
}

int ListColumns(const QListWidget *list)
{
    return list->property(ColumnsProperty).toInt();
}

void FillCombo(QComboBox *combo, const QStringList &entries)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
}

void LoadJurisdictionList(QListWidget *list)
{
    FillCheckList(list, JurisdictionListEntries(), 1);
    holdEntries(list, 1);
    // The check marks follow the chosen row; a click on a box chooses its row.
    const QSignalBlocker blocker(list);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

int LoadWaCountyList(QListWidget *list, int columns, bool statewide)
{
    const int count = FillCheckList(list, WaCountyListEntries(statewide), columns);
    return statewide ? 1 : count;
}

void LoadOrCountyList(QListWidget *list, bool statewide, int columns)
{
    FillCheckList(list, OrCountyListEntries(statewide), columns);
}

void LoadIdCountyList(QListWidget *list, bool statewide, int columns)
{
    FillCheckList(list, IdCountyListEntries(statewide), columns);
}

int LoadDiscisCountyCombo(QComboBox *combo, int searchScope, int searchTypeIndex)
{
    FillCombo(combo, DiscisCountyComboEntries(searchScope, searchTypeIndex));
    return combo->count();
}

QStringList TemplateNames(const QString &value, int max)
{
    QStringList names;
    if (!value.contains(QLatin1Char(','))) {
        const QString name = value.trimmed();
        if (!name.isEmpty() && max > 0)
            names.append(name);
        return names;
    }
    // Only names followed by a comma count: text after the last comma is no name.
    const QStringList parts = value.split(QLatin1Char(','));
    for (int i = 0; i + 1 < parts.size() && names.size() < max; ++i) {
        const QString name = parts.at(i).trimmed();
        if (name.isEmpty())
            break;
        names.append(name);
    }
    return names;
}
