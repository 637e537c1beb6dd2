/*
 * Prints a results window's report onto a ReportDocument: build hands the data to a one-shot
 * Builder, whose run prints the opening particulars and warnings, the column headings, every row,
 * the record count, the disclaimer, the end line and the last page label, in that order. The
 * Builder keeps the title, headings, column specifications and archived flag, so each continued
 * page begun by breakPage repeats the same title and headings. The free functions are the frame
 * the results reports share. printOpening must come first because it begins the report, and each
 * function leaves the font in a state the next step relies on.
 */
#include "reports/ResultsPrintReport.h"

#include "core/TextHelpers.h"
#include "platform/ReportDocument.h"
#include "reports/ResultColumns.h"

#include <algorithm>
#include <cmath>

namespace {

using ResultsPrintReport::ArchivedNote;
using ResultsPrintReport::DisclaimerHeading;
using ResultsPrintReport::StoppedWarning;

const QString DisclaimerText =
    QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness ") +
    QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes.");

class Builder final
{
public:
    // Holds references only, so the document and the data must outlive the Builder, which build
    // creates and runs at once.
    Builder(ReportDocument &doc, const ResultsReportData &data) : m_doc{doc}, m_data{data} {}

    void run()
    {
        const bool index = m_data.kind == ResultKind::Index;
        m_title = (index ? QStringLiteral("Vellamor Search Index Results for: ")
                         : QStringLiteral("Vellamor Search Results for: ")) +
                  m_data.nameVal;
        // Worked out once, so the opening warning, the note on continued pages and the note on the
        // count page all agree.
        m_archived = m_data.anyArchived();
        // Six headings, matching the six column specifications and the six cells each row prints;
        // only the last caption depends on the kind.
        m_headings = QStringList{QStringLiteral("Participant Name"),
                                 QStringLiteral("Case Number"),
                                 QStringLiteral("Date Filed"),
                                 QStringLiteral("Description"),
                                 QStringLiteral("Location"),
                                 m_data.kind == ResultKind::Bankruptcy ? QStringLiteral("Role/Parties")
                                                                       : QStringLiteral("Role")};

        // First page.
        ResultsPrintReport::printOpening(m_doc, m_title, m_data, m_data.printHdrText.trimmed());
        ResultsPrintReport::printOpeningWarnings(m_doc, m_data.searchIncomplete, m_data.stopRequested, m_archived);

        // Participant Name, Date Filed and Role have fixed widths, and Case Number is wider for
        // Idaho. Description and Location are sized by longestCellSpec from their longest cell,
        // measured in the bold 9-point font printOpening leaves set, or 2001 and 2000 twips when
        // every such cell is empty.
        m_specs =
            QStringList{QStringLiteral("l 3000;50"),
                        m_data.state == QLatin1String("ID") ? QStringLiteral("l 1800;50") : QStringLiteral("l 1400;50"),
                        QStringLiteral("l 1250;25"),
                        ResultsPrintReport::longestCellSpec(m_doc, m_data.rows, ResultColumns::Description, 2001, false,
                                                            m_headings.at(3)),
                        ResultsPrintReport::longestCellSpec(m_doc, m_data.rows, ResultColumns::location(m_data.kind),
                                                            2000, false, m_headings.at(4)),
                        QStringLiteral("l 1500;50")};
        m_doc.setFontBold(true);
        // printListHeadings turns bold and underline off and sets 9 points, so the rows print
        // plain.
        ResultsPrintReport::printListHeadings(m_doc, m_headings, m_specs);

        rows();
        // Bold for the count line; countLine drops it before printing only when it has to start a
        // new page.
        m_doc.setFontBold(true);
        countLine();
        ResultsPrintReport::printDisclaimer(m_doc, m_title);

        ResultsPrintReport::pageSetup(m_doc);
        m_doc.printLine(QString());
        m_doc.printLine(m_data.stopRequested ? ResultsPrintReport::EndOfReportStopped
                                             : ResultsPrintReport::EndOfReport);
        m_doc.setFontBold(false);
        ResultsPrintReport::placeLastPageLabel(m_doc);
        ResultsPrintReport::pageSetup(m_doc);
    }

private:
    bool needsBreak() const { return ResultsPrintReport::pageFull(m_doc); }

