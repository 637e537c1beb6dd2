/*
 * A read-only table in which row 0 is the horizontal header (the caption row) and row r from 1
 * upward is table row r-1. The text, alignment, height and row-data calls all use this numbering,
 * and setRows takes a count that includes the caption row. m_uniformAlignment records for each
 * column whether all its cells are known to share one alignment, so formatGrid can skip such
 * columns; any setter that creates a cell or changes an alignment may mark the column mixed. Row
 * heights come from an estimate of wrapped lines based on cached character widths, and rows only
 * ever grow unless refitRowHeights resets them first.
 */
#include "casedetails/CaseGrid.h"

#include "casedetails/CaseGridAccessible.h"
#include "platform/BoundedTextDelegate.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace {

// Only RightTop maps to right alignment; any other value, MixedAlignment included, maps to
// left-top.
Qt::Alignment toQt(int alignment)
{
    return alignment == CaseGrid::RightTop ? (Qt::AlignRight | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop);
}

// An item without an alignment role reads as LeftTop, and any value with the right bit set reads
// as RightTop.
int fromQt(const QVariant &alignment)
{
    if (!alignment.isValid())
        return CaseGrid::LeftTop;
    const int a = alignment.toInt();
    return (a & Qt::AlignRight) != 0 ? CaseGrid::RightTop : CaseGrid::LeftTop;
}

// Captions wrap in the header like the cells below them.
Qt::Alignment captionAlignment()
{
    return Qt::Alignment(static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter) | static_cast<int>(Qt::TextWordWrap));
}

QTableWidgetItem *makeCaptionItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(captionAlignment());
    return item;
}

// Cells without an alignment of their own stand at the top left, as the grid's cells do by
// default; only cells aligned otherwise carry an alignment.
// Like every list, a cell lays out only as much of its text as a cell shows.
class TopLeftDelegate final : public BoundedTextDelegate
{
public:
    using BoundedTextDelegate::BoundedTextDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        BoundedTextDelegate::initStyleOption(option, index);
        if (!index.data(Qt::TextAlignmentRole).isValid())
            option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    }
};

// Switches a widget's painting off for a pass and back on (when it was on) at the end.
class RedrawOff
{
public:
    // Painting is turned back on only when it was on at the start. A RedrawOff nested inside
    // another one, such as the one in fitRowHeights when called from refitRowHeights, therefore
    // leaves painting off until the outer one ends.
    explicit RedrawOff(QWidget *w) : m_widget(w), m_wasOn(w->updatesEnabled())
    {
        if (m_wasOn)
            m_widget->setUpdatesEnabled(false);
    }
    ~RedrawOff()
    {
        if (m_wasOn)
            m_widget->setUpdatesEnabled(true);
    }
    Q_DISABLE_COPY_MOVE(RedrawOff)

private:
    QWidget *m_widget;
    bool m_wasOn;
};

} // namespace

// The grid starts as one column and one table row, with row data for the caption and for that row.
CaseGrid::CaseGrid(QWidget *parent) : QTableWidget(1, 1, parent)
{
    // Screen readers get the grid's cells and nothing else (CaseGridAccessible).
    static const bool accessible = [] {
        QAccessible::installFactory(&CaseGridAccessible::factory);
        return true;
    }();
    Q_UNUSED(accessible)
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(captionAlignment());
    horizontalHeader()->setSectionsClickable(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new TopLeftDelegate(this));
    setHorizontalHeaderItem(0, makeCaptionItem(QString()));
    m_rowData.resize(2);
    // The header's natural height is kept so that refitRowHeights can shrink the caption row back
    // to it.
    m_captionHeight = horizontalHeader()->sizeHint().height();
    m_baseCaptionHeight = m_captionHeight;
}

CaseGrid::~CaseGrid() = default;

QTableWidgetItem *CaseGrid::makeItem(const QString &text) const
{
    // Left-top without an alignment of its own (see TopLeftDelegate).
    return new QTableWidgetItem(text);
}

void CaseGrid::setCols(int count)
{
    // setCols(0) gives 1 column, and a count above MaxColumns is capped. New columns start as
    // LeftTop in m_uniformAlignment and get an empty caption item.
    const int n = qBound(1, count, GridLayoutLines::MaxColumns);
    const int old = columnCount();
    setColumnCount(n);
    m_uniformAlignment.resize(n, LeftTop);
    for (int c = old; c < n; ++c) {
        if (horizontalHeaderItem(c) == nullptr)
            setHorizontalHeaderItem(c, makeCaptionItem(QString()));
    }
}

