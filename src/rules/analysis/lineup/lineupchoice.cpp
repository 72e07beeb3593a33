#include "lineupchoice.h"

#include "lineupbound.h"
#include "lineupchoicerules.h"
#include "lineupcount.h"
#include "rankedteam.h"
#include "setorders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

namespace lineup {

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();
// A bound within this of the fifth best lineup is looked into: rounding leaves values some
// 1e-14 apart, and lineups within TieEpsilon are ties that the rows decide.
constexpr double BoundMargin = 1e-9;
// At least this many stand-ins in a first, rough bound: a 24th of a set's orders to value.
constexpr int WeakestStandingIn = 4;

// Branch and bound over the sets of batters. A family is every set that holds the players
// `in` and toChoose() of the undecided ones; its bound is the best order of `in` with each
// undecided batter's place taken by a stand-in at least as good as every undecided player (of
// his gender under a coed rule), which no lineup of the family can beat (lineupbound.h). The
// family with the highest bound comes next: bounded more closely if it can be, else split by
// the strongest undecided player (with him, without him), or, once it is one set, valued order
// by order. A family whose bound is below the fifth best lineup found is ruled out whole.
//
// A bound is worked out when its family comes first, and in two steps where its stand-ins are
// few: roughly, with the weakest players sure to bat standing in as well, then closely; most
// families and sets never need the second step. Nor does a bound need all its orders once
// one of them is worth enough to keep the family in.
class FamilySearch
{
public:
    FamilySearch(const LineupModel &candidates, int innings, const LineupRules &rules,
                 LineupSearchControl *control, int threads)
        : team_(candidates)
        , rules_(team_, rules)
        , innings_(innings)
        , control_(control)
        , threads_(threads)
        , best_(rules_.batters, BestOrdersKept)
        , worstOfBest_(rules_.batters, 1, RankDirection::LowestFirst)
    {}

    LineupSearchResult run();

private:
    using Ranks = std::vector<std::int8_t>;
    enum class Bounded { ByParent, Roughly, Closely };

    struct Family {
        Ranks in;
        int next = 0; // the undecided: rules_.optional from here
        double bound = Unbounded;
        quint64 lineups = 0;
        quint64 sequence = 0; // among equal bounds, the family made first goes first
        Bounded bounded = Bounded::ByParent;
    };
    struct Lower {
        bool operator()(const Family &a, const Family &b) const
        {
            return a.bound != b.bound ? a.bound < b.bound : a.sequence > b.sequence;
        }
    };

    int undecided(const Family &family) const { return int(rules_.optional.size()) - family.next; }
    int toChoose(const Family &family) const { return rules_.batters - int(family.in.size()); }
    bool isOneSet(const Family &family) const
    {
        return toChoose(family) == 0 || toChoose(family) == undecided(family);
    }
    Ranks setOf(const Family &family) const;
    quint64 lineupsOf(const Family &family) const;
    // The family bounded one step more closely, or valued when it is one set bounded already.
    void lookInto(const Family &family);
    double boundOf(const Ranks &in, const Ranks &undecided, int choose, int weakest);
    const BatterProbabilities &probabilities(std::int8_t rank) const
    {
        return team_.model().probabilities(team_.batter(rank));
    }
    void branch(const Family &family);
    void valueSet(const Ranks &set, bool counted);
    bool worthLooking(double bound) const { return best_.couldKeep(bound + BoundMargin); }
    // The value above which a lineup would be kept among the best, once there are enough.
    std::optional<double> worthKeeping() const
    {
        if (int(best_.kept().size()) < BestOrdersKept)
            return std::nullopt;
        return best_.kept().back().runs + BoundMargin;
    }
    void ruleOut(const Family &family)
    {
        if (control_)
            control_->addEvaluated(family.lineups);
    }
    void push(Family family)
    {
        family.sequence = sequence_++;
        open_.push(std::move(family));
    }

