// The printed report of a district case window laid out with a printer's metrics, whose text
// widths have fractions of a twip.

#include "district/DistrictCaseReport.h"
#include "platform/ReportDocument.h"
#include "platform/TextMetrics.h"
#include "support/ReportPageFrame.h"

#include <gtest/gtest.h>

namespace {

class FractionalMetrics final : public TextMetrics
{
public:
    double textWidth(const QString &text, const FontSpec &font) const override
    {
        return static_cast<double>(text.size()) * font.size * 11.37;
    }
    double textHeight(const FontSpec &font) const override { return font.size * 24.0; }
};

TEST(DistrictCaseReportTest, EachColumnHoldsItsWidestCellOnOneLine)
{
    using Grid = DistrictCaseReport::GridRows;
    DistrictCaseReport::PrintData data;
    data.kind = DistrictCase::Kind::Civil;
    data.caseNumber = QStringLiteral("V0001037");
    data.header = {{QStringLiteral("Case Title:"), QStringLiteral("ACME & SONS VS SMITH, JOHN")}};
    const Grid docket{{"Date", "Code", "Entry"},
                      {"01/05/2023", "FILED", "Complaint filed"},
                      {"01/19/2023", "SVC", "Proof of service filed"}};
    const Grid judgments{{"Item", "Description", "Item", "Description"},
                         {"Judgment Date:", "03/01/2023", "Amount:", "$4,500.00"},
                         {"Creditor:", "ACME & SONS LLC", "Debtor:", "SMITH, JOHN"}};
    data.sections = {{QStringLiteral("Docket"), docket, false}, {QStringLiteral("Judgments"), judgments, false}};
    ReportDocument doc(std::make_shared<FractionalMetrics>());
    DistrictCaseReport::buildPrinted(doc, data);
    QStringList texts;
    for (const ReportPage &page : doc.pages())
        texts << page.texts();
    for (const Grid &grid : {docket, judgments}) {
        for (qsizetype r = 1; r < grid.size(); ++r) {
            for (const QString &cell : grid.at(r))
                EXPECT_TRUE(texts.contains(cell)) << cell.toStdString() << " is not on one line";
        }
    }
}

TEST(DistrictCaseReportTest, TextColumnsAreMeasuredInTheHeadingsBoldFont)
{
    // Bold text is a fifth wider here: 20 characters of 9-point are 1800 twips, bold 2160.
    class BoldWider final : public TextMetrics
    {
    public:
        double textWidth(const QString &text, const FontSpec &font) const override
        {
            return static_cast<double>(text.size()) * font.size * 10.0 * (font.bold ? 1.2 : 1.0);
        }
        double textHeight(const FontSpec &font) const override { return font.size * 24.0; }
    };
    const DistrictCaseReport::GridRows grid{{"Entry"}, {"Complaint filed here"}};
    // 2160 / 120 - 1 = 17 characters (1800 would give 14).
    EXPECT_EQ(DistrictCaseReport::textSection(grid, DistrictCase::Kind::Civil, BoldWider()).widths, QList<int>{17});
}

// --- The page frame of both district case reports ------------------------------------------------
// Fixed metrics: a 9-point line is 216 twips high; a letter page is 15840 twips high.

constexpr double Line9 = 216;
constexpr double PageHeight = 15840;

DistrictCaseReport::GridRows docketRows(int count)
{
    DistrictCaseReport::GridRows rows{{"Date", "Code", "Entry"}};
    for (int i = 1; i <= count; ++i)
        rows << QStringList{QStringLiteral("01/%1/2023").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                            QStringLiteral("ORD"), QStringLiteral("Order entered %1").arg(i)};
    return rows;
}

DistrictCaseReport::PrintData printData(DistrictCase::Kind kind, int docketCount)
{
    DistrictCaseReport::PrintData data;
    data.kind = kind;
    data.titleWord = QStringLiteral("Acme");
    data.caseNumber = QStringLiteral("V0001037");
    data.header = {{QStringLiteral("Case Title:"), QStringLiteral("ACME VS SMITH")}};
    data.sections = {{QStringLiteral("Docket"), docketRows(docketCount), false}};
    return data;
}

std::unique_ptr<ReportDocument> built(const DistrictCaseReport::PrintData &data)
{
    auto doc = std::make_unique<ReportDocument>(std::make_shared<FixedTextMetrics>());
    DistrictCaseReport::buildPrinted(*doc, data);
    return doc;
}

// The first item of a page that shows the text (or, for a text the page wrapped, its start).
const ReportItem *itemOf(const ReportPage &page, const QString &text)
{
    for (const ReportItem &item : page.items) {
        if (!item.text.isEmpty() && text.startsWith(item.text) && (item.text == text || item.text.contains(' ')))
            return &item;
    }
    return nullptr;
}

// The lowest docket row of a page.
double lastRowTop(const ReportPage &page)
{
    return ReportPageFrame::lowestTopOf(page, QStringLiteral("ORD"));
}

TEST(DistrictCaseReportTest, TheNonCivilReportIsTitledWithTheProductNameTheCivilOneWithTheTitleWord)
{
    for (const auto kind : {DistrictCase::Kind::Civil, DistrictCase::Kind::NonCivil}) {
        const auto doc = built(printData(kind, 80));
        const QList<ReportPage> pages = doc->pages();
        ASSERT_GE(pages.size(), 2);
        EXPECT_EQ(pages.first().texts().first(),
                  (kind == DistrictCase::Kind::Civil ? QStringLiteral("Acme") : QStringLiteral("Vellamor")) +
                      QStringLiteral(" Case Details for: V0001037"));
        // Later pages name the product in both.
        EXPECT_EQ(pages.at(1).texts().first(), QStringLiteral("Vellamor Case Details for: V0001037"));
    }
}

TEST(DistrictCaseReportTest, EachReportBreaksItsPagesByItsOwnRule)
{
    // Civil: a row needs its line above 2700 twips over the page's bottom edge. Non-civil: twelve
    // lines above the page's bottom edge, an equal sum still fitting.
    const struct
    {
        DistrictCase::Kind kind;
        double lowestLastRow;
        double highestLastRow;
    } rules[] = {{DistrictCase::Kind::Civil, PageHeight - 2700 - 2 * Line9, PageHeight - 2700 - Line9},
                 {DistrictCase::Kind::NonCivil, PageHeight - 13 * Line9, PageHeight - 12 * Line9}};
    for (const auto &rule : rules) {
        const auto doc = built(printData(rule.kind, 150));
        const QList<ReportPage> pages = doc->pages();
        ASSERT_GE(pages.size(), 3);
        // Every page followed by more rows of the section.
        for (qsizetype n = 0; n + 1 < pages.size() && lastRowTop(pages.at(n + 1)) > 0; ++n) {
            const double last = lastRowTop(pages.at(n));
            EXPECT_GT(last, rule.lowestLastRow) << "page " << n + 1;
            EXPECT_LE(last, rule.highestLastRow) << "page " << n + 1;
        }
        ReportPageFrame::expectFrame(*doc, rule.kind == DistrictCase::Kind::Civil ? "civil" : "non-civil");
    }
}

TEST(DistrictCaseReportTest, APageBreakUnderlinesTheTitleAndLeavesALineAfterEachWarning)
{
    for (const auto kind : {DistrictCase::Kind::Civil, DistrictCase::Kind::NonCivil}) {
        DistrictCaseReport::PrintData data = printData(kind, 80);
        data.searchStopped = true;
        data.archived = true;
        data.sections.first().incomplete = true;
        const auto doc = built(data);
        const ReportPage page = doc->pages().at(1);
        const ReportItem *title = itemOf(page, QStringLiteral("Vellamor Case Details for: V0001037"));
        const ReportItem *stopped = itemOf(
            page,
            QStringLiteral("WARNING:  This Search was Stopped by the User. Some results may not have been retrieved."));
        const ReportItem *incomplete = itemOf(
            page, QStringLiteral("WARNING:  This Search was NOT completed. Some details may not have been retrieved."));
        const ReportItem *archived = itemOf(page, QStringLiteral("* Indicates the case is archived. Some details are "
                                                                 "offline and not available electronically at this "
                                                                 "time."));
        const ReportItem *heading = itemOf(page, QStringLiteral("Date"));
        ASSERT_TRUE(title && stopped && incomplete && archived && heading);
        EXPECT_TRUE(title->font.bold && title->font.underline);
        EXPECT_EQ(title->font.size, 10);
        EXPECT_TRUE(stopped->font.bold && stopped->font.underline);
        EXPECT_FALSE(archived->font.underline);
        EXPECT_TRUE(heading->font.bold && heading->font.underline);
        // Each warning and the archived note is followed by an empty line.
        EXPECT_EQ(incomplete->box.top() - stopped->box.top(), 2 * Line9);
        EXPECT_EQ(archived->box.top() - incomplete->box.top(), 2 * Line9);
        // (the note takes two lines at this page's width)
        const ReportItem &noteEnd = page.items.at(std::distance(page.items.data(), archived) + 1);
        EXPECT_EQ(noteEnd.box.top(), archived->box.top() + Line9);
        EXPECT_EQ(heading->box.top() - noteEnd.box.top(), 2 * Line9);
        // The first row of the page follows the headings after an empty line.
        double firstRow = PageHeight;
        for (const ReportItem &item : page.items) {
            if (item.text == QLatin1String("ORD"))
                firstRow = std::min(firstRow, item.box.top());
        }
        EXPECT_EQ(firstRow - heading->box.top(), 2 * Line9);
    }
}

TEST(DistrictCaseReportTest, TheFooterIsBoldAndUnderlinedOnItsSectionsPageAndPlainOnAPageOfItsOwn)
{
    const QString heading = QStringLiteral(
        "This output may contain results from the Federal, Idaho, Oregon or Washington State Courts. Please Note:");
    for (const auto kind : {DistrictCase::Kind::Civil, DistrictCase::Kind::NonCivil}) {
        bool sawOwnPage = false;
        bool sawSamePage = false;
        for (int count = 40; count <= 70; ++count) {
            const auto doc = built(printData(kind, count));
            ReportPageFrame::expectFrame(*doc, "footer with " + std::to_string(count) + " rows");
            const ReportPage page = doc->pages().last();
            const ReportItem *disclaimer = itemOf(page, heading);
            const ReportItem *end = itemOf(page, QStringLiteral("<------ End of Report ------>"));
            ASSERT_TRUE(disclaimer && end);
            // The footer's own page holds nothing but the page title before it.
            if (page.texts().first() == QLatin1String("Vellamor Case Details for: V0001037") &&
                itemOf(page, heading) == &page.items.at(1)) {
                sawOwnPage = true;
                const ReportItem *title = itemOf(page, page.texts().first());
                EXPECT_TRUE(title->font.bold && title->font.underline);
                EXPECT_FALSE(disclaimer->font.bold || disclaimer->font.underline);
                EXPECT_FALSE(end->font.bold);
                EXPECT_EQ(disclaimer->box.top() - title->box.top(), 240 + Line9); // a 10-point title, an empty line
            } else {
                sawSamePage = true;
                EXPECT_TRUE(disclaimer->font.bold && disclaimer->font.underline);
                EXPECT_TRUE(end->font.bold);
            }
            // The last page's label stands 2000 twips over the page's bottom edge.
            const std::optional<ReportItem> label = ReportPageFrame::labelOf(page);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->box.top(), PageHeight - 2000);
        }
        EXPECT_TRUE(sawOwnPage && sawSamePage);
    }
}

} // namespace

