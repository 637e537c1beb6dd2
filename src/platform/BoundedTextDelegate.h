#pragma once

#include <QString>
#include <QStyledItemDelegate>

// Draws and measures at most the first MaxShownText characters of a cell's text, the rest
// replaced by "…". No screen shows more of one cell (it is cut at its column's width anyway),
// while laying out a text of a megabyte, as a malformed reply row may bring, takes seconds each
// time the cell is drawn or measured. The item keeps its whole text for sorting and reports.
// Delegates that draw cells otherwise (alignment and the like) derive from this one, so that no
// cell of a list escapes the bound.
class BoundedTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoundedTextDelegate)

public:
    static constexpr qsizetype MaxShownText = 4096;

    using QStyledItemDelegate::QStyledItemDelegate;
    ~BoundedTextDelegate() override = default;

    // The part of a text a cell shows: the text itself when it is short enough.
    static QString shown(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
