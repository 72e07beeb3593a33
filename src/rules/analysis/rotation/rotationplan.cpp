/*
 * Keeps a game's plan as one flat grid of innings by players, scores its fairness and lists the
 * rules it breaks. isFairer orders two scores, and winsTie settles equal ones by the plans
 * themselves. rotationBreaches hands one BreachList through the checks for shape, locks, players
 * and bench in turn, so that call order is the order of the result. The checks read the plan
 * through its accessors and change nothing in it. Innings and players count from 0 throughout.
 */
#include "rotationplan.h"

#include "rotationtexts.h"

#include <algorithm>
#include <tuple>

namespace rotation {

// The -1 fill is what makes a new plan all bench. The product is taken in qsizetype, so it is not
// worked out in int first.
RotationPlan::RotationPlan(int innings, int players)
    : innings_(innings)
    , players_(players)
    , cells_(qsizetype(innings) * players, qint8(-1))
{}

// The cells lie inning after inning: with 12 players, inning 2 and player 3 is cell 2 * 12 + 3 =
// 27. Both numbers must be in range, since player 12 would land on the next inning's first cell.
std::optional<Position> RotationPlan::position(int inning, int player) const
{
    const qint8 cell = cells_.at(qsizetype(inning) * players_ + player);
    if (cell < 0)
        return std::nullopt;
    return Position(cell);
}

void RotationPlan::setPosition(int inning, int player, std::optional<Position> position)
{
    cells_[qsizetype(inning) * players_ + player] = position ? qint8(*position) : qint8(-1);
}

// The grid can hold two players at one position in an inning. The one earlier in the batting order
// is returned then, so finding a double takes a walk over the players, as shapeBreaches does.
int RotationPlan::playerAt(int inning, Position position) const
{
    for (int player = 0; player < players_; ++player)
        if (cells_.at(qsizetype(inning) * players_ + player) == qint8(position))
            return player;
    return -1;
}

QList<int> RotationPlan::bench(int inning) const
{
    QList<int> sitting;
    for (int player = 0; player < players_; ++player)
        if (!position(inning, player))
            sitting.append(player);
    return sitting;
}

void RotationPlan::swap(int inning, int player, int otherPlayer)
{
    // The first player's place is kept before it is overwritten; without the copy both would end
    // up with the second player's. Swapping a player with himself changes nothing.
    const std::optional<Position> first = position(inning, player);
    setPosition(inning, player, position(inning, otherPlayer));
    setPosition(inning, otherPlayer, first);
}

int RotationPlan::inningsInField(int player) const
{
    int played = 0;
    for (int inning = 0; inning < innings_; ++inning)
        played += position(inning, player) ? 1 : 0;
    return played;
}

int RotationPlan::inningsAt(int player, Position position) const
{
    int played = 0;
    // The parameter hides the method of the same name, hence this->. An inning on the bench is an
    // empty optional and never equals a position.
    for (int inning = 0; inning < innings_; ++inning)
        played += this->position(inning, player) == position ? 1 : 0;
    return played;
}

bool isFairer(const RotationScore &a, const RotationScore &b)
{
    // Tuples compare from the left, smaller first, so the preferred innings are negated to let
    // more of them win. Spread 1 with 5 preferred innings beats spread 1 with 4, however many
    // position changes it has, as -5 < -4.
    return std::tuple(a.spread, -a.preferredInnings, a.positionChanges)
           < std::tuple(b.spread, -b.preferredInnings, b.positionChanges);
}

bool winsTie(const RotationPlan &a, const RotationPlan &b)
{
    // Only the innings both plans have are compared. If these agree, neither plan wins, which
    // keeps the order strict: a plan never wins against itself.
    const int innings = std::min(a.innings(), b.innings());
    for (int inning = 0; inning < innings; ++inning)
        for (int position = 0; position < PositionCount; ++position) {
            const int first = a.playerAt(inning, Position(position));
            const int second = b.playerAt(inning, Position(position));
            // An unfilled position (-1) loses to a filled one, though -1 is the smaller number.
            // Players 2 and 5 give true, 2 and -1 true, -1 and 5 false.
            if (first != second)
                return second < 0 || (first >= 0 && first < second);
        }
    return false;
}

RotationScore rotationScore(const RotationProblem &problem, const RotationPlan &plan)
{
    RotationScore score;
    // Without players the loop below would not run, and the spread would come out as 0 less the
    // number of innings.
    if (plan.players() == 0)
        return score;
    int most = 0;
    // Nobody can play more innings than the plan has, so the first player always sets the real
    // value.
    int fewest = plan.innings();
    for (int player = 0; player < plan.players(); ++player) {
        const int played = plan.inningsInField(player);
        most = std::max(most, played);
        fewest = std::min(fewest, played);
        std::optional<Position> last;
        for (int inning = 0; inning < plan.innings(); ++inning) {
            const std::optional<Position> position = plan.position(inning, player);
            if (!position)
                continue;
            // A plan may have more players than the problem; the extra ones count for the spread
            // and the changes but have no preferences to look up.
            if (player < problem.players.size()
                && problem.players.at(player).prefers.contains(*position))
                ++score.preferredInnings;
            // The bench leaves the last position alone: shortstop, bench, shortstop is no change,
            // while shortstop, bench, catcher is one.
            if (last && *last != *position)
                ++score.positionChanges;
            last = position;
        }
    }
    // Players with 6, 4 and 5 innings in the field give a spread of 6 - 4 = 2.
    score.spread = most - fewest;
    return score;
}

namespace {

// Gathers the breaches of one plan, each "the rule: where it is broken".
class BreachList
{
public:
    explicit BreachList(const RotationProblem &problem)
        : problem_(problem)
    {}

