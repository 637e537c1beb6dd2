#pragma once

#include "results/ResultSort.h"

#include <QString>

// What a click on a column header of the result list decides. A text column follows the
// window's toggle, which turns at every click (descending while true); a key column
// ("Case Number", "Date Filed") takes the opposite of the list's current order. The list
// remembers its sort column, its order (0 ascending, 1 descending) and whether it is sorted.
class ResultSortState final
{
public:
    struct Decision
    {
        int column{0};
        bool descending{false};
        ResultSort::KeyKind kind{ResultSort::KeyKind::Text};
    };

    Decision columnClick(int column, const QString &caption);
    // The same for a list whose column kinds come from its own captions.
    Decision columnClick(int column, ResultSort::KeyKind kind);

    int sortKey() const { return m_sortKey; }
    int sortOrder() const { return m_sortOrder; }
    bool sorted() const { return m_sorted; }

private:
    bool m_toggle{false};
    int m_sortKey{0};
    int m_sortOrder{0};
    bool m_sorted{false};
};
