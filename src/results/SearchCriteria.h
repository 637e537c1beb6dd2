#pragma once

#include "courts/ResultKind.h"

#include <QString>

#include <functional>
#include <optional>

// The "Search Criteria" of one request line, as the results window shows them: the searched
// name, the case types and the window caption. Built without any window.
struct SearchCriteria
{
    // Each is missing when the request line ended before it could be read (too few fields,
    // or an empty case-type field); what was read before stays.
    std::optional<QString> nameVal;
    std::optional<QString> caseTypes;
    std::optional<QString> caption;
    bool indexResults{false}; // the "Index Results" label of a weekly-index window
};

struct SearchCriteriaInput
{
    QString requestLine;
    ResultKind kind{ResultKind::Live};
    QString state;        // "WA", "OR", "ID" or a bankruptcy code
    QString countyList;   // the courts text the search form wrote
    QString shownNameVal; // the name the search form wrote (bankruptcy windows)
    bool maskName{false}; // the name is a social security or tax identification number
    // Oregon county name of a three-letter code; empty for a code it does not know.
    std::function<QString(const QString &)> orCountyName;
};

namespace SearchCriteriaBuilder {

SearchCriteria build(const SearchCriteriaInput &input);

// The case-type field of a request line made readable: "OF,CV,JU," gives
// "Offense, Civil, Juvenile Offender"; Washington type names pass unchanged.
std::optional<QString> caseTypesText(const QString &field);

bool isBankruptcyState(const QString &state);

} // namespace SearchCriteriaBuilder