    // Continues the table on a new page: the title from breakPage, then the stopped warning or,
    // only when the search was not stopped, the archived note, then the headings in bold and
    // underline, which printHeadingsContinued turns off again.
    void rowPageBreak()
    {
        ResultsPrintReport::breakPage(m_doc, m_title);
        m_doc.setFontSize(9);
        m_doc.printLine(QString());
        if (m_data.stopRequested) {
            m_doc.printLine(StoppedWarning);
            m_doc.printLine(QString());
        } else if (m_archived) {
            ResultsPrintReport::printArchivedNoteContinued(m_doc);
        }
        m_doc.setFontBold(true);
        m_doc.setFontAccent(true);
        ResultsPrintReport::printHeadingsContinued(m_doc, m_headings, m_specs);
    }

    void tableRow(const QStringList &cells)
    {
        // Checked before each table row, so a row is only started while twelve lines remain above
        // the page's bottom edge.
        if (needsBreak())
            rowPageBreak();
        m_doc.printTableRow(cells, m_specs);
    }

    void rows()
    {
        const bool index = m_data.kind == ResultKind::Index;
        const int location = ResultColumns::location(m_data.kind);
        const int role = ResultColumns::role(m_data.kind);
        for (const QStringList &row : m_data.rows) {
            const QString name = ResultsReportData::cell(row, ResultColumns::ParticipantName);
            QStringList pieces;
            // A name wider than 2700 twips is wrapped to fit within its 3000-twip column. The
            // first piece goes on the row with the case's cells and each further piece on a row of
            // its own with blank cells, so three pieces give three table rows for one result.
            if (m_doc.textWidth(name) > 2700)
                WrapTextToWidth(name, 2700, pieces, m_doc.metrics(), m_doc.font());
            else
                pieces << name;
            // Keeps one piece when wrapping returns none, so the case's cells are still printed.
            if (pieces.isEmpty())
                pieces << QString();
            tableRow({pieces.first(), ResultsReportData::cell(row, ResultColumns::CaseNumber),
                      ResultsReportData::cell(row, ResultColumns::DateFiled),
                      ResultsReportData::cell(row, ResultColumns::Description), ResultsReportData::cell(row, location),
                      ResultsReportData::cell(row, role)});
            // A single blank, not an empty string, fills the other cells of a continuation row.
            for (int i = 1; i < pieces.size(); ++i)
                tableRow({pieces.at(i), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                          QStringLiteral(" "), QStringLiteral(" ")});
            // Index rows add a Case Title and Effective Date line and an empty line; these two
            // lines get no page check of their own.
            if (index) {
                m_doc.printLine(QStringLiteral("              Case Title:   ") +
                                ResultsReportData::cell(row, ResultColumns::IndexCaseTitle) +
                                QStringLiteral("               Effective Date:  ") +
                                ResultsReportData::cell(row, ResultColumns::IndexEffectiveDate));
                m_doc.printLine(QString());
            }
        }
    }

    // Prints the record count on this page when it has room. Otherwise it goes on a new page that
    // repeats the stopped warning and, unlike rowPageBreak, also the archived note in its
    // last-page form.
    void countLine()
    {
        const QString count = ResultsPrintReport::countLine(m_data.rows.size(), m_data.searchIncomplete);
        if (!needsBreak()) {
            m_doc.printLine(QString());
            m_doc.printLine(count);
            return;
        }
        ResultsPrintReport::breakPage(m_doc, m_title);
        m_doc.setFontAccent(false);
        m_doc.setFontSize(9);
        if (m_data.stopRequested) {
            m_doc.printLine(StoppedWarning);
            m_doc.printLine(QString());
        }
        if (m_archived) {
            m_doc.printLine(QString());
            m_doc.setFontAccent(false);
            m_doc.printLine(ResultsPrintReport::ArchivedNoteLastPage);
            m_doc.setFontAccent(true);
        }
        m_doc.setFontBold(false);
        m_doc.printLine(QString());
        m_doc.printLine(count);
    }