namespace {

const QString DisclaimerHeading = QStringLiteral(
    "This output may contain results from the Federal, Idaho, Oregon or Washington State Courts. Please Note:");

} // namespace

TEST(DistrictCaseReportTest, SectionRowsArePrintedFromTheWorkGridOneLineEach)
{
    // 9-point characters are 108 twips wide. The 66-character entry (7128 twips) caps its column:
    // civil at 3800, so its work-grid column is 4150; non-civil at 4600, work-grid column 4950.
    // Civil: "Proof of service of the summons and" joined to "complaint" is 44 characters, 4752
    // twips, past 4150. Non-civil: "... and complaint" joined to "upon" is 49, 5292, past 4950.
    const struct
    {
        DistrictCase::Kind kind;
        QString firstLine;
        QString lastLine;
    } cases[] = {{DistrictCase::Kind::Civil, QStringLiteral("Proof of service of the summons and"),
                  QStringLiteral("complaint upon defendant filed")},
                 {DistrictCase::Kind::NonCivil, QStringLiteral("Proof of service of the summons and complaint"),
                  QStringLiteral("upon defendant filed")}};
    for (const auto &c : cases) {
        DistrictCaseReport::PrintData data = printData(c.kind, 0);
        data.sections.first().grid = {
            {"Date", "Entry", "Code"},
            {"01/05/2023", "Complaint filed", "FILED"},
            {"01/19/2023", "Proof of service of the summons and complaint upon defendant filed", "SVC"},
            {"01/20/2023", "Answer", "ANS"}};
        const auto doc = built(data);
        const QList<ReportPage> pages = doc->pages();
        const ReportItem *filed = ReportPageFrame::itemWith(pages, QStringLiteral("FILED"));
        const ReportItem *date = ReportPageFrame::itemWith(pages, QStringLiteral("01/19/2023"));
        const ReportItem *first = ReportPageFrame::itemWith(pages, c.firstLine);
        const ReportItem *last = ReportPageFrame::itemWith(pages, c.lastLine);
        const ReportItem *svc = ReportPageFrame::itemWith(pages, QStringLiteral("SVC"));
        const ReportItem *answer = ReportPageFrame::itemWith(pages, QStringLiteral("Answer"));
        ASSERT_TRUE(filed && date && first && last && svc && answer);
        // The first data row goes into the work grid's first row, the second stays empty.
        EXPECT_EQ(date->box.top(), filed->box.top() + 2 * Line9);
        // The wrapped entry goes down the rows from its date's; the code after it stands on the
        // row of its last line, and the next grid row starts below.
        EXPECT_EQ(first->box.top(), date->box.top());
        EXPECT_EQ(last->box.top(), first->box.top() + Line9);
        EXPECT_EQ(svc->box.top(), last->box.top());
        EXPECT_EQ(answer->box.top(), last->box.top() + Line9);
    }
}

