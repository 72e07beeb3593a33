#pragma once

#include "sheetkind.h"

#include <QString>

#include <array>
#include <cstddef>

// What a game column holds: a plain count, or the outs a pitcher recorded, which the game
// form shows and takes as innings with thirds ("5.2" for 17 outs).
enum class GameValueKind { Count, Outs };

// One column of a game's player line: the sheet it belongs to, the season sheet's columns it
// adds to, and its name in the game file.
struct GameColumn {
    SheetKind sheet;
    const char *key; // its name in the game file, never translated
    int sheetColumn; // the season sheet's column it adds to; 0 for none (pitches thrown)
    int alsoAddsTo;  // a second sheet column it adds to (a hit kind adds to the hits), or 0
    GameValueKind kind;
    int maximum; // the most one game can hold in it
};

inline constexpr std::size_t GameColumnCount = 23;

// The game form's columns in their order: the batting counts, fielding, pitching, stolen
// bases. The one table the form, the game file and the adding up read.
const std::array<GameColumn, GameColumnCount> &gameColumns();

// The column's heading as the form shows it: the season sheet's own heading, "pitches" for
// the column no sheet holds.
QString gameColumnHeading(std::size_t column);

// The first and one past the last game column of a sheet.
struct GameColumnRange {
    std::size_t first;
    std::size_t end;
};
GameColumnRange gameColumnsOf(SheetKind sheet);

// The index of the game column with this file key, or GameColumnCount for none.
std::size_t gameColumnByKey(const QString &key);
