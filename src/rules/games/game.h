#pragma once

#include "gamecolumns.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// A player as the sheets and the games know him: his name as typed, blanks at the ends
// ignored, letters compared exactly.
QString playerKey(const QString &name);

// One player's line of a game: what he did, column by column of gameColumns(). A value not
// typed is empty; on a sheet where he has a value typed the empty ones count as 0, and a sheet
// where he has none he did not play on.
struct GameLine {
    QString name;
    std::array<std::optional<int>, GameColumnCount> values{};

    int value(std::size_t column) const { return values.at(column).value_or(0); }
    bool playedOn(SheetKind sheet) const;
    // Nothing typed on any sheet.
    bool isEmpty() const;

    friend bool operator==(const GameLine &, const GameLine &) = default;
};

enum class GameResult { Win, Loss, Tie };

// One game as the coach enters it from the score sheet.
struct Game {
    QDate date;
    QString opponent;
    bool home = true;
    int runsFor = 0;
    int runsAgainst = 0;
    int innings = 0; // innings played
    QString note;
    QList<GameLine> lines;

    GameResult result() const;

    friend bool operator==(const Game &, const Game &) = default;
};

// The games in the order they were played: by date, games of one date in the order entered.
// Gives the indexes into `games`.
QList<int> chronologicalOrder(const QList<Game> &games);

// Innings as a pitcher's line shows them: whole innings, a point and the thirds ("5.2" for
// 17 outs); and back. Nothing for a text that is no such number ("5.3", "x", "-1").
QString inningsText(int outs);
std::optional<int> outsFromInningsText(const QString &text);
