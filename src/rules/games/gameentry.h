#pragma once

#include "game.h"
#include "notice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

class Workbook;

// What the game form works with before a game is made of it: the players it lists, the texts
// typed into its cells, what a key does to a cell, and what keeps the lines from being a game.

// The players the form lists, each once by playerKey and in this order: the batting sheet's
// names in row order, then the names only the fielding, pitching and stolen-base sheets have
// (each sheet in row order), then the names only `game` has.
QStringList gameFormPlayers(const Workbook &workbook, const Game &game = {});

// One row of the form as typed: the name and each game column's text ("" where nothing was
// typed; the innings column as "5.2").
struct TypedLine {
    QString name;
    std::array<QString, GameColumnCount> cells;

    friend bool operator==(const TypedLine &, const TypedLine &) = default;
};

// A logged line as the form shows it, to be changed; and the line that typed texts stand for.
TypedLine typedLineOf(const GameLine &line);
GameLine gameLineOf(const TypedLine &typed);

// What a key typed into a cell of the form did to its text.
struct CellTyping {
    QString text;                 // the cell's text after the key
    bool refusedBeep = false;     // refused, with a beep and no message
    std::optional<Notice> notice; // refused, with a message (its own beep)
};

// A key (its character code, keycode:: for the keys without one) typed into the name cell
// (column nothing) or a game column's cell holding `current`. The name takes what a sheet's
// name cell takes; a count takes digits, and + or - add or take one, as on the sheets; the
// innings take "5.2". A value above what one game can hold is refused with a message.
CellTyping typeIntoGameCell(std::optional<std::size_t> column, const QString &current, int code,
                            const QString &text);

// The message for a value above the column's most in one game.
Notice tooMuchForAGameNotice(std::size_t column);

// Why the lines cannot be a game: a line with counts and no name, or one player on two lines
// with counts. Lines without counts are players who did not play, whatever their names.
std::optional<Notice> gameLinesProblem(const QList<GameLine> &lines);
