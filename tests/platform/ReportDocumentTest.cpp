#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"

#include <gtest/gtest.h>

namespace {

// With the fixed metric a character is 0.6 em wide and a line 1.2 em high: at 10 points a
// character takes 120 twips and a line 240; at 9 points 108 and 216.
std::shared_ptr<const TextMetrics> fixedMetrics()
{
    return std::make_shared<FixedTextMetrics>();
}

// A report set up as the results reports set it: Letter landscape, margins 720, 720, 1000, 1000.
void setUpLandscape(ReportDocument &doc)
{
    doc.beginReport();
    doc.setPaperSize(QPageSize::Letter);
    doc.setOrientation(ReportDocument::Orientation::Landscape);
    doc.setMargins(720, 720, 1000, 1000);
    doc.setFontName(QStringLiteral("Arial"));
}

const ReportItem *findItem(const ReportPage &page, const QString &text)
{
    for (const ReportItem &item : page.items) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

TEST(ReportDocument, PageMeasuresFollowPaperOrientationAndMargins)
{
    ReportDocument doc(fixedMetrics());
    EXPECT_DOUBLE_EQ(doc.pageWidth(), 12240);
    EXPECT_DOUBLE_EQ(doc.pageHeight(), 15840);
    setUpLandscape(doc);
    EXPECT_DOUBLE_EQ(doc.pageWidth(), 15840);
    EXPECT_DOUBLE_EQ(doc.pageHeight(), 12240);
    EXPECT_DOUBLE_EQ(doc.pageTop(), 1000);
    EXPECT_DOUBLE_EQ(doc.pageBottom(), 11240);
    EXPECT_DOUBLE_EQ(doc.currentX(), 720);
    EXPECT_DOUBLE_EQ(doc.currentY(), 1000); // a fresh page starts at its new top
    EXPECT_DOUBLE_EQ(ReportDocument::inchesToTwips(0.25), 360);

    doc.setFontSize(10);
    EXPECT_DOUBLE_EQ(doc.textWidth(QStringLiteral("abcd")), 480);
    EXPECT_DOUBLE_EQ(doc.textHeight(), 240);
    doc.setFontSize(9);
    EXPECT_DOUBLE_EQ(doc.textHeight(), 216);
    EXPECT_DOUBLE_EQ(doc.textHeight(QStringLiteral("a\nb")), 432);
}

TEST(ReportDocument, LinesGoDownOneLineEachAndCarryTheirFont)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.setFontSize(14);
    doc.setFontBold(true);
    doc.setFontAccent(true);
    doc.printLine(QStringLiteral("Title"));
    doc.setFontSize(9);
    doc.setFontBold(false);
    doc.setFontAccent(false);
    doc.printLine(QString()); // an empty line
    doc.printLine(QStringLiteral(" "));
    doc.printLine(QStringLiteral("Body"));
    doc.printLine(QStringLiteral("Indented"), 2000.0);
    doc.printLine(QStringLiteral("Placed"), std::nullopt, 5000.0);

    const ReportPage page = doc.pages().constFirst();
    ASSERT_EQ(page.texts(), (QStringList{QStringLiteral("Title"), QStringLiteral("Body"), QStringLiteral("Indented"),
                                         QStringLiteral("Placed")}));
    const ReportItem &title = page.items.at(0);
    EXPECT_EQ(title.box.topLeft(), QPointF(720, 1000));
    EXPECT_EQ(title.font, (FontSpec{QStringLiteral("Arial"), 14, true, false, true}));
    // 14 points give a 336-twip line; then two empty 9-point lines of 216.
    EXPECT_EQ(page.items.at(1).box.topLeft(), QPointF(720, 1000 + 336 + 2 * 216));
    EXPECT_EQ(page.items.at(1).font, (FontSpec{QStringLiteral("Arial"), 9, false, false, false}));
    EXPECT_EQ(page.items.at(2).box.topLeft(), QPointF(2000, 1000 + 336 + 3 * 216));
    EXPECT_EQ(page.items.at(3).box.topLeft(), QPointF(720, 5000));
    EXPECT_DOUBLE_EQ(doc.currentY(), 5216);
}

TEST(ReportDocument, TableRowsLayCellsOutByTheirSpecifications)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.setFontSize(10);
    const QStringList specs{QStringLiteral("r 1200;200"), QStringLiteral("l 3000;200")};
    ASSERT_TRUE(doc.printTableRow({QStringLiteral("Court:"), QStringLiteral("King")}, specs));
    // A value wider than its 3000-twip column (25 characters) wraps at blanks; the row grows.
    ASSERT_TRUE(doc.printTableRow(
        {QStringLiteral("Court(s):"), QStringLiteral("King Pierce Snohomish Spokane Clark Thurston")}, specs));
    ASSERT_TRUE(doc.printTableRow({QStringLiteral("Sorted By:")}, specs)); // a missing cell is empty
    EXPECT_DOUBLE_EQ(doc.currentY(), 1000 + 240 + 2 * 240 + 240);

