#include "lineuprules.h"

namespace lineup {

bool keepsRunsOfOneGender(const Gender *genders, int batters, int mostInARow)
{
    if (mostInARow <= 0)
        return true;
    // Start the count where the gender changes; one gender throughout never changes, so its
    // run goes on round the order for ever.
    int start = 0;
    while (start < batters && genders[start] == genders[start == 0 ? batters - 1 : start - 1])
        ++start;
    if (start == batters)
        return false;
    int run = 0;
    for (int step = 0; step < batters; ++step) {
        const int place = (start + step) % batters;
        const int before = place == 0 ? batters - 1 : place - 1;
        run = step > 0 && genders[place] == genders[before] ? run + 1 : 1;
        if (run > mostInARow)
            return false;
    }
    return true;
}

} // namespace lineup
