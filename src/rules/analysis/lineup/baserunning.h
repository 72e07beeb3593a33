#pragma once

#include <array>

// How runners move on each outcome of a plate appearance. Nothing else moves them: no stolen
// base, no runner thrown out, no double play.
namespace lineup {

// The outcomes of a plate appearance, in the order every probability table uses.
enum class Outcome { Single, Double, Triple, HomeRun, Walk, Out };
inline constexpr int OutcomeCount = 6;

// The bases as bits: 1 first, 2 second, 4 third; 0 empty, 7 loaded.
inline constexpr int BaseStates = 8;
inline constexpr int OutsPerHalfInning = 3;

struct BaseAdvance {
    int bases = 0;
    int runs = 0;
};

namespace detail {

inline constexpr int Home = 4;

// Where a hit sends the batter and the runner on each base: 1 to 3 a base, Home a run.
struct HitRule {
    int batter;
    std::array<int, 3> runnerFrom; // runner on first, second, third
};

inline constexpr std::array<HitRule, 4> HitRules = {{
    {1, {2, Home, Home}},    // single
    {2, {3, Home, Home}},    // double
    {3, {Home, Home, Home}}, // triple
    {Home, {Home, Home, Home}},
}};

constexpr int baseBit(int base)
{
    return 1 << (base - 1);
}

constexpr BaseAdvance hit(int bases, const HitRule &rule)
{
    BaseAdvance after;
    const auto reach = [&after](int base) {
        if (base == Home)
            ++after.runs;
        else
            after.bases |= baseBit(base);
    };
    for (int base = 1; base <= 3; ++base)
        if (bases & baseBit(base))
            reach(rule.runnerFrom[base - 1]);
    reach(rule.batter);
    return after;
}

// A runner moves on a walk only when every base behind him is taken.
constexpr BaseAdvance walk(int bases)
{
    BaseAdvance after{baseBit(1), 0};
    bool forced = true;
    for (int base = 1; base <= 3; ++base) {
        const bool occupied = bases & baseBit(base);
        forced = forced && occupied;
        if (!occupied)
            continue;
        const int to = forced ? base + 1 : base;
        if (to == Home)
            ++after.runs;
        else
            after.bases |= baseBit(to);
    }
    return after;
}

} // namespace detail

// The bases and runs after an outcome other than an out (an out leaves the runners standing).
constexpr BaseAdvance advance(int bases, Outcome outcome)
{
    switch (outcome) {
    case Outcome::Walk: return detail::walk(bases);
    case Outcome::Out: return {bases, 0};
    default: return detail::hit(bases, detail::HitRules[int(outcome)]);
    }
}

// Advances[bases][outcome], worked out once.
inline constexpr auto Advances = [] {
    std::array<std::array<BaseAdvance, OutcomeCount>, BaseStates> table{};
    for (int bases = 0; bases < BaseStates; ++bases)
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            table[bases][outcome] = advance(bases, Outcome(outcome));
    return table;
}();

} // namespace lineup
