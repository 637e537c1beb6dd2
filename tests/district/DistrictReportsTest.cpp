// The reports of the district results windows: the text report of each list (compared with its
// golden file in Windows-1252 with CR LF) and the printed persons and case reports.

#include "district/DistrictReports.h"
#include "platform/ReportDocument.h"
#include "platform/TextMetrics.h"
#include "reports/ResultsTextReport.h"
#include "support/ReportPageFrame.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These tests build report data with sample, turn it into text lines or a printed ReportDocument
// through DistrictReports, and check bytes, line widths and printed texts. sample fills every
// header field, including blanks around the client matter and header text and letters outside
// ASCII in the name. It then adds two eight-cell rows, shaped as persons or as cases according to
// the table. Text lines pass through written, which saves them with ResultsTextReport and reads
// back the bytes for comparison with golden. The printed-report tests install FixedTextMetrics as
// the default metrics before each test and reset them afterwards.
DistrictReportData sample(DistrictReportData::Table table)
{
    DistrictReportData data;
    data.table = table;
    data.nameVal = QStringLiteral("PE\u00d1A, MAR\u00cdA");
    data.caseTypes = QStringLiteral("CIVIL");
    data.countyList = QStringLiteral("Everett Municipal Court (M17), Benton County District Court (D03)");
    data.clientMatter = QStringLiteral(" acme-7 ");
    data.sortColumn = QStringLiteral("Vio./File Date");
    data.printHdrFlag = QStringLiteral("1");
    data.printHdrText = QStringLiteral("  Records Desk  ");
    data.printed = QDateTime(QDate(2011, 8, 31), QTime(14, 5, 7));
    if (table == DistrictReportData::Table::Persons) {
        data.rows = {{"PE\u00d1A, MAR\u00cdA", "F", "3/4/1970", "W", "5-04", "130", "SCAR ON CHIN", "ALIAS MP"},
                     {"PENA, MARIA ISABEL DE LOS ANGELES", "F", "7/9/1965", "n/a", "5-06", "140", "", ""}};
    } else {
        data.rows = {
            {"PE\u00d1A, MAR\u00cdA", ">>*V0001000", "M17", "Everett Municipal Court", "CV", "Open", "DEF", "3/4/2009"},
            {"PENA, MARIA", "V0001037", "D03", "Benton County District Court", "CV", "Closed", "PLA", "1/2/2010"}};
    }
    return data;
}

