/*
 * Turns age groups into their fixed keys for files, back again, and into translated names for
 * display, all from one table of keys indexed by the enumeration's value.
 */
#include "agegroup.h"

#include <QCoreApplication>

namespace {

// The keys in the order of the enumeration.
constexpr std::array<const char *, AllAgeGroups.size()> Keys{
    "7-8", "9-10", "11-12", "13-14", "15-16", "17-18", "19-22", "no limits"};

} // namespace

QString ageGroupKey(AgeGroup group)
{
    return QLatin1String(Keys.at(std::size_t(group)));
}

std::optional<AgeGroup> ageGroupFromKey(const QString &key)
{
    const QString wanted = key.trimmed();
    for (const AgeGroup group : AllAgeGroups)
        if (wanted.compare(ageGroupKey(group), Qt::CaseInsensitive) == 0)
            return group;
    // An empty or unknown key ends here, so the caller must handle having no group.
    return std::nullopt;
}

QString ageGroupName(AgeGroup group)
{
    if (group == AgeGroup::NoLimits)
        return QCoreApplication::translate("PitchersRest", "no limits");
    return QCoreApplication::translate("PitchersRest", "ages %1").arg(ageGroupKey(group));
}
