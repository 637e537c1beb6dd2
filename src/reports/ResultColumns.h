#pragma once

#include "courts/ResultKind.h"

#include <QString>
#include <QVector>

// The columns of the result list for each kind of window: caption, width in twips, whether
// the column is centred (only Date Filed is), and whether it holds text users read (names,
// descriptions, places), which takes the room the list has to spare. Column 0 is the row's own
// text.
struct ResultColumn
{
    QString caption;
    int widthTwips{0};
    bool centred{false};
    bool reads{false};
};

namespace ResultColumns {

QVector<ResultColumn> forKind(ResultKind kind);

// Positions of the columns the reports and the case opening read, for a kind of list.
constexpr int ParticipantName = 0;
constexpr int CaseNumber = 1;
constexpr int DateFiled = 2;
constexpr int Description = 3;
int location(ResultKind kind); // 5 in an index list, 4 otherwise
int role(ResultKind kind);     // 6 in an index list, 5 otherwise (Role/Parties in bankruptcy)
constexpr int IndexCaseTitle = 4;
constexpr int IndexEffectiveDate = 7;
constexpr int BankruptcySearchString = 6;

// The width of Case Number and of the live list's Location once an Idaho row has arrived.
constexpr int IdahoCaseNumberWidth = 1700;
constexpr int IdahoLocationWidth = 1200;

} // namespace ResultColumns
