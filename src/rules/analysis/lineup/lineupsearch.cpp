/*
 * Searches batting orders by trying each one, and words the outcome for the user. Both searches
 * here refuse a model with a problem, work on ranks through a RankedTeam, and gather the few best
 * orders and the single worst in rankings. The exhaustive search divides the cycles into units
 * that threads fill separately and that are merged at the end, while the brute-force search walks
 * the permutations one by one. A control, when given, learns the total before any order is valued.
 */
#include "lineupsearch.h"

#include "lineupcount.h"
#include "rankedteam.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lineup {

namespace {

// The cycles are shared out by their first batters: rank 0 always first, then each choice of
// the next PrefixLength - 1, the rest taking every order behind them.
constexpr int PrefixLength = 3;

LineupProblem everyOrderProblem(const LineupModel &model)
{
    // The model's own problem comes first, so an empty team is reported as such, and a team too
    // large for any model is not described as merely too large for this search.
    if (model.problem() != LineupProblem::None)
        return model.problem();
    return model.size() > MaxExhaustiveBatters ? LineupProblem::TooManyToTryEveryOrder
                                               : LineupProblem::None;
}

struct CycleUnit {
    RankOrder prefix{};
    int prefixLength = 0;
    OrderRanking best;
    OrderRanking worst;
    quint64 evaluated = 0;
    bool cancelled = false;
};

std::vector<CycleUnit> cycleUnits(int batters)
{
    // Teams of one or two batters have no full prefix; the shorter one then holds the whole cycle
    // and leaves a single unit.
    const int prefixLength = std::min(batters, PrefixLength);
    std::vector<CycleUnit> units;
    RankOrder prefix{};
    // Every arrangement of prefixLength - 1 distinct ranks out of 1 .. batters - 1.
    const auto extend = [&](auto &&self, int length) -> void {
        if (length == prefixLength) {
            // Each unit owns its rankings, so threads working on different units share none. Nine
            // batters give 8 * 7 = 56 units.
            units.push_back({prefix, prefixLength, OrderRanking(batters, BestOrdersKept),
                             OrderRanking(batters, 1, RankDirection::LowestFirst)});
            return;
        }
        for (int rank = 1; rank < batters; ++rank) {
            if (std::find(prefix.begin(), prefix.begin() + length, rank) != prefix.begin() + length)
                continue;
            prefix[length] = std::int8_t(rank);
            self(self, length + 1);
        }
    };
    // Starts at length 1 because the zero-filled prefix already has rank 0 in first place. Fixing
    // it there means that rotations of one cycle are not generated as separate cycles.
    extend(extend, 1);
    return units;
}

void valueCycles(const RankedTeam &team, int innings, CycleUnit &unit, LineupSearchControl *control)
{
    const int batters = team.size();
    RankOrder cycle = unit.prefix;
    std::array<std::int8_t, MaxBatters> rest{};
    int restLength = 0;
    // Collected in rising order, which next_permutation needs in order to reach every arrangement
    // before it returns false. With nine batters the six left over make 720 arrangements, and 56
    // units of 720 are the 8! = 40,320 cycles.
    for (int rank = 0; rank < batters; ++rank)
        if (std::find(cycle.begin(), cycle.begin() + unit.prefixLength, rank)
            == cycle.begin() + unit.prefixLength)
            rest[restLength++] = std::int8_t(rank);
    ProgressCounter progress(control);
    std::array<double, MaxBatters> values{};
    do {
        std::copy(rest.begin(), rest.begin() + restLength, cycle.begin() + unit.prefixLength);
        team.runsForEveryStart(cycle, innings, values.data());
        offerEveryStart(cycle, values.data(), batters, unit.best, unit.worst, unit.best);
        // One cycle stands for as many orders as there are batters, one for each leadoff, so the
        // count moves on by that number: 40,320 cycles of nine make 362,880 orders. The stop is
        // tested after the cycle's values are offered, so a cancelled unit still keeps what it
        // last worked out.
        if (!progress.add(batters)) {
            unit.cancelled = true;
            break;
        }
    } while (std::next_permutation(rest.begin(), rest.begin() + restLength));
    unit.evaluated = progress.counted();
}

} // namespace

