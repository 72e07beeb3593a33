/*
 * Holds the one table that ties a game's columns to the columns of the season sheets, and answers
 * questions about it by searching it. A column is known by its index in the table, which is also
 * its place in GameLine::values, so the table's order matters to whoever holds an index.
 */
#include "gamecolumns.h"

#include "battingcalc.h"
#include "fieldingcalc.h"
#include "pitchingcalc.h"
#include "sheetprofile.h"
#include "stolencalc.h"

#include <QCoreApplication>

namespace {

// Each game a player can bat at most this many times, and so on: far beyond any game, well
// inside what a sheet cell holds, so a typo like 4444 is caught at the form.
constexpr int MostInAGame = 99;
// Outs are bounded as 99 innings of three, 297.
constexpr int MostOutsInAGame = 3 * 99;
// A pitcher can throw more than 99 pitches in a game, so the common bound would be too low.
constexpr int MostPitchesInAGame = 999;

// A 0 for alsoAddsTo means no second column; it is free for that because sheet columns count from
// 1.
constexpr GameColumn count(SheetKind sheet, const char *key, int column, int alsoAddsTo = 0)
{
    return {sheet, key, column, alsoAddsTo, GameValueKind::Count, MostInAGame};
}

} // namespace

const std::array<GameColumn, GameColumnCount> &gameColumns()
{
    using enum SheetKind;
    // Keep the columns of one sheet next to each other: gameColumnsOf takes a single unbroken run
    // and would miss any that stand apart.
    static constexpr std::array<GameColumn, GameColumnCount> columns{{
        count(Batting, "ab", batting::AtBats),
        count(Batting, "1b", batting::Singles, batting::Hits),
        count(Batting, "2b", batting::Doubles, batting::Hits),
        count(Batting, "3b", batting::Triples, batting::Hits),
        count(Batting, "hr", batting::HomeRuns, batting::Hits),
        count(Batting, "bb", batting::Walks),
        count(Batting, "ko", batting::Strikeouts),
        count(Batting, "rbi", batting::RunsBattedIn),
        count(Batting, "runs", batting::Runs),
        count(Fielding, "po", fielding::PutOuts),
        count(Fielding, "a", fielding::Assists),
        count(Fielding, "e", fielding::Errors),
        {Pitching, "outs", pitching::Innings, 0, GameValueKind::Outs, MostOutsInAGame},
        count(Pitching, "hits", pitching::Hits),
        count(Pitching, "bb", pitching::Walks),
        count(Pitching, "so", pitching::Strikeouts),
        count(Pitching, "er", pitching::EarnedRuns),
        count(Pitching, "won", pitching::Won),
        count(Pitching, "loss", pitching::Lost),
        count(Pitching, "save", pitching::Saves),
        {Pitching, "pitches", 0, 0, GameValueKind::Count, MostPitchesInAGame},
        count(Stolen, "sb", stolen::Stolen),
        count(Stolen, "cs", stolen::Caught),
    }};
    return columns;
}

QString gameColumnHeading(std::size_t column)
{
    const GameColumn &each = gameColumns().at(column);
    // Tested first, as a sheet column of 0 would ask for heading -1 below.
    if (each.sheetColumn == 0)
        return QCoreApplication::translate("GameColumns", "pitches");
    return sheetProfile(each.sheet).headings.at(each.sheetColumn - 1).trimmed();
}

GameColumnRange gameColumnsOf(SheetKind sheet)
{
    const auto &columns = gameColumns();
    std::size_t first = 0;
    while (first < GameColumnCount && columns[first].sheet != sheet)
        ++first;
    // Fielding, after nine batting columns, gives first 9 and end 12. A sheet without columns
    // gives both as GameColumnCount, an empty range.
    std::size_t end = first;
    while (end < GameColumnCount && columns[end].sheet == sheet)
        ++end;
    return {first, end};
}

std::size_t gameColumnByKey(const QString &key)
{
    const auto &columns = gameColumns();
    for (std::size_t column = 0; column < GameColumnCount; ++column)
        if (key == QLatin1String(columns[column].key))
            return column;
    return GameColumnCount;
}
