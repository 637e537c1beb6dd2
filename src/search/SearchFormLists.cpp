#include "search/SearchFormLists.h"

#include "courts/WaSearch.h"
#include "courts/modIdaho.h"
#include "courts/modOregon.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

constexpr const char *ColumnsProperty = "columns";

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
