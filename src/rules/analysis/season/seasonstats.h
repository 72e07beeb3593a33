#pragma once

#include "exactratio.h"
#include "gametotals.h"
#include "seasoninput.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace season {

// A count as the sheets read a cell: its leading number made whole, half to even. Values past
// the 32-bit range, which only pasted text can hold, count as the range's end.
qint64 countValue(const QString &text);

// What names a player in the report: the name, or "Row 7" for a row without one.
QString playerLabel(int row, const QString &name);

// Where a line's counts come from: the sheet column and the member it fills.
template<class Line>
struct CountColumn {
    int column;
    qint64 Line::*count;
};

// One batting row, or the team's sums (row 0). Rates are worked out from the counts, so the
// team's rates divide summed counts and never average the players' rates.
struct BattingLine {
    int row = 0;
    QString name;
    qint64 atBats = 0;
    qint64 hits = 0;
    qint64 singles = 0;
    qint64 doubles = 0;
    qint64 triples = 0;
    qint64 homeRuns = 0;
    qint64 walks = 0;
    qint64 strikeouts = 0;
    qint64 runsBattedIn = 0;
    qint64 runs = 0;

    static constexpr SheetKind Sheet = SheetKind::Batting;
    static std::span<const CountColumn<BattingLine>> countColumns();

    qint64 plateAppearances() const { return atBats + walks; }
    qint64 hitKinds() const { return singles + doubles + triples + homeRuns; }
    qint64 totalBases() const { return singles + 2 * doubles + 3 * triples + 4 * homeRuns; }
    // As the batting sheet: AVG counts the hits, OBP and SLG the kinds of hit, so a line
    // whose two disagree shows rates that do not fit together, and the report marks it.
    bool hitsDisagree() const { return hits != hitKinds(); }
    std::optional<ExactRatio> average() const;
    std::optional<ExactRatio> onBase() const;
    std::optional<ExactRatio> slugging() const;
    std::optional<ExactRatio> onBasePlusSlugging() const;
    std::optional<ExactRatio> isolatedPower() const;
    std::optional<ExactRatio> walkRate() const;
    std::optional<ExactRatio> strikeoutRate() const;
    std::optional<ExactRatio> walksPerStrikeout() const;
};

// After the name of a batting line whose hits and kinds of hit disagree: " *".
QString hitsMark();

struct FieldingLine {
    int row = 0;
    QString name;
    qint64 putOuts = 0;
    qint64 assists = 0;
    qint64 errors = 0;

    static constexpr SheetKind Sheet = SheetKind::Fielding;
    static std::span<const CountColumn<FieldingLine>> countColumns();

    qint64 chances() const { return putOuts + assists + errors; }
    // As the fielding sheet: none without a chance.
    std::optional<ExactRatio> percentage() const;
};

struct PitchingLine {
    int row = 0;
    QString name;
    qint64 innings = 0; // whole innings, read as the pitching sheet reads them
    // The outs he recorded, where the game log holds every inning of the line, thirds and all
    // (logcoverage.h says when); none where only the sheet's whole innings are known.
    std::optional<qint64> loggedOuts;
    qint64 hits = 0;
    qint64 walks = 0;
    qint64 strikeouts = 0;
    qint64 earnedRuns = 0;
    qint64 won = 0;
    qint64 lost = 0;
    qint64 saves = 0;

    static constexpr SheetKind Sheet = SheetKind::Pitching;
    static std::span<const CountColumn<PitchingLine>> countColumns();

    // What the per-inning figures divide by: the logged outs, or three for each whole inning.
    qint64 outs() const { return loggedOuts.value_or(3 * innings); }
    // "5.2" for 17 logged outs (5 and 2 thirds), "5" for the sheet's 5 innings.
    QString inningsShown() const;
    std::optional<ExactRatio> earnedRunAverage(int inningsPerGame) const;
    std::optional<ExactRatio> walksAndHitsPerInning() const;
    std::optional<ExactRatio> strikeoutsPerGame(int inningsPerGame) const;
    std::optional<ExactRatio> walksPerGame(int inningsPerGame) const;
    std::optional<ExactRatio> strikeoutsPerWalk() const;
    std::optional<ExactRatio> winPercentage() const;
    QString wonLost() const; // "5–3"
};

struct StolenLine {
    int row = 0;
    QString name;
    qint64 stolen = 0;
    qint64 caught = 0;

    static constexpr SheetKind Sheet = SheetKind::Stolen;
    static std::span<const CountColumn<StolenLine>> countColumns();

    qint64 attempts() const { return stolen + caught; }
    std::optional<ExactRatio> success() const;
};

// A sheet's counted player rows, in row order, and the team's sums.
template<class Line>
struct SheetStats {
    QList<Line> players;
    Line team;
};

// A player row counts when it has a name (a character other than blanks) or a count other
// than 0; computed columns and the batting order play no part.
template<class Line>
SheetStats<Line> sheetStats(const SheetRows &rows);

struct SeasonStats {
    QString teamName;
    int inningsPerGame = 9;
    SheetStats<BattingLine> batting;
    SheetStats<FieldingLine> fielding;
    SheetStats<PitchingLine> pitching;
    SheetStats<StolenLine> stolen;
    QList<Game> games; // the logged games in the order they were played (chronologicalOrder)
    GameTotals logged; // what they add up to, player by player
};

SeasonStats seasonStats(const SeasonInput &input);

} // namespace season
