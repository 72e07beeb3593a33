#include "chartseries.h"

#include "ranking.h"

namespace season {

namespace {

ChartPoint point(int row, const QString &name, const std::optional<ExactRatio> &value)
{
    return {playerLabel(row, name), value->toDouble()};
}

} // namespace

SeasonCharts seasonCharts(const SeasonStats &stats)
{
    SeasonCharts charts;

    QList<BattingLine> batters;
    for (const BattingLine &line : stats.batting.players)
        if (line.plateAppearances() > 0)
            batters.append(line);
    QList<RankedValue> ops = valuesOf(batters, &BattingLine::onBasePlusSlugging);
    rankBy(ops, &RankedValue::value, RankOrder::HighestFirst);
    for (const RankedValue &entry : ops)
        charts.opsByBatter.append(point(entry.row, entry.name, entry.value));

    // A pitcher with innings has both figures, so one ranking orders both charts.
    const int innings = stats.inningsPerGame;
    const auto era = [innings](const PitchingLine &line) { return line.earnedRunAverage(innings); };
    QList<PitchingLine> pitchers;
    for (const PitchingLine &line : stats.pitching.players)
        if (line.innings > 0)
            pitchers.append(line);
    rankBy(pitchers, era, RankOrder::LowestFirst);
    for (const PitchingLine &line : pitchers) {
        charts.eraByPitcher.append(point(line.row, line.name, era(line)));
        charts.whipByPitcher.append(point(line.row, line.name, line.walksAndHitsPerInning()));
    }
    return charts;
}

} // namespace season
