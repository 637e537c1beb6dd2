/*
 * Builds the printed results report on a ReportDocument. build() runs a one-use Builder, which
 * writes the first page's title, header block, warnings and table heading, then the rows, the
 * record count, the disclaimer and the end line. Before each table row, before the count line and
 * before the disclaimer, needsBreak() is checked. When it trips, pageEnd() places the page footer
 * and starts a new page, and pageTop() reprints the title. Font settings persist on the document
 * between calls, so each step sets the bold, accent and size it needs rather than relying on the
 * step before.
 */
#include "results/ResultsPrintReport.h"

#include "core/TextHelpers.h"
#include "platform/ReportDocument.h"
#include "results/ResultColumns.h"

namespace {

using ResultsPrintReport::ArchivedNote;
using ResultsPrintReport::DisclaimerHeading;
using ResultsPrintReport::StoppedWarning;

// Used only by countLine, on the page the count line moves to.
const QString ArchivedNoteNewPage = QStringLiteral(
    "* Indicates the case is archived.  Some details are offline and not available electronically at this time.");
const QString DisclaimerText =
    QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness ") +
    QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes.");

// The report page's fixed set-up: Letter paper, landscape.
void pageSetup(ReportDocument &doc)
{
    doc.setPaperSize(QPageSize::Letter);
    doc.setOrientation(ReportDocument::Orientation::Landscape);
}

// Set again with pageSetup at each new page top and by the disclaimer.
void margins(ReportDocument &doc)
{
    doc.setMargins(720, 720, 1000, 1000);
}

// The widest of a column's cells (the first of the longest in characters), measured, plus 100.
QString measuredSpec(ReportDocument &doc, const ResultsReportData &data, int column, int fallback)
{
    QString longest;
    for (const QStringList &row : data.rows) {
        const QString cell = ResultsReportData::cell(row, column);
        if (cell.size() > longest.size())
            longest = cell;
    }
    // Happens when there are no rows or every cell of the column is empty; the Description column
    // then gets "l 2001;50". A longest cell measuring 1850 gives "l 1950;50".
    if (longest.isEmpty())
        return QStringLiteral("l %1;50").arg(fallback);
    return QStringLiteral("l %1;50").arg(qRound(doc.textWidth(longest) + 100));
}

// Holds references to the document and the data, so it must not outlive either; build() creates it
// and runs it once.
class Builder final
{
public:
    Builder(ReportDocument &doc, const ResultsReportData &data) : m_doc{doc}, m_data{data} {}

