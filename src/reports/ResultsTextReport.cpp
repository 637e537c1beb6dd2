/*
 * Builds the plain-text results report as a list of lines and writes that list to disk. lines lays
 * out the heading block, any stop and archive notices, a six-column table padded to each column's
 * widest cell, and, for index lists, a title line under each row. It then adds the record count
 * and the footer from footerLines. write encodes each line through Codepage with a CRLF ending and
 * replaces the target only through QSaveFile's commit.
 */
#include "reports/ResultsTextReport.h"

#include "core/TextHelpers.h"
#include "platform/Codepage.h"
#include "reports/ResultColumns.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Clamped at zero, so a negative result from GetMaxColumnTextLength is never passed on to PadText
// as a width.
int widestCell(const ResultsReportData &data, int column)
{
    return std::max(0, GetMaxColumnTextLength(data.rows, column));
}

// Serves as the footer heading; footerLines sizes its underline from this text, so editing it
// keeps the two the same length.
const QString Disclaimer1 = QStringLiteral(
    "This output may contain results from the Federal, Idaho, Oregon or Washington State Courts. Please Note:");

} // namespace

namespace ResultsTextReport {

QStringList lines(const ResultsReportData &data)
{
    const bool index = data.kind == ResultKind::Index;
    QStringList out;
    out << data.appTitle +
               (index ? QLatin1String(" Search Index Results for: ") : QLatin1String(" Search Results for: ")) +
               data.nameVal;
    out << QStringLiteral(" ");
    out << QStringLiteral(" Date Printed: ") + GeneralDateText(data.printed);
    out << QStringLiteral("    Sorted By: ") + data.sortColumn;
    out << QStringLiteral("   Case Types: ") + data.caseTypes;
    QStringList courts;
    // Continuation lines are indented by 15 blanks, the length of the "     Court(s): " label, so
    // wrapped court names line up under the first one.
    WrapTextToLength(data.countyList, 110, courts);
    for (int i = 0; i < courts.size(); ++i)
        out << (i == 0 ? QStringLiteral("     Court(s): ") : QString(15, QLatin1Char(' '))) + courts[i];
    if (!data.clientMatter.isEmpty())
        out << QStringLiteral("Client Matter: ") + data.clientMatter.trimmed().toUpper();
    if (data.reportedBy())
        out << QStringLiteral("Reported By: ") + data.printHdrText.trimmed();
    out << QStringLiteral(" ");
    if (data.stopRequested)
        out << QStringLiteral(
                   "WARNING:  This Search was Stopped by the User. Some results may not have been retrieved.")
            << QStringLiteral(" ");
    if (data.anyArchived())
        out << QStringLiteral("* Indicates the case is archived. Some details are offline and not available "
                              "electronically at this time.")
            << QStringLiteral(" ");

    // The six printed columns in report order; an index list's case title and effective date
    // follow each row on a line of their own.
    const int columns[] = {ResultColumns::ParticipantName,     ResultColumns::CaseNumber,
                           ResultColumns::DateFiled,           ResultColumns::Description,
                           ResultColumns::location(data.kind), ResultColumns::role(data.kind)};
    static const char *const labels[] = {"Participant Name", "Case Number", "Date Filed",
                                         "Description",      "Location",    "Role"};
    // A column is as wide as its widest data cell; the header label is padded to that same width,
    // so labels and cells line up.
    int widths[6];
    for (int i = 0; i < 6; ++i)
        widths[i] = widestCell(data, columns[i]);

    QStringList header;
    for (int i = 0; i < 6; ++i)
        header << PadText(QLatin1String(labels[i]), widths[i], PadLeft);
    const QString headerLine = header.join(QLatin1String("  "));
    // The underline matches the joined header's length, with at least one underscore, and is
    // reused to close the table.
    const QString underline(std::max<qsizetype>(1, headerLine.size()), QLatin1Char('_'));
    out << headerLine << underline;

    // Only index lists print case titles; padding every title to the widest keeps the Effective
    // Date text in one column.
    const int titleWidth = index ? widestCell(data, ResultColumns::IndexCaseTitle) : 0;
    for (const QStringList &row : data.rows) {
        QString line;
        for (int i = 0; i < 6; ++i)
            line += PadText(ResultsReportData::cell(row, columns[i]), widths[i], PadLeft) + QLatin1String("  ");
        out << line;
        if (index) {
            out << QStringLiteral("     Case Title:   ") +
                       PadText(ResultsReportData::cell(row, ResultColumns::IndexCaseTitle), titleWidth, PadLeft) +
                       QStringLiteral("    Effective Date:  ") +
                       ResultsReportData::cell(row, ResultColumns::IndexEffectiveDate)
                << QStringLiteral(" ");
        }
    }
    out << underline;

    // The count is every row handed in, archived rows included.
    out << QString() << QStringLiteral("This search found %1 Matching Records").arg(data.rows.size()) << QString()
        << QString();
    out << footerLines(data.stopRequested);
    return out;
}

QStringList footerLines(bool userStopped)
{
    return {Disclaimer1,
            QString(Disclaimer1.size(), QLatin1Char('_')),
            QString(),
            QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and completeness "),
            QStringLiteral("of the Federal, Idaho, Oregon, or Washington Court data except for court purposes."),
            QString(),
            userStopped ? QStringLiteral("<------ End of Report: User Stopped Search. Some Results may not have been "
                                         "retrieved! ------>")
                        : QStringLiteral("<------ End of Report ------>")};
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed or cancelled
// write leaves any earlier file as it was. Owner-only permissions are applied after the commit,
// and their outcome does not change the returned true.
bool write(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Codepage::fromUnicode(line) + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace ResultsTextReport
