/*
 * Checks the rules for contradictions and restates them by the team's ranks, the numbering the
 * searches work in. rulesProblem has to return None before a ChoiceRules is built, because
 * orderCount indexes by locked place with no range check of its own. The constructor splits the
 * players into those who must bat and the others by strength, and strongestSet fills a lineup from
 * the two lists.
 */
#include "lineupchoicerules.h"
#include "lineupchoice.h"

#include <algorithm>

namespace lineup {

namespace {

OrderCount orderCount(const RankedTeam &team, const LineupRules &rules, int batters)
{
    std::vector<bool> locked(std::size_t(batters), false);
    std::vector<Gender> genders(std::size_t(batters), Gender::Unknown);
    for (int candidate = 0; candidate < team.size(); ++candidate)
        if (const int place = rules.lockedPlaceOf(candidate); place >= 0) {
            locked[std::size_t(place)] = true;
            genders[std::size_t(place)] = rules.genderOf(candidate);
        }
    return OrderCount(locked, genders, rules.coed.mostInARow);
}

} // namespace

int battersOf(const LineupModel &candidates, const LineupRules &rules)
{
    return rules.batters != 0 ? rules.batters : candidates.size();
}

bool nothingToKeep(const LineupModel &candidates, const LineupRules &rules)
{
    // Players who must bat need no check here: when everyone bats, so do they.
    if (battersOf(candidates, rules) != candidates.size() || rules.coed.any())
        return false;
    for (int candidate = 0; candidate < candidates.size(); ++candidate)
        if (rules.lockedPlaceOf(candidate) >= 0)
            return false;
    return true;
}

LineupProblem rulesProblem(const LineupModel &candidates, const LineupRules &rules)
{
    if (candidates.problem() != LineupProblem::None)
        return candidates.problem();
    const int batters = battersOf(candidates, rules);
    if (batters < 1)
        return LineupProblem::NoBatters;
    if (batters > candidates.size())
        return LineupProblem::FewerCandidatesThanBatters;
    // The limit holds only when someone sits out; with every candidate batting there is no set to
    // choose.
    if (batters < candidates.size() && batters > MaxChosenBatters)
        return LineupProblem::TooManyToChoose;
    std::vector<bool> taken(std::size_t(batters), false);
    int mustBat = 0;
    for (int candidate = 0; candidate < candidates.size(); ++candidate) {
        if (const int place = rules.lockedPlaceOf(candidate); place >= 0) {
            // Has to come before the lookup in taken, which has one entry per place of the order.
            if (place >= batters)
                return LineupProblem::SpotBeyondTheOrder;
            if (taken[std::size_t(place)])
                return LineupProblem::SpotLockedTwice;
            taken[std::size_t(place)] = true;
        }
        mustBat += rules.mustBatOf(candidate);
        // Asked of every candidate, even one who may end up on the bench, since a search could
        // pick him.
        if (rules.coed.any() && rules.genderOf(candidate) == Gender::Unknown)
            return LineupProblem::GenderUnknown;
    }
    return mustBat > batters ? LineupProblem::TooManyMustBat : LineupProblem::None;
}

// batters is declared before orders, so it is already set when orderCount takes it.
ChoiceRules::ChoiceRules(const RankedTeam &team, const LineupRules &rules)
    : batters(battersOf(team.model(), rules))
    , coed(rules.coed)
    , orders(orderCount(team, rules, batters))
{
    lockedPlace.fill(-1);
    const std::array<double, MaxBatters> strength = ownStrength(team);
    for (std::int8_t rank = 0; rank < team.size(); ++rank) {
        const int candidate = team.batter(rank);
        lockedPlace[rank] = rules.lockedPlaceOf(candidate);
        gender[rank] = rules.genderOf(candidate);
        (rules.mustBatOf(candidate) ? forced : optional).push_back(rank);
        byStrength.push_back(rank);
    }
    const auto stronger = [&](std::int8_t a, std::int8_t b) { return strength[a] > strength[b]; };
    // Stable, so that players of equal strength stay in rank order.
    std::stable_sort(optional.begin(), optional.end(), stronger);
    std::stable_sort(byStrength.begin(), byStrength.end(), stronger);
}

std::vector<SetMember> ChoiceRules::members(const RankedTeam &team,
                                            const std::vector<std::int8_t> &ranks) const
{
    std::vector<SetMember> set;
    for (const std::int8_t rank : ranks)
        set.push_back({team.step(rank), rank, gender[rank], lockedPlace[rank], false});
    return set;
}

std::vector<std::int8_t> ChoiceRules::strongestSet() const
{
    std::vector<std::int8_t> set = forced;
    int women = 0;
    for (const std::int8_t rank : set)
        women += gender[rank] == Gender::Female;
    for (const std::int8_t rank : optional) {
        if (int(set.size()) == batters)
            break;
        const bool woman = gender[rank] == Gender::Female;
        // The men if this player joins: with a limit of 5 and a set of 5 men and 1 woman, another
        // man makes 6 - 1 + 1 = 6 and is passed over, while a woman still fits.
        const int men = int(set.size()) - women + !woman;
        if (coed.mostOfOneGender > 0
            && (women + woman > coed.mostOfOneGender || men > coed.mostOfOneGender))
            continue;
        set.push_back(rank);
        women += woman;
    }
    // The players who must bat went in without a check, so the limit is tested again here. No
    // other number of women is tried when this one has no order.
    if (int(set.size()) != batters || !fitsOneGenderLimit(women) || orders.orders(women) == 0)
        return {};
    std::sort(set.begin(), set.end());
    return set;
}

} // namespace lineup
