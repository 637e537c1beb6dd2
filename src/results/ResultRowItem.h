#pragma once

#include "courts/NameReplyParser.h"

#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// One row of the result list. A live or index row keeps the reply line it came from and where
// its cells lie in it, and makes a cell's text only when the cell is read (shown, sorted,
// reported); other rows keep their cells' texts. Lighter than an item that keeps a value per
// column and role, which matters for replies of tens of thousands of rows; everything else
// behaves as a plain list item.
class ResultRowItem final : public QTreeWidgetItem
{
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    ResultRowItem(QString line, const NameReplyParser::RowSpans &spans)
        : QTreeWidgetItem(Type), m_line{std::move(line)}, m_spans{spans}
    {
        neverParent();
    }
    explicit ResultRowItem(QStringList cells) : QTreeWidgetItem(Type), m_cells{std::move(cells)} { neverParent(); }

    // Marks a column, on the list's header item, whose cells assistive technology does not read
    // (it holds the request that opens the row's case): it speaks its header and cells as blanks.
    static constexpr int SilentColumnRole = Qt::UserRole + 40;

    QVariant data(int column, int role) const override
    {
        if (role == Qt::AccessibleTextRole && column >= 0 && treeWidget() != nullptr &&
            treeWidget()->headerItem()->data(column, SilentColumnRole).toBool())
            return QStringLiteral(" ");
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0) {
            if (m_spans.count > 0) {
                if (column < m_spans.count) {
                    const auto &cell = m_spans.cells[static_cast<size_t>(column)];
                    return m_line.mid(cell.first, cell.second);
                }
            } else if (column < m_cells.size()) {
                return m_cells.at(column);
            }
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant &value) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0) {
            if (m_spans.count > 0) {
                // The row is written to (an opened case's mark): it keeps its texts from now on.
                for (int i = 0; i < m_spans.count; ++i)
                    m_cells << m_line.mid(m_spans.cells[static_cast<size_t>(i)].first,
                                          m_spans.cells[static_cast<size_t>(i)].second);
                m_spans.count = 0;
                m_line.clear();
            }
            while (m_cells.size() <= column)
                m_cells.append(QString());
            m_cells[column] = value.toString();
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

    QTreeWidgetItem *clone() const override
    {
        return m_spans.count > 0 ? new ResultRowItem(m_line, m_spans) : new ResultRowItem(m_cells);
    }

private:
    // A row has no rows under it. Said once here, the list's layout, which asks every row of
    // the list whether it has any, takes the answer from the row's flags alone.
    void neverParent() { setFlags(flags() | Qt::ItemNeverHasChildren); }

    QString m_line;
    NameReplyParser::RowSpans m_spans;
    QStringList m_cells;
};
