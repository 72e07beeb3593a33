#pragma once

#include "game.h"
#include "gamedayplan.h"
#include "teamfilename.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <variant>

// The game file beside a team file, <base>.season: the logged games and the team's details,
// as JSON, with the digest of the team file it was written with, so that a team file changed
// or copied without it is told.
//
//   {"format": "tallyhand-season", "version": 1, "teamFileSha256": "<64 hex digits>",
//    "previousTeamFileSha256": "<64 hex digits>" or null, "details": {...},
//    "games": [{"date": "2026-04-11" or null, "opponent": "Bears", "home": true,
//               "runsFor": 7, "runsAgainst": 4, "innings": 7, "note": "",
//               "lines": [{"name": "Lopez",
//                          "batting": {"ab": 4, "1b": 1}, "fielding": {"po": 2},
//                          "pitching": {"outs": 17, "bb": 2}, "stolen": {"sb": 1}}]}]}
//
// A line holds only the sheets and the values typed for it, each by its column's file key
// (gameColumns()); the pitcher's innings as the outs he recorded. The reader takes nothing
// else: a value of the wrong type, out of what a game holds, or under a name it does not
// know refuses the whole file, so that nothing in it is dropped unseen by a later save.
//
// A team that keeps game-day plans (gamedayplan.h) writes them after the games, as "plans",
// in format 2, which an older program refuses by its number rather than drop them; a file
// without plans is written in format 1, byte for byte as before plans were kept.
namespace seasonfile {

inline constexpr int FormatVersion = 1;
inline constexpr int PlansFormatVersion = 2;

// The largest game file read: some 80 seasons of 60 games.
inline constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// What a game's header holds at most: the game form takes no more.
inline constexpr int MostRuns = 999;
inline constexpr int MostInnings = 99;
inline constexpr qsizetype MostNameLength = 255; // a player's name or the opponent's, one line
inline constexpr qsizetype MostNoteLength = 4000;

struct Season {
    QList<Game> games;
    QJsonObject details;
    QByteArray teamFileDigest; // SHA-256 of the team file's bytes, 32 bytes
    // The same of the team file that lay in its place when the save wrote this game file;
    // empty for none. A game file beside that team file is of a save cut short before it
    // wrote the team file.
    QByteArray previousTeamFileDigest;
    QList<GameDayPlan> plans;

    friend bool operator==(const Season &, const Season &) = default;
};

// The digest a game file records of the team file it goes with.
QByteArray digestOf(const QByteArray &teamFileBytes);

// The game file beside a team file: <folder>/<base name>.season.
QString pathBeside(const TeamFileName &team);

QByteArray write(const Season &season);

// The season the bytes hold, or why they are no game file this program reads, for a message
// ("it is damaged ...", "game 3, line 2 (Lopez), pitching: \"outs\" is 400, ...").
std::variant<Season, QString> read(const QByteArray &bytes);

// How read() takes a long season: each game read on its own (straight from its text when it is
// as this program writes it, plainGameFromText), some at once, on threads of their own, and
// the text around them on its own; nothing when the text is not laid out for it, holds
// fewer than two parts of gamesAPart games, or is refused anywhere. And the one way read()
// takes all else, which also tells why a file is refused. For a text both take, they give the
// same season (fuzz_season checks it).
std::optional<Season> readInParts(const QByteArray &bytes, qsizetype gamesAPart);
std::variant<Season, QString> readAsOneDocument(const QByteArray &bytes);

// Reads the file at path through the bounded reader: a regular file of at most MaxFileSize.
std::variant<Season, QString> readFile(const QString &path);

// The games alone, as the file holds them; the recovery copy holds them so too.
QJsonArray gamesToJson(const QList<Game> &games);
std::variant<QList<Game>, QString> gamesFromJson(const QJsonValue &games);

} // namespace seasonfile
