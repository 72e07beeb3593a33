#pragma once

#include "chartseries.h"

#include <QImage>

#include <memory>

class QChart;
class QPainter;
class QRectF;

// The report's two pictures, drawn with Qt Charts: OPS per batter, and ERA and WHIP per
// pitcher, best at the top, one row a player with the name beside it. A chart grows with its
// rows, so that every name has the room it needs; one with no player says so in words.
namespace reportcharts {

// The width a chart is laid out at, on screen and on paper alike.
constexpr qreal LayoutWidth = 720;

std::unique_ptr<QChart> battingChart(const season::SeasonCharts &charts);
std::unique_ptr<QChart> pitchingChart(const season::SeasonCharts &charts);

// The height that gives each of the chart's rows room for its name, at LayoutWidth.
qreal naturalHeight(const QChart &chart);

// The chart drawn into the painter's rectangle: on a printer or PDF it stays lines and text.
void paintChart(QChart &chart, QPainter &painter, const QRectF &target);

// The chart as a picture of the given width, as tall as its rows need.
QImage chartImage(QChart &chart, int width);

} // namespace reportcharts
