#pragma once

#include "agegroup.h"

#include <QList>
#include <QString>

#include <array>
#include <limits>
#include <optional>

// What the youth pitching rules allow one age group: the most pitches a day, the days of rest
// a day's pitches ask for, how many days in a row, and the league rules where a table has
// them. Plain data, as a rules table gives it.
struct AgeLimits {
    int mostPitchesADay = 0;
    // restBandEnds[n] is the most pitches of a day after which n calendar days of rest do;
    // they rise, and the last may have no end.
    QList<int> restBandEnds;
    std::optional<int> mostDaysInARow;
    // The league rules: who threw this many pitches may not catch that day; who caught this
    // many innings may not pitch that day; the most innings a calendar year.
    std::optional<int> noCatchingAfterPitches;
    std::optional<int> noPitchingAfterInningsCaught;
    std::optional<int> mostInningsInAYear;

    static constexpr int NoEnd = std::numeric_limits<int>::max();

    // The calendar days without pitching that a day of this many pitches asks for: none for
    // none; beyond the last band that ends (over the most a day), the last band's.
    int restDaysAfter(int pitches) const;

    friend bool operator==(const AgeLimits &, const AgeLimits &) = default;
};

// A rules table: a name, and the limits of each age group it gives (an age group it leaves
// out is as free as NoLimits).
struct RuleSet {
    QString name;
    std::array<std::optional<AgeLimits>, LimitedAgeGroupCount> limits{};

    // Nothing for NoLimits and for an age group the table leaves out.
    const AgeLimits *limitsFor(AgeGroup group) const;

    friend bool operator==(const RuleSet &, const RuleSet &) = default;
};

// The two tables built into the program, read from its one data file of rules: the national
// youth guideline, and the same with the league rules on.
enum class BuiltInRules { Guideline, GuidelineAndLeague };
inline constexpr std::array<BuiltInRules, 2> AllBuiltInRules{BuiltInRules::Guideline,
                                                             BuiltInRules::GuidelineAndLeague};

RuleSet builtInRules(BuiltInRules which);
// The name in files ("guideline", "league"), never translated; and back, nothing for none.
QString builtInRulesKey(BuiltInRules which);
std::optional<BuiltInRules> builtInRulesFromKey(const QString &key);

// The rules a team keeps: a table's limits for the team's age group.
struct RestRules {
    RuleSet rules;
    AgeGroup ageGroup = AgeGroup::NoLimits;

    // Nothing when nothing is limited.
    const AgeLimits *limits() const { return rules.limitsFor(ageGroup); }
};
