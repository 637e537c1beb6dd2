#include "platform/ReportDocument.h"

#include "platform/PrinterTextMetrics.h"
#include "platform/ReportColumn.h"
#include "platform/ReportPrinter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The columns of a table row, or nothing when a specification cannot be read.
std::optional<QList<ReportColumn>> parseColumns(const QStringList &specs)
{
    // One unreadable specification rejects the whole row, while an empty list of specifications
    // gives an empty list of columns.
    QList<ReportColumn> columns;
    for (const QString &spec : specs) {
        const std::optional<ReportColumn> column = ReportColumn::parse(spec);
        if (!column)
            return std::nullopt;
        columns << *column;
    }
    return columns;
}

// What a document that no one gave metrics uses; the printer's metrics are made on first use.
std::shared_ptr<const TextMetrics> &defaultMetricsSlot()
{
    // This slot is shared by every document built without metrics. The constructor takes its own
    // copy of the pointer, so setDefaultMetrics only affects documents built after the call.
    static std::shared_ptr<const TextMetrics> metrics;
    return metrics;
}

QString number(double value)
{
    // Uses ten significant digits, so 1440 is recorded as "1440" while fractional twips keep their
    // precision.
    return QString::number(value, 'g', 10);
}

QString optionalNumber(const std::optional<double> &value)
{
    return value ? number(*value) : QString();
}

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QSizeF paperTwips(QPageSize::PageSizeId paper, bool landscape)
{
    // The paper size in points times Twips::PerPoint gives twips. Landscape swaps the width and
    // the height.
    const QSizeF points = QPageSize(paper).size(QPageSize::Point);
    const QSizeF twips = points * Twips::PerPoint;
    return landscape ? twips.transposed() : twips;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A tolerance in twips for position and width comparisons, so that rounding does not push a line
// that fits onto the next line or page.
constexpr double Epsilon = 0.001;

} // namespace

// A null metrics pointer falls back to the shared default. clear() then sets the defaults and
// opens the first page.
ReportDocument::ReportDocument(std::shared_ptr<const TextMetrics> metrics)
    : m_metrics{metrics ? std::move(metrics) : defaultMetrics()}
{
    clear();
}

void ReportDocument::setDefaultMetrics(std::shared_ptr<const TextMetrics> metrics)
{
    defaultMetricsSlot() = std::move(metrics);
}

std::shared_ptr<const TextMetrics> ReportDocument::defaultMetrics()
{
    std::shared_ptr<const TextMetrics> &slot = defaultMetricsSlot();
    // The printer metrics are built lazily, on the first request that finds the slot empty.
    if (!slot)
        slot = std::make_shared<PrinterTextMetrics>();
    return slot;
}

void ReportDocument::beginReport()
{
    // Only a document that has already been shown is cleared, so content added before the first
    // beginReport is kept. The record comes after the clear, so it opens the new operation list.
    if (m_shown)
        clear();
    record(QStringLiteral("beginReport"), {});
}

void ReportDocument::clear()
{
    m_paper = QPageSize::Letter;
    m_orientation = Orientation::Portrait;
    // These are one-inch margins (1440 twips). QMarginsF takes its values in the order left, top,
    // right, bottom.
    m_margins = QMarginsF{1440, 1440, 1440, 1440};
    m_font = FontSpec{};
    m_pages.clear();
    m_operations.clear();
    m_shown = false;
    // clear() always leaves exactly one empty page, so currentPage() and m_pages.last() always
    // have a page to use.
    startPage();
}

bool ReportDocument::isEmpty() const
{
    // Also true when there are pages but none of them holds an item.
    return std::all_of(m_pages.cbegin(), m_pages.cend(), [](const ReportPage &p) { return p.items.isEmpty(); });
}

void ReportDocument::startPage()
{
    ReportPage page;
    m_pages << page;
    // The new page takes the current paper and orientation, and the position goes back to the top
    // margin.
    applyPageSetupToCurrentPage();
    m_y = m_margins.top();
}

void ReportDocument::applyPageSetupToCurrentPage()
{
    ReportPage &page = currentPage();
    page.paper = m_paper;
    page.landscape = m_orientation == Orientation::Landscape;
    page.size = paperTwips(page.paper, page.landscape);
}

