// The case report without a window: the section layout (column widths, specifications, rows
// broken within their columns, text lines), the text report against golden files in
// Windows-1252 with CR LF, and the printed report as laid-out pages and as a PDF.

#include "casedetails/CasePrintReport.h"
#include "casedetails/CaseReportLayout.h"
#include "casedetails/CaseTextReport.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "reports/ResultsTextReport.h"
#include "support/ReportPageFrame.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const FixedTextMetrics Fixed;

std::shared_ptr<const TextMetrics> fixedMetrics()
{
    return std::make_shared<FixedTextMetrics>();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QStringList> docketRows(int count)
{
    QList<QStringList> rows{{"Date", "Code", "Description"}};
    for (int i = 1; i <= count; ++i)
        rows << QStringList{QStringLiteral("01/%1/2004").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                            QStringLiteral("ORD"), QStringLiteral("Order entered number %1").arg(i)};
    return rows;
}

CaseReportData sample()
{
    CaseReportData data;
    data.caseNumber = QStringLiteral("04-2-01234-5");
    data.caseTitle = QStringLiteral("  DOE VS ROE");
    data.courtName = QStringLiteral("King County, Washington Superior Courts");
    data.dateFiled = QStringLiteral("01/02/2004");
    data.clientMatter = QStringLiteral(" acme-7 ");
    data.printHdrFlag = QStringLiteral("1");
    data.printHdrText = QStringLiteral("Pat Müller");
    data.printed = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5));
    data.sections = {
        {QStringLiteral("Summary"),
         {{"Item", "Description"}, {"Case Type:", "Civil"}, {"Status:", "Open – résumé filed"}}},
        {QStringLiteral("Names"), {{"Name", "Role"}, {"DOE, JANE", "PLA"}, {"ROE, RICHARD", "DEF"}}},
        {QStringLiteral("Docket"),
         {{"Date", "Description"},
          {"01/02/2004", "Summons and complaint filed with the clerk of the court for service"}}},
        {QStringLiteral("Finance"), {{"Amount"}, {"10.00"}}},
        {QStringLiteral("Documents"), {{"Doc", "Pages"}, {"Summons", "3"}}},
    };
    return data;
}

// --- Layout -------------------------------------------------------------------------------------

TEST(CaseReportLayoutTest, ColumnWidthsAreTheWidestTrimmedCellCappedAndSpecsLeaveTheLastGapOut)
{
    const QList<QStringList> rows{{" Date ", "Description", ""}, {"1/2/2004", QString(60, QLatin1Char('x')), ""}};
    const QList<int> widths = CaseReportLayout::columnWidths(rows, Fixed);
    // 9-point characters of the fixed metric are 108 twips wide.
    EXPECT_EQ(widths, (QList<int>{864, 3800, 0}));
    EXPECT_EQ(CaseReportLayout::columnSpecs(widths),
              (QStringList{QStringLiteral("l 864;350"), QStringLiteral("l 3800;350"), QStringLiteral("l 0")}));
}

TEST(CaseReportLayoutTest, TextColumnWidthsInCharacters)
{
    const struct
    {
        int twips;
        int chars;
    } cases[] = {{3800, 31}, {0, 6},   {840, 6},  {960, 7},  {1320, 10}, {1380, 10},
                 {900, 6},   {901, 7}, {1020, 8}, {1140, 8}, {1141, 9}}; // 6.5 -> 6, 7.5 -> 8, 8.5 -> 8, 10.5 -> 10
    for (const auto &c : cases)
        EXPECT_EQ(CaseReportLayout::textColumnWidth(c.twips), c.chars) << c.twips;
}

