#pragma once

#include <array>
#include <cmath>
#include <utility>

// The 24 base-out states of a half-inning in which one batter bats every time, with the
// runner rules written out again here and solved by plain elimination: what the lineup
// model's figures are checked against.
namespace ownchain {

// single, double, triple, home run, walk, out; they add up to 1.
using Chances = std::array<double, 6>;

inline constexpr int States = 24; // outs * 8 + bases, bases 1 first, 2 second, 4 third

// The runs still to come in the half-inning from each state.
inline std::array<long double, States> runsFromEveryState(const Chances &batter)
{
    const auto after = [](int bases, int outcome) -> std::pair<int, int> {
        const bool first = bases & 1, second = bases & 2, third = bases & 4;
        switch (outcome) {
        case 0: return {1 | (first ? 2 : 0), second + third};
        case 1: return {2 | (first ? 4 : 0), second + third};
        case 2: return {4, first + second + third};
        case 3: return {0, first + second + third + 1};
        case 4:
            if (first && second && third)
                return {7, 1};
            if (first && second)
                return {7, 0};
            if (first)
                return {3 | bases, 0};
            return {bases | 1, 0};
        default: return {bases, 0};
        }
    };
    // runs(state) = sum over outcomes of chance * (runs scored + runs(next state)).
    std::array<std::array<long double, States + 1>, States> system{};
    for (int outs = 0; outs < 3; ++outs)
        for (int bases = 0; bases < 8; ++bases) {
            auto &row = system[outs * 8 + bases];
            row[outs * 8 + bases] += 1;
            for (int outcome = 0; outcome < 6; ++outcome) {
                const auto [to, runs] = after(bases, outcome);
                const int toOuts = outs + (outcome == 5 ? 1 : 0);
                row[States] += batter[outcome] * runs;
                if (toOuts < 3)
                    row[toOuts * 8 + to] -= batter[outcome];
            }
        }
    for (int column = 0; column < States; ++column) {
        int pivot = column;
        for (int row = column + 1; row < States; ++row)
            if (std::abs(system[row][column]) > std::abs(system[pivot][column]))
                pivot = row;
        std::swap(system[column], system[pivot]);
        for (int row = 0; row < States; ++row)
            if (row != column) {
                const long double factor = system[row][column] / system[column][column];
                for (int rest = column; rest <= States; ++rest)
                    system[row][rest] -= factor * system[column][rest];
            }
    }
    std::array<long double, States> runs{};
    for (int state = 0; state < States; ++state)
        runs[state] = system[state][States] / system[state][state];
    return runs;
}

} // namespace ownchain
