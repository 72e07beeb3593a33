#include "lineupchoice.h"
#include "lineupchoicerules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>

namespace lineup {

namespace {

// Restarts looking for the best lineup, the first from the strongest players, the others from
// players and orders shuffled with fixed seeds, so that the answer does not depend on the run
// or on the threads; then a few for the worst order of the best lineup's players.
constexpr int BestRestarts = 8;
constexpr int WorstRestarts = 6;
constexpr unsigned WorstSeeds = 1000;
// A restart stops at a lineup no move betters, or after this many passes over the moves; then
// it is kicked out of where it settled this many times, to settle again.
constexpr int MaxPasses = 40;
constexpr int Kicks = 2;
constexpr unsigned KickSeeds = 5000;

// Exchange the players of two free places, take the one at a free place out and put him in at
// another (those between moving up one), or put a player from the bench in a free place.
struct Move {
    enum Kind { Exchange, Insert, FromBench } kind;
    int from; // free places, by their index among them
    int to;
    int player; // FromBench: the bench player's rank
};

struct Restart {
    explicit Restart(int batters, RankDirection towards, unsigned from)
        : direction(towards)
        , seed(from)
        , best(batters, BestOrdersKept)
        , worst(batters, 1, RankDirection::LowestFirst)
    {}

    RankDirection direction;
    unsigned seed; // 0: the strongest players
    OrderRanking best;
    OrderRanking worst;
    quint64 evaluated = 0;
    bool stopped = false;
};

class LocalLineups
{
public:
    LocalLineups(const RankedTeam &team, const ChoiceRules &rules, int innings)
        : team_(team)
        , rules_(rules)
        , innings_(innings)
    {
        for (int place = 0; place < rules.batters; ++place)
            if (std::find(rules.lockedPlace.begin(), rules.lockedPlace.begin() + team.size(), place)
                == rules.lockedPlace.begin() + team.size())
                free_.push_back(place);
        cyclic_ = int(free_.size()) == rules.batters;
    }

    int batters() const { return rules_.batters; }
    // The most orders one restart may value.
    quint64 budget() const
    {
        const quint64 places = quint64(free_.size());
        const quint64 moves = places * (places - 1) / 2 + places * places
                              + places * quint64(team_.size() - batters());
        return (1 + Kicks) * (1 + quint64(MaxPasses) * moves) * quint64(cyclic_ ? batters() : 1);
    }

    // A lineup of the players with `women` women that keeps the rules, the players taken by
    // strength or, with a seed, at random; empty when there is none.
    std::vector<std::int8_t> players(unsigned seed) const;
    bool arrange(const std::vector<std::int8_t> &players, unsigned seed, RankOrder &order) const;
    void improve(Restart &restart, bool changePlayers, const std::vector<std::int8_t> &start,
                 LineupSearchControl *control) const;

private:
    bool keeps(const RankOrder &order) const
    {
        std::array<Gender, MaxBatters> genders{};
        int women = 0;
        for (int place = 0; place < batters(); ++place) {
            genders[place] = rules_.gender[order[place]];
            women += genders[place] == Gender::Female;
        }
        return rules_.fitsOneGenderLimit(women)
               && keepsRunsOfOneGender(genders.data(), batters(), rules_.coed.mostInARow);
    }
    std::vector<Move> moves(bool changePlayers) const;
    // The lineup after the move, or nothing when it cannot be made or breaks a rule.
    std::optional<RankOrder> moved(const RankOrder &order, const Move &move) const;

