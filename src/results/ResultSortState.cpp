/*
 * Turns a header click into a sort decision and records it as the list's sort column, its order
 * and that it is sorted.
 */
#include "results/ResultSortState.h"

ResultSortState::Decision ResultSortState::columnClick(int column, const QString &caption)
{
    return columnClick(column, ResultSort::kindOfColumn(caption));
}

ResultSortState::Decision ResultSortState::columnClick(int column, ResultSort::KeyKind kind)
{
    m_toggle = !m_toggle;
    if (kind == ResultSort::KeyKind::Text)
        m_sortOrder = m_toggle ? 1 : 0;
    else
        m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    m_sortKey = column;
    m_sorted = true;
    return Decision{column, m_sortOrder == 1, kind};
}