TEST(DistrictCaseReportTest, TheFooterMovesToANewPageWhenItsTwelveLinesPassTheLastPagesLabel)
{
    // The footer keeps its twelve lines above the last page's label, 2000 twips over the page's
    // bottom edge, so that it never covers "Page n of m".
    for (const auto kind : {DistrictCase::Kind::Civil, DistrictCase::Kind::NonCivil}) {
        int betweenLabelAndEdge = 0;
        for (int count = 30; count <= 90; ++count) {
            const auto doc = built(printData(kind, count));
            const QList<ReportPage> pages = doc->pages();
            // The footer starts below "End of Docket".
            qsizetype endPage = -1;
            double footerStart = 0;
            for (qsizetype n = 0; n < pages.size(); ++n) {
                if (const ReportItem *end = itemOf(pages.at(n), QStringLiteral("End of Docket"))) {
                    endPage = n;
                    footerStart = end->box.bottom();
                }
            }
            ASSERT_GE(endPage, 0);
            const bool ownPage = itemOf(pages.at(endPage), DisclaimerHeading) == nullptr;
            const double needed = footerStart + 12 * Line9;
            EXPECT_EQ(ownPage, needed > PageHeight - 2000) << count;
            if (needed > PageHeight - 2000 && needed <= PageHeight)
                ++betweenLabelAndEdge;
        }
        EXPECT_GT(betweenLabelAndEdge, 0);
    }
}

