// The text and printed reports of a results window, built from the window's data alone, and the
// safe report file name.

#include "platform/ReportDocument.h"
#include "reports/ReportFileName.h"
#include "reports/ResultColumns.h"
#include "reports/ResultsPrintReport.h"
#include "reports/ResultsTextReport.h"
#include "results/IdNumberMask.h"
#include "support/ReportPageFrame.h"
#include "support/TempProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the baseline report data that each test then changes only where it checks something.
// Bankruptcy reports get the state "WAWBK" and every other kind gets "WA". The print time is fixed
// so the text report's "Date Printed" line can be matched exactly.
ResultsReportData sample(ResultKind kind)
{
    ResultsReportData data;
    data.kind = kind;
    data.state = kind == ResultKind::Bankruptcy ? QStringLiteral("WAWBK") : QStringLiteral("WA");
    data.nameVal = QStringLiteral("DOE, JANE");
    data.caseTypes = QStringLiteral("Civil");
    data.countyList = QStringLiteral("King County - Washington Superior Courts");
    data.printed = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5));
    return data;
}

// With no rows, a Live report still has every part: the header block, the headings between two
// 70-underscore rules, a zero count, the notice under a 104-underscore rule, and the end line.
TEST(ResultsTextReportTest, EmptyListGivesTheBareReport)
{
    const QStringList lines = ResultsTextReport::lines(sample(ResultKind::Live));
    const QStringList expected{
        QStringLiteral("Vellamor Search Results for: DOE, JANE"),
        QStringLiteral(" "),
        QStringLiteral(" Date Printed: 1/2/2026 3:04:05 PM"),
        QStringLiteral("    Sorted By: Participant Name"),
        QStringLiteral("   Case Types: Civil"),
        QStringLiteral("     Court(s): King County - Washington Superior Courts"),
        QStringLiteral(" "),
        QStringLiteral("Participant Name  Case Number  Date Filed  Description  Location  Role"),
        QString(70, QLatin1Char('_')),
        QString(70, QLatin1Char('_')),
        QString(),
        QStringLiteral("This search found 0 Matching Records"),
        QString(),
        QString(),
        QStringLiteral("This output may contain results from the Federal, Idaho, Oregon or Washington State Courts. "
                       "Please Note:"),
        QString(104, QLatin1Char('_')),
        QString(),
        QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness "),
        QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes."),
        QString(),
        QStringLiteral("<------ End of Report ------>"),
    };
    // Comparing the whole list means any added, dropped or reordered line fails, blank and
    // single-space lines included.
    EXPECT_EQ(lines, expected);
}

// An Index row gives three lines: its data line, then a Case Title and Effective Date line, then a
// single-space line. Each row lists name, case number, date filed, description, case title,
// location, role and effective date. The case title is left out of the data line.
TEST(ResultsTextReportTest, IndexRowsCarryTheirCaseTitleLine)
{
    ResultsReportData data = sample(ResultKind::Index);
    // A set appTitle opens the first line in place of the product name, and the Index kind adds
    // "Index" before "Results".
    data.appTitle = QStringLiteral("Acme");
    // A stop request adds a warning line and turns the end line into the stopped-search wording.
    data.stopRequested = true;
    data.rows = {{"DOE, JANE", "09-2-1", "1/2/2009", "CIV", "DOE V ROE", "King", "PET", "2/3/2009"},
                 {"DOE, JOHN", "*09-2-22", "1/3/2009", "CIVIL", "DOE V ACME CORP", "Pierce", "RESP", "2/4/2009"}};
    const QStringList lines = ResultsTextReport::lines(data);
    EXPECT_EQ(lines.at(0), QStringLiteral("Acme Search Index Results for: DOE, JANE"));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("* Indicates the case is archived. Some details are offline and not "
                                              "available electronically at this time.")));
    // Each cell is padded to its column's widest value plus two spaces, trailing ones included.
    // For example, case numbers "09-2-1" and "*09-2-22" give a width of 8 + 2 = 10, and roles
    // "PET" and "RESP" give 4 + 2 = 6.
    const qsizetype row = lines.indexOf(QStringLiteral("DOE, JANE  09-2-1    1/2/2009  CIV    King    PET   "));
    ASSERT_GT(row, 0);
    EXPECT_EQ(lines.at(row + 1), QStringLiteral("     Case Title:   DOE V ROE          Effective Date:  2/3/2009"));
    EXPECT_EQ(lines.at(row + 2), QStringLiteral(" "));
    EXPECT_EQ(lines.constLast(), QStringLiteral("<------ End of Report: User Stopped Search. Some Results may not have "
                                                "been retrieved! ------>"));
}

