/*
 * Gives screen readers a table of a CaseGrid's cells: the factory wraps a grid in a GridTable,
 * which makes GridCell interfaces on demand and answers table queries from the grid's header,
 * viewport and selection model. Cells are addressed by grid row (0 being the caption row shown in
 * the horizontal header) and column, and the table's own rows are the data rows, so table row r is
 * grid row r + 1. GridTable registers each cell with QAccessible once and keeps only its id; a
 * model change or the table's destruction deletes every registered cell, so cells of an old grid
 * shape are not handed out again. A cell keeps only a guarded grid pointer and its coordinates,
 * and reads the grid on every call.
 */
#include "casedetails/CaseGridAccessible.h"

#include "casedetails/CaseGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include <utility>

namespace {

class GridTable;

// One cell of a grid: a caption (grid row 0, a column header) or a data cell. It reads the grid
// each time it is asked, so a cell that outlives a change of the grid never shows stale text.
class GridCell final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // gridRow counts the caption row as 0, so a data cell's model row is gridRow - 1.
    GridCell(CaseGrid *grid, int gridRow, int column) : m_grid{grid}, m_row{gridRow}, m_column{column} {}

    // A deleted grid nulls the QPointer and makes every cell invalid; a grid that shrank
    // invalidates cells beyond its new rows() or columnCount().
    bool isValid() const override { return m_grid && m_column < m_grid->columnCount() && m_row < m_grid->rows(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    // The parent is the interface QAccessible holds for the grid, normally the GridTable the
    // factory made; columnHeaderCells depends on that.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Both the name and the value are the cell's current text, so a reader hears the same words
    // for either; other text kinds are empty.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return m_grid->textMatrix(m_row, m_column);
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Screen coordinates: a caption lies in the horizontal header, outside the viewport, so it is
    // mapped from the header; a data cell maps its visual rect from the viewport.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (m_row == 0) {
            const QHeaderView *header = m_grid->horizontalHeader();
            const int x = header->sectionViewportPosition(m_column);
            return {header->mapToGlobal(QPoint(x, 0)), QSize(header->sectionSize(m_column), header->height())};
        }
        const QRect cell = m_grid->visualRect(m_grid->model()->index(m_row - 1, m_column));
        return {m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return m_row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        // Captions are not selectable, and only data cells scrolled out of the viewport are
        // reported invisible.
        st.selectable = m_row > 0;
        st.selected = isSelected();
        st.readOnly = true;
        if (m_row > 0 && !m_grid->viewport()->rect().intersects(m_grid->visualRect(modelIndex())))
            st.invisible = true;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    // QAccessibleTableCellInterface
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    // Captions sit outside the table's rows and report -1; grid row 3 is table row 2.
    int rowIndex() const override { return m_row == 0 ? -1 : m_row - 1; }
    bool isSelected() const override
    {
        return isValid() && m_row > 0 && m_grid->selectionModel() != nullptr &&
               m_grid->selectionModel()->isSelected(modelIndex());
    }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Called only for data cells (m_row > 0), because the caption row has no model row.
    QModelIndex modelIndex() const { return m_grid->model()->index(m_row - 1, m_column); }

    // Guarded pointer: it turns null when the grid is destroyed, which isValid and window() check
    // before using it.
    QPointer<CaseGrid> m_grid;
    int m_row;
    int m_column;
};

// The grid as a table of its cells. Child i is grid row i / columns, column i % columns; the
// table's rows are the data rows (the captions are its column headers).
class GridTable final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTable(CaseGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override { forgetCells(); }

    CaseGrid *grid() const { return static_cast<CaseGrid *>(widget()); }

    // The interface of a cell (grid row 0 the captions), made once and kept.
    QAccessibleInterface *cell(int gridRow, int column) const
    {
        // Out-of-range coordinates give null instead of creating a cell that would be invalid at
        // once.
        if (gridRow < 0 || column < 0 || gridRow >= grid()->rows() || column >= grid()->columnCount())
            return nullptr;
        const std::pair<int, int> key{gridRow, column};
        const auto it = m_cells.constFind(key);
        if (it != m_cells.cend())
            return QAccessible::accessibleInterface(it.value());
        auto *made = new GridCell(grid(), gridRow, column);
        // QAccessible owns the registered cell; only its id is kept, and forgetCells deletes the
        // cell through that id.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // QAccessibleInterface
    int childCount() const override { return grid()->rows() * grid()->columnCount(); }
    // The flat index runs row by row over the grid rows, captions first: with 3 columns, index 7
    // is grid row 2, column 1. Zero columns returns null before the division.
    QAccessibleInterface *child(int index) const override
    {
        const int columns = grid()->columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cell(index / columns, index % columns);
    }
    // The inverse of child(): adding 1 to the table row gives the grid row back, so a caption
    // (rowIndex -1) maps to indexes 0 through columns - 1. A non-cell or a cell of another parent
    // gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessibleTableCellInterface *c =
            child != nullptr ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        if (c == nullptr || child->parent() != this)
            return -1;
        return (c->rowIndex() + 1) * grid()->columnCount() + c->columnIndex();
    }
    // The header is tested first because it lies outside the viewport; a point past the last
    // section gives column -1, which cell() rejects.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint header = grid()->horizontalHeader()->mapFromGlobal(QPoint(x, y));
        if (grid()->horizontalHeader()->rect().contains(header))
            return cell(0, grid()->horizontalHeader()->logicalIndexAt(header.x()));
        const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cell(index.row() + 1, index.column()) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Table row 0 is the first data row, grid row 1.
    QAccessibleInterface *cellAt(int row, int column) const override { return cell(row + 1, column); }
    int columnCount() const override { return grid()->columnCount(); }
    // The widget's rowCount() leaves out the caption row, matching the table's rows.
    int rowCount() const override { return grid()->rowCount(); }
    int selectedCellCount() const override { return static_cast<int>(selectedIndexes().size()); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    // A column is described by its caption text.
    QString columnDescription(int column) const override { return grid()->textMatrix(0, column); }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        // Each selected model index is moved down one row to the grid row the cells are keyed by.
        for (const QModelIndex &index : selectedIndexes())
            cells << cell(index.row() + 1, index.column());
        return cells;
    }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        if (const QItemSelectionModel *selection = grid()->selectionModel()) {
            // The selection model lists only columns whose every cell is selected.
            for (const QModelIndex &index : selection->selectedColumns())
                columns << index.column();
        }
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (const QItemSelectionModel *selection = grid()->selectionModel()) {
            // Likewise only rows whose every cell is selected count.
            for (const QModelIndex &index : selection->selectedRows())
                rows << index.row();
        }
        return rows;
    }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // Selection cannot be changed through accessibility; each of these requests reports failure.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Any model change drops every cached cell; later requests make new ones for the grid's new
    // shape.
    void modelChange(QAccessibleTableModelChangeEvent *) override { forgetCells(); }

private:
    QModelIndexList selectedIndexes() const
    {
        return grid()->selectionModel() != nullptr ? grid()->selectionModel()->selectedIndexes() : QModelIndexList{};
    }

    void forgetCells()
    {
        // Each cell is deleted through QAccessible, its owner, then the hash is emptied so no
        // deleted id is looked up again.
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Keyed by (grid row, column); mutable because cell() fills it from const methods.
    mutable QHash<std::pair<int, int>, QAccessible::Id> m_cells;
};

// A data cell's header is the caption cell of its column, taken from the parent table so it is the
// same cached interface; a caption cell has no header.
QList<QAccessibleInterface *> GridCell::columnHeaderCells() const
{
    if (!isValid() || m_row == 0)
        return {};
    // A parent that is not a GridTable yields no header rather than a wrong cast.
    auto *table = dynamic_cast<GridTable *>(parent());
    QAccessibleInterface *header = table != nullptr ? table->cell(0, m_column) : nullptr;
    return header != nullptr ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

} // namespace

namespace CaseGridAccessible {

// Answers only for objects of class CaseGrid; returning null for others leaves them to the
// toolkit's other factories.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CaseGrid")) {
        if (auto *grid = qobject_cast<CaseGrid *>(object))
            return new GridTable(grid);
    }
    return nullptr;
}

} // namespace CaseGridAccessible
