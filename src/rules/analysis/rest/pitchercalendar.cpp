/*
 * Works out from one pitcher's days when he may pitch again and which limits his days break. The
 * days are kept in a map by date, and the methods rely on that order to walk from the oldest on
 * and stop early. releasedOn() applies the rules to a single date, mayPitchFrom() repeats it until
 * the date holds, and mostPitchesOn() builds on that; breaches() looks back over the recorded days
 * instead. Limits and catching record are held by reference and must outlive the calendar.
 */
#include "pitchercalendar.h"

#include <algorithm>

PitcherCalendar::PitcherCalendar(const QString &name, const QList<PitchingDay> &days,
                                 const AgeLimits &limits, AgeGroup ageGroup,
                                 const CatchingRecord &catching)
    : name_(name)
    , limits_(limits)
    , ageGroup_(ageGroup)
    , catching_(catching)
{
    // One entry for each date: a second day with the same date would replace the first.
    for (const PitchingDay &day : days)
        days_.insert(day.date, day);
}

int PitcherCalendar::pitchesOn(const QDate &date) const
{
    return days_.value(date).pitches;
}

int PitcherCalendar::restDaysAfter(const PitchingDay &day) const
{
    return limits_.restDaysAfter(day.pitches);
}

int PitcherCalendar::outsCaughtOn(const QDate &date) const
{
    return catching_.outsCaught(date, name_).value_or(0);
}

int PitcherCalendar::outsOfTheYear(const QDate &date, bool includingDate) const
{
    int outs = 0;
    // Starts at the first day on or after January 1, so earlier years never count.
    for (auto day = days_.lowerBound(QDate(date.year(), 1, 1)); day != days_.cend(); ++day) {
        if (day.key() > date || (day.key() == date && !includingDate))
            break;
        outs += day->outs;
    }
    return outs;
}

QDate PitcherCalendar::releasedOn(const QDate &date) const
{
    QDate released = date;
    const QDate nextDay = date.addDays(1);
    for (auto day = days_.cbegin(); day != days_.cend() && day.key() < date; ++day) {
        // Pitching on a Monday with 2 days' rest makes Wednesday the last rest day: asked for
        // Tuesday or Wednesday, the release is Thursday; asked for Thursday, this day no longer
        // holds him.
        const QDate lastRestDay = day.key().addDays(restDaysAfter(*day));
        if (lastRestDay >= date)
            released = std::max(released, lastRestDay.addDays(1));
    }
    // Looks at the run that ends the day before: with a limit of 2 and outings on Monday and
    // Tuesday, Wednesday is barred and he is released on Thursday.
    if (limits_.mostDaysInARow && daysInARowTo(date.addDays(-1)) >= *limits_.mostDaysInARow)
        released = std::max(released, nextDay);
    if (pitchesOn(date) >= limits_.mostPitchesADay)
        released = std::max(released, nextDay);
    // Innings are compared as outs, three to an inning: a limit of 4 innings is reached at 12
    // outs.
    if (limits_.noPitchingAfterInningsCaught
        && outsCaughtOn(date) >= 3 * *limits_.noPitchingAfterInningsCaught)
        released = std::max(released, nextDay);
    // The outs are counted by calendar year, so reaching the limit holds him until the next
    // January 1.
    if (limits_.mostInningsInAYear && outsOfTheYear(date, true) >= 3 * *limits_.mostInningsInAYear)
        released = std::max(released, QDate(date.year() + 1, 1, 1));
    return released;
}

QDate PitcherCalendar::mayPitchFrom(const QDate &date) const
{
    // Each rule's release may fall on a day another rule holds him: go on until none does.
    QDate candidate = date;
    // releasedOn() never returns an earlier date than it was given, so the candidate only moves
    // forward.
    for (QDate released = releasedOn(candidate); released != candidate;
         released = releasedOn(candidate))
        candidate = released;
    return candidate;
}

int PitcherCalendar::mostPitchesOn(const QDate &date) const
{
    if (mayPitchFrom(date) != date)
        return 0;
    // Above 0 here, because a day on which he has reached the daily limit was already turned away
    // by mayPitchFrom().
    return limits_.mostPitchesADay - pitchesOn(date);
}

int PitcherCalendar::daysInARowTo(const QDate &date) const
{
    int days = 0;
    while (days_.contains(date.addDays(-days)))
        ++days;
    return days;
}

RestBreach PitcherCalendar::breach(RestRule rule, const QDate &date, int figure, int limit) const
{
    RestBreach found;
    found.player = name_;
    found.rule = rule;
    found.date = date;
    found.figure = figure;
    found.limit = limit;
    found.ageGroup = ageGroup_;
    return found;
}

QList<RestBreach> PitcherCalendar::breaches() const
{
    QList<RestBreach> found;
    for (const PitchingDay &day : days_) {
        if (day.pitches > limits_.mostPitchesADay)
            found.append(
                breach(RestRule::MostPitchesADay, day.date, day.pitches, limits_.mostPitchesADay));

        // The earlier day whose rest ends last, if it takes in this one.
        const PitchingDay *restingAfter = nullptr;
        QDate restEnds;
        // Needs no check for the end of the map: the day itself is in it and stops the loop.
        for (auto earlier = days_.cbegin(); earlier.key() < day.date; ++earlier) {
            const QDate lastRestDay = earlier.key().addDays(restDaysAfter(*earlier));
            // On a tie the later outing wins: if Monday's 3 days and Tuesday's 2 days of rest both
            // end on Thursday, an outing on Wednesday is reported against Tuesday.
            if (lastRestDay >= day.date && (!restingAfter || lastRestDay >= restEnds)) {
                restingAfter = &*earlier;
                restEnds = lastRestDay;
            }
        }
        if (restingAfter) {
            RestBreach rest =
                breach(RestRule::Rest, day.date, day.pitches, restDaysAfter(*restingAfter));
            rest.since = restingAfter->date;
            rest.sincePitches = restingAfter->pitches;
            found.append(rest);
        }

        const int inARow = daysInARowTo(day.date);
        if (limits_.mostDaysInARow && inARow > *limits_.mostDaysInARow) {
            RestBreach row =
                breach(RestRule::DaysInARow, day.date, inARow, *limits_.mostDaysInARow);
            // The first day of the run: 3 days in a row up to Thursday began 1 - 3 = -2 days from
            // it, on Tuesday.
            row.since = day.date.addDays(1 - inARow);
            found.append(row);
        }

        const std::optional<int> caught = catching_.outsCaught(day.date, name_);
        if (limits_.noCatchingAfterPitches && caught.value_or(0) > 0
            && day.pitches >= *limits_.noCatchingAfterPitches)
            found.append(breach(RestRule::CatchingAfterPitching, day.date, day.pitches,
                                *limits_.noCatchingAfterPitches));
        // The breach carries the figure in outs but the limit in innings, as does the one for the
        // year below.
        if (limits_.noPitchingAfterInningsCaught
            && caught.value_or(0) >= 3 * *limits_.noPitchingAfterInningsCaught)
            found.append(breach(RestRule::PitchingAfterCatching, day.date, *caught,
                                *limits_.noPitchingAfterInningsCaught));

        const int yearOuts = outsOfTheYear(day.date, true);
        // Exactly the limit is still allowed: 80 innings are 240 outs, and the 241st is the
        // breach. A day without outs is not reported, even when the year is already over the
        // limit.
        if (limits_.mostInningsInAYear && day.outs > 0
            && yearOuts > 3 * *limits_.mostInningsInAYear)
            found.append(
                breach(RestRule::InningsInAYear, day.date, yearOuts, *limits_.mostInningsInAYear));
    }
    return found;
}
