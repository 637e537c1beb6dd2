/*
 * Prints a case-details report onto a ReportDocument: build runs a Builder that walks the data's
 * sections in order, printing the report header just before a Summary section, then each section's
 * title, column headings and rows, and finally a disclaimer footer. Each section starts with
 * beginReport and a fresh page setup and font. Before a title, the headings, every row and the
 * footer, the builder checks the room left above pageLimit; when it runs out, the page gets its
 * label and a new page opens with the report title and, inside a section, its warnings and
 * headings again. Column widths and row lines come from CaseReportLayout, measured with the
 * document's font metrics.
 */
#include "casedetails/CasePrintReport.h"

#include "casedetails/CaseReportLayout.h"
#include "platform/ReportDocument.h"
#include "reports/ResultsPrintReport.h"
#include "reports/ResultsReportData.h"

namespace {

using ResultsPrintReport::ArchivedNote;
using ResultsPrintReport::DisclaimerHeading;
using ResultsPrintReport::StoppedWarning;

// Compares ignoring surrounding spaces and case, so " summary " matches "Summary".
bool isSection(const QString &name, const char *word)
{
    return name.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

class Builder final
{
public:
    Builder(ReportDocument &doc, const CaseReportData &data) : m_doc{doc}, m_data{data} {}

    void run()
    {
        // The title is set before any printing because every page turn prints it again.
        m_title = QStringLiteral("Vellamor Case Details for: ") + m_data.titleCaseNumber();
        for (const CaseReportSection &section : m_data.sections) {
            // The header goes out only for a Summary section, just before it, and once for each
            // such section.
            if (isSection(section.name, "Summary"))
                header();
            printSection(section);
        }
        footer();
    }

private:
    // Applied at each section's start and on both sides of every new page, so all pages share one
    // paper size, orientation and margins.
    void pageSetup()
    {
        m_doc.setPaperSize(QPageSize::Letter);
        m_doc.setOrientation(ReportDocument::Orientation::Portrait);
        m_doc.setMargins(720, 720, 1000, 1000);
    }

    void pageLabel()
    {
        // The label sits at the height pageLimit returns, the line that body text is checked
        // against.
        m_doc.placeText(QStringLiteral("Page ??"), m_doc.pageWidth() / 2 - 350, m_doc.pageHeight() - 2000);
    }

    // With textHeight 200, currentY 9500 and limit 11000, 8 lines end at 11100, past the limit, so
    // there is no room.
    bool noRoomFor(int lines, double limit) const { return m_doc.currentY() + lines * m_doc.textHeight() > limit; }

    void header()
    {
        pageSetup();
        ResultsPrintReport::printReportTitle(m_doc, m_title);

        const QStringList specs{QStringLiteral("r 2000;200"), QStringLiteral("l 6000;200")};
        m_doc.setFontSize(11);
        // The case title row keeps the weight printReportTitle left, at 11 points; the rows after
        // it are 9 points and not bold.
        m_doc.printTableRow({QStringLiteral("Case Title:"), m_data.caseTitle.trimmed()}, specs);
        m_doc.setFontBold(false);
        m_doc.setFontSize(9);
        m_doc.printTableRow({QStringLiteral("Court:"), m_data.courtName}, specs);
        m_doc.printTableRow({QStringLiteral("Date Filed:"), m_data.dateFiled}, specs);
        m_doc.printTableRow({QStringLiteral("Date Printed:"), GeneralDateText(m_data.printed)}, specs);
        if (!m_data.clientMatter.isEmpty())
            m_doc.printTableRow({QStringLiteral("Client Matter:"), m_data.clientMatter.trimmed().toUpper()}, specs);
        if (m_data.reportedBy())
            m_doc.printTableRow({QStringLiteral("Reported By:"), m_data.printHdrText.trimmed()}, specs);

        // A stopped search is noted first with one blank line after it; the other warnings each
        // get a blank line above and below.
        if (m_data.searchStopped) {
            m_doc.printLine(StoppedWarning);
            m_doc.printLine(QString());
        }
        if (m_data.archivedCase)
            warning(ArchivedNote);
        if (m_data.summaryIncomplete)
            warning(
                QStringLiteral("WARNING:  This Search was NOT completed. Some results may not have been retrieved."));
        if (m_data.associatedCases)
            warning(QStringLiteral("WARNING:  This Search Found Assoicated Cases for the Case Entered. Please "
                                   "Select a Case to Review."));
    }

    void warning(const QString &text)
    {
        m_doc.printLine(QString());
        m_doc.printLine(text);
        m_doc.printLine(QString());
    }

    // Closes the page with a regular label and opens the next one with the page title.
    void plainPageBreak()
    {
        // Bold and accent are cleared first so the page being left gets a plain label.
        m_doc.setFontBold(false);
        m_doc.setFontAccent(false);
        turnPage();
    }

    // Closes the page with its label, in the font in effect, and opens the next one with the page
    // title.
    void turnPage()
    {
        pageLabel();
        pageSetup();
        m_doc.newPage();
        pageSetup();
        m_doc.setFontName(QStringLiteral("Arial"));
        m_doc.setFontSize(10);
        m_doc.setFontBold(true);
        m_doc.setFontAccent(true);
        // The page title is 10-point bold and accented; the next lines stay bold and accented at 9
        // points until the caller resets them.
        m_doc.printLine(m_title);
        m_doc.setFontSize(9);
        m_doc.printLine(QString());
    }

    // A page break inside a section: the page title, the section's warnings and its column
    // headings open the new page.
    void pageBreak(bool incomplete)
    {
        // Only the stopped warning, this section's incomplete warning and the continued archive
        // note are repeated, not the full report header.
        plainPageBreak();
        if (m_data.searchStopped) {
            m_doc.printLine(StoppedWarning);
            m_doc.printLine(QString());
        }
        if (incomplete) {
            m_doc.printLine(
                QStringLiteral("WARNING:  This Search was NOT completed. Some details may not have been retrieved."));
            m_doc.printLine(QString());
        }
        if (m_data.archivedSections())
            ResultsPrintReport::printArchivedNoteContinued(m_doc);
        // The headings repeated here are the ones printSection stored for the section being
        // printed.
        m_doc.printTableRow(m_headings, m_specs, true);
        m_doc.setFontAccent(false);
        m_doc.printLine(QString());
        m_doc.setFontBold(false);
    }

    void printSection(const CaseReportSection &section)
    {
        const QString name = section.name.trimmed();
        // Summary and Documents never get the incomplete warning, even when flagged.
        const bool incomplete = section.incomplete && !isSection(name, "Summary") && !isSection(name, "Documents");
        const double limit = CasePrintReport::pageLimit(m_doc);

        m_doc.beginReport();
        pageSetup();
        m_doc.setFontName(QStringLiteral("Arial"));
        m_doc.setFontSize(9);
        // A section title never stands alone at the foot of a page: it goes to the next page
        // when its headings and first rows would not follow it on this one.
        if (noRoomFor(9, limit))
            plainPageBreak();
        m_doc.setFontSize(10);
        m_doc.setFontBold(true);
        m_doc.printLine(QString());
        m_doc.setFontAccent(true);
        m_doc.printLine(name);
        m_doc.printLine(QString());
        m_doc.setFontSize(9);

        // Widths are measured over all the section's rows; the first row also gives the headings,
        // with a blank heading where it has fewer cells.
        const QList<int> widths = CaseReportLayout::columnWidths(section.rows, m_doc.metrics());
        m_specs = CaseReportLayout::columnSpecs(widths);
        m_headings.clear();
        for (int c = 0; c < widths.size(); ++c)
            m_headings << (section.rows.isEmpty() || c >= section.rows.first().size()
                               ? QString()
                               : section.rows.first().at(c).trimmed());
        // A one-column section prints its heading plain instead of bold and accented.
        if (widths.size() == 1) {
            m_doc.setFontBold(false);
            m_doc.setFontAccent(false);
        }
        // When the headings lack room the break prints them on the new page, so they are never
        // printed twice.
        if (noRoomFor(5, limit)) {
            pageBreak(incomplete);
        } else {
            m_doc.printTableRow(m_headings, m_specs, true);
            m_doc.setFontAccent(false);
            m_doc.setFontBold(false);
        }

        // The layout grid's columns take the gap after them too, so a text up to 350 twips wider
        // than its column stays on its line, running on into the gap.
        QList<int> layoutWidths;
        for (int width : widths)
            layoutWidths << width + CaseReportLayout::ColumnGap;
        const QList<QStringList> rows =
            CaseReportLayout::layoutRows(section.rows, layoutWidths, CaseReportLayout::Mode::Print, m_doc.metrics());
        for (const QStringList &row : rows) {
            m_doc.setFontBold(false);
            QStringList cells;
            for (const QString &cell : row)
                cells << cell.trimmed();
            // Checked before every line, so a section can break between any two lines, each new
            // page starting with the headings again.
            if (noRoomFor(5, limit))
                pageBreak(incomplete);
            m_doc.setFontBold(false);
            m_doc.printTableLine(cells, m_specs);
        }

        // An incomplete section ends with its warning; only a complete Docket section ends with
        // the closing line.
        if (incomplete) {
            m_doc.printLine(QString());
            m_doc.printLine(QStringLiteral("< WARNING:  Information Incomplete > "));
        } else if (isSection(name, "Docket")) {
            m_doc.printLine(QString());
            m_doc.printLine(QStringLiteral("End of Docket"));
        }
    }

    void footer()
    {
        m_doc.setFontBold(true);
        // The footer needs room above the page label, or it goes to a page of its own.
        if (noRoomFor(12, CasePrintReport::pageLimit(m_doc))) {
            // The page the footer leaves gets its label in the footer's bold.
            m_doc.setFontAccent(false);
            turnPage();
            m_doc.setFontAccent(false);
            m_doc.setFontBold(false);
            // On a new page the heading follows the page title unaccented, without the blank line
            // it gets on the same page.
            m_doc.printLine(DisclaimerHeading);
        } else {
            pageSetup();
            m_doc.printLine(QString());
            m_doc.setFontAccent(true);
            m_doc.printLine(DisclaimerHeading);
            m_doc.setFontAccent(false);
        }
        m_doc.setFontAccent(false);
        m_doc.printTableRow(
            {QStringLiteral(
                "Neither the court nor clerk makes any representation as to the accuracy and completeness ")},
            {QStringLiteral("l 6000;25")});
        m_doc.printTableRow(
            {QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes.")},
            {QStringLiteral("l 5999;25")});
        m_doc.printLine(QString());
        m_doc.printLine(QStringLiteral("<------ End of Report ------>"));
        // The last page's label is placed here, as no later page turn places it.
        pageLabel();
    }

    ReportDocument &m_doc;
    const CaseReportData &m_data;
    QString m_title;
    QStringList m_headings;
    QStringList m_specs;
};

} // namespace

namespace CasePrintReport {

void build(ReportDocument &document, const CaseReportData &data)
{
    // The Builder holds references to both arguments only for this call.
    Builder(document, data).run();
}

double pageLimit(const ReportDocument &document)
{
    // A page height of 15000 gives 13000; section checks, the footer check and the page label's
    // height all use this line.
    return document.pageHeight() - 2000;
}

} // namespace CasePrintReport