// The temporary directory is removed when this returns, so the file is read in full first. EXPECT
// rather than ASSERT lets a failed write or open still return whatever bytes were read.
QByteArray written(const QStringList &lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.Txt"));
    EXPECT_TRUE(ResultsTextReport::write(path, lines));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray golden(const char *name)
{
    // The fixtures directory comes from a macro set at build time; a missing fixture fails the
    // check and yields an empty array.
    QFile file(QStringLiteral(VELLAMOR_FIXTURES "/district/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(DistrictTextReportTest, CaseTableMatchesItsGoldenFile)
{
    const QStringList lines = DistrictReports::textLines(sample(DistrictReportData::Table::CivilCases));
    EXPECT_EQ(written(lines), golden("CivilCaseReport.txt"));
    // Heading 142 characters, rules 146 and 148, rows 144.
    qsizetype heading = -1;
    // The loop ends at the first line starting with the heading text; every other line leaves
    // heading at -1.
    for (qsizetype i = 0; i < lines.size() && heading < 0; ++i)
        heading = lines.at(i).startsWith(QLatin1String("Participant Name")) ? i : -1;
    // Greater than zero guarantees there are lines above the heading, which the archived-note
    // check reads.
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines.at(heading).size(), 142);
    EXPECT_EQ(lines.at(heading + 1).size(), 146);
    EXPECT_EQ(lines.at(heading + 2).size(), 144);
    EXPECT_EQ(lines.at(heading + 4).size(), 148);
    // The note appears because the first sample row's case number carries "*".
    EXPECT_EQ(lines.at(heading - 2), QStringLiteral("* Indicates the case is archived. Some details are offline and "
                                                    "not available electronically at this time."));
}

TEST(DistrictTextReportTest, PersonsTableAndEmptyLists)
{
    const QStringList lines = DistrictReports::textLines(sample(DistrictReportData::Table::Persons));
    EXPECT_EQ(written(lines), golden("PersonsReport.txt"));
    // The persons table has its own widths: a 140-underscore rule, a 142-character heading above
    // it and a 168-character first row below it.
    const qsizetype rule = lines.indexOf(QString(140, QLatin1Char('_')));
    ASSERT_GT(rule, 0);
    EXPECT_EQ(lines.at(rule - 1).size(), 142);
    EXPECT_EQ(lines.at(rule + 1).size(), 168);

    DistrictReportData empty = sample(DistrictReportData::Table::NonCivilCases);
    empty.rows.clear();
    empty.clientMatter.clear();
    // Header text of only blanks is treated as absent even though printHdrFlag is still set, so
    // neither the client matter line nor the reporter line is printed.
    empty.printHdrText = QStringLiteral("   ");
    empty.stopRequested = true;
    const QStringList bare = DistrictReports::textLines(empty);
    EXPECT_FALSE(bare.join(QLatin1Char('\n')).contains(QLatin1String("Client Matter:")));
    EXPECT_FALSE(bare.join(QLatin1Char('\n')).contains(QLatin1String("Reported By:")));
    // Even with no rows, both 146-wide rules are still written.
    EXPECT_EQ(bare.count(QString(146, QLatin1Char('_'))), 2);
    EXPECT_TRUE(bare.contains(QStringLiteral("This search found 0 Matching Records")));
    EXPECT_EQ(bare.constLast(), QStringLiteral("<------ End of Report: User Stopped Search. Some Results may not have "
                                               "been retrieved! ------>"));
}

// Each test gets fixed text metrics, and they are cleared afterwards so later tests do not inherit
// them.
class DistrictPrintedReportTest : public ::testing::Test
{
protected:
    void SetUp() override { ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>()); }
    void TearDown() override { ReportDocument::setDefaultMetrics({}); }
};

TEST_F(DistrictPrintedReportTest, PersonsReportOfBothLayouts)
{
    DistrictReportData data = sample(DistrictReportData::Table::Persons);
    // The incomplete flag changes the wording of the count line and adds a warning line.
    data.searchIncomplete = true;
    ReportDocument doc;
    DistrictReports::buildPrinted(doc, data);
    QStringList texts;
    for (const ReportPage &page : doc.pages())
        texts << page.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Notes")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Address")));
    EXPECT_TRUE(texts.contains(QStringLiteral("This Incomplete Search Found 2 Matching Records")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("WARNING:  This Search is Incomplete! Some results may not have been retrieved.")));
    // A person's report never carries the archived note.
    EXPECT_FALSE(texts.join(QLatin1Char(' ')).contains(QLatin1String("archived")));

    // The DND layout replaces the Notes column with Address; the eighth cell of every row is
    // emptied first.
    data.dndLayout = true;
    for (QStringList &row : data.rows)
        row[7].clear();
    ReportDocument dnd;
    DistrictReports::buildPrinted(dnd, data);
    QStringList dndTexts;
    for (const ReportPage &page : dnd.pages())
        dndTexts << page.texts();
    EXPECT_TRUE(dndTexts.contains(QStringLiteral("Address")));
    EXPECT_FALSE(dndTexts.contains(QStringLiteral("Notes")));
    bool found = false;
    // The row call is found by its column spec in the second argument; the first match is checked
    // and the loop stops.
    for (const ReportDocument::Operation &op : dnd.operations()) {
        if (op.name == QLatin1String("printTableRow") && op.arguments.value(1).contains(QLatin1String("l 4500;50"))) {
            found = true;
            // Every physical description is empty: the column is 1000 twips wide.
            EXPECT_TRUE(op.arguments.value(1).endsWith(QLatin1String("|l 1000;50")));
            break;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(DistrictPrintedReportTest, EveryPageCarriesItsLabelClearOfEveryText)
{
    for (const auto table : {DistrictReportData::Table::CivilCases, DistrictReportData::Table::NonCivilCases,
                             DistrictReportData::Table::Persons}) {
        // Counts run 0, 3, …, 69. Odd counts also set stopRequested, so the stopped-search ending
        // is framed at many page lengths; the message names the table's enum value and the row
        // count.
        for (int count = 0; count <= 70; count += 3) {
            DistrictReportData data = sample(table);
            data.stopRequested = count % 2 == 1;
            for (int i = 0; i < count; ++i)
                data.rows << (table == DistrictReportData::Table::Persons
                                  ? QStringList{QStringLiteral("SMITH, JOHN %1").arg(i), "M", "1/2/1970", "W", "5-10",
                                                "180", "TATTOO LEFT ARM", "NONE"}
                                  : QStringList{QStringLiteral("SMITH, JOHN %1").arg(i), QStringLiteral("V%1").arg(i),
                                                "M17", "Everett Municipal Court", "CV", "Open", "DEF", "3/4/2009"});
            ReportDocument doc;
            DistrictReports::buildPrinted(doc, data);
            ReportPageFrame::expectFrame(doc, std::to_string(static_cast<int>(table)) + " with " +
                                                  std::to_string(count) + " rows");
        }
    }
}

TEST_F(DistrictPrintedReportTest, CaseReportsPageBreaksAndArchivedNote)
{
    DistrictReportData data = sample(DistrictReportData::Table::CivilCases);
    // Eighty added rows on top of the sample's two force at least two pages, which the assertion
    // below requires.
    for (int i = 0; i < 80; ++i)
        data.rows << QStringList{
            QStringLiteral("NAME %1").arg(i), QStringLiteral("V%1").arg(i), "M17", "E", "CV", "O", "P", "1/1/2001"};
    data.stopRequested = true;
    ReportDocument doc;
    DistrictReports::buildPrinted(doc, data);
    const QList<ReportPage> pages = doc.pages();
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < pages.size(); ++i) {
        const QStringList texts = pages.at(i).texts();
        EXPECT_EQ(texts.constFirst(), QStringLiteral("Vellamor Search Results for: PE\u00d1A, MAR\u00cdA")) << i;
        // A page of rows repeats the column headings (a page of the closing lines has none).
        if (texts.contains(QStringLiteral("M17")))
            EXPECT_TRUE(texts.contains(QStringLiteral("Court Code"))) << i;
        // Every page is labelled with its own number and the final page count.
        EXPECT_TRUE(texts.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()))) << i;
    }
    EXPECT_TRUE(pages.constLast().texts().contains(QStringLiteral(
        "<------ End of Report: User Stopped Search. Some Results may not have been retrieved! ------>")));
}

} // namespace
