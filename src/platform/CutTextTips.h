#pragma once

class QAbstractItemView;
class QModelIndex;

// A list whose cells are too narrow for their text shows the whole text of a cut cell as its
// tooltip (as far as a cell ever shows it); a cell whose text fits shows none, unless it has a
// tooltip of its own.
namespace CutTextTips {

void install(QAbstractItemView *view);

// Whether the cell's text is wider than the room the view gives it.
bool isCut(const QAbstractItemView *view, const QModelIndex &index);

} // namespace CutTextTips
