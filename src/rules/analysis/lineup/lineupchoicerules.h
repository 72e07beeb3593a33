#pragma once

#include "lineupcount.h"
#include "lineuprules.h"
#include "rankedteam.h"
#include "setorders.h"

#include <array>
#include <cstdint>
#include <vector>

// What the searches that choose the batters share: the rules by the candidates' ranks.
namespace lineup {

// How many bat: rules.batters, or every candidate.
int battersOf(const LineupModel &candidates, const LineupRules &rules);
// Every candidate bats, none is locked and there is no coed rule: an order search.
bool nothingToKeep(const LineupModel &candidates, const LineupRules &rules);

// The stand-ins' groups: the undecided together, or their women and their men.
inline int standInGroup(Gender gender)
{
    return gender == Gender::Female ? 1 : gender == Gender::Male ? 2 : 0;
}

struct ChoiceRules {
    ChoiceRules(const RankedTeam &team, const LineupRules &rules);

    int batters;
    CoedRule coed;
    std::array<int, MaxBatters> lockedPlace{}; // by rank, -1 for none
    std::array<Gender, MaxBatters> gender{};
    std::vector<std::int8_t> forced;     // locked or bound to bat
    std::vector<std::int8_t> optional;   // the others, the strongest first
    std::vector<std::int8_t> byStrength; // every candidate, the strongest first
    OrderCount orders;                   // of any one set

    // Whether a set of the batters with this many women keeps the limit of one gender.
    bool fitsOneGenderLimit(int women) const
    {
        return coed.mostOfOneGender <= 0
               || (women <= coed.mostOfOneGender && batters - women <= coed.mostOfOneGender);
    }
    std::vector<SetMember> members(const RankedTeam &team,
                                   const std::vector<std::int8_t> &ranks) const;
    // The players bound to bat and the strongest others, keeping the limit of one gender;
    // empty when they do not make a lineup.
    std::vector<std::int8_t> strongestSet() const;
};

} // namespace lineup
