/*
 * Checks that PrinterTextMetrics measures text in twips, where one point is 20 twips. Widths and
 * heights should scale with font size, bold, and the shape of each character. A second test checks
 * that Courier New measures as fixed pitch, and skips itself when no fixed-pitch face resolves.
 */
#include "platform/PrinterTextMetrics.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(PrinterTextMetrics, MeasuresInTwipsAsTheFontScales)
{
    const PrinterTextMetrics metrics;
    const FontSpec arial10{QStringLiteral("Arial"), 10, false, false, false};
    const FontSpec arial20{QStringLiteral("Arial"), 20, false, false, false};
    const FontSpec arial10Bold{QStringLiteral("Arial"), 10, true, false, false};
    const QString text = QStringLiteral("Vellamor Search Results for: SMITH, JOHN");

    // Empty text measures exactly zero wide.
    EXPECT_DOUBLE_EQ(metrics.textWidth(QString(), arial10), 0);
    const double width = metrics.textWidth(text, arial10);
    // About half an em per character: 40 characters of 10 points (200 twips) each.
    EXPECT_GT(width, 40 * 200 * 0.35);
    EXPECT_LT(width, 40 * 200 * 0.75);
    // Doubling the point size doubles the width within 3%.
    EXPECT_NEAR(metrics.textWidth(text, arial20), 2 * width, width * 0.03);
    EXPECT_GE(metrics.textWidth(text, arial10Bold), width);
    EXPECT_GT(metrics.textWidth(QStringLiteral("WWWW"), arial10), metrics.textWidth(QStringLiteral("iiii"), arial10));

    // A 10-point line is a little more than 10 points (200 twips) high.
    const double line = metrics.textHeight(arial10);
    EXPECT_GT(line, 200);
    EXPECT_LT(line, 300);
    // The line height at 20 points is about twice the height at 10 points, within 10%.
    EXPECT_NEAR(metrics.textHeight(arial20), 2 * line, line * 0.1);
}

TEST(PrinterTextMetrics, CourierNewIsFixedPitchWhenAFixedPitchFaceIsInstalled)
{
    const FontSpec courier{QStringLiteral("Courier New"), 10, false, false, false};
    // QFontInfo reports the face actually matched, which may be a substitute and not Courier New
    // itself.
    if (!QFontInfo(PrinterTextMetrics::fontOf(courier)).fixedPitch())
        GTEST_SKIP() << "no fixed-pitch face installed";
    const PrinterTextMetrics metrics;
    // In a fixed-pitch face, four narrow and four wide characters measure within half a twip of
    // each other.
    EXPECT_NEAR(metrics.textWidth(QStringLiteral("iiii"), courier), metrics.textWidth(QStringLiteral("WWWW"), courier),
                0.5);
    // Courier's characters are 0.6 em: 120 twips at 10 points.
    EXPECT_NEAR(metrics.textWidth(QStringLiteral("0123456789"), courier), 1200, 30);
}

} // namespace
