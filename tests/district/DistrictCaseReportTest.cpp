// The printed report of a district case window laid out with a printer's metrics, whose text
// widths have fractions of a twip.

#include "district/DistrictCaseReport.h"
#include "platform/ReportDocument.h"
#include "platform/TextMetrics.h"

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

} // namespace