// Twenty "CountyN," entries joined by spaces come to about 200 characters, far over one line. They
// must wrap, and continuation lines are indented 15 spaces to line up under the text after "
// Court(s): ".
TEST(ResultsTextReportTest, LongCourtListsWrapAndOptionalLinesAppear)
{
    ResultsReportData data = sample(ResultKind::Live);
    QStringList counties;
    for (int i = 0; i < 20; ++i)
        counties << QStringLiteral("County%1,").arg(i);
    data.countyList = counties.join(QLatin1Char(' '));
    // The client matter is trimmed and upper-cased, and the header text is trimmed.
    data.clientMatter = QStringLiteral(" acme-7 ");
    data.printHdrFlag = QStringLiteral("1");
    data.printHdrText = QStringLiteral("  Records Desk ");
    const QStringList lines = ResultsTextReport::lines(data);
    EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("     Court(s): County0, ")));
    EXPECT_LE(lines.at(5).size(), 15 + 110);
    EXPECT_TRUE(lines.at(6).startsWith(QString(15, QLatin1Char(' ')) + QStringLiteral("County")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Client Matter: ACME-7")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Reported By: Records Desk")));
    // Header text of spaces alone counts as absent, so no "Reported By:" line appears.
    data.printHdrText = QStringLiteral("   ");
    EXPECT_FALSE(ResultsTextReport::lines(data).join('\n').contains(QStringLiteral("Reported By:")));
}

// write returns false when the target folder does not exist. On success, the expected bytes show
// "é" written as the single byte E9 rather than UTF-8. Every line ends in CR LF, the last one too,
// and an empty line becomes CR LF alone.
TEST(ResultsTextReportTest, UnwritablePathFails)
{
    TempProgramFolder folder;
    EXPECT_FALSE(ResultsTextReport::write(folder.file(QStringLiteral("no/such/folder/r.txt")), {QStringLiteral("x")}));
    ASSERT_TRUE(ResultsTextReport::write(folder.file(QStringLiteral("r.txt")), {QStringLiteral("é"), QString()}));
    EXPECT_EQ(folder.read(QStringLiteral("r.txt")), QByteArray("\xE9\r\n\r\n"));
}

// SetUp installs fixed text metrics so widths are predictable, such as the 108 twips per
// nine-point character used below. TearDown passes an empty pointer so later tests get the default
// metrics back.
class ResultsPrintReportTest : public ::testing::Test
{
protected:
    void SetUp() override { ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>()); }
    void TearDown() override { ReportDocument::setDefaultMetrics({}); }

    // Returns the column specs of the first printTableRow whose first argument starts with
    // "Participant Name|", which is the heading row. Its second argument is split on '|' into one
    // spec per column, such as "l 2001;50". The result is an empty list when no such row was
    // printed.
    static QStringList tableSpecs(const ReportDocument &doc)
    {
        for (const ReportDocument::Operation &op : doc.operations()) {
            if (op.name == QLatin1String("printTableRow") && op.arguments.size() >= 2 &&
                op.arguments.constFirst().startsWith(QLatin1String("Participant Name|")))
                return op.arguments.at(1).split(QLatin1Char('|'));
        }
        return {};
    }
};

