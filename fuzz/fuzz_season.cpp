// Any bytes at all, as a .season game file. Not crashing is the least of it:
//  - a file the reader accepts is a JSON object of the game file's format, and what it loaded
//    holds only what a game holds: names of one line and at most 255 characters that are not
//    blank, scores and innings within a game's, every value within its column's most; and its
//    game-day plans only what a plan holds: a date, one plan a date, 1 to 12 innings, each
//    player's position in each of them (or none yet), locks within the game;
//  - what it loaded writes back to a file that reads as the same season, and writing that
//    again gives the same bytes;
//  - a file it refuses comes with a reason;
//  - read in parts of a game each, as a long season is, it gives what it gives read as one
//    document, or nothing.
#include "seasonfile.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *what, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "game file reader: %s %s\n", what, qUtf8Printable(detail));
    std::abort();
}

bool isName(const QString &text)
{
    return !text.trimmed().isEmpty() && text.size() <= 255 && !text.contains(u'\n')
           && !text.contains(u'\r');
}

void checkHeld(const seasonfile::Season &season)
{
    check(season.teamFileDigest.size() == 32, "a digest that is not 32 bytes");
    check(season.previousTeamFileDigest.isEmpty() || season.previousTeamFileDigest.size() == 32,
          "a digest before that is not 32 bytes");
    for (const Game &game : season.games) {
        check(game.opponent.size() <= 255 && !game.opponent.contains(u'\n')
                  && !game.opponent.contains(u'\r'),
              "an opponent of more than one line or 255 characters:", game.opponent);
        check(game.note.size() <= 4000, "a note of more than 4000 characters");
        check(game.runsFor >= 0 && game.runsFor <= 999 && game.runsAgainst >= 0
                  && game.runsAgainst <= 999,
              "runs outside a game's");
        check(game.innings >= 0 && game.innings <= 99, "innings outside a game's");
        for (const GameLine &line : game.lines) {
            check(isName(line.name), "a player's name that is none:", line.name);
            for (std::size_t column = 0; column < GameColumnCount; ++column)
                if (const std::optional<int> value = line.values.at(column))
                    check(*value >= 0 && *value <= gameColumns()[column].maximum,
                          "a value beyond its column in", line.name);
        }
    }
    QList<QDate> dates;
    for (const GameDayPlan &plan : season.plans) {
        check(plan.date.isValid() && !dates.contains(plan.date), "a plan's date that is none");
        dates << plan.date;
        check(plan.innings >= 1 && plan.innings <= 12, "a plan's innings beyond a game's");
        check(plan.players.size() <= 25, "a plan of more players than a sheet holds");
        for (const PlannedPlayer &player : plan.players) {
            check(player.positions.isEmpty() || player.positions.size() == plan.innings,
                  "a plan's player without every inning:", player.name);
            for (const int position : player.positions)
                check(position >= BenchPosition && position < 10, "a position that is none");
        }
        for (const PlannedLock &lock : plan.locks)
            check(lock.position >= 0 && lock.position < 10 && lock.firstInning >= 0
                      && lock.firstInning <= lock.lastInning && lock.lastInning < plan.innings,
                  "a lock outside the game:", lock.name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = seasonfile::readAsOneDocument(bytes);
    if (const std::optional<seasonfile::Season> parts = seasonfile::readInParts(bytes, 1))
        check(std::holds_alternative<seasonfile::Season>(read)
                  && std::get<seasonfile::Season>(read) == *parts,
              "a season read in parts that reads otherwise as one document");
    if (const QString *reason = std::get_if<QString>(&read)) {
        check(!reason->isEmpty(), "a refusal without a reason");
        return 0;
    }
    const seasonfile::Season &season = std::get<seasonfile::Season>(read);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    check(document.isObject()
              && document.object().value(QStringLiteral("format"))
                     == QStringLiteral("tallyhand-season"),
          "a file taken that is not of the game file's format");
    checkHeld(season);

    const QByteArray written = seasonfile::write(season);
    const auto again = seasonfile::read(written);
    const QString *refused = std::get_if<QString>(&again);
    check(!refused, "its own written file refused:", refused ? *refused : QString());
    check(std::get<seasonfile::Season>(again) == season, "a season changed by writing it");
    check(seasonfile::write(std::get<seasonfile::Season>(again)) == written,
          "a second write that differs from the first");
    return 0;
}
