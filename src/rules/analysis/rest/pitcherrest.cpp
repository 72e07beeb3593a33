/*
 * Sums up for a date how each pitcher stands: his last outings, his days in a row, when he may
 * pitch and how much. pitcherRest() does this for one pitcher and leaves the limits to a
 * PitcherCalendar; pitchersRest() gathers the names, calls it for each and sorts the results by
 * the date from which they may pitch. The workbook version only supplies the games and the names
 * on the pitching sheet.
 */
#include "pitcherrest.h"

#include "grid.h"
#include "pitchercalendar.h"
#include "resttext.h"
#include "workbook.h"

#include <QSet>

#include <algorithm>

namespace {

// The names on the pitching sheet, in row order.
QStringList pitchingSheetNames(const Workbook &workbook)
{
    QStringList names;
    // Without a pitching sheet the list is empty, and the pitchers come from the games alone.
    if (const Grid *grid = workbook.existingGrid(SheetKind::Pitching))
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            if (const QString name = playerKey(grid->text(row, Grid::NameColumn)); !name.isEmpty())
                names.append(name);
    return names;
}

} // namespace

QString PitcherRest::statusText(const QDate &today) const
{
    if (!mayPitch())
        return resttext::restsUntil(mayPitchFrom);
    return date == today ? resttext::mayPitchToday(mostPitches)
                         : resttext::mayPitchOn(date, mostPitches);
}

PitcherRest pitcherRest(const QString &name, const QList<PitchingDay> &days, const RestRules &rules,
                        const QDate &date, const CatchingRecord &catching)
{
    PitcherRest rest;
    rest.name = playerKey(name);
    rest.date = date;
    rest.mayPitchFrom = date;
    const AgeLimits *limits = rules.limits();
    // Walks from the back, so the days must come oldest first for the latest outings to be the
    // ones shown. Days after the date are passed over and take up no room.
    for (auto day = days.crbegin();
         day != days.crend() && rest.lastOutings.size() < LastOutingsShown; ++day)
        if (day->date <= date) {
            const int restDays = limits ? limits->restDaysAfter(day->pitches) : 0;
            // The day after the last rest day: a Monday with 2 days' rest gives Thursday, and
            // without limits it is Tuesday.
            rest.lastOutings.append({*day, restDays, day->date.addDays(restDays + 1)});
        }
    QSet<QDate> pitchedOn;
    for (const PitchingDay &day : days)
        pitchedOn.insert(day.date);
    // Up to the date when he pitched on it, else up to the day before.
    const QDate last = pitchedOn.contains(date) ? date : date.addDays(-1);
    // The count doubles as the distance back from `last`: outings on Monday and Tuesday, asked for
    // Wednesday, start at Tuesday and give 2.
    while (pitchedOn.contains(last.addDays(-rest.daysInARow)))
        ++rest.daysInARow;
    // Without limits he may pitch from the date itself, as set above.
    if (!limits)
        return rest;
    const PitcherCalendar calendar(rest.name, days, *limits, rules.ageGroup, catching);
    rest.mayPitchFrom = calendar.mayPitchFrom(date);
    rest.mostPitches = calendar.mostPitchesOn(date);
    return rest;
}

QList<PitcherRest> pitchersRest(const QList<Game> &games, const QStringList &names,
                                const RestRules &rules, const QDate &date,
                                const CatchingRecord &catching)
{
    const PitchingLog log = PitchingLog::of(games);
    QStringList everybody;
    // Names are compared by their player key, so one spelled differently but with the same key
    // comes once. The given names go first, then pitchers found only in the games.
    for (const QString &name : names + log.pitchers())
        if (!everybody.contains(playerKey(name)))
            everybody.append(playerKey(name));
    QList<PitcherRest> rests;
    for (const QString &name : everybody)
        rests.append(pitcherRest(name, log.days(name), rules, date, catching));
    // Stable, so pitchers free from the same date stay in the order in which they were gathered.
    std::stable_sort(rests.begin(), rests.end(),
                     [](const PitcherRest &one, const PitcherRest &other) {
                         return one.mayPitchFrom < other.mayPitchFrom;
                     });
    return rests;
}

QList<PitcherRest> pitchersRest(const Workbook &workbook, const RestRules &rules, const QDate &date,
                                const CatchingRecord &catching)
{
    return pitchersRest(workbook.games(), pitchingSheetNames(workbook), rules, date, catching);
}
