#include "district/DistrictCaseReport.h"

#include "casedetails/CaseReportLayout.h"
#include "casedetails/GridLayoutLines.h"
#include "core/TextHelpers.h"
#include "platform/ReportDocument.h"
#include "platform/TextMetrics.h"
#include "reports/ResultsPrintReport.h"
#include "reports/ResultsReportData.h"

#include <algorithm>
#include <cmath>

namespace DistrictCaseReport {

namespace {

QString labelLine(const QString &label, const QString &value, int valueWidth = -1)
{
    const int width = valueWidth < 0 ? static_cast<int>(value.size()) : valueWidth;
    return PadText(label, 19, PadRight, QStringLiteral(" ")) + QStringLiteral("  ") +
           PadText(value, width, PadLeft, QStringLiteral(" "));
}

} // namespace

int columnCap(DistrictCase::Kind kind)
{
    return kind == DistrictCase::Kind::Civil ? 3800 : 4600;
}

TextSection textSection(const GridRows &grid, DistrictCase::Kind kind, const TextMetrics &metrics)
{
    TextSection s;
    if (grid.isEmpty())
        return s;
    // Widths are measured as the printed report measures its headings: 9-point bold underlined Arial.
    FontSpec reportFont{QStringLiteral("Arial"), 9.0};
    reportFont.bold = true;
    reportFont.underline = true;
    int columns = 0;
    for (const QStringList &row : grid)
        columns = std::max(columns, static_cast<int>(row.size()));
    for (int c = 0; c < columns; ++c) {
        double widest = 0;
        for (const QStringList &row : grid)
            widest = std::max(widest, metrics.textWidth(row.value(c).trimmed(), reportFont));
        widest = std::min<double>(widest, columnCap(kind));
        const int chars = static_cast<int>(GridLayoutLines::roundHalfEven(widest / 120.0 - 1.0));
        s.widths << std::max(6, chars);
    }
    s.captions = grid.first();

    // The copy: every source row from the captions on, the first into the layout grid's first
    // row; a wrapped cell moves the current row down its lines, the cells after it stand on its
    // last line, and each source row starts below the lowest line of the one before (the captions
    // are followed by two empty rows).
    const QList<QStringList> target =
        CaseReportLayout::copyGrid(grid, s.widths, CaseReportLayout::Mode::Text, metrics, 0);
    for (int k = 0; k + 1 < target.size(); ++k) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << PadText(target.at(k).at(c).trimmed(), s.widths.at(c), PadLeft, QStringLiteral(" "));
        s.lines << cells.join(QStringLiteral("  "));
    }
    return s;
}

QStringList textReport(const TextReportData &d)
{
    const bool civil = d.kind == DistrictCase::Kind::Civil;
    const DistrictCase::Variant &v = DistrictCase::variant(d.kind);
    QStringList out;
    out << d.titleWord + QStringLiteral(" Case Details for: ") + d.caseNumber;
    out << QStringLiteral(" ");
    const QStringList &x = d.labelValues;
    const QString court = civil ? x.value(2) : x.value(3);
    const QString courtLine =
        labelLine(QStringLiteral("Court:"), v.courtPrefix + court.trimmed(), static_cast<int>(court.size()));
    if (civil) {
        out << labelLine(QStringLiteral("Case Title:"), x.value(0))
            << labelLine(QStringLiteral("Case Number:"), x.value(1)) << courtLine
            << labelLine(QStringLiteral("Cause:"), x.value(3)) << labelLine(QStringLiteral("Suit Amt:"), x.value(4))
            << labelLine(QStringLiteral("Date Filed:"), x.value(5)) << labelLine(QStringLiteral("Note:"), x.value(6));
    } else {
        out << labelLine(QStringLiteral("Case Number:"), x.value(0)) << labelLine(QStringLiteral("Name:"), x.value(1))
            << labelLine(QStringLiteral("Sex:"), x.value(2)) << courtLine
            << labelLine(QStringLiteral("Date Filed:"), x.value(4))
            << labelLine(QStringLiteral("Case Type:"), x.value(5)) << labelLine(QStringLiteral("Note:"), x.value(6));
    }
    out << labelLine(QStringLiteral("Date Printed:"), GeneralDateText(d.printed), 67);
    if (!d.clientMatter.isEmpty())
        out << labelLine(QStringLiteral("Client Matter:"), d.clientMatter.trimmed().toUpper(), 67);
    if (d.printHdrFlag == QLatin1String("1") && !d.printHdrText.trimmed().isEmpty())
        out << labelLine(QStringLiteral("Reported By:"), d.printHdrText);
    out << QStringLiteral(" ");
    if (d.searchStopped) {
        out << QStringLiteral(
            "WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.");
        out << QStringLiteral(" ");
    }
    if (!d.sections[0].isEmpty()) {
        out << d.sections[0];
        out << QStringLiteral(" ");
    }
    QStringList captionCells;
    for (int c = 0; c < d.lastWidths.size(); ++c) {
        const int w = static_cast<int>(GridLayoutLines::roundHalfEven(d.lastWidths.at(c) / 12.0 + 1.0));
        captionCells << PadText(d.lastCaptions.value(c), w, PadLeft, QStringLiteral(" "));
    }
    out << captionCells.join(QStringLiteral("  "));
    const QString underline(80, QLatin1Char('_'));
    for (int t = 1; t < DistrictCase::TabCount; ++t) {
        if (d.sections[static_cast<size_t>(t)].isEmpty())
            continue;
        if (t > 1)
            out << QString();
        out << v.titles[static_cast<size_t>(t)] << underline << d.sections[static_cast<size_t>(t)];
    }
    const QString disclaimer = QStringLiteral(
        "This output may contain results from the Federal, Idaho, Oregon or Washington State Courts. Please Note:");
    out << QString() << disclaimer << QString(disclaimer.size(), QLatin1Char('_')) << QString()
        << QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness ")
        << QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes.")
        << QString()
        << (d.searchStopped ? QStringLiteral("<------ End of Report: User Stopped Search. Some Results may not have "
                                             "been retrieved! ------>")
                            : QStringLiteral("<------ End of Report ------>"));
    return out;
}