    void run()
    {
        const bool index = m_data.kind == ResultKind::Index;
        m_title = (index ? QStringLiteral("Vellamor Search Index Results for: ")
                         : QStringLiteral("Vellamor Search Results for: ")) +
                  m_data.nameVal;
        // Kept because continuation pages and the count line's page repeat the archived note.
        m_archived = m_data.anyArchived();
        // Same order as the six cell columns that rows() prints; only the last caption depends on
        // the result kind.
        m_headings = QStringList{QStringLiteral("Participant Name"),
                                 QStringLiteral("Case Number"),
                                 QStringLiteral("Date Filed"),
                                 QStringLiteral("Description"),
                                 QStringLiteral("Location"),
                                 m_data.kind == ResultKind::Bankruptcy ? QStringLiteral("Role/Parties")
                                                                       : QStringLiteral("Role")};

        // First page.
        m_doc.beginReport();
        margins(m_doc);
        pageSetup(m_doc);
        ResultsPrintReport::printReportTitle(m_doc, m_title);

        // A right-aligned label column 1200 wide beside a left-aligned value column 3000 wide,
        // shared by every header-block row.
        const QStringList headerSpecs{QStringLiteral("r 1200;200"), QStringLiteral("l 3000;200")};
        m_doc.setFontBold(true);
        m_doc.printTableRow({QStringLiteral("Date Printed:"), GeneralDateText(m_data.printed)}, headerSpecs);
        m_doc.printTableRow({QStringLiteral("Sorted By:"), m_data.sortColumn.trimmed()}, headerSpecs);
        m_doc.printTableRow({QStringLiteral("Case Types:"), m_data.caseTypes}, headerSpecs);
        m_doc.printTableRow({QStringLiteral("Court(s):"), m_data.countyList}, headerSpecs);
        // The Client Matter row appears only when it has a value, and that value is upper-cased.
        if (!m_data.clientMatter.isEmpty())
            m_doc.printTableRow({QStringLiteral("Client Matter:"), m_data.clientMatter.toUpper()}, headerSpecs);
        if (m_data.reportedBy())
            m_doc.printTableRow({QStringLiteral("Reported By:"), m_data.printHdrText.trimmed()}, headerSpecs);

        // The warnings and the note print bold; each is preceded by an empty line, and there is
        // one more empty line after the last.
        m_doc.setFontBold(true);
        if (m_data.searchIncomplete) {
            m_doc.printLine(QString());
            m_doc.printLine(
                QStringLiteral("WARNING:  This Search is Incomplete! Some results may not have been retrieved."));
        }
        if (m_data.stopRequested) {
            m_doc.printLine(QString());
            m_doc.printLine(StoppedWarning);
        }
        if (m_archived) {
            m_doc.printLine(QString());
            m_doc.printLine(ArchivedNote);
        }
        m_doc.printLine(QString());

        // Stored so every page's heading row and every data row use the same widths. Case Number
        // is wider for state "ID". Description and Location are measured from the data, with 2001
        // and 2000 as their fallbacks.
        m_specs =
            QStringList{QStringLiteral("l 3000;50"),
                        m_data.state == QLatin1String("ID") ? QStringLiteral("l 1800;50") : QStringLiteral("l 1400;50"),
                        QStringLiteral("l 1250;25"),
                        measuredSpec(m_doc, m_data, ResultColumns::Description, 2001),
                        measuredSpec(m_doc, m_data, ResultColumns::location(m_data.kind), 2000),
                        QStringLiteral("l 1500;50")};
        m_doc.setFontBold(true);
        m_doc.setFontAccent(true);
        m_doc.printTableRow(m_headings, m_specs, true);
        m_doc.setFontAccent(false);
        m_doc.setFontBold(false);
        // The table body and everything after it print in 9-point.
        m_doc.setFontSize(9);
        m_doc.printLine(QString());

        rows();
        m_doc.setFontBold(true);
        countLine();
        disclaimer();

        // After the disclaimer, the page set-up is applied again before the end line.
        pageSetup(m_doc);
        m_doc.printLine(QString());
        m_doc.printLine(m_data.stopRequested
                            ? QStringLiteral("<------ End of Report: User Stopped Search. Some Results "
                                             "may not have been retrieved! ------>")
                            : QStringLiteral("<------ End of Report ------>"));
        m_doc.setFontBold(false);
        // The last page never reaches pageEnd(), so its footer is placed here explicitly, 2000
        // above the page bottom.
        m_doc.placeText(QStringLiteral("Page ??"), m_doc.pageWidth() / 2 - 350, m_doc.pageBottom() - 2000);
        pageSetup(m_doc);
    }

private:
    // True when fewer than 12 text heights fit above the page bottom. For example, with a text
    // height of 200, a page bottom of 14000 and a current Y of 11700: 11700 + 2400 = 14100 >
    // 14000, so a break is needed.
    bool needsBreak() const { return m_doc.currentY() + 12 * m_doc.textHeight() > m_doc.pageBottom(); }

    // The footer is placed before newPage() so it lands on the page being closed.
    void pageEnd()
    {
        pageSetup(m_doc);
        margins(m_doc);
        m_doc.placeText(QStringLiteral("Page ??"), m_doc.pageWidth() / 2 - 350);
        m_doc.newPage();
    }

    // Starts a continuation page with the title in 10-point bold accented Arial, and leaves bold
    // and accent on for the caller to change.
    void pageTop()
    {
        pageSetup(m_doc);
        margins(m_doc);
        m_doc.setFontName(QStringLiteral("Arial"));
        m_doc.setFontSize(10);
        m_doc.setFontBold(true);
        m_doc.setFontAccent(true);
        m_doc.printLine(m_title);
    }

    // A continuation page repeats the stopped warning, or, only when the search was not stopped,
    // the archived note, then the heading row, so the columns are labelled on every page.
    void rowPageBreak()
    {
        pageEnd();
        pageTop();
        m_doc.setFontSize(9);
        m_doc.printLine(QString());
        if (m_data.stopRequested) {
            m_doc.printLine(StoppedWarning);
            m_doc.printLine(QString());
        } else if (m_archived) {
            // The note prints without accent, then accent is restored before the empty line and
            // the heading row.
            m_doc.setFontAccent(false);
            m_doc.printLine(ArchivedNote);
            m_doc.setFontAccent(true);
            m_doc.printLine(QString());
        }
        m_doc.setFontBold(true);
        m_doc.setFontAccent(true);
        m_doc.printTableRow(m_headings, m_specs, true);
        m_doc.setFontAccent(false);
        m_doc.setFontBold(false);
        m_doc.printLine(QString());
    }

