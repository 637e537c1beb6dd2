/*
 * Cuts a cell's text to MaxShownText characters plus an ellipsis, after the base class has filled
 * the cell's style option.
 */
#include "platform/BoundedTextDelegate.h"

QString BoundedTextDelegate::shown(const QString &text)
{
    if (text.size() <= MaxShownText)
        return text;
    // A 5000-character text becomes its first 4096 characters and "…", 4097 characters in all.
    return text.left(MaxShownText) + QChar(0x2026);
}

void BoundedTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > MaxShownText)
        option->text = shown(option->text);
}