    ReportDocument &m_doc;
    const ResultsReportData &m_data;
    QString m_title;
    QStringList m_headings;
    // One specification per column, reused for every row and for the headings of each continued
    // page.
    QStringList m_specs;
    bool m_archived{false};
};

} // namespace

namespace ResultsPrintReport {

void build(ReportDocument &document, const ResultsReportData &data)
{
    Builder(document, data).run();
}

void pageSetup(ReportDocument &doc)
{
    doc.setPaperSize(QPageSize::Letter);
    doc.setOrientation(ReportDocument::Orientation::Landscape);
    doc.setMargins(720, 720, 1000, 1000);
}

void printOpening(ReportDocument &doc, const QString &title, const ResultsReportData &data, const QString &reportedBy)
{
    doc.beginReport();
    pageSetup(doc);
    printReportTitle(doc, title);

    const QStringList specs{QStringLiteral("r 1200;200"), QStringLiteral("l 3000;200")};
    doc.setFontBold(true);
    doc.printTableRow({QStringLiteral("Date Printed:"), GeneralDateText(data.printed)}, specs);
    doc.printTableRow({QStringLiteral("Sorted By:"), data.sortColumn.trimmed()}, specs);
    doc.printTableRow({QStringLiteral("Case Types:"), data.caseTypes}, specs);
    doc.printTableRow({QStringLiteral("Court(s):"), data.countyList}, specs);
    // An empty client matter leaves its line out; a given one prints in capitals.
    if (!data.clientMatter.isEmpty())
        doc.printTableRow({QStringLiteral("Client Matter:"), data.clientMatter.toUpper()}, specs);
    // The Reported By line depends on the data alone, whatever text the caller passes in
    // reportedBy.
    if (data.reportedBy())
        doc.printTableRow({QStringLiteral("Reported By:"), reportedBy}, specs);
}

bool pageFull(const ReportDocument &doc)
{
    return doc.currentY() + 12 * doc.textHeight() > doc.pageHeight();
}

// With pageHeight 11000, for example, the label goes at 9000 when currentY is 8500, and at 9500
// when currentY is 9500.
void placeLastPageLabel(ReportDocument &doc)
{
    // Never over the closing lines: when they reach down to its place, it goes on the line below.
    doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350,
                  std::max(doc.pageHeight() - 2000, doc.currentY()));
}

// pageSetup runs on both sides of newPage, so the new page gets the same paper, orientation and
// margins. The label goes on the current line, 350 twips left of the page's middle, and the next
// page is left in the title's font, which the caller changes before printing more.
void breakPage(ReportDocument &doc, const QString &title)
{
    pageSetup(doc);
    doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350);
    doc.newPage();
    pageSetup(doc);
    doc.setFontName(QStringLiteral("Arial"));
    doc.setFontSize(10);
    doc.setFontBold(true);
    doc.setFontAccent(true);
    doc.printLine(title);
}

void printOpeningWarnings(ReportDocument &doc, bool incomplete, bool stopped, bool archived)
{
    if (incomplete) {
        doc.printLine(QString());
        doc.printLine(QStringLiteral("WARNING:  This Search is Incomplete! Some results may not have been retrieved."));
    }
    if (stopped) {
        doc.printLine(QString());
        doc.printLine(StoppedWarning);
    }
    if (archived) {
        doc.printLine(QString());
        doc.printLine(ArchivedNote);
    }
    doc.printLine(QString());
}

void printListHeadings(ReportDocument &doc, const QStringList &headings, const QStringList &specs)
{
    doc.setFontAccent(true);
    doc.printTableRow(headings, specs, true);
    doc.setFontAccent(false);
    doc.setFontBold(false);
    doc.setFontSize(9);
    doc.printLine(QString());
}

