#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// A team's age group, by which the youth pitching rules set their limits. NoLimits is a team
// that counts pitches under no age rule: nothing is limited.
enum class AgeGroup {
    Ages7To8,
    Ages9To10,
    Ages11To12,
    Ages13To14,
    Ages15To16,
    Ages17To18,
    Ages19To22,
    NoLimits
};

// The age groups a rules table gives limits for, youngest first; NoLimits is none of them.
inline constexpr std::size_t LimitedAgeGroupCount = 7;
inline constexpr std::array<AgeGroup, LimitedAgeGroupCount + 1> AllAgeGroups{
    AgeGroup::Ages7To8,   AgeGroup::Ages9To10,  AgeGroup::Ages11To12, AgeGroup::Ages13To14,
    AgeGroup::Ages15To16, AgeGroup::Ages17To18, AgeGroup::Ages19To22, AgeGroup::NoLimits};

// The name in files ("9-10", "no limits"), never translated: the team's details and the rules
// tables use it.
QString ageGroupKey(AgeGroup group);
// The age group of a key, blanks at the ends and capitals not counting; nothing for none.
std::optional<AgeGroup> ageGroupFromKey(const QString &key);
// As the coach reads it: "ages 9-10", "no limits".
QString ageGroupName(AgeGroup group);
