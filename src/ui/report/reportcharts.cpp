#include "reportcharts.h"

#include "reporttext.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QValueAxis>

namespace reportcharts {

namespace {

class ChartText
{
    Q_DECLARE_TR_FUNCTIONS(ReportCharts)
};

// Room for a name's line of text and a little space between the rows; a pitcher's row holds
// two bars.
constexpr qreal RowHeight = 22;
constexpr qreal BarHeight = 12;
// The title, the value axis, the legend and the margins.
constexpr qreal FrameHeight = 130;
constexpr qreal EmptyHeight = 180;

struct Bars {
    QString label;
    QList<season::ChartPoint> points;
};

QHorizontalBarSeries *barSeries(const QChart &chart)
{
    const QList<QAbstractSeries *> series = chart.series();
    return series.isEmpty() ? nullptr : qobject_cast<QHorizontalBarSeries *>(series.first());
}

// No player to show: the chart's title and a sentence in the middle of its plot area.
void sayEmpty(QChart &chart, const QString &sentence)
{
    auto *text = new QGraphicsSimpleTextItem(sentence, &chart);
    text->setFont(chart.titleFont());
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [text](const QRectF &area) {
        const QRectF bounds = text->boundingRect();
        text->setPos(area.center() - QPointF(bounds.width() / 2, bounds.height() / 2));
    });
}

// Horizontal bars list their categories from the bottom up; the best goes on top.
std::unique_ptr<QChart> barChart(const QString &title, const QList<Bars> &sets,
                                 const QString &emptySentence)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    const bool empty = sets.isEmpty() || sets.first().points.isEmpty();
    chart->legend()->setVisible(sets.size() > 1 && !empty);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (empty) {
        sayEmpty(*chart, emptySentence);
        return chart;
    }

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
    for (auto point = sets.first().points.crbegin(); point != sets.first().points.crend(); ++point)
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
                    {{season::ReportText::tr("OPS"), charts.opsByBatter}},
                    ChartText::tr("No batter has an OPS yet."));
}

std::unique_ptr<QChart> pitchingChart(const season::SeasonCharts &charts)
{
    return barChart(season::ReportText::tr("ERA and WHIP per pitcher"),
                    {{season::ReportText::tr("ERA"), charts.eraByPitcher},
                     {season::ReportText::tr("WHIP"), charts.whipByPitcher}},
                    ChartText::tr("No pitcher has pitched an inning yet."));
}

qreal naturalHeight(const QChart &chart)
{
    const QHorizontalBarSeries *series = barSeries(chart);
    if (!series || series->count() == 0)
        return EmptyHeight;
    const qreal row = qMax(RowHeight, BarHeight * series->count() + RowHeight / 2);
    return FrameHeight + row * series->barSets().first()->count();
}

void paintChart(QChart &chart, QPainter &painter, const QRectF &target)
{
    // A chart draws itself through a scene; it is borrowed for the drawing and given back.
    // Laid out at a screen's size whatever the target's resolution, so that its text keeps
    // the size it has in the window.
    QGraphicsScene scene;
    const QRectF source(QPointF(0, 0),
                        QSizeF(LayoutWidth, LayoutWidth * target.height() / target.width()));
    chart.resize(source.size());
    scene.addItem(&chart);
    scene.render(&painter, target, source, Qt::KeepAspectRatio);
    scene.removeItem(&chart);
}

QImage chartImage(QChart &chart, int width)
{
    const QSize size(width, qRound(width * naturalHeight(chart) / LayoutWidth));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace reportcharts
