// The game-day rotation's search beside the plain generate-and-test of the tests
// (rotationmodel.h: every plan generated inning by inning, each tested against the rules):
//
//   Search/small, Plain/small   ten players, three innings, nine fielders: the first seeded
//                               random team with at least a thousand plans that keep the
//                               rules, so that the plain search finishes; both prove one plan
//   Search/12x6x9, /15x7x10     a youth team, every rule on, two locks (the first child
//                               pitching innings 1-2, the second catching innings 1-3, of the
//                               fifteen 1-2: with five on the bench an inning the first round
//                               of the bench is innings 1-3, in which a catcher locked to all
//                               three could not sit); the search stopped at LimitSeconds when
//                               not proven (the counter "proven" says which)

#include "rotationmodel.h"
#include "rotationsearch.h"
#include "rotationteams.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr double LimitSeconds = 2.0;

// The first seeded team from 2000 on with a plan among at least a thousand that keep the rules.
const rotation::RotationProblem &smallTeam()
{
    static const rotation::RotationProblem team = [] {
        for (unsigned seed = 2000;; ++seed) {
            rotation::RotationProblem problem = rotationteams::randomProblem(seed, 10, 3, 9);
            if (rotationmodel::plainSearch(problem).plans >= 1000)
                return problem;
        }
    }();
    return team;
}

// Stops the search at the limit from a thread of its own.
rotation::RotationAnswer planWithin(const rotation::RotationProblem &problem, double seconds)
{
    rotation::RotationControl control;
    std::atomic<bool> done{false};
    std::thread watch([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        control.cancel();
    });
    rotation::RotationAnswer answer = rotation::planRotation(problem, &control);
    done = true;
    watch.join();
    return answer;
}

void counters(benchmark::State &state, const rotation::RotationAnswer &answer)
{
    state.counters["proven"] = answer.status == rotation::RotationAnswer::Proven ? 1 : 0;
    state.counters["nodes"] = double(answer.nodes);
    state.counters["spread"] = answer.score.spread;
    state.counters["preferred"] = answer.score.preferredInnings;
    state.counters["changes"] = answer.score.positionChanges;
    state.counters["bound_preferred"] = answer.bound.preferredInnings;
    state.counters["bound_changes"] = answer.bound.positionChanges;
}

void searchSmall(benchmark::State &state)
{
    const auto &problem = smallTeam();
    rotation::RotationAnswer answer;
    for (auto _ : state) {
        answer = rotation::planRotation(problem);
        benchmark::DoNotOptimize(answer.nodes);
    }
    counters(state, answer);
}

void plainSmall(benchmark::State &state)
{
    const auto &problem = smallTeam();
    rotationmodel::Best best;
    for (auto _ : state) {
        best = rotationmodel::plainSearch(problem);
        benchmark::DoNotOptimize(best.plans);
    }
    state.counters["plans"] = double(best.plans);
    state.counters["found"] = best.found ? 1 : 0;
}

void searchYouth(benchmark::State &state, int players, int innings, int fielders, int catcherLocked)
{
    const auto problem = rotationteams::youthTeam(players, innings, fielders, 4, 1, catcherLocked);
    rotation::RotationAnswer answer;
    for (auto _ : state) {
        answer = planWithin(problem, LimitSeconds);
        benchmark::DoNotOptimize(answer.nodes);
    }
    counters(state, answer);
}

} // namespace

BENCHMARK(searchSmall)->Name("Search/small")->Unit(benchmark::kMillisecond);
BENCHMARK(plainSmall)->Name("Plain/small")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchYouth, 12x6x9, 12, 6, 9, 3)
    ->Name("Search/12x6x9")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(searchYouth, 15x7x10, 15, 7, 10, 2)
    ->Name("Search/15x7x10")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
