/*
 * Turns season statistics into the points of each chart. Batters and pitchers are filtered, ranked
 * and then appended, so list order is chart order; the games follow in the order they are stored.
 * Exact ratios are ranked as they are and become doubles only when a point is made, so rounding
 * can't create or break a tie.
 */
#include "chartseries.h"

#include "gameseries.h"
#include "gamestables.h"
#include "gametotals.h"
#include "ranking.h"

namespace season {

namespace {

// Reads the value without a check, so a row that has none must be filtered out beforehand.
ChartPoint point(int row, const QString &name, const std::optional<ExactRatio> &value)
{
    return {playerLabel(row, name), value->toDouble()};
}

// Unlike point(), passes a missing value on, so that a rate not yet defined isn't plotted as 0.
std::optional<double> plotted(const std::optional<ExactRatio> &value)
{
    return value ? std::optional<double>(value->toDouble()) : std::nullopt;
}

void chartGames(SeasonCharts &charts, const SeasonStats &stats, const QString &chosen)
{
    for (qsizetype index = 0; index < stats.games.size(); ++index) {
        const Game &game = stats.games.at(index);
        const QString label = gameLabel(int(index) + 1, game);
        charts.runsForByGame.append({label, double(game.runsFor)});
        charts.runsAgainstByGame.append({label, double(game.runsAgainst)});
    }
    // The same resolved key gives both the name and the rates, which keeps the caption and the
    // curves on one player.
    const QString key = chosenPlayer(stats, chosen);
    charts.ratesOf = chosenName(stats, key);
    for (const GameByGame &step : battingGameByGame(stats.games, key))
        charts.ratesByGame.append({step.number, plotted(step.soFar.average()),
                                   plotted(step.soFar.onBase()), plotted(step.soFar.slugging())});
}

} // namespace

SeasonCharts seasonCharts(const SeasonStats &stats, const QString &chosen)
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

    // A pitcher with an out has both figures, so one ranking orders both charts.
    const int innings = stats.inningsPerGame;
    // Shared by the ranking and the plotted value, so both use the same innings per game.
    const auto era = [innings](const PitchingLine &line) { return line.earnedRunAverage(innings); };
    QList<PitchingLine> pitchers;
    for (const PitchingLine &line : stats.pitching.players)
        if (line.outs() > 0)
            pitchers.append(line);
    rankBy(pitchers, era, RankOrder::LowestFirst);
    for (const PitchingLine &line : pitchers) {
        charts.eraByPitcher.append(point(line.row, line.name, era(line)));
        charts.whipByPitcher.append(point(line.row, line.name, line.walksAndHitsPerInning()));
    }
    chartGames(charts, stats, chosen);
    return charts;
}

} // namespace season
