#pragma once

#include <QString>
#include <QVector>

#include <vector>

// Sorting the result list by one column. Text columns sort by their text without regard to
// case; "Case Number" and "Date Filed" sort by keys whose text order is their value order.
namespace ResultSort {

enum class KeyKind { Text, CaseNumber, Date };

// Every digit d becomes 9 - d and every "-" a blank; other characters stay.
QString InvertDigits(const QString &text);

// The number key of a numeric text: at least 30 digits before the decimal point and exactly
// 30 after it; "&" + InvertDigits(key of the absolute value) for a negative number. Empty when
// the text is not a number.
QString numberKey(const QString &text);

// A Case Number cell's key: the marks "*", ">>" and every "-" removed, a "1" put in front of a
// leading "0", then the number key (empty when letters remain).
QString caseNumberKey(const QString &cell);

// A Date Filed cell's key "YYYYMMDDHHNNSS", or empty when the cell does not read as a date.
QString dateKey(const QString &cell);

// The key of a cell for its column's kind (a text column's key is its case-folded text).
QString keyOf(const QString &cell, KeyKind kind);

// The keys of a column's cells, in row order; a date is read once per different cell text.
QVector<QString> keysOf(const QVector<QString> &cells, KeyKind kind);

// The row order that sorts these keys, ascending or descending; rows with equal keys keep
// their former order.
std::vector<int> order(const QVector<QString> &keys, bool descending);

KeyKind kindOfColumn(const QString &caption);

} // namespace ResultSort
