#pragma once

#include "platform/BoundedTextDelegate.h"

#include <QList>

// Draws every cell of a list with the alignment of its column, as a list view in report view
// aligns a column's cells with its caption; columns beyond the list given keep the default. Like
// every list cell, it lays out only as much of a text as a cell shows.
class ColumnAlignmentDelegate final : public BoundedTextDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColumnAlignmentDelegate)

public:
    ColumnAlignmentDelegate(QList<Qt::Alignment> alignments, QObject *parent);

    // The alignment a cell is drawn with.
    Qt::Alignment cellAlignment(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QList<Qt::Alignment> m_alignments;
};
