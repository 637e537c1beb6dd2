// Filling and sorting the result list of a name results window.
//
// Fill: a live reply of 10,000 or 50,000 rows (framed, Windows-1252, as the server sends it) is
// put into ReceiveBuffer and read into the list by the window's own reply loop (classifying,
// parsing, logging, adding rows). The floor is a bare list widget of the same kind filled with
// the same rows already split into cells, one row at a time, updates off.
// Sort: the window's header click on Case Number and on Date Filed.
// District: a civil district reply of the same sizes read into the civil district results
// window, against the bare list floor of its eight columns.

#include "BenchMain.h"
#include "Counted.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "courts/NameReplyParser.h"
#include "district/frmDiscisNameResults.h"
#include "net/Connection.h"
#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"
#include "results/frmNameSearchResults.h"
#include "testserver/DistrictRecords.h"
#include "testserver/NameSearchRecords.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Live rows; with writtenDates their Date Filed cells read "Jan 5, 2009" instead of 1/5/2009.
QStringList benchRows(int rows, bool writtenDates = false)
{
    QStringList lines = NameSearchRecords::liveRows(QStringLiteral("BENCH"), QStringLiteral("King"), rows);
    if (writtenDates) {
        const QLocale c = QLocale::c();
        for (QString &line : lines) {
            QStringList f = line.split(QLatin1Char('~'));
            const QDate date = QDate::fromString(f.at(2), QStringLiteral("M/d/yyyy"));
            if (date.isValid())
                f[2] = c.toString(date, QStringLiteral("MMM d, yyyy"));
            line = f.join(QLatin1Char('~'));
        }
    }
    return lines;
}

QByteArray framedReply(int rows, bool writtenDates = false)
{
    QByteArray bytes;
    const QStringList lines = benchRows(rows, writtenDates);
    bytes.reserve(rows * 90);
    bytes += "|SEARCHING~King|";
    for (const QString &line : lines)
        bytes += '|' + Codepage::fromUnicode(line) + '|';
    bytes += "|EOF~|";
    return bytes;
}

QList<QStringList> preparedRows(int rows)
{
    QList<QStringList> out;
    for (const QString &line : NameSearchRecords::liveRows(QStringLiteral("BENCH"), QStringLiteral("King"), rows))
        out << *NameReplyParser::parseRow(line, ResultKind::Live);
    return out;
}

std::unique_ptr<frmNameSearchResults> newWindow()
{
    auto w = std::make_unique<frmNameSearchResults>();
    w->Timer1.stop();
    w->tmrBlink.stop();
    w->show();
    return w;
}

void BM_FillFromBuffer(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const QByteArray reply = framedReply(rows);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = newWindow();
        ClearReceiveBuffer();
        ReceiveBuffer.append(reply);
        state.ResumeTiming();
        int filled = 0;
        {
            const bench::Counted counted;
            filled = w->readBufferedReply();
        }
        state.PauseTiming();
        if (filled != rows)
            state.SkipWithError("not every row reached the list");
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_FloorBareList(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const QList<QStringList> prepared = preparedRows(rows);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<QTreeWidget>();
        // Set up as the results window sets its list up.
        list->setColumnCount(6);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->show();
        list->setUpdatesEnabled(false);
        state.ResumeTiming();
        {
            const bench::Counted counted;
            for (const QStringList &cells : prepared)
                list->addTopLevelItem(new QTreeWidgetItem(cells));
            list->setUpdatesEnabled(true);
        }
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void sortBench(benchmark::State &state, int column, bool writtenDates = false)
{
    const int rows = static_cast<int>(state.range(0));
    const QByteArray reply = framedReply(rows, writtenDates);
    auto w = newWindow();
    ClearReceiveBuffer();
    ReceiveBuffer.append(reply);
    w->readBufferedReply();
    for (auto _ : state) {
        const bench::Counted counted;
        w->listview1_ColumnClick(column);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_SortByCaseNumber(benchmark::State &state)
{
    sortBench(state, 1);
}

void BM_SortByDateFiled(benchmark::State &state)
{
    sortBench(state, 2);
}

// Dates written with the month's name: each different cell is read once per sort.
void BM_SortByDateFiledWrittenOut(benchmark::State &state)
{
    sortBench(state, 2, true);
}

QStringList districtRows(int rows)
{
    return DistrictRecords::caseRows(QStringLiteral("BENCH"), QStringLiteral("M17"), true, rows);
}

void BM_DistrictFillFromBuffer(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    QByteArray reply = "|SEARCHING~M17|";
    for (const QString &line : districtRows(rows))
        reply += '|' + Codepage::fromUnicode(line) + '|';
    reply += "|EOF~|";
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<frmDiscisNameResults>();
        w->Timer1.stop();
        w->tmrBlink.stop();
        w->show();
        ClearReceiveBuffer();
        ReceiveBuffer.append(reply);
        state.ResumeTiming();
        int filled = 0;
        {
            const bench::Counted counted;
            filled = w->readBufferedReply();
        }
        state.PauseTiming();
        if (filled != rows)
            state.SkipWithError("not every row reached the list");
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_DistrictFloorBareList(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    QList<QStringList> prepared;
    for (const QString &line : districtRows(rows))
        prepared << line.trimmed().split(QLatin1Char('~')).mid(0, 8);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<QTreeWidget>();
        list->setColumnCount(8);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->show();
        list->setUpdatesEnabled(false);
        state.ResumeTiming();
        {
            const bench::Counted counted;
            for (const QStringList &cells : prepared)
                list->addTopLevelItem(new QTreeWidgetItem(cells));
            list->setUpdatesEnabled(true);
        }
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

BENCHMARK(BM_DistrictFloorBareList)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistrictFillFromBuffer)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorBareList)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFromBuffer)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByCaseNumber)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByDateFiled)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByDateFiledWrittenOut)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