void buildPrinted(ReportDocument &doc, const PrintData &d)
{
    const bool civil = d.kind == DistrictCase::Kind::Civil;
    // The pages after the first always name the product; the civil report's first title takes the
    // report title word, the non-civil report's the product name too. The window never marks a case
    // archived, so the titles carry no "*" of their own; a case number that begins with "*" shows it.
    const QString title = QStringLiteral("Vellamor Case Details for: ") + d.caseNumber;
    const QString firstTitle =
        (civil ? d.titleWord : QStringLiteral("Vellamor")) + QStringLiteral(" Case Details for: ") + d.caseNumber;
    const QString stoppedWarning =
        QStringLiteral("WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.");
    const auto pageSetUp = [&doc] {
        doc.setOrientation(ReportDocument::Orientation::Portrait);
        doc.setMargins(720, 720, 1000, 1000);
    };
    // The page test of a section: the civil report keeps one line above 2700 twips over the page's
    // bottom edge, the non-civil report twelve lines above that edge.
    const auto sectionPageFull = [&doc, civil] {
        return civil ? doc.currentY() + doc.textHeight() > doc.pageHeight() - 2700
                     : doc.currentY() + 12 * doc.textHeight() > doc.pageHeight();
    };
    // The label of a page a section ends: civil 1900 twips over the page's bottom edge, non-civil
    // on the line after the page's last row.
    const auto sectionPageLabel = [&doc, civil] {
        if (civil)
            doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350, doc.pageHeight() - 1900);
        else
            doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350);
    };
    // The last page's label stands 2000 twips over the page's bottom edge; the footer's twelve
    // lines must fit above it, so that the footer never runs into the label.
    const auto lastLabelY = [&doc] { return doc.pageHeight() - 2000; };

    doc.beginReport();
    pageSetUp();
    if (d.withHeader) {
        doc.setFontName(QStringLiteral("Arial"));
        doc.setFontSize(14);
        doc.setFontBold(true);
        doc.setFontAccent(true);
        doc.printLine(firstTitle);
        doc.setFontAccent(false);
        doc.printLine(QString());
        doc.setFontSize(9);
        doc.setFontBold(false);
        const QStringList specs{QStringLiteral("r 2000;200"), QStringLiteral("l 6000;200")};
        for (int i = 0; i < d.header.size(); ++i) {
            doc.setFontSize(i == 0 ? 11 : 9);
            doc.printTableRow({d.header.at(i).first, d.header.at(i).second}, specs);
        }
        doc.setFontSize(9);
        if (d.searchStopped) {
            doc.printLine(stoppedWarning);
            doc.printLine(QString());
        }
        if (d.summaryIncomplete) {
            doc.printLine(QString());
            doc.printLine(
                QStringLiteral("WARNING:  This Search was NOT completed. Some results may not have been retrieved."));
            doc.printLine(QString());
        }
    }
    const double cap = columnCap(d.kind);
    for (const PrintData::Section &section : d.sections) {
        const QString key = section.name.toUpper();
        const bool fourth = key == QLatin1String("JUDGMENTS") || key == QLatin1String("VIOLATIONS");
        pageSetUp();
        doc.setFontName(QStringLiteral("Arial"));
        doc.setFontSize(10);
        doc.setFontBold(true);
        doc.setFontAccent(true);
        // Each section begins a quarter of an inch below the block before it.
        doc.setCurrentY(doc.currentY() + std::round(ReportDocument::inchesToTwips(0.25)));
        doc.printLine(section.name);
        if (!fourth)
            doc.printLine(QString());
        doc.setFontSize(9);
        int columns = 0;
        for (const QStringList &row : section.grid)
            columns = std::max(columns, static_cast<int>(row.size()));
        // Widths measured in the headings' font (9-point, bold, underlined).
        QStringList specs;
        // The work grid's columns take the gap after them too: a text up to 350 twips wider than
        // its column stays on its line, running on into the gap.
        QList<int> workWidths;
        for (int c = 0; c < columns; ++c) {
            double widest = 0;
            for (const QStringList &row : section.grid)
                widest = std::max(widest, doc.textWidth(row.value(c).trimmed()));
            // Rounded up: a column cut below its widest text would wrap that text.
            const int w = static_cast<int>(std::ceil(std::min(widest, cap)));
            specs << (c + 1 < columns ? QStringLiteral("l %1;350").arg(std::max(w, 1))
                                      : QStringLiteral("l %1").arg(std::max(w, 1)));
            workWidths << w + 350;
        }
        // A one-column grid has plain headings.
        if (columns < 2) {
            doc.setFontAccent(false);
            doc.setFontBold(false);
        } else {
            doc.setFontBold(true);
        }
        QStringList captions;
        if (!fourth) {
            for (const QString &caption : section.grid.value(0))
                captions << caption.trimmed();
        }
        const auto headingRow = [&] {
            if (!fourth && !captions.isEmpty())
                doc.printTableRow(captions, specs, true);
        };
        // A new page inside the section: the page title, the warnings that apply and the column
        // headings, then an empty line (before the first row, not in the fourth tab's section).
        const auto breakPage = [&](bool beforeFirstRow) {
            pageSetUp();
            sectionPageLabel();
            doc.newPage();
            pageSetUp();
            doc.setFontName(QStringLiteral("Arial"));
            doc.setFontSize(10);
            doc.setFontBold(true);
            doc.setFontAccent(true);
            doc.printLine(title);
            doc.setFontSize(9);
            doc.printLine(QString());
            if (d.searchStopped) {
                doc.printLine(stoppedWarning);
                doc.printLine(QString());
            }
            if (section.incomplete) {
                doc.printLine(QStringLiteral(
                    "WARNING:  This Search was NOT completed. Some details may not have been retrieved."));
                doc.printLine(QString());
            }
            // A section's new page of an archived case repeats the archived note.
            if (d.archived) {
                doc.setFontAccent(false);
                doc.printLine(ResultsPrintReport::ArchivedNote);
                doc.setFontAccent(true);
                doc.printLine(QString());
            }
            headingRow();
            doc.setFontAccent(false);
            if (!beforeFirstRow || !fourth)
                doc.printLine(QString());
            doc.setFontBold(false);
        };
        if (sectionPageFull())
            breakPage(true);
        else
            headingRow();
        doc.setFontAccent(false);
        doc.setFontBold(false);
        // The rows go through the work grid: the first grid row copied into its first row, so an
        // empty line follows it; long cells broken into further rows; every row one line.
        const QList<QStringList> work =
            CaseReportLayout::copyGrid(section.grid, workWidths, CaseReportLayout::Mode::Print, doc.metrics(), 0);
        for (qsizetype k = 0; k + 1 < work.size(); ++k) {
            doc.setFontBold(false);
            QStringList cells;
            for (const QString &cell : work.at(k))
                cells << cell.trimmed();
            if (sectionPageFull())
                breakPage(false);
            doc.setFontBold(false);
            doc.printTableLine(cells, specs);
        }
        if (section.incomplete) {
            doc.printLine(QString());
            doc.printLine(QStringLiteral("< WARNING:  Information Incomplete > "));
        } else if (key == QLatin1String("DOCKET")) {
            doc.printLine(QString());
            doc.printLine(QStringLiteral("End of Docket"));
        }
    }

    // The footer: bold with its heading underlined when it follows on the same page; on a page of
    // its own, after the page title, plain.
    doc.setFontBold(true);
    if (doc.currentY() + 12 * doc.textHeight() > lastLabelY()) {
        pageSetUp();
        doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350);
        doc.newPage();
        pageSetUp();
        doc.setCurrentY(doc.pageTop());
        doc.setFontName(QStringLiteral("Arial"));
        doc.setFontSize(10);
        doc.setFontBold(true);
        doc.setFontAccent(true);
        doc.printLine(title);
        doc.setFontAccent(false);
        doc.setFontSize(9);
        doc.setFontBold(false);
        doc.printLine(QString());
        doc.printLine(ResultsPrintReport::DisclaimerHeading, std::nullopt, doc.currentY());
        doc.setFontAccent(false);
        doc.printLine(QString());
    } else {
        doc.printLine(QString());
        doc.setFontAccent(true);
        doc.printLine(ResultsPrintReport::DisclaimerHeading);
        doc.setFontAccent(false);
    }
    doc.printTableRow(
        {QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness ")},
        {QStringLiteral("l 6000;25")});
    doc.printTableRow(
        {QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes.")},
        {QStringLiteral("l 5999;25")});
    doc.printLine(QString());
    doc.printLine(QStringLiteral("<------ End of Report ------>"));
    doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350, lastLabelY());
}

} // namespace DistrictCaseReport
