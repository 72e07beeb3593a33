#pragma once

#include "lineuprules.h"

#include <QtGlobal>

#include <vector>

// How many lineups there are to choose from.
namespace lineup {

quint64 factorial(int n);
// n choose k; 0 for k outside 0 .. n.
quint64 binomial(int n, int k);

// How many orders of one set of batters keep the places locked and the coed run rule, from
// how many women the set holds: the free players in every arrangement of the genders that
// keeps the rule round the order.
class OrderCount
{
public:
    // For each place of the order: whether a player is locked there, and his gender (which
    // only a run rule needs); mostInARow 0 for no run rule.
    OrderCount(const std::vector<bool> &locked, const std::vector<Gender> &lockedGenders,
               int mostInARow);

    // Without a run rule the genders do not matter.
    quint64 orders(int women = 0) const;

private:
    int batters_;
    int free_ = 0;
    bool runRule_;
    std::vector<quint64> byWomen_;
};

} // namespace lineup