    const ReportPage page = doc.pages().constFirst();
    const ReportItem *label = findItem(page, QStringLiteral("Court:"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->alignRight);
    EXPECT_EQ(label->box, QRectF(720, 1000, 1200, 240));
    const ReportItem *value = findItem(page, QStringLiteral("King"));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->alignRight);
    EXPECT_EQ(value->box.topLeft(), QPointF(720 + 1200 + 200, 1000));
    const ReportItem *first = findItem(page, QStringLiteral("King Pierce Snohomish"));
    const ReportItem *second = findItem(page, QStringLiteral("Spokane Clark Thurston"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->box.y() - first->box.y(), 240);
    EXPECT_EQ(findItem(page, QStringLiteral("Sorted By:"))->box.y(), 1000 + 3 * 240);

    // A word longer than the whole column breaks between characters; a bad specification
    // prints nothing.
    doc.printTableRow({QStringLiteral("ABCDEFGHIJ")}, {QStringLiteral("l 600")});
    EXPECT_NE(findItem(doc.pages().constFirst(), QStringLiteral("ABCDE")), nullptr);
    EXPECT_NE(findItem(doc.pages().constFirst(), QStringLiteral("FGHIJ")), nullptr);
    // Column headings break only at blanks: a heading word wider than its column stays whole.
    doc.printTableRow({QStringLiteral("Description"), QStringLiteral("Participant Name")},
                      {QStringLiteral("l 600;50"), QStringLiteral("l 1200;50")}, true);
    EXPECT_NE(findItem(doc.pages().constFirst(), QStringLiteral("Description")), nullptr);
    EXPECT_NE(findItem(doc.pages().constFirst(), QStringLiteral("Participant")), nullptr);
    EXPECT_NE(findItem(doc.pages().constFirst(), QStringLiteral("Name")), nullptr);
    const double y = doc.currentY();
    EXPECT_FALSE(doc.printTableRow({QStringLiteral("x")}, {QStringLiteral("c 100;5")}));
    EXPECT_DOUBLE_EQ(doc.currentY(), y);
}

TEST(ReportDocument, ATableLineKeepsEveryCellOnOneLineRunningIntoItsGap)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.setFontSize(10);
    const QStringList specs{QStringLiteral("l 1200;350"), QStringLiteral("l 600")};
    // "King Pierce" is 11 characters, 1320 twips: wider than its 1200-twip column, it stays on
    // the row's one line; a line break in a cell reads as a blank.
    ASSERT_TRUE(doc.printTableLine({QStringLiteral("King Pierce"), QStringLiteral("a\r\nb")}, specs));
    ASSERT_TRUE(doc.printTableLine({QStringLiteral("Clark")}, specs));
    EXPECT_DOUBLE_EQ(doc.currentY(), 1000 + 2 * 240);
    const ReportPage page = doc.pages().constFirst();
    const ReportItem *wide = findItem(page, QStringLiteral("King Pierce"));
    const ReportItem *broken = findItem(page, QStringLiteral("a b"));
    const ReportItem *next = findItem(page, QStringLiteral("Clark"));
    ASSERT_TRUE(wide && broken && next);
    EXPECT_EQ(wide->box, QRectF(720, 1000, 1320, 240));
    EXPECT_EQ(broken->box.topLeft(), QPointF(720 + 1200 + 350, 1000));
    EXPECT_EQ(next->box.top(), 1000 + 240);
    EXPECT_FALSE(doc.printTableLine({QStringLiteral("x")}, {QStringLiteral("c 100;5")}));
}

