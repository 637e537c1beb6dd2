/*
 * Reads the layout lines of case replies into column lists and turns data lines into grid rows,
 * with no widgets involved. Column counts come from piece counts rounded by roundHalfEven and are
 * checked against MaxColumns before any piece is indexed. Widths pass through widthPercent, which
 * takes 16-bit whole numbers directly and exponent forms after rounding. ExpandResponseRows drops
 * directive lines and spreads "<BR>" fields over rows, stopping at MaxReplyLines, and cellsOfLine
 * cuts one data line into trimmed cells for a given column count.
 */
#include "casedetails/GridLayoutLines.h"

#include "core/NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace GridLayoutLines {

namespace {

const QString kTilde = QStringLiteral("~");
const QString kBr = QStringLiteral("<BR>");
const QString kCr = QStringLiteral("<CR>");

QString tooManyColumns(int n)
{
    return QStringLiteral("%1 columns; at most %2 are shown").arg(n).arg(MaxColumns);
}

// Checks a column count taken from a line: at least one column, at most MaxColumns.
QString checkColumnCount(int n)
{
    if (n < 1)
        return QStringLiteral("no columns");
    if (n > MaxColumns)
        return tooManyColumns(n);
    return {};
}

// Reads the widths of columns from pieces[first] on.
QString readPercents(const QStringList &pieces, int first, int n, QList<int> &percents)
{
    // The caller has already checked that pieces holds at least first + n items; the error names
    // the column counting from 1.
    percents.reserve(n);
    for (int i = 0; i < n; ++i) {
        const auto p = widthPercent(pieces.at(first + i));
        if (!p)
            return QStringLiteral("width \"%1\" of column %2 is not a whole number")
                .arg(pieces.at(first + i))
                .arg(i + 1);
        percents << *p;
    }
    return {};
}

// A result with no columns and the given error, so ok() is false.
ColumnsResult failed(const QString &error)
{
    ColumnsResult r;
    r.error = error;
    return r;
}

} // namespace

qint64 roundHalfEven(double value)
{
    // NaN and infinities give 0 instead of reaching the cast.
    if (!std::isfinite(value))
        return 0;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // Half to even: 2.5 has fraction 0.5 and an even floor of 2, so it stays 2; 3.5 has an odd
    // floor and becomes 4; -2.5 floors to -3, which is odd, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<qint64>(whole);
}

bool isNumericItem(const QString &item)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?\\s*$"));
    return number.match(item).hasMatch();
}

std::optional<int> widthPercent(const QString &item)
{
    // An empty width item counts as 1 percent.
    if (item.isEmpty())
        return 1;
    // Text that TextToInt16 reads is used unchanged, and only the rest goes through the numeric
    // test.
    if (const auto whole = TextToInt16(item))
        return static_cast<int>(*whole);
    // A number written with an exponent.
    if (!isNumericItem(item))
        return std::nullopt;
    QString t = item.trimmed();
    t.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    // The range test allows half a unit of slack, and the check after rounding settles the edge:
    // 32767.5 passes here, but its floor is odd, so it rounds to 32768 and is refused below.
    if (!ok || !std::isfinite(value) || value < -32768.5 || value > 32767.5)
        return std::nullopt;
    const qint64 whole = roundHalfEven(value);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return static_cast<int>(whole);
}

int columnWidth(int percent, double gridWidth)
{
    // The grid width is rounded before the percent is applied: 25 percent of 401.6 is 25 * 402 /
    // 100 = 100.5, which rounds to the even 100.
    const double w = static_cast<double>(roundHalfEven(gridWidth));
    const qint64 width = roundHalfEven(static_cast<double>(percent) * w / 100.0);
    // A negative percent gives 0, and the result is capped at 1000000 so that it fits an int.
    if (width < 0)
        return 0;
    return width > 1000000 ? 1000000 : static_cast<int>(width);
}

int GetFieldCount(const QString &text, const QString &separator)
{
    if (text.isEmpty())
        return -1;
    if (separator.isEmpty())
        return 0;
    return static_cast<int>(text.count(separator));
}

