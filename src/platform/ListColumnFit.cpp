#include "platform/ListColumnFit.h"

#include "platform/BoundedTextDelegate.h"
#include "platform/WindowGrowth.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <algorithm>

ListColumnFit *ListColumnFit::install(QTreeView *list, const QList<Column> &columns)
{
    delete of(list);
    auto *fit = new ListColumnFit(list, columns);
    fit->refit();
    return fit;
}

ListColumnFit *ListColumnFit::of(const QTreeView *list)
{
    return list->findChild<ListColumnFit *>(QString(), Qt::FindDirectChildrenOnly);
}

ListColumnFit::ListColumnFit(QTreeView *list, const QList<Column> &columns)
    : QObject(list), m_list{list}, m_viewport{list->viewport()}, m_columns{columns}
{
    list->header()->setStretchLastSection(false);
    // A column kept out of sight may be narrower than the header's usual least width.
    for (const Column &column : columns)
        list->header()->setMinimumSectionSize(std::min(list->header()->minimumSectionSize(), column.width));
    list->viewport()->installEventFilter(this);
    connect(list->header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_fitting)
            m_userSized = true;
    });
}

int ListColumnFit::captionWidth(int column) const
{
    // The caption as the header draws it, with a sort image beside it.
    const QHeaderView *header = m_list->header();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    const QVariant font =
        header->model() != nullptr ? header->model()->headerData(column, Qt::Horizontal, Qt::FontRole) : QVariant();
    QFont captionFont = font.canConvert<QFont>() ? font.value<QFont>() : header->font();
    // The header measures its captions in bold, as a highlighted caption is drawn.
    captionFont.setBold(true);
    option.fontMetrics = QFontMetrics(captionFont);
    option.text =
        header->model() != nullptr ? header->model()->headerData(column, Qt::Horizontal).toString() : QString();
    if (m_sortImage.isNull()) {
        const int icon = header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header);
        QPixmap image(icon, icon);
        image.fill(Qt::transparent);
        m_sortImage = QIcon(image);
    }
    option.icon = m_sortImage;
    option.iconAlignment = Qt::AlignVCenter;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

int ListColumnFit::baseWidth(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return 0;
    const Column &c = m_columns.at(column);
    if (c.width < HiddenWidth)
        return c.width;
    return std::max(c.width, captionWidth(column));
}

void ListColumnFit::setBaseWidth(int column, int width)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].width = width;
    refit();
}

QList<int> ListColumnFit::sampleRows() const
{
    QList<int> rows;
    const QAbstractItemModel *model = m_list->model();
    const int count = model != nullptr ? model->rowCount(m_list->rootIndex()) : 0;
    if (count <= 0)
        return rows;
    const int precision = m_list->header()->resizeContentsPrecision();
    const int bound = precision > 0 ? std::min(precision, SampleRows) : SampleRows;
    if (count <= bound) {
        for (int row = 0; row < count; ++row)
            rows.append(row);
        return rows;
    }
    rows.reserve(bound);
    // The first rows, which a list shows when its search ends, then rows evenly over the rest.
    const int head = bound / 4;
    for (int row = 0; row < head; ++row)
        rows.append(row);
    const int spread = bound - head;
    for (int i = 0; i < spread; ++i)
        rows.append(head + static_cast<int>(static_cast<qint64>(i) * (count - head) / spread));
    return rows;
}

int ListColumnFit::contentsWidth(int column, const QList<int> &rows) const
{
    const QAbstractItemModel *model = m_list->model();
    const QModelIndex root = m_list->rootIndex();
    const QFontMetrics metrics(m_list->font());
    // The widest text of the sample (as far as a cell shows it) is found by its advance; only
    // that cell is measured as the list's delegate draws it, margins and all. A text met before
    // is passed over (a column of dates, counties or case types repeats its texts row after
    // row), so each text is laid out once.
    QModelIndex widestCell;
    int widestText = -1;
    QSet<QString> measured;
    measured.reserve(rows.size());
    for (const int row : rows) {
        const QModelIndex cell = model->index(row, column, root);
        const QString text = BoundedTextDelegate::shown(cell.data(Qt::DisplayRole).toString());
        if (measured.contains(text))
            continue;
        measured.insert(text);
        const int advance = metrics.horizontalAdvance(text);
        if (advance > widestText) {
            widestText = advance;
            widestCell = cell;
        }
    }
    return widestCell.isValid() ? m_list->sizeHintForIndex(widestCell).width() : 0;
}

void ListColumnFit::widenToContents(int widest)
{
    const QList<int> rows = sampleRows();
    for (int c = 0; c < m_columns.size() && c < m_list->header()->count(); ++c) {
        if (m_columns.at(c).width < HiddenWidth || m_list->isColumnHidden(c))
            continue;
        const int had = baseWidth(c);
        m_columns[c].width = std::clamp(contentsWidth(c, rows), had, std::max(had, widest));
    }
    const bool userSized = m_userSized;
    m_userSized = false;
    refit();
    m_userSized = userSized;
    if (userSized) {
        // The user's widths stay; a column only grows to its text.
        m_fitting = true;
        for (int c = 0; c < m_columns.size() && c < m_list->header()->count(); ++c)
            m_list->setColumnWidth(c, std::max(m_list->columnWidth(c), m_columns.at(c).width));
        m_fitting = false;
    }
}

void ListColumnFit::refit()
{
    QHeaderView *header = m_list->header();
    if (m_userSized || header->count() != m_columns.size())
        return;
    QList<int> widths;
    int total = 0;
    int readers = 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        widths << baseWidth(c);
        total += widths.last();
        if (m_columns.at(c).reads)
            readers += widths.last();
    }
    const int spare = m_list->viewport()->width() - total;
    if (spare > 0 && readers > 0) {
        int given = 0;
        int last = -1;
        for (int c = 0; c < m_columns.size(); ++c) {
            if (!m_columns.at(c).reads)
                continue;
            const int share = static_cast<int>(static_cast<qint64>(spare) * widths.at(c) / readers);
            widths[c] += share;
            given += share;
            last = c;
        }
        widths[last] += spare - given;
    }
    m_fitting = true;
    for (int c = 0; c < widths.size(); ++c)
        m_list->setColumnWidth(c, widths.at(c));
    m_fitting = false;
}

int ListColumnFit::comfortableWidth() const
{
    int width = 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        const int base = baseWidth(c);
        width += m_columns.at(c).reads ? base + base / 2 : base;
    }
    return width;
}

void ListColumnFit::widenWindow()
{
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    WindowGrowth::widenBy(m_list, comfortableWidth() + scrollBar - m_list->viewport()->width());
}

bool ListColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is compared by the pointer kept: while the list is being destroyed its
    // viewport still has events, and the list can no longer be asked for it.
    if (event->type() == QEvent::Resize && watched == m_viewport)
        refit();
    return QObject::eventFilter(watched, event);
}
