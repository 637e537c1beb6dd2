#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the printed and the text case report read from a case window, gathered once so that both
// reports are built without touching a widget. A section's rows are its grid's cell texts, row 0
// being the caption row.
struct CaseReportSection
{
    QString name; // "Summary", "Names", "Docket", ... "Documents"
    QList<QStringList> rows;
    bool incomplete{false}; // the tab's last fetch ended without its whole reply
};

struct CaseReportData
{
    QString appTitle{QStringLiteral("Vellamor")}; // the text report's title word
    QString caseNumber;                           // as the window holds it
    bool archivedCase{false};
    QString caseTitle;
    QString courtName;
    QString dateFiled;
    QString clientMatter;
    QString printHdrFlag{QStringLiteral("0")};
    QString printHdrText;
    bool searchStopped{false};     // the retrieval ended by a stop or a logout
    bool userStopped{false};       // the user gave the stop command in this window
    bool summaryIncomplete{false}; // the summary fetch ended without its whole reply
    bool associatedCases{false};   // the summary lists several bankruptcy cases
    QDateTime printed;
    // The chosen sections, in the printed report's order.
    QList<CaseReportSection> sections;

    // "Reported By:" appears when PrintHdr is "1" and the trimmed text is not empty.
    bool reportedBy() const { return printHdrFlag == QLatin1String("1") && !printHdrText.trimmed().isEmpty(); }
    // Every section counts as archived when the flag is set or the number carries the mark.
    bool archivedSections() const;
    // The case number of the titles: "*" in front when archived, unless the number has its mark.
    QString titleCaseNumber() const;
    const CaseReportSection *section(const QString &name) const;
};
