#pragma once

#include "lineupmodel.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <atomic>
#include <limits>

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
    // Every order was valued or ruled out by a bound: best and worst are the true ones.
    bool proven = false;
    bool cancelled = false; // stopped by cancel()
    bool timedOut = false;  // stopped at the control's deadline
    RankedOrder best;
    // The worst order of the best lineup's batters (of the batters, when they all bat).
    RankedOrder worst;
    QList<RankedOrder> bestFive; // best first; fewer when there are fewer orders
    quint64 ordersEvaluated = 0;
    // The searches that choose the batters or keep rules: the lineups keeping the rules (an
    // order of a set of batters each), and when not proven the most any of them could score;
    // 0 and NaN from the others.
    quint64 lineups = 0;
    double bound = std::numeric_limits<double>::quiet_NaN();
};

// Shared with the thread that shows the progress: read evaluated, total and valued at any
// time, call cancel() to stop the search soon (it returns what it has, not proven). One per
// search; it must outlive it.
class LineupSearchControl
{
public:
    // The orders done with: valued, or ruled out by a bound (a whole family of lineups at once).
    quint64 evaluated() const { return evaluated_.load(std::memory_order_relaxed); }
    // All the orders for the exhaustive search; for the local search the most it may value,
    // lowered as its restarts finish early, so evaluated reaches total when it is done.
    quint64 total() const { return total_.load(std::memory_order_relaxed); }
    // The orders whose value was worked out, those that only bound others included.
    quint64 valued() const { return valued_.load(std::memory_order_relaxed); }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // Past the deadline the search stops as if cancelled, and says it ran out of time. Set it
    // before the search starts.
    void setDeadline(QDeadlineTimer deadline) { deadline_ = deadline; }
    bool pastDeadline() const { return deadline_.hasExpired(); }
    bool shouldStop() const { return isCancelled() || pastDeadline(); }

    void addEvaluated(quint64 orders) { evaluated_.fetch_add(orders, std::memory_order_relaxed); }
    void addValued(quint64 orders) { valued_.fetch_add(orders, std::memory_order_relaxed); }
    void setTotal(quint64 orders) { total_.store(orders, std::memory_order_relaxed); }
    void lowerTotal(quint64 orders) { total_.fetch_sub(orders, std::memory_order_relaxed); }

private:
    std::atomic<quint64> evaluated_{0};
    std::atomic<quint64> total_{0};
    std::atomic<quint64> valued_{0};
    std::atomic<bool> cancelled_{false};
    QDeadlineTimer deadline_{QDeadlineTimer::Forever};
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

// What the result is, for the dialog: proven best, or best found (with the most any lineup
// could score, when known).
QString lineupSearchVerdict(const LineupSearchResult &result);

// A count as the user's locale writes it, with its thousands separators ("362,880"); English
// where the locale is C.
QString countText(quint64 count);

} // namespace lineup
