/*
 * Builds the reports of a district name search from a DistrictReportData, in two forms. Printed
 * lays the report out on a ReportDocument, and textLines returns the plain-text report as lines.
 * Both pick one of three tables by data.table: civil cases, non-civil cases or persons. The
 * printed table uses column specs from tableLayout, while the text tables use fixed character
 * widths. Printed::run goes in a fixed order: opening, warnings, headings, rows (each page break
 * repeats the headings), count, disclaimer, end line. The archived note is printed only with the
 * case tables.
 */
#include "district/DistrictReports.h"

#include "core/TextHelpers.h"
#include "platform/ReportDocument.h"
#include "reports/ResultsPrintReport.h"

namespace {

using ResultsPrintReport::ArchivedNote;
using ResultsPrintReport::DisclaimerHeading;
const QString &ArchivedNoteCountPage = ResultsPrintReport::ArchivedNoteLastPage;
// These two disclaimer lines appear only in the text report; the printed report gets its
// disclaimer from printDisclaimer.
const QString DisclaimerLine1 =
    QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness ");
const QString DisclaimerLine2 =
    QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes.");
const QString &EndStopped = ResultsPrintReport::EndOfReportStopped;
const QString &EndNormal = ResultsPrintReport::EndOfReport;

QString countLine(const DistrictReportData &data)
{
    // The count reflects both the number of rows and whether the search was incomplete.
    return ResultsPrintReport::countLine(data.rows.size(), data.searchIncomplete);
}

bool persons(const DistrictReportData &data)
{
    return data.table == DistrictReportData::Table::Persons;
}

// --- Printed -----------------------------------------------------------------------------------

class Printed final
{
public:
    Printed(ReportDocument &doc, const DistrictReportData &data) : m_doc{doc}, m_data{data} {}

    void run()
    {
        // This title is reused by the opening, by every page break and by the disclaimer.
        m_title = QStringLiteral("Vellamor Search Results for: ") + m_data.nameVal;
        // The persons list never carries the archived note, even when anyArchived is true.
        m_archived = !persons(m_data) && m_data.anyArchived();
        ResultsPrintReport::printOpening(m_doc, m_title, m_data, m_data.printHdrText);

        // The district report's first page has no stopped-search warning.
        ResultsPrintReport::printOpeningWarnings(m_doc, m_data.searchIncomplete, false, m_archived);

        tableLayout();
        ResultsPrintReport::printListHeadings(m_doc, m_headings, m_specs);

        for (const QStringList &row : m_data.rows)
            printRow(row);

        // Bold is set before the count. count() turns it off only when the count needs a new page,
        // so otherwise the count and disclaimer print bold.
        m_doc.setFontBold(true);
        count();
        ResultsPrintReport::printDisclaimer(m_doc, m_title);

        // The end line goes after the page setup, preceded by an empty line. stopRequested picks
        // the stopped or the normal wording.
        ResultsPrintReport::pageSetup(m_doc);
        m_doc.printLine(QString());
        m_doc.printLine(m_data.stopRequested ? EndStopped : EndNormal);
        ResultsPrintReport::placeLastPageLabel(m_doc);
    }

private:
    bool needsBreak() const { return ResultsPrintReport::pageFull(m_doc); }

    void pageBreak() { ResultsPrintReport::breakPage(m_doc, m_title); }