TEST(ReportDocument, PageLabelsBecomePageNOfMAndATrailingEmptyPageDoesNotCount)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    for (int n = 0; n < 3; ++n) {
        doc.printLine(QStringLiteral("Page body %1").arg(n + 1));
        doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350, doc.pageBottom() - 2000);
        doc.newPage();
    }
    const QList<ReportPage> pages = doc.pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(doc.pageCount(), 3);
    for (int n = 0; n < 3; ++n) {
        const ReportItem *label = findItem(pages.at(n), QStringLiteral("Page %1 of 3").arg(n + 1));
        ASSERT_NE(label, nullptr) << n;
        EXPECT_EQ(label->box.topLeft(), QPointF(15840 / 2 - 350, 11240 - 2000));
        EXPECT_TRUE(pages.at(n).landscape);
    }
}

TEST(ReportDocument, OutputNeverRunsOffThePage)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.setFontSize(10);
    // A line wider than the page breaks at blanks within the margins.
    const QString longLine = QString(QStringLiteral("word ")).repeated(40).trimmed();
    doc.printLine(longLine);
    // pages() returns a new list: keep it while its items are looked at.
    const QList<ReportPage> firstPages = doc.pages();
    for (const ReportItem &item : firstPages.constFirst().items)
        EXPECT_LE(item.box.x() + doc.textWidth(item.text), 15840 - 720);
    EXPECT_GT(firstPages.constFirst().items.size(), 1);

    // Lines past the lowest position go on a new page by themselves.
    doc.setCurrentY(doc.pageBottom() - 100);
    doc.printLine(QStringLiteral("Moved on"));
    ASSERT_EQ(doc.pageCount(), 2);
    const QList<ReportPage> twoPages = doc.pages();
    const ReportItem &moved = twoPages.at(1).items.constFirst();
    EXPECT_EQ(moved.text, QStringLiteral("Moved on"));
    EXPECT_DOUBLE_EQ(moved.box.y(), 1000);

    // A placed text stays on the paper whatever position it is given.
    doc.placeText(QStringLiteral("Page ??"), 99999, 99999);
    const QList<ReportPage> placed = doc.pages();
    const ReportItem &label = placed.at(1).items.constLast();
    EXPECT_LE(label.box.bottom(), 12240);
    EXPECT_LE(label.box.x(), 15840);
}

TEST(ReportDocument, LineBreaksInTextStartNewLinesAndLongTextsWrapQuickly)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.setFontSize(10);
    doc.printTableRow({QStringLiteral("Line one\r\nLine two\rLine three"), QStringLiteral("x")},
                      {QStringLiteral("l 3000;50"), QStringLiteral("l 500")});
    EXPECT_DOUBLE_EQ(doc.currentY(), 1000 + 3 * 240);
    EXPECT_EQ(doc.pages().constFirst().texts(),
              (QStringList{QStringLiteral("Line one"), QStringLiteral("x"), QStringLiteral("Line two"),
                           QStringLiteral("Line three")}));

    // A server text of 50,000 characters in a 3000-twip column: 25 characters a line.
    doc.clear();
    setUpLandscape(doc);
    doc.setFontSize(10);
    const QString words = QString(QStringLiteral("abcd ")).repeated(10000);
    doc.printTableRow({words}, {QStringLiteral("l 3000;50")});
    int lines = 0;
    for (const ReportPage &page : doc.pages()) {
        for (const ReportItem &item : page.items) {
            EXPECT_LE(doc.metrics().textWidth(item.text, item.font), 3000);
            EXPECT_FALSE(item.text.startsWith(QLatin1Char(' ')));
            EXPECT_LE(item.box.bottom(), 11240); // a row taller than a page goes on over the next
            ++lines;
        }
    }
    EXPECT_EQ(lines, 2000);
}

