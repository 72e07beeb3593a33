#include "reportcharts.h"

#include "reporttext.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLineSeries>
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
// The bars of a runs chart: for and against.
constexpr int RunsBars = 2;
// Lines over the games read at one height whatever their number.
constexpr qreal LinesHeight = 380;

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
                                 const QString &emptySentence,
                                 const QString &valueFormat = QStringLiteral("%.2f"))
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
    values->setLabelFormat(valueFormat);
    values->applyNiceNumbers();
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    return chart;
}

// Room for a row of that many bars.
qreal rowHeight(qsizetype bars)
{
    return qMax(RowHeight, BarHeight * qreal(bars) + RowHeight / 2);
}

// A line a series, the game numbers along the bottom.
std::unique_ptr<QChart> linesChart(const QString &title, int games,
                                   const QList<std::pair<QString, QList<QPointF>>> &lines,
                                   const QString &emptySentence)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const bool empty = std::all_of(lines.cbegin(), lines.cend(),
                                   [](const auto &line) { return line.second.isEmpty(); });
    chart->legend()->setVisible(!empty);
    if (empty) {
        sayEmpty(*chart, emptySentence);
        return chart;
    }
    auto *gamesAxis = new QValueAxis;
    gamesAxis->setTitleText(ChartText::tr("Game"));
    gamesAxis->setRange(0.5, games + 0.5);
    gamesAxis->setLabelFormat(QStringLiteral("%d"));
    gamesAxis->setTickType(QValueAxis::TicksDynamic);
    // Every game while they are few; then every fifth or tenth, the labels apart.
    gamesAxis->setTickAnchor(games <= 12 ? 1 : 0);
    gamesAxis->setTickInterval(games <= 12 ? 1 : games <= 40 ? 5 : 10);
    chart->addAxis(gamesAxis, Qt::AlignBottom);
    auto *valuesAxis = new QValueAxis;
    double highest = 0;
    for (const auto &[name, points] : lines) {
        auto *series = new QLineSeries;
        series->setName(name);
        series->setPointsVisible(true);
        series->append(points);
        for (const QPointF &point : points)
            highest = qMax(highest, point.y());
        chart->addSeries(series);
        series->attachAxis(gamesAxis);
    }
    valuesAxis->setRange(0, highest > 0 ? highest * 1.1 : 1);
    valuesAxis->setLabelFormat(QStringLiteral("%.3f"));
    valuesAxis->applyNiceNumbers();
    chart->addAxis(valuesAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series())
        series->attachAxis(valuesAxis);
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

std::unique_ptr<QChart> runsChart(const season::SeasonCharts &charts, qsizetype first,
                                  qsizetype count)
{
    const qsizetype games = charts.runsForByGame.size();
    const qsizetype shown = count < 0 ? games - first : qMin(count, games - first);
    QString title = season::ReportText::tr("Runs for and against by game");
    if (shown < games)
        title = ChartText::tr("%1 (games %2 to %3)").arg(title).arg(first + 1).arg(first + shown);
    return barChart(
        title,
        {{season::ReportText::tr("Runs for"), charts.runsForByGame.mid(first, shown)},
         {season::ReportText::tr("Runs against"), charts.runsAgainstByGame.mid(first, shown)}},
        ChartText::tr("No game has been logged yet."), QStringLiteral("%d"));
}

std::unique_ptr<QChart> ratesChart(const season::SeasonCharts &charts)
{
    using Rate = std::optional<double> season::RatePoint::*;
    const std::pair<QString, Rate> rates[] = {
        {season::ReportText::tr("AVG"), &season::RatePoint::average},
        {season::ReportText::tr("OBP"), &season::RatePoint::onBase},
        {season::ReportText::tr("SLG"), &season::RatePoint::slugging}};
    QList<std::pair<QString, QList<QPointF>>> lines;
    for (const auto &[name, rate] : rates) {
        QList<QPointF> points;
        for (const season::RatePoint &point : charts.ratesByGame)
            if (point.*rate)
                points.append(QPointF(point.game, *(point.*rate)));
        lines.append({name, points});
    }
    return linesChart(
        season::ReportText::tr("%1: AVG, OBP and SLG game by game").arg(charts.ratesOf),
        int(charts.runsForByGame.size()), lines,
        ChartText::tr("%1: no at bat or walk in a logged game yet.").arg(charts.ratesOf));
}

qsizetype gamesFitting(qreal height)
{
    return qMax(qsizetype(1), qsizetype((height - FrameHeight) / rowHeight(RunsBars)));
}

qreal naturalHeight(const QChart &chart)
{
    if (!chart.series().isEmpty() && qobject_cast<QLineSeries *>(chart.series().first()))
        return LinesHeight;
    const QHorizontalBarSeries *series = barSeries(chart);
    if (!series || series->count() == 0)
        return EmptyHeight;
    return FrameHeight + rowHeight(series->count()) * series->barSets().first()->count();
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