    void tableLayout()
    {
        // Every table has eight headings, each paired with one spec. The civil table has four
        // distinct specs followed by four identical ones, and the non-civil table three followed
        // by five.
        switch (m_data.table) {
        case DistrictReportData::Table::CivilCases:
            m_headings = QStringList{QStringLiteral("Participant Name"),
                                     QStringLiteral("Case Number"),
                                     QStringLiteral("Court Code"),
                                     QStringLiteral("Court Name"),
                                     QStringLiteral("Type"),
                                     QStringLiteral("Status"),
                                     QStringLiteral("Party"),
                                     QStringLiteral("Vio./File Date")};
            m_specs = QStringList{QStringLiteral("l 2800;50"), QStringLiteral("l 1600;50"), QStringLiteral("l 1500;25"),
                                  QStringLiteral("l 2750;50")};
            for (int i = 0; i < 4; ++i)
                m_specs << QStringLiteral("l 1200;50");
            break;
        case DistrictReportData::Table::NonCivilCases:
            m_headings = QStringList{QStringLiteral("Participant Name"),
                                     QStringLiteral("Case Number"),
                                     QStringLiteral("L.E.A."),
                                     QStringLiteral("Court"),
                                     QStringLiteral("Type"),
                                     QStringLiteral("Status"),
                                     QStringLiteral("Party"),
                                     QStringLiteral("Vio./File Date")};
            m_specs = QStringList{QStringLiteral("l 2800;50"), QStringLiteral("l 1600;50"), QStringLiteral("l 700;25")};
            for (int i = 0; i < 5; ++i)
                m_specs << QStringLiteral("l 1200;50");
            break;
        case DistrictReportData::Table::Persons: {
            // The description column's index matches its heading: 7 in the layout with addresses,
            // 6 in the standard one. Its width is measured from the rows.
            const int desc = m_data.dndLayout ? 7 : 6;
            const QString descSpec = physicalDescriptionSpec(desc);
            if (m_data.dndLayout) {
                m_headings =
                    QStringList{QStringLiteral("Name"),    QStringLiteral("Sex"),           QStringLiteral("DOB"),
                                QStringLiteral("Address"), QStringLiteral("Race"),          QStringLiteral("Height"),
                                QStringLiteral("Weight"),  QStringLiteral("Physical Desc.")};
                m_specs = QStringList{QStringLiteral("l 2800;50"), QStringLiteral("l 1000;50"),
                                      QStringLiteral("l 1200;25"), QStringLiteral("l 4500;50"),
                                      QStringLiteral("l 600;50"),  QStringLiteral("l 700;50"),
                                      QStringLiteral("l 700;50"),  descSpec};
            } else {
                m_headings =
                    QStringList{QStringLiteral("Name"),           QStringLiteral("Sex"),    QStringLiteral("DOB"),
                                QStringLiteral("Race"),           QStringLiteral("Height"), QStringLiteral("Weight"),
                                QStringLiteral("Physical Desc."), QStringLiteral("Notes")};
                m_specs = QStringList{QStringLiteral("l 2800;50"),
                                      QStringLiteral("l 1000;50"),
                                      QStringLiteral("l 1200;25"),
                                      QStringLiteral("l 600;50"),
                                      QStringLiteral("l 700;50"),
                                      QStringLiteral("l 700;50"),
                                      descSpec,
                                      QStringLiteral("l 2200;50")};
            }
            break;
        }
        }
    }

    // The physical-description column is as wide as its longest text (the first of the longest)
    // plus 100 twips; 1000 twips when every row's description is empty; never narrower than a
    // word of its heading.
    QString physicalDescriptionSpec(int column) const
    {
        return ResultsPrintReport::longestCellSpec(m_doc, m_data.rows, column, 1000, true,
                                                   QStringLiteral("Physical Desc."));
    }

    // A table page break starts the page at size 9 with an empty line. It repeats the archived
    // note when it applies, then the headings marked as continued.
    void rowBreak()
    {
        pageBreak();
        m_doc.setFontSize(9);
        m_doc.printLine(QString());
        if (m_archived)
            ResultsPrintReport::printArchivedNoteContinued(m_doc);
        ResultsPrintReport::printHeadingsContinued(m_doc, m_headings, m_specs);
    }

    void tableRow(const QStringList &cells)
    {
        // The check runs before every row, so the extra lines of a wrapped name can also move to a
        // new page under repeated headings.
        if (needsBreak())
            rowBreak();
        m_doc.printTableRow(cells, m_specs);
    }

    void printRow(const QStringList &row)
    {
        const QString name = ResultsReportData::cell(row, 0);
        QStringList lines;
        // Only names wider than 1800 are wrapped, and to a width of 2800. The first line goes into
        // the row; each further line becomes its own row with blanks in the other seven cells.
        // Example: a name that wraps to three lines takes three table rows.
        if (m_doc.textWidth(name) > 1800)
            WrapTextToWidth(name, 2800, lines, m_doc.metrics(), m_doc.font());
        // If wrapping was skipped or gave no lines, the whole name stands as the one line.
        if (lines.isEmpty())
            lines << name;
        QStringList cells{lines.first()};
        for (int i = 1; i < 8; ++i)
            cells << ResultsReportData::cell(row, i);
        tableRow(cells);
        for (int i = 1; i < lines.size(); ++i) {
            QStringList more{lines.at(i)};
            for (int c = 1; c < 8; ++c)
                more << QStringLiteral(" ");
            tableRow(more);
        }
    }

    void count()
    {
        // When there is room, the count goes on the current page. Otherwise it opens a new page,
        // resets the font, prints the archived note meant for that page when it applies, and
        // prints the count in plain weight.
        if (!needsBreak()) {
            m_doc.printLine(QString());
            m_doc.printLine(countLine(m_data));
            return;
        }
        pageBreak();
        m_doc.setFontAccent(false);
        m_doc.setFontSize(9);
        if (m_archived) {
            m_doc.printLine(QString());
            m_doc.printLine(ArchivedNoteCountPage);
            m_doc.setFontAccent(true);
        }
        m_doc.setFontBold(false);
        m_doc.printLine(QString());
        m_doc.printLine(countLine(m_data));
    }

