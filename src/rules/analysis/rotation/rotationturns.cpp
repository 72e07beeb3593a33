/*
 * Builds a plan greedily, inning by inning: the players are sorted into their order of turn, then
 * matched to positions by augmenting paths. The counts and last positions each inning leaves
 * behind steer the sorting and matching of the next. No earlier inning is revisited, so one that
 * can't be filled, or a rule broken in the finished plan, ends in an empty plan.
 */
#include "rotationturns.h"

#include <QList>

#include <algorithm>
#include <numeric>

namespace rotation {

namespace {

// Who plays the positions of one inning: players in their order of turn, each taking a
// position he may play, moving those placed before him along where that frees one.
class InningMatch
{
public:
    InningMatch(const RotationProblem &problem, int inning)
        : problem_(problem)
        , inning_(inning)
        , atPosition_(problem.fielders, -1)
    {}

    // Places the player if he can be, by an augmenting path; his last position first.
    bool place(int player, std::optional<Position> last)
    {
        // One seen list serves the whole chain of moves, so each position is tried at most once
        // per call and the recursion ends.
        QList<bool> seen(problem_.fielders, false);
        return tryPlace(player, last, seen);
    }
    bool isFull() const
    {
        return std::none_of(atPosition_.begin(), atPosition_.end(), [](int p) { return p < 0; });
    }
    int playerAt(int position) const { return atPosition_.at(position); }

private:
    // The lock test refuses when exactly one of player and position matches: with player 4 locked
    // at position 2, he is refused everywhere else and the others are refused 2.
    bool mayPlay(int player, int position) const
    {
        const RotationPlayer &who = problem_.players.at(player);
        const auto at = Position(position);
        if (!who.mayPlay.contains(at) || (at == Position::Pitcher && !who.mayPitchToday))
            return false;
        // A lock holds its position for its player in its innings.
        for (const RotationLock &lock : problem_.locks)
            if (inning_ >= lock.firstInning && inning_ <= lock.lastInning
                && (lock.player == player) != (int(lock.position) == position))
                return false;
        return true;
    }
    bool tryPlace(int player, std::optional<Position> last, QList<bool> &seen)
    {
        QList<int> order(problem_.fielders);
        std::iota(order.begin(), order.end(), 0);
        // Brings the last position to the front and leaves the rest ascending: with last 2, 0 1 2
        // 3 becomes 2 0 1 3.
        if (last && int(*last) < problem_.fielders)
            std::rotate(order.begin(), order.begin() + int(*last), order.begin() + int(*last) + 1);
        for (const int position : order) {
            if (seen[position] || !mayPlay(player, position))
                continue;
            seen[position] = true;
            const int holder = atPosition_[position];
            // The holder must find another position before this one is overwritten, so a failed
            // attempt leaves the match unchanged.
            if (holder < 0 || tryPlace(holder, std::nullopt, seen)) {
                atPosition_[position] = player;
                return true;
            }
        }
        return false;
    }

    const RotationProblem &problem_;
    int inning_;
    QList<int> atPosition_;
};

bool isLockedIn(const RotationProblem &problem, int player, int inning)
{
    return std::any_of(problem.locks.begin(), problem.locks.end(), [&](const RotationLock &lock) {
        return lock.player == player && inning >= lock.firstInning && inning <= lock.lastInning;
    });
}

} // namespace

RotationPlan planInTurns(const RotationProblem &problem)
{
    const int players = int(problem.players.size());
    RotationPlan plan(problem.innings, players);
    QList<int> played(players, 0);
    QList<std::optional<Position>> last(players);
    for (int inning = 0; inning < problem.innings; ++inning) {
        QList<int> turn(players);
        std::iota(turn.begin(), turn.end(), 0);
        const auto satBefore = [&](int player) {
            return inning > 0 && !plan.position(inning - 1, player);
        };
        std::stable_sort(turn.begin(), turn.end(), [&](int a, int b) {
            const auto key = [&](int p) {
                // False sorts before true, hence the negations: a locked player with 3 innings
                // goes ahead of an unlocked one with 1. The stable sort leaves full ties in list
                // order.
                return std::tuple(!isLockedIn(problem, p, inning), played[p], !satBefore(p));
            };
            return key(a) < key(b);
        });
        InningMatch match(problem, inning);
        for (const int player : turn) {
            if (match.isFull())
                break;
            // A player who can't be placed is passed over for the next. Those already placed may
            // change position but stay in the inning.
            match.place(player, last[player]);
        }
        if (!match.isFull())
            return {};
        for (int position = 0; position < problem.fielders; ++position) {
            const int player = match.playerAt(position);
            plan.setPosition(inning, player, Position(position));
            ++played[player];
            last[player] = Position(position);
        }
    }
    // The matching heeds only locks, allowed positions and mayPitchToday, so the remaining rules
    // can be checked only now, on the whole plan.
    if (!rotationBreaches(problem, plan).isEmpty())
        return {};
    return plan;
}

} // namespace rotation
