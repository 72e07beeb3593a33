/*
 * Picks the leaders of nine categories from the season's sheets. seasonLeaders() first finds the
 * median playing time of batters and of pitchers, then has board() run each entry of the rule
 * table, and writes the footnote last. A rule holds what differs between categories: its title,
 * order, decimals and a function that collects the candidates. The half-filled SeasonLeaders is
 * passed along, since the rate categories read their minimum from it and the footnote reads both
 * the minimums and the boards.
 */
#include "leaders.h"

#include "ranking.h"
#include "reporttext.h"

#include <algorithm>
#include <array>

namespace season {

QString Median::text() const
{
    // Medians are of positive amounts only, so a half is always above its whole part.
    const QString whole = wholeText(twice / 2);
    // The value is kept doubled so that a half needs no fraction: 7 gives "3" and ".5", 8 gives
    // "4".
    return twice % 2 == 0 ? whole : whole + QStringLiteral(".5");
}

std::optional<Median> medianOf(QList<qint64> values)
{
    if (values.isEmpty())
        return std::nullopt;
    // The list is passed by value, so sorting it leaves the caller's order alone.
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // For 3, 5, 9 the middle is index 1 and 2 * 5 = 10 is stored, a median of 5. For 3, 4, 8, 9
    // the two middle values give 4 + 8 = 12 without halving, a median of 6.
    if (values.size() % 2 == 1)
        return Median{2 * values.at(middle)};
    return Median{values.at(middle - 1) + values.at(middle)};
}

namespace {

std::optional<Median> battersMedian(const SeasonStats &stats)
{
    // Batters who have not come up are left out, or they would pull the minimum down: 0, 0, 10, 20
    // would give 5, while 10 and 20 give 15.
    QList<qint64> appearances;
    for (const BattingLine &line : stats.batting.players)
        if (line.plateAppearances() > 0)
            appearances.append(line.plateAppearances());
    return medianOf(appearances);
}

std::optional<Median> pitchersMedian(const SeasonStats &stats)
{
    // Same approach as for batters; with no pitcher above 0 innings the list is empty and there is
    // no median.
    QList<qint64> innings;
    for (const PitchingLine &line : stats.pitching.players)
        if (line.innings > 0)
            innings.append(line.innings);
    return medianOf(innings);
}

template<class Line>
QList<Line> qualified(const QList<Line> &players, const std::optional<Median> &median,
                      qint64 (*amountOf)(const Line &))
{
    // Stays empty without a median, so the rate boards have no leaders then. Those kept remain in
    // the order of the sheet.
    QList<Line> kept;
    if (median)
        std::copy_if(players.begin(), players.end(), std::back_inserter(kept),
                     [&](const Line &line) { return median->reachedBy(amountOf(line)); });
    return kept;
}

QList<BattingLine> qualifiedBatters(const SeasonStats &stats, const SeasonLeaders &leaders)
{
    // The amount compared must be the one battersMedian() is taken over; with another measure the
    // minimum named in the footnote would not be the one applied.
    return qualified<BattingLine>(stats.batting.players, leaders.plateAppearances,
                                  [](const BattingLine &line) { return line.plateAppearances(); });
}

QList<PitchingLine> qualifiedPitchers(const SeasonStats &stats, const SeasonLeaders &leaders)
{
    return qualified<PitchingLine>(stats.pitching.players, leaders.innings,
                                   [](const PitchingLine &line) { return line.innings; });
}

// A counting category: every player with a count of 1 or more.
template<class Line>
QList<RankedValue> countValues(const QList<Line> &players, qint64 Line::*count)
{
    // No value is given for a count below 1, so a category in which nobody has counted yet has an
    // empty board instead of a list of zeros.
    const auto value = [count](const Line &line) -> std::optional<ExactRatio> {
        if (line.*count < 1)
            return std::nullopt;
        return ExactRatio::whole(line.*count);
    };
    return valuesOf(players, value);
}

// A category's players that have a value.
using Candidates = QList<RankedValue> (*)(const SeasonStats &, const SeasonLeaders &);

// The candidates are held as a plain function pointer, so the lambdas in the table cannot capture
// anything; what they need must come through the two arguments.
struct CategoryRule {
    LeaderCategory category;
    const char *title;
    RankOrder order;
    int decimals; // how the value shows; 0 for a count
    Candidates candidates;
    bool battingRate = false; // a batter whose hits and kinds of hit disagree is marked
};

// anyLeaderMarked() uses a category's enum value as an index into this array, so each rule must
// stand at the place of its own category. A category added or moved in the enum has to be added or
// moved here too.
const std::array<CategoryRule, 9> &categoryRules()
{
    static const std::array<CategoryRule, 9> rules = {{
        {LeaderCategory::Average, QT_TRANSLATE_NOOP("SeasonReport", "AVG"), RankOrder::HighestFirst,
         3,
         [](const SeasonStats &stats, const SeasonLeaders &leaders) {
             return valuesOf(qualifiedBatters(stats, leaders), &BattingLine::average);
         },
         true},
        {LeaderCategory::OnBase, QT_TRANSLATE_NOOP("SeasonReport", "OBP"), RankOrder::HighestFirst,
         3,
         [](const SeasonStats &stats, const SeasonLeaders &leaders) {
             return valuesOf(qualifiedBatters(stats, leaders), &BattingLine::onBase);
         },
         true},
        {LeaderCategory::OnBasePlusSlugging, QT_TRANSLATE_NOOP("SeasonReport", "OPS"),
         RankOrder::HighestFirst, 3,
         [](const SeasonStats &stats, const SeasonLeaders &leaders) {
             return valuesOf(qualifiedBatters(stats, leaders), &BattingLine::onBasePlusSlugging);
         },
         true},
        {LeaderCategory::HomeRuns, QT_TRANSLATE_NOOP("SeasonReport", "HR"), RankOrder::HighestFirst,
         0,
         [](const SeasonStats &stats, const SeasonLeaders &) {
             return countValues(stats.batting.players, &BattingLine::homeRuns);
         }},
        {LeaderCategory::RunsBattedIn, QT_TRANSLATE_NOOP("SeasonReport", "RBI"),
         RankOrder::HighestFirst, 0,
         [](const SeasonStats &stats, const SeasonLeaders &) {
             return countValues(stats.batting.players, &BattingLine::runsBattedIn);
         }},
        {LeaderCategory::EarnedRunAverage, QT_TRANSLATE_NOOP("SeasonReport", "ERA"),
         RankOrder::LowestFirst, 2,
         [](const SeasonStats &stats, const SeasonLeaders &leaders) {
             // ERA depends on the season's innings per game, so a lambda carries that number where
             // the other rates pass a member function directly.
             const int innings = stats.inningsPerGame;
             return valuesOf(qualifiedPitchers(stats, leaders), [innings](const auto &line) {
                 return line.earnedRunAverage(innings);
             });
         }},
        {LeaderCategory::WalksAndHitsPerInning, QT_TRANSLATE_NOOP("SeasonReport", "WHIP"),
         RankOrder::LowestFirst, 2,
         [](const SeasonStats &stats, const SeasonLeaders &leaders) {
             return valuesOf(qualifiedPitchers(stats, leaders),
                             &PitchingLine::walksAndHitsPerInning);
         }},
        {LeaderCategory::Strikeouts, QT_TRANSLATE_NOOP("SeasonReport", "K"),
         RankOrder::HighestFirst, 0,
         [](const SeasonStats &stats, const SeasonLeaders &) {
             return countValues(stats.pitching.players, &PitchingLine::strikeouts);
         }},
        {LeaderCategory::StolenBases, QT_TRANSLATE_NOOP("SeasonReport", "SB"),
         RankOrder::HighestFirst, 0,
         [](const SeasonStats &stats, const SeasonLeaders &) {
             return countValues(stats.stolen.players, &StolenLine::stolen);
         }},
    }};
    return rules;
}

// A limit on entries, not on ranks: if two players tie for third, only the one ranked first of
// them is on the board.
constexpr int Places = 3;

bool hitsDisagreeOnRow(const SeasonStats &stats, int row)
{
    // Looks the batter up by his row, not his name, because a ranked entry carries only row, name
    // and value and not the hits to check.
    return std::any_of(
        stats.batting.players.begin(), stats.batting.players.end(),
        [row](const BattingLine &line) { return line.row == row && line.hitsDisagree(); });
}

LeaderBoard board(const CategoryRule &rule, const SeasonStats &stats, const SeasonLeaders &leaders)
{
    QList<RankedValue> values = rule.candidates(stats, leaders);
    // The whole list is ranked before it is cut, by the rule's order: ERA and WHIP go lowest
    // first, the rest highest first.
    rankBy(values, &RankedValue::value, rule.order);
    LeaderBoard board{rule.category, ReportText::tr(rule.title), {}};
    // first() must not be asked for more than the list holds, so a category with 2 candidates
    // takes min(3, 2) = 2 of them.
    for (const RankedValue &entry : values.first(std::min<qsizetype>(Places, values.size()))) {
        QString name = playerLabel(entry.row, entry.name);
        // Only the rate boards carry the mark; the same batter on the HR or RBI board appears
        // without it.
        if (rule.battingRate && hitsDisagreeOnRow(stats, entry.row))
            name += hitsMark();
        board.leaders.append({entry.row, name, fixedText(entry.value, rule.decimals)});
    }
    return board;
}

// Whether a batter on a board of batting rates carries the mark.
bool anyLeaderMarked(const SeasonLeaders &leaders, const SeasonStats &stats)
{
    return std::any_of(leaders.boards.begin(), leaders.boards.end(), [&](const LeaderBoard &b) {
        const bool rates = categoryRules().at(std::size_t(b.category)).battingRate;
        return rates && std::any_of(b.leaders.begin(), b.leaders.end(), [&](const Leader &leader) {
                   return hitsDisagreeOnRow(stats, leader.row);
               });
    });
}

QString footnote(const SeasonLeaders &leaders, const SeasonStats &stats)
{
    // The minimum is printed with Median::text(), so a median of 12.5 reads as such; without a
    // median the sentence says why the boards are empty.
    const QString batting =
        leaders.plateAppearances
            ? ReportText::tr("AVG, OBP and OPS leaders have at least %1 plate appearances, the "
                             "median of the team's batters.")
                  .arg(leaders.plateAppearances->text())
            : ReportText::tr("AVG, OBP and OPS leaders need plate appearances; the team has none "
                             "yet.");
    const QString pitching =
        leaders.innings ? ReportText::tr("ERA and WHIP leaders have pitched at least %1 innings, "
                                         "the median of the team's pitchers.")
                              .arg(leaders.innings->text())
                        : ReportText::tr("ERA and WHIP leaders need innings pitched; the team has "
                                         "none yet.");
    QStringList sentences{batting, pitching,
                          ReportText::tr("HR, RBI, K and SB leaders need no minimum, only a "
                                         "count of 1 or more."),
                          ReportText::tr("Equal values go to the lower row of the sheet.")};
    // Explains the mark only if a leader carries it, which can be told only once the boards are
    // filled. The mark is trimmed because it opens a sentence here instead of following a name.
    if (anyLeaderMarked(leaders, stats))
        sentences.append(hitsMark().trimmed() + u' '
                         + ReportText::tr("Hits and kinds of hit do not add up, as in the "
                                          "batting table."));
    return sentences.join(u' ');
}

} // namespace

SeasonLeaders seasonLeaders(const SeasonStats &stats)
{
    SeasonLeaders leaders;
    // Both medians must be set before the boards are built: the rate rules read them from
    // `leaders`, and without them every AVG, OBP, OPS, ERA and WHIP board would be empty.
    leaders.plateAppearances = battersMedian(stats);
    leaders.innings = pitchersMedian(stats);
    for (const CategoryRule &rule : categoryRules())
        leaders.boards.append(board(rule, stats, leaders));
    leaders.footnote = footnote(leaders, stats);
    return leaders;
}

} // namespace season
