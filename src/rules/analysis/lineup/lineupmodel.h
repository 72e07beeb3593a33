#pragma once

#include "batterprobabilities.h"
#include "lineupchain.h"

#include <QList>
#include <QString>

// A batting order's exact expected runs per game from the batters' chances.
namespace lineup {

// What keeps a lineup from being valued; None when it can be.
enum class LineupProblem {
    None,
    NoBatters,
    TooManyBatters,
    // More batters than every order can be tried for (MaxExhaustiveBatters).
    TooManyToTryEveryOrder,
    // Nobody ever makes an out, so an inning would never end: refused rather than capped.
    NoOuts,
    // Outs so rare that an inning would last more than MaxPlateAppearancesPerInning plate
    // appearances on average: no team plays such innings, and the answer would mean nothing.
    FewOuts,
    // The rules of a search that chooses the batters (lineupchoice.h).
    FewerCandidatesThanBatters,
    TooManyToChoose, // more than MaxChosenBatters chosen from more players
    SpotLockedTwice,
    SpotBeyondTheOrder,
    TooManyMustBat,
    GenderUnknown, // a coed rule, and a player whose gender is not known
    NoLineupKeepsTheRules,
};

// The most plate appearances a half-inning may last on average, in the long run (three outs
// over the batters' mean chance of an out), for a lineup to be valued. Any one half-inning then
// lasts at most this plus the batters in the order.
inline constexpr double MaxPlateAppearancesPerInning = 100;

// The message for a problem, translated; empty for None.
QString lineupProblemText(LineupProblem problem);

class LineupModel
{
public:
    LineupModel() = default;
    // The batters' chances from their counts, shrunk toward the team: the batters alone, or
    // every player of the batting sheet.
    explicit LineupModel(const QList<BatterCounts> &batters);
    LineupModel(const QList<BatterCounts> &batters, const QList<BatterCounts> &team);
    // Chances taken as given; rows empty means 1, 2, 3 ...
    explicit LineupModel(const QList<BatterProbabilities> &probabilities,
                         const QList<int> &rows = {});

    int size() const { return int(probabilities_.size()); }
    LineupProblem problem() const { return problem_; }
    int row(int batter) const { return rows_.at(batter); }
    const QList<int> &rows() const { return rows_; }
    const BatterProbabilities &probabilities(int batter) const { return probabilities_.at(batter); }
    const BatterStep &step(int batter) const { return steps_.at(batter); }
    // The batter whose sheet row is `row`, or -1.
    int batterOfRow(int row) const { return int(rows_.indexOf(row)); }

    // The expected runs per game of a batting order: order holds each batter's index once,
    // leadoff first. NaN when the model has a problem or order is not such a list; 0 for no
    // innings.
    double runsPerGame(const QList<int> &order, int innings) const;

private:
    QList<BatterProbabilities> probabilities_;
    QList<int> rows_;
    QList<BatterStep> steps_;
    LineupProblem problem_ = LineupProblem::NoBatters;
};

} // namespace lineup
