/*
 * Starts the program in a settled state and times it against a floor within one benchmark.
 * runInTurns prepares a side untimed, times its step, stores the seconds by side and part, and
 * turns them into median counters once the loop is over. The sides' own checks come last and can
 * still fail the run.
 */
#include "benchturns.h"

#include "grid.h"
#include "sheetwindow.h"
#include "tableline.h"

#include <map>

namespace benchturns {

using namespace benchteam;

void fillSheet(SheetWindow &sheet, int variant)
{
    setPlayerRows(sheet.grid(), sheetRows(sheet.kind(), true, variant).mid(Grid::FirstPlayerRow));
}

Program::Program(const std::vector<SheetKind> &filled, int variant)
    : window(std::make_unique<MainWindow>(desktop))
{
    showAndWaitExposed(*window);
    for (const SheetKind kind : filled)
        fillSheet(window->sheet(kind), variant);
    settle();
}

Program::~Program()
{
    // The window goes while desktop is still alive, and settle then carries out deferred deletions
    // before the desktop follows.
    window.reset();
    settle();
}

SheetWindow &Program::shownSheet(SheetKind kind)
{
    SheetWindow &sheet = window->sheet(kind);
    window->showSheet(kind);
    settle();
    return sheet;
}

void runInTurns(benchmark::State &state, const Side &program, const Side &bare,
                const std::array<const char *, 2> &parts)
{
    const std::array<std::pair<std::string, const Side *>, 2> sides = {
        std::pair{std::string("program"), &program}, std::pair{std::string("bare"), &bare}};
    std::map<std::string, std::vector<double>> series;
    bool programFirst = true;
    for (auto _ : state) {
        double total = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // The first iteration runs program then bare, the second bare then program, so neither
            // side always follows the other.
            const auto &[name, side] = sides[(turn == 0) == programFirst ? 0 : 1];
            side->prepare();
            const Clock::time_point start = Clock::now();
            // A step that never sets split counts wholly as its second part.
            Clock::time_point split = start;
            side->step(split);
            const Clock::time_point end = Clock::now();
            const double seconds = std::chrono::duration<double>(end - start).count();
            total += seconds;
            series[name + "_us"].push_back(seconds);
            if (parts[0]) {
                series[name + '_' + parts[0] + "_us"].push_back(
                    std::chrono::duration<double>(split - start).count());
                series[name + '_' + parts[1] + "_us"].push_back(
                    std::chrono::duration<double>(end - split).count());
            }
        }
        state.SetIterationTime(total);
        programFirst = !programFirst;
    }
    // The series hold seconds up to here; the factor 1e6 makes the medians microseconds, as the
    // counter names say.
    for (const auto &[counter, seconds] : series)
        state.counters[counter] = tableline::quantile(seconds, 0.5) * 1e6;
    for (const std::string &error : {program.check(), bare.check()})
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
}

} // namespace benchturns