void CaseGrid::setRows(int count)
{
    // setRows(5) gives 4 table rows under the caption and 5 row-data entries, while setRows(0)
    // acts like setRows(1) and leaves only the caption row. The resize keeps existing row data.
    const int n = qMax(1, count);
    setRowCount(n - 1);
    m_rowData.resize(n);
}

QString CaseGrid::textMatrix(int row, int col) const
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return {};
    const QTableWidgetItem *it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return it != nullptr ? it->text() : QString();
}

QStringList CaseGrid::rowTexts(int row) const
{
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c)
        cells << textMatrix(row, c);
    return cells;
}

void CaseGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return;
    if (row == 0) {
        if (QTableWidgetItem *h = horizontalHeaderItem(col))
            h->setText(text);
        else
            setHorizontalHeaderItem(col, makeCaptionItem(text));
        return;
    }
    if (QTableWidgetItem *existing = item(row - 1, col)) {
        existing->setText(text);
    } else {
        // A new item has no alignment role, so it shows left-top; a column recorded as anything
        // else is therefore marked mixed.
        setItem(row - 1, col, makeItem(text));
        if (m_uniformAlignment.value(col) != LeftTop)
            m_uniformAlignment[col] = MixedAlignment;
    }
}

void CaseGrid::setRowTexts(int row, const QStringList &cells)
{
    // The caption row is not set here, and cells beyond columnCount are dropped.
    if (row < 1 || row >= rows())
        return;
    const int n = qMin(static_cast<int>(cells.size()), columnCount());
    for (int c = 0; c < n; ++c) {
        if (QTableWidgetItem *existing = item(row - 1, c)) {
            existing->setText(cells.at(c));
        } else {
            setItem(row - 1, c, makeItem(cells.at(c)));
            if (m_uniformAlignment.value(c) != LeftTop)
                m_uniformAlignment[c] = MixedAlignment;
        }
    }
}

void CaseGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= columnCount())
        return;
    setColumnWidth(col, qMax(0, width));
}

double CaseGrid::gridWidth() const
{
    // Room for a vertical scroll bar is always reserved, whether or not one is shown. For example,
    // width 500, frame 1 and scroll bar 17 give 481; the result never falls below 1.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return qMax(1, width() - 2 * frameWidth() - scrollBar);
}

void CaseGrid::clearGrid()
{
    // QTableWidget::clear() drops the header items too; make them again so the caption row stays
    // addressable.
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, makeCaptionItem(QString()));
    m_uniformAlignment.fill(LeftTop);
}

void CaseGrid::startFromHeader()
{
    // Zero table rows leave only the caption row, and all earlier row data is dropped.
    setRowCount(0);
    m_uniformAlignment.fill(LeftTop);
    m_rowData.clear();
    m_rowData.resize(1);
}

void CaseGrid::applyColumns(const GridLayoutLines::GridColumns &columns)
{
    setCols(columns.count());
    const double w = gridWidth();
    for (int c = 0; c < columns.count() && c < columnCount(); ++c) {
        setTextMatrix(0, c, columns.captions.value(c));
        // A column without a percent keeps its current width, and a missing caption becomes empty.
        const int percent = columns.percents.value(c, -1);
        if (percent >= 0)
            setColWidth(c, GridLayoutLines::columnWidth(percent, w));
    }
}

void CaseGrid::showMessage(const QStringList &lines)
{
    clearGrid();
    setCols(1);
    // Three lines give setRows(4): each line lands in its own row under an empty caption, and the
    // column spans the whole grid width.
    setRows(static_cast<int>(lines.size()) + 1);
    setColWidth(0, static_cast<int>(gridWidth()));
    setTextMatrix(0, 0, QString());
    for (int i = 0; i < lines.size(); ++i)
        setTextMatrix(i + 1, 0, lines.at(i));
}

void CaseGrid::showCaptionMessage(const QString &text)
{
    // The text is shown in the caption itself, with no data rows below it.
    clearGrid();
    setCols(1);
    setRows(1);
    setColWidth(0, static_cast<int>(gridWidth()));
    setTextMatrix(0, 0, text);
}

QVariant CaseGrid::rowData(int row) const
{
    return row >= 0 && row < m_rowData.size() ? m_rowData.at(row) : QVariant();
}

