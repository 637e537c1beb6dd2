/*
 * Checks that ReportColumn::parse reads a column specification made of an alignment letter, a
 * blank, a width and an optional gap after a semicolon, and refuses every other form. Each
 * accepted column must also report an extent equal to its width plus its gap.
 */
#include "platform/ReportColumn.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *spec;
    bool valid;
    // Refused cases leave the alignment, width and gap at their defaults, and the test never
    // compares them.
    ReportColumn::Align align;
    double width;
    double gap;
};

TEST(ReportColumn, ReadsTheSpecificationsTheReportsUse)
{
    const Case cases[] = {
        {"l 2800;50", true, ReportColumn::Align::Left, 2800, 50},
        {"r 1200;200", true, ReportColumn::Align::Right, 1200, 200},
        {"l 5000;25", true, ReportColumn::Align::Left, 5000, 25},
        {"l 1234", true, ReportColumn::Align::Left, 1234, 0},   // the last column of a case section
        {"l 0;350", true, ReportColumn::Align::Left, 0, 350},   // a column of empty cells
        {"L 700;25", true, ReportColumn::Align::Left, 700, 25}, // letter in either case
        {" l 900;50 ", true, ReportColumn::Align::Left, 900, 50},
        {"c 1000;50", false, {}, 0, 0},
        {"l", false, {}, 0, 0},
        {"l1000;50", false, {}, 0, 0},
        {"l -5;50", false, {}, 0, 0},
        {"l 100;x", false, {}, 0, 0},
        {"l 100;50;7", false, {}, 0, 0},
        {"", false, {}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spec);
        const std::optional<ReportColumn> column = ReportColumn::parse(QString::fromLatin1(c.spec));
        ASSERT_EQ(column.has_value(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(column->align, c.align);
        EXPECT_DOUBLE_EQ(column->width, c.width);
        EXPECT_DOUBLE_EQ(column->gap, c.gap);
        // For "r 1200;200" the extent is 1200 + 200 = 1400; without a gap it equals the width.
        EXPECT_DOUBLE_EQ(column->extent(), c.width + c.gap);
    }
}

} // namespace
