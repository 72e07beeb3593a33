#pragma once

#include "pitchinglog.h"
#include "ruleset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Workbook;

// An outing as the rest rules see it: the day's pitches, the calendar days of rest they ask
// for and the first day after that rest.
struct RestOuting {
    PitchingDay day;
    int restDays = 0;
    QDate restedOn; // the day after the last day of rest

    friend bool operator==(const RestOuting &, const RestOuting &) = default;
};

// What the rules say of one pitcher on one date, by his outings on and before it.
struct PitcherRest {
    QString name;
    QDate date;
    QList<RestOuting> lastOutings;  // newest first, at most three, on or before the date
    QDate mayPitchFrom;             // the date itself when he may pitch on it
    std::optional<int> mostPitches; // on the date: nothing for no limit, 0 when he may not pitch
    int daysInARow = 0;             // up to the date: the date counts when he pitched on it

    bool mayPitch() const { return mayPitchFrom == date; }
    // "may pitch today, up to 50 pitches" when the date is `today`, "may pitch on <date>, up
    // to 50 pitches" for another, or "rests until <date>", the first date he may pitch again.
    QString statusText(const QDate &today) const;
};

inline constexpr int LastOutingsShown = 3;

PitcherRest pitcherRest(const QString &name, const QList<PitchingDay> &days, const RestRules &rules,
                        const QDate &date, const CatchingRecord &catching = {});

// Every pitcher of the games and every player of `names` (the pitching sheet's, in its order)
// on the date, those who may pitch first, each part in the order of `names` and then of the
// games; those who rest by the date they may pitch again.
QList<PitcherRest> pitchersRest(const QList<Game> &games, const QStringList &names,
                                const RestRules &rules, const QDate &date,
                                const CatchingRecord &catching = {});
// The same for the workbook's logged games and the names on its pitching sheet.
QList<PitcherRest> pitchersRest(const Workbook &workbook, const RestRules &rules, const QDate &date,
                                const CatchingRecord &catching = {});