    // The check runs before every row, including the pieces of a wrapped name, so one name's
    // pieces can fall on two pages.
    void tableRow(const QStringList &cells)
    {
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
            // Only names wider than 2700 are wrapped, which keeps them inside the 3000-wide first
            // column.
            if (m_doc.textWidth(name) > 2700)
                WrapTextToWidth(name, 2700, pieces, m_doc.metrics(), m_doc.font());
            else
                pieces << name;
            // Guarantees the record still gets its row when wrapping yields no piece.
            if (pieces.isEmpty())
                pieces << QString();
            tableRow({pieces.first(), ResultsReportData::cell(row, ResultColumns::CaseNumber),
                      ResultsReportData::cell(row, ResultColumns::DateFiled),
                      ResultsReportData::cell(row, ResultColumns::Description), ResultsReportData::cell(row, location),
                      ResultsReportData::cell(row, role)});
            // The second and later pieces print on rows of their own, with a single blank in every
            // other cell.
            for (int i = 1; i < pieces.size(); ++i)
                tableRow({pieces.at(i), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                          QStringLiteral(" "), QStringLiteral(" ")});
            // For index results, a line with the case title and effective date, then an empty
            // line, follows each record; these lines print directly rather than through tableRow.
            if (index) {
                m_doc.printLine(QStringLiteral("              Case Title:   ") +
                                ResultsReportData::cell(row, ResultColumns::IndexCaseTitle) +
                                QStringLiteral("               Effective Date:  ") +
                                ResultsReportData::cell(row, ResultColumns::IndexEffectiveDate));
                m_doc.printLine(QString());
            }
        }
    }

    void countLine()
    {
        // With 42 rows this reads "This search found 42 Matching Records", or the "Incomplete"
        // wording when the search was incomplete.
        const QString count =
            m_data.searchIncomplete
                ? QStringLiteral("This Incomplete Search Found %1 Matching Records").arg(m_data.rows.size())
                : QStringLiteral("This search found %1 Matching Records").arg(m_data.rows.size());
        if (!needsBreak()) {
            m_doc.printLine(QString());
            m_doc.printLine(count);
            return;
        }
        // On the new page, the stopped warning and the archived note can both appear, unlike on a
        // row continuation page, which shows only one of them.
        pageEnd();
        pageTop();
        m_doc.setFontAccent(false);
        m_doc.setFontSize(9);
        if (m_data.stopRequested) {
            m_doc.printLine(StoppedWarning);
            m_doc.printLine(QString());
        }
        if (m_archived) {
            m_doc.printLine(QString());
            m_doc.setFontAccent(false);
            m_doc.printLine(ArchivedNoteNewPage);
            m_doc.setFontAccent(true);
        }
        m_doc.setFontBold(false);
        m_doc.printLine(QString());
        m_doc.printLine(count);
    }

    void disclaimer()
    {
        // The disclaimer text prints as a single-cell table row, 5000 wide.
        const QStringList spec{QStringLiteral("l 5000;25")};
        if (!needsBreak()) {
            margins(m_doc);
            pageSetup(m_doc);
            m_doc.printLine(QString());
            m_doc.setFontAccent(true);
            m_doc.printLine(DisclaimerHeading);
            m_doc.setFontAccent(false);
            m_doc.printTableRow({DisclaimerText}, spec);
            return;
        }
        // On the new page, the body font is reset to plain 9-point before the heading, which keeps
        // its accent.
        pageEnd();
        pageTop();
        m_doc.setFontAccent(false);
        m_doc.setFontSize(9);
        m_doc.setFontBold(false);
        m_doc.printLine(QString());
        m_doc.setFontAccent(true);
        m_doc.printLine(DisclaimerHeading);
        m_doc.setFontAccent(false);
        m_doc.printLine(QString());
        m_doc.printTableRow({DisclaimerText}, spec);
    }

    ReportDocument &m_doc;
    const ResultsReportData &m_data;
    QString m_title;
    QStringList m_headings;
    QStringList m_specs;
    bool m_archived{false};
};

} // namespace

namespace ResultsPrintReport {

void build(ReportDocument &document, const ResultsReportData &data)
{
    // The Builder lives only for this call.
    Builder(document, data).run();
}

void printReportTitle(ReportDocument &document, const QString &title)
{
    // Every font attribute is set explicitly, because the document carries whatever the previous
    // output left.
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
