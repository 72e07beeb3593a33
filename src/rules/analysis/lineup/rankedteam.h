#pragma once

#include "lineupranking.h"
#include "lineupsearch.h"

#include "threadwork.h"

#include <QThreadPool>

#include <array>
#include <cstdint>

// What the searches share: the batters ranked by their rows, and the result built from what
// they kept.
namespace lineup {

class RankedTeam
{
public:
    explicit RankedTeam(const LineupModel &model);

    int size() const { return size_; }
    const BatterStep *step(int rank) const { return steps_[rank]; }
    // The model's batter of a rank.
    int batter(int rank) const { return batterOfRank_[rank]; }
    const LineupModel &model() const { return model_; }
    // The order's value, its half-innings worked out each on its own.
    double runsPerGame(const std::int8_t *order, int innings) const;
    // values[s]: the value of the order that starts at place s of the cyclic order `cycle`
    // and goes round; each half-inning worked out once for all of them.
    void runsForEveryStart(const RankOrder &cycle, int innings, double *values) const;

    // The result from what the rankings kept; a search that stopped early says why.
    LineupSearchResult result(const OrderRanking &best, const OrderRanking &worst, bool proven,
                              bool stopped, quint64 evaluated,
                              const LineupSearchControl *control) const;
    RankedOrder rankedOrder(const RankedCandidate &candidate, int batters) const;

    const LineupModel &model_;
    int size_ = 0;
    std::array<int, MaxBatters> batterOfRank_{};
    std::array<const BatterStep *, MaxBatters> steps_{};
};

inline LineupSearchResult refused(LineupProblem problem)
{
    LineupSearchResult result;
    result.problem = problem;
    return result;
}

// Each batter's runs in a half-inning in which he bats every time, by rank; without end for
// one who never makes an out.
std::array<double, MaxBatters> ownStrength(const RankedTeam &team);

// The order that starts at place `first` of the cycle and goes round.
RankOrder rotated(const RankOrder &cycle, int first, int batters);

// Offers the order from every start of the cycle to both rankings; returns the start whose
// order `goal` ranks first.
int offerEveryStart(const RankOrder &cycle, const double *values, int batters, OrderRanking &best,
                    OrderRanking &worst, const OrderRanking &goal);

// The result from units of work that each kept their own best and worst orders.
template<typename Unit>
LineupSearchResult mergedResult(const RankedTeam &team, const std::vector<Unit> &units, bool proven,
                                const LineupSearchControl *control)
{
    OrderRanking best(team.size(), BestOrdersKept);
    OrderRanking worst(team.size(), 1, RankDirection::LowestFirst);
    quint64 evaluated = 0;
    bool cancelled = false;
    for (const Unit &unit : units) {
        best.merge(unit.best);
        worst.merge(unit.worst);
        evaluated += unit.evaluated;
        cancelled = cancelled || unit.cancelled;
    }
    return team.result(best, worst, proven, cancelled, evaluated, control);
}

// Every unit of work through work(unit): on this thread alone for one thread, else on a pool
// of `threads` (0 for one per core).
template<typename Unit, typename Work>
void workInParallel(std::vector<Unit> &units, int threads, Work work)
{
    if (threads == 1) {
        for (Unit &unit : units)
            work(unit);
        return;
    }
    QThreadPool pool;
    if (threads > 0)
        pool.setMaxThreadCount(threads);
    threadwork::forEach(pool, units, work);
}

// Counts orders for the progress a few at a time, so that threads seldom meet on the counter:
// those done with (valued, each for itself) and those valued only to bound others.
class ProgressCounter
{
public:
    explicit ProgressCounter(LineupSearchControl *control)
        : control_(control)
    {}
    ~ProgressCounter() { flush(); }
    ProgressCounter(const ProgressCounter &) = delete;
    ProgressCounter &operator=(const ProgressCounter &) = delete;

    // Whether the search should go on.
    bool add(quint64 orders) { return add(orders, orders); }
    bool add(quint64 done, quint64 valued)
    {
        pendingDone_ += done;
        pendingValued_ += valued;
        total_ += done;
        valued_ += valued;
        if (pendingValued_ >= 256 || pendingDone_ >= 256)
            flush();
        return !(control_ && control_->shouldStop());
    }
    void flush()
    {
        if (control_ && pendingDone_ > 0)
            control_->addEvaluated(pendingDone_);
        if (control_ && pendingValued_ > 0)
            control_->addValued(pendingValued_);
        pendingDone_ = 0;
        pendingValued_ = 0;
    }
    quint64 counted() const { return total_; }
    quint64 valued() const { return valued_; }

private:
    LineupSearchControl *control_;
    quint64 pendingDone_ = 0;
    quint64 pendingValued_ = 0;
    quint64 total_ = 0;
    quint64 valued_ = 0;
};

} // namespace lineup
