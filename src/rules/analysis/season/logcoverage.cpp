/*
 * Sets a sheet's counted rows beside what the logged games add up to, and gives pitchers their
 * exact outs where the two agree. coveredRows() turns both sides into lists of counts in the order
 * of Line::countColumns(), so that they can be compared or subtracted place by place.
 * useLoggedOuts() relies on that result and walks the same players again in the same order. The
 * templates are defined here, so other files can use them only for the line types instantiated at
 * the end.
 */
#include "logcoverage.h"

#include "game.h"

#include <QSet>

#include <type_traits>

namespace season {

namespace {

// The games add to the first row that bears a player's name: each player's totals go to that
// row alone, and a later row with his name takes none.
class FirstRowOfName
{
public:
    explicit FirstRowOfName(const GameTotals &logged)
        : logged_(logged)
    {}

    // Each call marks the name as seen, so call it once per row, from the top; null means a
    // repeated name or no totals found.
    const PlayerTotals *take(const QString &name)
    {
        const QString key = playerKey(name);
        if (seen_.contains(key))
            return nullptr;
        seen_ << key;
        return logged_.find(key);
    }
    // Meaningful only after take() has run for all the rows; it looks player.name up as it stands
    // among the keys.
    bool hasRow(const PlayerTotals &player) const { return seen_.contains(player.name); }

private:
    const GameTotals &logged_;
    QSet<QString> seen_;
};

} // namespace

template<class Line>
Line loggedLine(const PlayerTotals &totals)
{
    Line line;
    line.name = totals.name;
    for (const CountColumn<Line> &count : Line::countColumns())
        line.*count.count = totals.sheetSum(Line::Sheet, count.column);
    if constexpr (std::is_same_v<Line, PitchingLine>)
        line.loggedOuts = loggedOuts(totals);
    return line;
}

template<class Line>
void addCounts(Line &to, const Line &from)
{
    // The outs are summed before the loop below changes the counts, while to.outs() still
    // describes `to` alone.
    if constexpr (std::is_same_v<Line, PitchingLine>)
        if (to.loggedOuts || from.loggedOuts)
            to.loggedOuts = to.outs() + from.outs();
    for (const CountColumn<Line> &count : Line::countColumns())
        to.*count.count += from.*count.count;
}

QList<qint64> CoveredRow::notLogged() const
{
    // With 5 and 2 on the sheet and 3 and 4 logged, the result is 2 and -2; a missing logged count
    // reads as 0.
    QList<qint64> beyond;
    for (qsizetype column = 0; column < onSheet.size(); ++column)
        beyond << onSheet.at(column) - logged.value(column);
    return beyond;
}

template<class Line>
QList<CoveredRow> coveredRows(const SheetStats<Line> &stats, const GameTotals &logged)
{
    const auto countsOf = [](const Line &line) {
        QList<qint64> counts;
        for (const CountColumn<Line> &count : Line::countColumns())
            counts << line.*count.count;
        return counts;
    };
    // As long as countsOf() makes its lists, so a row of zeros without games still equals its
    // logged side.
    const QList<qint64> nothing(Line::countColumns().size(), 0);
    QList<CoveredRow> rows;
    FirstRowOfName rowsOfNames(logged);
    for (const Line &line : stats.players) {
        const PlayerTotals *games = rowsOfNames.take(line.name);
        rows.append({line.row, playerLabel(line.row, line.name), countsOf(line),
                     games ? countsOf(loggedLine<Line>(*games)) : nothing});
    }
    // Runs after the sheet's rows, when every name that has a row has been seen.
    for (const PlayerTotals &player : logged.players())
        if (player.played.at(slotOf(Line::Sheet)) && !rowsOfNames.hasRow(player))
            rows.append({0, player.name, nothing, countsOf(loggedLine<Line>(player))});
    return rows;
}

qint64 loggedOuts(const PlayerTotals &totals)
{
    const auto &columns = gameColumns();
    qint64 outs = 0;
    for (std::size_t column = 0; column < GameColumnCount; ++column)
        if (columns[column].kind == GameValueKind::Outs)
            outs += totals.sums[column];
    return outs;
}

void useLoggedOuts(SheetStats<PitchingLine> &pitching, const GameTotals &logged)
{
    const QList<CoveredRow> rows = coveredRows(pitching, logged);
    // Starts afresh, so the same rows get the same totals as in coveredRows(), whose entries match
    // pitching.players index by index.
    FirstRowOfName rowsOfNames(logged);
    bool anyLogged = false;
    qint64 teamOuts = 0;
    for (qsizetype index = 0; index < pitching.players.size(); ++index) {
        PitchingLine &line = pitching.players[index];
        const PlayerTotals *games = rowsOfNames.take(line.name);
        // The counts alone don't suffice: an all-zero row without games also equals its logged
        // side.
        if (games && rows.at(index).fromTheLogAlone() && loggedOuts(*games) > 0) {
            line.loggedOuts = loggedOuts(*games);
            anyLogged = true;
        }
        // Read after the line may have taken its logged outs, so the team's sum includes them.
        teamOuts += line.outs();
    }
    if (anyLogged)
        pitching.team.loggedOuts = teamOuts;
}

template BattingLine loggedLine<BattingLine>(const PlayerTotals &);
template FieldingLine loggedLine<FieldingLine>(const PlayerTotals &);
template PitchingLine loggedLine<PitchingLine>(const PlayerTotals &);
template StolenLine loggedLine<StolenLine>(const PlayerTotals &);
template void addCounts<BattingLine>(BattingLine &, const BattingLine &);
template void addCounts<PitchingLine>(PitchingLine &, const PitchingLine &);
template QList<CoveredRow> coveredRows<BattingLine>(const SheetStats<BattingLine> &,
                                                    const GameTotals &);
template QList<CoveredRow> coveredRows<FieldingLine>(const SheetStats<FieldingLine> &,
                                                     const GameTotals &);
template QList<CoveredRow> coveredRows<PitchingLine>(const SheetStats<PitchingLine> &,
                                                     const GameTotals &);
template QList<CoveredRow> coveredRows<StolenLine>(const SheetStats<StolenLine> &,
                                                   const GameTotals &);

} // namespace season
