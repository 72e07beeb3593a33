#pragma once

#include "notice.h"
#include "ruleset.h"

#include <QJsonObject>

#include <optional>

// The rules a team keeps, from its details: "ageGroup" (a key such as "9-10"; missing is no
// limits), "pitchRules" ("guideline", "league" or "table"; missing is the guideline) and, for
// "table", "pitchRulesTable" (the league's table as CSV text).
struct TeamRestRules {
    RestRules rules;
    // Why the team's own table is not used (it does not read, so the guideline is): told once.
    std::optional<Notice> unreadTable;
};

TeamRestRules teamRestRulesOf(const QJsonObject &details);
// The rules alone, where nothing is told.
RestRules restRulesOf(const QJsonObject &details);
