#pragma once

#include "casedetails/GridLayoutLines.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

#include <array>

// The grid of a case window's tab. It is addressed like the grids the case windows were designed
// with: row 0 is the fixed caption row (shown as the column header), data rows are 1 to rows() - 1,
// there is no fixed column. Every cell shows its text as plain text, read-only (of a text longer
// than any cell shows, its first BoundedTextDelegate::MaxShownText characters).
//
// Besides the texts a grid keeps per-row data (for instance the reply line a document row came
// from) and row heights that only grow: fitRowHeights() makes every row tall enough for the
// wrapped text of each of its cells, measuring each cell once.
class CaseGrid final : public QTableWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaseGrid)

public:
    // Cell alignments by the grid's own numbers.
    enum CellAlignment : int {
        LeftTop = 0,
        RightTop = 6,
    };

    // A new grid has one column and two rows (the caption row and one empty data row).
    explicit CaseGrid(QWidget *parent = nullptr);
    ~CaseGrid() override;

    int cols() const { return columnCount(); }
    void setCols(int count);
    // The row count, caption row included (at least 1).
    int rows() const { return rowCount() + 1; }
    void setRows(int count);

    QString textMatrix(int row, int col) const;
    // The texts of one row's cells, row 0 being the caption row.
    QStringList rowTexts(int row) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Writes the cells of one data row (row >= 1) from column 0, creating them left-top aligned.
    void setRowTexts(int row, const QStringList &cells);

    int colWidth(int col) const { return columnWidth(col); }
    void setColWidth(int col, int width);
    // The width the layout lines' percentages refer to: the grid's inside width, less room for a
    // vertical scroll bar.
    double gridWidth() const;

    // Blanks every cell and its formatting; the row and column counts and the row data stay.
    void clearGrid();
    // Leaves the caption row alone: the next fill writes its rows from row 1 on, so repeated
    // fills never pile blank rows up below the data.
    void startFromHeader();

    // Column count, captions and widths from a layout line. A width of -1 leaves the column's
    // width as it was.
    void applyColumns(const GridLayoutLines::GridColumns &columns);

    // The message form of a grid: one column as wide as the grid, an empty caption row and the
    // lines in rows 1, 2, ...
    void showMessage(const QStringList &lines);
    // One column as wide as the grid, one row: the text in the caption row.
    void showCaptionMessage(const QString &text);

    // The row data of a row (a null variant when none was set).
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant &data);

    int cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, int alignment);

    // Whether the tab asks for wrapped text. Cells always wrap on screen (a row made tall for
    // its text shows it all); the setting is kept for the reports that read it.
    bool wordWrapRequested() const { return m_wordWrapRequested; }
    void setWordWrapRequested(bool on) { m_wordWrapRequested = on; }

    // Every data cell left-top aligned; column 0 right-top aligned when firstColumnRight. The
    // caption row keeps its alignment. Repaints once.
    void formatGrid(bool firstColumnRight);
    // Grows every row, caption row included, to the wrapped lines of its tallest cell. A row
    // never shrinks. Measures each cell once.
    void fitRowHeights();
    // Grows one row for one cell's text.
    void fitCellRowHeight(int row, int col);
    // Sets every row, caption row included, back to one line and fits it again: for a grid whose
    // column widths changed, so rows made tall for narrow columns shrink to their text.
    void refitRowHeights();

    // Row height in pixels (row 0: the caption row).
    int rowHeightOf(int row) const;
    // The number of lines the text takes wrapped at the column width, in the grid's font.
    int wrappedLineCount(const QString &text, int columnWidth) const;
    // Cells measured since the grid was made (for checks that each cell is measured once).
    qint64 measuredCells() const { return m_measured; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QTableWidgetItem *makeItem(const QString &text) const;
    // Row height for a number of lines, and the rows a cell's text takes.
    int heightForLines(int lines) const;
    void growRow(int row, int height);
    double charWidth(QChar c) const;
    void resetFontCache() const;

    // The alignment every data cell of a column has, or MixedAlignment when they differ.
    static constexpr int MixedAlignment = -1;
    QList<int> m_uniformAlignment{LeftTop};
    QList<QVariant> m_rowData; // index = row (row 0 unused)
    bool m_wordWrapRequested{false};
    int m_captionHeight{0};
    int m_baseCaptionHeight{0};
    qint64 m_measured{0};
    mutable bool m_fontCacheValid{false};
    mutable std::array<double, 256> m_latinWidths{};
    mutable QHash<char16_t, double> m_otherWidths;
    mutable double m_lineSpacing{0.0};
};