ColumnsResult parseGridDef(const QString &line)
{
    static const QString prefix = QStringLiteral("GRIDDEF~");
    if (!line.startsWith(prefix))
        return failed(QStringLiteral("not a GRIDDEF line"));
    const QStringList pieces = line.mid(prefix.size()).split(kTilde);
    // After "GRIDDEF~" come n captions, n widths and the empty piece after the final "~", so n is
    // (pieces - 1) / 2 rounded half to even: "A~B~10~90~" splits into 5 pieces, which gives n = 2.
    const int n = static_cast<int>(roundHalfEven((static_cast<double>(pieces.size()) - 1.0) / 2.0));
    if (const QString e = checkColumnCount(n); !e.isEmpty())
        return failed(e);
    // This guards readPercents' reads: with 4 pieces, 1.5 rounds to 2, and the 4 pieces just reach
    // index 3.
    if (pieces.size() < 2 * n)
        return failed(QStringLiteral("fewer than %1 captions and widths").arg(n));
    GridColumns columns;
    columns.captions = pieces.mid(0, n);
    if (const QString e = readPercents(pieces, n, n, columns.percents); !e.isEmpty())
        return failed(e);
    ColumnsResult r;
    r.columns = std::move(columns);
    return r;
}

ColumnsResult parseColDefByPosition(const QString &line)
{
    QString text = line;
    // Blanking "COLDEF" and trimming leaves pieces[0] as whatever stood before the first "~", so
    // the captions start at piece 1.
    text.replace(QStringLiteral("COLDEF"), QStringLiteral(" "));
    text = text.trimmed();
    const QStringList pieces = text.split(kTilde);
    const qsizetype u = pieces.size() - 1;
    // u - 0.5 is rounded half to even, then halved: "COLDEF~A~B~30~70~" has u = 5, 4.5 rounds to 4
    // and n = 2; without the final "~", u = 4, 3.5 rounds to 4 and n = 2 again.
    const int n =
        static_cast<int>(roundHalfEven(static_cast<double>(roundHalfEven(static_cast<double>(u) - 0.5)) / 2.0));
    if (const QString e = checkColumnCount(n); !e.isEmpty())
        return failed(e);
    // Widths are read from pieces n + 1 to 2n, so u must reach 2n.
    if (u < 2 * n)
        return failed(QStringLiteral("fewer than %1 captions and widths").arg(n));
    GridColumns columns;
    columns.captions = pieces.mid(1, n);
    if (const QString e = readPercents(pieces, n + 1, n, columns.percents); !e.isEmpty())
        return failed(e);
    ColumnsResult r;
    r.columns = std::move(columns);
    return r;
}

ColDefResult parseColDefByKind(const QString &line)
{
    ColDefResult out;
    // Only this case sets rejected; the errors below leave rejected false, so the caller treats
    // them as failures, not as lines to ignore.
    if (line.isEmpty() || !line.contains(kTilde) || !line.startsWith(QStringLiteral("COLDEF"))) {
        out.rejected = true;
        out.result.error = QStringLiteral("not a COLDEF line");
        return out;
    }
    if (line.size() < 8) {
        out.result.error = QStringLiteral("COLDEF line without items");
        return out;
    }
    // This skips the first seven characters and drops the last one: "COLDEF~A~30~" gives the items
    // A and 30.
    const QStringList items = line.mid(7, line.size() - 8).split(kTilde);
    // There is one caption and one width per column: 4 items give n = 2, and 3 items give 1.5,
    // which rounds to 2.
    const int n = static_cast<int>(roundHalfEven(static_cast<double>(items.size()) / 2.0));
    if (n > MaxColumns) {
        out.result.error = tooManyColumns(n);
        return out;
    }
    GridColumns columns;
    for (const QString &item : items) {
        // Each item goes by its kind, so "A~30~B~70" gives the captions A, B and the widths 30,
        // 70, each in its own order.
        if (isNumericItem(item)) {
            const auto p = widthPercent(item);
            if (!p) {
                out.result.error = QStringLiteral("width \"%1\" is not a whole number").arg(item);
                return out;
            }
            columns.percents << *p;
        } else {
            columns.captions << item;
        }
    }
    // Too many items of one kind fails the line: "A~B~C~10" gives n = 2 with three captions.
    if (columns.captions.size() > n || columns.percents.size() > n) {
        out.result.error = QStringLiteral("more captions or widths than its %1 columns").arg(n);
        return out;
    }
    // Columns the line names no caption or width for keep what they have (-1: width unchanged).
    while (columns.captions.size() < n)
        columns.captions << QString();
    while (columns.percents.size() < n)
        columns.percents << -1;
    out.result.columns = std::move(columns);
    return out;
}

