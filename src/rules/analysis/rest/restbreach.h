#pragma once

#include "agegroup.h"

#include <QDate>
#include <QString>

// The rules a day's pitching or catching can break.
enum class RestRule {
    MostPitchesADay,       // more pitches than the most a day
    Rest,                  // pitched on a day he had to rest
    DaysInARow,            // pitched on more days in a row than allowed (a third day in a row)
    CatchingAfterPitching, // caught on a day he threw the pitches that keep a pitcher from it
    PitchingAfterCatching, // pitched on a day he caught the innings that keep a catcher from it
    InningsInAYear         // more innings in the calendar year than allowed
};

// One rule broken by one player on one day, with the figures that break it.
struct RestBreach {
    QString player;
    RestRule rule = RestRule::MostPitchesADay;
    QDate date; // the day that breaks it
    // What the day holds against the rule's limit:
    //   MostPitchesADay        the day's pitches        the most a day
    //   Rest                   the day's pitches        the days of rest asked for
    //   DaysInARow             the days in a row        the most days in a row
    //   CatchingAfterPitching  the day's pitches        the pitches that keep him from catching
    //   PitchingAfterCatching  the outs he caught       the innings that keep him from pitching
    //   InningsInAYear         the year's outs to then  the most innings a year
    int figure = 0;
    int limit = 0;
    // Rest: the day that asked for it and its pitches; DaysInARow: the first of the days.
    QDate since;
    int sincePitches = 0;
    AgeGroup ageGroup = AgeGroup::NoLimits;

    // What the coach is told, in the program's language: the player, the rule and the figures.
    QString text() const;

    friend bool operator==(const RestBreach &, const RestBreach &) = default;
};
