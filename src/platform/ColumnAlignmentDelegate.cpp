/*
 * Lets the base class fill and bound a cell's style option, then replaces its alignment with the
 * one listed for the cell's column.
 */
#include "platform/ColumnAlignmentDelegate.h"

ColumnAlignmentDelegate::ColumnAlignmentDelegate(QList<Qt::Alignment> alignments, QObject *parent)
    : BoundedTextDelegate(parent), m_alignments{std::move(alignments)}
{
}

Qt::Alignment ColumnAlignmentDelegate::cellAlignment(const QModelIndex &index) const
{
    // This also covers an invalid index (column -1) and columns past the list, which all get left,
    // vertically centred.
    if (index.column() >= 0 && index.column() < m_alignments.size())
        return m_alignments.at(index.column());
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void ColumnAlignmentDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    BoundedTextDelegate::initStyleOption(option, index);
    option->displayAlignment = cellAlignment(index);
}
