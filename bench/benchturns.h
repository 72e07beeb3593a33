#pragma once

// What the benchmarks of the program's windows share: the program as the coach starts it, and
// the turns in which a figure's program side and its floor take their steps.

#include "benchteam.h"
#include "fakedesktop.h"
#include "mainwindow.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SheetWindow;

namespace benchturns {

using benchteam::Clock;

// Puts a full team on a sheet of the program.
void fillSheet(SheetWindow &sheet, int variant);

// The program as the coach starts it, with the team filled in on the sheets asked for.
struct Program {
    FakeDesktop desktop;
    std::unique_ptr<MainWindow> window;

    explicit Program(const std::vector<SheetKind> &filled = {}, int variant = 0);
    ~Program();

    SheetWindow &shownSheet(SheetKind kind);
};

// Every figure is the program and its floor taking turns, step for step in one benchmark, so
// that a moment in which a busy machine takes the processor away falls on both alike: a side
// prepares (untimed), takes its timed step, and after the last step checks what it did.
struct Side {
    std::function<void()> prepare = [] {};
    // Sets split where the step's first part ends, when the figure has parts.
    std::function<void(Clock::time_point &split)> step;
    std::function<std::string()> check = [] { return std::string(); };
};

// Each iteration runs one step of each side, the first of them in turn, and takes as its time
// the sum of both. Each repetition reports, in microseconds, the median step of each side
// ("program_us", "bare_us") and of its parts ("program_save_us" ...), which the table reads.
void runInTurns(benchmark::State &state, const Side &program, const Side &bare,
                const std::array<const char *, 2> &parts = {nullptr, nullptr});

} // namespace benchturns
