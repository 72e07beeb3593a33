#include "gamevalues.h"

#include "basesystem.h"

namespace lineup {

namespace {

// What the bases after the batter's plate appearance are worth, seen from the bases before
// it, for the outcomes other than an out: worth[b] = sum of chance * later[bases after]. The
// tables are fixed, so the compiler unrolls it into straight-line code, each product once.
inline void pull(const BatterStep &batter, const Bases &later, Bases &worth)
{
#pragma GCC unroll 8
    for (int bases = 0; bases < BaseStates; ++bases) {
        double sum = 0;
#pragma GCC unroll 6
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            if (Outcome(outcome) != Outcome::Out)
                sum += batter.chance[outcome] * later[Advances[bases][outcome].bases];
        worth[bases] = sum;
    }
}

} // namespace

double GameValues::afterOut(int inning, int outs, int place, int bases) const
{
    const int next = place + 1 == batters_ ? 0 : place + 1;
    if (outs + 1 < OutsPerHalfInning)
        return at(inning, outs + 1, next)[bases];
    return inning + 1 < innings_ ? at(inning + 1, 0, next)[0] : 0.0;
}

// v(p) = c(p) + M(p) v(p + 1) round the order, c(p) the batter's runs and what his out leads
// to, M(p) his other outcomes (pull). Round once from place 0: v(0) = w + P v(0), with
// w = c(0) + M(0) (c(1) + M(1) (... c(n - 1))) and P = M(0) M(1) ... M(n - 1), the same for
// every number of outs of every inning; then back down from place n - 1.
void GameValues::evaluate(const BatterStep *const *order, int batters, int innings)
{
    order_ = order;
    batters_ = batters;
    innings_ = innings > 0 ? innings : 0;
    // Every value is written below before it is read.
    values_.resize(std::size_t(innings_ * OutsPerHalfInning * batters_));
    if (innings_ == 0)
        return;

    BaseSystem round; // I - P
    for (int bases = 0; bases < BaseStates; ++bases) {
        Bases column{};
        column[bases] = 1;
        for (int place = batters - 1; place >= 0; --place) {
            Bases worth;
            pull(*order[place], column, worth);
            column = worth;
        }
        for (int row = 0; row < BaseStates; ++row)
            round.coefficients[row][bases] = (row == bases ? 1.0 : 0.0) - column[row];
    }
    round.factor();

    std::array<Bases, MaxBatters> own; // c(p)
    for (int inning = innings_ - 1; inning >= 0; --inning)
        for (int outs = OutsPerHalfInning - 1; outs >= 0; --outs) {
            for (int place = 0; place < batters; ++place) {
                const BatterStep &batter = *order[place];
                const int next = place + 1 == batters ? 0 : place + 1;
                if (outs + 1 < OutsPerHalfInning) {
                    const Bases &afterOut = at(inning, outs + 1, next);
                    for (int bases = 0; bases < BaseStates; ++bases)
                        own[place][bases] = batter.runs[bases] + batter.out * afterOut[bases];
                } else {
                    // The third out: the next inning starts with him and the bases empty.
                    const double nextInning =
                        inning + 1 < innings_ ? at(inning + 1, 0, next)[0] : 0.0;
                    for (int bases = 0; bases < BaseStates; ++bases)
                        own[place][bases] = batter.runs[bases] + batter.out * nextInning;
                }
            }
            Bases w = own[batters - 1];
            for (int place = batters - 2; place >= 0; --place) {
                Bases worth;
                pull(*order[place], w, worth);
                for (int bases = 0; bases < BaseStates; ++bases)
                    w[bases] = own[place][bases] + worth[bases];
            }
            Bases next = round.solve(w);
            at(inning, outs, 0) = next;
            for (int place = batters - 1; place >= 1; --place) {
                Bases worth;
                pull(*order[place], next, worth);
                for (int bases = 0; bases < BaseStates; ++bases)
                    worth[bases] += own[place][bases];
                at(inning, outs, place) = worth;
                next = worth;
            }
        }
}

bool GameValues::walkNeverWorseThanOut(const bool *marked) const
{
    // Rounding may leave two equal values this far apart; far less than the searches' margin.
    constexpr double rounding = 1e-12;
    for (int inning = 0; inning < innings_; ++inning)
        for (int outs = 0; outs < OutsPerHalfInning; ++outs)
            for (int place = 0; place < batters_; ++place) {
                if (!marked[place])
                    continue;
                const int next = place + 1 == batters_ ? 0 : place + 1;
                const Bases &after = at(inning, outs, next);
                for (int bases = 0; bases < BaseStates; ++bases) {
                    const BaseAdvance walk = Advances[bases][int(Outcome::Walk)];
                    const double walked = walk.runs + after[walk.bases];
                    if (walked < afterOut(inning, outs, place, bases) - rounding)
                        return false;
                }
            }
    return true;
}

} // namespace lineup