void CaseGrid::setRowData(int row, const QVariant &data)
{
    if (row >= 0 && row < rows()) {
        // Storage is grown here when the table gained rows by some means other than setRows.
        if (m_rowData.size() < rows())
            m_rowData.resize(rows());
        m_rowData[row] = data;
    }
}

int CaseGrid::cellAlignment(int row, int col) const
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return LeftTop;
    const QTableWidgetItem *it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return it != nullptr ? fromQt(it->data(Qt::TextAlignmentRole)) : LeftTop;
}

void CaseGrid::setCellAlignment(int row, int col, int alignment)
{
    // The caption row's alignment cannot be set here.
    if (col < 0 || col >= columnCount() || row < 1 || row >= rows())
        return;
    // Any change away from the recorded uniform value marks the column mixed; formatGrid then
    // records the uniform value itself after visiting every row.
    if (m_uniformAlignment.value(col) != alignment)
        m_uniformAlignment[col] = MixedAlignment;
    QTableWidgetItem *it = item(row - 1, col);
    // A missing cell already shows left-top through the delegate, so an item is created only to
    // carry another alignment.
    if (it == nullptr) {
        if (alignment == LeftTop)
            return;
        it = makeItem(QString());
        it->setTextAlignment(toQt(alignment));
        setItem(row - 1, col, it);
        return;
    }
    const QVariant current = it->data(Qt::TextAlignmentRole);
    // A cell is rewritten when its explicit alignment reads differently or when it has no role but
    // must stand right-top.
    if (alignment == LeftTop && !current.isValid())
        return;
    if (fromQt(current) != alignment || !current.isValid())
        it->setTextAlignment(toQt(alignment));
}

void CaseGrid::formatGrid(bool firstColumnRight)
{
    {
        RedrawOff off(this);
        for (int c = 0; c < columnCount(); ++c) {
            // With firstColumnRight set, column 0 stands right-top and every other column
            // left-top.
            const int alignment = (c == 0 && firstColumnRight) ? RightTop : LeftTop;
            // A column whose cells all stand so already needs no visit.
            if (m_uniformAlignment.value(c) == alignment)
                continue;
            for (int r = 1; r < rows(); ++r)
                setCellAlignment(r, c, alignment);
            m_uniformAlignment[c] = alignment;
        }
    }
    viewport()->update();
}

void CaseGrid::resetFontCache() const
{
    // Advances for code points 0 to 255 go into a fixed table, and other characters are cached on
    // first use by charWidth. Both caches are rebuilt after changeEvent invalidates them.
    const QFontMetricsF fm(font());
    for (int u = 0; u < 256; ++u)
        m_latinWidths[u] = fm.horizontalAdvance(QChar(u));
    m_otherWidths.clear();
    m_lineSpacing = fm.lineSpacing();
    m_fontCacheValid = true;
}

double CaseGrid::charWidth(QChar c) const
{
    const char16_t u = c.unicode();
    if (u < 256)
        return m_latinWidths[u];
    auto it = m_otherWidths.find(u);
    if (it == m_otherWidths.end())
        it = m_otherWidths.insert(u, QFontMetricsF(font()).horizontalAdvance(c));
    return it.value();
}

int CaseGrid::wrappedLineCount(const QString &text, int columnWidth) const
{
    if (!m_fontCacheValid)
        resetFontCache();
    // The text margins the item view leaves on each side of a cell.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // For a column 100 wide with a margin of 2, avail is 96; avail never drops below 1.
    const double avail = qMax(1.0, static_cast<double>(columnWidth - 2 * margin));
    const auto widthOf = [this](QChar ch) {
        const char16_t u = ch.unicode();
        return u < 256 ? m_latinWidths[u] : charWidth(ch);
    };
    const double space = widthOf(QLatin1Char(' '));
    int lines = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // One paragraph per explicit line break; each wraps greedily at blanks, and a word wider than
    // the column is broken where it reaches the edge.
    while (true) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = n;
        int count = 1;
        double x = 0.0;
        bool lineHasText = false;
        qsizetype i = start;
        while (i < end) {
            qsizetype wordEnd = i;
            double w = 0.0;
            while (wordEnd < end && text.at(wordEnd) != QLatin1Char(' ')) {
                w += widthOf(text.at(wordEnd));
                ++wordEnd;
            }
            if (wordEnd > i) {
                // At the start of a line, leading blanks are ignored when deciding whether the
                // word fits.
                const double needed = lineHasText ? x + w : w;
                if (needed <= avail) {
                    x = needed;
                } else {
                    if (lineHasText) {
                        ++count;
                        x = 0.0;
                    }
                    if (w <= avail) {
                        x = w;
                    } else {
                        for (qsizetype k = i; k < wordEnd; ++k) {
                            const double cw = widthOf(text.at(k));
                            // The x > 0 test puts a single character wider than the column on its
                            // own line instead of breaking before it again and again.
                            if (x + cw > avail && x > 0.0) {
                                ++count;
                                x = 0.0;
                            }
                            x += cw;
                        }
                    }
                }
                lineHasText = true;
            }
            // Blanks add their width; blanks at the end of a line do not wrap it.
            while (wordEnd < end && text.at(wordEnd) == QLatin1Char(' ')) {
                // Blanks that would pass the edge are not counted, so they never push a word onto
                // a new line.
                if (x + space <= avail)
                    x += space;
                ++wordEnd;
            }
            i = wordEnd;
        }
        lines += count;
        // A trailing line break adds an empty paragraph, so "ab\n" counts 2 lines.
        if (end >= n)
            break;
        start = end + 1;
    }
    return lines;
}