    void add(RotationRule rule, int inning, int player, const QString &where)
    {
        // Both texts go in with one call, so a percent sign and digit in a player's name is not
        // filled in a second time.
        const QString text = translated(QT_TRANSLATE_NOOP("Rotation", "%1: %2"))
                                 .arg(ruleText(problem_, rule), where);
        breaches_.append({rule, inning, player, text});
    }
    QString name(int player) const { return playerName(problem_, player); }
    // Moves the breaches out, so it is called once, after the last check.
    QList<RotationBreach> take() { return std::move(breaches_); }

private:
    // A reference, not a copy: the problem must outlive the list.
    const RotationProblem &problem_;
    QList<RotationBreach> breaches_;
};

// Goes position by position, not player by player, because a position nobody plays can only be
// found that way. All breaches carry the Fielders rule, which has no lock index.
void shapeBreaches(const RotationProblem &problem, const RotationPlan &plan, BreachList &list)
{
    const RotationRule shape{RotationRule::Fielders, -1};
    for (int inning = 0; inning < plan.innings(); ++inning)
        for (int position = 0; position < PositionCount; ++position) {
            QList<int> there;
            for (int player = 0; player < plan.players(); ++player)
                if (plan.position(inning, player) == Position(position))
                    there.append(player);
            const QString where = positionName(Position(position));
            // Positions are numbered so that those below the number of fielders are in use. With 9
            // fielders, position 9 must stay empty, and each player found there is a breach of his
            // own.
            if (position >= problem.fielders) {
                for (int player : std::as_const(there))
                    list.add(shape, inning, player,
                             translated(QT_TRANSLATE_NOOP("Rotation", "%1 plays %2 in %3"))
                                 .arg(list.name(player), where, inningsText(inning, inning)));
            } else if (there.isEmpty()) {
                list.add(shape, inning, -1,
                         translated(QT_TRANSLATE_NOOP("Rotation", "nobody plays %1 in %2"))
                             .arg(where, inningsText(inning, inning)));
            } else if (there.size() > 1) {
                // The breach is put on the second of them in batting order, so the grid marks one
                // cell, while the text names both.
                list.add(shape, inning, there.at(1),
                         translated(QT_TRANSLATE_NOOP("Rotation", "%1 and %2 both play %3 in %4"))
                             .arg(list.name(there.at(0)), list.name(there.at(1)), where,
                                  inningsText(inning, inning)));
            }
        }
}

// The locks' players and innings must lie within the plan, which is what rotationProblemError
// checks. The text after the colon is short because ruleText already names the player and the
// position.
void lockBreaches(const RotationProblem &problem, const RotationPlan &plan, BreachList &list)
{
    for (int index = 0; index < problem.locks.size(); ++index) {
        const RotationLock &lock = problem.locks.at(index);
        for (int inning = lock.firstInning; inning <= lock.lastInning; ++inning)
            if (plan.position(inning, lock.player) != lock.position) {
                list.add({RotationRule::Lock, index}, inning, lock.player,
                         translated(QT_TRANSLATE_NOOP("Rotation", "not in %1"))
                             .arg(inningsText(inning, inning)));
                // One breach for each lock, at the first inning that fails: a lock on innings 0 to
                // 3 broken in 1 and 3 is told for 1.
                break;
            }
    }
}

// What one player's innings break.
void playerBreaches(const RotationProblem &problem, const RotationPlan &plan, int player,
                    BreachList &list)
{
    const RotationRules &rules = problem.rules;
    const RotationPlayer &who = problem.players.at(player);
    const QString name = list.name(player);
    const int played = plan.inningsInField(player);
    // The total belongs to the whole game, so the breach has inning -1. A minimum of 0 means the
    // rule is off.
    if (rules.minInningsInField > 0 && played < rules.minInningsInField)
        list.add({RotationRule::MinInningsInField, -1}, -1, player,
                 translated(QT_TRANSLATE_NOOP("Rotation", "%1 plays %2")).arg(name).arg(played));
    int pitched = 0;
    int caught = 0;
    int lastPitched = -1;
    bool pitchedAgain = false;
    for (int inning = 0; inning < plan.innings(); ++inning) {
        const std::optional<Position> position = plan.position(inning, player);
        if (!position) {
            // Looks back one inning, so three innings on the bench in a row give two breaches, at
            // the second and the third.
            if (rules.noSittingTwiceInARow && inning > 0 && !plan.position(inning - 1, player))
                list.add({RotationRule::NoSittingTwiceInARow, -1}, inning, player,
                         translated(QT_TRANSLATE_NOOP("Rotation", "%1 sits in %2"))
                             .arg(name, inningsText(inning - 1, inning)));
            continue;
        }
        // A position beyond the number of fielders is left out here, since shapeBreaches has
        // already told it.
        if (int(*position) < problem.fielders && !who.mayPlay.contains(*position))
            list.add({RotationRule::OnlyPositionsHeMayPlay, -1}, inning, player,
                     translated(QT_TRANSLATE_NOOP("Rotation", "%1 plays %2 in %3"))
                         .arg(name, positionName(*position), inningsText(inning, inning)));
        if (*position == Position::Catcher) {
            // Here pitched holds only the innings before this one, so catching first and pitching
            // later does not count. With a limit of 1, a player who pitches in inning 0 and
            // catches in 2 and 3 gets two breaches.
            if (rules.noCatchingAfterInningsPitched > 0
                && pitched >= rules.noCatchingAfterInningsPitched)
                list.add({RotationRule::NoCatchingAfterPitching, -1}, inning, player,
                         translated(QT_TRANSLATE_NOOP("Rotation", "%1 catches in %2"))
                             .arg(name, inningsText(inning, inning)));
            ++caught;
        }
        if (*position == Position::Pitcher) {
            if (!who.mayPitchToday)
                list.add({RotationRule::OnlyPitchersOfTheDayPitch, -1}, inning, player,
                         translated(QT_TRANSLATE_NOOP("Rotation", "%1 pitches in %2"))
                             .arg(name, inningsText(inning, inning)));
            // A gap since his last inning as pitcher means he left the mound: after innings 0 and
            // 1, pitching in 3 finds 1 instead of 2. The flag keeps it to one breach a player, at
            // the first return.
            if (rules.pitcherLeavesForGood && lastPitched >= 0 && lastPitched != inning - 1
                && !pitchedAgain) {
                pitchedAgain = true;
                list.add({RotationRule::PitcherLeavesForGood, -1}, inning, player,
                         translated(QT_TRANSLATE_NOOP("Rotation", "%1 pitches again in %2"))
                             .arg(name, inningsText(inning, inning)));
            }
            lastPitched = inning;
            ++pitched;
        }
    }
    // This compares the totals after the loop, so the order does not matter: with a limit of 4,
    // pitching in inning 0 and catching in 1 to 4 is a breach too.
    if (rules.noPitchingAfterInningsCaught > 0 && pitched > 0
        && caught >= rules.noPitchingAfterInningsCaught)
        list.add({RotationRule::NoPitchingAfterCatching, -1}, -1, player,
                 translated(QT_TRANSLATE_NOOP("Rotation", "%1 catches %2 and pitches %3"))
                     .arg(name)
                     .arg(caught)
                     .arg(pitched));
    if (rules.maxInningsAtOnePosition > 0)
        for (int position = 0; position < problem.fielders; ++position) {
            const int there = plan.inningsAt(player, Position(position));
            if (there > rules.maxInningsAtOnePosition)
                list.add({RotationRule::MaxInningsAtOnePosition, -1}, -1, player,
                         translated(QT_TRANSLATE_NOOP("Rotation", "%1 plays %2 innings at %3"))
                             .arg(name)
                             .arg(there)
                             .arg(positionName(Position(position))));
        }
}

void benchBreaches(const RotationProblem &problem, const RotationPlan &plan, BreachList &list)
{
    if (!problem.rules.benchGoesRound)
        return;
    // Counts for each player the innings sat so far, this one included.
    QList<int> sat(plan.players(), 0);
    for (int inning = 0; inning < plan.innings(); ++inning) {
        const QList<int> bench = plan.bench(inning);
        // The whole bench is counted before anyone is judged. With three players, if the first two
        // sit in inning 0 and the first and third in inning 1, the first is back in time, as
        // everyone has now sat.
        for (int player : bench)
            ++sat[player];
        // The first in batting order who has not sat is the one the text names; -1 means that
        // everyone has, and the rule can no longer be broken.
        const int notYet = int(sat.indexOf(0));
        if (notYet < 0)
            continue;
        // Equal to 2, not at least 2, so a third time on the bench does not tell the same player
        // again.
        for (int player : bench)
            if (sat.at(player) == 2) // his second time, with someone yet to sit
                list.add(
                    {RotationRule::BenchGoesRound, -1}, inning, player,
                    translated(
                        QT_TRANSLATE_NOOP("Rotation", "%1 sits again in %2 before %3 has sat"))
                        .arg(list.name(player), inningsText(inning, inning), list.name(notYet)));
    }
}

} // namespace

QList<RotationBreach> rotationBreaches(const RotationProblem &problem, const RotationPlan &plan)
{
    // This must come before the checks: playerBreaches looks up problem.players by the plan's
    // player numbers, and lockBreaches reads the plan at the problem's innings.
    if (plan.innings() != problem.innings || plan.players() != problem.players.size())
        return {};
    BreachList list(problem);
    shapeBreaches(problem, plan, list);
    lockBreaches(problem, plan, list);
    for (int player = 0; player < plan.players(); ++player)
        playerBreaches(problem, plan, player, list);
    benchBreaches(problem, plan, list);
    return list.take();
}

} // namespace rotation
