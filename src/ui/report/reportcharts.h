#pragma once

#include "chartseries.h"

#include <QImage>
#include <QSize>

#include <memory>

class QChart;
class QPainter;
class QRectF;

// The report's two pictures, drawn with Qt Charts: OPS per batter, and ERA and WHIP per
// pitcher, best at the top, the players' names along the side.
namespace reportcharts {

std::unique_ptr<QChart> battingChart(const season::SeasonCharts &charts);
std::unique_ptr<QChart> pitchingChart(const season::SeasonCharts &charts);

// The chart drawn into the painter's rectangle: on a printer or PDF it stays lines and text.
void paintChart(QChart &chart, QPainter &painter, const QRectF &target);

// The chart as a picture of the given size, for pages that embed it.
QImage chartImage(QChart &chart, const QSize &size);

} // namespace reportcharts
