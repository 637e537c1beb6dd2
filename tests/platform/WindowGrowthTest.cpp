// A window that grows for its contents stays within the area that holds it.

#include "platform/WindowGrowth.h"

#include <gtest/gtest.h>

TEST(WindowGrowth, AWindowGrowsDownAndAtMostToTheAreasWidthMovingLeftAsNeeded)
{
    const QRect area(0, 0, 1280, 700);
    struct Case
    {
        const char *what;
        QRect window;
        QSize wanted;
        QRect grown;
    };
    const Case cases[] = {
        {"room to the right", {100, 50, 866, 400}, {971, 400}, {100, 50, 971, 400}},
        {"at the right edge: moves left", {414, 50, 866, 400}, {971, 400}, {309, 50, 971, 400}},
        {"wants more than the area: its width", {300, 50, 866, 400}, {1500, 400}, {0, 50, 1280, 400}},
        {"wider than the area: stays", {-20, 50, 1400, 400}, {1450, 400}, {-20, 50, 1400, 400}},
        {"taller than the area: grows down in place", {414, 50, 866, 600}, {800, 900}, {414, 50, 866, 900}},
        {"never smaller", {414, 50, 866, 600}, {500, 300}, {414, 50, 866, 600}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowGrowth::grownInside(area, c.window, c.wanted), c.grown);
    }
    // An area that does not start at the origin (a screen's available part).
    EXPECT_EQ(WindowGrowth::grownInside({1366, 30, 1280, 700}, {2400, 80, 200, 100}, {400, 100}),
              QRect(2246, 80, 400, 100));
}
