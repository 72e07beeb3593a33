/*
 * Reads the rest rules straight from the JSON details. It starts with the guideline and the team's
 * age group, then either takes another built-in table by its key or parses the CSV text kept in
 * the details. A table that does not parse leaves the starting rules standing and adds a notice
 * with the place and the reason. restRulesOf runs the same path and drops the notice.
 */
#include "teamrules.h"

#include "ruletable.h"

#include <QCoreApplication>

namespace {

class TeamRulesText
{
    Q_DECLARE_TR_FUNCTIONS(TeamRules)
};

AgeGroup ageGroupOf(const QJsonObject &details)
{
    // A key that names no age group ends as NoLimits, not as an error.
    return ageGroupFromKey(details.value(QLatin1String("ageGroup")).toString())
        .value_or(AgeGroup::NoLimits);
}

} // namespace

TeamRestRules teamRestRulesOf(const QJsonObject &details)
{
    TeamRestRules team{{builtInRules(BuiltInRules::Guideline), ageGroupOf(details)}, {}};
    const QString which = details.value(QLatin1String("pitchRules")).toString();
    // Any other value than "table" ends in this branch, and a key that builtInRulesFromKey does
    // not know leaves the guideline.
    if (which != QLatin1String("table")) {
        if (const std::optional<BuiltInRules> builtIn = builtInRulesFromKey(which))
            team.rules.rules = builtInRules(*builtIn);
        return team;
    }
    const QByteArray table = details.value(QLatin1String("pitchRulesTable")).toString().toUtf8();
    const std::variant<RuleSet, RuleTableError> read = parseRuleTable(table);
    if (const RuleSet *rules = std::get_if<RuleSet>(&read)) {
        team.rules.rules = *rules;
        team.rules.rules.name = TeamRulesText::tr("the team's own rules table");
        return team;
    }
    // The branch for a parsed table has returned, so the variant holds the error here.
    const RuleTableError &error = std::get<RuleTableError>(read);
    QString why = error.what;
    if (error.line > 0 && error.column > 0)
        why =
            TeamRulesText::tr("Line %1, column %2: %3").arg(error.line).arg(error.column).arg(why);
    else if (error.line > 0)
        why = TeamRulesText::tr("Line %1: %2").arg(error.line).arg(why);
    team.unreadTable = Notice{TeamRulesText::tr("The team's own rules table cannot be used, so the "
                                                "Pitch Smart guideline counts instead. %1")
                                  .arg(why),
                              shortCaption(), NoticeIcon::Warning};
    return team;
}

RestRules restRulesOf(const QJsonObject &details)
{
    return teamRestRulesOf(details).rules;
}
