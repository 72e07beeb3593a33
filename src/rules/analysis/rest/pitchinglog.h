#pragma once

#include "game.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// One day a player pitched: his lines of that date's games added together. A line pitched
// when it has pitches or outs.
struct PitchingDay {
    QDate date;
    int pitches = 0;
    int outs = 0;

    friend bool operator==(const PitchingDay &, const PitchingDay &) = default;
};

// Every player's pitching days over a list of games, oldest first.
class PitchingLog
{
public:
    static PitchingLog of(const QList<Game> &games);

    // The players who pitched, their names as first written (blanks at the ends gone), in the
    // order the games were played.
    const QStringList &pitchers() const { return names_; }
    // His days, oldest first; none for a player who never pitched.
    QList<PitchingDay> days(const QString &name) const;

private:
    QStringList names_;
    QHash<QString, QMap<QDate, PitchingDay>> days_; // by player key
};

// The outs each player caught on each date, where they are known. A game line holds no innings
// caught: the game-day work, which knows who played where, fills this; what it does not hold
// is not known, and the catching rules are not checked for it.
class CatchingRecord
{
public:
    // Adds to what he caught that date (two games of one date add up).
    void add(const QDate &date, const QString &player, int outs);
    // Nothing when not known.
    std::optional<int> outsCaught(const QDate &date, const QString &player) const;
    // This record with the outs of `more` added.
    CatchingRecord plus(const CatchingRecord &more) const;

private:
    QHash<QString, QMap<QDate, int>> outs_; // by player key
};
