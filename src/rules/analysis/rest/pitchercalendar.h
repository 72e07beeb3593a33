#pragma once

#include "pitchinglog.h"
#include "restbreach.h"
#include "ruleset.h"

#include <QDate>
#include <QList>
#include <QMap>

// One pitcher's days against his age group's limits: when he may pitch, how much, and every
// rule his days break. "Rest of N days" is N calendar days without pitching after the day he
// pitched: 36 pitches on a Monday at 2 days' rest, and he may pitch again on Thursday.
class PitcherCalendar
{
public:
    PitcherCalendar(const QString &name, const QList<PitchingDay> &days, const AgeLimits &limits,
                    AgeGroup ageGroup, const CatchingRecord &catching);

    int pitchesOn(const QDate &date) const;
    int restDaysAfter(const PitchingDay &day) const;
    // The first date on or after `date` on which he may pitch, by the days before each
    // date and the date's own.
    QDate mayPitchFrom(const QDate &date) const;
    // The most pitches he may still throw on `date`: 0 when he may not pitch.
    int mostPitchesOn(const QDate &date) const;
    // The days he pitched in a row up to `date`, `date` included: 0 when he did not pitch on it.
    int daysInARowTo(const QDate &date) const;
    // Every rule each of his days breaks, oldest day first.
    QList<RestBreach> breaches() const;

private:
    // The rules' date by which each one lets him pitch on `date` again, the latest of them.
    QDate releasedOn(const QDate &date) const;
    int outsCaughtOn(const QDate &date) const;
    // His outs of the calendar year of `date`, up to `date`, `date` included or not.
    int outsOfTheYear(const QDate &date, bool includingDate) const;
    RestBreach breach(RestRule rule, const QDate &date, int figure, int limit) const;

    QString name_;
    QMap<QDate, PitchingDay> days_;
    const AgeLimits &limits_;
    AgeGroup ageGroup_;
    const CatchingRecord &catching_;
};