    const RankedTeam &team_;
    const ChoiceRules &rules_;
    int innings_;
    std::vector<int> free_; // the places no player is locked to
    bool cyclic_ = true;    // none locked: every order is valued from every first batter
};

std::vector<std::int8_t> LocalLineups::players(unsigned seed) const
{
    std::vector<std::int8_t> pool = rules_.optional;
    if (seed != 0) {
        std::mt19937 random(seed);
        for (int place = int(pool.size()) - 1; place > 0; --place)
            std::swap(pool[std::size_t(place)], pool[random() % unsigned(place + 1)]);
    }
    // The number of women closest to the pool's own first choice that some order can keep.
    const auto women = [&](const std::vector<std::int8_t> &set) {
        return int(std::count_if(set.begin(), set.end(), [&](std::int8_t rank) {
            return rules_.gender[rank] == Gender::Female;
        }));
    };
    std::vector<std::int8_t> best;
    int bestDistance = std::numeric_limits<int>::max();
    std::vector<std::int8_t> natural = rules_.forced;
    for (std::size_t index = 0; index < pool.size() && int(natural.size()) < batters(); ++index)
        natural.push_back(pool[index]);
    const int naturalWomen = women(natural);
    for (int wanted = 0; wanted <= batters(); ++wanted) {
        if (!rules_.fitsOneGenderLimit(wanted) || rules_.orders.orders(wanted) == 0)
            continue;
        std::vector<std::int8_t> set = rules_.forced;
        int have = women(set);
        for (const std::int8_t rank : pool) {
            if (int(set.size()) == batters())
                break;
            const bool woman = rules_.gender[rank] == Gender::Female;
            const int men = int(set.size()) - have;
            if (!rules_.coed.any() || (woman ? have < wanted : men < batters() - wanted)) {
                set.push_back(rank);
                have += woman;
            }
        }
        if (int(set.size()) == batters() && (!rules_.coed.any() || have == wanted)
            && std::abs(wanted - naturalWomen) < bestDistance) {
            bestDistance = std::abs(wanted - naturalWomen);
            best = set;
        }
        if (!rules_.coed.any())
            break;
    }
    return best;
}

bool LocalLineups::arrange(const std::vector<std::int8_t> &players, unsigned seed,
                           RankOrder &order) const
{
    order.fill(-1);
    std::vector<std::int8_t> women;
    std::vector<std::int8_t> men;
    for (const std::int8_t rank : players) {
        if (rules_.lockedPlace[rank] >= 0)
            order[rules_.lockedPlace[rank]] = rank;
        else
            (rules_.coed.any() && rules_.gender[rank] == Gender::Female ? women : men)
                .push_back(rank);
    }
    if (seed != 0) {
        std::mt19937 random(seed);
        for (std::vector<std::int8_t> *group : {&women, &men})
            for (int place = int(group->size()) - 1; place > 0; --place)
                std::swap((*group)[std::size_t(place)], (*group)[random() % unsigned(place + 1)]);
    }
    // The genders of the free places, found place by place; then the players in turn.
    std::array<Gender, MaxBatters> genders{};
    for (int place = 0; place < batters(); ++place)
        if (order[place] >= 0)
            genders[place] = rules_.gender[order[place]];
    const int freeWomen = int(women.size());
    const auto fill = [&](auto &&self, std::size_t index, int womenLeft) -> bool {
        if (index == free_.size())
            return !rules_.coed.any()
                   || keepsRunsOfOneGender(genders.data(), batters(), rules_.coed.mostInARow);
        const int menLeft = int(free_.size() - index) - womenLeft;
        for (const Gender gender : {Gender::Female, Gender::Male}) {
            if ((gender == Gender::Female ? womenLeft : menLeft) == 0)
                continue;
            genders[free_[index]] = gender;
            if (self(self, index + 1, womenLeft - (gender == Gender::Female)))
                return true;
        }
        return false;
    };
    if (rules_.coed.any() && !fill(fill, 0, freeWomen))
        return false;
    std::size_t woman = 0;
    std::size_t man = 0;
    for (const int place : free_)
        order[place] =
            rules_.coed.any() && genders[place] == Gender::Female ? women[woman++] : men[man++];
    return true;
}

std::vector<Move> LocalLineups::moves(bool changePlayers) const
{
    std::vector<Move> moves;
    const int places = int(free_.size());
    for (int from = 0; from < places; ++from)
        for (int to = from + 1; to < places; ++to)
            moves.push_back({Move::Exchange, from, to, -1});
    // A move by one place is an exchange already.
    for (int from = 0; from < places; ++from)
        for (int to = 0; to < places; ++to)
            if (std::abs(from - to) > 1)
                moves.push_back({Move::Insert, from, to, -1});
    if (changePlayers)
        for (const std::int8_t player : rules_.optional)
            for (int to = 0; to < places; ++to)
                moves.push_back({Move::FromBench, -1, to, player});
    return moves;
}

std::optional<RankOrder> LocalLineups::moved(const RankOrder &order, const Move &move) const
{
    RankOrder result = order;
    const auto at = [&](int index) -> std::int8_t & { return result[free_[std::size_t(index)]]; };
    switch (move.kind) {
    case Move::Exchange: std::swap(at(move.from), at(move.to)); break;
    case Move::Insert: {
        const std::int8_t player = at(move.from);
        const int step = move.from < move.to ? 1 : -1;
        for (int index = move.from; index != move.to; index += step)
            at(index) = at(index + step);
        at(move.to) = player;
        break;
    }
    case Move::FromBench: {
        const auto end = order.begin() + batters();
        if (std::find(order.begin(), end, move.player) != end
            || std::find(rules_.forced.begin(), rules_.forced.end(), at(move.to))
                   != rules_.forced.end())
            return std::nullopt;
        at(move.to) = std::int8_t(move.player);
        break;
    }
    }
    if (!keeps(result))
        return std::nullopt;
    return result;
}

void LocalLineups::improve(Restart &restart, bool changePlayers,
                           const std::vector<std::int8_t> &start,
                           LineupSearchControl *control) const
{
    RankOrder order;
    if (start.empty() || !arrange(start, restart.seed, order))
        return;
    const OrderRanking &goal =
        restart.direction == RankDirection::HighestFirst ? restart.best : restart.worst;
    const std::vector<Move> moves = this->moves(changePlayers);
    ProgressCounter progress(control);
    std::array<const BatterStep *, MaxBatters> steps{};
    std::array<HalfInning, MaxBatters> halves;
    std::array<double, MaxBatters> values{};
    // The lineup valued, and from its best first batter when none is locked.
    const auto valued = [&](const RankOrder &lineup) {
        for (int place = 0; place < batters(); ++place)
            steps[place] = team_.step(lineup[place]);
        int first = 0;
        if (cyclic_) {
            halfInnings(steps.data(), batters(), halves.data());
            gameRunsForEveryStart(halves.data(), batters(), innings_, values.data());
            first = offerEveryStart(lineup, values.data(), batters(), restart.best, restart.worst,
                                    goal);
        } else {
            values[0] = orderRunsPerGame(steps.data(), batters(), innings_);
            restart.best.offer(values[0], lineup.data());
            restart.worst.offer(values[0], lineup.data());
        }
        restart.stopped = !progress.add(cyclic_ ? quint64(batters()) : 1);
        return std::pair(rotated(lineup, first, batters()), values[first]);
    };
    // Each move taken when it betters the lineup, until none does.
    const auto descend = [&](RankOrder &current, double &runs) {
        for (int pass = 0; pass < MaxPasses && !restart.stopped; ++pass) {
            bool improved = false;
            for (const Move &move : moves) {
                const std::optional<RankOrder> candidate = moved(current, move);
                if (!candidate)
                    continue;
                const auto [better, betterRuns] = valued(*candidate);
                if (goal.ranksBefore(betterRuns, better.data(), runs, current.data())) {
                    current = better;
                    runs = betterRuns;
                    improved = true;
                }
                if (restart.stopped)
                    break;
            }
            if (!improved)
                break;
        }
    };
    auto [current, runs] = valued(order);
    descend(current, runs);
    // Kicked by two random exchanges and, choosing players, one from the bench; the better of
    // the two places is kept.
    std::mt19937 random(restart.seed + KickSeeds);
    const unsigned places = unsigned(free_.size());
    for (int kick = 0; kick < Kicks && !restart.stopped && places > 3; ++kick) {
        RankOrder kicked = current;
        for (int exchange = 0; exchange < 2; ++exchange)
            std::swap(kicked[free_[random() % places]], kicked[free_[random() % places]]);
        if (changePlayers && !rules_.optional.empty())
            if (const std::optional<RankOrder> benched =
                    moved(kicked, {Move::FromBench, -1, int(random() % places),
                                   rules_.optional[random() % rules_.optional.size()]}))
                kicked = *benched;
        if (!keeps(kicked))
            continue;
        auto [settled, settledRuns] = valued(kicked);
        descend(settled, settledRuns);
        if (goal.ranksBefore(settledRuns, settled.data(), runs, current.data())) {
            current = settled;
            runs = settledRuns;
        }
    }
    restart.evaluated = progress.counted();
}

} // namespace

LineupSearchResult localLineupSearch(const LineupModel &candidates, int innings,
                                     const LineupRules &rules, LineupSearchControl *control,
                                     int threads)
{
    if (const LineupProblem problem = rulesProblem(candidates, rules);
        problem != LineupProblem::None)
        return refused(problem);
    const RankedTeam team(candidates);
    const ChoiceRules choice(team, rules);
    const LocalLineups lineups(team, choice, innings);
    if (lineups.players(0).empty())
        return refused(LineupProblem::NoLineupKeepsTheRules);

    std::vector<Restart> restarts;
    for (int restart = 0; restart < BestRestarts; ++restart)
        restarts.emplace_back(choice.batters, RankDirection::HighestFirst, unsigned(restart));
    if (control)
        control->setTotal((BestRestarts + WorstRestarts) * lineups.budget());
    workInParallel(restarts, threads, [&](Restart &restart) {
        lineups.improve(restart, true, lineups.players(restart.seed), control);
    });
    OrderRanking best(choice.batters, BestOrdersKept);
    for (const Restart &restart : restarts)
        best.merge(restart.best);

    // The worst order of the best lineup's players.
    std::vector<Restart> worst;
    std::vector<std::int8_t> chosen;
    if (!best.kept().empty())
        chosen.assign(best.kept().front().order.begin(),
                      best.kept().front().order.begin() + choice.batters);
    for (int restart = 0; restart < WorstRestarts; ++restart)
        worst.emplace_back(choice.batters, RankDirection::LowestFirst,
                           WorstSeeds + unsigned(restart));
    workInParallel(worst, threads,
                   [&](Restart &restart) { lineups.improve(restart, false, chosen, control); });
    OrderRanking worstOrder(choice.batters, 1, RankDirection::LowestFirst);
    quint64 evaluated = 0;
    bool stopped = false;
    for (const std::vector<Restart> *group : {&restarts, &worst})
        for (const Restart &restart : *group) {
            evaluated += restart.evaluated;
            stopped = stopped || restart.stopped;
            if (group == &worst)
                worstOrder.merge(restart.worst);
        }
    // What the restarts did not need comes off the total, so that the progress ends full.
    if (control && !stopped)
        control->setTotal(control->evaluated());
    LineupSearchResult result = team.result(best, worstOrder, false, stopped, evaluated, control);
    result.lineups = 0;
    return result;
}

} // namespace lineup
