/*
 * Counts the orders open to one set of batters in two steps: the patterns of women and men that
 * fit the locked places and the run rule, then the ways to seat the free players in each pattern.
 * The constructor does this once for every number of women, and orders() looks the result up.
 */
#include "lineupcount.h"

#include <bit>

namespace lineup {

// Fits in 64 bits up to 20!; gives 1 for n below 2.
quint64 factorial(int n)
{
    quint64 product = 1;
    for (int factor = 2; factor <= n; ++factor)
        product *= quint64(factor);
    return product;
}

quint64 binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    quint64 count = 1;
    for (int step = 1; step <= k; ++step)
        count = count * quint64(n - k + step) / quint64(step); // exact at every step
    return count;
}

OrderCount::OrderCount(const std::vector<bool> &locked, const std::vector<Gender> &lockedGenders,
                       int mostInARow)
    : batters_(int(locked.size()))
    , runRule_(mostInARow > 0)
    , byWomen_(std::size_t(batters_ + 1), 0)
{
    int lockedWomen = 0;
    int lockedMen = 0;
    for (int place = 0; place < batters_; ++place) {
        free_ += !locked[std::size_t(place)];
        if (locked[std::size_t(place)]) {
            lockedWomen += lockedGenders[std::size_t(place)] == Gender::Female;
            lockedMen += lockedGenders[std::size_t(place)] == Gender::Male;
        }
    }
    if (!runRule_)
        return;
    // Every arrangement of the genders over the places: a bit for each place, set for a woman.
    std::vector<Gender> genders(lockedGenders.size());
    // The passes double with each place, and the shift needs fewer than 32 places.
    for (unsigned women = 0; women < (1u << batters_); ++women) {
        bool fits = true;
        for (int place = 0; place < batters_; ++place) {
            genders[std::size_t(place)] = (women >> place) & 1u ? Gender::Female : Gender::Male;
            fits = fits
                   && (!locked[std::size_t(place)]
                       || lockedGenders[std::size_t(place)] == genders[std::size_t(place)]);
        }
        if (fits && keepsRunsOfOneGender(genders.data(), batters_, mostInARow))
            ++byWomen_[std::size_t(std::popcount(women))];
    }
    // With 4 places and at most 1 in a row, two women fit only as WMWM and MWMW: 2 * 2! * 2! = 8
    // orders. With a woman locked first only WMWM is left: 1 * 1! * 2! = 2.
    for (int women = 0; women <= batters_; ++women) {
        const int freeWomen = women - lockedWomen;
        const int freeMen = batters_ - women - lockedMen;
        byWomen_[std::size_t(women)] =
            freeWomen < 0 || freeMen < 0
                ? 0
                : byWomen_[std::size_t(women)] * factorial(freeWomen) * factorial(freeMen);
    }
}

quint64 OrderCount::orders(int women) const
{
    // byWomen_ stays all 0 in this case, so it must not be read.
    if (!runRule_)
        return factorial(free_);
    return women >= 0 && women <= batters_ ? byWomen_[std::size_t(women)] : 0;
}

} // namespace lineup
