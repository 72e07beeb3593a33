#pragma once

#include "lineupranking.h"
#include "lineupsearch.h"

#include <QtConcurrent/QtConcurrentMap>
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
    // The order's value, its half-innings worked out each on its own.
    double runsPerGame(const std::int8_t *order, int innings) const;
    // values[s]: the value of the order that starts at place s of the cyclic order `cycle`
    // and goes round; each half-inning worked out once for all of them.
    void runsForEveryStart(const RankOrder &cycle, int innings, double *values) const;

    LineupSearchResult result(const OrderRanking &best, const OrderRanking &worst, bool proven,
                              bool cancelled, quint64 evaluated) const;

private:
    RankedOrder rankedOrder(const RankedCandidate &candidate) const;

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

// The order that starts at place `first` of the cycle and goes round.
RankOrder rotated(const RankOrder &cycle, int first, int batters);

// Offers the order from every start of the cycle to both rankings; returns the start whose
// order `goal` ranks first.
int offerEveryStart(const RankOrder &cycle, const double *values, int batters, OrderRanking &best,
                    OrderRanking &worst, const OrderRanking &goal);

// The result from units of work that each kept their own best and worst orders.
template<typename Unit>
LineupSearchResult mergedResult(const RankedTeam &team, const std::vector<Unit> &units, bool proven)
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
    return team.result(best, worst, proven, cancelled, evaluated);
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
    QtConcurrent::blockingMap(&pool, units, work);
}

// Counts orders for the progress a few at a time, so that threads seldom meet on the counter.
class ProgressCounter
{
public:
    explicit ProgressCounter(LineupSearchControl *control)
        : control_(control)
    {}
    ~ProgressCounter() { flush(); }

    // Whether the search should go on.
    bool add(quint64 orders)
    {
        pending_ += orders;
        total_ += orders;
        if (pending_ >= 256)
            flush();
        return !(control_ && control_->isCancelled());
    }
    void flush()
    {
        if (control_ && pending_ > 0)
            control_->addEvaluated(pending_);
        pending_ = 0;
    }
    quint64 counted() const { return total_; }

private:
    LineupSearchControl *control_;
    quint64 pending_ = 0;
    quint64 total_ = 0;
};

} // namespace lineup
