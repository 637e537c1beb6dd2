#pragma once

// The search's request builders: each takes the search form's entry (SearchEntry, gathered once
// by GatherSearchEntry), builds the request lines or case fields with the request-line builders
// (RequestLines.h) and returns them as a plan of what the opener writes into the window it has
// created for the search. No plan: the window would hold nothing to send; the opener discards it.

#include "search/EntryValidation.h"

#include <QString>
#include <QStringList>

#include <optional>

// A Superior (live and weekly index), Oregon or Idaho name search: the request lines the results
// window sends (its lboxQueue) and whether they search the weekly index (its chkIndexSearch, 1).
struct NameSearchPlan
{
    QStringList requestLines;
    int indexSearch{0};
};

// None when no line results.
std::optional<NameSearchPlan> BuildNameSearchRequests(const SearchEntry &entry);

// A district and municipal name search: the results window's request lines, caption, searched
// name, courts heading, court list and case class. An unset text leaves the window's own.
struct DiscisNamePlan
{
    QStringList requestLines;
    QString caption;
    QString searchedName;
    QString courtsHeading;
    std::optional<QString> courtList;
    std::optional<QString> caseClass;
};

std::optional<DiscisNamePlan> BuildDiscisNameSearchRequests(const SearchEntry &entry);

// A district and municipal case-number search: the case window's caption, case number, case
// class (its heading and its code), court heading and court code. The court is the first ticked
// entry of the court list.
struct DiscisCasePlan
{
    QString caption;
    QString caseClassHeading;
    QString courtHeading;
    QString caseNumber;
    QString caseNumberHeading;
    std::optional<QString> courtCode;
    QString caseClassCode;
};

std::optional<DiscisCasePlan> BuildDiscisCaseNumberSearch(const SearchEntry &entry);

// The bankruptcy line for court 0 to 3: a search line for a results window's lboxQueue
// (caseNumber false), or the summary line of a case-number search for a case window's
// lboxTabReqQueue, which the opener empties first (caseNumber true). None when nothing was built
// (not a bankruptcy search, the other search kind, a text that cannot be sent).
std::optional<QString> LoadBkSearchParams(const SearchEntry &entry, int court, bool caseNumber);

// A Washington Superior or Oregon case-number search: the case number and county the case window
// builds its requests from; for Washington also the court heading. state: the case window's
// lblState.
struct CaseNumberPlan
{
    QString caseNumber;
    std::optional<QString> county;
    std::optional<QString> courtHeading;
};

std::optional<CaseNumberPlan> DoCaseNumberSearch(const SearchEntry &entry, const QString &state);