int CaseGrid::heightForLines(int lines) const
{
    if (!m_fontCacheValid)
        resetFontCache();
    // The default row height keeps whatever padding it has beyond one line. With line spacing 15.2
    // and a section size of 30, extra is 14: 1 line gives 30 and 2 lines give 31 + 14 = 45.
    const int single = verticalHeader()->defaultSectionSize();
    const int extra = qMax(0, single - static_cast<int>(std::ceil(m_lineSpacing)));
    return static_cast<int>(std::ceil(lines * m_lineSpacing)) + extra;
}

int CaseGrid::rowHeightOf(int row) const
{
    // Rows out of range report a height of 0.
    if (row == 0)
        return m_captionHeight;
    return row >= 1 && row < rows() ? rowHeight(row - 1) : 0;
}

void CaseGrid::growRow(int row, int height)
{
    // Rows never shrink here. The caption row is held at a fixed height so the header keeps what
    // was measured.
    if (row == 0) {
        if (height > m_captionHeight) {
            m_captionHeight = height;
            horizontalHeader()->setFixedHeight(height);
        }
        return;
    }
    if (rowHeight(row - 1) < height)
        setRowHeight(row - 1, height);
}

void CaseGrid::fitCellRowHeight(int row, int col)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return;
    ++m_measured;
    // Only the part of the text the cell shows is measured, and an empty cell counts as one line.
    const QString text = BoundedTextDelegate::shown(textMatrix(row, col));
    const int lines = text.isEmpty() ? 1 : wrappedLineCount(text, columnWidth(col));
    growRow(row, heightForLines(lines));
}

void CaseGrid::fitRowHeights()
{
    RedrawOff off(this);
    const int columns = columnCount();
    // The column widths are read once, before the loop over every row.
    QList<int> widths(columns);
    for (int c = 0; c < columns; ++c)
        widths[c] = columnWidth(c);
    // Each row's tallest cell decides: measure each cell once, then grow the row once.
    for (int r = 0; r < rows(); ++r) {
        int lines = 1;
        for (int c = 0; c < columns; ++c) {
            ++m_measured;
            const QTableWidgetItem *it = r == 0 ? horizontalHeaderItem(c) : item(r - 1, c);
            // Missing cells are skipped, so a row is still given at least one line.
            if (it == nullptr)
                continue;
            // As far as the cell shows its text.
            const QString text = BoundedTextDelegate::shown(it->text());
            if (!text.isEmpty())
                lines = qMax(lines, wrappedLineCount(text, widths.at(c)));
        }
        growRow(r, heightForLines(lines));
    }
}

void CaseGrid::refitRowHeights()
{
    RedrawOff off(this);
    // growRow never shrinks a row, so every row is reset to one line and the caption to its base
    // height before refitting; text that now wraps less then gets shorter rows. Setting
    // m_captionHeight to 0 lets growRow apply the base height.
    const int single = heightForLines(1);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, single);
    m_captionHeight = 0;
    growRow(0, m_baseCaptionHeight);
    fitRowHeights();
}

void CaseGrid::changeEvent(QEvent *event)
{
    // Widths measured with the old font are dropped, and the next measurement rebuilds them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_fontCacheValid = false;
    QTableWidget::changeEvent(event);
}