    const RankedTeam team_;
    const ChoiceRules rules_;
    int innings_;
    LineupSearchControl *control_;
    int threads_;
    OrderRanking best_;
    OrderRanking worstOfBest_; // the worst order of the best lineup's set
    std::priority_queue<Family, std::vector<Family>, Lower> open_;
    quint64 sequence_ = 0;
    quint64 valuedOrders_ = 0;
    bool stopped_ = false;
    Ranks first_; // the set valued before the search, for a lineup to beat
};

FamilySearch::Ranks FamilySearch::setOf(const Family &family) const
{
    Ranks set = family.in;
    if (toChoose(family) > 0)
        set.insert(set.end(), rules_.optional.begin() + family.next, rules_.optional.end());
    std::sort(set.begin(), set.end());
    return set;
}

quint64 FamilySearch::lineupsOf(const Family &family) const
{
    const int choose = toChoose(family);
    const int left = undecided(family);
    if (choose < 0 || choose > left)
        return 0;
    if (!rules_.coed.any())
        return binomial(left, choose) * rules_.orders.orders();
    int women = 0;
    for (const std::int8_t rank : family.in)
        women += rules_.gender[rank] == Gender::Female;
    int undecidedWomen = 0;
    for (int index = family.next; index < int(rules_.optional.size()); ++index)
        undecidedWomen += rules_.gender[rules_.optional[std::size_t(index)]] == Gender::Female;
    quint64 lineups = 0;
    for (int chosenWomen = 0; chosenWomen <= choose; ++chosenWomen) {
        const int allWomen = women + chosenWomen;
        if (!rules_.fitsOneGenderLimit(allWomen))
            continue;
        lineups += binomial(undecidedWomen, chosenWomen)
                   * binomial(left - undecidedWomen, choose - chosenWomen)
                   * rules_.orders.orders(allWomen);
    }
    return lineups;
}

// The stand-ins of one bound: for each group of players, the batter at least as good as each.
class StandIns
{
public:
    void add(int group, const BatterProbabilities &player) { groups_[group].append(player); }
    int size(int group) const { return int(groups_[group].size()); }
    void make()
    {
        for (std::size_t group = 0; group < groups_.size(); ++group)
            if (!groups_[group].isEmpty())
                steps_[group] = BatterStep::of(dominatingBatter(groups_[group]));
    }
    SetMember member(int group, Gender gender) const
    {
        return {&steps_[std::size_t(group)], StandInKeys + group, gender, -1, true};
    }

private:
    std::array<QList<BatterProbabilities>, StandInGroups> groups_;
    std::array<BatterStep, StandInGroups> steps_;
};

int undecidedGroup(Gender gender)
{
    return standInGroup(gender);
}

// The most a lineup of `in` and `choose` of `undecided` could score: the best order with the
// undecided players' places taken by stand-ins (one for them all, or one for their women and
// one for their men), and the places of the `weakest` players of `in` not locked to a spot by
// stand-ins of their own.
double FamilySearch::boundOf(const Ranks &in, const Ranks &undecided, int choose, int weakest)
{
    const bool coed = rules_.coed.any();
    const auto genderOf = [&](std::int8_t rank) {
        return coed ? rules_.gender[rank] : Gender::Unknown;
    };
    StandIns standIns;
    for (const std::int8_t rank : undecided)
        standIns.add(undecidedGroup(genderOf(rank)), probabilities(rank));
    std::vector<SetMember> members;
    int women = 0;
    for (auto rank = rules_.byStrength.rbegin(); rank != rules_.byStrength.rend(); ++rank) {
        if (std::find(in.begin(), in.end(), *rank) == in.end())
            continue;
        const Gender gender = genderOf(*rank);
        women += gender == Gender::Female;
        if (weakest > 0 && rules_.lockedPlace[*rank] < 0) {
            --weakest;
            standIns.add(undecidedGroup(gender), probabilities(*rank));
            members.push_back(standIns.member(undecidedGroup(gender), gender));
        } else {
            members.push_back(rules_.members(team_, {*rank}).front());
        }
    }
    standIns.make();

    double most = -Unbounded;
    // Every number of women among the chosen (all of them of no gender without a coed rule).
    for (int chosenWomen = 0; chosenWomen <= (coed ? choose : 0); ++chosenWomen) {
        const int chosenMen = choose - chosenWomen;
        if (coed
            && (chosenWomen > standIns.size(undecidedGroup(Gender::Female))
                || chosenMen > standIns.size(undecidedGroup(Gender::Male))
                || !rules_.fitsOneGenderLimit(women + chosenWomen)
                || rules_.orders.orders(women + chosenWomen) == 0))
            continue;
        std::vector<SetMember> set = members;
        for (int standing = 0; standing < choose; ++standing) {
            const Gender gender = !coed                    ? Gender::Unknown
                                  : standing < chosenWomen ? Gender::Female
                                                           : Gender::Male;
            set.push_back(standIns.member(undecidedGroup(gender), gender));
        }
        SetOrders orders(set, innings_, rules_.coed.mostInARow);
        // Once an order is worth enough to keep the family in, the rest cannot rule it out.
        if (const std::optional<double> needed = worthKeeping())
            orders.stopAbove(*needed);
        const SetValues values = orders.value(control_, threads_, false);
        stopped_ = stopped_ || values.stopped;
        if (values.stopped || !values.bounded || values.enough)
            return Unbounded;
        most = std::max(most, values.most);
    }
    return most;
}

void FamilySearch::valueSet(const Ranks &set, bool counted)
{
    const SetValues values = SetOrders(rules_.members(team_, set), innings_, rules_.coed.mostInARow)
                                 .value(control_, threads_, counted);
    valuedOrders_ += values.orders;
    stopped_ = stopped_ || values.stopped;
    best_.merge(values.best);
    const auto &leader = best_.kept();
    const auto &setsBest = values.best.kept();
    if (!leader.empty() && !setsBest.empty()
        && std::equal(setsBest.front().order.begin(),
                      setsBest.front().order.begin() + rules_.batters,
                      leader.front().order.begin()))
        worstOfBest_ = values.worst;
}

void FamilySearch::branch(const Family &family)
{
    const std::int8_t strongest = rules_.optional[std::size_t(family.next)];
    Family with{family.in, family.next + 1, family.bound, 0, 0, Bounded::ByParent};
    with.in.push_back(strongest);
    const Family without{family.in, family.next + 1, family.bound, 0, 0, Bounded::ByParent};
    for (Family child : {with, without}) {
        child.lineups = lineupsOf(child);
        if (child.lineups > 0)
            push(child);
    }
}

void FamilySearch::lookInto(const Family &family)
{
    const bool oneSet = isOneSet(family);
    if (oneSet && setOf(family) == first_) {
        ruleOut(family); // valued before the search
        return;
    }
    const int choose = oneSet ? 0 : toChoose(family);
    const bool rough = family.bounded == Bounded::ByParent && choose < WeakestStandingIn;
    if (family.bounded == Bounded::Closely) {
        if (oneSet)
            valueSet(setOf(family), true);
        else
            branch(family);
        return;
    }
    // A set's close bound is its value: one step, rough, before it.
    Family bounded = family;
    bounded.bounded = rough && !oneSet ? Bounded::Roughly : Bounded::Closely;
    const Ranks in = oneSet ? setOf(family) : family.in;
    const Ranks undecided(rules_.optional.begin()
                              + (oneSet ? int(rules_.optional.size()) : family.next),
                          rules_.optional.end());
    bounded.bound = std::min(
        family.bound, boundOf(in, undecided, choose, rough ? WeakestStandingIn - choose : 0));
    if (stopped_)
        return;
    if (worthLooking(bounded.bound))
        push(bounded);
    else
        ruleOut(bounded);
}

LineupSearchResult FamilySearch::run()
{
    Family root{rules_.forced, 0, Unbounded, 0, 0, Bounded::ByParent};
    root.lineups = lineupsOf(root);
    if (root.lineups == 0)
        return refused(LineupProblem::NoLineupKeepsTheRules);
    if (control_)
        control_->setTotal(root.lineups);
    // A bound from the start, for a search stopped early to give; cheap, with every undecided
    // player's place taken by one stand-in.
    if (!isOneSet(root)) {
        root.bound = boundOf(root.in, rules_.optional, toChoose(root), 0);
        root.bounded = Bounded::Closely;
    }
    // A good lineup first, for the bounds to be held against.
    first_ = rules_.strongestSet();
    if (!first_.empty())
        valueSet(first_, false);
    push(root);

    double inHand = -Unbounded; // the bound of the family the search stopped in
    while (!open_.empty() && !stopped_) {
        if (control_ && control_->shouldStop()) {
            stopped_ = true;
            break;
        }
        const Family family = open_.top();
        open_.pop();
        if (!worthLooking(family.bound)) {
            ruleOut(family);
            continue;
        }
        lookInto(family);
        if (stopped_)
            inHand = family.bound;
    }

    LineupSearchResult result =
        team_.result(best_, worstOfBest_, !stopped_, stopped_, valuedOrders_, control_);
    result.lineups = root.lineups;
    if (stopped_) {
        double bound =
            std::max(inHand, result.best.rows.isEmpty() ? -Unbounded : result.best.runsPerGame);
        for (; !open_.empty(); open_.pop())
            bound = std::max(bound, open_.top().bound);
        result.bound = std::isfinite(bound) ? bound : std::numeric_limits<double>::quiet_NaN();
    } else {
        result.bound = result.best.runsPerGame;
    }
    return result;
}

} // namespace

LineupSearchResult findLineup(const LineupModel &candidates, int innings, const LineupRules &rules,
                              LineupSearchControl *control, int threads)
{
    if (const LineupProblem problem = rulesProblem(candidates, rules);
        problem != LineupProblem::None)
        return refused(problem);
    if (nothingToKeep(candidates, rules))
        return searchLineup(candidates, innings, control, threads);
    if (battersOf(candidates, rules) > MaxExhaustiveBatters)
        return localLineupSearch(candidates, innings, rules, control, threads);
    return FamilySearch(candidates, innings, rules, control, threads).run();
}

} // namespace lineup