void ReportDocument::setPaperSize(QPageSize::PageSizeId paper)
{
    record(QStringLiteral("setPaperSize"), {QString::number(static_cast<int>(paper))});
    m_paper = paper;
    // Once a page holds items, its size is fixed; the new paper applies from the next page.
    if (currentPage().items.isEmpty())
        applyPageSetupToCurrentPage();
}

void ReportDocument::setOrientation(Orientation orientation)
{
    record(QStringLiteral("setOrientation"), {QString::number(static_cast<int>(orientation))});
    m_orientation = orientation;
    if (currentPage().items.isEmpty())
        applyPageSetupToCurrentPage();
}

void ReportDocument::setMargins(double left, double right, double top, double bottom)
{
    record(QStringLiteral("setMargins"), {number(left), number(right), number(top), number(bottom)});
    // Computed with the old top margin, before the margins are replaced.
    const bool atTop = currentPage().items.isEmpty() && std::abs(m_y - m_margins.top()) < Epsilon;
    // Negative values become zero. Note that the arguments come as left, right, top, bottom, but
    // QMarginsF takes left, top, right, bottom.
    m_margins = QMarginsF{std::max(0.0, left), std::max(0.0, top), std::max(0.0, right), std::max(0.0, bottom)};
    // A fresh page whose position was never moved starts at the new top.
    if (atTop)
        m_y = m_margins.top();
}

void ReportDocument::setFontName(const QString &name)
{
    record(QStringLiteral("setFontName"), {name});
    m_font.name = name;
}

void ReportDocument::setFontSize(double points)
{
    record(QStringLiteral("setFontSize"), {number(points)});
    // A size of zero or less is recorded but otherwise ignored.
    if (points > 0)
        m_font.size = points;
}

void ReportDocument::setFontBold(bool on)
{
    record(QStringLiteral("setFontBold"), {flag(on)});
    m_font.bold = on;
}

void ReportDocument::setFontAccent(bool on)
{
    record(QStringLiteral("setFontAccent"), {flag(on)});
    m_font.underline = on;
}

void ReportDocument::setFontItalic(bool on)
{
    record(QStringLiteral("setFontItalic"), {flag(on)});
    m_font.italic = on;
}

double ReportDocument::lineHeight() const
{
    return m_metrics->textHeight(m_font);
}

void ReportDocument::makeRoomFor(double height)
{
    // A page that is still fresh never breaks. Without this, content taller than a whole page
    // would keep starting new pages.
    const bool fresh = currentPage().items.isEmpty() && m_y <= m_margins.top() + Epsilon;
    if (!fresh && m_y + height > pageBottom() + Epsilon)
        startPage();
}

QStringList ReportDocument::wrap(const QString &text, double width, bool breakWords) const
{
    // A line break in the text (server text may hold CR LF) starts a new line.
    QString plain = text;
    // "a\r\nb\rc" becomes the paragraphs "a", "b" and "c". An empty paragraph yields an empty
    // line.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString &paragraph : plain.split(QLatin1Char('\n')))
        lines << wrapParagraph(paragraph, width, breakWords);
    return lines;
}

QStringList ReportDocument::wrapParagraph(const QString &text, double width, bool breakWords) const
{
    const auto fits = [this, width](const QString &piece) {
        return m_metrics->textWidth(piece, m_font) <= width + Epsilon;
    };
    // A width of zero or less, or text that already fits, returns the text unwrapped.
    if (width <= 0 || fits(text))
        return {text};
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        if (fits(rest)) {
            lines << rest;
            break;
        }
        // The most characters that fit, at least one (widths grow with the length).
        qsizetype low = 1;
        qsizetype high = rest.size() - 1;
        while (low < high) {
            // The midpoint rounds up so that low always advances. Example: with 10 characters of
            // which 6 fit, low=1 and high=9; mid=5 fits, so low=5; mid=7 fails, so high=6; mid=6
            // fits, so low=6.
            const qsizetype mid = (low + high + 1) / 2;
            if (fits(rest.left(mid)))
                low = mid;
            else
                high = mid - 1;
        }
        // Break at the last blank within them when there is one after some text; leading blanks
        // of the text stay.
        qsizetype cut = low;
        // The search starts at index low, the character just after the fitting prefix, so a blank
        // there also counts as a break. The walk back then skips a run of blanks so that the line
        // does not end with them.
        qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), low);
        while (blank > 0 && rest.at(blank - 1) == QLatin1Char(' '))
            --blank;
        if (blank > 0 && !isBlank(rest.left(blank))) {
            cut = blank;
        } else if (!breakWords) {
            // A word wider than the whole width stays whole on its line.
            const qsizetype end = rest.indexOf(QLatin1Char(' '), low);
            // When breakWords is true, this branch is skipped and cut stays at low, so the word is
            // split at the most characters that fit.
            cut = end < 0 ? rest.size() : end;
        }
        lines << rest.left(cut);
        // Blanks at the break are dropped, so the next line does not start with them.
        while (cut < rest.size() && rest.at(cut) == QLatin1Char(' '))
            ++cut;
        rest = rest.mid(cut);
    }
    return lines;
}

