#pragma once

#include "lineupmodel.h"

#include <QList>
#include <QString>

#include <atomic>

// The search for the batting order with the most expected runs per game.
namespace lineup {

inline constexpr int BestOrdersKept = 5;

struct RankedOrder {
    QList<int> batters; // the model's batter indices, leadoff first
    QList<int> rows;    // the same batters' sheet rows
    double runsPerGame = 0;
};

struct LineupSearchResult {
    LineupProblem problem = LineupProblem::None;
    bool proven = false; // every order was valued: best and worst are the true ones
    bool cancelled = false;
    RankedOrder best;
    RankedOrder worst;
    QList<RankedOrder> bestFive; // best first; fewer when there are fewer orders
    quint64 ordersEvaluated = 0;
};

// Shared with the thread that shows the progress: read evaluated and total at any time, call
// cancel() to stop the search soon (it returns what it has, not proven). One per search; it
// must outlive it.
class LineupSearchControl
{
public:
    quint64 evaluated() const { return evaluated_.load(std::memory_order_relaxed); }
    // All the orders for the exhaustive search; for the local search the most it may value,
    // lowered as its restarts finish early, so evaluated reaches total when it is done.
    quint64 total() const { return total_.load(std::memory_order_relaxed); }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    void addEvaluated(quint64 orders) { evaluated_.fetch_add(orders, std::memory_order_relaxed); }
    void setTotal(quint64 orders) { total_.store(orders, std::memory_order_relaxed); }
    void lowerTotal(quint64 orders) { total_.fetch_sub(orders, std::memory_order_relaxed); }

private:
    std::atomic<quint64> evaluated_{0};
    std::atomic<quint64> total_{0};
    std::atomic<bool> cancelled_{false};
};

// threads: how many to use, 0 for one per core. innings: 6, 7 or 9 (any number from 1).
// Values closer than 1e-12 (TieEpsilon) are a tie, which goes to the order whose rows, read
// from the leadoff, come first.

// The exhaustive search up to MaxExhaustiveBatters, the local search beyond.
LineupSearchResult searchLineup(const LineupModel &model, int innings,
                                LineupSearchControl *control = nullptr, int threads = 0);

// Every order valued, (N - 1)! cycles each once for all N first batters; up to
// MaxExhaustiveBatters.
LineupSearchResult exhaustiveSearch(const LineupModel &model, int innings,
                                    LineupSearchControl *control = nullptr, int threads = 0);

// Every one of the N! orders valued on its own in one thread: the plain reference the
// exhaustive search is checked and measured against.
LineupSearchResult bruteForceSearch(const LineupModel &model, int innings,
                                    LineupSearchControl *control = nullptr);

// Swaps and moves from several starting orders, with fixed seeds: the best found, not proven.
LineupSearchResult localSearch(const LineupModel &model, int innings,
                               LineupSearchControl *control = nullptr, int threads = 0);

// What the result is, for the dialog: proven best, or best found.
QString lineupSearchVerdict(const LineupSearchResult &result);

} // namespace lineup
