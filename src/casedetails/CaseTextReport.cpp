/*
 * Builds the plain-text case report as a list of lines from the gathered report data. The header
 * labels go through labelled. Each section present in the data is laid out by
 * CaseReportLayout::textLines and placed in a fixed order. The footer comes from the results text
 * report. A final pass folds any carriage return inside a line into a blank.
 */
#include "casedetails/CaseTextReport.h"

#include "casedetails/CaseReportLayout.h"
#include "core/TextHelpers.h"
#include "reports/ResultsReportData.h"
#include "reports/ResultsTextReport.h"

namespace {

// A label's value: surrounding blanks taken off and the leading ones put back at its right, so
// that it keeps its length.
QString keptLength(const QString &text)
{
    return PadText(text, static_cast<int>(text.size()), PadLeft);
}

QString oneLine(QString line)
{
    // The CR LF pair is replaced first, so it becomes one blank instead of two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

} // namespace

namespace CaseTextReport {

QString labelled(const QString &label, const QString &value)
{
    return PadText(label, 19, PadRight) + QLatin1String("  ") + value;
}

QStringList lines(const CaseReportData &data, const TextMetrics &metrics)
{
    QStringList out;
    out << data.appTitle + QStringLiteral(" Case Details for: ") + data.titleCaseNumber();
    out << QStringLiteral(" ");
    out << labelled(QStringLiteral("Case Title:"), keptLength(data.caseTitle));
    out << labelled(QStringLiteral("Court:"), keptLength(data.courtName));
    out << labelled(QStringLiteral("Date Filed:"), keptLength(data.dateFiled));
    // The date and the client matter are padded to 67 characters; the client matter is trimmed and
    // upper-cased first.
    out << labelled(QStringLiteral("Date Printed:"), PadText(GeneralDateText(data.printed), 67, PadLeft));
    // The test uses the untrimmed text, so a value of only blanks still prints its line.
    if (!data.clientMatter.isEmpty())
        out << labelled(QStringLiteral("Client Matter:"), PadText(data.clientMatter.trimmed().toUpper(), 67, PadLeft));
    if (data.reportedBy())
        out << labelled(QStringLiteral("Reported By:"), keptLength(data.printHdrText));
    out << QStringLiteral(" ");
    if (data.searchStopped)
        out << QStringLiteral(
                   "WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.")
            << QStringLiteral(" ");
    // Only the archived flag prints this note; a number that merely carries the mark does not.
    if (data.archivedCase)
        out << QStringLiteral("* Indicates the case is archived. Some details are offline and not available "
                              "electronically at this time.")
            << QStringLiteral(" ");

    // The sections of the text report, in its own order; Finance and Documents have none.
    static const char *const order[] = {"Summary",   "Names",   "Docket",   "Accounting",
                                        "Judgments", "Charges", "Sentence", "Schedule"};
    // A section missing from the data, or one with no text lines, gets no heading.
    for (const char *name : order) {
        const CaseReportSection *section = data.section(QLatin1String(name));
        if (section == nullptr)
            continue;
        const QStringList tabLines = CaseReportLayout::textLines(section->rows, metrics);
        if (tabLines.isEmpty())
            continue;
        // Summary and Names get no empty line before their heading; Names is still set apart by
        // the blank line that follows Summary.
        const bool first = qstrcmp(name, "Summary") == 0 || qstrcmp(name, "Names") == 0;
        if (!first)
            out << QString();
        out << QLatin1String(name) << QString(80, QLatin1Char('_')) << tabLines;
        if (qstrcmp(name, "Summary") == 0)
            out << QStringLiteral(" ");
    }

    // The footer follows one empty line, and every line of the report, footer included, then goes
    // through oneLine.
    out << QString() << ResultsTextReport::footerLines(data.userStopped);
    for (QString &line : out)
        line = oneLine(line);
    return out;
}

} // namespace CaseTextReport
