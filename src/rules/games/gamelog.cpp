/*
 * Turns the logged games into rows of text, newest first, and into the team's totals.
 * gameLogEntries writes each game's fields through the small text functions and keeps the game's
 * index in the list it was given, so that a row still leads back to its game after the reordering.
 * teamRecord sums the same list in one pass and teamRecordText words the sums.
 */
#include "gamelog.h"

#include <QCoreApplication>

#include <algorithm>

// The log's texts, in one translation context.
class GameLogText
{
    Q_DECLARE_TR_FUNCTIONS(GameLog)
};

QString gameDateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QString homeAwayText(bool home)
{
    return home ? GameLogText::tr("H") : GameLogText::tr("A");
}

QString gameResultText(GameResult result)
{
    switch (result) {
    case GameResult::Win: return GameLogText::tr("W");
    case GameResult::Loss: return GameLogText::tr("L");
    case GameResult::Tie: break;
    }
    // A tie leaves the switch to end here, so that each path returns a text.
    return GameLogText::tr("T");
}

int playersIn(const Game &game)
{
    return int(std::count_if(game.lines.cbegin(), game.lines.cend(),
                             [](const GameLine &line) { return !line.isEmpty(); }));
}

QList<GameLogEntry> gameLogEntries(const QList<Game> &games)
{
    // Games entered as April 12, April 5 and April 12 have the order 1, 0, 2; reversed it is 2, 0,
    // 1, with the later entry of a shared date first.
    QList<int> order = chronologicalOrder(games);
    std::reverse(order.begin(), order.end());
    QList<GameLogEntry> entries;
    entries.reserve(order.size());
    for (const int index : order) {
        const Game &game = games.at(index);
        // The values follow the order of GameLogEntry's members. Most are strings, so two swapped
        // ones would still compile.
        entries.append({index, gameDateText(game.date), game.opponent, homeAwayText(game.home),
                        QStringLiteral("%1-%2").arg(game.runsFor).arg(game.runsAgainst),
                        gameResultText(game.result()), QString::number(game.innings),
                        QString::number(playersIn(game))});
    }
    return entries;
}

QStringList gameLogHeadings()
{
    // The entry's index has no heading, so these begin with the date.
    return {GameLogText::tr("Date"),   GameLogText::tr("Opponent"), GameLogText::tr("H/A"),
            GameLogText::tr("Score"),  GameLogText::tr("W/L/T"),    GameLogText::tr("Innings"),
            GameLogText::tr("Players")};
}

TeamRecord teamRecord(const QList<Game> &games)
{
    TeamRecord record;
    for (const Game &game : games) {
        switch (game.result()) {
        case GameResult::Win: ++record.wins; break;
        case GameResult::Loss: ++record.losses; break;
        case GameResult::Tie: ++record.ties; break;
        }
        record.runsFor += game.runsFor;
        record.runsAgainst += game.runsAgainst;
    }
    return record;
}

QString teamRecordText(const TeamRecord &record)
{
    return GameLogText::tr("Record %1-%2-%3 (W-L-T), runs %4 for and %5 against")
        .arg(record.wins)
        .arg(record.losses)
        .arg(record.ties)
        .arg(record.runsFor)
        .arg(record.runsAgainst);
}
