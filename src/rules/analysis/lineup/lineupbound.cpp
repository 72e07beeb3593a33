/*
 * Takes the group's largest tail chance at each rank, then differences neighbouring tails into
 * single outcome chances.
 */
#include "lineupbound.h"

#include <algorithm>

namespace lineup {

BatterProbabilities dominatingBatter(const QList<BatterProbabilities> &group)
{
    // atLeast[k]: the largest chance of the k-th worst outcome or a better one.
    std::array<double, OutcomeCount + 1> atLeast{};
    // With the extra last entry left at 0, the differences below sum to 1.
    atLeast[0] = 1;
    for (int worth = 1; worth < OutcomeCount; ++worth)
        for (const BatterProbabilities &batter : group) {
            double chance = 0;
            for (int better = worth; better < OutcomeCount; ++better)
                chance += batter.of(OutcomesByWorth[better]);
            atLeast[worth] = std::max(atLeast[worth], chance);
        }
    BatterProbabilities dominating;
    // Tails 1, 0.4, 0.3 give out 0.6 and walk 0.1; the clamp absorbs negative rounding.
    for (int worth = 0; worth < OutcomeCount; ++worth)
        dominating.byOutcome[int(OutcomesByWorth[worth])] =
            std::max(atLeast[worth] - atLeast[worth + 1], 0.0);
    return dominating;
}

} // namespace lineup