void ReportDocument::printLine(const QString &text, std::optional<double> x, std::optional<double> y)
{
    record(QStringLiteral("printLine"), {text, optionalNumber(x), optionalNumber(y)});
    // A given y moves the current position before placing. x defaults to the left margin for this
    // call only.
    if (y)
        m_y = *y;
    const double left = x.value_or(m_margins.left());
    const double height = lineHeight();
    const double width = pageWidth() - m_margins.right() - left;
    // Blank text is not wrapped but still advances one line, like a line feed, and places no item.
    const QStringList lines = isBlank(text) ? QStringList{text} : wrap(text, width);
    for (const QString &line : lines) {
        makeRoomFor(height);
        if (!isBlank(line)) {
            ReportItem item;
            item.text = line;
            item.font = m_font;
            // The box takes the whole room to the right margin, or the line's own width when the
            // line is wider than that room.
            item.box = QRectF{left, m_y, std::max(width, m_metrics->textWidth(line, m_font)), height};
            currentPage().items << item;
        }
        m_y += height;
    }
}

bool ReportDocument::printTableRow(const QStringList &cells, const QStringList &specs, bool headerRow)
{
    // Cells and specifications are each joined with "|" into single recorded arguments.
    QStringList arguments{cells.join(QLatin1Char('|')), specs.join(QLatin1Char('|'))};
    if (headerRow)
        arguments << QStringLiteral("header");
    record(QStringLiteral("printTableRow"), arguments);

    const std::optional<QList<ReportColumn>> parsed = parseColumns(specs);
    // An unreadable specification is still recorded, but nothing is placed and the position does
    // not move.
    if (!parsed)
        return false;
    const QList<ReportColumn> &columns = *parsed;
    const double height = lineHeight();
    QList<QStringList> cellLines;
    qsizetype rowLines = 1;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Missing cells count as empty. Cells beyond the last specification are ignored.
        const QString cell = i < cells.size() ? cells.at(i) : QString();
        // Column headings break only at blanks; a data cell's long word is broken to stay in its column.
        cellLines << (isBlank(cell) ? QStringList{} : wrap(cell, columns.at(i).width, !headerRow));
        // The row is as tall as its tallest cell, and at least one line.
        rowLines = std::max(rowLines, cellLines.last().size());
    }
    // This tries to keep the whole row on one page. For example, cells that wrap to 1, 3 and 2
    // lines ask for room for 3 lines.
    makeRoomFor(height * static_cast<double>(rowLines));

    QList<double> lefts;
    double x = m_margins.left();
    for (const ReportColumn &column : columns) {
        lefts << x;
        // Each column starts after the previous one's width and gap. With a left margin of 1440,
        // "l 2800;50" then "r 1200" start at 1440 and 4290.
        x += column.extent();
    }
    // Line by line, so that a row taller than what is left of a page goes on over the next.
    for (qsizetype n = 0; n < rowLines; ++n) {
        if (n > 0)
            makeRoomFor(height);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QStringList &lines = cellLines.at(i);
            if (n >= lines.size() || isBlank(lines.at(n)))
                continue;
            ReportItem item;
            item.text = lines.at(n);
            item.font = m_font;
            item.alignRight = columns.at(i).align == ReportColumn::Align::Right;
            // The box is exactly the column's width; data cells were already broken to fit within
            // it.
            item.box = QRectF{lefts.at(i), m_y, columns.at(i).width, height};
            currentPage().items << item;
        }
        m_y += height;
    }
    return true;
}

