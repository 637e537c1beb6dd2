#pragma once

#include "courts/ResultKind.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

// Reading the server's name search replies, line by line, without any window: what a reply
// line is, and the cells of a data row in the order of the result list's columns.
namespace NameReplyParser {

enum class LineKind {
    EndOfReply,  // "EOF~" at the start of the line
    Error,       // live: "ERROR"…; index: "ERROR~"…
    Warning,     // index only: "WARNING~"…
    Progress,    // "SEARCHING"…
    ResultLimit, // live only: the server's "more than 200 results" notice
    Data,
};

// A reply ends only at a line that begins with "EOF~" (any case, blanks around ignored); a data
// row whose field holds "GEOF~" or "THEREOF~" is data.
bool isEndOfReply(const QString &line);

// Live and bankruptcy replies.
LineKind classifyLiveLine(const QString &line);
// Weekly-index replies.
LineKind classifyIndexLine(const QString &line);

// True for a live error line that reports the server's names limit ("error~too many hits").
bool isNamesLimitError(const QString &line);

// The cells of one data row, in column order, or nothing when the row is malformed (empty,
// fewer fields than its kind uses: 6 live, 8 index or bankruptcy, or every one of them blank). The separator is the
// line's own last character once blanks at both ends are cut; the piece after it is ignored.
//   live:       name, case number, date filed, description, location, role
//   index:      name, case number, date filed, description, case title, location, role, eff. date
//   bankruptcy: name, case number, date filed, description, location, role + " / " + parties,
//               retrieve command (without "RETRIEVECOMMAND=")
std::optional<QStringList> parseRow(const QString &line, ResultKind kind);

// Where the cells of a live or index row lie in the line: start and length of each cell, in
// column order, as parseRow gives them. Nothing for a malformed row; bankruptcy rows, whose
// cells are made from several fields, have no spans (use parseRow).
struct RowSpans
{
    int count{0};
    std::array<std::pair<qsizetype, qsizetype>, 8> cells{};
};
std::optional<RowSpans> rowSpans(const QString &line, ResultKind kind);

// The number of fields a row of this kind must carry.
int requiredFields(ResultKind kind);

// A bankruptcy retrieve command may be sent back to the server only when it is a bankruptcy
// request ("BKRPT~" at its start) and holds no frame delimiter "|" nor any control character
// (the line rule of IsSendableText).
bool isSafeRetrieveCommand(const QString &command);

} // namespace NameReplyParser
