#include "reportcharts.h"

#include "reporttext.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QValueAxis>

namespace reportcharts {

namespace {

struct Bars {
    QString label;
    QList<season::ChartPoint> points;
};

// Horizontal bars list their categories from the bottom up; the best goes on top.
std::unique_ptr<QChart> barChart(const QString &title, const QList<Bars> &sets)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(sets.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *series = new QHorizontalBarSeries;
    QStringList names;
    double highest = 0;
    for (const Bars &set : sets) {
        auto *bars = new QBarSet(set.label);
        for (auto point = set.points.crbegin(); point != set.points.crend(); ++point) {
            *bars << point->value;
            highest = qMax(highest, point->value);
        }
        series->append(bars);
    }
    if (!sets.isEmpty())
        for (auto point = sets.first().points.crbegin(); point != sets.first().points.crend();
             ++point)
            names << point->name;
    // The tables beside the charts hold the exact figures; the bars show the order.
    series->setLabelsVisible(false);
    chart->addSeries(series);

    auto *players = new QBarCategoryAxis;
    players->append(names);
    chart->addAxis(players, Qt::AlignLeft);
    series->attachAxis(players);
    auto *values = new QValueAxis;
    values->setRange(0, highest > 0 ? highest * 1.15 : 1);
    values->setLabelFormat(QStringLiteral("%.2f"));
    values->applyNiceNumbers();
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    return chart;
}

} // namespace

std::unique_ptr<QChart> battingChart(const season::SeasonCharts &charts)
{
    return barChart(season::ReportText::tr("OPS per batter"),
                    {{season::ReportText::tr("OPS"), charts.opsByBatter}});
}

std::unique_ptr<QChart> pitchingChart(const season::SeasonCharts &charts)
{
    return barChart(season::ReportText::tr("ERA and WHIP per pitcher"),
                    {{season::ReportText::tr("ERA"), charts.eraByPitcher},
                     {season::ReportText::tr("WHIP"), charts.whipByPitcher}});
}

void paintChart(QChart &chart, QPainter &painter, const QRectF &target)
{
    // A chart draws itself through a scene; it is borrowed for the drawing and given back.
    // Laid out at a screen's size whatever the target's resolution, so that its text keeps
    // the size it has in the window.
    QGraphicsScene scene;
    constexpr qreal LayoutWidth = 720;
    const QRectF source(QPointF(0, 0),
                        QSizeF(LayoutWidth, LayoutWidth * target.height() / target.width()));
    chart.resize(source.size());
    scene.addItem(&chart);
    scene.render(&painter, target, source, Qt::KeepAspectRatio);
    scene.removeItem(&chart);
}

QImage chartImage(QChart &chart, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace reportcharts