bool ReportDocument::printTableLine(const QStringList &cells, const QStringList &specs)
{
    // Always one line. Line breaks become blanks, and left-aligned text keeps its full width, so
    // it may run across the following columns.
    record(QStringLiteral("printTableLine"), {cells.join(QLatin1Char('|')), specs.join(QLatin1Char('|'))});
    const std::optional<QList<ReportColumn>> parsed = parseColumns(specs);
    if (!parsed)
        return false;
    const QList<ReportColumn> &columns = *parsed;
    const double height = lineHeight();
    makeRoomFor(height);
    double x = m_margins.left();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ReportColumn &column = columns.at(i);
        QString text = i < cells.size() ? cells.at(i) : QString();
        text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!isBlank(text)) {
            ReportItem item;
            item.text = text;
            item.font = m_font;
            item.alignRight = column.align == ReportColumn::Align::Right;
            const double width =
                item.alignRight ? column.width : std::max(column.width, m_metrics->textWidth(text, m_font));
            item.box = QRectF{x, m_y, width, height};
            currentPage().items << item;
        }
        x += column.extent();
    }
    m_y += height;
    return true;
}

void ReportDocument::placeText(const QString &text, double x, std::optional<double> y)
{
    record(QStringLiteral("placeText"), {text, number(x), optionalNumber(y)});
    // Blank text is recorded but places nothing. placeText never moves the current position.
    if (isBlank(text))
        return;
    ReportItem item;
    item.text = text;
    item.font = m_font;
    item.pageLabel = text.contains(QLatin1String("??"));
    // A page label is measured with the widest number it may get, so that its box holds it.
    const QString measured =
        item.pageLabel ? QString(text).replace(QLatin1String("??"), QLatin1String("000 of 000")) : text;
    // Kept on the paper whatever position it is given.
    const double height = lineHeight();
    // The top is kept between 0 and the page height minus one line, and at 0 when a line is taller
    // than the page.
    const double top = std::clamp(y.value_or(m_y), 0.0, std::max(0.0, pageHeight() - height));
    // x is kept within the page, and the width comes from the measured text.
    item.box = QRectF{std::clamp(x, 0.0, pageWidth()), top, m_metrics->textWidth(measured, m_font), height};
    currentPage().items << item;
}

void ReportDocument::newPage()
{
    record(QStringLiteral("newPage"), {});
    // Always appends a page, even when the current one is empty. pageCount() only drops empty
    // pages at the end.
    startPage();
}

void ReportDocument::setCurrentY(double y)
{
    record(QStringLiteral("setCurrentY"), {number(y)});
    // The value is not checked. The next line then checks it against the bottom margin and may
    // start a new page.
    m_y = y;
}

double ReportDocument::pageWidth() const
{
    // Uses the last page's own size, which stays fixed once that page holds items.
    return m_pages.last().size.width();
}

double ReportDocument::pageHeight() const
{
    return m_pages.last().size.height();
}

double ReportDocument::pageBottom() const
{
    return pageHeight() - m_margins.bottom();
}

double ReportDocument::textWidth(const QString &text) const
{
    double widest = 0;
    // Splits only at "\n" and returns the widest line.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, m_metrics->textWidth(line, m_font));
    return widest;
}

double ReportDocument::textHeight(const QString &text) const
{
    // "a\nb" gives two line heights.
    return lineHeight() * static_cast<double>(text.count(QLatin1Char('\n')) + 1);
}

int ReportDocument::pageCount() const
{
    qsizetype count = m_pages.size();
    // Trailing empty pages are not counted, and the count is always at least one, even when every
    // page is empty.
    while (count > 1 && m_pages.at(count - 1).items.isEmpty())
        --count;
    return static_cast<int>(count);
}

QList<ReportPage> ReportDocument::pages() const
{
    const int count = pageCount();
    QList<ReportPage> out = m_pages.mid(0, count);
    for (int n = 0; n < count; ++n) {
        const QString number = QStringLiteral("%1 of %2").arg(n + 1).arg(count);
        for (ReportItem &item : out[n].items) {
            if (item.pageLabel)
                item.text.replace(QLatin1String("??"), number);
        }
    }
    return out;
}

void ReportDocument::show(QWidget *parent)
{
    record(QStringLiteral("show"), {});
    // Marks the document as shown, so that the next beginReport clears it.
    m_shown = true;
    ReportPrinter::showPreview(*this, parent);
}

void ReportDocument::record(const QString &name, const QStringList &arguments)
{
    // Each method records first, so the page index and y are the state before that operation's own
    // effect.
    m_operations << Operation{name, arguments, static_cast<int>(m_pages.size()) - 1, m_y};
}
