/*
 * Turns the season's list of games into the figures the Games tab reads: the record, the players
 * to choose from, and one player's or the team's line over some games. Lines are not added up
 * straight from the games: lineOver() builds GameTotals from the games it is given and sums the
 * players that match. battingGameByGame() does this one game at a time and keeps a running line
 * beside it. Where a key is taken, an empty one stands for the whole team.
 */
#include "gameseries.h"

#include "gametotals.h"
#include "logcoverage.h"

#include <algorithm>

namespace season {

namespace {

QString pair(Wide first, Wide second)
{
    return wholeText(first) + QChar(0x2013) + wholeText(second);
}

bool playedIn(const Game &game, const QString &key, SheetKind sheet)
{
    // Only the line's name goes through playerKey() here, so the key passed in must already have
    // that form.
    return std::any_of(game.lines.cbegin(), game.lines.cend(), [&](const GameLine &line) {
        return (key.isEmpty() || playerKey(line.name) == key) && line.playedOn(sheet);
    });
}

} // namespace

QString TeamRecord::wonLostTied() const
{
    return pair(won, lost) + QChar(0x2013) + wholeText(tied);
}

QString TeamRecord::runs() const
{
    return pair(runsFor, runsAgainst);
}

TeamRecord teamRecord(const QList<Game> &games)
{
    TeamRecord record;
    for (const Game &game : games) {
        switch (game.result()) {
        case GameResult::Win: ++record.won; break;
        case GameResult::Loss: ++record.lost; break;
        case GameResult::Tie: ++record.tied; break;
        }
        record.runsFor += game.runsFor;
        record.runsAgainst += game.runsAgainst;
    }
    return record;
}

QString scoreText(const Game &game)
{
    return pair(game.runsFor, game.runsAgainst);
}

QString gameLabel(int number, const Game &game)
{
    const QString opponent = game.opponent.trimmed();
    return QStringLiteral("%1. %2").arg(number).arg(opponent.isEmpty() ? dateText(game) : opponent);
}

QString dateText(const Game &game)
{
    return game.date.toString(Qt::ISODate);
}

QStringList loggedPlayers(const SeasonStats &stats)
{
    QStringList players;
    const auto offer = [&](const QString &name) {
        // A name is offered once, by its key, at the first place it turns up; a sheet row that no
        // logged game names is passed over.
        if (stats.logged.find(playerKey(name)) && !players.contains(playerKey(name)))
            players << playerKey(name);
    };
    const auto offerSheet = [&](const auto &sheet) {
        for (const auto &line : sheet.players)
            offer(line.name);
    };
    offerSheet(stats.batting);
    offerSheet(stats.fielding);
    offerSheet(stats.pitching);
    offerSheet(stats.stolen);
    for (const PlayerTotals &player : stats.logged.players())
        offer(player.name);
    return players;
}

QList<Game> lastGames(const QList<Game> &games, int count)
{
    // With 12 games and a count of 5 this is mid(7), the last five; with 3 games 3 - 5 falls below
    // 0 and the list is taken from 0.
    return games.mid(qMax(qsizetype(0), games.size() - count));
}

template<class Line>
Line lineOver(const QList<Game> &games, const QString &key)
{
    const GameTotals totals = GameTotals::of(games);
    Line line;
    for (const PlayerTotals &player : totals.players())
        if (key.isEmpty() || player.name == key)
            addCounts(line, loggedLine<Line>(player));
    line.name.clear();
    return line;
}

int gamesPlayed(const QList<Game> &games, const QString &key, SheetKind sheet)
{
    return int(std::count_if(games.cbegin(), games.cend(),
                             [&](const Game &game) { return playedIn(game, key, sheet); }));
}

QList<GameByGame> battingGameByGame(const QList<Game> &games, const QString &key)
{
    QList<GameByGame> series;
    BattingLine soFar;
    for (qsizetype index = 0; index < games.size(); ++index) {
        const Game &game = games.at(index);
        if (!playedIn(game, key, SheetKind::Batting))
            continue;
        const BattingLine inGame = lineOver<BattingLine>({game}, key);
        addCounts(soFar, inGame);
        // The number is the place in the whole list, so batting in the first and third games gives
        // 1 and 3, and number - 1 finds the game again.
        series.append({int(index) + 1, inGame, soFar});
    }
    return series;
}

// The template's body is in this source file, so other files can link only to the line types
// instantiated here; a new one needs its own entry.
template BattingLine lineOver<BattingLine>(const QList<Game> &, const QString &);
template PitchingLine lineOver<PitchingLine>(const QList<Game> &, const QString &);

} // namespace season
