#pragma once

#include "platform/TextMetrics.h"

#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

// One piece of text laid out on a report page. Positions and sizes are in twips from the
// paper's top-left corner; the box is one line high and as wide as the text's column (or the
// text itself), and the text sits at the box's top, aligned left or right within it.
struct ReportItem
{
    QString text;
    FontSpec font;
    QRectF box;
    bool alignRight{false};
    bool pageLabel{false}; // "??" in the text stands for "n of m"
};

// One page of a laid-out report: its paper (size in twips, landscape or not) and its texts in
// the order they were placed.
struct ReportPage
{
    QPageSize::PageSizeId paper{QPageSize::Letter};
    bool landscape{false};
    QSizeF size; // twips, as oriented
    QList<ReportItem> items;

    // The texts of the page in placement order (for tests and logs).
    QStringList texts() const
    {
        QStringList out;
        for (const ReportItem &item : items)
            out << item.text;
        return out;
    }
};
