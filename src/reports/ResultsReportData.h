#pragma once

#include "courts/ResultKind.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// What the printed and the text report of a results window read from the window, gathered
// once so that both reports are built without touching a widget. Rows hold their cells in the
// order of the list's columns (ResultColumns).
struct ResultsReportData
{
    ResultKind kind{ResultKind::Live};
    QString state; // "WA", "OR", "ID" or a bankruptcy code
    QString appTitle{QStringLiteral("Vellamor")};
    QString nameVal;
    QString caseTypes;
    QString countyList;
    QString clientMatter;
    QString sortColumn{QStringLiteral("Participant Name")};
    QString printHdrFlag{QStringLiteral("0")};
    QString printHdrText;
    bool stopRequested{false};
    bool searchIncomplete{false};
    QVector<QStringList> rows;
    QDateTime printed;

    // The cell of a row, or the empty text when the row has no such cell.
    static QString cell(const QStringList &row, int column)
    {
        return column >= 0 && column < row.size() ? row.at(column) : QString();
    }
    // A row counts as archived when its Case Number cell begins with "*" or ">>*".
    bool anyArchived() const;
    // "Reported By:" is printed when PrintHdr is "1" and the trimmed text is not empty.
    bool reportedBy() const { return printHdrFlag == QLatin1String("1") && !printHdrText.trimmed().isEmpty(); }
};

// The general date format with United States settings: 8/31/2011 2:05:07 PM.
QString GeneralDateText(const QDateTime &when);
