#pragma once

#include "platform/ReportPage.h"
#include "platform/TextMetrics.h"

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// The printed report of a window, built operation by operation the way the report writers lay
// their pages out: page set-up, fonts, text lines, table rows, placed texts and new pages, with
// readings of the current position and the page's measures in between. Every length is in twips
// (1440 per inch) and every font size in points.
//
// The document lays out as it goes: each output operation places its texts on the current page
// at once, so that a reading taken right after it (CurrentY above all) is exact. Text widths and
// line heights come from a TextMetrics: the printer's metrics in the program, a fixed metric in
// tests. Painting the pages (preview, printer, PDF) is ReportPrinter's work; this class knows
// nothing of devices.
//
// Output never leaves the page: a line or a row that does not fit above the page's lowest
// position starts a new page by itself, and text wider than its line or column is broken at
// blanks (a word longer than the whole width is broken between characters, except in a row of
// column headings, where it stays whole). A text placed with placeText() that holds "??" is a
// page label: "??" becomes "n of m" (page n of m pages).
//
// The page frame the reports share: Letter paper, margins of 720 twips left and right and 1000
// top and bottom; the reports measure their page tests and place their "Page n of m" labels
// from the page's bottom edge (pageHeight), keeping both above the bottom margin.
class ReportDocument final
{
public:
    enum class Orientation { Portrait = 1, Landscape = 2 };

    // One recorded operation: its name, its arguments as text, and the page and vertical
    // position at which it ran (before it moved anything).
    struct Operation
    {
        QString name;
        QStringList arguments;
        int page{0};
        double y{0};
    };

    explicit ReportDocument(std::shared_ptr<const TextMetrics> metrics = {});

    // The metrics of documents made without their own: the printer's metrics unless a test
    // sets others. Setting nothing (an empty pointer) goes back to the printer's metrics.
    static void setDefaultMetrics(std::shared_ptr<const TextMetrics> metrics);
    static std::shared_ptr<const TextMetrics> defaultMetrics();

    // --- The document ------------------------------------------------------------------------
    // Begins a report. What the document holds stays, so a report may begin again at each of its
    // sections; only a document that was already shown is emptied first.
    void beginReport();
    // Empties the document: no pages, no operations, the default set-up and font.
    void clear();
    bool isEmpty() const;

    // --- Page set-up -------------------------------------------------------------------------
    // A change applies to the current page while nothing is on it, else from the next page on.
    // Margins apply at once to the following output.
    void setPaperSize(QPageSize::PageSizeId paper);
    void setOrientation(Orientation orientation);
    Orientation orientation() const { return m_orientation; }
    void setMargins(double left, double right, double top, double bottom);
    QMarginsF margins() const { return m_margins; }

    // --- Font of the following output ----------------------------------------------------------
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setFontBold(bool on);
    // The second emphasis: underlined text.
    void setFontAccent(bool on);
    void setFontItalic(bool on);
    const FontSpec &font() const { return m_font; }

    // --- Output ------------------------------------------------------------------------------
    // Prints a text as a line at x (the left margin when left out) and y (the current position
    // when left out), and moves the current position below it. An empty text gives an empty line.
    void printLine(const QString &text, std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);
    // Prints one table row from the left margin: each cell in its column as its specification
    // (see ReportColumn) lays it out, wrapped within the column's width; the current position
    // moves below the row's tallest cell. Cells beyond the specifications are not printed, a
    // missing cell is empty. Returns false, printing nothing, when a specification is not one.
    // headerRow marks a row of column headings: in the record, and in that its cells break only
    // at blanks.
    bool printTableRow(const QStringList &cells, const QStringList &specs, bool headerRow = false);
    // Prints one table row as exactly one line, as the reports print the rows they have already
    // broken to fit their columns: each cell on one line in its column, a text wider than its
    // column running on into the gap after it rather than onto a second line (a line break in a
    // cell reads as a blank). The current position moves down one line.
    bool printTableLine(const QStringList &cells, const QStringList &specs);
    // Places a text at x and y (the current position when left out) without moving the current
    // position; used for page labels such as "Page ??".
    void placeText(const QString &text, double x, std::optional<double> y = std::nullopt);
    // Ends the current page; the following output goes on at the top of a new page.
    void newPage();

    // --- Readings ----------------------------------------------------------------------------
    double currentX() const { return m_margins.left(); }
    double currentY() const { return m_y; }
    void setCurrentY(double y);
    double pageWidth() const;
    double pageHeight() const;
    // The top of the printable area: where output starts on a fresh page.
    double pageTop() const { return m_margins.top(); }
    // The lowest position output may reach on a page: the paper's height less its bottom margin.
    double pageBottom() const;
    // Width of a text, and height of its lines (of one line for an empty text), in the current font.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QString()) const;
    static double inchesToTwips(double inches) { return inches * Twips::PerInch; }

    // --- Result ------------------------------------------------------------------------------
    // The laid-out pages, page labels resolved; a trailing page left empty by a last new page
    // does not count. At least one page.
    QList<ReportPage> pages() const;
    int pageCount() const;
    const QList<Operation> &operations() const { return m_operations; }
    const TextMetrics &metrics() const { return *m_metrics; }

    // Marks the document finished and shows it in the print-preview dialog, from which the
    // user prints (see ReportPrinter::showPreview).
    void show(QWidget *parent = nullptr);
    bool isShown() const { return m_shown; }

private:
    void record(const QString &name, const QStringList &arguments);
    ReportPage &currentPage() { return m_pages.last(); }
    void startPage();
    void applyPageSetupToCurrentPage();
    // Starts a new page when something of the given height no longer fits below the current
    // position and the page is not fresh.
    void makeRoomFor(double height);
    QStringList wrap(const QString &text, double width, bool breakWords = true) const;
    QStringList wrapParagraph(const QString &text, double width, bool breakWords) const;
    double lineHeight() const;

    std::shared_ptr<const TextMetrics> m_metrics;
    QPageSize::PageSizeId m_paper{QPageSize::Letter};
    Orientation m_orientation{Orientation::Portrait};
    QMarginsF m_margins{1440, 1440, 1440, 1440};
    FontSpec m_font;
    double m_y{1440};
    QList<ReportPage> m_pages;
    QList<Operation> m_operations;
    bool m_shown{false};
};