bool isDirectiveLine(const QString &line)
{
    static const QString words[] = {QStringLiteral("COLALIGNMENT"), QStringLiteral("COLDEF"), QStringLiteral("TABDEF"),
                                    QStringLiteral("BREAKERS"), QStringLiteral("TABNAME")};
    for (const QString &w : words) {
        if (line.contains(w))
            return true;
    }
    return false;
}

QStringList ExpandResponseRows(QStringList &lines, QStringList *expandedLog, bool *capped)
{
    QStringList rows;
    if (capped != nullptr)
        *capped = false;
    const auto full = [&]() {
        // Both paths share this: it is true once MaxReplyLines rows exist, and it sets *capped
        // only when a further row was wanted.
        if (rows.size() < MaxReplyLines)
            return false;
        if (capped != nullptr)
            *capped = true;
        return true;
    };
    for (QString &line : lines) {
        if (isDirectiveLine(line))
            continue;
        if (!line.contains(kBr)) {
            if (full())
                break;
            // The loop takes each line by reference, so this replace also rewrites the caller's
            // list.
            if (line.contains(kCr))
                line.replace(kCr, QStringLiteral(" "));
            rows << line;
            continue;
        }
        // nF counts the "~" separators, so only the fields ended by a "~" are copied into the
        // rebuilt rows.
        const int nF = GetFieldCount(line, kTilde);
        const QStringList f = line.split(kTilde);
        // Each field holding "<BR>" opens its own block: "X~a<BR>b~" gives the rows "X~a~" and "
        // ~b~".
        for (int j = 0; j < nF; ++j) {
            if (!f.at(j).contains(kBr))
                continue;
            const QStringList q = f.at(j).split(kBr);
            for (qsizetype p = 0; p < q.size(); ++p) {
                // This returns at once, so the rest of the current block and all later lines are
                // dropped.
                if (full())
                    return rows;
                QString row;
                for (int c = 0; c < nF; ++c) {
                    if (c == j)
                        row += q.at(p);
                    else if (p == 0)
                        row += f.at(c);
                    else
                        row += QLatin1Char(' ');
                    row += QLatin1Char('~');
                }
                // In rebuilt rows too, each "<CR>" is shown as a blank.
                row.replace(kCr, QStringLiteral(" "));
                if (expandedLog != nullptr)
                    expandedLog->append(row);
                rows << row;
            }
        }
    }
    return rows;
}

QStringList cellsOfLine(const QString &line, int columns, int *missing)
{
    QStringList cells;
    if (missing != nullptr)
        *missing = 0;
    // Zero or negative columns give an empty list, with missing left at 0.
    if (columns <= 0)
        return cells;
    cells.reserve(columns);
    const QStringList pieces = line.split(kTilde);
    // A line without "~" counts as one value, repeated in each column; none of those cells counts
    // as missing.
    if (pieces.size() < 2) {
        const QString whole = line.trimmed();
        for (int c = 0; c < columns; ++c)
            cells << whole;
        return cells;
    }
    for (int c = 0; c < columns; ++c) {
        if (c < pieces.size()) {
            cells << pieces.at(c).trimmed();
        } else {
            cells << QString();
            if (missing != nullptr)
                ++*missing;
        }
    }
    return cells;
}

} // namespace GridLayoutLines
