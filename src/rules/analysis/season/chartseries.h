#pragma once

#include "seasonstats.h"

#include <QList>
#include <QString>

#include <optional>

namespace season {

struct ChartPoint {
    QString name; // as playerLabel() gives it
    double value;
    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

// A batter's AVG, OBP and SLG after a game he batted in, counting all his games up to it;
// a figure he has none of yet (no at bat, no plate appearance) is missing.
struct RatePoint {
    int game; // the game's number in the order played, from 1
    std::optional<double> average;
    std::optional<double> onBase;
    std::optional<double> slugging;
    friend bool operator==(const RatePoint &, const RatePoint &) = default;
};

// What the report's charts plot, best first; equal values keep the lower row first.
struct SeasonCharts {
    QList<ChartPoint> opsByBatter;   // batters (plate appearances > 0) with an OPS, highest first
    QList<ChartPoint> eraByPitcher;  // pitchers (outs > 0), lowest ERA first
    QList<ChartPoint> whipByPitcher; // the same pitchers in the same order, by their WHIP
    // The logged games in the order played, named by gameLabel().
    QList<ChartPoint> runsForByGame;
    QList<ChartPoint> runsAgainstByGame;
    QString ratesOf; // whose AVG, OBP and SLG game by game: the player's name, or "Team"
    QList<RatePoint> ratesByGame;
    friend bool operator==(const SeasonCharts &, const SeasonCharts &) = default;
};

// The rates game by game are those of the player `chosen` names, or the team's.
SeasonCharts seasonCharts(const SeasonStats &stats, const QString &chosen = QString());

} // namespace season
