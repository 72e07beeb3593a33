#pragma once

#include "notice.h"
#include "ruleset.h"
#include "teamdetails.h"

#include <QJsonObject>

#include <optional>

// The pitchers' rest rules a team's details choose: the age group by its key (an unknown one
// is no limits), and the built-in table or the league's own kept in the details. A kept table
// that no longer reads gives the guideline, so that a damaged file never lifts every limit.
AgeGroup teamAgeGroup(const TeamDetails &details);

struct TeamRestRules {
    RestRules rules;
    // Why the team's own table is not used (it does not read, so the guideline is): told once.
    std::optional<Notice> unreadTable;
};
TeamRestRules teamRestRulesOf(const TeamDetails &details);
// The same of the details as the workbook keeps them.
TeamRestRules teamRestRulesOf(const QJsonObject &details);

// The rules alone, where nothing is told.
RestRules teamRestRules(const TeamDetails &details);
RestRules restRulesOf(const QJsonObject &details);
