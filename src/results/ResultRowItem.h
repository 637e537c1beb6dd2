#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

// One row of the result list: its cells kept as the texts they are, shown in the list's
// columns. Lighter than an item that keeps a value per column and role, which matters for
// replies of tens of thousands of rows; everything else behaves as a plain list item.
class ResultRowItem final : public QTreeWidgetItem
{
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    explicit ResultRowItem(QStringList cells) : QTreeWidgetItem(Type), m_cells{std::move(cells)} {}

    QVariant data(int column, int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < m_cells.size())
            return m_cells.at(column);
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant &value) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0) {
            while (m_cells.size() <= column)
                m_cells.append(QString());
            m_cells[column] = value.toString();
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

    QTreeWidgetItem *clone() const override { return new ResultRowItem(m_cells); }

private:
    QStringList m_cells;
};
