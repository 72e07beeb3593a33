#pragma once

#include "ruleset.h"
#include "teamdetails.h"

// The pitchers' rest rules a team's details choose: the age group by its key (an unknown one
// is no limits), and the built-in table or the league's own kept in the details. A kept table
// that no longer reads gives the guideline, so that a damaged file never lifts every limit.
AgeGroup teamAgeGroup(const TeamDetails &details);
RestRules teamRestRules(const TeamDetails &details);