TEST(DistrictCaseReportTest, EveryPageLabelHasTheWeightOfTheStepThatPlacesIt)
{
    // A section's rows set bold off, the footer sets it on; its own page's title sets it off. A
    // section whose title ends a page breaks before its column headings, in the title's bold and
    // underline. The Names section follows the docket wherever the docket's rows end.
    const DistrictCaseReport::GridRows names{
        {"Name", "Role"}, {"SMITH, JOHN", "DEF"}, {"ACME VS SMITH", "PLA"}, {"DOE, JANE", "WIT"}};
    for (const auto kind : {DistrictCase::Kind::Civil, DistrictCase::Kind::NonCivil}) {
        ReportPageFrame::LabelBreaks seen;
        for (int count = 40; count <= 90; ++count) {
            DistrictCaseReport::PrintData data = printData(kind, count);
            data.sections.append({QStringLiteral("Names"), names, false});
            const auto doc = built(data);
            const QList<ReportPage> pages = doc->pages();
            const bool footerOwnPage =
                pages.last().texts().first() == QLatin1String("Vellamor Case Details for: V0001037") &&
                itemOf(pages.last(), DisclaimerHeading) == &pages.last().items.at(1);
            ReportPageFrame::expectLabelWeights(pages, footerOwnPage, seen, std::to_string(count) + " rows",
                                                {QStringLiteral("Names")});
        }
        EXPECT_TRUE(seen.footer && seen.section && seen.headings);
    }
}
