/*
 * Turns batters' counts or ready-made chances into a checked model and values a batting order with
 * it. The constructors that take counts end in the one that takes chances, which builds a step for
 * each batter and settles the model's problem once. Valuing an order reads that stored problem
 * first, then checks the order and passes the batters' steps, in batting order, to the chain
 * calculation.
 */
#include "lineupmodel.h"

#include <QCoreApplication>

#include <limits>

namespace lineup {

QString lineupProblemText(LineupProblem problem)
{
    // With no default case, a compiler that warns about unhandled enumerators can point out a new
    // problem that has no message yet.
    switch (problem) {
    case LineupProblem::None: return {};
    case LineupProblem::NoBatters:
        return QCoreApplication::translate("Lineup", "There are no batters to put in order.");
    case LineupProblem::TooManyBatters:
        return QCoreApplication::translate("Lineup", "A batting order holds at most %1 batters.")
            .arg(MaxBatters);
    case LineupProblem::TooManyToTryEveryOrder:
        return QCoreApplication::translate("Lineup",
                                           "Every order can be tried for at most %1 batters.")
            .arg(MaxExhaustiveBatters);
    case LineupProblem::NoOuts:
        return QCoreApplication::translate(
            "Lineup", "The team has made no outs, so its innings would never end.");
    case LineupProblem::FewOuts:
        return QCoreApplication::translate("Lineup",
                                           "The team makes so few outs that its innings would "
                                           "last more than %1 plate appearances on average.")
            .arg(MaxPlateAppearancesPerInning);
    case LineupProblem::FewerCandidatesThanBatters:
        return QCoreApplication::translate("Lineup", "Fewer players are checked than are to bat.");
    case LineupProblem::TooManyToChoose:
        return QCoreApplication::translate(
                   "Lineup", "Tallyhand chooses at most %1 batters from the players checked.")
            .arg(MaxChosenBatters);
    case LineupProblem::SpotLockedTwice:
        return QCoreApplication::translate("Lineup",
                                           "Two players are locked to the same spot in the order.");
    case LineupProblem::SpotBeyondTheOrder:
        return QCoreApplication::translate("Lineup",
                                           "A player is locked to a spot beyond the last batter.");
    case LineupProblem::TooManyMustBat:
        return QCoreApplication::translate(
            "Lineup", "More players must bat than there are spots in the order.");
    case LineupProblem::GenderUnknown:
        return QCoreApplication::translate(
            "Lineup", "The coed rule needs the gender of every checked player.");
    case LineupProblem::NoLineupKeepsTheRules:
        return QCoreApplication::translate("Lineup",
                                           "No lineup of the checked players keeps the rules.");
    }
    return {};
}

LineupModel::LineupModel(const QList<BatterCounts> &batters)
    : LineupModel(batters, batters)
{}

LineupModel::LineupModel(const QList<BatterCounts> &batters, const QList<BatterCounts> &team)
    : LineupModel(shrunkProbabilities(batters, team))
{
    // The delegated constructor was given no rows and numbered the batters 1, 2, 3; those numbers
    // give way here to the rows the counts carry.
    rows_.clear();
    for (const BatterCounts &batter : batters)
        rows_.append(batter.row);
}

LineupModel::LineupModel(const QList<BatterProbabilities> &probabilities, const QList<int> &rows)
    : probabilities_(probabilities)
    , rows_(rows)
{
    // Only the missing tail is filled: rows 4, 7 for four batters become 4, 7, 3, 4. A list that
    // is too long is cut by the resize below, so rows and batters stay the same length.
    for (int batter = int(rows_.size()); batter < size(); ++batter)
        rows_.append(batter + 1);
    rows_.resize(size());
    double outs = 0; // in one time through the order
    for (const BatterProbabilities &batter : probabilities_) {
        steps_.append(BatterStep::of(batter));
        outs += batter.of(Outcome::Out);
    }
    // The order of the tests matters. An empty team also sums to zero outs but must be reported as
    // having no batters, and the division is reached only once outs is above zero. Nine batters
    // whose out chances sum to 0.25 give 3 * 9 / 0.25 = 108 plate appearances, over the limit of
    // 100; a sum of 0.5 gives 54 and passes.
    if (size() == 0)
        problem_ = LineupProblem::NoBatters;
    else if (size() > MaxBatters)
        problem_ = LineupProblem::TooManyBatters;
    else if (!(outs > 0))
        problem_ = LineupProblem::NoOuts;
    else if (OutsPerHalfInning * size() / outs > MaxPlateAppearancesPerInning)
        problem_ = LineupProblem::FewOuts;
    else
        problem_ = LineupProblem::None;
}

double LineupModel::runsPerGame(const QList<int> &order, int innings) const
{
    constexpr double invalid = std::numeric_limits<double>::quiet_NaN();
    // A model without a problem has at most MaxBatters batters, which is what lets the fixed
    // arrays below be indexed without a further size check.
    if (problem_ != LineupProblem::None || order.size() != size())
        return invalid;
    std::array<bool, MaxBatters> placed{};
    for (int batter : order) {
        // The range test must come before placed is indexed. With the length already equal to the
        // team's size, no index out of range and none repeated means each batter appears exactly
        // once.
        if (batter < 0 || batter >= size() || placed[batter])
            return invalid;
        placed[batter] = true;
    }
    std::array<const BatterStep *, MaxBatters> steps{};
    for (int place = 0; place < size(); ++place)
        steps[place] = &steps_[order[place]];
    return orderRunsPerGame(steps.data(), size(), innings);
}

} // namespace lineup
