// Filling a case window's Docket grid from a long Washington reply.
//
// Fill: a Docket reply of 4,000 or 20,000 lines (a GRIDDEF line, then date, code and a docket
// entry long enough to wrap over several lines) read and written into a CaseGrid by the tab fill:
// layout line, newest entry first, cells, alignment pass and row heights fitted to the wrapped
// text. The floor is a bare QTableWidget of the same columns and widths filled with the same
// cells already split, updates off. The fill must stay linear (five times the lines at most 5.5
// times the time) and within 3 times the floor of the same size.

#include "BusyCores.h"
#include "Counted.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/TabGrids.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kGridWidth = 900;

QStringList docketReply(int lines)
{
    static const char *words[] = {"motion", "order",   "granting", "denying", "plaintiff", "defendant",
                                  "notice", "hearing", "filed",    "counsel", "exhibit",   "declaration",
                                  "of",     "the",     "for",      "summary", "judgment",  "continuance"};
    QStringList out{QStringLiteral("GRIDDEF~Date~Code~Docket Entry~12~10~78~")};
    out.reserve(lines);
    for (int i = 1; i < lines; ++i) {
        QString entry;
        // 10 to 40 words: one to four lines at the column's width.
        const int count = 10 + (i * 7) % 31;
        for (int w = 0; w < count; ++w) {
            if (w > 0)
                entry += QLatin1Char(' ');
            entry += QLatin1String(words[(i + w * 5) % 18]);
        }
        out << QStringLiteral("%1/%2/2009~%3~%4~")
                   .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                   .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                   .arg(QStringLiteral("MT%1").arg(i % 97))
                   .arg(entry);
    }
    return out;
}

void BM_DocketFill(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    const QStringList reply = docketReply(lines);
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<CaseGrid>();
        grid->resize(kGridWidth, 600);
        grid->show();
        state.ResumeTiming();
        bool ok = false;
        {
            const bench::Counted counted;
            ok = TabGrids::FillTabGrid(*grid, TabGrids::Tab::Docket, reply, QStringLiteral("WA"), 0);
        }
        state.PauseTiming();
        const bool filled = ok && grid->rows() == lines;
        grid.reset();
        if (!filled) {
            state.SkipWithError("the Docket grid did not get every line");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_FloorBareTable(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    const QStringList reply = docketReply(lines);
    QList<QStringList> prepared;
    prepared.reserve(lines);
    for (int i = 1; i < reply.size(); ++i)
        prepared << reply.at(i).split(QLatin1Char('~')).mid(0, 3);
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<QTableWidget>();
        table->resize(kGridWidth, 600);
        table->setColumnCount(3);
        table->setColumnWidth(0, 108);
        table->setColumnWidth(1, 90);
        table->setColumnWidth(2, 702);
        table->show();
        table->setUpdatesEnabled(false);
        state.ResumeTiming();
        {
            const bench::Counted counted;
            table->setRowCount(static_cast<int>(prepared.size()));
            for (int r = 0; r < prepared.size(); ++r) {
                const QStringList &cells = prepared.at(r);
                for (int c = 0; c < 3; ++c)
                    table->setItem(r, c, new QTableWidgetItem(cells.at(c)));
            }
            table->setUpdatesEnabled(true);
        }
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

BENCHMARK(BM_DocketFill)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorBareTable)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bool busy = bench::takeOption(argc, argv, "--busy");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The fill logs; keep the log in a scratch program folder.
    QTemporaryDir home;
    ProgramFolder::setPath(home.path());
    ::benchmark::Initialize(&argc, argv);
    {
        const bench::BusyCores burners(busy);
        ::benchmark::RunSpecifiedBenchmarks();
    }
    ::benchmark::Shutdown();
    ProgramFolder::setPath(QString());
    return 0;
}
