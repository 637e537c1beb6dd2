#pragma once

#include <QString>

#include <optional>

// One column of a report table, read from its specification text: an alignment letter ("l" left,
// "r" right), a blank, the column's width in twips, and optionally ";" and the gap in twips that
// follows the column before the next one starts, as in "l 2800;50" or "r 1200;200".
struct ReportColumn
{
    enum class Align { Left, Right };

    Align align{Align::Left};
    double width{0};
    double gap{0};

    // Reads a specification; nothing for a text that is not one (unknown letter, missing or
    // negative width, a gap that is not a number).
    static std::optional<ReportColumn> parse(const QString &spec);

    // The horizontal room the column takes in its row: its width and the gap after it.
    double extent() const { return width + gap; }
};
