/*
 * Holds the built-in rules and answers what they ask of an age group or a pitch count. The table
 * is parsed once, at its first use, and builtInRules() hands out copies of it, with the league
 * limits taken out for the guideline alone. The keys turn the choice of table into text for files
 * and back.
 */
#include "ruleset.h"

#include "ruletable.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The guideline's table with its league columns, read once from the program's data file.
const RuleSet &programTable()
{
    // A static local is initialized once, even when threads meet here. qFatal() ends the program,
    // so the std::get below finds a RuleSet.
    static const RuleSet table = [] {
        QFile file(QStringLiteral(":/rules/pitchsmart.csv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The program's rules table is missing");
        std::variant<RuleSet, RuleTableError> read = parseRuleTable(file.readAll());
        if (const auto *error = std::get_if<RuleTableError>(&read))
            qFatal("The program's rules table is damaged, line %d: %s", error->line,
                   qPrintable(error->what));
        return std::get<RuleSet>(std::move(read));
    }();
    return table;
}

} // namespace

int AgeLimits::restDaysAfter(int pitches) const
{
    if (pitches <= 0 || restBandEnds.isEmpty())
        return 0;
    // The index is the number of days. With ends 20, 35 and 50, 20 pitches ask for 0 days, 21 for
    // 1 and 36 for 2; 51 passes the loop and gets the last band's 2.
    for (int days = 0; days < restBandEnds.size(); ++days)
        if (pitches <= restBandEnds.at(days))
            return days;
    return int(restBandEnds.size()) - 1;
}

const AgeLimits *RuleSet::limitsFor(AgeGroup group) const
{
    if (group == AgeGroup::NoLimits)
        return nullptr;
    // The pointer leads into this RuleSet, so it must not outlive the set or a change to its
    // limits.
    const std::optional<AgeLimits> &each = limits.at(std::size_t(group));
    return each ? &*each : nullptr;
}

RuleSet builtInRules(BuiltInRules which)
{
    // A copy, so the resets below leave the shared table as it was read.
    RuleSet rules = programTable();
    if (which == BuiltInRules::Guideline) {
        rules.name = QCoreApplication::translate("PitchersRest", "Pitch Smart guideline");
        for (std::optional<AgeLimits> &limits : rules.limits)
            if (limits) {
                limits->noCatchingAfterPitches.reset();
                limits->noPitchingAfterInningsCaught.reset();
                limits->mostInningsInAYear.reset();
            }
    } else {
        rules.name = QCoreApplication::translate("PitchersRest", "Pitch Smart and league rules");
    }
    return rules;
}

QString builtInRulesKey(BuiltInRules which)
{
    return which == BuiltInRules::Guideline ? QStringLiteral("guideline")
                                            : QStringLiteral("league");
}

std::optional<BuiltInRules> builtInRulesFromKey(const QString &key)
{
    // Comparing with the keys written keeps both directions in step; a new table must also join
    // AllBuiltInRules to be found here.
    for (const BuiltInRules which : AllBuiltInRules)
        if (key == builtInRulesKey(which))
            return which;
    return std::nullopt;
}
