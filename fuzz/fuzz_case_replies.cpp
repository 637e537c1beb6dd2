// Case window replies under any text: layout lines, summary replies of each court, tab rows and
// bankruptcy case lists go through the readers and into a grid. Nothing may crash, read past a
// line's fields or hang; the grid must hold what the reader gave and never more than the caps.
//
// Input: the first byte picks the court and the tab, the rest is the reply (Windows-1252), one
// line per LF.

#include "casedetails/CaseGrid.h"
#include "casedetails/GridLayoutLines.h"
#include "casedetails/SummaryReply.h"
#include "casedetails/TabGrids.h"
#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QApplication *app = nullptr;
CaseGrid *grid = nullptr;
QTemporaryDir *home = nullptr;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// The system's font configuration library keeps its caches in a way the leak checker cannot
// follow; only its allocations are passed over.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    home = new QTemporaryDir;
    ProgramFolder::setPath(home->path());
    grid = new CaseGrid;
    grid->resize(700, 400);
    // Fonts are loaded once, on first use; do it here so no run counts it as its own leak.
    TabGrids::FillTabGrid(*grid, TabGrids::Tab::Docket, {QStringLiteral("GRIDDEF~Date~100~"), QStringLiteral("x y~")},
                          QStringLiteral("WA"), 0);
    for (int b = 0; b < 256; ++b) {
        const uint8_t warm[] = {static_cast<uint8_t>(b), '\n', 'a', '~', '\n'};
        LLVMFuzzerTestOneInput(warm, sizeof warm);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    static const char *states[] = {"WA", "OR", "ID", "WAWBK", "ORBK", "IDBK", "WAEBK", "XX"};
    const QString state = QString::fromLatin1(states[data[0] & 7]);
    const int tabIndex = (data[0] >> 3) & 7;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QStringList lines = Codepage::toUnicode(bytes).split(QLatin1Char('\n'));

    // Layout lines, each line on its own.
    for (const QString &line : lines) {
        for (const auto &r : {GridLayoutLines::parseGridDef(line), GridLayoutLines::parseColDefByPosition(line),
                              GridLayoutLines::parseColDefByKind(line).result}) {
            check(r.ok() != !r.error.isEmpty() || r.ok());
            if (r.ok()) {
                check(r.columns->count() <= GridLayoutLines::MaxColumns);
                check(r.columns->captions.size() == r.columns->percents.size());
            }
        }
    }

    // A tab reply of this court.
    const auto tab = static_cast<TabGrids::Tab>(tabIndex);
    const TabGrids::TabGridData d = TabGrids::parseTabReply(tab, lines, state, state.endsWith("BK") ? 1 : 0);
    check(d.rows.size() <= GridLayoutLines::MaxReplyLines);
    TabGrids::fillTabGrid(*grid, tab, d);
    if (d.kind == TabGrids::TabGridData::Kind::Table) {
        check(grid->rows() == d.rows.size() + 1);
        check(grid->cols() <= GridLayoutLines::MaxColumns);
    }

    // The same lines as a summary reply, and as a bankruptcy case list.
    SummaryReply::Context c;
    c.lblState = state;
    c.lblCaseTitle = QStringLiteral("Pending ..");
    c.lboxTabReqQueue = {QStringLiteral("BKRPT~SUMMARY~1~WAW~")};
    const SummaryReply::Outcome o = SummaryReply::parseSummary(lines, c);
    check(o.list1.size() == (o.kind == SummaryReply::Outcome::Kind::CaseList ? o.rows.size() : 0));
    SummaryReply::fillSummaryGrid(*grid, o);
    QStringList list = lines;
    list.prepend(QStringLiteral("MULTIPLE"));
    c.lblState = QStringLiteral("WAWBK");
    const SummaryReply::Outcome multiple = SummaryReply::parseSummary(list, c);
    check(multiple.kind == SummaryReply::Outcome::Kind::CaseList);
    check(multiple.rows.size() == multiple.list1.size());
    SummaryReply::fillSummaryGrid(*grid, multiple);
    return 0;
}