// An empty Live report fits on one landscape page with its page label. Headings are printed as
// separate texts, which is why "Role" is found alone.
TEST_F(ResultsPrintReportTest, EmptyListPrintsEveryPart)
{
    ReportDocument doc;
    ResultsPrintReport::build(doc, sample(ResultKind::Live));
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pages().constFirst().texts();
    EXPECT_EQ(texts.constFirst(), QStringLiteral("Vellamor Search Results for: DOE, JANE"));
    EXPECT_TRUE(texts.contains(QStringLiteral("This search found 0 Matching Records")));
    EXPECT_TRUE(texts.contains(QStringLiteral("<------ End of Report ------>")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Role")));
    EXPECT_EQ(doc.orientation(), ReportDocument::Orientation::Landscape);
    const QString specs = tableSpecs(doc).join('|');
    // The specs are streamed into the failure message so a width mismatch shows every column.
    EXPECT_TRUE(specs.contains(QStringLiteral("l 2001;50"))) << specs.toStdString();
    EXPECT_TRUE(specs.contains(QStringLiteral("l 2000;50")));
    EXPECT_TRUE(specs.contains(QStringLiteral("l 1400;50")));
}

TEST_F(ResultsPrintReportTest, IdahoBankruptcyAndLongNames)
{
    ResultsReportData idaho = sample(ResultKind::Live);
    idaho.state = QStringLiteral("ID");
    idaho.searchIncomplete = true;
    idaho.rows = {{QStringLiteral("A VERY LONG PARTICIPANT NAME THAT CANNOT FIT IN ITS COLUMN AT ALL"),
                   QStringLiteral("CV-2009-1"), QStringLiteral("1/2/2009"), QStringLiteral("Civil"),
                   QStringLiteral("ID District Ct Ada County"), QStringLiteral("DEF")}};
    ReportDocument doc;
    ResultsPrintReport::build(doc, idaho);
    const QStringList texts = doc.pages().constFirst().texts();
    // With the state "ID" a column spec of width 1800 appears. searchIncomplete changes both the
    // count wording and the warning.
    EXPECT_TRUE(tableSpecs(doc).join('|').contains(QStringLiteral("l 1800;50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("This Incomplete Search Found 1 Matching Records")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("WARNING:  This Search is Incomplete! Some results may not have been retrieved.")));
    // The name is printed over several rows of its own; only the first carries the other cells.
    int nameRows = 0;
    for (const ReportDocument::Operation &op : doc.operations()) {
        // A row counts if it holds the long name's first word or its joined arguments begin with
        // two spaces. At least two such rows show the name was spread over more than one row.
        if (op.name == QLatin1String("printTableRow") && op.arguments.join('|').contains(QStringLiteral("PARTICIPANT")))
            ++nameRows;
        if (op.name == QLatin1String("printTableRow") && op.arguments.join('|').startsWith(QStringLiteral("  ")))
            ++nameRows;
    }
    EXPECT_GE(nameRows, 2);

    ResultsReportData bankruptcy = sample(ResultKind::Bankruptcy);
    ReportDocument bk;
    ResultsPrintReport::build(bk, bankruptcy);
    // Bankruptcy reports head their last shown column "Role/Parties" rather than "Role".
    EXPECT_TRUE(bk.pages().constFirst().texts().contains(QStringLiteral("Role/Parties")));
}

TEST_F(ResultsPrintReportTest, EveryPageCarriesItsLabelBelowItsRowsAndClearOfEveryText)
{
    // Three kinds times 71 row counts (0 to 70) move the page break through every position. Odd
    // counts also set stopRequested, which lengthens the end line.
    for (const ResultKind kind : {ResultKind::Live, ResultKind::Index, ResultKind::Bankruptcy}) {
        for (int count = 0; count <= 70; ++count) {
            ResultsReportData data = sample(kind);
            data.stopRequested = count % 2 == 1;
            for (int i = 0; i < count; ++i) {
                // The row has 12 empty cells, enough for any kind's column indexes. Location and
                // role indexes are looked up per kind because their positions differ.
                QStringList row(12);
                row[ResultColumns::ParticipantName] =
                    i % 9 == 4 ? QStringLiteral("SMITH, JOHN ALEXANDER BARTHOLOMEW THE THIRD")
                               : QStringLiteral("SMITH, JOHN %1").arg(i);
                row[ResultColumns::CaseNumber] = i % 5 == 0 ? QStringLiteral("*09-2-%1-1").arg(10000 + i)
                                                            : QStringLiteral("09-2-%1-1").arg(10000 + i);
                row[ResultColumns::DateFiled] = QStringLiteral("1/5/2009");
                row[ResultColumns::Description] = QStringLiteral("Civil");
                row[ResultColumns::location(kind)] = QStringLiteral("WA Superior Ct King County");
                row[ResultColumns::role(kind)] = QStringLiteral("DEFENDANT");
                if (kind == ResultKind::Index) {
                    row[ResultColumns::IndexCaseTitle] = QStringLiteral("SMITH VS JONES");
                    row[ResultColumns::IndexEffectiveDate] = QStringLiteral("1/5/2009");
                }
                data.rows << row;
            }
            ReportDocument doc;
            ResultsPrintReport::build(doc, data);
            ReportPageFrame::expectFrame(doc, std::to_string(static_cast<int>(kind)) + " with " +
                                                  std::to_string(count) + " rows");
            // The last page's label stands 2000 twips above the page's bottom edge, or below the
            // end line when that reaches down to it.
            const ReportPage last = doc.pages().constLast();
            const std::optional<ReportItem> label = ReportPageFrame::labelOf(last);
            ASSERT_TRUE(label);
            double end = 0;
            for (const ReportItem &item : last.items) {
                if (item.text.startsWith(QLatin1String("<------ End of Report")))
                    end = item.box.bottom();
            }
            // 12240 is taken as the page's bottom edge, so the label's top is normally 10240. If
            // the end line's bottom lies lower, say at 10500, the label moves down to 10500.
            EXPECT_EQ(label->box.top(), std::max(12240.0 - 2000, end));
        }
    }
}

TEST_F(ResultsPrintReportTest, ColumnsAreAtLeastAsWideAsTheWordsOfTheirHeadings)
{
    ResultsReportData data = sample(ResultKind::Live);
    data.rows = {{QStringLiteral("DOE, JANE"), QStringLiteral("09-2-1-1"), QStringLiteral("1/5/2009"),
                  QStringLiteral("Civil"), QStringLiteral("Ada"), QStringLiteral("DEF")}};
    ReportDocument doc;
    ResultsPrintReport::build(doc, data);
    // "Description" and "Location" are 11 and 8 nine-point characters (108 twips each), plus 100.
    const QStringList specs = tableSpecs(doc);
    // A Live report has six columns.
    ASSERT_EQ(specs.size(), 6);
    EXPECT_EQ(specs.at(3), QStringLiteral("l %1;50").arg(11 * 108 + 100));
    EXPECT_EQ(specs.at(4), QStringLiteral("l %1;50").arg(8 * 108 + 100));
    // The headings stand whole on their line.
    const QStringList texts = doc.pages().constFirst().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Description")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Participant Name")));
}

TEST(ReportFileNameTest, SafeNamesInsideTheFolder)
{
    const struct
    {
        QString caption;
        QString name;
    } cases[] = {
        // Letters of any language, commas, periods and apostrophes are safe and stay.
        {QStringLiteral("SMITH, JOHN in King County, Washington Superior Courts"),
         QStringLiteral("SMITH, JOHN in King County, Washington Superior Courts.Txt")},
        {QStringLiteral("Name Search Results for: MÜLLER, J. O'NEIL"),
         QStringLiteral("Name Search Results for: MÜLLER, J. O'NEIL.Txt")},
        {QStringLiteral("09-2-01234-1 / King"), QStringLiteral("09-2-01234-1 - King.Txt")},
        // Separators, control characters, a leading dot or hyphen do not.
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etc-passwd.Txt")},
        {QStringLiteral("a\\b\nc\td"), QStringLiteral("a-b-c-d.Txt")},
        {QStringLiteral(" -rf report"), QStringLiteral("rf report.Txt")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden.Txt")},
        {QStringLiteral("123-45-6789 in Washington Western Bankruptcy"),
         QStringLiteral("xxx-xx-6789 in Washington Western Bankruptcy.Txt")},
        {QStringLiteral("..."), QStringLiteral("Report.Txt")},
        {QString(), QStringLiteral("Report.Txt")},
    };
    // Each case's caption is streamed into the failure message so the failing input is named.
    for (const auto &c : cases)
        EXPECT_EQ(ReportFileName::fromCaption(c.caption), c.name) << c.caption.toStdString();
    // Over-long: cut to 200 bytes before ".Txt", never inside a character.
    EXPECT_EQ(ReportFileName::fromCaption(QString(300, QLatin1Char('A'))).size(), 204);
    // U+00DC takes two UTF-8 bytes, so 150 of them are 300 bytes. The cut at 200 bytes keeps
    // exactly 100 whole characters, plus ".Txt" for 204 bytes.
    const QString cut = ReportFileName::fromCaption(QString(150, QChar(0x00DC)));
    EXPECT_EQ(cut.toUtf8().size(), 204);
    EXPECT_EQ(cut, QString(100, QChar(0x00DC)) + QStringLiteral(".Txt"));

    TempProgramFolder folder;
    // pathInFolder joins the name to the folder's canonical path. It gives no path when the name
    // leads out of the folder or when the folder does not exist.
    EXPECT_EQ(ReportFileName::pathInFolder(folder.path(), QStringLiteral("a.Txt")),
              QDir(QDir(folder.path()).canonicalPath()).filePath(QStringLiteral("a.Txt")));
    EXPECT_FALSE(ReportFileName::pathInFolder(folder.path(), QStringLiteral("../a.Txt")));
    EXPECT_FALSE(ReportFileName::pathInFolder(folder.path(), QStringLiteral("..")));
    EXPECT_FALSE(ReportFileName::pathInFolder(folder.file(QStringLiteral("missing")), QStringLiteral("a.Txt")));
}

TEST(IdNumberMaskTest, OnlyTheLastFourDigitsShow)
{
    // Every digit but the last four becomes '*', and hyphens stay put. "123", having fewer than
    // four digits, comes back unchanged.
    EXPECT_EQ(IdNumberMask::mask(QStringLiteral("123-45-6789")), QStringLiteral("***-**-6789"));
    EXPECT_EQ(IdNumberMask::mask(QStringLiteral("91-1234567")), QStringLiteral("**-***4567"));
    EXPECT_EQ(IdNumberMask::mask(QStringLiteral("123")), QStringLiteral("123"));
    // maskRequest masks the tax-number field after SEARCHTID. A name search request passes through
    // unchanged.
    EXPECT_EQ(IdNumberMask::maskRequest(QStringLiteral("BKRPT~SEARCHTID~91-1234567~WAW~*ALL~1980~2026~")),
              QStringLiteral("BKRPT~SEARCHTID~**-***4567~WAW~*ALL~1980~2026~"));
    EXPECT_EQ(IdNumberMask::maskRequest(QStringLiteral("BKRPT~SEARCH~DOE~JANE~~~WAW~*ALL~1980~2026~")),
              QStringLiteral("BKRPT~SEARCH~DOE~JANE~~~WAW~*ALL~1980~2026~"));
}

} // namespace
