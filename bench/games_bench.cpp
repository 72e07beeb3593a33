// AddGame: a game of 25 players, every column of the form filled, added to a full team's four
// sheets through the game log (the plan worked out, the rows written and recalculated, one undo
// step), the shown sheet repainted | the same cells written straight into the grids, repainted.
// The program takes each add back with Undo before its next turn, untimed; the floor puts its
// cells back. See bench/README.

#include "benchsummary.h"
#include "benchturns.h"
#include "gameops.h"
#include "grid.h"
#include "history.h"
#include "sheetwindow.h"
#include "workbook.h"

#include <QApplication>

#include <vector>

namespace {

using namespace benchteam;
using namespace benchturns;

// A line for every player of the batting sheet, every column typed: a batter's busy day, a
// third of an inning pitched.
Game fullGame(const Grid &batting)
{
    Game game;
    game.date = QDate(2026, 6, 1);
    game.opponent = QStringLiteral("Hawks");
    game.innings = 7;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        GameLine line;
        line.name = batting.text(row, Grid::NameColumn);
        line.values.fill(1);
        line.values[0] = 5; // at bats: the four hits and one out
        line.values[gameColumnByKey("pitches")] = 12;
        game.lines << line;
    }
    return game;
}

struct CellWrite {
    SheetKind sheet;
    int row;
    int column;
    QString before;
    QString after;
};

// What adding the game writes, cell by cell, as the program's own add leaves the grids.
std::vector<CellWrite> writesOf(Workbook &workbook, const Game &game)
{
    std::array<QVector<QString>, SheetKindCount> before;
    for (const SheetKind kind : AllSheetKinds)
        before[slotOf(kind)] = workbook.grid(kind).cells();
    std::vector<CellWrite> writes;
    if (AddGame(workbook, game))
        return writes;
    for (const SheetKind kind : AllSheetKinds) {
        const Grid &grid = workbook.grid(kind);
        for (int offset = 0; offset < int(grid.cells().size()); ++offset)
            if (grid.cells().at(offset) != before[slotOf(kind)].at(offset))
                writes.push_back({kind, offset / grid.columns(), offset % grid.columns(),
                                  before[slotOf(kind)].at(offset), grid.cells().at(offset)});
    }
    workbook.history().undo();
    return writes;
}

bool holds(const Workbook &workbook, const std::vector<CellWrite> &writes, bool after)
{
    for (const CellWrite &write : writes)
        if (workbook.existingGrid(write.sheet)->text(write.row, write.column)
            != (after ? write.after : write.before))
            return false;
    return true;
}

void addGameFigure(benchmark::State &state)
{
    const std::vector<SheetKind> everySheet(AllSheetKinds.begin(), AllSheetKinds.end());
    Program program(everySheet);
    Program bare(everySheet);
    program.shownSheet(SheetKind::Batting);
    bare.shownSheet(SheetKind::Batting);
    Workbook &book = program.window->workbook();
    Workbook &bareBook = bare.window->workbook();
    const Game game = fullGame(book.grid(SheetKind::Batting));
    const std::vector<CellWrite> writes = writesOf(book, game);
    if (writes.empty()) {
        state.SkipWithError("the game was not added");
        return;
    }
    bool added = false;
    bool written = false;
    bool failed = false;
    const Side adding{
        [&] {
            if (added)
                book.history().undo();
            settle();
        },
        [&](Clock::time_point &) {
            failed |= AddGame(book, game).has_value();
            added = true;
            settle();
        },
        [&] { return failed || !holds(book, writes, true) ? "the game was not added" : ""; }};
    const Side writing{
        [&] {
            if (written)
                for (const CellWrite &write : writes)
                    bareBook.grid(write.sheet).setText(write.row, write.column, write.before);
            settle();
        },
        [&](Clock::time_point &) {
            for (const CellWrite &write : writes)
                bareBook.grid(write.sheet).setText(write.row, write.column, write.after);
            written = true;
            settle();
        },
        [&] { return holds(bareBook, writes, true) ? "" : "the cells differ"; }};
    runInTurns(state, adding, writing);
    state.counters["cells"] = double(writes.size());
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("AddGame", addGameFigure)
        ->MinTime(0.3)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    moreSummaryRows().push_back({"adding a game of 25 players, sheets repainted (floor: the same "
                                 "cells written into the grids)",
                                 "AddGame", "AddGame", 1.1, "program_us", "bare_us"});
    return true;
}();

} // namespace
