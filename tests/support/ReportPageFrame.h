#pragma once

// Checks of a printed report's page frame that hold for every report: each page carries one
// "Page n of m" label, no other text on the page is drawn over it, and nothing runs into the
// page's bottom margin (where the report engine would start a page of its own); and the look-ups
// of a report's items those checks and the report tests read.

#include "platform/ReportDocument.h"

#include <QRectF>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace ReportPageFrame {

// The part of an item's box that its text covers.
inline QRectF inkOf(const ReportItem &item, const TextMetrics &metrics)
{
    const double width = std::min(item.box.width(), metrics.textWidth(item.text, item.font));
    const double left = item.alignRight ? item.box.right() - width : item.box.left();
    return QRectF{left, item.box.top(), width, item.box.height()};
}

// The label of a page, or nothing when the page has none or more than one.
inline std::optional<ReportItem> labelOf(const ReportPage &page)
{
    static const QRegularExpression label(QStringLiteral("^Page \\d+ of \\d+$"));
    std::optional<ReportItem> found;
    for (const ReportItem &item : page.items) {
        if (!label.match(item.text).hasMatch())
            continue;
        if (found)
            return std::nullopt;
        found = item;
    }
    return found;
}

// The first item of the pages that shows exactly the text; nullptr when none does.
inline const ReportItem *itemWith(const QList<ReportPage> &pages, const QString &text)
{
    for (const ReportPage &page : pages) {
        for (const ReportItem &item : page.items) {
            if (item.text == text)
                return &item;
        }
    }
    return nullptr;
}

// The top of the lowest item of a page that shows the text; 0 when none does.
inline double lowestTopOf(const ReportPage &page, const QString &text)
{
    double top = 0;
    for (const ReportItem &item : page.items) {
        if (item.text == text)
            top = std::max(top, item.box.top());
    }
    return top;
}

// Which page breaks a run of reports went through, to show that a check saw each kind.
struct LabelBreaks
{
    bool footer = false;   // a page the closing footer left for one of its own
    bool section = false;  // a page broken inside a section's rows
    bool headings = false; // a page broken between a section's title and its column headings
};

// Every page label has the weight of the step that placed it: a page broken inside a section's
// rows is regular (the break sets bold off before the label); a page broken between a section's
// title and its column headings, which the district reports do, is bold and underlined like those
// headings (the title leaves both on, and the break places the label before it sets either off);
// the page the footer leaves, and the last page when the footer follows the rows on it, are bold,
// not underlined (the footer sets bold on first); the last page is regular when the footer has a
// page of its own. footerOwnPage says whether it has; sectionTitles are the titles of the report's
// sections with more than one column (a page that ends with one of them was broken before its
// headings).
inline void expectLabelWeights(const QList<ReportPage> &pages, bool footerOwnPage, LabelBreaks &seen,
                               const std::string &where, const QStringList &sectionTitles = {})
{
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const std::optional<ReportItem> label = labelOf(pages.at(n));
        ASSERT_TRUE(label) << where << ", page " << n + 1;
        QStringList texts = pages.at(n).texts();
        texts.removeAll(label->text);
        bool bold = false;
        bool underline = false;
        if (n + 1 == pages.size()) {
            bold = !footerOwnPage;
        } else if (n + 2 == pages.size() && footerOwnPage) {
            bold = true;
            seen.footer = true;
        } else if (!texts.isEmpty() && sectionTitles.contains(texts.constLast())) {
            bold = underline = true;
            seen.headings = true;
        } else {
            seen.section = true;
        }
        EXPECT_EQ(label->font.bold, bold) << where << ", page " << n + 1;
        EXPECT_EQ(label->font.underline, underline) << where << ", page " << n + 1;
    }
}

// Every page of the document keeps the frame; where describes the document in a failure.
inline void expectFrame(const ReportDocument &doc, const std::string &where)
{
    const QList<ReportPage> pages = doc.pages();
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const ReportPage &page = pages.at(n);
        const std::optional<ReportItem> label = labelOf(page);
        EXPECT_TRUE(label) << where << ": page " << n + 1 << " has no label of its own";
        if (!label)
            continue;
        EXPECT_EQ(label->text, QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size())) << where;
        const QRectF labelInk = inkOf(*label, doc.metrics()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double bottom = page.size.height() - doc.margins().bottom();
        for (const ReportItem &item : page.items) {
            if (item.pageLabel)
                continue;
            const QRectF ink = inkOf(item, doc.metrics());
            EXPECT_FALSE(ink.intersects(labelInk))
                << where << ": \"" << item.text.toStdString() << "\" runs into the label of page " << n + 1;
            EXPECT_LE(ink.bottom(), bottom + 0.5)
                << where << ": \"" << item.text.toStdString() << "\" reaches the bottom margin of page " << n + 1;
        }
    }
}

} // namespace ReportPageFrame
