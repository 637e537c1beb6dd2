#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers meet in a case grid: a table of exactly the grid's cells, its caption row
// as the column headers and its data rows below, each cell named by its text. The grid has no
// row numbers, so no column of row headers is offered (the toolkit's own table would offer one
// for the hidden row-number column, an empty cell per row).
namespace CaseGridAccessible {

// The accessibility factory for case grids; CaseGrid installs it once.
QAccessibleInterface *factory(const QString &className, QObject *object);

} // namespace CaseGridAccessible
