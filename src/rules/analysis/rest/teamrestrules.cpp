#include "teamrestrules.h"

#include "ruletable.h"

AgeGroup teamAgeGroup(const TeamDetails &details)
{
    return ageGroupFromKey(details.ageGroup).value_or(AgeGroup::NoLimits);
}

RestRules teamRestRules(const TeamDetails &details)
{
    RestRules rest{builtInRules(BuiltInRules::Guideline), teamAgeGroup(details)};
    switch (details.pitchRules) {
    case PitchRules::Guideline: break;
    case PitchRules::League: rest.rules = builtInRules(BuiltInRules::GuidelineAndLeague); break;
    case PitchRules::Table: {
        const auto table = parseRuleTable(details.pitchRulesTable.toUtf8());
        if (const auto *rules = std::get_if<RuleSet>(&table))
            rest.rules = *rules;
        break;
    }
    }
    return rest;
}