LineupSearchResult searchLineup(const LineupModel &model, int innings, LineupSearchControl *control,
                                int threads)
{
    // An empty team also goes this way and is refused there with its problem.
    if (model.size() <= MaxExhaustiveBatters)
        return exhaustiveSearch(model, innings, control, threads);
    return localSearch(model, innings, control, threads);
}

LineupSearchResult exhaustiveSearch(const LineupModel &model, int innings,
                                    LineupSearchControl *control, int threads)
{
    if (const LineupProblem problem = everyOrderProblem(model); problem != LineupProblem::None)
        return refused(problem);
    const RankedTeam team(model);
    if (control)
        control->setTotal(factorial(team.size()));
    std::vector<CycleUnit> units = cycleUnits(team.size());
    workInParallel(units, threads,
                   [&](CycleUnit &unit) { valueCycles(team, innings, unit, control); });

    return mergedResult(team, units, true, control);
}

LineupSearchResult bruteForceSearch(const LineupModel &model, int innings,
                                    LineupSearchControl *control)
{
    if (const LineupProblem problem = everyOrderProblem(model); problem != LineupProblem::None)
        return refused(problem);
    const RankedTeam team(model);
    if (control)
        control->setTotal(factorial(team.size()));
    OrderRanking best(team.size(), BestOrdersKept);
    OrderRanking worst(team.size(), 1, RankDirection::LowestFirst);
    RankOrder order{};
    // The walk must begin at the lowest permutation; from any other start next_permutation would
    // miss the orders before it.
    std::iota(order.begin(), order.begin() + team.size(), 0);
    ProgressCounter progress(control);
    bool cancelled = false;
    do {
        const double runs = team.runsPerGame(order.data(), innings);
        best.offer(runs, order.data());
        worst.offer(runs, order.data());
        // The order just valued is already in both rankings when a stop is noticed, and the loop
        // then ends before moving to the next.
        cancelled = !progress.add(1);
    } while (!cancelled && std::next_permutation(order.begin(), order.begin() + team.size()));
    return team.result(best, worst, true, cancelled, progress.counted(), control);
}

QString lineupSearchVerdict(const LineupSearchResult &result)
{
    if (result.problem != LineupProblem::None)
        return lineupProblemText(result.problem);
    // Zero lineups marks a search that neither chose batters nor kept rules. This has to be tested
    // before the next case, which a count of zero would also satisfy and report as 0 lineups.
    if (result.proven && result.lineups == 0)
        return QCoreApplication::translate("Lineup", "best of all %1 orders, proven")
            .arg(countText(result.ordersEvaluated));
    if (result.proven && result.ordersEvaluated >= result.lineups)
        return QCoreApplication::translate("Lineup", "best of all %1 lineups, proven")
            .arg(countText(result.lineups));
    if (result.proven)
        return QCoreApplication::translate(
                   "Lineup", "best of all %1 lineups, proven: %2 of them valued, the others "
                             "ruled out by what their best batters could add")
            .arg(countText(result.lineups), countText(result.ordersEvaluated));
    // The bound is NaN unless a search supplied one, and NaN has to be found with isnan because it
    // compares unequal even to itself.
    if (!std::isnan(result.bound))
        return QCoreApplication::translate(
                   "Lineup", "best found, not proven: no lineup scores more than %1 runs a game")
            .arg(QString::number(result.bound, 'f', 3));
    return QCoreApplication::translate("Lineup", "best found, not proven");
}

QString countText(quint64 count)
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Grouped by thousands, as the locale would; Qt 6.4 leaves out the first separator of a
    // locale that groups only from five digits ("2722.023" in Spanish), so it is done here.
    const QString digits = QString::number(count);
    // A sample of four digits shows the locale's habit: if 1234 comes back without a separator,
    // grouping starts at five digits, so 1234 stays whole while 12345 is split.
    const bool fromFive = !locale.toString(1234).contains(locale.groupSeparator());
    if (digits.size() < (fromFive ? 5 : 4))
        return digits;
    QString grouped;
    for (qsizetype index = 0; index < digits.size(); ++index) {
        // A separator goes wherever the digits still to come are a multiple of three: in 362880
        // that is at index 3, with three left. Index 0 is left out, or the six digits ahead of it
        // would put a separator at the front.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += digits.at(index);
    }
    return grouped;
}

} // namespace lineup