TEST(CaseReportLayoutTest, TextRowsAreABlankLineCaptionsABlankLineAndWrappedDataOnFreshRows)
{
    const QList<QStringList> rows{{"Item", "Description"}, {"A", "one two three four"}, {"B", "five"}};
    const QList<QStringList> out = CaseReportLayout::layoutRows(rows, {6, 9}, CaseReportLayout::Mode::Text, Fixed);
    // "three four" is 10 characters, but its measure (the length less one) does not pass 9.
    const QList<QStringList> expected{{"", ""},         {"Item", "Description"}, {"", ""},
                                      {"A", "one two"}, {"", "three four"},      {"B", "five"}};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(CaseReportLayout::textLine(out.at(3), {6, 9}), QStringLiteral("A       one two  "));
    // A word wider than its column stays whole.
    EXPECT_EQ(CaseReportLayout::layoutRows({{"H"}, {"abcdefghij"}}, {6}, CaseReportLayout::Mode::Text, Fixed).last(),
              QStringList{QStringLiteral("abcdefghij")});
}

TEST(CaseReportLayoutTest, FitTextToColumnKeepsTheFirstTwoWordsTogetherAndMeasuresTheLineWithTheNextWord)
{
    using CaseReportLayout::Mode;
    struct Case
    {
        const char *text;
        int width;
        Mode mode;
        QStringList expected;
    };
    // Text widths are characters; print widths are twips, 108 a 9-point character here.
    const QList<Case> cases = {
        {"one two three four", 9, Mode::Text, {"one two", "three four"}},
        {"alpha beta", 3, Mode::Text, {"alpha beta"}}, // two words are never split
        {"alpha beta gamma", 5, Mode::Text, {"alpha beta", "gamma"}},
        {"ab cd ef", 6, Mode::Text, {"ab cd ef"}}, // "ab cdef" less one is 6: not past the width
        {"ab cd ef", 5, Mode::Text, {"ab cd", "ef"}},
        {"averyveryverylongword", 6, Mode::Text, {"averyveryverylongword"}},
        {"one  two three", 5, Mode::Text, {"one", "two", "three"}}, // two blanks give an empty word
        {" lead trail ", 20, Mode::Text, {"lead trail"}},
        {"one two three", 700, Mode::Print, {"one two", "three"}}, // "one twothree" is 1296 twips
        {"one two three", 1296, Mode::Print, {"one two three"}},   // equal is not past
        {"one two three four", 1295, Mode::Print, {"one two", "three four"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaseReportLayout::fitTextToColumn(QString::fromLatin1(c.text), c.width, c.mode, Fixed), c.expected)
            << c.text << " " << c.width;
}

TEST(CaseReportLayoutTest, PrintRowsStartAtRowOneUnlessTheGridHasOnlyItsCaptions)
{
    const QList<QStringList> withData{{"Date", "Code"}, {"1/2/2004", "ORD"}};
    EXPECT_EQ(CaseReportLayout::layoutRows(withData, {1000, 1000}, CaseReportLayout::Mode::Print, Fixed),
              (QList<QStringList>{{"", ""}, {"1/2/2004", "ORD"}}));
    const QList<QStringList> captionsOnly{{"Date", "Code"}};
    EXPECT_EQ(CaseReportLayout::layoutRows(captionsOnly, {1000, 1000}, CaseReportLayout::Mode::Print, Fixed),
              (QList<QStringList>{{"", ""}, {"Date", "Code"}, {"", ""}}));
    // A cell wider than its column goes on over the rows below; its first two words share a line.
    // In the first row copied the layout grid (2 rows) has no more rows than the cell's 2 lines:
    // it grows by two empty rows first, which print as blank lines.
    const QList<QStringList> wide =
        CaseReportLayout::layoutRows({{"D"}, {"aaaa bbbb cccc"}}, {900}, CaseReportLayout::Mode::Print, Fixed);
    EXPECT_EQ(wide, (QList<QStringList>{{""}, {"aaaa bbbb"}, {"cccc"}, {""}, {""}}));
    EXPECT_TRUE(CaseReportLayout::textLines({}, Fixed).isEmpty());
}

TEST(CaseReportLayoutTest, ACellAfterAWrappedCellStartsOnTheRowOfItsLastLine)
{
    using CaseReportLayout::Mode;
    struct Case
    {
        const char *what;
        QList<QStringList> rows;
        QList<int> widths;
        Mode mode;
        QList<QStringList> expected;
    };
    const QList<Case> cases = {
        // Text: layout row 1 the captions, row 2 blank, the first data row starts on row 3 of 4
        // rows; "one two three four" (18 > 9) gives 2 lines on rows 3 and 4, the current row
        // moving down with them, so "X" stands on row 4 beside "three four".
        {"text, staircase",
         {{"Item", "Note", "Code"}, {"A", "one two three four", "X"}, {"B", "five", "Y"}},
         {6, 9, 6},
         Mode::Text,
         {{"", "", ""},
          {"Item", "Note", "Code"},
          {"", "", ""},
          {"A", "one two", ""},
          {"", "three four", "X"},
          {"B", "five", "Y"}}},
        // Print: "aaaa bbbb cccc" is 1512 twips (> 900) and gives "aaaa bbbb" and "cccc". It is in
        // the first row copied, when the grid has 2 rows, no more than its 2 lines: the grid grows
        // to 4 rows first; line 1 goes on row 1, line 2 on row 2, and the current row moves on to
        // row 3, where "X" goes. The grid then has 5 rows; the next grid row starts on row 5, the
        // new last one, so row 4 stays blank.
        {"print, grown first",
         {{"D", "C"}, {"aaaa bbbb cccc", "X"}, {"d", "Y"}},
         {900, 900},
         Mode::Print,
         {{"", ""}, {"aaaa bbbb", ""}, {"cccc", ""}, {"", "X"}, {"", ""}, {"d", "Y"}}},
        // Print, a later row: the second grid row starts on row 2 of 3 rows; "aaaa bbbb" goes on
        // row 2, "cccc" on row 3 and the current row on to row 4, which lowering the grid to 4
        // rows after the last line drops: the current row is the new last row 3, so "X" stands
        // beside "cccc", and the third column's wrapped cell starts there too.
        {"print, later row",
         {{"D", "C", "E"}, {"d", "Y", "Z"}, {"aaaa bbbb cccc", "X", "gggg hhhh iiii"}},
         {900, 900, 900},
         Mode::Print,
         {{"", "", ""}, {"d", "Y", "Z"}, {"aaaa bbbb", "", ""}, {"cccc", "X", "gggg hhhh"}, {"", "", "iiii"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaseReportLayout::layoutRows(c.rows, c.widths, c.mode, Fixed), c.expected) << c.what;
}

// --- Text report --------------------------------------------------------------------------------

TEST(CaseTextReportTest, LabelsAreRightAlignedInNineteenCharacters)
{
    EXPECT_EQ(CaseTextReport::labelled(QStringLiteral("Court:"), QStringLiteral("King")),
              QStringLiteral("             Court:  King"));
    EXPECT_EQ(CaseTextReport::labelled(QStringLiteral("A label longer than nineteen"), QStringLiteral("x")),
              QStringLiteral("A label longer than nineteen  x"));
}

struct GoldenCase
{
    const char *file;
    bool stopped;
};

class CaseTextReportGoldenTest : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(CaseTextReportGoldenTest, FileMatchesItsGoldenBytes)
{
    CaseReportData data = sample();
    if (GetParam().stopped) {
        data.searchStopped = true;
        data.userStopped = true;
        data.archivedCase = true;
        data.clientMatter.clear();
        data.printHdrFlag = QStringLiteral("0");
        data.sections.removeAt(1); // Names not chosen
    }
    const QStringList lines = CaseTextReport::lines(data, Fixed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(ResultsTextReport::write(path, lines));
    const QByteArray golden =
        readFile(QStringLiteral(VELLAMOR_FIXTURES "/casedetails/") + QLatin1String(GetParam().file));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(readFile(path), golden);
}

INSTANTIATE_TEST_SUITE_P(Variants, CaseTextReportGoldenTest,
                         ::testing::Values(GoldenCase{"CaseReport.txt", false},
                                           GoldenCase{"CaseReportStopped.txt", true}));

TEST(CaseTextReportTest, SectionsFollowTheTextOrderAndLeaveFinanceAndDocumentsOut)
{
    const QStringList lines = CaseTextReport::lines(sample(), Fixed);
    const qsizetype summary = lines.indexOf(QStringLiteral("Summary"));
    const qsizetype names = lines.indexOf(QStringLiteral("Names"));
    const qsizetype docket = lines.indexOf(QStringLiteral("Docket"));
    ASSERT_GT(summary, 0);
    EXPECT_EQ(lines.at(summary + 1), QString(80, QLatin1Char('_')));
    // The single blank after the Summary lines; Names has no empty line before it.
    EXPECT_EQ(lines.at(names - 1), QStringLiteral(" "));
    EXPECT_EQ(lines.at(docket - 1), QString());
    EXPECT_LT(summary, names);
    EXPECT_LT(names, docket);
    EXPECT_FALSE(lines.contains(QStringLiteral("Finance")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Documents")));
    EXPECT_FALSE(lines.contains(QStringLiteral("End of Docket")));
}

TEST(CaseTextReportTest, CarriageReturnsInsideALineBecomeOneBlank)
{
    CaseReportData data = sample();
    data.caseTitle = QStringLiteral("DOE\r\nVS\rROE\nJR");
    data.sections.clear();
    const QStringList lines = CaseTextReport::lines(data, Fixed);
    EXPECT_EQ(lines.at(2), CaseTextReport::labelled(QStringLiteral("Case Title:"), QStringLiteral("DOE VS ROE\nJR")));
    // Nothing chosen: the header, the footer and nothing between.
    EXPECT_EQ(lines.at(lines.indexOf(QStringLiteral("             Court:  King County, Washington Superior "
                                                    "Courts")) +
                       6),
              QString());
}

// --- Printed report -----------------------------------------------------------------------------

TEST(CasePrintReportTest, HeaderSectionsAndFooterInOrder)
{
    ReportDocument doc(fixedMetrics());
    CaseReportData data = sample();
    data.archivedCase = true;
    data.summaryIncomplete = true;
    data.associatedCases = true;
    CasePrintReport::build(doc, data);
    QStringList texts;
    for (const ReportPage &page : doc.pages())
        texts << page.texts();
    EXPECT_EQ(texts.first(), QStringLiteral("Vellamor Case Details for: *04-2-01234-5"));
    for (const char *text :
         {"Case Title:", "DOE VS ROE", "Date Printed:", "1/2/2026 3:04:05 PM", "Client Matter:", "ACME-7",
          "Reported By:", "Pat Müller",
          "WARNING:  This Search was NOT completed. Some results may not have been retrieved.",
          "WARNING:  This Search Found Assoicated Cases for the Case Entered. Please Select a "
          "Case to Review.",
          "Summary", "Names", "Docket", "Finance", "Documents", "End of Docket", "<------ End of Report ------>"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // Sections in the order given.
    EXPECT_LT(texts.indexOf(QStringLiteral("Names")), texts.indexOf(QStringLiteral("Docket")));
    EXPECT_LT(texts.indexOf(QStringLiteral("Docket")), texts.indexOf(QStringLiteral("Finance")));
    EXPECT_LT(texts.indexOf(QStringLiteral("End of Docket")), texts.indexOf(QStringLiteral("Finance")));
    for (int p = 1; p <= doc.pageCount(); ++p)
        EXPECT_TRUE(texts.contains(QStringLiteral("Page %1 of %2").arg(p).arg(doc.pageCount())));
}

TEST(CasePrintReportTest, APageBreakRepeatsTitleWarningsAndHeadingsAndPagesAreNumbered)
{
    ReportDocument doc(fixedMetrics());
    CaseReportData data = sample();
    data.searchStopped = true;
    data.sections = {{QStringLiteral("Docket"), docketRows(120), true}};
    CasePrintReport::build(doc, data);
    ASSERT_GE(doc.pageCount(), 3);
    const QList<ReportPage> pages = doc.pages();
    // No Summary section: no header, the report starts with the Docket section.
    EXPECT_EQ(pages.first().texts().at(0), QStringLiteral("Docket"));
    // Every page after a break inside the section.
    for (int p = 1; p < pages.size(); ++p) {
        const QStringList texts = pages.at(p).texts();
        if (!texts.contains(QStringLiteral("ORD")))
            continue;
        EXPECT_EQ(texts.first(), QStringLiteral("Vellamor Case Details for: 04-2-01234-5")) << p;
        EXPECT_TRUE(texts.contains(QStringLiteral(
            "WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.")));
        EXPECT_TRUE(texts.contains(
            QStringLiteral("WARNING:  This Search was NOT completed. Some details may not have been retrieved.")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Date")) && texts.contains(QStringLiteral("Description"))) << p;
    }
    for (int p = 0; p < pages.size(); ++p) {
        const QString label = QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size());
        EXPECT_EQ(pages.at(p).texts().count(label), 1) << p;
        // Every row stays above the page label.
        for (const ReportItem &item : pages.at(p).items) {
            if (!item.pageLabel)
                EXPECT_LE(item.box.bottom(), CasePrintReport::pageLimit(doc) + 1) << item.text.toStdString();
        }
    }
    QStringList all;
    for (const ReportPage &page : pages)
        all << page.texts();
    EXPECT_TRUE(all.contains(QStringLiteral("< WARNING:  Information Incomplete > ")));
    EXPECT_FALSE(all.contains(QStringLiteral("End of Docket")));
    EXPECT_TRUE(pages.last().texts().contains(QStringLiteral("<------ End of Report ------>")));
}

TEST(CasePrintReportTest, ARowGoesToTheNextPageWhenItLacksRoomForFiveLines)
{
    // A 9-point line is 216 twips; rows stop at the page label's line, 2000 twips over the
    // bottom edge of the letter page. A row starts on a page only with five lines of room below
    // its top, so the last row of a page that the section continues after starts above the limit
    // less five lines and below the limit less six (the next row found no room).
    constexpr double Line9 = 216;
    ReportDocument doc(fixedMetrics());
    CaseReportData data = sample();
    data.sections = {{QStringLiteral("Docket"), docketRows(150)}};
    CasePrintReport::build(doc, data);
    const double limit = CasePrintReport::pageLimit(doc);
    const QList<ReportPage> pages = doc.pages();
    ASSERT_GE(pages.size(), 3);
    for (qsizetype n = 0; n + 1 < pages.size(); ++n) {
        if (ReportPageFrame::lowestTopOf(pages.at(n + 1), QStringLiteral("ORD")) == 0)
            continue;
        const double last = ReportPageFrame::lowestTopOf(pages.at(n), QStringLiteral("ORD"));
        EXPECT_GT(last, limit - 6 * Line9) << "page " << n + 1;
        EXPECT_LE(last, limit - 5 * Line9) << "page " << n + 1;
    }
}

TEST(CasePrintReportTest, NoPageEndsWithASectionTitleAndEveryPageKeepsItsLabelClear)
{
    for (int count = 30; count <= 70; ++count) {
        ReportDocument doc(fixedMetrics());
        CaseReportData data = sample();
        data.sections = {{QStringLiteral("Docket"), docketRows(count)},
                         {QStringLiteral("Names"), {{"Name", "Role"}, {"DOE, JANE", "PLA"}}},
                         {QStringLiteral("Schedule"), {{"Date", "Event"}, {"1/2/2009", "Hearing"}}}};
        CasePrintReport::build(doc, data);
        ReportPageFrame::expectFrame(doc, std::to_string(count) + " docket rows");
        // Labels stand 2000 twips above the page's bottom edge.
        for (const ReportPage &page : doc.pages())
            EXPECT_EQ(ReportPageFrame::labelOf(page).value_or(ReportItem{}).box.top(), 15840 - 2000);
        for (const ReportPage &page : doc.pages()) {
            QStringList texts = page.texts();
            texts.removeIf([](const QString &t) { return t.startsWith(QLatin1String("Page ")); });
            ASSERT_FALSE(texts.isEmpty());
            for (const char *title : {"Docket", "Names", "Schedule"})
                EXPECT_NE(texts.constLast(), QLatin1String(title)) << count;
        }
    }
}

TEST(CasePrintReportTest, RowsAreLaidOutInColumnsWithTheirGapAndCellsFollowAWrappedCellOnItsLastLine)
{
    // 9-point characters are 108 twips wide: the Description column is capped at 3800 twips
    // (the 64-character entry is 6912), its layout column is 3800 + 350 = 4150 twips.
    ReportDocument doc(fixedMetrics());
    CaseReportData data = sample();
    data.sections = {{QStringLiteral("Docket"),
                      {{"Date", "Description", "Code"},
                       {"01/02/2004", "Summons and complaint filed with clerk", "SMCMP"},
                       {"01/03/2004", "Order granting motion for default judgment against the defendant", "ORDFJ"}}}};
    CasePrintReport::build(doc, data);
    const QList<ReportPage> pages = doc.pages();
    // 38 characters are 4104 twips: wider than the column, not than the layout column, so the
    // entry stays whole on its row, beside its date and code.
    const ReportItem *whole =
        ReportPageFrame::itemWith(pages, QStringLiteral("Summons and complaint filed with clerk"));
    const ReportItem *firstCode = ReportPageFrame::itemWith(pages, QStringLiteral("SMCMP"));
    ASSERT_TRUE(whole && firstCode);
    EXPECT_EQ(whole->box.top(), firstCode->box.top());
    // "Order granting motion for default" joined to "judgment" is 42 characters, 4536 twips, past
    // 4150: the entry breaks there. Its date stands on its first line, the code after it on the
    // row of its last line.
    const ReportItem *date = ReportPageFrame::itemWith(pages, QStringLiteral("01/03/2004"));
    const ReportItem *first = ReportPageFrame::itemWith(pages, QStringLiteral("Order granting motion for default"));
    const ReportItem *last = ReportPageFrame::itemWith(pages, QStringLiteral("judgment against the defendant"));
    const ReportItem *code = ReportPageFrame::itemWith(pages, QStringLiteral("ORDFJ"));
    ASSERT_TRUE(date && first && last && code);
    EXPECT_EQ(date->box.top(), whole->box.top() + 216);
    EXPECT_EQ(first->box.top(), date->box.top());
    EXPECT_EQ(last->box.top(), first->box.top() + 216);
    EXPECT_EQ(code->box.top(), last->box.top());
}

TEST(CasePrintReportTest, EveryPageLabelHasTheWeightOfTheStepThatPlacesIt)
{
    ReportPageFrame::LabelBreaks seen;
    for (int count = 30; count <= 130; ++count) {
        ReportDocument doc(fixedMetrics());
        CaseReportData data = sample();
        data.sections = {{QStringLiteral("Docket"), docketRows(count)}};
        CasePrintReport::build(doc, data);
        const QList<ReportPage> pages = doc.pages();
        const bool footerOwnPage = !pages.last().texts().contains(QStringLiteral("End of Docket"));
        ReportPageFrame::expectLabelWeights(pages, footerOwnPage, seen, std::to_string(count) + " rows");
    }
    EXPECT_TRUE(seen.footer && seen.section);
}

TEST(CasePrintReportTest, PdfHoldsTheReportWithPageNumbers)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ReportDocument doc(fixedMetrics());
    CaseReportData data = sample();
    data.sections.insert(3, {QStringLiteral("Judgments"), docketRows(80)});
    CasePrintReport::build(doc, data);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Case Details (04-2-01234-5).pdf"));
    ASSERT_TRUE(ReportPrinter::writePdf(doc, pdf));
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const int pages = doc.pageCount();
    ASSERT_GE(pages, 2);
    for (const char *expected : {"Vellamor Case Details for: 04-2-01234-5", "Case Title:", "End of Docket", "Judgments",
                                 "<------ End of Report ------>"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages))) << p;
}

} // namespace
