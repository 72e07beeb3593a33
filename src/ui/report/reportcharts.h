#pragma once

#include "chartseries.h"

#include <QImage>

#include <memory>

class QChart;
class QPainter;
class QRectF;

// The report's pictures, drawn with Qt Charts: OPS per batter, and ERA and WHIP per pitcher,
// best at the top, one row a player with the name beside it; the runs for and against of each
// logged game, one row a game in the order played; and a player's AVG, OBP and SLG game by
// game, as lines over the games. A chart of rows grows with them, so that every name has the
// room it needs; one with nothing to show says so in words.
namespace reportcharts {

// The width a chart is laid out at, on screen and on paper alike.
constexpr qreal LayoutWidth = 720;

std::unique_ptr<QChart> battingChart(const season::SeasonCharts &charts);
std::unique_ptr<QChart> pitchingChart(const season::SeasonCharts &charts);
// The games from `first`, `count` of them (all to the end for -1); a part of them names in its
// title which games it shows.
std::unique_ptr<QChart> runsChart(const season::SeasonCharts &charts, qsizetype first = 0,
                                  qsizetype count = -1);
std::unique_ptr<QChart> ratesChart(const season::SeasonCharts &charts);

// How many games a runs chart of this height (at LayoutWidth) has room for, at least one.
qsizetype gamesFitting(qreal height);

// The height that gives each of the chart's rows room for its name, at LayoutWidth.
qreal naturalHeight(const QChart &chart);

// The chart drawn into the painter's rectangle: on a printer or PDF it stays lines and text.
void paintChart(QChart &chart, QPainter &painter, const QRectF &target);

// The chart as a picture of the given width, as tall as its rows need.
QImage chartImage(QChart &chart, int width);

} // namespace reportcharts
