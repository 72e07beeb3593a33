/*
 * Turns the text cells of the four player sheets into typed count lines, sums them into team lines
 * and gives rates as exact ratios. seasonStats calls sheetStats once per sheet, and each line type
 * supplies a table of columns and member pointers, so one template reads them all. The games are
 * then put in order and totalled, and the logged outs come last because they need both the
 * pitching lines and those totals. Rates are worked out when asked for, so they follow the counts
 * and outs a line holds at that moment.
 */
#include "seasonstats.h"

#include "cellvalue.h"
#include "logcoverage.h"
#include "reporttext.h"

#include <array>
#include <limits>

namespace season {

// The limits are applied while the value is still a double, because converting a double that the
// integer type cannot hold is undefined. A cell of 3000000000 gives 2147483647. The 64-bit result
// leaves room for summing rows at that limit.
qint64 countValue(const QString &text)
{
    const double value = cellvalue::roundedValue(text);
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    return qint64(value < lowest ? lowest : value > highest ? highest : value);
}

// Trimming only decides whether there is a name; a name that has one comes back with its blanks.
QString playerLabel(int row, const QString &name)
{
    return name.trimmed().isEmpty() ? ReportText::tr("Row %1").arg(row) : name;
}

namespace {

// Sheet columns, column 1 being the name.
constexpr std::array<CountColumn<BattingLine>, 10> BattingCounts = {{
    {2, &BattingLine::atBats},
    {3, &BattingLine::hits},
    {4, &BattingLine::singles},
    {5, &BattingLine::doubles},
    {6, &BattingLine::triples},
    {7, &BattingLine::homeRuns},
    {8, &BattingLine::walks},
    {9, &BattingLine::strikeouts},
    {10, &BattingLine::runsBattedIn},
    {11, &BattingLine::runs},
}};

constexpr std::array<CountColumn<FieldingLine>, 3> FieldingCounts = {{
    {2, &FieldingLine::putOuts},
    {3, &FieldingLine::assists},
    {4, &FieldingLine::errors},
}};

// Innings go through countValue like the other counts, so "5.2" is read as 5; thirds come only
// from loggedOuts.
constexpr std::array<CountColumn<PitchingLine>, 8> PitchingCounts = {{
    {2, &PitchingLine::innings},
    {3, &PitchingLine::hits},
    {4, &PitchingLine::walks},
    {5, &PitchingLine::strikeouts},
    {6, &PitchingLine::earnedRuns},
    {7, &PitchingLine::won},
    {8, &PitchingLine::lost},
    {9, &PitchingLine::saves},
}};

constexpr std::array<CountColumn<StolenLine>, 2> StolenCounts = {{
    {2, &StolenLine::stolen},
    {3, &StolenLine::caught},
}};

std::optional<ExactRatio> ratio(qint64 numerator, qint64 denominator)
{
    return ExactRatio::of(numerator, denominator);
}

} // namespace

std::span<const CountColumn<BattingLine>> BattingLine::countColumns()
{
    return BattingCounts;
}

std::optional<ExactRatio> BattingLine::average() const
{
    return ratio(hits, atBats);
}

// Built on the kinds of hit, not on hits: 3 singles, 1 home run and 2 walks in 10 at bats give (4
// + 2) / 12.
std::optional<ExactRatio> BattingLine::onBase() const
{
    return ratio(hitKinds() + walks, plateAppearances());
}

std::optional<ExactRatio> BattingLine::slugging() const
{
    return ratio(totalBases(), atBats);
}

// The parts have different denominators, so they are added as fractions: 6/12 and 7/10 make 6/5.
std::optional<ExactRatio> BattingLine::onBasePlusSlugging() const
{
    return sumOf(onBase(), slugging());
}

std::optional<ExactRatio> BattingLine::isolatedPower() const
{
    return differenceOf(slugging(), average());
}

std::optional<ExactRatio> BattingLine::walkRate() const
{
    return ratio(walks, plateAppearances());
}

std::optional<ExactRatio> BattingLine::strikeoutRate() const
{
    return ratio(strikeouts, plateAppearances());
}

std::optional<ExactRatio> BattingLine::walksPerStrikeout() const
{
    return ratio(walks, strikeouts);
}

QString hitsMark()
{
    return QStringLiteral(" *");
}

std::span<const CountColumn<FieldingLine>> FieldingLine::countColumns()
{
    return FieldingCounts;
}

// Errors count only in the denominator: 8 put-outs, 1 assist and 1 error give 9/10.
std::optional<ExactRatio> FieldingLine::percentage() const
{
    return ratio(putOuts + assists, chances());
}

std::span<const CountColumn<PitchingLine>> PitchingLine::countColumns()
{
    return PitchingCounts;
}

// Tests whether there are logged outs, not whether they are above 0, so 0 logged outs still take
// the logged form.
QString PitchingLine::inningsShown() const
{
    return loggedOuts ? inningsText(int(*loggedOuts)) : wholeText(innings);
}

// Per inning is three times per out, so that thirds of an inning count exactly.
std::optional<ExactRatio> PitchingLine::earnedRunAverage(int inningsPerGame) const
{
    // 2 earned runs in 17 outs, at 9 innings a game, give 54/17, about 3.18.
    return ratio(3 * earnedRuns * inningsPerGame, outs());
}

std::optional<ExactRatio> PitchingLine::walksAndHitsPerInning() const
{
    return ratio(3 * (walks + hits), outs());
}

std::optional<ExactRatio> PitchingLine::strikeoutsPerGame(int inningsPerGame) const
{
    return ratio(3 * strikeouts * inningsPerGame, outs());
}

std::optional<ExactRatio> PitchingLine::walksPerGame(int inningsPerGame) const
{
    return ratio(3 * walks * inningsPerGame, outs());
}

std::optional<ExactRatio> PitchingLine::strikeoutsPerWalk() const
{
    return ratio(strikeouts, walks);
}

std::optional<ExactRatio> PitchingLine::winPercentage() const
{
    return ratio(won, won + lost);
}

QString PitchingLine::wonLost() const
{
    return wholeText(won) + QChar(0x2013) + wholeText(lost);
}

std::span<const CountColumn<StolenLine>> StolenLine::countColumns()
{
    return StolenCounts;
}

std::optional<ExactRatio> StolenLine::success() const
{
    return ratio(stolen, attempts());
}

template<class Line>
SheetStats<Line> sheetStats(const SheetRows &rows)
{
    SheetStats<Line> stats;
    for (int row = 1; row <= PlayerRows; ++row) {
        Line line;
        line.row = row;
        line.name = rows.cell(row, 1);
        bool anyCount = false;
        for (const CountColumn<Line> &count : Line::countColumns()) {
            line.*count.count = countValue(rows.cell(row, count.column));
            anyCount = anyCount || line.*count.count != 0;
            // Summed before the row is kept or dropped, which is harmless: a dropped row holds
            // only zeros.
            stats.team.*count.count += line.*count.count;
        }
        if (anyCount || !line.name.trimmed().isEmpty())
            stats.players.append(line);
    }
    stats.team.name = ReportText::tr("Team");
    return stats;
}

// The template's body is in this source file, so a new line type needs its own instantiation here,
// or callers elsewhere fail to link.
template SheetStats<BattingLine> sheetStats<BattingLine>(const SheetRows &);
template SheetStats<FieldingLine> sheetStats<FieldingLine>(const SheetRows &);
template SheetStats<PitchingLine> sheetStats<PitchingLine>(const SheetRows &);
template SheetStats<StolenLine> sheetStats<StolenLine>(const SheetRows &);

SeasonStats seasonStats(const SeasonInput &input)
{
    SeasonStats stats;
    stats.teamName = input.teamName;
    stats.inningsPerGame = input.inningsPerGame;
    stats.batting = sheetStats<BattingLine>(input.batting);
    stats.fielding = sheetStats<FieldingLine>(input.fielding);
    stats.pitching = sheetStats<PitchingLine>(input.pitching);
    stats.stolen = sheetStats<StolenLine>(input.stolen);
    // The order is a list of indexes into input.games, so the input itself stays as it was.
    for (const int index : chronologicalOrder(input.games))
        stats.games << input.games.at(index);
    stats.logged = GameTotals::of(stats.games);
    useLoggedOuts(stats.pitching, stats.logged);
    return stats;
}

} // namespace season
