/*
 * Turns a team's details into the rest rules for its pitchers, with a notice when the team's own
 * table does not parse. The overload for TeamDetails does the work; the one for JSON converts the
 * details first and calls it. The two functions that return bare RestRules call these and drop the
 * notice, so a caller that must tell the coach needs the fuller result.
 */
#include "teamrestrules.h"

#include "ruletable.h"

#include <QCoreApplication>

namespace {

class TeamRulesText
{
    Q_DECLARE_TR_FUNCTIONS(TeamRules)
};

Notice unreadTableNotice(const RuleTableError &error)
{
    QString why = error.what;
    if (error.line > 0 && error.column > 0)
        why =
            TeamRulesText::tr("Line %1, column %2: %3").arg(error.line).arg(error.column).arg(why);
    else if (error.line > 0)
        why = TeamRulesText::tr("Line %1: %2").arg(error.line).arg(why);
    return {TeamRulesText::tr("The team's own rules table cannot be used, so the Pitch Smart "
                              "guideline counts instead. %1")
                .arg(why),
            shortCaption(), NoticeIcon::Warning};
}

} // namespace

AgeGroup teamAgeGroup(const TeamDetails &details)
{
    return ageGroupFromKey(details.ageGroup).value_or(AgeGroup::NoLimits);
}

TeamRestRules teamRestRulesOf(const TeamDetails &details)
{
    // The guideline goes in first, so a table that does not parse has only to add its notice: the
    // fallback is already in place.
    TeamRestRules team{{builtInRules(BuiltInRules::Guideline), teamAgeGroup(details)}, {}};
    switch (details.pitchRules) {
    case PitchRules::Guideline: break;
    case PitchRules::League:
        team.rules.rules = builtInRules(BuiltInRules::GuidelineAndLeague);
        break;
    case PitchRules::Table: {
        const auto table = parseRuleTable(details.pitchRulesTable.toUtf8());
        if (const auto *rules = std::get_if<RuleSet>(&table)) {
            team.rules.rules = *rules;
            team.rules.rules.name = TeamRulesText::tr("the team's own rules table");
        } else {
            team.unreadTable = unreadTableNotice(std::get<RuleTableError>(table));
        }
        break;
    }
    }
    return team;
}

TeamRestRules teamRestRulesOf(const QJsonObject &details)
{
    return teamRestRulesOf(TeamDetails::fromJson(details));
}

RestRules teamRestRules(const TeamDetails &details)
{
    return teamRestRulesOf(details).rules;
}

RestRules restRulesOf(const QJsonObject &details)
{
    return teamRestRulesOf(details).rules;
}