// Drops the underline for the note's own line only: the caller has the title's underline on, and
// it is restored for the lines that follow.
void printArchivedNoteContinued(ReportDocument &doc)
{
    doc.setFontAccent(false);
    doc.printLine(ArchivedNote);
    doc.setFontAccent(true);
    doc.printLine(QString());
}

void printHeadingsContinued(ReportDocument &doc, const QStringList &headings, const QStringList &specs)
{
    doc.printTableRow(headings, specs, true);
    doc.setFontAccent(false);
    doc.setFontBold(false);
    doc.printLine(QString());
}

// For example, 37 rows of an incomplete search give "This Incomplete Search Found 37 Matching
// Records".
QString countLine(qsizetype rows, bool incomplete)
{
    return incomplete ? QStringLiteral("This Incomplete Search Found %1 Matching Records").arg(rows)
                      : QStringLiteral("This search found %1 Matching Records").arg(rows);
}

void printDisclaimer(ReportDocument &doc, const QString &title)
{
    const QStringList spec{QStringLiteral("l 5000;25")};
    // Besides the twelve lines, the disclaimer and the end line after it must end above the
    // bottom margin, or the page would run over by itself and leave them without the report's
    // page title and label: tried on a copy of the document.
    const auto closingFits = [&doc, &spec] {
        ReportDocument probe = doc;
        const int pages = probe.pageCount();
        probe.printLine(QString());
        probe.printLine(DisclaimerHeading);
        probe.printTableRow({DisclaimerText}, spec);
        probe.printLine(QString());
        probe.printLine(EndOfReportStopped);
        probe.printLine(QStringLiteral("Page 000 of 000")); // the label may go on the line below
        return probe.pageCount() == pages;
    };
    // pageFull short-circuits, so the trial on the copy runs only when the twelve-line check still
    // leaves room.
    const bool full = pageFull(doc) || !closingFits();
    if (full) {
        // breakPage leaves the title's 10-point bold underlined Arial set; the next three calls
        // return to plain 9-point text.
        breakPage(doc, title);
        doc.setFontAccent(false);
        doc.setFontSize(9);
        doc.setFontBold(false);
    }
    doc.printLine(QString());
    doc.setFontAccent(true);
    doc.printLine(DisclaimerHeading);
    doc.setFontAccent(false);
    // On a page of its own the heading stands apart from the text.
    if (full)
        doc.printLine(QString());
    doc.printTableRow({DisclaimerText}, spec);
}

// The longest cell is chosen by character count, not by measured width, and the first of equal
// lengths is kept; trimmed affects only the measuring. For example, a longest cell measuring 1800
// twips gives "l 1900;50", and a heading word measuring 1950 twips raises that to 2050.
QString longestCellSpec(const ReportDocument &doc, const QList<QStringList> &rows, int column, int fallback,
                        bool trimmed, const QString &heading)
{
    QString longest;
    for (const QStringList &row : rows) {
        const QString cell = ResultsReportData::cell(row, column);
        if (cell.size() > longest.size())
            longest = cell;
    }
    int width = longest.isEmpty() ? fallback : qRound(doc.textWidth(trimmed ? longest.trimmed() : longest) + 100);
    // Headings break only at blanks: a column narrower than a word of its heading would have
    // that word run into the next column's heading.
    FontSpec headingFont = doc.font();
    headingFont.bold = true;
    headingFont.underline = true;
    for (const QString &word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        width = std::max(width, static_cast<int>(std::ceil(doc.metrics().textWidth(word, headingFont))) + 100);
    return QStringLiteral("l %1;50").arg(width);
}

// Leaves plain, non-underlined 9-point Arial set; printOpening turns bold back on for its
// particulars.
void printReportTitle(ReportDocument &document, const QString &title)
{
    document.setFontName(QStringLiteral("Arial"));
    document.setFontSize(14);
    document.setFontBold(true);
    document.setFontAccent(true);
    document.printLine(title);
    document.setFontAccent(false);
    document.printLine(QString());
    document.setFontSize(9);
    document.setFontBold(false);
    document.setFontAccent(false);
}

} // namespace ResultsPrintReport