TEST(ReportDocument, BeginningAgainKeepsTheReportUntilItWasShown)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.printLine(QStringLiteral("Header"));
    doc.beginReport(); // a section begins: nothing is lost
    doc.printLine(QStringLiteral("Section"));
    EXPECT_EQ(doc.pages().constFirst().texts(), (QStringList{QStringLiteral("Header"), QStringLiteral("Section")}));

    bool shown{false};
    ReportPrinter::setPreviewRecorder([&shown](const ReportDocument &) { shown = true; });
    doc.show();
    ReportPrinter::setPreviewRecorder({});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(doc.isShown());

    doc.beginReport(); // the next report starts empty
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_FALSE(doc.isShown());
    EXPECT_EQ(doc.orientation(), ReportDocument::Orientation::Portrait);
    doc.printLine(QStringLiteral("Again"));
    EXPECT_EQ(doc.pages().constFirst().texts(), QStringList{QStringLiteral("Again")});
}

// A results report keeps twelve printer lines free at the bottom of each page: before each row
// it breaks the page when the current position plus twelve line heights passes the lowest
// position, prints the page label on the current line, and repeats its headings.
TEST(ReportDocument, RecordedOperationsShowThePageBreaksWhereTwelveLinesNoLongerFit)
{
    ReportDocument doc(fixedMetrics());
    setUpLandscape(doc);
    doc.setFontSize(9);
    const QStringList specs{QStringLiteral("l 3000;50"), QStringLiteral("l 1400;50"), QStringLiteral("l 1250;25")};
    const QStringList headings{QStringLiteral("Participant Name"), QStringLiteral("Case Number"),
                               QStringLiteral("Date Filed")};
    doc.printTableRow(headings, specs, true);
    for (int n = 1; n <= 100; ++n) {
        if (doc.currentY() + 12 * doc.textHeight() > doc.pageBottom()) {
            doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350);
            doc.newPage();
            doc.printTableRow(headings, specs, true);
        }
        doc.printTableRow(
            {QStringLiteral("Name %1").arg(n), QStringLiteral("%1-2-00001-1").arg(n), QStringLiteral("01/02/2020")},
            specs);
    }
    doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350, doc.pageBottom() - 2000);

    // Rows of 216 twips from 1000 (headings) with room for twelve more lines below each one
    // while y + 2592 <= 11240: 35 rows per page, then the break.
    QList<int> rowsBeforeBreak;
    int rows = 0;
    for (const ReportDocument::Operation &op : doc.operations()) {
        if (op.name == QLatin1String("printTableRow") && !op.arguments.contains(QStringLiteral("header"))) {
            ++rows;
            EXPECT_LE(op.y + 12 * 216, 11240) << "row " << rows << " printed without its reserve";
        }
        if (op.name == QLatin1String("newPage")) {
            rowsBeforeBreak << rows;
            EXPECT_GT(op.y + 12 * 216, 11240) << "page broken while twelve lines still fitted";
        }
    }
    EXPECT_EQ(rowsBeforeBreak, (QList<int>{35, 70}));

    const QList<ReportPage> pages = doc.pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages.at(1).items.at(0).text, QStringLiteral("Participant Name"));
    EXPECT_EQ(pages.at(1).items.at(3).text, QStringLiteral("Name 36"));
    EXPECT_NE(findItem(pages.at(0), QStringLiteral("Page 1 of 3")), nullptr);
    EXPECT_NE(findItem(pages.at(2), QStringLiteral("Page 3 of 3")), nullptr);
    // The footer of a broken page lands on the line after the page's last row.
    EXPECT_DOUBLE_EQ(findItem(pages.at(0), QStringLiteral("Page 1 of 3"))->box.y(), 1000 + 36 * 216);
}

} // namespace