    ReportDocument &m_doc;
    const DistrictReportData &m_data;
    QString m_title;
    QStringList m_headings;
    QStringList m_specs;
    bool m_archived{false};
};

// --- Text --------------------------------------------------------------------------------------

QString padded(const QString &text, int width)
{
    return PadText(text, width, PadLeft);
}

void caseTable(const DistrictReportData &data, QStringList &out)
{
    // The archived note and a blank line come ahead of the case table's heading.
    if (data.anyArchived())
        out << ArchivedNote << QStringLiteral(" ");
    const bool civil = data.table == DistrictReportData::Table::CivilCases;
    const QStringList captions{QStringLiteral("Participant Name"),
                               QStringLiteral("Case Number"),
                               civil ? QStringLiteral("Court Code") : QStringLiteral("L.E.A."),
                               civil ? QStringLiteral("Court Name") : QStringLiteral("Court"),
                               QStringLiteral("Type"),
                               QStringLiteral("Status")};
    // Only the first six cells of a case row are written, in these character widths; Party and the
    // date are left out of the text table.
    static const int widths[] = {30, 15, 12, 34, 26, 15};
    QStringList heading;
    for (int i = 0; i < 6; ++i)
        heading << padded(captions.at(i), widths[i]);
    const QString headingLine = heading.join(QLatin1String("  "));
    // The rule under the heading is four characters longer than the heading.
    out << headingLine << QString(headingLine.size() + 4, QLatin1Char('_'));
    // last starts out as the heading, so with no rows the closing rule matches the heading.
    // Otherwise it matches the last row written.
    QString last = headingLine;
    for (const QStringList &row : data.rows) {
        QString line;
        for (int i = 0; i < 6; ++i)
            line += padded(ResultsReportData::cell(row, i), widths[i]) + QLatin1String("  ");
        out << line;
        last = line;
    }
    out << QString(last.size() + 4, QLatin1Char('_'));
}

void personsTable(const DistrictReportData &data, QStringList &out)
{
    const QStringList captions =
        data.dndLayout
            ? QStringList{QStringLiteral("Sex"),        QStringLiteral("D.O.B."), QStringLiteral("Address"),
                          QStringLiteral("Race"),       QStringLiteral("Ht."),    QStringLiteral("Wt."),
                          QStringLiteral("Phys. Desc.")}
            : QStringList{QStringLiteral("Sex"),    QStringLiteral("D.O.B."), QStringLiteral("Race"),
                          QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("Physical Desc."),
                          QStringLiteral("Notes")};
    out << padded(QStringLiteral("Participant Name"), 30) + QLatin1String("  ") + padded(captions.at(0), 8) +
               QLatin1String("  ") + padded(captions.at(1), 12) + QLatin1String("  ") + padded(captions.at(2), 18) +
               QLatin1String("  ") + padded(captions.at(3), 8) + QLatin1String("  ") + padded(captions.at(4), 8) +
               padded(captions.at(5), 40) + padded(captions.at(6), 8);
    // The rule is a fixed 140 characters wide above and below the rows, whatever the column widths
    // add up to.
    const QString rule(140, QLatin1Char('_'));
    out << rule;
    // Each person row writes all eight cells in these widths, with two blanks after each. The
    // heading line builds its own spacing.
    static const int widths[] = {30, 8, 12, 18, 8, 6, 40, 30};
    for (const QStringList &row : data.rows) {
        QString line;
        for (int i = 0; i < 8; ++i)
            line += padded(ResultsReportData::cell(row, i), widths[i]) + QLatin1String("  ");
        out << line;
    }
    out << rule;
}

} // namespace

namespace DistrictReports {

void buildPrinted(ReportDocument &document, const DistrictReportData &data)
{
    // The Printed object lives only for this call and keeps references to the document and the
    // data, so neither is held afterwards.
    Printed(document, data).run();
}

QStringList textLines(const DistrictReportData &data)
{
    QStringList out;
    // The text title takes the application title from the data, while the printed title uses fixed
    // text.
    out << data.appTitle + QStringLiteral(" Search Results for: ") + data.nameVal;
    out << QStringLiteral(" ");
    out << QStringLiteral(" Date Printed: ") + GeneralDateText(data.printed);
    out << QStringLiteral("    Sorted By: ") + data.sortColumn;
    out << QStringLiteral("   Case Types: ") + data.caseTypes;
    out << QStringLiteral("     Court(s): ") + data.countyList;
    // The client matter line appears only when it is non-empty, and is written trimmed and
    // upper-cased.
    if (!data.clientMatter.isEmpty())
        out << QStringLiteral("Client Matter: ") + data.clientMatter.trimmed().toUpper();
    if (data.reportedBy())
        out << QStringLiteral("Reported By: ") + data.printHdrText.trimmed();
    out << QStringLiteral(" ");
    if (persons(data))
        personsTable(data, out);
    else
        caseTable(data, out);
    // The text count is just the number of rows; unlike the printed countLine, the incomplete flag
    // does not enter it.
    out << QString() << QStringLiteral("This search found %1 Matching Records").arg(data.rows.size());
    // The disclaimer heading is underlined with as many "_" as it has characters, with empty lines
    // around the block.
    out << QString() << QString() << DisclaimerHeading << QString(DisclaimerHeading.size(), QLatin1Char('_'))
        << QString() << DisclaimerLine1 << DisclaimerLine2 << QString();
    out << (data.stopRequested ? EndStopped : EndNormal);
    return out;
}

} // namespace DistrictReports
