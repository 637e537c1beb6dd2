#pragma once

#include "district/DistrictCaseRequests.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ReportDocument;
class TextMetrics;

// The text report of a district case window, built without any window: the section of one tab
// grid laid out in columns of characters, and the whole report's lines.
namespace DistrictCaseReport {

// A tab grid as the report reads it: row 0 the captions, then the data rows.
using GridRows = QList<QStringList>;

// The widest a column gets, in twips: civil 3800, non-civil 4600.
int columnCap(DistrictCase::Kind kind);

// One section in text mode: its lines (captions first, two empty lines, then one line per grid
// row, long cells wrapped at blanks onto further lines), and the layout it ends with (column
// widths in characters and the caption row), which the caption line of the report reads.
struct TextSection
{
    QStringList lines;
    QList<int> widths;
    QStringList captions;
};
TextSection textSection(const GridRows &grid, DistrictCase::Kind kind, const TextMetrics &metrics);

// What the text report reads from the window.
struct TextReportData
{
    DistrictCase::Kind kind{DistrictCase::Kind::Civil};
    QString titleWord{QStringLiteral("Vellamor")};
    QString caseNumber; // txtCaseNumber
    // Civil: Case Title, Case Number, Court, Cause, Suit Amt, Date Filed, Note.
    // Non-civil: Case Number, Name, Sex, Court, Date Filed, Case Type, Note.
    QStringList labelValues;
    QDateTime printed;
    QString clientMatter;
    QString printHdrFlag;
    QString printHdrText;
    bool searchStopped{false};
    // Sections by tab (Summary, Names, Docket, fourth); an empty list leaves the section out.
    std::array<QStringList, DistrictCase::TabCount> sections;
    // The layout of the last section laid out (the caption line is built from it).
    QList<int> lastWidths;
    QStringList lastCaptions;
};
QStringList textReport(const TextReportData &data);

// What the printed report reads from the window.
struct PrintData
{
    DistrictCase::Kind kind{DistrictCase::Kind::Civil};
    QString titleWord{QStringLiteral("Vellamor")};
    QString caseNumber;
    QList<std::pair<QString, QString>> header; // label and value rows of the case table
    bool searchStopped{false};
    bool summaryIncomplete{false};
    bool archived{false};
    // The chosen sections in order: name, grid (row 0 the captions), incomplete.
    struct Section
    {
        QString name;
        GridRows grid;
        bool incomplete{false};
    };
    QList<Section> sections;
    bool withHeader{true}; // the title and case table come with the Summary
};
// The printed report: title and case table, one section per chosen tab (its column headings
// repeated on every new page, long cells wrapped), the courts' disclaimer, the end line and
// "Page n of m" on every page.
void buildPrinted(ReportDocument &document, const PrintData &data);

} // namespace DistrictCaseReport
