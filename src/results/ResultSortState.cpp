#include "results/ResultSortState.h"

ResultSortState::Decision ResultSortState::columnClick(int column, const QString &caption)
{
    m_toggle = !m_toggle;
    const ResultSort::KeyKind kind = ResultSort::kindOfColumn(caption);
    if (kind == ResultSort::KeyKind::Text)
        m_sortOrder = m_toggle ? 1 : 0;
    else
        m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    m_sortKey = column;
    m_sorted = true;
    return Decision{column, m_sortOrder == 1, kind};
}
