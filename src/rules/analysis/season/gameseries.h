#pragma once

#include "game.h"
#include "seasonstats.h"

#include <QList>
#include <QString>

#include <optional>

namespace season {

// The logged games as the Games tab reads them: always in the order they were played
// (SeasonStats::games), numbered from 1.

struct TeamRecord {
    int won = 0;
    int lost = 0;
    int tied = 0;
    qint64 runsFor = 0;
    qint64 runsAgainst = 0;

    QString wonLostTied() const; // "9–5–1"
    QString runs() const;        // "123–98", for and against
};

TeamRecord teamRecord(const QList<Game> &games);

// "5–3": the team's runs, then the opponent's.
QString scoreText(const Game &game);

// The game as the charts name it: its number and the opponent ("3. Bears"), or the date when
// no opponent was typed.
QString gameLabel(int number, const Game &game);

// The game's date as the report writes it in every language: 2026-04-18.
QString dateText(const Game &game);

// The players the logged games name, as the Games tab offers them: those of the batting sheet
// in its order, then of the fielding, pitching and stolen-base sheets, then the rest in the
// order they first played. Their names as the games have them (blanks at the ends gone).
QStringList loggedPlayers(const SeasonStats &stats);

// The last `count` of the games (all of them when there are fewer).
QList<Game> lastGames(const QList<Game> &games, int count);

// One player's line over the games, as they add it to his sheet (hits the sum of the kinds of
// hit); the whole team's, every line added, for an empty key. Its row is 0, its name empty.
template<class Line>
Line lineOver(const QList<Game> &games, const QString &key);

// How many of the games the player played on the sheet (a value typed for him there); for an
// empty key, the games in which anybody did.
int gamesPlayed(const QList<Game> &games, const QString &key, SheetKind sheet);

// A batter's line after each game he batted in, and in that game alone.
struct GameByGame {
    int number = 0; // the game's place in the order played, from 1
    BattingLine inGame;
    BattingLine soFar; // his games up to and including this one: the cumulative AVG, OBP, SLG
};

// For an empty key, the team's line after every game with a batting line in it.
QList<GameByGame> battingGameByGame(const QList<Game> &games, const QString &key);

} // namespace season
