#pragma once

#include "seasonstats.h"

#include <QList>
#include <QString>

namespace season {

struct ChartPoint {
    QString name; // as playerLabel() gives it
    double value;
    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

// What the report's charts plot, best first; equal values keep the lower row first.
struct SeasonCharts {
    QList<ChartPoint> opsByBatter;   // batters (plate appearances > 0) with an OPS, highest first
    QList<ChartPoint> eraByPitcher;  // pitchers (innings > 0), lowest ERA first
    QList<ChartPoint> whipByPitcher; // the same pitchers in the same order, by their WHIP
    friend bool operator==(const SeasonCharts &, const SeasonCharts &) = default;
};

SeasonCharts seasonCharts(const SeasonStats &stats);

} // namespace season
